#pragma once

#include <masters/combo_master_form.h>

namespace masters {

class MedicineComposition;

// The medicine master: name, short name, medicine type, the opening quantity where the edition
// keeps one, and the medicine's composition, saved with the medicine in one transaction. A code
// list.
class frmMedicineCompound final : public ComboMasterForm
{
    Q_OBJECT

public:
    explicit frmMedicineCompound(QWidget *parent = nullptr);

protected:
    void openSources(const QSqlDatabase &cn) override;
    void newRow() override;
    void rowShown() override;
    void cancelRow() override;
    void writeRow() override;
    void checkOwnRules(Findings &findings) override;

private:
    MedicineComposition *m_composition;
};

} // namespace masters

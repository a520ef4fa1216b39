#pragma once

#include <kit/MasterForm.h>

class QComboBox;

namespace masters {

class CodeCombo;
class SalutationPicker;

// The address book from which address labels are printed: the client master's window with the
// practitioner's salutation (Dr. unless another is chosen), registration number, degree,
// hospital or clinic and an address-book category. Open to every user; nothing deletes an
// address.
class frmAddress final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmAddress(QWidget *parent = nullptr);

protected:
    void openSources(const QSqlDatabase &cn) override;
    void newRow() override;
    void rowShown() override;
    QWidget *entryStart() const override;

private:
    SalutationPicker *m_salutation;
    CodeCombo *datacboCategory;
};

} // namespace masters

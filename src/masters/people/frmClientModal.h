#pragma once

#include <kit/MasterForm.h>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace masters {

class RegistrationSource;
class SalutationPicker;

// The patient registrations of the direct-entry edition (Master > Client there): salutation,
// name, father's or husband's name, address, phone, Aadhar number and the patient's ID, unique
// and proposed one above the highest (drawn again at the save when the proposal was kept). A
// search by any of name, father's name, phone and Aadhar number lists the registrations whose
// columns contain every text given. Open to every user; nothing deletes a registration.
class frmClientModal final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmClientModal(QWidget *parent = nullptr);

    // Opens the window on one registration for correction: the list hidden, Modify pressed.
    void showSingleClient(const QString &strClientCode);

    // A successful Save and every Cancel close the window.
    bool m_blnDirectlyOpened = false;
    bool m_blnAddThroughHelp = false;

protected:
    void openSources(const QSqlDatabase &cn) override;
    void newRow() override;
    void rowShown() override;
    void writeRow() override;
    void editEnded(bool saved) override;
    QWidget *entryStart() const override;
    bool
    isTaken(const kit::MasterField &field, const QString &value, const QString &ownCode) override;

private:
    QWidget *searchPanel();
    void setSearchGrid();
    void cmdSearch_Click();
    void msgSearchResult_DblClick(int row);

    SalutationPicker *m_salutation;
    RegistrationSource *m_detail = nullptr;
    QString m_proposedId;
    QGroupBox *frmSearch;
    QLineEdit *txtSearchName;
    QLineEdit *txtSearchFather;
    QLineEdit *txtSearchPhone;
    QLineEdit *txtSearchAadhar;
    QPushButton *cmdSearch;
    platform::ui::FlexGrid *msgSearchResult;
};

} // namespace masters

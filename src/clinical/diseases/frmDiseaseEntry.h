#pragma once

#include <kit/DocumentWindow.h>

class QLineEdit;
class QPushButton;

namespace clinical {

// The disease of one outdoor visit, found by its financial year and OPD number (or stepped to
// with < and >): the patient's name shown, the disease picked from the outdoor diseases, Save
// for a user with the modify right on T02 (the outdoor discount's code). An OPD number that
// finds no visit leaves no patient and no disease, so nothing is saved against it.
class frmDiseaseEntry final : public kit::DocumentWindow
{
    Q_OBJECT

public:
    explicit frmDiseaseEntry(QWidget *parent = nullptr);

    void getOPDPatientDetail(const QString &opdNo);
    void ClearData();

protected:
    bool blnSave() override;
    void writeDocument() override;
    void afterSave() override;
    void browseTo(const QString &number, const QString &year) override;

private:
    void layOutWindow();

    QLineEdit *txtYear;
    QLineEdit *txtOPDNo;
    QPushButton *cmdOPDPrevious;
    QPushButton *cmdOPDNext;
    QLineEdit *txtName;
    QLineEdit *txtFHName;
    QLineEdit *txtDiseaseName;
    QLineEdit *txtDiseaseCode;
    QLineEdit *txtPatientCode;
    QString m_foundYear; // the year the visit shown was found under
};

} // namespace clinical

#pragma once

#include <core/data/patient.h>
#include <core/text/patient_texts.h>
#include <reports/ReportWindow.h>

#include <QSqlDatabase>
#include <QString>

class QPushButton;

namespace reports {

// What the opener of the patient record card hands over; what it leaves out prints empty. The
// registration number, diagnosis, doctor and charges are kept with the card and printed nowhere.
struct PatientRecordMembers
{
    QString strRegistrationNo;
    QString strSlNo;
    QString strName;
    QString strAddress1;
    QString strAddress2;
    QString strAddress3;
    QString strDiagnosis;
    QString strDoctorName;
    QString strDate;
    QString strTime;
    QString strSex;
    QString strAge;
    QString strConsultationCharges;
    QString strMonthlySlNo;
    QString strUHID;
    QString strFHName;
};

// The patient record of one outdoor visit on the template of the edition: the registration card
// (edition 8), the consultation letter (edition 5) or the general record. It puts the twelve
// texts into the template once, when first built, on A4; "&Print" prints it on the default printer.
class frmRptPatientRecord1 final : public ReportWindow
{
    Q_OBJECT

public:
    explicit frmRptPatientRecord1(const PatientRecordMembers &members = {},
                                  QWidget *parent = nullptr);

    const PatientRecordMembers &members() const { return m_members; }

    // The template of an edition.
    static QString templateOf(int edition);

protected:
    void buildReport() override;

private:
    const PatientRecordMembers m_members;
    QPushButton *cmdPrint;
};

// The patient's texts of the card: "Salutation Name" (with the F/H name as the relation asks),
// the address lines, the sex as given and the age with its unit.
void fillPatient(PatientRecordMembers &members,
                 const core::Patient &patient,
                 core::NameStyle::Relation relation);

// The card of the visit of that yearly serial in the year, as stored: serial, name, address,
// date, time, sex, age and monthly serial. Empty when there is no such visit.
PatientRecordMembers
patientRecordOfVisit(const QSqlDatabase &db, const QString &serial, const QString &year);

// Prints the card at once on the default printer, leaving no window; a visit that cannot be
// read prints an empty card. False when nothing was printed.
bool printRegistrationCard(const QString &serial, const QString &year);

} // namespace reports

#pragma once

#include <core/data/patient.h>
#include <core/text/money.h>

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// What the view windows read: the records of one day or of a range, each with what it shows of
// its patient, in the order the lists show them. A field without a value reads as empty text.
namespace views {

// An outdoor visit of a day with the doctors of its doctor's-visit lines.
struct DayVisit
{
    QString snoYear;
    QString regNo;
    core::Patient patient; // the salutation, name, age and its period, first address line
    QString patientCode;
    QString oldPatientCode;
    core::Money billFees; // 0 when the visit has no bill header
    QStringList doctors;  // each line's doctor's name in line order, empty for a missing doctor
};
// The outdoor visits dated on the day, in ascending numeric order of their yearly serial.
QList<DayVisit> outdoorVisitsOn(const QSqlDatabase &db, const QDate &day);

// The money of a day that a list shows beside the patient it belongs to.
enum class DayEntries {
    OutdoorRefunds,
    OutdoorDiscounts,
    IndoorRefunds,
    IndoorDiscounts,
    IndoorBills,
    IndoorReceipts,
};

// A refund, discount, bill or receipt of a day with what the list shows of its patient (empty
// when the visit or stay no longer exists).
struct DayEntry
{
    QString number; // the document's serial or number as stored
    QString opdNo;  // outdoor: the visit's yearly serial as the entry keeps it
    QString ipdNo;  // indoor: the stay's IPD number
    QString name;
    QString age;
    QString agePeriod;
    QString add1;
    QString bedName; // indoor: the name of the stay's bed
    std::optional<core::Money> amount;
};
// The entries of a kind dated on the day (whatever financial year they carry), in ascending
// numeric order of their number. A receipt row that holds both amounts is a receipt and a
// discount; one holding neither amount above 0 is neither.
QList<DayEntry> entriesOn(const QSqlDatabase &db, DayEntries kind, const QDate &day);

// An indoor stay with what the Indoor list shows of it; its account is worked out apart.
struct DayStay
{
    QString code;
    QString ipdNo;
    QString salutation;
    QString name;
    QString age;
    QString agePeriod;
    QString add1;
    QString add2;
    QString add3;
    QString bedName;
    QString admittedDay;
    QString admittedMonth;
    QString admittedYear;
    QString dischargedDay;
    QString dischargedMonth;
    QString dischargedYear;
    core::Money admissionAmount; // taken at admission (the Brisvane admission form); else 0
};
enum class StaysOfDay {
    InHospital, // admitted on or before the day, discharged on or after it or still in
    Admitted,   // admitted on the day, discharged or not
};
// The stays of the day, in ascending numeric order of their patient code.
QList<DayStay> staysOn(const QSqlDatabase &db, const QDate &day, StaysOfDay which);

// A visit of a range list with its bill amount, client and investigations.
struct ListedVisit
{
    QString patientCode;
    QString oldPatientCode;
    QString snoYear;
    QString regNo;
    QString day;
    QString month;
    QString year;
    core::Patient patient;      // all but the phone, the nationality and the pin
    QString clientName;         // the lab client who sent the patient, when there is one
    core::Money billFees;       // 0 when the visit has no bill header
    QStringList investigations; // the name of each investigation line in line order (empty for
                                // an investigation the master no longer has)
};

// The lab visits dated from `from` to `to`, both included, of every financial year. With a
// client code, only that client's visits, in ascending numeric order of their yearly serial;
// without one, every client's, ordered by the client's code as a number first when asked.
QList<ListedVisit> labVisits(const QSqlDatabase &db,
                             const QDate &from,
                             const QDate &to,
                             const QString &clientCode,
                             bool orderByClient);
// The outdoor visits dated from `from` to `to`, both included, that carry an investigation line
// of the investigation, each once, in ascending numeric order of their yearly serial.
QList<ListedVisit> visitsWithInvestigation(const QSqlDatabase &db,
                                           const QDate &from,
                                           const QDate &to,
                                           const QString &investigationCode);

} // namespace views

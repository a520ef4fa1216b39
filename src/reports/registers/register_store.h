#pragma once

#include <core/data/patient.h>
#include <core/text/money.h>

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QTime>

#include <functional>
#include <optional>

// What the register feeders read: the visits or admissions of a period with what each row
// looks up (bill total, disease, category, room, receipt mode) joined in, one query each.
namespace reports {

// The period a register is asked for: the dates and, where the edition selects by time, the
// times of the dialog (00:00 unless changed).
struct RegisterPeriod
{
    QDate from;
    QDate to;
    QTime timeFrom = QTime(0, 0);
    QTime timeTo = QTime(0, 0);
};

// The outdoor desk's tables or their lab twins.
enum class VisitTables { Outdoor, Lab };

// How a visit finds its bill header: by its serial and date, or by its code and date.
enum class BillHeaderBy { SerialAndDate, PatientAndDate };

struct VisitQuery
{
    VisitTables tables = VisitTables::Outdoor;
    BillHeaderBy billHeader = BillHeaderBy::SerialAndDate;
    bool byTime = false;            // the window runs from date and time to date and time
    bool firstLineType = false;     // read each visit's first charge line's type
    bool firstLineCategory = false; // read the category that line's code names
};

struct VisitRow
{
    QString day, month, year, dayKey; // dayKey: "YYYYMMDD" as stored
    QString snoYear, fYear;
    core::Patient patient;
    bool hasDiseaseCode = false;
    QString diseaseName;
    QString regNo;
    QString receiptMode; // the Bank's name of a code that is not blank
    core::Money billFees;
    std::optional<int> firstLineType; // the type of the visit's first charge line, where asked
    QString firstLineCategory;        // the category named by that line's code, where asked
};

// The visits of the period in date and serial order (the numbers of the date's parts and of the
// serial). The charge lines read are those of the visit's own serial and financial year.
// `progress`, when given, hears the number of rows read every few hundred rows.
QList<VisitRow> registerVisits(const QSqlDatabase &db,
                               const VisitQuery &query,
                               const RegisterPeriod &period,
                               const std::function<void(qint64 rowsRead)> &progress = {});

// The investigation names of the period's visits' charge lines (type 4), in line order, by
// visitKey(serial, financial year); a code without a master gives an empty name.
QHash<QString, QStringList>
visitInvestigations(const QSqlDatabase &db, const VisitQuery &query, const RegisterPeriod &period);
QString visitKey(const QString &snoYear, const QString &fYear);

struct AdmissionRow
{
    QString day, month, year, dayKey; // of the admission
    QString ipdNo;
    core::Patient patient;
    QString discDay, discMonth, discYear;
    QString finalDiag, roomName, categoryName;
    bool categoryFound = false;
    bool categoryFree = false;
    core::Money amount;   // the admission's amount of its category
    core::Money received; // receipts of any date
    core::Money refunded; // refunds of any date
};

// The admissions of the period in date and IPD number order.
QList<AdmissionRow>
registerAdmissions(const QSqlDatabase &db, bool byTime, const RegisterPeriod &period);

} // namespace reports

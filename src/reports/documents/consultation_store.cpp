/*
 * Reads the records behind the consultation bill and the doctor's receipt, each in two steps: a
 * main row found by its serial number, then a second row found by the serial text stored in the
 * first. Without the main row the result is nothing; without the second the record is returned
 * with that part left at its defaults. The bill treats the year as a preference, while the receipt
 * requires it.
 */
#include "consultation_store.h"

#include <core/text/money_sql.h>
#include <platform/db/query.h>

using namespace Qt::StringLiterals;

namespace reports {

namespace db = platform::db;

std::optional<ConsultationBill>
readConsultationBill(const QSqlDatabase &conn, double serial, const QString &year)
{
    // The year only orders the rows: the asked year's row comes first, and if there is none, the
    // one with the highest FYear is taken. A null QString would be bound as SQL NULL, which equals
    // nothing, so it is replaced by an empty, non-null string that matches rows without a year.
    auto query = db::run(conn,
                         u"SELECT c.SnoOldYear, c.FYear, d.Name, c.RegFees, c.ConFees, c.Discount"
                         " FROM OutDoorConsult c LEFT JOIN Doctor d ON d.Code = c.ConDr"
                         " WHERE VAL(c.SnoYear) = ?"
                         " ORDER BY CASE WHEN COALESCE(c.FYear, '') = ? THEN 0 ELSE 1 END,"
                         " c.FYear DESC"_s,
                         {serial, QVariant(year.isNull() ? QString(0, QChar()) : year)});
    if (!query.next())
        return std::nullopt;
    ConsultationBill bill{db::text(query, 2),
                          {},
                          core::moneyOrZero(query, 3),
                          core::moneyOrZero(query, 4),
                          core::moneyOrZero(query, 5)};
    // The visit of that serial number, of the consultation's year where there is one.
    const core::PatientColumns columns = core::outdoorPatientColumns();
    // Prefers the visit in the consultation's own year, not the year asked for, as the row above
    // may come from another one. Only the first row is used.
    auto visit = db::run(conn,
                         u"SELECT "_s + core::patientSelectList(columns)
                             + u" FROM OutDoor WHERE SnoYear = ?"
                               " ORDER BY CASE WHEN fYear = ? THEN 0 ELSE 1 END, fYear DESC"_s,
                         {db::text(query, 0), db::text(query, 1)});
    if (visit.next())
        bill.patient = core::readPatient(visit, columns);
    return bill;
}

std::optional<DoctorReceipt>
readDoctorReceipt(const QSqlDatabase &conn, double serial, const QString &year)
{
    const core::PatientColumns columns = core::consultationPatientColumns();
    // The four fixed columns come before the patient list, so positions 0 to 3 hold whatever that
    // list contains.
    auto visit = db::run(conn,
                         u"SELECT SnoYear, Day, Month, Year, "_s + core::patientSelectList(columns)
                             + u" FROM OutDoorC WHERE FYear = ? AND VAL(SnoYear) = ?"_s,
                         {year, serial});
    if (!visit.next())
        return std::nullopt;
    DoctorReceipt receipt;
    receipt.patient = core::readPatient(visit, columns);
    receipt.day = db::text(visit, 1);
    receipt.month = db::text(visit, 2);
    receipt.year = db::text(visit, 3);
    // Only the first bill line by SlNo counts: its ProcCode names the doctor and its fee is the
    // charge. If the visit has no line, the receipt keeps its patient and date.
    auto line = db::run(conn,
                        u"SELECT d.Name, d.Qualification, d.RegNo, b.ProcFees"
                        " FROM OutDoorProcBillC b LEFT JOIN Doctor d ON d.Code = b.ProcCode"
                        " WHERE b.SnoYear = ? AND b.FYear = ? ORDER BY b.SlNo"_s,
                        {db::text(visit, 0), year});
    if (line.next()) {
        receipt.doctorName = db::text(line, 0);
        receipt.qualification = db::text(line, 1);
        receipt.doctorRegNo = db::text(line, 2);
        receipt.charge = core::moneyOrZero(line, 3);
    }
    return receipt;
}

} // namespace reports

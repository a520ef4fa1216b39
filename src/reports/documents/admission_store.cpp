/*
 * Reads one admission from the Indoor table and turns its stored date parts into printable dates.
 * readAdmission runs a single joined query, fills an Admission from the first row and returns
 * nothing when the patient code has none. The two date methods work later on the text parts held
 * in the struct, so they run no query of their own.
 */
#include "admission_store.h"

#include "document_text.h"
#include "indoor_store.h"

#include <core/text/conversions.h>
#include <core/text/money_sql.h>
#include <platform/db/query.h>

using namespace Qt::StringLiterals;

namespace reports {

namespace db = platform::db;

QString Admission::admissionDate() const
{
    return doc::joinedDate(admissionDay, admissionMonth, admissionYear);
}

QString Admission::dischargeDate() const
{
    return doc::joinedDate(dischargeDay, dischargeMonth, dischargeYear);
}

std::optional<Admission> readAdmission(const QSqlDatabase &conn, const QString &patientCode)
{
    const core::PatientColumns patientColumns = core::indoorPatientColumns();
    // The left joins keep the admission when a doctor, room, bed or unit code leads nowhere. The
    // ward is reached through the room's RoomTypeCode, so an admission without a room has no ward
    // name either. The patient columns stand last, after the fixed positions 0 to 21, so their
    // number cannot shift the positions read below.
    auto query = db::run(
        conn,
        u"SELECT a.Code, a.IPDNo, a.RegNo, a.DateAdmDate, a.DateAdmMonth, a.DateAdmYear,"
        " a.AdmTimeHr, a.AdmTimeMin, a.DateDiscDate, a.DateDiscMonth, a.DateDiscYear,"
        " a.DiscTimeHr, a.DiscTimeMin, a.AdmCondition, a.ResultCondition, a.Amount,"
        " d.Name, r.Name, w.Name, b.ShortName, u.Name, a.IPDTolgarth, %1"
        " FROM Indoor a LEFT JOIN Doctor d ON d.Code = a.Consultant"
        " LEFT JOIN Room r ON r.Code = a.Room LEFT JOIN RoomType w ON w.Code = r.RoomTypeCode"
        " LEFT JOIN Bed b ON b.Code = a.Bed LEFT JOIN DrUnit u ON u.Code = a.UnitCode"
        " WHERE a.Code = ?"_s.arg(core::patientSelectList(patientColumns, u"a"_s, u"a"_s)),
        {patientCode});
    if (!query.next())
        return std::nullopt;
    const auto text = [&query](int column) { return db::text(query, column); };
    Admission a;
    a.code = text(0);
    // Must get the same column set and alias as the select list above.
    a.patient = core::readPatient(query, patientColumns, u"a"_s);
    a.ipdNo = text(1);
    a.regNo = text(2);
    a.admissionDay = text(3);
    a.admissionMonth = text(4);
    a.admissionYear = text(5);
    a.admissionHour = numberText(query, 6);
    a.admissionMinute = numberText(query, 7);
    a.dischargeDay = text(8);
    a.dischargeMonth = text(9);
    a.dischargeYear = text(10);
    a.dischargeHour = numberText(query, 11);
    a.dischargeMinute = numberText(query, 12);
    a.admissionCondition = text(13);
    a.resultCondition = text(14);
    a.amount = core::storedMoney(query, 15);
    a.consultantName = text(16);
    a.roomName = text(17);
    a.wardName = text(18);
    a.bedShortName = text(19);
    a.unitName = text(20);
    a.ipdTolgarth = text(21);
    return a;
}

} // namespace reports

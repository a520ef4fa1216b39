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
    auto query = db::run(
        conn,
        u"SELECT a.Code, a.Salutation, a.Name, a.FHName, a.Age, a.AgePeriod, a.Sex, a.IPDNo,"
        " a.RegNo, a.DateAdmDate, a.DateAdmMonth, a.DateAdmYear, a.AdmTimeHr, a.AdmTimeMin,"
        " a.DateDiscDate, a.DateDiscMonth, a.DateDiscYear, a.DiscTimeHr, a.DiscTimeMin,"
        " a.Add1, a.Add2, a.Add3, a.Pin, a.Phone, a.AdmCondition, a.ResultCondition, a.Amount,"
        " d.Name, r.Name, w.Name, b.ShortName, u.Name, a.IPDTolgarth"
        " FROM Indoor a LEFT JOIN Doctor d ON d.Code = a.Consultant"
        " LEFT JOIN Room r ON r.Code = a.Room LEFT JOIN RoomType w ON w.Code = r.RoomTypeCode"
        " LEFT JOIN Bed b ON b.Code = a.Bed LEFT JOIN DrUnit u ON u.Code = a.UnitCode"
        " WHERE a.Code = ?"_s,
        {patientCode});
    if (!query.next())
        return std::nullopt;
    const auto text = [&query](int column) { return db::text(query, column); };
    Admission a;
    a.code = text(0);
    a.salutation = text(1);
    a.name = text(2);
    a.fhName = text(3);
    a.age = numberText(query, 4);
    a.agePeriod = text(5);
    a.sex = text(6);
    a.ipdNo = text(7);
    a.regNo = text(8);
    a.admissionDay = text(9);
    a.admissionMonth = text(10);
    a.admissionYear = text(11);
    a.admissionHour = numberText(query, 12);
    a.admissionMinute = numberText(query, 13);
    a.dischargeDay = text(14);
    a.dischargeMonth = text(15);
    a.dischargeYear = text(16);
    a.dischargeHour = numberText(query, 17);
    a.dischargeMinute = numberText(query, 18);
    a.address1 = text(19);
    a.address2 = text(20);
    a.address3 = text(21);
    a.pin = text(22);
    a.phone = text(23);
    a.admissionCondition = text(24);
    a.resultCondition = text(25);
    a.amount = core::storedMoney(query, 26);
    a.consultantName = text(27);
    a.roomName = text(28);
    a.wardName = text(29);
    a.bedShortName = text(30);
    a.unitName = text(31);
    a.ipdTolgarth = text(32);
    return a;
}

} // namespace reports

#include "desk_store.h"

#include <core/text/conversions.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

QStringList column(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    auto rows = db::run(db, sql, values);
    QStringList found;
    while (rows.next())
        found << db::text(rows, 0);
    return found;
}

QString first(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    const auto value = db::scalar(db, sql, values);
    return value && !value->isNull() ? value->toString() : QString();
}

std::optional<VisitIdentity> identityOf(QSqlQuery &rows)
{
    if (!rows.next())
        return std::nullopt;
    return VisitIdentity{db::text(rows, 0), db::text(rows, 1), db::text(rows, 2)};
}

// The first visit the condition (written in code) keeps.
std::optional<VisitIdentity> visitWhere(const QSqlDatabase &db,
                                        const VisitTables &tables,
                                        const QString &condition,
                                        const QVariantList &values)
{
    auto rows = db::run(db,
                        u"SELECT PatientCode, SnoYear, fYear FROM "_s + db::quoted(tables.visit)
                            + u" WHERE "_s + condition,
                        values);
    return identityOf(rows);
}

// The serial of the first header of the year in the order given, among those the condition
// keeps; empty when none.
QString headerSerial(const QSqlDatabase &db,
                     const VisitTables &tables,
                     const QString &fYear,
                     const QString &condition,
                     const QString &order,
                     const QVariantList &values = {})
{
    return first(db,
                 u"SELECT SnoYear FROM "_s + db::quoted(tables.header) + u" WHERE fYear = ?"_s
                     + condition + u" ORDER BY VAL(SnoYear) "_s + order,
                 QVariantList{fYear} + values);
}

} // namespace

QStringList addressLines(const QSqlDatabase &db)
{
    return column(db,
                  u"SELECT DISTINCT Add1 FROM OutDoor WHERE Add1 IS NOT NULL AND Add1 <> ''"
                  u" ORDER BY Add1"_s);
}

std::optional<VisitIdentity> visitByNumber(const QSqlDatabase &db,
                                           const VisitTables &tables,
                                           double serial,
                                           const QString &fYear)
{
    return visitWhere(db, tables, u"fYear = ? AND VAL(SnoYear) = ?"_s, {fYear, serial});
}

std::optional<VisitIdentity> visitBySerial(const QSqlDatabase &db,
                                           const VisitTables &tables,
                                           const QString &serial,
                                           const QString &fYear)
{
    return visitWhere(db, tables, u"fYear = ? AND SnoYear = ?"_s, {fYear, serial});
}

bool hasBillHeader(const QSqlDatabase &db, const VisitTables &tables, const VisitIdentity &visit)
{
    if (db::scalar(db,
                   u"SELECT 1 FROM "_s + db::quoted(tables.header)
                       + u" WHERE PatientCode = ? AND fYear = ?"_s,
                   {visit.patientCode, visit.fYear}))
        return true;
    return !tables.olderHeaders.isEmpty()
           && db::scalar(db,
                         u"SELECT 1 FROM "_s + db::quoted(tables.olderHeaders)
                             + u" WHERE PatientCode = ?"_s,
                         {visit.patientCode});
}

QString getFirstNo(const QSqlDatabase &db, const VisitTables &tables, const QString &fYear)
{
    return headerSerial(db, tables, fYear, {}, u"ASC"_s);
}

QString getLastNo(const QSqlDatabase &db, const VisitTables &tables, const QString &fYear)
{
    return headerSerial(db, tables, fYear, {}, u"DESC"_s);
}

QString
getPreviousNo(const QSqlDatabase &db, const VisitTables &tables, const QString &fYear, double below)
{
    return headerSerial(db, tables, fYear, u" AND VAL(SnoYear) < ?"_s, u"DESC"_s, {below});
}

QString
getNextNo(const QSqlDatabase &db, const VisitTables &tables, const QString &fYear, double above)
{
    const QString next =
        headerSerial(db, tables, fYear, u" AND VAL(SnoYear) > ?"_s, u"ASC"_s, {above});
    if (!next.isEmpty())
        return next;
    const auto highest = db::scalar(db,
                                    u"SELECT MAX(VAL(SnoYear)) FROM "_s + db::quoted(tables.visit)
                                        + u" WHERE fYear = ?"_s,
                                    {fYear});
    const double last = highest && !highest->isNull() ? highest->toDouble() : 0;
    return core::generalFormat(last + 1);
}

std::optional<EarlierVisit> findEarlierVisit(const QSqlDatabase &db,
                                             const VisitTables &tables,
                                             const QString &serial,
                                             const QString &fYear)
{
    const auto typed = visitBySerial(db, tables, serial, fYear);
    if (!typed || typed->patientCode.trimmed().isEmpty())
        return std::nullopt;
    QString sql = u"SELECT OldPatientCode, Remarks, SnoYear FROM "_s + db::quoted(tables.header)
                  + u" WHERE PatientCode = ? AND fYear = ?"_s;
    QVariantList values{typed->patientCode, fYear};
    if (!tables.olderHeaders.isEmpty()) {
        sql += u" UNION ALL SELECT OldPatientCode, Remarks, SnoYear FROM "_s
               + db::quoted(tables.olderHeaders) + u" WHERE PatientCode = ? AND fYear = ?"_s;
        values << typed->patientCode << fYear;
    }
    auto headers = db::run(db, u"SELECT * FROM ("_s + sql + u") h ORDER BY VAL(SnoYear)"_s, values);
    if (!headers.next())
        return std::nullopt;
    EarlierVisit found;
    found.remarks = db::text(headers, 1);
    auto firstVisit =
        db::run(db,
                u"SELECT PatientCode, SnoYear, fYear FROM "_s + db::quoted(tables.visit)
                    + u" WHERE PatientCode = ? ORDER BY VAL(SnoYear)"_s,
                {db::text(headers, 0)});
    const auto identity = identityOf(firstVisit);
    if (!identity)
        return std::nullopt;
    found.firstVisit = *identity;
    return found;
}

std::optional<VisitIdentity> getRegData(const QSqlDatabase &db,
                                        const VisitTables &tables,
                                        const QString &regNo,
                                        const QString &fYear)
{
    return visitWhere(
        db, tables, u"RegNo = ? AND fYear = ? ORDER BY VAL(SnoYear), SnoYear"_s, {regNo, fYear});
}

bool getPrintFreeForm(const QSqlDatabase &db, const VisitTables &tables, const VisitIdentity &visit)
{
    const QString identity = visit.patientCode.trimmed().isEmpty()
                                 ? u"v.SnoYear = ? AND v.fYear = ?"_s
                                 : u"v.PatientCode = ?"_s;
    const QVariantList values = visit.patientCode.trimmed().isEmpty()
                                    ? QVariantList{visit.snoYear, visit.fYear}
                                    : QVariantList{visit.patientCode};
    auto found = db::run(db,
                         u"SELECT c.PrintFreeForm FROM "_s + db::quoted(tables.visit)
                             + u" v JOIN "_s + db::quoted(tables.lines)
                             + u" l ON l.SnoYear = v.SnoYear AND l.fYear = v.fYear"
                               u" LEFT JOIN OutDoorCategory c ON c.Code = l.ProcCode WHERE "_s
                             + identity + u" AND l.TypeCode = 11 ORDER BY l.SlNo"_s,
                         values);
    return found.next() && db::number(found, 0) != 0;
}

QString getLastRegNo(const QSqlDatabase &db,
                     const VisitTables &tables,
                     const QString &regNo,
                     const QString &fYear)
{
    if (regNo.trimmed().isEmpty())
        return {};
    return first(db,
                 u"SELECT SnoYear FROM "_s + db::quoted(tables.visit)
                     + u" WHERE fYear = ? AND VAL(RegNo) = ? ORDER BY VAL(SnoYear) DESC"_s,
                 {fYear, core::Val(regNo)});
}

} // namespace outdoor

/*
 * Reads pick list rows and prices from the master tables. The list functions differ only in their
 * SQL and share one reader, while the price functions share a lookup by code that turns a missing
 * value into a zero amount. Nothing is cached, so each call queries the connection it is given.
 */
#include "offers_store.h"

#include <core/text/money_sql.h>
#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

namespace {

// The query must select the code first and the name second, since the columns are read by
// position. The rows keep the query's order; no rows give an empty list.
QList<Offer> offers(const QSqlDatabase &db, const QString &sql)
{
    auto rows = db::run(db, sql);
    QList<Offer> found;
    while (rows.next())
        found.append({db::text(rows, 0), db::text(rows, 1)});
    return found;
}

// The code is bound to the query's single placeholder, never joined into the SQL. The result is
// tested before it is read, so an unknown code costs zero instead of failing.
core::Money amountOf(const QSqlDatabase &db, const QString &sql, const QString &code)
{
    const auto amount = db::scalar(db, sql, {code});
    return amount ? core::storedAmount(*amount) : core::Money();
}

} // namespace

QList<Offer> procedureOffers(const QSqlDatabase &db)
{
    return offers(db, u"SELECT Code, Name FROM HProc ORDER BY Name"_s);
}

QList<Offer> centreOffers(const QSqlDatabase &db)
{
    return offers(db, u"SELECT Code, Name FROM Diagnostic ORDER BY Name"_s);
}

QList<Offer> investigationOffers(const QSqlDatabase &db)
{
    return offers(db, u"SELECT Code, Name FROM Investigation ORDER BY Name"_s);
}

QList<Offer> consultantOffers(const QSqlDatabase &db)
{
    return offers(db, u"SELECT Code, Name FROM Doctor WHERE Consultant = 1 ORDER BY Name"_s);
}

QList<Offer> vaccineOffers(const QSqlDatabase &db)
{
    // VAL orders the codes as numbers: "9" comes before "10", which text order would reverse.
    return offers(db, u"SELECT Code, Name FROM Vaccination ORDER BY VAL(Code)"_s);
}

QList<Offer> categoryOffers(const QSqlDatabase &db)
{
    return offers(db, u"SELECT Code, Name FROM OutDoorCategory ORDER BY Name"_s);
}

QList<Offer> doctorOffers(const QSqlDatabase &db)
{
    return offers(db, u"SELECT Code, Name FROM Doctor ORDER BY Name"_s);
}

QList<Offer> equipmentOffers(const QSqlDatabase &db)
{
    return offers(db, u"SELECT Code, Name FROM Equipment ORDER BY Name"_s);
}

core::Money procedureFee(const QSqlDatabase &db, const QString &code)
{
    return amountOf(db, u"SELECT Fees FROM HProc WHERE Code = ?"_s, code);
}

core::Money vaccineAmount(const QSqlDatabase &db, const QString &code)
{
    return amountOf(db, u"SELECT Amount FROM Vaccination WHERE Code = ?"_s, code);
}

core::Money investigationAmount(const QSqlDatabase &db, const QString &code)
{
    return amountOf(db, u"SELECT Amount FROM Investigation WHERE Code = ?"_s, code);
}

core::Money equipmentAmount(const QSqlDatabase &db, const QString &code)
{
    return amountOf(db, u"SELECT Amount FROM Equipment WHERE Code = ?"_s, code);
}

core::Money categoryFee(const QSqlDatabase &db, const QString &code)
{
    return amountOf(db, u"SELECT Fees FROM OutDoorCategory WHERE Code = ?"_s, code);
}

bool procedureHasFixedRate(const QSqlDatabase &db, const QString &code)
{
    const auto fixed = db::scalar(db, u"SELECT FixedRate FROM HProc WHERE Code = ?"_s, {code});
    // Any number but 0 counts as fixed, so both 1 and -1 do; a missing procedure is not fixed.
    return fixed && fixed->toInt() != 0;
}

DoctorFees doctorFees(const QSqlDatabase &db, const QString &code)
{
    return {amountOf(db, u"SELECT Fees FROM Doctor WHERE Code = ?"_s, code),
            amountOf(db, u"SELECT NightFees FROM Doctor WHERE Code = ?"_s, code)};
}

// The same test as in the consultantOffers query; the two must change together or the lists will
// differ.
db::Condition consultantsOnly()
{
    return {u"Consultant = 1"};
}

} // namespace kit

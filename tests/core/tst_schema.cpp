/*
 * Checks a freshly prepared database: the rows it ships with, the keys that refuse duplicates and
 * the indexes that lookups rely on. Tests that touch the database open their own fixture, so rows
 * inserted by one do not disturb the exact counts of another. Expected lists are built by numbered
 * and stored ones read by column, then compared whole, order included. The key and index tests are
 * driven by tables, so a new rule is covered by adding a row to the matching _data method.
 */
#include <app/database.h>
#include <core/session/password.h>
#include <core/session/seed.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/schema_checks.h>

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

class tst_schema : public QObject
{
    Q_OBJECT

private slots:
    void facilityListCoversEveryMenuCode();
    void builtInUserHoldsEveryOfferedRight();
    void shippedRowsOfNewInstallation();
    void shippedRowsHoldNoNull();
    void preparingAgainWritesNothing();
    void financialYearStart_data();
    void financialYearStart();
    void uniqueKeyRefusesSecondRow_data();
    void uniqueKeyRefusesSecondRow();
    void lookupUsesIndex_data();
    void lookupUsesIndex();
};

namespace {

// Reads the first field of each remaining row, so the query must have been run and not yet stepped
// through. The order is that of the query, which matters because callers compare whole lists.
QStringList column(QSqlQuery query)
{
    QStringList values;
    while (query.next())
        values << db::text(query, 0);
    return values;
}

// Counts from 1 and fills with zeros up to the given number of digits: T with 17 and 2 gives T01
// to T17, while WR with 22 and 1 gives WR1 to WR22 without filling.
QStringList numbered(const QString &prefix, int count, int digits)
{
    QStringList codes;
    for (int i = 1; i <= count; ++i)
        codes << prefix + u"%1"_s.arg(i, digits, 10, QLatin1Char('0'));
    return codes;
}

} // namespace

void tst_schema::facilityListCoversEveryMenuCode()
{
    support::Fixture fixture;
    // The groups stand in the order of SerialNo, so a code moved to another place fails the
    // comparison just like a missing one. The sizes add up as 4 + 7 + 17 + 7 + 18 + 18 + 3 + 22 =
    // 96.
    const QStringList expected = numbered(u"F"_s, 4, 1) + numbered(u"M"_s, 7, 1)
                                 + numbered(u"T"_s, 17, 2) + numbered(u"RM"_s, 7, 1)
                                 + numbered(u"RS"_s, 18, 2) + numbered(u"RD"_s, 18, 2)
                                 + numbered(u"RC"_s, 3, 2) + numbered(u"WR"_s, 22, 1);
    QCOMPARE(expected.size(), 96);
    const QStringList stored =
        column(db::run(fixture.db(), u"SELECT Code FROM Facility ORDER BY SerialNo"_s));
    QCOMPARE(stored, expected);
    // No code may lack a name, and none may have its view right switched off.
    QCOMPARE(fixture.count(u"Facility"_s, u"Name = ?"_s, {u""_s}), 0);
    QCOMPARE(fixture.count(u"Facility"_s, u"ViewF = ?"_s, {0}), 0);
    // Report commands are enabled by the view right alone, so their codes offer nothing else.
    const QVariantList reports{u"R%"_s, u"WR%"_s};
    QCOMPARE(fixture.count(u"Facility"_s, u"Code LIKE ? OR Code LIKE ?"_s, reports), 68);
    QCOMPARE(fixture.count(u"Facility"_s,
                           u"(Code LIKE ? OR Code LIKE ?) AND Report = ? AND AddF = ? AND EditF = ?"
                           u" AND DeleteF = ?"_s,
                           reports + QVariantList{1, 0, 0, 0}),
             68);
    QCOMPARE(db::scalar(fixture.db(), u"SELECT Name FROM Facility WHERE Code = ?"_s, {u"F2"_s})
                 ->toString(),
             u"File > User Rights"_s);
}

void tst_schema::builtInUserHoldsEveryOfferedRight()
{
    support::Fixture fixture;
    const QString admin = QString::fromLatin1(core::builtInUserCode);
    QCOMPARE(fixture.count(u"UserRights"_s, u"UserCode = ?"_s, {admin}), 96);
    // The left join keeps a facility that has no rights row for this user. Its r columns are then
    // Null and the <> tests would not count it, so IS NULL has to catch it.
    const auto mismatched = db::scalar(fixture.db(),
                                       u"SELECT COUNT(*) FROM Facility f LEFT JOIN UserRights r"
                                       u" ON r.FacilityCode = f.Code AND r.UserCode = ?"
                                       u" WHERE r.UserCode IS NULL OR r.ViewR <> f.ViewF"
                                       u" OR r.AddR <> f.AddF OR r.EditR <> f.EditF"
                                       u" OR r.DeleteR <> f.DeleteF"_s,
                                       {admin});
    QCOMPARE(mismatched->toInt(), 0);
    QCOMPARE(fixture.count(u"UserRightsOther"_s,
                           u"UserCode = ? AND Discharge = ? AND DischargeTicket = ?"
                           u" AND ViewFinalBill = ? AND PrintFinalBill = ?"
                           u" AND ViewRoomCharge = ? AND ModifyRoomCharge = ?"_s,
                           {admin, 1, 1, 1, 1, 1, 1}),
             1);
    // Counted without a user code, so a rights row for anyone else would show here.
    QCOMPARE(fixture.count(u"UserRightsOther"_s), 1);
}

void tst_schema::shippedRowsOfNewInstallation()
{
    support::Fixture fixture;
    // User is a reserved word in PostgreSQL, so the table name has to be quoted.
    auto user = db::run(fixture.db(),
                        u"SELECT Code, Name, UserName, UserPassword, LoggedIn FROM \"User\""_s);
    QVERIFY(user.next());
    QCOMPARE(db::text(user, 0), u"0000000000"_s);
    QCOMPARE(db::text(user, 1), u"Administrator"_s);
    QCOMPARE(db::text(user, 2), u"ADMIN"_s);
    const QString stored = db::text(user, 3);
    // The password is stored as a hash, so it cannot be compared as text. verifyPassword accepts
    // it in either case but not with a character added.
    QVERIFY(core::isPasswordHash(stored));
    QVERIFY(core::verifyPassword(stored, u"ADMIN"_s));
    QVERIFY(core::verifyPassword(stored, u"admin"_s));
    QVERIFY(!core::verifyPassword(stored, u"ADMIN1"_s));
    QCOMPARE(db::yesNo(user, 4), false);
    // A second step that finds nothing proves that there is exactly one row; the company and year
    // checks below do the same.
    QVERIFY(!user.next());

    auto company =
        db::run(fixture.db(), u"SELECT Co_Code, cName, RegFees, UseForLab FROM CompInfo"_s);
    QVERIFY(company.next());
    QCOMPARE(db::integer(company, 0), 101);
    // The company's name is free to change, as long as it is not empty.
    QVERIFY(!db::text(company, 1).isEmpty());
    QVERIFY(!company.next());

    // The fixture's clock stands at 15/06/2026: the year of 1 April 2026 to 31 March 2027.
    auto year = db::run(fixture.db(),
                        u"SELECT YearOfOperation, StartDate, StartMonth, StartYear, EndDate,"
                        u" EndMonth, EndYear FROM TakeYear"_s);
    QVERIFY(year.next());
    // Read as text because days and months are stored with two digits: 01 and 04, not 1 and 4. The
    // year label equals the starting year.
    QStringList parts;
    for (int i = 0; i < 7; ++i)
        parts << db::text(year, i);
    QCOMPARE(parts,
             (QStringList{u"2026"_s, u"01"_s, u"04"_s, u"2026"_s, u"31"_s, u"03"_s, u"2027"_s}));
    QVERIFY(!year.next());

    // Without ORDER BY the database may return the rows in any order, and the list comparison
    // would fail by chance.
    QCOMPARE(column(db::run(fixture.db(), u"SELECT Code FROM DrUnit ORDER BY Code"_s)),
             (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    QCOMPARE(column(db::run(fixture.db(), u"SELECT Code FROM Bank"_s)), QStringList{u"1"_s});
    QCOMPARE(column(db::run(fixture.db(), u"SELECT Code FROM DataForAnalysisSex ORDER BY Code"_s)),
             (QStringList{u"F"_s, u"M"_s}));
}

// Start-up fails on a Null in the company record and the newest year; no shipped row holds one.
void tst_schema::shippedRowsHoldNoNull()
{
    support::Fixture fixture;
    for (const auto &table : db::declaredTables()) {
        // Temporary tables hold no shipped rows, so they are left out.
        if (table.temporary)
            continue;
        // The conditions are joined with OR, so a row counts as soon as one of its columns is
        // Null. A table without rows gives 0 and passes.
        QStringList nulls;
        for (const auto &column : table.columns)
            nulls << db::quoted(column.name) + u" IS NULL"_s;
        // The table name is put on both sides so that a failed comparison says which table holds
        // the Null.
        QCOMPARE(table.name + u' '
                     + QString::number(fixture.count(table.name, nulls.join(u" OR "_s))),
                 table.name + u" 0"_s);
    }
}

// A database that exists already is only completed, never seeded a second time.
void tst_schema::preparingAgainWritesNothing()
{
    support::Fixture fixture;
    // The fixture's database is prepared already, and false reports that this call did not set up
    // a new one. The counts below would double, or a key would refuse the rows, if seeding ran
    // again.
    QCOMPARE(app::prepareDatabase(fixture.db()), false);
    QCOMPARE(fixture.count(u"Facility"_s), 96);
    QCOMPARE(fixture.count(u"User"_s), 1);
    QCOMPARE(fixture.count(u"TakeYear"_s), 1);
    QCOMPARE(fixture.count(u"CompInfo"_s), 1);
}

void tst_schema::financialYearStart_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QDate>("start");
    QTest::newRow("first day") << QDate(2026, 4, 1) << QDate(2026, 4, 1);
    // January to March belong to the year that began the April before, so 31 March 2027 still
    // gives 1 April 2026.
    QTest::newRow("last day") << QDate(2027, 3, 31) << QDate(2026, 4, 1);
    QTest::newRow("new year's day") << QDate(2027, 1, 1) << QDate(2026, 4, 1);
    QTest::newRow("leap day") << QDate(2024, 2, 29) << QDate(2023, 4, 1);
    QTest::newRow("year end") << QDate(2025, 12, 31) << QDate(2025, 4, 1);
}

void tst_schema::financialYearStart()
{
    QFETCH(QDate, day);
    QFETCH(QDate, start);
    QCOMPARE(core::financialYearStart(day), start);
}

// In every row, clash repeats the key of first and must be refused, while other differs from first
// in the key and must be stored. Columns outside the key are varied where that shows which key is
// at work.
void tst_schema::uniqueKeyRefusesSecondRow_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QVariantList>("first");
    QTest::addColumn<QVariantList>("clash");
    QTest::addColumn<QVariantList>("other");

    const QStringList voucher{u"Code"_s, u"FYear"_s, u"SlNo"_s};
    // The number 7 may come back in another year, because the year is part of the key.
    QTest::newRow("income voucher number within its year")
        << u"Income"_s << voucher << QVariantList{u"7"_s, u"2026"_s, 1}
        << QVariantList{u"7"_s, u"2026"_s, 1} << QVariantList{u"7"_s, u"2025"_s, 1};
    QTest::newRow("expense voucher number within its year")
        << u"Expense"_s << voucher << QVariantList{u"7"_s, u"2026"_s, 1}
        << QVariantList{u"7"_s, u"2026"_s, 1} << QVariantList{u"8"_s, u"2026"_s, 1};
    // 02027 is a different text but the same number, so the key must compare values. The rows
    // start at 2027 because the fixture already holds 2026.
    QTest::newRow("financial year label by its value")
        << u"TakeYear"_s << QStringList{u"YearOfOperation"_s} << QVariantList{u"2027"_s}
        << QVariantList{u"02027"_s} << QVariantList{u"2028"_s};
    // Codes and display names all differ, which leaves UserName as the one thing that can clash.
    QTest::newRow("login name ignoring case")
        << u"User"_s << QStringList{u"Code"_s, u"Name"_s, u"UserName"_s}
        << QVariantList{u"1"_s, u"CLERK ONE"_s, u"CLERK"_s}
        << QVariantList{u"2"_s, u"CLERK TWO"_s, u"clerk"_s}
        << QVariantList{u"3"_s, u"CLERK THREE"_s, u"CLERK3"_s};
    // The reverse of the row above: the login names differ, and the display name clashes in
    // another case.
    QTest::newRow("user display name ignoring case")
        << u"User"_s << QStringList{u"Code"_s, u"Name"_s, u"UserName"_s}
        << QVariantList{u"1"_s, u"CLERK ONE"_s, u"ONE"_s}
        << QVariantList{u"2"_s, u"Clerk One"_s, u"TWO"_s}
        << QVariantList{u"3"_s, u"CLERK THREE"_s, u"THREE"_s};
    QTest::newRow("rights of a user on a code")
        << u"UserRights"_s << QStringList{u"UserCode"_s, u"FacilityCode"_s}
        << QVariantList{u"1"_s, u"F1"_s} << QVariantList{u"1"_s, u"F1"_s}
        << QVariantList{u"1"_s, u"F2"_s};
    QTest::newRow("stay row of a patient")
        << u"RoomCharges"_s << QStringList{u"PatientCode"_s, u"SlNo"_s} << QVariantList{u"12"_s, 1}
        << QVariantList{u"12"_s, 1} << QVariantList{u"12"_s, 2};
    QTest::newRow("rate of an investigation at a centre")
        << u"InvestigationCharges"_s << QStringList{u"DiagCode"_s, u"InvCode"_s}
        << QVariantList{u"1"_s, u"4"_s} << QVariantList{u"1"_s, u"4"_s}
        << QVariantList{u"2"_s, u"4"_s};
    // A doctor's name is not unique: the third row repeats RAO under another code and must be
    // stored.
    QTest::newRow("master code") << u"Doctor"_s << QStringList{u"Code"_s, u"Name"_s}
                                 << QVariantList{u"1"_s, u"RAO"_s}
                                 << QVariantList{u"1"_s, u"MEHTA"_s}
                                 << QVariantList{u"2"_s, u"RAO"_s};
    // Here the name is unique as well: the codes differ, so the refusal comes from DRESSING and
    // Dressing being the same name.
    QTest::newRow("procedure name ignoring case")
        << u"HProc"_s << QStringList{u"Code"_s, u"Name"_s} << QVariantList{u"1"_s, u"DRESSING"_s}
        << QVariantList{u"2"_s, u"Dressing"_s} << QVariantList{u"3"_s, u"SUTURE"_s};
    QTest::newRow("notice number")
        << u"NoticeBoard"_s << QStringList{u"Code"_s, u"Message"_s} << QVariantList{u"1"_s, u"A"_s}
        << QVariantList{u"1"_s, u"B"_s} << QVariantList{u"2"_s, u"A"_s};
}

// The database itself refuses a second row under a key the system relies on, while a row that
// differs in the key is stored.
void tst_schema::uniqueKeyRefusesSecondRow()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    QFETCH(QVariantList, first);
    QFETCH(QVariantList, clash);
    QFETCH(QVariantList, other);
    support::Fixture fixture;
    // Some tables ship with rows, User and TakeYear for example, so the final check is relative to
    // this count.
    const int before = fixture.count(table);
    support::insertRow(fixture.db(), table, columns, first);
    // QFAIL leaves the method if the insert goes through. Only a database error is caught, and it
    // must be a unique violation, since a missing column or a refused Null would otherwise pass as
    // success.
    try {
        support::insertRow(fixture.db(), table, columns, clash);
        QFAIL("the second row must be refused");
    } catch (const db::Error &error) {
        QVERIFY2(error.isUniqueViolation(), qPrintable(error.description()));
    }
    // Also shows that the connection still takes statements after the refusal. The count then
    // rises by 2, for first and other; the refused row leaves nothing behind.
    support::insertRow(fixture.db(), table, columns, other);
    QCOMPARE(fixture.count(table), before + 2);
}

void tst_schema::lookupUsesIndex_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("index"); // its name or the start of it; empty: the primary key

    // The serial number is worked out from the text in Code. SQLite and PostgreSQL use an index on
    // an expression only where the query contains that same expression, so these texts have to
    // match the index definitions.
    QTest::newRow("next income voucher number of the year")
        << u"SELECT MAX(VAL(Code)) FROM Income WHERE FYear = ?"_s << u"ix_income_serial"_s;
    QTest::newRow("next expense voucher number of the year")
        << u"SELECT MAX(VAL(Code)) FROM Expense WHERE FYear = ?"_s << u"ix_expense_serial"_s;
    // The three parts join into one text, such as 20260615, which sorts by date as long as month
    // and day have two digits.
    QTest::newRow("expense vouchers of a date range")
        << u"SELECT Code, Amount FROM Expense WHERE Year||Month||Day BETWEEN ? AND ?"_s
        << u"ix_expense_date"_s;
    QTest::newRow("income vouchers of a day")
        << u"SELECT SUM(Amount) FROM Income WHERE Year||Month||Day = ?"_s << u"ix_income_date"_s;
    // Just the common start of the names is given, so any of the Income indexes with that start
    // will do.
    QTest::newRow("voucher lines found again")
        << u"SELECT * FROM Income WHERE Code = ? AND FYear = ?"_s << u"ix_income_"_s;
    QTest::newRow("stay rows of a patient")
        << u"SELECT * FROM RoomCharges WHERE PatientCode = ?"_s << QString();
}

// The lookups that run over years of rows use an index, not a scan of the table. On PostgreSQL
// the scan is priced out, so that a plan without an index shows that none fits.
void tst_schema::lookupUsesIndex()
{
    QFETCH(QString, sql);
    QFETCH(QString, index);
    support::Fixture fixture;
    const auto db = fixture.db();
    const QStringList plan = support::queryPlan(db, sql, u"2026"_s);
    const QString text = plan.join(u'\n');
    // Primary key indexes get their names from the database: PostgreSQL ends them in _pkey, SQLite
    // starts its automatic ones with sqlite_autoindex.
    const QString expected =
        index.isEmpty() ? (db::isPostgres(db) ? u"_pkey"_s : u"sqlite_autoindex"_s) : index;
    QVERIFY2(text.contains(expected, Qt::CaseInsensitive), qPrintable(text));
    // In SQLite a line with SCAN and the table name alone is a full scan; with USING INDEX after
    // the name it does not match. The multiline option lets ^ and $ work on each line of the
    // joined plan. PostgreSQL writes Seq Scan, which may stand anywhere in a line.
    const QRegularExpression tableScan(u"^SCAN \\w+$|Seq Scan"_s,
                                       QRegularExpression::MultilineOption);
    QVERIFY2(!text.contains(tableScan), qPrintable(text));
}

HOSPITAL_TEST(tst_schema)
#include "tst_schema.moc"

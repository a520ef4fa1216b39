#include <app/database.h>
#include <core/data/master_store.h>
#include <core/session/company_store.h>
#include <core/text/money.h>
#include <core/text/money_sql.h>
#include <platform/db/decimal.h>
#include <platform/db/error.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using core::Money;

// Amounts as the database keeps them: exact digits on PostgreSQL (NUMERIC), read and written
// through the fixed-point money type; REAL on SQLite, where they still come back as written.
class tst_money_sql : public QObject
{
    Q_OBJECT

private slots:
    void amountsComeBackAsWritten_data();
    void amountsComeBackAsWritten();
    void sumsOfAmountsAreExact();
    void everyAmountTooLargeToStoreIsRefused_data();
    void everyAmountTooLargeToStoreIsRefused();
    void amountColumnsAreExactOnTheServer();
    void doubleAmountsOfAnEarlierVersionBecomeExactInOneTransaction();
    void textsThatAreNoAmountAreRefusedByTheStores_data();
    void textsThatAreNoAmountAreRefusedByTheStores();
};

namespace {

Money amount(const QString &text)
{
    return *Money::fromText(text);
}

// Charge lines of one visit with the fees given, in their order.
void addLines(const QSqlDatabase &db, const QList<Money> &fees)
{
    for (qsizetype i = 0; i < fees.size(); ++i)
        db::run(
            db,
            u"INSERT INTO OutDoorProcBill (fYear, SnoYear, SlNo, ProcFees) VALUES (?, ?, ?, ?)"_s,
            {u"2026"_s, u"1"_s, i + 1, core::moneyValue(fees.at(i))});
}

Money read(const QSqlDatabase &db, const QString &sql)
{
    auto row = db::run(db, sql);
    return row.next() ? core::moneyOrZero(row, 0) : Money();
}

} // namespace

void tst_money_sql::amountsComeBackAsWritten_data()
{
    QTest::addColumn<QString>("written");
    QTest::newRow("tenths") << u"10.1"_s;
    QTest::newRow("a ten-thousandth") << u"0.0001"_s;
    QTest::newRow("negative") << u"-5.5"_s;
    QTest::newRow("largest stored") << core::largestStoredAmount.toString();
    QTest::newRow("most negative stored") << (-core::largestStoredAmount).toString();
    QTest::newRow("zero") << u"0"_s;
}

// What a save writes is what every read gives back, and on the server what another tool reads.
void tst_money_sql::amountsComeBackAsWritten()
{
    QFETCH(QString, written);
    support::Fixture fixture;
    const auto db = fixture.db();
    addLines(db, {amount(written)});
    QCOMPARE(read(db, u"SELECT ProcFees FROM OutDoorProcBill"_s), amount(written));
    auto summed =
        db::run(db, u"SELECT "_s + core::moneySum(u"ProcFees"_s) + u" FROM OutDoorProcBill"_s);
    QVERIFY(summed.next());
    QCOMPARE(core::summedMoney(summed, 0), amount(written));
    if (support::Fixture::postgres())
        QCOMPARE(
            db::scalar(db, u"SELECT CAST(ProcFees AS TEXT) FROM OutDoorProcBill"_s)->toString(),
            written);
}

// A sum the server makes over amounts is exact, also beyond the fifteen digits a double holds
// (where the double of the sum would lose its last decimal); the program's own sum in whole
// ten-thousandths is exact on both databases.
void tst_money_sql::sumsOfAmountsAreExact()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    addLines(db, {amount(u"10.1"_s), amount(u"20.2"_s)});
    QCOMPARE(read(db, u"SELECT SUM(ProcFees) FROM OutDoorProcBill"_s), amount(u"30.3"_s));
    if (support::Fixture::postgres())
        QCOMPARE(db::scalar(db, u"SELECT CAST(SUM(ProcFees) AS TEXT) FROM OutDoorProcBill"_s)
                     ->toString(),
                 u"30.3"_s);

    db::run(db, u"DELETE FROM OutDoorProcBill"_s);
    addLines(db, QList<Money>(11, core::largestStoredAmount));
    const Money eleven = amount(u"1099999999999.9989"_s);
    QVERIFY(Money::fromDouble(eleven.toDouble()) != eleven); // what a double would have made
    auto summed =
        db::run(db, u"SELECT "_s + core::moneySum(u"ProcFees"_s) + u" FROM OutDoorProcBill"_s);
    QVERIFY(summed.next());
    QCOMPARE(core::summedMoney(summed, 0), eleven);
    if (support::Fixture::postgres())
        QCOMPARE(read(db, u"SELECT SUM(ProcFees) FROM OutDoorProcBill"_s), eleven);
}

void tst_money_sql::everyAmountTooLargeToStoreIsRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("inCell"); // read as a grid cell reads it, else as a typed box
    QTest::addColumn<QString>("shown");
    const QString beyond = u"The amount is larger than the largest that can be stored "
                           u"(99999999999.9999). Nothing was saved."_s;
    const auto larger = [](const QString &figure) {
        return u"The amount %1 is larger than the largest that can be stored "
               u"(99999999999.9999). Nothing was saved."_s.arg(figure);
    };
    QTest::newRow("12 digits") << u"100000000000"_s << true << larger(u"100000000000.00"_s);
    QTest::newRow("15 digits in a cell")
        << u"123456789012345"_s << true << larger(u"123456789012345.00"_s);
    QTest::newRow("15 digits typed")
        << u"123456789012345.5"_s << false << larger(u"123456789012345.50"_s);
    QTest::newRow("20 digits in a cell") << u"12345678901234567890"_s << true << beyond;
    QTest::newRow("20 digits negative") << u"-12345678901234567890 Rs"_s << true << beyond;
    QTest::newRow("20 digits typed") << u"12345678901234567890"_s << false << beyond;
    QTest::newRow("grouped above 10^14") << u"1,000,000,000,000,000"_s << false << beyond;
}

// However many digits an amount has, one the database cannot keep is refused with the same
// message and nothing is written: never stored as 0, never read as another amount.
void tst_money_sql::everyAmountTooLargeToStoreIsRefused()
{
    QFETCH(QString, typed);
    QFETCH(bool, inCell);
    QFETCH(QString, shown);
    support::Fixture fixture;
    const auto typedAmount = Money::fromText(typed);
    QVERIFY(inCell || typedAmount);
    const Money read = inCell ? Money::leadingAmount(typed) : *typedAmount;
    QCOMPARE(support::refusalOf([&] { addLines(fixture.db(), {read}); }), shown);
    QCOMPARE(fixture.count(u"OutDoorProcBill"_s), 0);
}

// Every amount column is NUMERIC on the server; the other number columns keep their doubles.
void tst_money_sql::amountColumnsAreExactOnTheServer()
{
    if (!support::Fixture::postgres())
        QSKIP("SQLite keeps its types");
    support::Fixture fixture;
    QStringList wrong;
    for (const auto &table : db::declaredTables()) {
        if (table.temporary)
            continue;
        for (const auto &column : table.columns) {
            if (column.type != db::Type::Amount && column.type != db::Type::Number)
                continue;
            const auto type =
                db::scalar(fixture.db(),
                           u"SELECT data_type FROM information_schema.columns"
                           u" WHERE table_schema = current_schema()"
                           u" AND table_name = ? AND column_name = ?"_s,
                           {db::isReserved(table.name) ? table.name : table.name.toLower(),
                            column.name.toLower()});
            const QString expected =
                column.type == db::Type::Amount ? u"numeric"_s : u"double precision"_s;
            if (!type || type->toString() != expected)
                wrong << table.name + u'.' + column.name;
        }
    }
    QCOMPARE(wrong, QStringList());
}

// A database an earlier version made holds its amounts as double precision: the start-up makes
// them exact, each as its first fifteen digits (binary noise gone), every table in one
// transaction, so that a table that cannot change keeps every other as it was.
void tst_money_sql::doubleAmountsOfAnEarlierVersionBecomeExactInOneTransaction()
{
    if (!support::Fixture::postgres())
        QSKIP("SQLite keeps its types");
    support::Fixture fixture;
    auto db = fixture.db();
    db::run(db,
            u"ALTER TABLE OutDoorProcBill ALTER COLUMN ProcFees TYPE DOUBLE PRECISION;"
            u" ALTER TABLE IndoorBill ALTER COLUMN TotalAmount TYPE DOUBLE PRECISION"_s);
    db::run(db,
            u"INSERT INTO OutDoorProcBill (fYear, SnoYear, SlNo, ProcFees)"
            u" VALUES ('2026', '1', 1, 10.1), ('2026', '1', 2, 20.2),"
            u" ('2026', '1', 3, 30.299999999999997)"_s);
    const QString type = u"SELECT data_type FROM information_schema.columns"
                         u" WHERE table_schema = current_schema() AND column_name = ?"_s;

    db::run(db, u"CREATE VIEW BillTotals AS SELECT TotalAmount FROM IndoorBill"_s);
    db = QSqlDatabase(); // the next start opens the program's connection again
    QVERIFY_THROWS_EXCEPTION(db::Error, app::openDatabase(fixture.config()));
    db = fixture.db();
    QCOMPARE(db::scalar(db, type, {u"procfees"_s})->toString(), u"double precision"_s);

    db::run(db, u"DROP VIEW BillTotals"_s);
    db = QSqlDatabase();
    QCOMPARE(app::openDatabase(fixture.config()), false);
    db = fixture.db();
    QCOMPARE(db::scalar(db, type, {u"procfees"_s})->toString(), u"numeric"_s);
    QCOMPARE(db::scalar(db, type, {u"totalamount"_s})->toString(), u"numeric"_s);
    auto fees = db::run(db, u"SELECT CAST(ProcFees AS TEXT) FROM OutDoorProcBill ORDER BY SlNo"_s);
    QStringList stored;
    while (fees.next())
        stored << db::text(fees, 0);
    QCOMPARE(stored, (QStringList{u"10.1"_s, u"20.2"_s, u"30.3"_s}));
    QCOMPARE(read(db, u"SELECT SUM(ProcFees) FROM OutDoorProcBill"_s), amount(u"60.6"_s));
}

void tst_money_sql::textsThatAreNoAmountAreRefusedByTheStores_data()
{
    QTest::addColumn<QVariant>("typed");
    QTest::addColumn<QString>("refusal"); // empty: stored
    QTest::addColumn<QString>("stored");
    const QString none = u" is not an amount, so it cannot be stored. Enter the amount again; "
                         u"nothing was saved."_s;
    QTest::newRow("letters") << QVariant(u"abc"_s) << u"\"abc\""_s + none << QString();
    QTest::newRow("NaN") << QVariant(u"NaN"_s) << u"\"NaN\""_s + none << QString();
    QTest::newRow("a number and letters")
        << QVariant(u"12abc"_s) << u"\"12abc\""_s + none << QString();
    QTest::newRow("not a number as a double")
        << QVariant(qQNaN()) << u"\"nan\""_s + none << QString();
    QTest::newRow("empty counts 0") << QVariant(u""_s) << QString() << u"0"_s;
    QTest::newRow("an amount") << QVariant(u" 1,250.50 "_s) << QString() << u"1250.5"_s;
}

// Below the windows, a store refuses a text that is no amount rather than storing it as 0 (or as a
// value that reads back otherwise): the masters' rows, and the file charges kept as typed.
void tst_money_sql::textsThatAreNoAmountAreRefusedByTheStores()
{
    QFETCH(QVariant, typed);
    QFETCH(QString, refusal);
    QFETCH(QString, stored);
    support::Fixture fixture;
    core::MasterRowChange doctor;
    doctor.added = true;
    doctor.columns = {u"Code"_s, u"Name"_s, u"Fees"_s};
    doctor.values = {u"7"_s, u"DR RAO"_s, typed};
    QCOMPARE(support::refusalOf([&] {
                 core::saveMasterRows(fixture.db(), u"Doctor"_s, u"Code"_s, false, {doctor});
             }),
             refusal);
    if (refusal.isEmpty())
        QCOMPARE(read(fixture.db(), u"SELECT Fees FROM Doctor"_s).toString(), stored);
    else
        QCOMPARE(fixture.count(u"Doctor"_s), 0);

    if (typed.typeId() != QMetaType::QString)
        return;
    core::CompanyEdit company;
    company.cName = u"City Hospital"_s;
    company.FileChargeAmount = typed.toString();
    const QString told =
        support::refusalOf([&] { core::saveCompanyInfo(fixture.db(), company, 101); });
    QCOMPARE(told, refusal.isEmpty() ? QString() : u"File Charges must be a number"_s);
    QCOMPARE(fixture.count(u"CompInfo"_s, u"cName = 'City Hospital'"_s), refusal.isEmpty() ? 1 : 0);
}

HOSPITAL_TEST(tst_money_sql)
#include "tst_money_sql.moc"

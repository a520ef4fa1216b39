#include <platform/db/connection.h>
#include <platform/db/decimal.h>
#include <platform/db/dialect.h>
#include <platform/db/query.h>
#include <platform/db/row_reader.h>
#include <platform/db/schema.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>
#include <platform/db/versions.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/server_link.h>
#include <support/workstation.h>

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(support::ServerLink::CommitAnswer)
using namespace platform;

class tst_db : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void declaredTablesAreCreated();
    void schemaIsReadInOneStatementAndCompleted();
    void indexesMadeOnTablesComeWithTheirStatistics();
    void val_data();
    void val();
    void valIsWrittenInSqlitesTerms_data();
    void valIsWrittenInSqlitesTerms();
    void decimals_data();
    void decimals();
    void rollbackLeavesNoRows();
    void transactionBeginsWithItsFirstStatement();
    void numbersDrawnWithTheRowsFollowTheHighest();
    void uniqueIndexRefusesSecondSerial();
    void twoConnectionsNeverDrawTheSameNumber();
    void scratchTablesArePrivateToTheirConnection();
    void nullsReadAsEmptyDefaults();
    void nullTextIsBoundAsEmpty_data();
    void nullTextIsBoundAsEmpty();
    void readsByNameFollowTheStatement();
    void repeatedStatementsBindTheirOwnValues();
    void changedTableIsReadAfresh();
    void distinctTextsComeInTheColumnsOrder_data();
    void distinctTextsComeInTheColumnsOrder();
    void statementsRunTogether();
    void failureInStatementsRunTogetherStopsThem();
    void streamedRowsLetOtherStatementsRun();
    void errorCuttingStreamedRowsShortIsThrown();
    void rowReaderGivesTheDriversValues_data();
    void rowReaderGivesTheDriversValues();
    void acknowledgedSavesSurviveAPowerCut();
    void lostConnectionIsReportedAndOpenedAgain();
    void connectionLostWhileCommittingSaysTheSaveMayBeKept_data();
    void connectionLostWhileCommittingSaysTheSaveMayBeKept();
    void saveInOneRoundTripAfterTheServerEndedTheSessionRunsOnce();
    void readAfterTheServerRestartedRunsOnceMore_data();
    void readAfterTheServerRestartedRunsOnceMore();
    void writeOrTransactionAfterTheServerRestartedIsNotRunAgain_data();
    void writeOrTransactionAfterTheServerRestartedIsNotRunAgain();
    void serverOutOfReachIsToldInTheProgramsWords();
    void lockTimeoutIsToldInTheProgramsWords_data();
    void lockTimeoutIsToldInTheProgramsWords();
    void embeddedDatabaseFilesAreTheirOwnersAlone();
};

void tst_db::initTestCase()
{
    using namespace platform::db;
    declare({
        {u"TestSerial"_s,
         {text(u"SlNo"_s, 10), text(u"FYear"_s), number(u"Amount"_s), yesNo(u"Tag"_s)},
         {},
         {{u"SlNoYear"_s, {u"FYear"_s, u"VAL(SlNo)"_s}, true}}},
        {u"TestScratch"_s, {{u"Ord"_s, Type::Ordinal, 0}, text(u"Col1"_s)}, {}, {}, true},
        {u"TestGrown"_s,
         {text(u"A"_s), text(u"B"_s)},
         {},
         {{u"B"_s, {u"B"_s}}},
         false,
         {},
         {u"A"_s}}, // an index of A that B's stands in for
        {u"TestBound"_s,
         {text(u"Word"_s), text(u"Note"_s), number(u"Amount"_s), integer(u"Kept"_s)}},
    });
}

namespace {

// The kind of value the database reports for a column of a declared type.
bool storesType(db::Type declared, QMetaType::Type reported)
{
    switch (declared) {
    case db::Type::Text:
    case db::Type::Memo:
        return reported == QMetaType::QString;
    case db::Type::Number:
    case db::Type::Amount: // its values come as their exact digits
        return reported == QMetaType::Double;
    case db::Type::Integer:
    case db::Type::YesNo:
    case db::Type::Ordinal:
        return reported == QMetaType::Int || reported == QMetaType::LongLong;
    }
    return false;
}

} // namespace

// Every declared table, scratch tables included, holds exactly its declared columns with their
// types, and every declared index exists.
void tst_db::declaredTablesAreCreated()
{
    support::Fixture fixture;
    for (const auto &table : db::declaredTables()) {
        if (!table.temporary)
            QVERIFY2(db::tableExists(fixture.db(), table.name), qPrintable(table.name));
        const QSqlRecord created = db::tableRecord(fixture.db(), table.name);
        QCOMPARE(QString::number(created.count()) + u' ' + table.name,
                 QString::number(table.columns.size()) + u' ' + table.name);
        for (const auto &column : table.columns) {
            const QString name = table.name + u'.' + column.name;
            const int at = created.indexOf(column.name); // ignores letter case
            QVERIFY2(at >= 0, qPrintable(name));
            const auto reported = QMetaType::Type(created.field(at).metaType().id());
            QVERIFY2(storesType(column.type, reported),
                     qPrintable(name + u' ' + QString::number(reported)));
        }
        for (const auto &index : table.indexes)
            QVERIFY2(db::indexExists(fixture.db(), db::indexName(table, index)),
                     qPrintable(db::indexName(table, index)));
    }
}

// A database made by an earlier version gets the columns and indexes declared since; what it
// holds is read from the catalogue in one statement (on PostgreSQL one round trip for the BEGIN
// and the lock that keeps other workstations from making tables meanwhile, one for the catalogue
// and one for the commit when nothing is missing).
void tst_db::schemaIsReadInOneStatementAndCompleted()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    const qint64 before = db::roundTrips(conn);
    QCOMPARE(db::createMissing(conn), false);
    if (support::Fixture::postgres())
        QCOMPARE(db::roundTrips(conn) - before, 3);

    db::run(conn, u"DROP TABLE TestGrown"_s);
    db::run(conn, u"CREATE TABLE TestGrown (A TEXT)"_s);
    db::run(conn, u"INSERT INTO TestGrown (A) VALUES ('kept')"_s);
    db::run(conn, u"CREATE INDEX ix_testgrown_a ON TestGrown (A)"_s);
    // The index is made from the rows there are, and the one it stands in for dropped: the
    // start's upgrade, beside it, does it.
    bool upgradePending = false;
    QCOMPARE(db::createMissing(conn, &upgradePending), false);
    QVERIFY(upgradePending);
    QVERIFY(!db::indexExists(conn, u"ix_testgrown_b"_s));
    QCOMPARE(db::createMissing(conn), false);
    QCOMPARE(db::columnNames(conn, u"TestGrown"_s).size(), 2);
    QVERIFY(db::indexExists(conn, u"ix_testgrown_b"_s));
    QVERIFY(!db::indexExists(conn, u"ix_testgrown_a"_s));
    QCOMPARE(fixture.count(u"TestGrown"_s, u"A = 'kept' AND B = ''"_s), 1);
    QCOMPARE(db::createMissing(conn, &upgradePending), false);
    QVERIFY(!upgradePending);
}

// An index made on a table that was there comes with the planner's statistics: on SQLite where
// the database keeps them (a planner that knows the older indexes and not the new one takes the
// new one for the most selective), and one that keeps none is left without.
void tst_db::indexesMadeOnTablesComeWithTheirStatistics()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    const bool postgres = support::Fixture::postgres();
    const auto grownWithRows = [&conn] {
        db::run(conn, u"DROP TABLE TestGrown"_s);
        db::run(conn, u"CREATE TABLE TestGrown (A TEXT)"_s);
        db::run(conn, u"INSERT INTO TestGrown (A) VALUES ('1'), ('2'), ('3')"_s);
    };
    const auto statistics = [&conn, postgres] {
        return db::scalar(conn,
                          postgres ? u"SELECT COUNT(*) FROM pg_stats WHERE schemaname ="
                                     u" current_schema() AND tablename = 'testgrown'"
                                     u" AND attname = 'b'"_s
                                   : u"SELECT COUNT(*) FROM sqlite_stat1"
                                     u" WHERE idx = 'ix_testgrown_b'"_s)
            ->toInt();
    };
    if (!postgres) {
        grownWithRows();
        QCOMPARE(db::createMissing(conn), false);
        QVERIFY(!db::tableExists(conn, u"sqlite_stat1"_s));
    }
    grownWithRows();
    db::run(conn, u"ANALYZE"_s);
    QCOMPARE(db::createMissing(conn), false);
    QVERIFY(db::indexExists(conn, u"ix_testgrown_b"_s));
    QCOMPARE(statistics(), 1);
}

void tst_db::val_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("expected");
    QTest::newRow("digits") << u"123"_s << 123.0;
    QTest::newRow("leading blanks") << u"  42"_s << 42.0;
    QTest::newRow("trailing text") << u"17abc"_s << 17.0;
    QTest::newRow("decimal") << u"12.50"_s << 12.5;
    QTest::newRow("negative") << u"-7"_s << -7.0;
    QTest::newRow("no number") << u"abc"_s << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("leading zeros") << u"0009"_s << 9.0;
    // Read as SQLite's CAST(x AS REAL) reads a text, which the indexes are made of.
    QTest::newRow("tabs and line breaks") << u"\t\n 42"_s << 42.0;
    QTest::newRow("plus sign") << u"+5"_s << 5.0;
    QTest::newRow("sign apart from its digits") << u"- 5"_s << 0.0;
    QTest::newRow("lone minus") << u"-"_s << 0.0;
    QTest::newRow("lone point") << u"."_s << 0.0;
    QTest::newRow("point first") << u".5"_s << 0.5;
    QTest::newRow("point last") << u"5."_s << 5.0;
    QTest::newRow("second point") << u"12.5.3"_s << 12.5;
    QTest::newRow("digits after a blank") << u"12 3"_s << 12.0;
    QTest::newRow("letters then digits") << u"GEN12"_s << 0.0;
    QTest::newRow("exponent") << u"1e3"_s << 1000.0;
    QTest::newRow("signed exponent and text") << u" 2.5E-1x"_s << 0.25;
    QTest::newRow("e without digits") << u"12e"_s << 12.0;
    QTest::newRow("hexadecimal") << u"0x1A"_s << 0.0;
    QTest::newRow("long digits") << u"0000000000000000000000000000000012"_s << 12.0;
    QTest::newRow("beyond the range") << u"1e999"_s << qInf();
    QTest::newRow("below the range") << u"-1e-999"_s << 0.0;
}

void tst_db::val()
{
    QFETCH(QString, input);
    QFETCH(double, expected);
    support::Fixture fixture;
    const auto value =
        db::scalar(fixture.db(), u"SELECT VAL(?)"_s, {input.isNull() ? u""_s : input});
    QVERIFY(value.has_value());
    QCOMPARE(value->toDouble(), expected);
    // The function the database has under the name reads alike (SQLite: the program's, for
    // statements written without the backend's reading; PostgreSQL: the schema's).
    QSqlQuery named(fixture.db());
    QVERIFY(named.prepare(u"SELECT VAL(?)"_s));
    named.addBindValue(input.isNull() ? u""_s : input);
    QVERIFY(named.exec() && named.next());
    QCOMPARE(named.value(0).toDouble(), expected);
    // The program's own reading, for the orders it makes itself, reads alike.
    QCOMPARE(db::sqlVal(input), expected);
    if (input.isNull()) // Null reads as 0 as well
        QCOMPARE(db::scalar(fixture.db(), u"SELECT VAL(NULL)"_s)->toDouble(), 0.0);
}

void tst_db::valIsWrittenInSqlitesTerms_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("sqlite");
    const QString number = u"COALESCE(CAST(SnoYear AS REAL), 0)"_s;
    QTest::newRow("call") << u"SELECT MAX(VAL(SnoYear)) FROM t"_s
                          << u"SELECT MAX("_s + number + u") FROM t"_s;
    QTest::newRow("any case, blanks before the parenthesis")
        << u"ORDER BY val (SnoYear), Val(SnoYear)"_s << u"ORDER BY "_s + number + u", "_s + number;
    QTest::newRow("nested and with parentheses")
        << u"VAL(VAL(a) + (b))"_s
        << u"COALESCE(CAST(COALESCE(CAST(a AS REAL), 0) + (b) AS REAL), 0)"_s;
    QTest::newRow("quoted text and parentheses in it")
        << u"SELECT 'VAL(x)', VAL(')') FROM \"VAL(\""_s
        << u"SELECT 'VAL(x)', COALESCE(CAST(')' AS REAL), 0) FROM \"VAL(\""_s;
    QTest::newRow("other names") << u"SELECT INTERVAL(a), TOTALVAL(b), VALUES (c), VAL_2(d)"_s
                                 << u"SELECT INTERVAL(a), TOTALVAL(b), VALUES (c), VAL_2(d)"_s;
    QTest::newRow("no closing parenthesis") << u"SELECT VAL(a"_s << u"SELECT VAL(a"_s;
}

void tst_db::valIsWrittenInSqlitesTerms()
{
    QFETCH(QString, sql);
    QFETCH(QString, sqlite);
    QCOMPARE(db::inDialect(sql, false), sqlite);
    QCOMPARE(db::inDialect(sql, true), sql); // the schema's function
}

void tst_db::decimals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digits"); // empty: no number
    QTest::addColumn<qint64>("units");   // ten-thousandths
    QTest::addColumn<int>("whole");      // as a double's toInt() reads it
    QTest::newRow("as the server writes it") << u"1500.5000"_s << u"1500.5"_s << 15005000LL << 1501;
    QTest::newRow("negative zero") << u"-0.000"_s << u"0"_s << 0LL << 0;
    QTest::newRow("sign and leading zeros") << u"+007.25"_s << u"7.25"_s << 72500LL << 7;
    QTest::newRow("fifth decimal rounds") << u"-12.34565"_s << u"-12.34565"_s << -123457LL << -12;
    QTest::newRow("exponent") << u"1.5e3"_s << u"1500"_s << 15000000LL << 1500;
    QTest::newRow("negative exponent") << u"12.5e-3"_s << u"0.0125"_s << 125LL << 0;
    QTest::newRow("not a number") << u"NaN"_s << QString() << 0LL << 0;
    QTest::newRow("lone point") << u"."_s << QString() << 0LL << 0;
}

// The exact digits an amount travels as, and what readers that want a number make of them.
void tst_db::decimals()
{
    QFETCH(QString, text);
    QFETCH(QString, digits);
    QFETCH(qint64, units);
    QFETCH(int, whole);
    const QVariant value = db::decimalValue(text);
    QCOMPARE(value.isValid(), !digits.isEmpty());
    if (digits.isEmpty())
        return;
    QCOMPARE(db::decimalDigits(value).value_or(QString()), digits);
    QCOMPARE(value.toString(), digits);
    QCOMPARE(value.toDouble(), digits.toDouble());
    QCOMPARE(value.toInt(), whole);
    QCOMPARE(value.toBool(), whole != 0);
    QCOMPARE(db::decimalUnits(digits, 4), std::optional<qint64>(units));
}

void tst_db::rollbackLeavesNoRows()
{
    support::Fixture fixture;
    try {
        db::Transaction transaction(fixture.db());
        db::run(fixture.db(),
                u"INSERT INTO TestSerial (SlNo, FYear) VALUES (?, ?)"_s,
                {u"1"_s, u"2026"_s});
        db::run(fixture.db(), u"INSERT INTO NoSuchTable (x) VALUES (1)"_s);
        transaction.commit();
        QFAIL("the second insert must fail");
    } catch (const db::Error &) {
    }
    QCOMPARE(fixture.count(u"TestSerial"_s), 0);
}

// On PostgreSQL a transaction's BEGIN goes with its first statement, and one that did nothing
// sends nothing; on both, a transaction whose later statement fails keeps nothing.
void tst_db::transactionBeginsWithItsFirstStatement()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    const QString insert = u"INSERT INTO TestSerial (SlNo, FYear) VALUES (?, ?)"_s;
    const bool postgres = support::Fixture::postgres();
    qint64 before = db::roundTrips(conn);
    {
        db::Transaction nothing(conn);
        nothing.commit();
    }
    {
        db::Transaction left(conn);
    }
    if (postgres)
        QCOMPARE(db::roundTrips(conn) - before, 0);

    before = db::roundTrips(conn);
    {
        db::Transaction transaction(conn);
        db::run(conn, insert, {u"1"_s, u"2026"_s});
        if (postgres)
            QCOMPARE(db::roundTrips(conn) - before, 1);
        QVERIFY_THROWS_EXCEPTION(db::Error, db::run(conn, insert, {u"01"_s, u"2026"_s}));
    }
    QCOMPARE(fixture.count(u"TestSerial"_s), 0);

    db::Transaction transaction(conn);
    transaction.commit({{insert, {u"2"_s, u"2026"_s}}});
    QCOMPARE(fixture.count(u"TestSerial"_s), 1);
}

// Rows written under numbers drawn in the same step: each number one above the highest of its
// scope; a value and a later statement's condition both take it, and the next save gets the next
// one. On PostgreSQL all of it, the BEGIN and the commit, is one round trip, and the setting by
// which its commit hands the numbers back before the disk has it ends with the save.
void tst_db::numbersDrawnWithTheRowsFollowTheHighest()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    db::run(conn, u"INSERT INTO TestSerial (SlNo, FYear) VALUES ('7.5', '2025'), ('3', '2026')"_s);
    db::run(conn, u"INSERT INTO TestGrown (A, B) VALUES ('5', '')"_s);
    const db::SerialDraw draw{u"TestSerial"_s, u"SlNo"_s, {u"FYear = ?", {u"2026"_s}}};
    db::SerialDraw overBoth = draw;
    overBoth.column = u"A"_s;
    overBoth.table = u"TestGrown"_s;
    overBoth.scope = {};
    const auto save = [&] {
        db::Transaction transaction(conn);
        return db::commitWithNumbers(
            transaction,
            conn,
            {draw, overBoth},
            {{u"INSERT INTO TestSerial (SlNo, FYear) VALUES (?, ?)"_s,
              {db::drawnNumber(0), u"2026"_s}},
             {u"UPDATE TestSerial SET Tag = 1 WHERE SlNo = ? AND FYear = '2026'"_s,
              {db::drawnNumber(0)}},
             {u"INSERT INTO TestGrown (A, B) VALUES (?, ?)"_s,
              {db::drawnNumber(1), db::drawnNumber(0)}}});
    };
    const qint64 before = db::roundTrips(conn);
    QCOMPARE(save(), (QList<qint64>{4, 6}));
    if (support::Fixture::postgres()) {
        QCOMPARE(db::roundTrips(conn) - before, 1);
        // the save's commit did not wait for the disk; what comes after it does
        QCOMPARE(db::scalar(conn, u"SHOW synchronous_commit"_s)->toString(), u"on"_s);
    }
    QCOMPARE(save(), (QList<qint64>{5, 7}));
    QCOMPARE(fixture.count(u"TestSerial"_s, u"FYear = '2026' AND SlNo IN ('4', '5') AND Tag = 1"_s),
             2);
    QCOMPARE(fixture.count(u"TestGrown"_s, u"(A = '6' AND B = '4') OR (A = '7' AND B = '5')"_s), 2);
}

void tst_db::uniqueIndexRefusesSecondSerial()
{
    support::Fixture fixture;
    const QString insert = u"INSERT INTO TestSerial (SlNo, FYear) VALUES (?, ?)"_s;
    db::run(fixture.db(), insert, {u"1"_s, u"2026"_s});
    db::run(fixture.db(), insert, {u"1"_s, u"2027"_s});
    try {
        db::run(fixture.db(), insert, {u"01"_s, u"2026"_s});
        QFAIL("a second serial 1 in 2026 must be refused");
    } catch (const db::Error &error) {
        QVERIFY(error.isUniqueViolation());
    }
}

namespace {

// Draws and saves numbers on its connection, as another workstation would.
void saveNumbers(const QSqlDatabase &conn, int saves)
{
    for (int i = 0; i < saves; ++i) {
        db::retryOnDuplicate([&] {
            db::Transaction transaction(conn);
            const qint64 next =
                db::nextSerial(conn, u"TestSerial"_s, u"SlNo"_s, {u"FYear = ?", {u"2026"_s}});
            db::run(conn,
                    u"INSERT INTO TestSerial (SlNo, FYear) VALUES (?, ?)"_s,
                    {QString::number(next), u"2026"_s});
            transaction.commit();
        });
    }
}

} // namespace

void tst_db::twoConnectionsNeverDrawTheSameNumber()
{
    support::Fixture fixture;
    const auto sixtySaves = [](const QSqlDatabase &conn) { saveNumbers(conn, 60); };
    support::Workstation first(fixture.config(), u"ws1"_s, sixtySaves);
    support::Workstation second(fixture.config(), u"ws2"_s, sixtySaves);
    first.start();
    second.start();
    QVERIFY(first.wait(120000));
    QVERIFY(second.wait(120000));
    QCOMPARE(first.failure, QString());
    QCOMPARE(second.failure, QString());
    QCOMPARE(fixture.count(u"TestSerial"_s), 120);
    const auto highest = db::scalar(fixture.db(), u"SELECT MAX(VAL(SlNo)) FROM TestSerial"_s);
    QCOMPARE(highest->toInt(), 120);
}

void tst_db::scratchTablesArePrivateToTheirConnection()
{
    support::Fixture fixture;
    auto other = fixture.openSecond(u"other"_s);
    db::run(fixture.db(), u"INSERT INTO TestScratch (Col1) VALUES (?)"_s, {u"mine"_s});
    db::run(fixture.db(), u"INSERT INTO TestScratch (Col1) VALUES (?)"_s, {u"second"_s});
    db::run(other, u"INSERT INTO TestScratch (Col1) VALUES (?)"_s, {u"theirs"_s});
    auto mine = db::run(fixture.db(), u"SELECT Col1 FROM TestScratch ORDER BY Ord"_s);
    QStringList rows;
    while (mine.next())
        rows << db::text(mine, 0);
    QCOMPARE(rows, (QStringList{u"mine"_s, u"second"_s}));
    QCOMPARE(db::scalar(other, u"SELECT COUNT(*) FROM TestScratch"_s)->toInt(), 1);
}

void tst_db::nullsReadAsEmptyDefaults()
{
    support::Fixture fixture;
    db::run(fixture.db(), u"INSERT INTO TestSerial (SlNo) VALUES (?)"_s, {u"5"_s});
    auto row = db::run(fixture.db(), u"SELECT FYear, Amount, Tag, NULL FROM TestSerial"_s);
    QVERIFY(row.next());
    QCOMPARE(db::text(row, 0), QString());
    QCOMPARE(db::number(row, 1), 0.0);
    QCOMPARE(db::yesNo(row, 2), false);
    QCOMPARE(db::text(row, 3), QString());
    QVERIFY(!db::optionalText(row, 3).has_value());
}

namespace {

enum class Binding { Run, Prepared, Together, Appended, Inserted };

} // namespace

void tst_db::nullTextIsBoundAsEmpty_data()
{
    QTest::addColumn<Binding>("binding");
    QTest::newRow("run") << Binding::Run;
    QTest::newRow("prepared and bound") << Binding::Prepared;
    QTest::newRow("run together") << Binding::Together;
    QTest::newRow("appended rows") << Binding::Appended;
    QTest::newRow("insert statement") << Binding::Inserted;
}

// A null QString goes in as the empty text, however the values are bound, and a condition finds
// it; an invalid QVariant and a Null read back from a row (typed, but holding no value) go in as
// Null, here into a number and a whole-number column.
void tst_db::nullTextIsBoundAsEmpty()
{
    QFETCH(Binding, binding);
    support::Fixture fixture;
    const auto conn = fixture.db();
    const QVariant readNull = *db::scalar(conn, u"SELECT NULL"_s);
    QVERIFY(readNull.isNull());
    const QStringList columns{u"Word"_s, u"Note"_s, u"Amount"_s, u"Kept"_s};
    const QVariantList values{u"1"_s, QString(), QVariant(), readNull};
    const QString insert =
        u"INSERT INTO TestBound (Word, Note, Amount, Kept) VALUES (?, ?, ?, ?)"_s;
    switch (binding) {
    case Binding::Run:
        db::run(conn, insert, values);
        break;
    case Binding::Prepared: {
        auto query = db::prepare(conn, insert);
        for (const auto &value : values)
            query.addBindValue(value);
        db::exec(query);
        break;
    }
    case Binding::Together: {
        db::Transaction transaction(conn);
        db::runTogether(conn, {{insert, values}, {u"SELECT 1"_s}});
        transaction.commit();
        break;
    }
    case Binding::Appended:
        db::appendRows(conn, u"TestBound"_s, columns, {values});
        break;
    case Binding::Inserted: {
        db::ColumnValues row;
        for (qsizetype i = 0; i < columns.size(); ++i)
            row.append({columns.at(i), values.at(i)});
        const auto statement = db::insertStatement(u"TestBound"_s, row);
        db::run(conn, statement.sql, statement.values);
        break;
    }
    }
    QCOMPARE(fixture.count(u"TestBound"_s, u"Note = '' AND Amount IS NULL AND Kept IS NULL"_s), 1);
    QCOMPARE(
        db::scalar(conn, u"SELECT COUNT(*) FROM TestBound WHERE Note = ?"_s, {QString()})->toInt(),
        1);
}

// A name is found without regard to case, in the statement the query runs now: the names kept
// for one statement are not used for the next one the same query runs.
void tst_db::readsByNameFollowTheStatement()
{
    support::Fixture fixture;
    db::run(fixture.db(),
            u"INSERT INTO TestSerial (SlNo, FYear, Amount) VALUES (?, ?, ?)"_s,
            {u"7"_s, u"2026"_s, 2.5});
    QSqlQuery query(fixture.db());
    QVERIFY(query.exec(u"SELECT SlNo, FYear, Amount FROM TestSerial"_s));
    QVERIFY(query.next());
    QCOMPARE(db::text(query, u"fyear"_s), u"2026"_s);
    QCOMPARE(db::number(query, u"AMOUNT"_s), 2.5);
    QCOMPARE(db::text(query, u"Missing"_s), QString());
    QVERIFY(query.exec(u"SELECT Amount AS SlNo, SlNo AS FYear FROM TestSerial"_s));
    QVERIFY(query.next());
    QCOMPARE(db::number(query, u"SlNo"_s), 2.5);
    QCOMPARE(db::text(query, u"FYear"_s), u"7"_s);
    QCOMPARE(db::integer(query, u"Amount"_s), 0); // no longer a column of this statement
}

// The same text runs once, then prepared, then prepared again (on PostgreSQL); each run binds
// its own values, a '?' inside quotes is text, and a value of another kind is taken as well.
void tst_db::repeatedStatementsBindTheirOwnValues()
{
    support::Fixture fixture;
    const QString insert = u"INSERT INTO TestSerial (SlNo, FYear, Amount) VALUES (?, ?, ?)"_s;
    db::run(fixture.db(), insert, {u"1"_s, u"2026"_s, 10.5});
    db::run(fixture.db(), insert, {u"2"_s, u"2026"_s, 20});
    db::run(fixture.db(), insert, {u"1"_s, u"2027"_s, QVariant()});
    const QString select =
        u"SELECT SlNo || '?', Amount FROM TestSerial WHERE FYear = ? ORDER BY SlNo"_s;
    for (const auto &[year, expected] :
         {std::pair{u"2026"_s, u"1?:10.5 2?:20"_s}, {u"2027"_s, u"1?:0"_s}, {u"2028"_s, u""_s}}) {
        auto rows = db::run(fixture.db(), select, {year});
        QStringList found;
        while (rows.next())
            found << db::text(rows, 0) + u':' + QString::number(db::number(rows, 1));
        QCOMPARE(found.join(u' '), expected);
    }
}

// A table that gains a column is read with it, by a statement that read it before.
void tst_db::changedTableIsReadAfresh()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    db::run(conn, u"CREATE TABLE TestShape (A TEXT)"_s);
    db::run(conn, u"INSERT INTO TestShape (A) VALUES (?)"_s, {u"a"_s});
    const QString select = u"SELECT * FROM TestShape WHERE A = ?"_s;
    for (int i = 0; i < 3; ++i)
        QCOMPARE(db::run(conn, select, {u"a"_s}).record().count(), 1);
    db::run(conn, u"ALTER TABLE TestShape ADD COLUMN B TEXT"_s);
    auto row = db::run(conn, select, {u"a"_s});
    QCOMPARE(row.record().count(), 2);
    QVERIFY(row.next());
    QCOMPARE(db::text(row, 0), u"a"_s);
}

void tst_db::distinctTextsComeInTheColumnsOrder_data()
{
    QTest::addColumn<QVariantList>("texts");
    QTest::addColumn<QByteArrayList>("bytes");
    QTest::addColumn<bool>("withEmpty");
    QTest::addColumn<QString>("encoding"); // of a SQLite file made in it; none: the fixture's
    QTest::newRow("none") << QVariantList{} << QByteArrayList{} << true << QString();
    QTest::newRow("only the empty text, left out")
        << QVariantList{u""_s, u""_s} << QByteArrayList{} << false << QString();
    QTest::newRow("only Nulls") << QVariantList{QVariant(), QVariant()} << QByteArrayList{} << true
                                << QString();
    const QVariantList many{u"b"_s,      u"a"_s,       u""_s,        u"B"_s,       u"a"_s,
                            u"a b"_s,    u"Ä"_s,       u"b"_s,       QVariant(),   u"a "_s,
                            u"a  "_s,    u"MG ROAD"_s, u"mg road"_s, u"Mg Road"_s, u"MG ROAD "_s,
                            u"zürich"_s, u"ZÜRICH"_s,  u"ΟΔΟΣ"_s,    u"οδος"_s,    u"straße"_s,
                            u"𐐀"_s,      u"𐐨"_s,       u"1"_s,       u"10"_s,      u"2"_s};
    const QVariantList numbers{7, 2.5, 10}; // bound into the text column, which keeps them as texts
    // Texts SQLite gives back as other texts: the noncharacters, which come back as U+FFFD
    // (stored too), as do the bytes of lines an old import kept in an 8-bit encoding and other
    // bytes that are not UTF-8, and texts holding NUL (stored so on SQLite alone: the server
    // takes UTF-8 without NUL only).
    const QVariantList odd{u"\uFFFF"_s,
                           u"MG ROAD\uFFFF"_s,
                           u"\uFFFE\uFFFF"_s,
                           u"\uFFFD"_s,
                           u"JOS\uFFFD NAGAR"_s,
                           u"\U0010FFFF"_s,
                           u"\uFFFF"_s};
    const QByteArrayList bytes{"JOS\xC9 NAGAR",
                               "JOS\xC9 ROAD",
                               "JOS\xC9 STREET",
                               "JOS\xC9 STREET",
                               "\xFF",
                               "MG ROAD\xC3",
                               "\xED\xA0\x80",
                               "\xC0\x80",
                               "\xF4\x90\x80\x80",
                               QByteArray("MG\0ROAD", 7),
                               QByteArray("MG ROAD\0", 8)};
    const QVariantList lines = many + numbers + odd;
    QTest::newRow("with the empty text") << lines << bytes << true << QString();
    QTest::newRow("without it") << lines << bytes << false << QString();
    // A file made elsewhere in UTF-16 keeps its texts so, and SQLite reads a blob bound to a
    // statement as UTF-8 whatever the file's encoding.
    if (!support::Fixture::postgres()) {
        QTest::newRow("UTF-16le, with the empty text") << lines << bytes << true << u"UTF-16le"_s;
        QTest::newRow("UTF-16le, without it") << lines << bytes << false << u"UTF-16le"_s;
        QTest::newRow("UTF-16be") << lines << bytes << true << u"UTF-16be"_s;
    }
}

// The distinct texts of a column, read by walking its index, by reading it whole in its order,
// or by walking so far and reading the rest, are those DISTINCT reads, in the order ORDER BY
// gives them: walked every number of steps, so that each text is once the last one walked, and
// as many steps as the table's rows and the planner's statistics choose; on SQLite in a file of
// the fixture's encoding and in files made in UTF-16.
void tst_db::distinctTextsComeInTheColumnsOrder()
{
    QFETCH(QVariantList, texts);
    QFETCH(QByteArrayList, bytes);
    QFETCH(bool, withEmpty);
    QFETCH(QString, encoding);
    support::Fixture fixture;
    const QString encoded = u"encoded"_s;
    const auto closeEncoded = qScopeGuard([&] {
        if (!encoding.isEmpty())
            db::close(encoded);
    });
    QSqlDatabase conn = fixture.db();
    if (!encoding.isEmpty()) {
        // The encoding is the file's once its first table is made; the program then opens it.
        db::Config config = fixture.config();
        config.sqlitePath = QDir(fixture.folder()).filePath(u"encoded.db"_s);
        {
            auto made = QSqlDatabase::addDatabase(u"QSQLITE"_s, encoded);
            made.setDatabaseName(config.sqlitePath);
            QVERIFY(made.open());
            db::run(made, u"PRAGMA encoding = '"_s + encoding + u'\'');
            db::run(made, u"CREATE TABLE TestLines (B TEXT)"_s);
            made.close();
        }
        QSqlDatabase::removeDatabase(encoded);
        conn = db::open(config, encoded);
        QCOMPARE(db::scalar(conn, u"PRAGMA encoding"_s)->toString(), encoding);
    }
    const bool postgres = db::isPostgres(conn);
    // A table of its own, whose column takes Nulls; on PostgreSQL with an inheritance child that
    // holds every other row, so that the statistics are kept of the table alone and of the two.
    db::run(conn, u"CREATE TABLE IF NOT EXISTS TestLines (B TEXT)"_s);
    db::run(conn, u"CREATE INDEX ix_testlines_b ON TestLines (B)"_s);
    QStringList tables{u"TestLines"_s};
    if (postgres) {
        db::run(conn, u"CREATE TABLE TestLinesOld () INHERITS (TestLines)"_s);
        db::run(conn, u"CREATE INDEX ix_testlinesold_b ON TestLinesOld (B)"_s);
        tables << u"TestLinesOld"_s;
    }
    qsizetype row = 0;
    for (const QVariant &text : std::as_const(texts))
        db::run(conn,
                u"INSERT INTO "_s + tables.at(row++ % tables.size()) + u" (B) VALUES (?)"_s,
                {text});
    if (!postgres) {
        for (const QByteArray &text : std::as_const(bytes))
            db::run(conn, u"INSERT INTO TestLines (B) VALUES (CAST(? AS TEXT))"_s, {text});
    }
    db::run(conn, u"ANALYZE TestLines"_s);
    QStringList expected;
    auto rows = db::run(conn,
                        u"SELECT DISTINCT B FROM TestLines WHERE B IS NOT NULL"_s
                            + (withEmpty ? QString() : u" AND B <> ''"_s) + u" ORDER BY B"_s);
    while (rows.next())
        expected << db::text(rows, 0);
    QCOMPARE(db::distinctTexts(conn, u"TestLines"_s, u"B"_s, withEmpty), expected);
    const qint64 count = expected.size();
    for (qint64 steps = 0; steps <= count + 1; ++steps) {
        const QStringList read = db::distinctTexts(conn, u"TestLines"_s, u"B"_s, withEmpty, steps);
        QVERIFY2(read == expected,
                 qPrintable(u"%1 steps: %2"_s.arg(steps).arg(read.join(u" | "_s))));
    }
    QCOMPARE(db::distinctTexts(conn, u"TestLines"_s, u"B"_s, withEmpty, 1000), expected);
}

void tst_db::statementsRunTogether()
{
    support::Fixture fixture;
    const QString insert = u"INSERT INTO TestSerial (SlNo, FYear) VALUES (?, ?)"_s;
    db::Transaction transaction(fixture.db());
    auto last = db::runTogether(fixture.db(),
                                {{insert, {u"1"_s, u"2026"_s}},
                                 {insert, {u"2"_s, u"2026"_s}},
                                 {u"SELECT COUNT(*), MAX(VAL(SlNo)) FROM TestSerial"_s}});
    QVERIFY(last.next());
    QCOMPARE(last.value(0).toInt(), 2); // the last statement sees what those before it did
    QCOMPARE(last.value(1).toInt(), 2);
    transaction.commit();
    QCOMPARE(fixture.count(u"TestSerial"_s), 2);
}

// The statement after a failing one does not run, and the transaction keeps nothing.
void tst_db::failureInStatementsRunTogetherStopsThem()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    const QString insert = u"INSERT INTO TestSerial (SlNo, FYear) VALUES (?, ?)"_s;
    db::run(conn, insert, {u"1"_s, u"2026"_s});
    try {
        db::Transaction transaction(conn);
        db::runTogether(conn,
                        {{insert, {u"2"_s, u"2026"_s}},
                         {insert, {u"01"_s, u"2026"_s}}, // serial 1 again
                         {insert, {u"3"_s, u"2026"_s}}});
        transaction.commit();
        QFAIL("the second insert must fail");
    } catch (const db::Error &error) {
        QVERIFY2(error.isUniqueViolation(), qPrintable(error.description()));
    }
    QCOMPARE(fixture.count(u"TestSerial"_s), 1);
    if (!support::Fixture::postgres()) // on SQLite the statements run one by one: the third never
        return;
    db::runTogether(conn, {{insert, {u"2"_s, u"2026"_s}}, {insert, {u"3"_s, u"2026"_s}}});
    QCOMPARE(fixture.count(u"TestSerial"_s), 3); // the connection works on
}

// Rows read as the server sends them come all and in order, while other statements run on the
// connection between them; a stream left half read frees the connection, in a transaction too.
// A statement planned for its first rows leaves the statements after it planned as usual.
void tst_db::streamedRowsLetOtherStatementsRun()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    const QString insert = u"INSERT INTO TestSerial (SlNo, FYear, Amount) VALUES (?, ?, ?)"_s;
    for (int i = 1; i <= 5; ++i)
        db::run(conn, insert, {QString::number(i), u"2026"_s, i * 1.5});
    const QString select =
        u"SELECT SlNo, Amount FROM TestSerial WHERE FYear = ? ORDER BY VAL(SlNo)"_s;
    int added = 5;
    for (const auto planning : {db::Planning::AllRows, db::Planning::FirstRows}) {
        for (const bool inTransaction : {false, true}) {
            std::optional<db::Transaction> transaction;
            if (inTransaction)
                transaction.emplace(conn);
            auto rows = db::stream(conn, select, {u"2026"_s}, planning);
            QCOMPARE(rows.record().fieldName(1).toLower(), u"amount"_s);
            QStringList found;
            while (db::next(rows)) {
                found << db::text(rows, u"SlNo"_s) + u':' + QString::number(db::number(rows, 1));
                if (found.size() == 2) { // statements between the rows, the same one twice
                    for (int i = 0; i < 2; ++i)
                        QCOMPARE(db::scalar(conn, select, {u"2026"_s})->toString(), u"1"_s);
                    QCOMPARE(db::columnNames(conn, u"TestSerial"_s).size(), 4);
                }
            }
            QCOMPARE(found.join(u' '), u"1:1.5 2:3 3:4.5 4:6 5:7.5"_s);
            QVERIFY(!db::next(rows));
            {
                auto none = db::stream(conn, select, {u"2030"_s}, planning);
                QVERIFY(!db::next(none));
                auto left = db::stream(conn, select, {u"2026"_s}, planning);
                QVERIFY(db::next(left));
            }
            db::run(conn, insert, {QString::number(++added), u"2027"_s, 1});
            if (support::Fixture::postgres())
                QCOMPARE(db::scalar(conn, u"SHOW enable_hashjoin"_s)->toString(), u"on"_s);
            if (transaction)
                transaction->commit();
            QCOMPARE(fixture.count(u"TestSerial"_s), added);
        }
    }
}

// A statement that fails after its first rows throws at the row it failed on, read through the
// driver or through a row reader alike; the connection goes on.
void tst_db::errorCuttingStreamedRowsShortIsThrown()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    for (int i = 1; i <= 3; ++i)
        db::run(conn,
                u"INSERT INTO TestSerial (SlNo, FYear) VALUES (?, ?)"_s,
                {QString::number(i), u"2026"_s});
    // The third row divides by 0 on PostgreSQL, and on SQLite (whose division by 0 is Null)
    // takes the magnitude of the least integer, which no integer holds.
    const QString sql =
        support::Fixture::postgres()
            ? u"SELECT 1 / (3 - n) FROM (SELECT VAL(SlNo) AS n FROM TestSerial"
              " ORDER BY 1 OFFSET 0) s"_s
            : u"SELECT abs(-9223372036854775805 - CAST(SlNo AS INTEGER)) FROM TestSerial"_s;
    std::optional<db::Error> driverError;
    {
        auto rows = db::stream(conn, sql);
        QVERIFY(db::next(rows));
        QVERIFY(db::next(rows));
        try {
            db::next(rows);
        } catch (const db::Error &error) {
            driverError = error;
        }
    }
    QVERIFY(driverError);
    db::RowReader reader(db::stream(conn, sql));
    QVERIFY(reader.next());
    QVERIFY(reader.next());
    std::optional<db::Error> readerError;
    try {
        reader.next();
    } catch (const db::Error &error) {
        readerError = error;
    }
    QVERIFY(readerError);
    QCOMPARE(readerError->number(), driverError->number());
    QCOMPARE(readerError->description(), driverError->description());
    QCOMPARE(readerError->sql(), driverError->sql());
    QVERIFY(!reader.next());
    QCOMPARE(fixture.count(u"TestSerial"_s), 3);
}

// A row reader gives every value as the driver reads it: of the same type, Null and empty alike,
// in the first row (which the driver reads as the statement runs) and in those after it (which
// on SQLite it reads from the statement itself). An empty expression: the backend keeps no such
// value.
void tst_db::rowReaderGivesTheDriversValues_data()
{
    QTest::addColumn<QString>("sqlite");
    QTest::addColumn<QString>("postgres");
    const QString ascii = u"'Ravi Kumar, 12/B Main Road'"_s;
    const QString other =
        u"'Zo\u00eb \u015eahin, \u0928\u0908 \u0926\u093f\u0932\u094d\u0932\u0940 \U0001F600'"_s;
    QTest::newRow("ASCII text") << ascii << ascii;
    QTest::newRow("text of other characters") << other << other;
    QTest::newRow("empty text") << u"''"_s << u"''"_s;
    QTest::newRow("text holding NUL") << u"'a' || char(0) || 'b'"_s << QString();
    QTest::newRow("text of bytes not UTF-8")
        << u"CAST(X'41C328C080EFBFBEFF' AS TEXT)"_s << QString();
    QTest::newRow("Null") << u"NULL"_s << u"NULL"_s;
    QTest::newRow("Null text") << u"CAST(NULL AS TEXT)"_s << u"CAST(NULL AS TEXT)"_s;
    QTest::newRow("integer") << u"42"_s << u"42"_s;
    QTest::newRow("integer beyond a double") << u"-9007199254740993"_s << u"-9007199254740993"_s;
    QTest::newRow("real") << u"0.1"_s << u"CAST(0.1 AS double precision)"_s;
    QTest::newRow("whole real") << u"CAST(2 AS REAL)"_s << u"CAST(2 AS double precision)"_s;
    QTest::newRow("bytes") << u"X'00FF41'"_s << u"CAST('\\x00ff41' AS bytea)"_s;
    QTest::newRow("no bytes") << u"X''"_s << u"CAST('' AS bytea)"_s;
}

void tst_db::rowReaderGivesTheDriversValues()
{
    QFETCH(QString, sqlite);
    QFETCH(QString, postgres);
    const QString expression = support::Fixture::postgres() ? postgres : sqlite;
    if (expression.isEmpty())
        QSKIP("The backend keeps no such value");
    support::Fixture fixture;
    const auto conn = fixture.db();
    const QString sql = u"SELECT k, %1 AS v FROM (SELECT 1 AS k UNION ALL SELECT 2"
                        " UNION ALL SELECT 3) s ORDER BY k"_s.arg(expression);
    auto driver = db::stream(conn, sql);
    db::RowReader reader(db::stream(conn, sql));
    QCOMPARE(reader.count(), 2);
    QCOMPARE(reader.record().fieldName(1), driver.record().fieldName(1));
    for (int row = 1; row <= 3; ++row) {
        QVERIFY(db::next(driver));
        QVERIFY(reader.next());
        QCOMPARE(reader.value(0), driver.value(0));
        const QVariant expected = driver.value(1);
        const QVariant read = reader.value(1);
        QCOMPARE(read.metaType(), expected.metaType());
        QCOMPARE(read.isNull(), expected.isNull());
        QCOMPARE(read, expected);
        if (expected.metaType() == QMetaType::fromType<QString>())
            QCOMPARE(read.toString().isNull(), expected.toString().isNull());
        if (expected.metaType() == QMetaType::fromType<QByteArray>())
            QCOMPARE(read.toByteArray().isNull(), expected.toByteArray().isNull());
    }
    QVERIFY(!db::next(driver));
    QVERIFY(!reader.next());
    QVERIFY(!reader.next());
}

// Every connection waits for the disk before a commit returns.
void tst_db::acknowledgedSavesSurviveAPowerCut()
{
    support::Fixture fixture;
    for (const auto &conn : {fixture.db(), fixture.openSecond(u"second"_s)}) {
        if (support::Fixture::postgres()) {
            QCOMPARE(db::scalar(conn, u"SHOW synchronous_commit"_s)->toString(), u"on"_s);
        } else {
            QCOMPARE(db::scalar(conn, u"PRAGMA journal_mode"_s)->toString(), u"wal"_s);
            QCOMPARE(db::scalar(conn, u"PRAGMA synchronous"_s)->toInt(), 2); // FULL
        }
    }
}

// The server ends the connection in the middle of a save: the save fails with a clear message
// and leaves nothing, and the next statement opens the connection again, set up as before.
void tst_db::lostConnectionIsReportedAndOpenedAgain()
{
    if (!support::Fixture::postgres())
        QSKIP("an embedded database has no server connection to lose");
    support::Fixture fixture;
    const auto conn = fixture.db();
    const QString insert = u"INSERT INTO TestSerial (SlNo, FYear) VALUES (?, ?)"_s;
    try {
        db::Transaction transaction(conn);
        db::run(conn, insert, {u"1"_s, u"2026"_s});
        fixture.endServerSide(conn);
        db::run(conn, insert, {u"2"_s, u"2026"_s});
        transaction.commit();
        QFAIL("the insert after the connection ended must fail");
    } catch (const db::Error &error) {
        QVERIFY(error.isConnectionLost());
        const QString lead = u"The connection to the database server was lost: "_s;
        QVERIFY2(error.description().startsWith(lead), qPrintable(error.description()));
        QVERIFY2(error.description().size() > lead.size() + 5, qPrintable(error.description()));
    }
    QCOMPARE(fixture.count(u"TestSerial"_s), 0);
    db::run(conn, insert, {u"3"_s, u"2026"_s});
    db::run(conn, u"INSERT INTO TestScratch (Col1) VALUES (?)"_s, {u"scratch"_s});
    QCOMPARE(db::scalar(conn, u"SHOW synchronous_commit"_s)->toString(), u"on"_s);
    QCOMPARE(fixture.count(u"TestSerial"_s), 1);
}

void tst_db::connectionLostWhileCommittingSaysTheSaveMayBeKept_data()
{
    // The statements written before the commit's round trip, and those written with it.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("withCommit");
    QTest::addColumn<support::ServerLink::CommitAnswer>("answer");
    // The save holds drawn numbers: its COMMIT is answered before it is on disk, and the
    // statement after it waits for the disk.
    QTest::addColumn<bool>("holdsNumbers");
    QTest::addColumn<bool>("done"); // told as a save done
    using Answer = support::ServerLink::CommitAnswer;
    const QStringList none;
    const QStringList first{u"first"_s};
    const QStringList last{u"last"_s};
    QTest::newRow("a save in one round trip") << none << last << Answer::Lost << false << false;
    QTest::newRow("a save begun before its commit")
        << first << last << Answer::Lost << false << false;
    QTest::newRow("the COMMIT alone") << first << none << Answer::Lost << false << false;
    // A server shut down fast may end the session after the commit, before its answer.
    QTest::newRow("ended by the server, one round trip")
        << none << last << Answer::Terminated << false << false;
    QTest::newRow("ended by the server, begun before")
        << first << last << Answer::Terminated << false << false;
    QTest::newRow("ended by the server, the COMMIT alone")
        << first << none << Answer::Terminated << false << false;
    QTest::newRow("ended after the commit's answer, one round trip")
        << none << last << Answer::TerminatedAfterCommit << false << true;
    QTest::newRow("ended after the commit's answer, the COMMIT alone")
        << first << none << Answer::TerminatedAfterCommit << false << true;
    QTest::newRow("lost before the round trip's end")
        << none << last << Answer::LostBeforeSync << false << true;
    // Answered before it was on disk: only the end of the round trip tells it is there.
    QTest::newRow("ended after the commit's answer, numbers held")
        << none << last << Answer::TerminatedAfterCommit << true << false;
    QTest::newRow("lost before the round trip's end, numbers held")
        << none << last << Answer::LostBeforeSync << true << false;
    QTest::newRow("lost before the round trip's end, numbers held, the COMMIT alone")
        << first << none << Answer::LostBeforeSync << true << false;
}

// The network fails, or the server ends the session, after the server has committed a save and
// before its answer comes back: the save says that it may have been kept and how to look it up,
// and is never run a second time on the connection opened again. A save whose COMMIT's answer
// came back is a save done, unless that answer came before the commit was on disk (a save holding
// drawn numbers): then only the end of the round trip, after the wait for the disk, tells it.
void tst_db::connectionLostWhileCommittingSaysTheSaveMayBeKept()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, withCommit);
    QFETCH(support::ServerLink::CommitAnswer, answer);
    QFETCH(bool, holdsNumbers);
    QFETCH(bool, done);
    if (!support::Fixture::postgres())
        QSKIP("an embedded database has no server connection to lose");
    support::Fixture fixture;
    support::ServerLink link(fixture.config());
    const auto conn = db::open(link.config(), u"linked"_s);
    const QString insert = u"INSERT INTO TestBound (Word) VALUES (?)"_s;
    QString told;
    try {
        db::Transaction transaction(conn);
        if (holdsNumbers)
            db::markNumbersHeld(conn);
        for (const QString &word : std::as_const(before))
            db::run(conn, insert, {word});
        QList<db::Statement> statements;
        for (const QString &word : std::as_const(withCommit))
            statements.append({insert, {word}});
        link.cutAfterNextCommit(answer);
        transaction.commit(statements);
    } catch (const db::Error &error) {
        QVERIFY(error.isConnectionLost());
        QVERIFY(error.mayHaveCommitted());
        told = error.description();
    }
    if (done) {
        QCOMPARE(told, QString());
    } else {
        QVERIFY2(told.startsWith(u"The connection to the database server was lost: "_s),
                 qPrintable(told));
        QVERIFY2(told.endsWith(u"\nThe save may have reached the database all the same. Before "
                               u"you enter it again, look it up: View > Paitent lists the "
                               u"documents of the day, Transactions > Search finds those of a "
                               u"patient, and the window itself finds a document by its "
                               u"number."_s),
                 qPrintable(told));
        QVERIFY2(!told.contains(u"pipeline"_s), qPrintable(told));
    }
    const qsizetype written = before.size() + withCommit.size();
    QCOMPARE(fixture.count(u"TestBound"_s), written); // kept, once
    db::run(conn, insert, {u"after"_s});              // the connection is opened again
    QCOMPARE(fixture.count(u"TestBound"_s), written + 1);
    db::close(u"linked"_s);
}

// The server ended the session while it was idle (a restart) and said so: a save that begins and
// commits in one round trip finds that out before anything of it ran, and runs once on the
// connection opened again.
void tst_db::saveInOneRoundTripAfterTheServerEndedTheSessionRunsOnce()
{
    if (!support::Fixture::postgres())
        QSKIP("an embedded database has no server connection to lose");
    support::Fixture fixture;
    const auto conn = fixture.db();
    fixture.endServerSide(conn);
    db::Transaction transaction(conn);
    transaction.commit({{u"INSERT INTO TestBound (Word) VALUES (?)"_s, {u"once"_s}}});
    QCOMPARE(fixture.count(u"TestBound"_s), 1);
}

void tst_db::lockTimeoutIsToldInTheProgramsWords_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<bool>("read"); // told as a read that could not be made, not a save
    QTest::addColumn<int>("timeout");
    QTest::newRow("a statement") << u"statement"_s << false << 200;
    QTest::newRow("a statement, no wait at all") << u"statement"_s << false << 0;
    QTest::newRow("statements run together with the commit") << u"together"_s << false << 200;
    QTest::newRow("a save over a document's version") << u"versioned"_s << false << 200;
    QTest::newRow("a read inside a save's transaction") << u"read in transaction"_s << false << 200;
    QTest::newRow("a read") << u"read"_s << true << 200;
    QTest::newRow("a read streamed") << u"stream"_s << true << 200;
}

// Another workstation (on the embedded database, another program that opened its file or another
// workstation) holds what a save must write until the lock's timeout: the save says so in the
// program's words, never in the server's, naming the holder, and writes nothing. A read outside
// a transaction that gives up on the lock says in its own words that the data could not be read;
// inside a save's transaction, even a read is the save's. A timeout of 0 gives up at once, on the
// server too (whose own 0 is a wait without end).
void tst_db::lockTimeoutIsToldInTheProgramsWords()
{
    QFETCH(QString, write);
    QFETCH(bool, read);
    QFETCH(int, timeout);
    const bool reads = write.startsWith(u"read"_s) || write == u"stream";
    if (reads && !support::Fixture::postgres())
        QSKIP("the embedded database reads beside a save: no lock a read gives up on");
    support::Fixture fixture;
    const auto holder = fixture.db();
    db::run(holder, u"INSERT INTO TestBound (Word) VALUES ('held')"_s);
    db::Transaction held(holder);
    if (reads)
        db::run(holder, u"LOCK TABLE TestBound IN ACCESS EXCLUSIVE MODE"_s);
    else
        db::run(holder, u"UPDATE TestBound SET Note = 'holder' WHERE Word = 'held'"_s);

    db::Config busy = fixture.config();
    busy.lockTimeoutMs = timeout;
    const QString name = u"waiting"_s;
    const auto conn = db::open(busy, name);
    const QString update = u"UPDATE TestBound SET Note = 'waiter' WHERE Word = 'held'"_s;
    const QString select = u"SELECT Note FROM TestBound WHERE Word = 'held'"_s;
    try {
        if (write == u"statement") {
            db::run(conn, update);
        } else if (write == u"read") {
            db::scalar(conn, select);
        } else if (write == u"stream") {
            db::stream(conn, select);
        } else if (write == u"read in transaction") {
            db::Transaction transaction(conn);
            db::scalar(conn, select);
        } else {
            std::optional<db::VersionClaim> claim;
            if (write == u"versioned")
                claim.emplace(conn, u"TestBound"_s, u"held"_s, 0, u"changed"_s);
            db::Transaction transaction(conn);
            transaction.commit({{update}});
        }
        QFAIL("the lock was held");
    } catch (const db::Error &error) {
        QVERIFY(error.isLockTimeout());
        QCOMPARE(error.isLockedRead(), read);
        const QString notSaved =
            support::Fixture::postgres()
                ? u"Another workstation kept the database busy, so this was not saved. Nothing was "
                  u"written; please save again."_s
                : u"Another program or workstation kept the database busy, so this was not saved. "
                  u"Nothing was written; please save again."_s;
        QCOMPARE(error.description(),
                 read ? u"Another workstation holds this data, so it could not be read. Please try "
                        u"again."_s
                      : notSaved);
    }
    held.commit();
    QCOMPARE(fixture.count(u"TestBound"_s, u"Note = 'waiter'"_s), 0);
    db::close(name);
}

namespace {

// How a test makes the server end a connection while it is idle, as a restart of the server
// does: the server ends the session and says so, or the network between is cut and mended.
enum class Restart { SessionEnded, LinkCut };

void restartUnder(support::Fixture &fixture,
                  support::ServerLink &link,
                  const QSqlDatabase &conn,
                  Restart restart)
{
    db::scalar(conn, u"SELECT 1"_s); // open and working until then
    if (restart == Restart::SessionEnded) {
        fixture.endServerSide(conn);
        return;
    }
    link.cut();
    link.mend();
}

void addRestartRows()
{
    QTest::addColumn<Restart>("restart");
    QTest::newRow("the server ended the session") << Restart::SessionEnded;
    QTest::newRow("the network was cut and mended") << Restart::LinkCut;
}

} // namespace

void tst_db::readAfterTheServerRestartedRunsOnceMore_data()
{
    addRestartRows();
}

// A look-up at a desk left idle across a server restart finds the connection gone only when it
// runs: a read outside a transaction runs once more on the connection opened again, whether it
// reads its rows whole, as they come, or a value alone.
void tst_db::readAfterTheServerRestartedRunsOnceMore()
{
    QFETCH(Restart, restart);
    if (!support::Fixture::postgres())
        QSKIP("an embedded database has no server connection to lose");
    support::Fixture fixture;
    support::ServerLink link(fixture.config());
    const auto conn = db::open(link.config(), u"linked"_s);
    const auto closeLinked = qScopeGuard([] { db::close(u"linked"_s); });
    db::run(conn, u"INSERT INTO TestBound (Word) VALUES (?)"_s, {u"kept"_s});
    const QString read = u"SELECT Word FROM TestBound WHERE Word = ?"_s;

    restartUnder(fixture, link, conn, restart);
    QCOMPARE(db::scalar(conn, read, {u"kept"_s}).value_or(QVariant()).toString(), u"kept"_s);

    restartUnder(fixture, link, conn, restart);
    auto rows = db::run(conn, read, {u"kept"_s});
    QVERIFY(rows.next());
    QCOMPARE(rows.value(0).toString(), u"kept"_s);

    restartUnder(fixture, link, conn, restart);
    auto streamed = db::stream(conn, read, {u"kept"_s});
    QVERIFY(db::next(streamed));
    QCOMPARE(streamed.value(0).toString(), u"kept"_s);
    QVERIFY(!db::next(streamed));

    restartUnder(fixture, link, conn, restart); // a statement without values, a walk of an index
    QCOMPARE(db::distinctTexts(conn, u"TestBound"_s, u"Word"_s, false), QStringList{u"kept"_s});
}

void tst_db::writeOrTransactionAfterTheServerRestartedIsNotRunAgain_data()
{
    addRestartRows();
}

// What writes, and a read inside a transaction begun before the restart, is never run a second
// time: it fails as before, and the statement after it opens the connection again.
void tst_db::writeOrTransactionAfterTheServerRestartedIsNotRunAgain()
{
    QFETCH(Restart, restart);
    if (!support::Fixture::postgres())
        QSKIP("an embedded database has no server connection to lose");
    support::Fixture fixture;
    support::ServerLink link(fixture.config());
    const auto conn = db::open(link.config(), u"linked"_s);
    const auto closeLinked = qScopeGuard([] { db::close(u"linked"_s); });
    const QString insert = u"INSERT INTO TestBound (Word) VALUES (?)"_s;
    const auto lost = [](const std::function<void()> &operation) {
        try {
            operation();
        } catch (const db::Error &error) {
            return error.isConnectionLost();
        }
        return false;
    };

    restartUnder(fixture, link, conn, restart);
    QVERIFY(lost([&] { db::run(conn, insert, {u"written"_s}); }));
    restartUnder(fixture, link, conn, restart);
    QVERIFY(lost([&] {
        db::run(conn, u"UPDATE TestBound SET Note = ? WHERE Word = ?"_s, {u"n"_s, u"w"_s});
    }));

    db::run(conn, insert, {u"before"_s});
    QVERIFY(lost([&] {
        db::Transaction transaction(conn);
        db::run(conn, u"UPDATE TestBound SET Note = ? WHERE Word = ?"_s, {u"n"_s, u"before"_s});
        restartUnder(fixture, link, conn, restart);
        db::scalar(conn, u"SELECT COUNT(*) FROM TestBound"_s);
        transaction.commit();
    }));
    QCOMPARE(fixture.count(u"TestBound"_s), 1);
    QCOMPARE(fixture.count(u"TestBound"_s, u"Note = 'n'"_s), 0);
    db::run(conn, insert, {u"after"_s});
    QCOMPARE(fixture.count(u"TestBound"_s), 2);
}

// A server that does not answer again is told in the program's words, whatever the driver says,
// for a look-up and a save alike; once it is back the next operation runs.
void tst_db::serverOutOfReachIsToldInTheProgramsWords()
{
    if (!support::Fixture::postgres())
        QSKIP("an embedded database has no server connection to lose");
    support::Fixture fixture;
    support::ServerLink link(fixture.config());
    const auto conn = db::open(link.config(), u"linked"_s);
    const auto closeLinked = qScopeGuard([] { db::close(u"linked"_s); });
    const QString unreachable = u"The database server cannot be reached: it may be stopped or "
                                u"starting again, or the network to it may be down."_s;
    const auto told = [](const std::function<void()> &operation) {
        try {
            operation();
        } catch (const db::Error &error) {
            return error.isConnectionLost() ? error.description() : QString();
        }
        return QString();
    };
    const QString insert = u"INSERT INTO TestBound (Word) VALUES (?)"_s;
    link.cut(); // and the server stays away
    QCOMPARE(told([&] { db::scalar(conn, u"SELECT COUNT(*) FROM TestBound"_s); }), unreachable);
    QCOMPARE(told([&] {
                 db::Transaction transaction(conn);
                 db::run(conn, insert, {u"first"_s});
                 transaction.commit();
             }),
             unreachable);
    QCOMPARE(told([&] {
                 db::Transaction transaction(conn);
                 transaction.commit({{insert, {u"together"_s}}});
             }),
             unreachable);
    link.mend();
    db::run(conn, insert, {u"back"_s});
    QCOMPARE(fixture.count(u"TestBound"_s), 1);
}

namespace {

#ifdef Q_OS_UNIX
// The permission bits of a file or folder, as ls shows them in octal.
int modeOf(const QString &path)
{
    struct stat status = {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777)
                                                                   : -1;
}
#endif

} // namespace

// The embedded database holds patient data: under a home folder open to every local user, the
// data folder the program makes and the database files (with those SQLite keeps beside it) are
// their owner's alone, whatever the process's file mask; a folder that is there keeps its mode.
void tst_db::embeddedDatabaseFilesAreTheirOwnersAlone()
{
#ifdef Q_OS_UNIX
    const mode_t mask = umask(022);
    const auto restoreMask = qScopeGuard([mask] { umask(mask); });
    QTemporaryDir dir;
    const QString home = dir.filePath(u"home"_s);
    QVERIFY(QDir().mkdir(home));
    QVERIFY(QFile::setPermissions(home,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                      | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther));
    const QString kept = dir.filePath(u"kept"_s);
    QVERIFY(QDir().mkdir(kept));
    QVERIFY(QFile::setPermissions(kept,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                      | QFileDevice::ExeGroup));
    for (const QString &folder : {QDir(home).filePath(u"data"_s), kept}) {
        db::Config config;
        config.sqlitePath = QDir(folder).filePath(u"Hospital.db"_s);
        const QString name = u"private-files"_s;
        {
            const auto conn = db::open(config, name);
            db::run(conn, u"CREATE TABLE Written (Code TEXT)"_s);
            db::run(conn, u"INSERT INTO Written (Code) VALUES (?)"_s, {u"1"_s});
            for (const QString &suffix : {u""_s, u"-wal"_s, u"-shm"_s}) {
                QVERIFY2(QFileInfo::exists(config.sqlitePath + suffix), qPrintable(suffix));
                QCOMPARE(modeOf(config.sqlitePath + suffix), 0600);
            }
        }
        db::close(name);
    }
    QCOMPARE(modeOf(QDir(home).filePath(u"data"_s)), 0700);
    QCOMPARE(modeOf(home), 0755);
    QCOMPARE(modeOf(kept), 0750);
#else
    QSKIP("file modes are those of POSIX systems");
#endif
}

HOSPITAL_TEST(tst_db)
#include "tst_db.moc"

#include <app/database.h>
#include <masters/people/registration_store.h>
#include <platform/db/backup.h>
#include <platform/db/connection.h>
#include <platform/db/like.h>
#include <platform/db/parts_index.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/schema_checks.h>

#include <QDir>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;
using namespace platform;

// The registrations found by a part of their phone number, through the index of the numbers'
// parts: the same rows as a reading of every row finds, whatever the index holds or lacks.
class tst_registration_search : public QObject
{
    Q_OBJECT

private slots:
    void partOfANumberFindsWhatEveryRowFinds_data();
    void partOfANumberFindsWhatEveryRowFinds();
    void searchReadsThroughTheIndex();
    void aRegistrationWithoutACodeIsFound();
    void startUpMakesTheIndexFromTheRows_data();
    void startUpMakesTheIndexFromTheRows();
    void backupAndRestoreKeepTheSearch_data();
    void backupAndRestoreKeepTheSearch();
};

namespace {

const QString indexName = u"ix_registration_phoneno_parts"_s;

// The registrations of the cases, by code and phone number.
const QList<QPair<QString, QString>> numbers{
    {u"R1"_s, u"9876543210"_s},
    {u"R2"_s, u"+91 98765-43210"_s},
    {u"R3"_s, u"12%34"_s},
    {u"R4"_s, u"12_34"_s},
    {u"R5"_s, u"12!34"_s},
    {u"R6"_s, u"1234"_s},
    {u"R7"_s, u"Office ABCdef"_s},
    {u"R8"_s, u"\u096F\u096E\u096D\u096C\u096B"_s},   // Devanagari digits 98765
    {u"R9"_s, u"\U0001D7D9\U0001D7DA\U0001D7DB45"_s}, // mathematical digits 123, beyond 16 bits
    {u"R10"_s, u"\u00C9mile 55"_s},
    {u"R11"_s, u"5550001"_s},
    {u"R12"_s, u"7770001"_s},
    {u"R13"_s, u"Ext \"22\""_s},
    {u"R14"_s, u"abc\U0001F4DE"_s}, // a telephone sign, beyond 16 bits, after the letters
};

void addRegistrations(const QSqlDatabase &db)
{
    db::Transaction transaction(db);
    for (const auto &[code, phone] : numbers)
        db::run(db,
                u"INSERT INTO Registration (Code, RegistrationNo, Name, PhoneNo)"
                u" VALUES (?, ?, ?, ?)"_s,
                {code, code, u"Patient "_s + code, phone});
    // after the index has them
    db::run(db, u"UPDATE Registration SET PhoneNo = '5550999' WHERE Code = 'R11'"_s);
    db::run(db, u"DELETE FROM Registration WHERE Code = 'R12'"_s);
    transaction.commit();
}

QStringList sorted(QStringList codes)
{
    std::sort(codes.begin(), codes.end());
    return codes;
}

QStringList found(const QSqlDatabase &db, const QString &phone)
{
    masters::RegistrationSearch search;
    search.phone = phone;
    QStringList codes;
    for (const auto &row : masters::searchRegistrations(db, search))
        codes << row.code;
    return sorted(codes);
}

// What the search found before there was an index: every row read.
QStringList foundByReadingEveryRow(const QSqlDatabase &db, const QString &phone)
{
    auto rows =
        db::run(db,
                u"SELECT Code FROM Registration WHERE "_s + db::containsCondition(u"PhoneNo"_s),
                {db::containing(phone.trimmed())});
    QStringList codes;
    while (rows.next())
        codes << rows.value(0).toString();
    return sorted(codes);
}

// The parts the index holds are those of the rows' numbers as they are now: every suffix of
// three characters or more of the number upper-cased by the database, with the row's code.
void verifyIndexInStep(const QSqlDatabase &db)
{
    QStringList expected;
    auto rows = db::run(db, u"SELECT Code, UPPER(PhoneNo) FROM Registration"_s);
    while (rows.next()) {
        const QList<uint> number = rows.value(1).toString().toUcs4();
        for (qsizetype from = 0; from + 3 <= number.size(); ++from)
            expected << QString::fromUcs4(reinterpret_cast<const char32_t *>(number.constData())
                                              + from,
                                          number.size() - from)
                            + u'|' + rows.value(0).toString();
    }
    QStringList held;
    // on PostgreSQL the lexemes the server's index holds, as the function makes them
    auto parts = db::run(db,
                         db::isPostgres(db) ? u"SELECT p, Code FROM Registration,"_s
                                              u" unnest(tsvector_to_array("_s
                                                  + indexName + u"_of(UPPER(PhoneNo)))) p"_s
                                            : u"SELECT Part, Code FROM "_s + indexName);
    while (parts.next())
        held << parts.value(0).toString() + u'|' + parts.value(1).toString();
    QCOMPARE(sorted(held), sorted(expected));
}

bool indexPresent(const QSqlDatabase &db)
{
    return db::parts::kept(db, *db::findTable(u"Registration"_s), u"PhoneNo"_s);
}

// As a database an earlier version made, or a tool left: without the index, without one of its
// triggers (on PostgreSQL its index), with the earlier index of trigrams under its name, or
// (PostgreSQL) with the earlier table of parts under its name, kept by a trigger.
void asMadeWithout(const QSqlDatabase &db, const QString &how)
{
    const QStringList drop =
        db::parts::dropStatements(db, *db::findTable(u"Registration"_s), u"PhoneNo"_s);
    if (how == u"a trigger gone") {
        db::run(db, drop.first());
        return;
    }
    for (const auto &statement : drop)
        db::run(db, statement);
    if (how == u"a table of parts") {
        db::run(db, u"CREATE TABLE "_s + indexName + u" (Part TEXT, Code TEXT)"_s);
        db::run(db, u"CREATE TABLE "_s + indexName + u"_numbers (n INTEGER PRIMARY KEY)"_s);
        db::run(db,
                u"CREATE FUNCTION "_s + indexName
                    + u"_keep() RETURNS trigger LANGUAGE plpgsql AS $keep$ BEGIN"
                      u" RETURN NULL; END $keep$"_s);
        db::run(db,
                u"CREATE TRIGGER "_s + indexName
                    + u"_keep AFTER INSERT ON Registration"
                      u" FOR EACH ROW EXECUTE FUNCTION "_s
                    + indexName + u"_keep()"_s);
        return;
    }
    if (how != u"trigrams")
        return;
    if (support::Fixture::postgres()) {
        db::run(db, u"CREATE EXTENSION IF NOT EXISTS pg_trgm"_s);
        db::run(db,
                u"CREATE INDEX "_s + indexName
                    + u" ON Registration USING gin ((UPPER(PhoneNo)) gin_trgm_ops)"_s);
        return;
    }
    db::run(db,
            u"CREATE VIRTUAL TABLE "_s + indexName
                + u" USING fts5(PhoneNo, tokenize = 'trigram')"_s);
    db::run(db,
            u"INSERT INTO "_s + indexName
                + u" (rowid, PhoneNo) SELECT rowid, PhoneNo FROM Registration"_s);
    db::run(db,
            u"CREATE TRIGGER "_s + indexName
                + u"_insert AFTER INSERT ON Registration BEGIN"
                  u" INSERT INTO "_s
                + indexName + u" (rowid, PhoneNo) VALUES (new.rowid, new.PhoneNo); END"_s);
}

} // namespace

void tst_registration_search::partOfANumberFindsWhatEveryRowFinds_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QStringList>("codes");
    const bool postgres = support::Fixture::postgres();
    QTest::newRow("whole number") << u"9876543210"_s << QStringList{u"R1"_s};
    QTest::newRow("a middle part") << u"8765"_s << QStringList{u"R1"_s, u"R2"_s};
    QTest::newRow("blanks around") << u"  8765 "_s << QStringList{u"R1"_s, u"R2"_s};
    QTest::newRow("one character") << u"%"_s << QStringList{u"R3"_s};
    QTest::newRow("two characters") << u"34"_s << QStringList{u"R3"_s, u"R4"_s, u"R5"_s, u"R6"_s};
    QTest::newRow("typed %") << u"2%3"_s << QStringList{u"R3"_s};
    QTest::newRow("typed _") << u"2_3"_s << QStringList{u"R4"_s};
    QTest::newRow("typed !") << u"2!3"_s << QStringList{u"R5"_s};
    QTest::newRow("letters of another case") << u"abcDEF"_s << QStringList{u"R7"_s};
    QTest::newRow("across a blank") << u"office a"_s << QStringList{u"R7"_s};
    QTest::newRow("quotes") << u"\"22\""_s << QStringList{u"R13"_s};
    QTest::newRow("a quote alone") << u"t \""_s << QStringList{u"R13"_s};
    QTest::newRow("Devanagari digits") << u"\u096E\u096D\u096C"_s << QStringList{u"R8"_s};
    QTest::newRow("two characters beyond 16 bits")
        << u"\U0001D7D9\U0001D7DA"_s << QStringList{u"R9"_s};
    QTest::newRow("three beyond 16 bits") << u"\U0001D7DA\U0001D7DB4"_s << QStringList{u"R9"_s};
    QTest::newRow("accented letter") << u"\u00C9mil"_s << QStringList{u"R10"_s};
    // SQLite's UPPER changes ASCII letters alone, PostgreSQL's every letter
    QTest::newRow("accented letter of another case")
        << u"\u00E9MIL"_s << (postgres ? QStringList{u"R10"_s} : QStringList());
    QTest::newRow("number as it was") << u"5550001"_s << QStringList();
    QTest::newRow("number changed") << u"5550999"_s << QStringList{u"R11"_s};
    QTest::newRow("number deleted") << u"7770001"_s << QStringList();
    // a text that begins with the typed text sorts below it followed by U+10FFFF, not U+FFFF
    QTest::newRow("followed by a sign beyond 16 bits")
        << u"ABC"_s << QStringList{u"R14"_s, u"R7"_s};
    QTest::newRow("none") << u"000000"_s << QStringList();
}

void tst_registration_search::partOfANumberFindsWhatEveryRowFinds()
{
    QFETCH(QString, phone);
    QFETCH(QStringList, codes);
    support::Fixture fixture;
    addRegistrations(fixture.db());
    QCOMPARE(found(fixture.db(), phone), codes);
    QCOMPARE(found(fixture.db(), phone), foundByReadingEveryRow(fixture.db(), phone));
    verifyIndexInStep(fixture.db());
}

// A number of three characters or more is looked up in the parts' key, and the registrations
// by their code: no table is read whole.
void tst_registration_search::searchReadsThroughTheIndex()
{
    support::Fixture fixture;
    QVariantList values;
    const QString sql =
        u"SELECT Code FROM Registration WHERE "_s
        + db::containsAnywhere(
            fixture.db(), *db::findTable(u"Registration"_s), u"PhoneNo"_s, u"987"_s, values);
    const QString plan = support::queryPlan(fixture.db(), sql, u"987"_s).join(u'\n');
    if (support::Fixture::postgres()) {
        QVERIFY2(plan.contains(indexName + u"_gin"_s), qPrintable(plan));
        QVERIFY2(!plan.contains(u"Seq Scan"_s), qPrintable(plan));
    } else {
        QVERIFY2(
            plan.contains(u"SEARCH "_s + indexName + u" USING PRIMARY KEY (Part>? AND Part<?)"_s),
            qPrintable(plan));
        QVERIFY2(!plan.contains(u"SCAN "_s), qPrintable(plan));
    }
}

// A table whose Code admits no value (not as the program makes it, but as another tool may
// leave it): a registration without a code has no parts and is still found.
void tst_registration_search::aRegistrationWithoutACodeIsFound()
{
    support::Fixture fixture;
    const QSqlDatabase db = fixture.db();
    addRegistrations(db);
    if (support::Fixture::postgres()) {
        db::run(db, u"ALTER TABLE Registration ALTER COLUMN Code DROP NOT NULL"_s);
    } else { // a copy of the table without its constraints, indexes and triggers
        db::run(db, u"ALTER TABLE Registration RENAME TO RegistrationBefore"_s);
        db::run(db, u"CREATE TABLE Registration AS SELECT * FROM RegistrationBefore"_s);
        db::run(db, u"DROP TABLE RegistrationBefore"_s);
        db::createMissing(db);
    }
    db::run(db,
            u"INSERT INTO Registration (Code, RegistrationNo, PhoneNo)"
            u" VALUES (NULL, 'N1', '4448765')"_s);
    QVERIFY(indexPresent(db));
    QCOMPARE(found(db, u"8765"_s), (QStringList{QString(), u"R1"_s, u"R2"_s}));
    QCOMPARE(found(db, u"8765"_s), foundByReadingEveryRow(db, u"8765"_s));
}

void tst_registration_search::startUpMakesTheIndexFromTheRows_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("made without it") << u"made without it"_s;
    QTest::newRow("a trigger gone") << u"a trigger gone"_s;
    QTest::newRow("an earlier index of trigrams") << u"trigrams"_s;
    if (support::Fixture::postgres())
        QTest::newRow("an earlier table of parts") << u"a table of parts"_s;
}

// The next start makes the index in its upgrade, from the rows there are, and keeps it in step.
void tst_registration_search::startUpMakesTheIndexFromTheRows()
{
    QFETCH(QString, how);
    support::Fixture fixture;
    addRegistrations(fixture.db());
    asMadeWithout(fixture.db(), how);
    app::declareAllTables();
    bool pending = false;
    db::createMissing(fixture.db(), &pending);
    QVERIFY(pending);

    QCOMPARE(app::openDatabase(fixture.config()), false); // the next start
    const auto conn = db::connection();
    QVERIFY(indexPresent(conn));
    db::createMissing(conn, &pending);
    QVERIFY(!pending);
    const QStringList before{u"R1"_s, u"R2"_s};
    QCOMPARE(found(conn, u"8765"_s), before);
    db::run(conn, u"UPDATE Registration SET PhoneNo = '4448765' WHERE Code = 'R6'"_s);
    QCOMPARE(found(conn, u"8765"_s), sorted(before + QStringList{u"R6"_s}));
    verifyIndexInStep(conn);
    if (support::Fixture::postgres()) { // the server's index alone: no table, no trigger
        QCOMPARE(
            db::scalar(conn,
                       u"SELECT string_agg(relname, ',') FROM pg_class"
                       u" WHERE relname LIKE ? AND relnamespace = current_schema()::regnamespace"_s,
                       {indexName + u'%'})
                ->toString(),
            indexName + u"_gin"_s);
        QCOMPARE(db::scalar(conn,
                            u"SELECT COUNT(*) FROM pg_trigger WHERE NOT tgisinternal"
                            u" AND tgrelid = to_regclass('registration')"_s)
                     ->toInt(),
                 0);
    }
}

void tst_registration_search::backupAndRestoreKeepTheSearch_data()
{
    QTest::addColumn<bool>("inTransaction");
    QTest::newRow("outside a transaction") << false; // by its pages on SQLite
    QTest::newRow("inside a transaction") << true;   // by its rows
}

// The backup file of a SQLite database holds its parts, one of PostgreSQL none; the restored
// database finds the numbers the file holds either way.
void tst_registration_search::backupAndRestoreKeepTheSearch()
{
    QFETCH(bool, inTransaction);
    support::Fixture fixture;
    const QSqlDatabase db = fixture.db();
    addRegistrations(db);
    const QString path = QDir(fixture.folder()).filePath(u"backup.db"_s);
    db::writeBackup(db, path);
    {
        auto file = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"backup-file"_s);
        file.setDatabaseName(path);
        QVERIFY(file.open());
        const int held = db::scalar(file,
                                    u"SELECT COUNT(*) FROM sqlite_master WHERE name LIKE ?"_s,
                                    {indexName + u'%'})
                             ->toInt();
        QCOMPARE(held > 0, !db::isPostgres(db));
        file.close();
    }
    QSqlDatabase::removeDatabase(u"backup-file"_s);
    db::run(db, u"DELETE FROM Registration WHERE Code = 'R1'"_s);
    db::run(db, u"UPDATE Registration SET PhoneNo = '1118765' WHERE Code = 'R6'"_s);

    std::optional<db::Transaction> transaction;
    if (inTransaction)
        transaction.emplace(db);
    QCOMPARE(db::restoreBackup(db, path), db::Restored::Done);
    if (transaction)
        transaction->commit();
    QVERIFY(indexPresent(db));
    QCOMPARE(found(db, u"8765"_s), (QStringList{u"R1"_s, u"R2"_s}));
    QCOMPARE(found(db, u"5550999"_s), QStringList{u"R11"_s});
    QCOMPARE(found(db, u"2%3"_s), QStringList{u"R3"_s});
    verifyIndexInStep(db);
}

HOSPITAL_TEST(tst_registration_search)
#include "tst_registration_search.moc"

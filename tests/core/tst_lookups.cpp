/*
 * Checks three ways of looking up one field of a table: by index and key, by a condition with
 * bound values, and by a key column on a given connection. Each test makes its own Fixture, fills
 * TestLookup with the same four rows, runs a lookup and compares the result as text through
 * shown(). The three differ in what they return for a missing row or a Null field, and the tables
 * fix those differences. Later tests cover failures: the orEmpty forms show one error box and
 * return Empty, while the plain forms throw, so that an enclosing transaction is undone.
 */
#include <core/data/lookups.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

// A result as the callers see it: Empty, or its kind and value.
QString shown(const QVariant &value)
{
    // Only an invalid variant counts as Empty. A valid one holding empty text comes out as text
    // '', so the tests can tell "nothing found" from "found, but blank".
    if (!value.isValid())
        return u"Empty"_s;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? u"True"_s : u"False"_s;
    case QMetaType::QString:
        return u"text '"_s + value.toString() + u"'"_s;
    default:
        // Integers and doubles share this form, so a Visits of 12 reads "number 12" whichever
        // numeric type the driver returns.
        return u"number "_s + QString::number(value.toDouble());
    }
}

// Each row serves a purpose: D1 is complete, D2 is inactive with a Null Rate, D3 is active with a
// Null Visits, and O'K has an apostrophe in its key. Later tests also count on there being exactly
// four rows.
void addDoctors(const QSqlDatabase &db)
{
    const auto insert =
        u"INSERT INTO TestLookup (Code, Name, Rate, Visits, Active) VALUES (?, ?, ?, ?, ?)"_s;
    db::run(db, insert, {u"D1"_s, u"Anil Mehta"_s, 250.5, 12, 1});
    // A QVariant made from a type alone is null but still typed, so a Null is bound for Rate
    // rather than a 0.
    db::run(db, insert, {u"D2"_s, u"O'Brien"_s, QVariant(QMetaType(QMetaType::Double)), 3, 0});
    db::run(
        db, insert, {u"D3"_s, u"Seema Rao"_s, 400.0, QVariant(QMetaType(QMetaType::LongLong)), 1});
    db::run(db, insert, {u"O'K"_s, u"Quote Key"_s, 10.0, 1, 1});
}

} // namespace

class tst_lookups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void SearchInMaster_data();
    void SearchInMaster();
    void SearchValue_data();
    void SearchValue();
    void searchInConnection_data();
    void searchInConnection();
    void failuresShowTheErrorBoxAndGiveEmpty_data();
    void failuresShowTheErrorBoxAndGiveEmpty();
    void failureInsideASaveRollsItBack();
    void typedTextNeverChangesTheQuery();
};

// Qt Test runs this once before the other tests, so the table is declared before the first Fixture
// is made.
void tst_lookups::initTestCase()
{
    using namespace platform::db;
    // Code is the primary key, which SearchInMaster addresses as "PrimaryKey"; the second index is
    // called Name and covers the column of the same name.
    declare({{u"TestLookup"_s,
              {text(u"Code"_s, 10),
               text(u"Name"_s, 40),
               number(u"Rate"_s),
               integer(u"Visits"_s),
               yesNo(u"Active"_s)},
              {u"Code"_s},
              {{u"Name"_s, {u"Name"_s}, false}}}});
}

void tst_lookups::SearchInMaster_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("result");
    QTest::newRow("name by code") << u"PrimaryKey"_s << u"D1"_s << u"Name"_s
                                  << u"text 'Anil Mehta'"_s;
    QTest::newRow("rate by code") << u"PrimaryKey"_s << u"D1"_s << u"Rate"_s << u"number 250.5"_s;
    QTest::newRow("flag by code") << u"PrimaryKey"_s << u"D2"_s << u"Active"_s << u"False"_s;
    // The index argument decides which column the key is matched against, so here a name finds its
    // code.
    QTest::newRow("code by name index")
        << u"Name"_s << u"Seema Rao"_s << u"Code"_s << u"text 'D3'"_s;
    QTest::newRow("key case ignored") << u"Name"_s << u"SEEMA RAO"_s << u"Code"_s << u"text 'D3'"_s;
    QTest::newRow("key with apostrophe")
        << u"PrimaryKey"_s << u"O'K"_s << u"Name"_s << u"text 'Quote Key'"_s;
    QTest::newRow("missing key") << u"PrimaryKey"_s << u"D9"_s << u"Name"_s << u"Empty"_s;
    // A Null field gives the same Empty as the missing key above, so a caller of SearchInMaster
    // cannot tell the two cases apart.
    QTest::newRow("Null field") << u"PrimaryKey"_s << u"D2"_s << u"Rate"_s << u"Empty"_s;
}

void tst_lookups::SearchInMaster()
{
    QFETCH(QString, index);
    QFETCH(QString, key);
    QFETCH(QString, field);
    QFETCH(QString, result);
    support::Fixture fixture;
    addDoctors(fixture.db());
    QCOMPARE(shown(core::SearchInMaster(fixture.db(), index, u"TestLookup"_s, key, field)), result);
    QVERIFY(fixture.messages().shown.isEmpty());
}

void tst_lookups::SearchValue_data()
{
    QTest::addColumn<int>("criteria");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("where");
    QTest::addColumn<QString>("result");
    // criteria: 0 by code D1, 1 by a missing code, 2 by code D2, 3 by code D3
    // where: 0 none, 1 spaces only, 2 active rows only
    QTest::newRow("exists") << 0 << QString() << 0 << u"True"_s;
    QTest::newRow("does not exist") << 1 << QString() << 0 << u"False"_s;
    QTest::newRow("found text") << 0 << u"Name"_s << 0 << u"text 'Anil Mehta'"_s;
    QTest::newRow("found number") << 0 << u"Visits"_s << 0 << u"number 12"_s;
    QTest::newRow("found flag") << 0 << u"Active"_s << 0 << u"True"_s;
    // A row that is found with a Null field gives two spaces, even for a numeric column, whereas a
    // missing row gives one space or a value chosen by column type.
    QTest::newRow("found Null Double") << 2 << u"Rate"_s << 0 << u"text '  '"_s;
    QTest::newRow("found Null Long") << 3 << u"Visits"_s << 0 << u"text '  '"_s;
    // With no row the column type picks the result: 0 for a Double, False for yes/no, and a single
    // space for Text and also for Long.
    QTest::newRow("no row, Double") << 1 << u"Rate"_s << 0 << u"number 0"_s;
    QTest::newRow("no row, Text") << 1 << u"Name"_s << 0 << u"text ' '"_s;
    QTest::newRow("no row, Long") << 1 << u"Visits"_s << 0 << u"text ' '"_s;
    QTest::newRow("no row, yes/no") << 1 << u"Active"_s << 0 << u"False"_s;
    // A second condition of spaces only must count as none; joined into the SQL as it stands it
    // would leave an AND with nothing after it.
    QTest::newRow("where of spaces only") << 2 << u"Name"_s << 1 << u"text 'O'Brien'"_s;
    // D2 exists but is inactive, so the extra condition removes it and the result is the one for a
    // missing Text row.
    QTest::newRow("where narrows") << 2 << u"Name"_s << 2 << u"text ' '"_s;
    QTest::newRow("where keeps the row") << 3 << u"Name"_s << 2 << u"text 'Seema Rao'"_s;
}

void tst_lookups::SearchValue()
{
    QFETCH(int, criteria);
    QFETCH(QString, field);
    QFETCH(int, where);
    QFETCH(QString, result);
    support::Fixture fixture;
    addDoctors(fixture.db());
    // The position in this array and the next is the number used in the data table, so their order
    // must change together with the rows there.
    const QString codes[] = {u"D1"_s, u"D9"_s, u"D2"_s, u"D3"_s};
    const db::Condition wheres[] = {{}, {u"   ", {}}, {u"Active = ?", {db::yn(true)}}};
    const QVariant value = core::SearchValue(
        fixture.db(), u"TestLookup"_s, {u"Code = ?", {codes[criteria]}}, field, wheres[where]);
    QCOMPARE(shown(value), result);
    QVERIFY(fixture.messages().shown.isEmpty());
}

void tst_lookups::searchInConnection_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("onlyActive");
    QTest::addColumn<QString>("result");
    QTest::newRow("found") << u"D1"_s << u"Name"_s << false << u"text 'Anil Mehta'"_s;
    QTest::newRow("found number") << u"D1"_s << u"Rate"_s << false << u"number 250.5"_s;
    QTest::newRow("found flag") << u"D1"_s << u"Active"_s << false << u"True"_s;
    QTest::newRow("no row") << u"D9"_s << u"Name"_s << false << u"Empty"_s;
    // A Null gives empty text here, not the two spaces of SearchValue, and a missing row gives
    // Empty whatever the column type.
    QTest::newRow("Null Double gives empty text") << u"D2"_s << u"Rate"_s << false << u"text ''"_s;
    QTest::newRow("Null Long gives empty text") << u"D3"_s << u"Visits"_s << false << u"text ''"_s;
    QTest::newRow("key with apostrophe") << u"O'K"_s << u"Name"_s << false << u"text 'Quote Key'"_s;
    QTest::newRow("key case ignored") << u"d1"_s << u"Name"_s << false << u"text 'Anil Mehta'"_s;
    // D2 is there but inactive, so it counts as not found.
    QTest::newRow("condition narrows") << u"D2"_s << u"Name"_s << true << u"Empty"_s;
    QTest::newRow("condition keeps the row")
        << u"D3"_s << u"Name"_s << true << u"text 'Seema Rao'"_s;
}

void tst_lookups::searchInConnection()
{
    QFETCH(QString, key);
    QFETCH(QString, field);
    QFETCH(bool, onlyActive);
    QFETCH(QString, result);
    support::Fixture fixture;
    addDoctors(fixture.db());
    // The rows without a filter pass a condition of spaces instead of leaving it out, so each of
    // them also checks that a blank condition is ignored.
    const db::Condition condition =
        onlyActive ? db::Condition{u"Active = ?", {1}} : db::Condition{u"  ", {}};
    // The table comes before the connection here, the reverse of the other two lookups.
    const QVariant value =
        core::searchInConnection(u"TestLookup"_s, fixture.db(), u"Code"_s, key, field, condition);
    QCOMPARE(shown(value), result);
    QVERIFY(fixture.messages().shown.isEmpty());
}

void tst_lookups::failuresShowTheErrorBoxAndGiveEmpty_data()
{
    // The number is a position in the calls list of the test below; a new case has to be added at
    // the same place in both.
    QTest::addColumn<int>("call");
    QTest::addColumn<QString>("procedure");
    QTest::newRow("SearchInMaster, no such field") << 0 << u"SearchInMaster"_s;
    QTest::newRow("SearchInMaster, no such index") << 1 << u"SearchInMaster"_s;
    QTest::newRow("SearchValue, no such field") << 2 << u"SearchValue"_s;
    // The unknown field must be reported even when no row matches, rather than passing as an
    // ordinary missing row.
    QTest::newRow("SearchValue, no such field, no row") << 3 << u"SearchValue"_s;
    QTest::newRow("SearchValue, no such table") << 4 << u"SearchValue"_s;
    // The condition has one placeholder and an empty value list.
    QTest::newRow("SearchValue, values do not match") << 5 << u"SearchValue"_s;
    QTest::newRow("searchInConnection, no such field") << 6 << u"searchInConnection"_s;
    QTest::newRow("searchInConnection, malformed condition") << 7 << u"searchInConnection"_s;
    QTest::newRow("searchInConnection, no connection") << 8 << u"searchInConnection"_s;
}

void tst_lookups::failuresShowTheErrorBoxAndGiveEmpty()
{
    QFETCH(int, call);
    QFETCH(QString, procedure);
    support::Fixture fixture;
    addDoctors(fixture.db());
    const QSqlDatabase db = fixture.db();
    const QString table = u"TestLookup"_s;
    // The lambdas hold the calls back, so only the chosen one runs and the count of one message
    // belongs to it alone. They capture locals by reference and must be called before this
    // function returns.
    const QList<std::function<QVariant()>> calls{
        [&] {
            return core::orEmpty::SearchInMaster(db, u"PrimaryKey"_s, table, u"D1"_s, u"Fee"_s);
        },
        [&] { return core::orEmpty::SearchInMaster(db, u"ByFee"_s, table, u"D1"_s, u"Name"_s); },
        [&] {
            return core::orEmpty::SearchValue(db, table, {u"Code = ?", {u"D1"_s}}, u"Fee"_s);
        },
        [&] {
            return core::orEmpty::SearchValue(db, table, {u"Code = ?", {u"D9"_s}}, u"Fee"_s);
        },
        [&] {
            return core::orEmpty::SearchValue(
                db, u"NoSuchTable"_s, {u"Code = ?", {u"D1"_s}}, u"Name"_s);
        },
        [&] {
            return core::orEmpty::SearchValue(db, table, {u"Code = ?", {}}, u"Name"_s);
        },
        [&] { return core::orEmpty::searchInConnection(table, db, u"Code"_s, u"D1"_s, u"Fee"_s); },
        [&] {
            return core::orEmpty::searchInConnection(
                table, db, u"Code"_s, u"D1"_s, u"Name"_s, {u"Active = = ?", {1}});
        },
        [&] {
            // A default-constructed QSqlDatabase is an invalid connection, so this lookup cannot
            // run any query.
            return core::orEmpty::searchInConnection(
                table, QSqlDatabase(), u"Code"_s, u"D1"_s, u"Name"_s);
        },
    };
    QCOMPARE(shown(calls.at(call)()), u"Empty"_s);
    QCOMPARE(fixture.messages().shown.size(), 1);
    // The box must end with the name of the lookup that failed. QVERIFY2 prints the whole text
    // when it does not.
    QVERIFY2(fixture.messages().lastText().endsWith(u"\nin module:"_s + procedure),
             qPrintable(fixture.messages().lastText()));
    QCOMPARE(fixture.messages().shown.first().icon, ui::Icon::Critical);
}

// Outside the wrappers a failure reaches the caller, so a save that looks a value up is undone.
void tst_lookups::failureInsideASaveRollsItBack()
{
    support::Fixture fixture;
    addDoctors(fixture.db());
    const QSqlDatabase db = fixture.db();
    const auto save = [&] {
        // The transaction opens before the insert. When the lookup throws, commit() is skipped and
        // leaving the scope destroys the uncommitted transaction, which must take the insert of D7
        // back.
        db::Transaction transaction(db);
        db::run(db, u"INSERT INTO TestLookup (Code, Name) VALUES (?, ?)"_s, {u"D7"_s, u"NEW"_s});
        // One placeholder without a value makes this throw after the insert has already run.
        core::SearchValue(db, u"TestLookup"_s, {u"Code = ?", {}}, u"Name"_s);
        transaction.commit();
    };
    QVERIFY_THROWS_EXCEPTION(db::Error, save());
    // Only the four rows of addDoctors remain; five would mean that D7 was kept.
    QCOMPARE(fixture.count(u"TestLookup"_s), 4);
    // The plain functions leave the error to the caller, so no box may appear from inside a save.
    QVERIFY(fixture.messages().shown.isEmpty());
    QVERIFY_THROWS_EXCEPTION(
        db::Error, core::SearchInMaster(db, u"ByFee"_s, u"TestLookup"_s, u"D1"_s, u"Name"_s));
}

void tst_lookups::typedTextNeverChangesTheQuery()
{
    support::Fixture fixture;
    addDoctors(fixture.db());
    // Pasted between quotes in the SQL, this text would turn the condition into one that is true
    // for every row. Bound as a value, it is just a code or name that no row has.
    const QString typed = u"x' OR '1'='1"_s;
    QCOMPARE(
        shown(core::searchInConnection(u"TestLookup"_s, fixture.db(), u"Code"_s, typed, u"Name"_s)),
        u"Empty"_s);
    QCOMPARE(shown(core::SearchInMaster(
                 fixture.db(), u"PrimaryKey"_s, u"TestLookup"_s, typed, u"Name"_s)),
             u"Empty"_s);
    // The empty field asks for existence, so a condition widened by the text would show up here as
    // True.
    QCOMPARE(shown(core::SearchValue(fixture.db(), u"TestLookup"_s, {u"Name = ?", {typed}}, {})),
             u"False"_s);
    // A name that is not a plain name is refused before any SQL runs.
    const QVariant refused = core::orEmpty::SearchValue(
        fixture.db(), u"TestLookup; DELETE FROM TestLookup"_s, {u"Code = ?", {u"D1"_s}}, u"Name"_s);
    QCOMPARE(shown(refused), u"Empty"_s);
    QCOMPARE(fixture.messages().shown.size(), 1);
    // The count shows that the DELETE inside the table name was not carried out.
    QCOMPARE(fixture.count(u"TestLookup"_s), 4);
}

HOSPITAL_TEST(tst_lookups)
#include "tst_lookups.moc"

/*
 * Checks how SQL fragments become clauses, how conditions combine with their bound values, and
 * which names may enter a statement. A `_data` method fills a table of rows, and Qt Test runs the
 * method of the same name once for each row, which reads its columns back by name and type with
 * QFETCH. Only the contained-text test opens a database, through a fixture made anew for each row;
 * the others compare values in memory.
 */
#include <platform/db/condition.h>
#include <platform/db/error.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

using db::Condition;
using db::SqlLiteral;

// SQL written in code and names checked before they enter a statement.
class tst_condition : public QObject
{
    Q_OBJECT

private slots:
    void clauses_data();
    void clauses();
    void conditionsJoinWithTheirValues();
    void namesAreChecked_data();
    void namesAreChecked();
    void settingNamesAreQuoted_data();
    void settingNamesAreQuoted();
    void containedTextMatchesItself_data();
    void containedTextMatchesItself();
};

void tst_condition::clauses_data()
{
    QTest::addColumn<SqlLiteral>("text");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("order");
    // Blank text yields no clause at all rather than a lone keyword, so callers can append the
    // result to a statement unconditionally.
    QTest::newRow("blank") << SqlLiteral(u"  ") << QString() << QString();
    QTest::newRow("bare") << SqlLiteral(u" Tag = 1 ") << u" WHERE Tag = 1"_s
                          << u" ORDER BY Tag = 1"_s;
    // Each clause strips only its own keyword, in any letter case: whereClause() drops the leading
    // "where" and the blanks after it, while orderClause() keeps it as ordinary text.
    QTest::newRow("keyword written")
        << SqlLiteral(u" where  Tag = 1") << u" WHERE Tag = 1"_s << u" ORDER BY where  Tag = 1"_s;
    QTest::newRow("order keyword written")
        << SqlLiteral(u"ORDER   BY Name") << u" WHERE ORDER   BY Name"_s << u" ORDER BY Name"_s;
    QTest::newRow("keyword over lines") << SqlLiteral(u"\n Order\tBy\n Name")
                                        << u" WHERE Order\tBy\n Name"_s << u" ORDER BY Name"_s;
    // The keyword counts only as a whole word; otherwise this would be cut to "abouts = ?".
    QTest::newRow("a name that starts like the keyword")
        << SqlLiteral(u"Whereabouts = ?") << u" WHERE Whereabouts = ?"_s
        << u" ORDER BY Whereabouts = ?"_s;
}

void tst_condition::clauses()
{
    QFETCH(SqlLiteral, text);
    QFETCH(QString, where);
    QFETCH(QString, order);
    QCOMPARE(Condition{text}.whereClause(), where);
    QCOMPARE(db::orderClause(text), order);
}

void tst_condition::conditionsJoinWithTheirValues()
{
    const Condition active{u"Active = ?", {1}};
    const Condition named{u"Name = ? OR Name = ?", {u"A"_s, u"B"_s}};
    const Condition both = active && named;
    // AND binds tighter than OR, so without the parentheses every row named B would match, active
    // or not.
    QCOMPARE(both.sql.toString(), u"(Active = ?) AND (Name = ? OR Name = ?)"_s);
    QCOMPARE(both.values, (QVariantList{1, u"A"_s, u"B"_s}));
    // An empty or blank side drops out, and the other side stays without parentheses.
    QCOMPARE((Condition{} && active).sql.toString(), u"Active = ?"_s);
    QCOMPARE((active && Condition{u" "}).values, QVariantList{1});
    QCOMPARE(
        SqlLiteral::join({u"A = ?", SqlLiteral::name(u"User"_s) + SqlLiteral(u" = ?")}, u" OR ")
            .toString(),
        u"A = ? OR \"User\" = ?"_s);
    // Two placeholders with one value must throw.
    QVERIFY_THROWS_EXCEPTION(db::Error, db::checkPlaceholders({u"A = ? AND B = ?", {1}}));
}

void tst_condition::namesAreChecked_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("table") << u"OutDoorProc"_s << true;
    QTest::newRow("underscore first") << u"_x1"_s << true;
    QTest::newRow("digit first") << u"1Code"_s << false;
    QTest::newRow("blank inside") << u"Out Door"_s << false;
    QTest::newRow("statement") << u"Code; DROP TABLE User"_s << false;
    QTest::newRow("quote") << u"Name\""_s << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_condition::namesAreChecked()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    // The yes-or-no check and the throwing one must agree on every row.
    QCOMPARE(db::isPlainName(name), plain);
    if (plain)
        QCOMPARE(db::checkedName(name), name);
    else
        QVERIFY_THROWS_EXCEPTION(db::Error, db::checkedName(name));
}

// Unlike checkedName(), settingIdentifier() accepts any of these texts and makes it one quoted
// identifier, doubling a quote inside it. PostgreSQL keeps the case of quoted names, so a plain
// name is lowercased first.
void tst_condition::settingNamesAreQuoted_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain, folded as the server folds it") << u"Hospital"_s << u"\"hospital\""_s;
    QTest::newRow("blank inside") << u"ward b"_s << u"\"ward b\""_s;
    QTest::newRow("statement stays a name")
        << u"x; DROP SCHEMA public"_s << u"\"x; DROP SCHEMA public\""_s;
    QTest::newRow("embedded quote") << u"a\"b"_s << u"\"a\"\"b\""_s;
}

void tst_condition::settingNamesAreQuoted()
{
    QFETCH(QString, name);
    QFETCH(QString, quoted);
    QCOMPARE(db::settingIdentifier(name), quoted);
}

void tst_condition::containedTextMatchesItself_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("a per cent sign") << u"%"_s << QStringList{u"50% OFF"_s};
    // Unescaped, the underscore would be a LIKE wildcard and also find AXB.
    QTest::newRow("an underscore") << u"a_b"_s << QStringList{u"A_B"_s};
    QTest::newRow("the escape character") << u"!"_s << QStringList{u"HI!"_s};
    QTest::newRow("any letter case, anywhere") << u"0 of"_s << QStringList{u"500 OFF"_s};
    // Expected names stand in QString's sort order, by code unit: '%' before '0', and 'X' before
    // '_'.
    QTest::newRow("nothing typed: every name")
        << QString() << QStringList{u"50% OFF"_s, u"500 OFF"_s, u"AXB"_s, u"A_B"_s, u"HI!"_s};
}

void tst_condition::containedTextMatchesItself()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    support::Fixture fixture;
    int code = 0;
    for (const char16_t *name : {u"50% OFF", u"500 OFF", u"A_B", u"AXB", u"HI!"})
        db::run(fixture.db(),
                u"INSERT INTO Doctor (Code, Name) VALUES (?, ?)"_s,
                {QString::number(++code), QString::fromUtf16(name)});
    const Condition contains = db::containsText(u"Name", typed);
    auto rows = db::run(
        fixture.db(), u"SELECT Name FROM Doctor"_s + contains.whereClause(), contains.values);
    QStringList names;
    while (rows.next())
        names << db::text(rows, 0);
    // The query has no ORDER BY, so the rows may come in any order until sorted here.
    names.sort();
    QCOMPARE(names, found);
}

HOSPITAL_TEST(tst_condition)
#include "tst_condition.moc"

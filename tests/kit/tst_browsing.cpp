/*
 * Checks kit::browsingMoves and kit::browsedNumber against hand-made lookups, and
 * kit::NumberProposal with and without a line edit. A step is tested in two stages: first whether
 * it moves at all, then, only if it does, which number it reaches. The lookups append the year
 * they receive to a list owned by the test, so the test also sees what they were asked. The
 * proposal test compares the line edit's text and the messages the fixture collected.
 */
#include <kit/document/browsing.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

// Browsing alone: where a step goes from the number typed, by the window's browsing rules, and
// the number box's proposal.
class tst_browsing : public QObject
{
    Q_OBJECT

private slots:
    void stepsGoByTheNumberTyped_data();
    void stepsGoByTheNumberTyped();
    void drawnNumberIsToldWhenItIsNotTheOneShown_data();
    void drawnNumberIsToldWhenItIsNotTheOneShown();
};

namespace {

// Documents 1 to 3 of 2025; the lookups write down the year they were asked for.
kit::DocumentBrowse threeDocuments(QStringList &asked)
{
    const QStringList numbers{u"1"_s, u"2"_s, u"3"_s};
    kit::DocumentBrowse browse;
    // The lambdas copy the numbers but hold the caller's list by reference, so that list must
    // outlive the returned browse.
    browse.first = [&asked, numbers](const QString &year) {
        asked << year;
        return numbers.constFirst();
    };
    browse.last = [&asked, numbers](const QString &year) {
        asked << year;
        return numbers.constLast();
    };
    browse.next = [&asked, numbers](const QString &year, double from) {
        asked << year;
        // A document's number is one more than its index, so it is itself the index of the next
        // one: 2 gives "3" and 0 gives "1". From 3 the index is past the end, and value() returns
        // an empty string instead of failing.
        return numbers.value(int(from));
    };
    browse.previous = [&asked, numbers](const QString &year, double from) {
        asked << year;
        // From 3 the index is 1, which holds "2". From 1 it is -1, for which value() returns an
        // empty string too.
        return numbers.value(int(from) - 2);
    };
    return browse;
}

} // namespace

void tst_browsing::stepsGoByTheNumberTyped_data()
{
    QTest::addColumn<QString>("rules"); // the rules that differ from the defaults
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found"); // "stays": no move
    QTest::newRow("first") << QString() << u"cmdFirst"_s << u"2"_s << u"1"_s;
    QTest::newRow("next") << QString() << u"cmdNext"_s << u"2"_s << u"3"_s;
    // An empty result is not the same as "stays": the step does move, but finds no number.
    QTest::newRow("next after the last") << QString() << u"cmdNext"_s << u"3"_s << QString();
    QTest::newRow("previous") << QString() << u"cmdPrevious"_s << u"3"_s << u"2"_s;
    QTest::newRow("previous from nothing: the last")
        << QString() << u"cmdPrevious"_s << QString() << u"3"_s;
    QTest::newRow("previous from nothing: the first")
        << u"nothingIsFirst"_s << u"cmdPrevious"_s << QString() << u"1"_s;
    QTest::newRow("previous from the first stays")
        << QString() << u"cmdPrevious"_s << u"1"_s << u"stays"_s;
    QTest::newRow("previous from the first shows it anew")
        << u"showsFirst"_s << u"cmdPrevious"_s << u"1"_s << u"1"_s;
    QTest::newRow("steps need a number: next from nothing")
        << u"stepsNeed"_s << u"cmdNext"_s << QString() << u"stays"_s;
    QTest::newRow("steps need a number: next from 1")
        << u"stepsNeed"_s << u"cmdNext"_s << u"1"_s << u"2"_s;
    // Here stepsNeed outweighs showsFirst: with showsFirst alone the same step gives "1", as in
    // the row above named "shows it anew".
    QTest::newRow("steps need a number: previous from 1 shown anew")
        << u"stepsNeed showsFirst"_s << u"cmdPrevious"_s << u"1"_s << u"stays"_s;
    QTest::newRow("steps need a number: last from nothing")
        << u"stepsNeed"_s << u"cmdLast"_s << QString() << u"3"_s;
    QTest::newRow("previous needs a number: from nothing")
        << u"previousNeeds"_s << u"cmdPrevious"_s << QString() << u"stays"_s;
    QTest::newRow("previous needs a number: next from nothing")
        << u"previousNeeds"_s << u"cmdNext"_s << QString() << u"1"_s;
}

void tst_browsing::stepsGoByTheNumberTyped()
{
    QFETCH(QString, rules);
    QFETCH(QString, which);
    QFETCH(QString, typed);
    QFETCH(QString, found);
    QStringList asked;
    kit::DocumentBrowse browse = threeDocuments(asked);
    // With no rules the list is empty, which makes previousFromNothingIsLast true and the other
    // three false. That flag is the only negated one, since its word in the table switches it off.
    const QStringList ruled = rules.split(u' ', Qt::SkipEmptyParts);
    browse.previousFromNothingIsLast = !ruled.contains(u"nothingIsFirst"_s);
    browse.previousBeforeFirstShowsFirst = ruled.contains(u"showsFirst"_s);
    browse.stepsNeedANumber = ruled.contains(u"stepsNeed"_s);
    browse.previousNeedsANumber = ruled.contains(u"previousNeeds"_s);

    const bool moves = kit::browsingMoves(browse, which, typed);
    QCOMPARE(moves, found != u"stays");
    if (moves) {
        QCOMPARE(kit::browsedNumber(browse, which, u"2025"_s, typed), found);
        // Without this check an empty list would pass the next comparison, as 0 equals 0.
        QVERIFY(!asked.isEmpty());
        QCOMPARE(asked.filter(u"2025"_s).size(), asked.size());
    }
}

void tst_browsing::drawnNumberIsToldWhenItIsNotTheOneShown_data()
{
    QTest::addColumn<bool>("box");
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("no box, the proposal drawn") << false << u"5"_s << QStringList();
    QTest::newRow("no box, another drawn")
        << false << u"6"_s << QStringList{u"Saved under No. 6."_s};
    QTest::newRow("a box, another drawn") << true << u"6"_s << QStringList{u"Saved under No. 6."_s};
}

void tst_browsing::drawnNumberIsToldWhenItIsNotTheOneShown()
{
    QFETCH(bool, box);
    QFETCH(QString, drawn);
    QFETCH(QStringList, told);
    support::Fixture fixture;
    QLineEdit number;
    // The line edit exists in every row, but the proposal is given it only when there is a box.
    // Without one, the text must stay empty through both the proposal and the draw.
    kit::NumberProposal proposal(box ? &number : nullptr);
    proposal.propose(u"5"_s);
    QCOMPARE(number.text(), box ? u"5"_s : QString());
    QVERIFY(!proposal.typed()); // without a box nothing can be typed
    proposal.showDrawn(drawn, u"Saved under No. %1."_s);
    QCOMPARE(number.text(), box ? drawn : QString());
    QCOMPARE(fixture.messages().texts(), told);
}

// The .moc file is included below because the Q_OBJECT class is declared in this source file, so
// its meta-object code has to be compiled here.
HOSPITAL_TEST(tst_browsing)
#include "tst_browsing.moc"

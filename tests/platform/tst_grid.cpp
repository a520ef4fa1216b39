/*
 * Checks how applyGrid lays out a report's column slots, using a register template opened anew for
 * each data row. A GridLayout describes the slots from left to right, applyGrid places, hides and
 * sizes the template's objects to suit, and the tests read those objects back by name. Slots count
 * from 0 in the layout but from 1 in the object names, so columns[10] belongs to fldColumn11. The
 * template folder has to be set before a report is opened, which init() sees to.
 */
#include <platform/reportengine/grid.h>
#include <platform/reportengine/report.h>
#include <support/output/golden.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform::reportengine;

namespace {

// The register test template: the twelve slots, the border, the four rules and the totals.
std::unique_ptr<Report> registerTemplate()
{
    return Report::open(u"crptEngineRegister"_s);
}

// The left value is passed only together with Placement::Fixed; Running and UnderPrevious slots
// take their place from the slots before them.
GridColumn column(int width, bool shown, Placement placement = Placement::Running, int left = 0)
{
    GridColumn result;
    result.width = width;
    result.shown = shown;
    result.placement = placement;
    result.left = left;
    return result;
}

} // namespace

class tst_grid : public QObject
{
    Q_OBJECT

private slots:
    void init() { setTemplateFolder(support::testSource(u"platform/data/templates"_s)); }
    // Runs after a failed check too, so the test folder never stays set for the tests that follow.
    void cleanup() { setTemplateFolder({}); }
    void placingRule_data();
    void placingRule();
    void hindiFontStep_data();
    void hindiFontStep();
    void totalsAndRulesFollowTheirSlots();
};

// A slot's rule stands half a gap right of the slot, and the next slot half a gap further on. With
// the margin 100 and gap 140 that apply when none is set, a slot 600 wide has its rule at 100 +
// 600 + 70 = 770 and the next slot starts at 840. The border stands half a gap left of the margin,
// at 30.
void tst_grid::placingRule_data()
{
    QTest::addColumn<GridLayout>("layout");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<QList<int>>("rules");
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("lastRule");

    // The name ends in an underscore because register is a reserved word in C++.
    GridLayout register_;
    // The hidden slot is still given a place, 840 with its rule at 1710, but does not move the
    // running position, so the third slot starts at 840 too and ends at the rule 840 + 1000 + 70 =
    // 1910.
    register_.columns = {column(600, true), column(800, false), column(1000, true)};
    QTest::newRow("hidden slot leaves no gap")
        << register_ << QList<int>{100, 840, 840} << QList<int>{770, 1710, 1910} << 30 << 1910;

    GridLayout wide = register_;
    wide.margin = 600;
    QTest::newRow("margin 600") << wide << QList<int>{600, 1340, 1340}
                                << QList<int>{1270, 2210, 2410} << 530 << 2410;

    GridLayout list;
    list.gap = 100;
    // Half the gap is 50 here. The third slot repeats the left of the second, 800; as a hidden
    // Running slot it would stand at 1600, where the fourth one goes.
    list.columns = {column(600, true),
                    column(700, true),
                    column(700, false, Placement::UnderPrevious),
                    column(1000, true)};
    QTest::newRow("gap 100, a slot under the one before")
        << list << QList<int>{100, 800, 800, 1600} << QList<int>{750, 1550, 1550, 2650} << 50
        << 2650;

    GridLayout fixed;
    // The slot after the fixed one goes on from it: 5000 + 1000 + 140 = 6140, not from the 840
    // reached before.
    fixed.columns = {
        column(600, true), column(1000, true, Placement::Fixed, 5000), column(500, true)};
    QTest::newRow("fixed slot moves the running position")
        << fixed << QList<int>{100, 5000, 6140} << QList<int>{770, 6070, 6710} << 30 << 6710;

    GridLayout none;
    // With no slot shown there is no last rule, and applyGrid returns the border's place, 30.
    none.columns = {column(600, false), column(600, false)};
    QTest::newRow("nothing shown")
        << none << QList<int>{100, 100} << QList<int>{770, 770} << 30 << 30;
}

void tst_grid::placingRule()
{
    QFETCH(GridLayout, layout);
    QFETCH(QList<int>, lefts);
    QFETCH(QList<int>, rules);
    QFETCH(int, border);
    QFETCH(int, lastRule);
    auto report = registerTemplate();
    // This comparison also does the laying out; every check below reads the report as applyGrid
    // left it.
    QCOMPARE(applyGrid(*report, registerGridNames(), layout), lastRule);
    for (qsizetype i = 0; i < layout.columns.size(); ++i) {
        const QString slot = QString::number(i + 1);
        const bool hidden = !layout.columns.at(i).shown;
        for (const QString &name : {u"txtHeading"_s + slot, u"fldColumn"_s + slot}) {
            QCOMPARE(report->object(name).left(), lefts.at(i));
            QCOMPARE(report->object(name).width(), layout.columns.at(i).width);
            QCOMPARE(report->object(name).isSuppressed(), hidden);
        }
        const Object rule = report->object(u"linColumn"_s + slot);
        QCOMPARE(rule.left(), rules.at(i));
        QCOMPARE(rule.right(), rules.at(i)); // a vertical rule stays vertical
        QCOMPARE(rule.isSuppressed(), hidden);
    }
    QCOMPARE(report->object(u"linLeftBorder"_s).left(), border);
    QVERIFY(!report->object(u"linLeftBorder"_s).isSuppressed());
    QCOMPARE(report->object(u"linRule4"_s).left(), border);
    QCOMPARE(report->object(u"linRule4"_s).right(), 15000); // no right end given
}

// A Hindi font name, trimmed, raises the size from 9 to 12 and the height from 220 to 236. A fixed
// size replaces only the size: with Mangal and 8.75 the height is still 236.
void tst_grid::hindiFontStep_data()
{
    QTest::addColumn<QString>("hindiFont");
    QTest::addColumn<std::optional<double>>("fixedSize");
    QTest::addColumn<QString>("fontName");
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<int>("height");

    const QString plain = QString::fromLatin1(defaultFontFamily);
    QTest::newRow("no Hindi font") << u""_s << std::optional<double>() << plain << 9.0 << 220;
    QTest::newRow("spaces only") << u"   "_s << std::optional<double>() << plain << 9.0 << 220;
    QTest::newRow("Hindi font") << u" Mangal "_s << std::optional<double>() << u"Mangal"_s << 12.0
                                << 236;
    QTest::newRow("fixed size after the step")
        << u"Mangal"_s << std::optional<double>(8.75) << u"Mangal"_s << 8.75 << 236;
    QTest::newRow("fixed size alone")
        << u""_s << std::optional<double>(8.75) << plain << 8.75 << 220;
}

void tst_grid::hindiFontStep()
{
    QFETCH(QString, hindiFont);
    QFETCH(std::optional<double>, fixedSize);
    QFETCH(QString, fontName);
    QFETCH(double, fontSize);
    QFETCH(int, height);
    auto report = registerTemplate();
    GridLayout layout;
    layout.hindiFontName = hindiFont;
    layout.columns = {column(600, true), column(2000, true)};
    layout.columns[1].hindiFont = true;
    layout.columns[1].fontSize = fixedSize;
    layout.columns[1].canGrow = true;
    applyGrid(*report, registerGridNames(), layout);

    const Object name = report->object(u"fldColumn2"_s);
    QCOMPARE(name.fontName(), fontName);
    QCOMPARE(name.fontSize(), fontSize);
    QCOMPARE(name.height(), height);
    QVERIFY(name.canGrow());
    // The first slot asked for neither the font nor growing, so it shows that both are settings of
    // a slot and not of the grid.
    QCOMPARE(report->object(u"fldColumn1"_s).height(), 220);
    QVERIFY(!report->object(u"fldColumn1"_s).canGrow());
}

void tst_grid::totalsAndRulesFollowTheirSlots()
{
    auto report = registerTemplate();
    GridLayout layout;
    layout.right = 14650;
    // Slots 3 and 12 are hidden; slot 12 has totals, so hiding has to reach them as well.
    for (int k = 1; k <= 12; ++k)
        layout.columns << column(500, k != 3 && k != 12);
    layout.columns[10].totalWidth = 900;
    layout.columns[10].fontSize = 8; // the field's size, its totals' too
    // Read before applyGrid, because slot 12 is given no size and its total has to keep the
    // template's own.
    const double ownSize = report->object(u"fldTotal12A"_s).fontSize();
    applyGrid(*report, registerGridNames(), layout);

    for (const QString &name : {u"fldTotal11A"_s, u"fldTotal11B"_s}) {
        QCOMPARE(report->object(name).left(), report->object(u"fldColumn11"_s).left());
        QCOMPARE(report->object(name).width(), 900);
        QVERIFY(!report->object(name).isSuppressed());
        QCOMPARE(report->object(name).fontSize(), 8.0);
    }
    // Without a totalWidth a total is as wide as its column.
    QCOMPARE(report->object(u"fldTotal12A"_s).width(), 500);
    QCOMPARE(report->object(u"fldTotal12A"_s).fontSize(), ownSize);
    QVERIFY(report->object(u"fldTotal12B"_s).isSuppressed());
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(report->object(u"linRule"_s + QString::number(i)).right(), 14650);
    // The receipt grid's names do not fit the register template, and applyGrid throws instead of
    // passing over them.
    QVERIFY_THROWS_EXCEPTION(Error, applyGrid(*report, receiptGridNames(), layout));
}

HOSPITAL_TEST(tst_grid)
#include "tst_grid.moc"

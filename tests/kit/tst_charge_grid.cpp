/*
 * Builds small charge grids, changes them through appendLine, the removing methods and place, and
 * reads the cells back to compare descriptions, serials and amounts. Most tests use the desk
 * layout, where row 0 holds the headings and lines start at row 1; two also build the bill layout,
 * whose lines start at row 0. The helpers fill and shown turn a grid into short texts and back,
 * such as "A/2" for description A with serial 2. The tests of place start from the settings made
 * by placing and switch on further options where they need them.
 */
#include <kit/lines/charge_grid.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using core::Money;
using kit::ChargeGrid;
using kit::LineRole;

// The charge grid: its layout, taking lines out, and bringing the lines of a kind in line with
// a pick list's choice.
class tst_charge_grid : public QObject
{
    Q_OBJECT

private slots:
    void emptyGridHasTheHeadingsAlone();
    void headingsStayWholeInALargerType();
    void removeRows_data();
    void removeRows();
    void removeLine_data();
    void removeLine();
    void proceduresKeepTheirAmount();
    void investigationsTakeTheCurrentRateAtEachCentre();
    void nothingChosenRemovesTheKindAndTypedLines();
    void layoutsDescribeTheirColumns_data();
    void layoutsDescribeTheirColumns();
    void billLinesKeepTheirTextAndSumTheirAmounts();
    void linesPlacedByPosition_data();
    void linesPlacedByPosition();
};

namespace {

// A grid with lines named by their descriptions; "-" stands for an empty row.
void fill(ChargeGrid &grid, const QStringList &lines)
{
    grid.clearLines();
    for (const QString &line : lines) {
        if (line == u"-") {
            // An empty row gets neither kind nor serial, so shown gives it back as "-/".
            grid.setRows(grid.Rows() + 1);
            continue;
        }
        // Rows() includes the heading row: the first line is added while it is 1 and so gets
        // serial 2 in row 1. These lines are of kind 1, with the description in lower case as
        // their code.
        grid.appendLine({line, Money::whole(10), line.toLower(), 1, {}, {}}, grid.Rows() + 1);
    }
}

// The descriptions and serials of the lines, "-" for an empty row.
QStringList shown(const ChargeGrid &grid)
{
    QStringList lines;
    // Starts below the headings, so this helper suits the desk layout only; in the bill layout it
    // would skip the first line.
    for (int row = 1; row < grid.Rows(); ++row) {
        const QString description = grid.TextMatrix(row, grid.col(LineRole::Description));
        lines << (description.isEmpty() ? u"-"_s : description) + u'/'
                     + grid.TextMatrix(row, grid.col(LineRole::Serial));
    }
    return lines;
}

ChargeGrid::Placing placing(int kind, const std::function<Money(const ChargeGrid::Choice &)> &price)
{
    ChargeGrid::Placing made;
    made.kind = kind;
    // Makes place() also take out lines of kind 0, which are rows with a description typed in but
    // no kind set. The tests below rely on it to lose their TYPED line.
    made.sweepsUntyped = true;
    made.price = price;
    return made;
}

} // namespace

void tst_charge_grid::emptyGridHasTheHeadingsAlone()
{
    ChargeGrid grid;
    QCOMPARE(grid.Rows(), 1);
    QCOMPARE(grid.Cols(), 8);
    QCOMPARE(grid.TextMatrix(0, 0), u"Type"_s);
    QCOMPARE(grid.TextMatrix(0, 1), u"Procedure"_s);
    QCOMPARE(grid.TextMatrix(0, 2), u"Fees"_s);
    for (int col = 3; col < 8; ++col)
        QCOMPARE(grid.ColWidth(col), 0);
    // The heading row is numbered as well: alone it gets serial 1, and 1 is returned. That is why
    // a desk grid's first line has serial 2 after renumbering.
    QCOMPARE(grid.ReNumberSerial(), 1);
    QCOMPARE(grid.TextMatrix(0, grid.col(LineRole::Serial)), u"1"_s);
}

void tst_charge_grid::headingsStayWholeInALargerType()
{
    // The desk of a large-type edition sets the grid's font after the headings were written.
    ChargeGrid grid;
    QFont large = grid.font();
    large.setPointSize(large.pointSize() * 2);
    grid.setFont(large);
    // Only the three shown columns are checked; the others are hidden with width 0.
    for (const LineRole role : {LineRole::Letter, LineRole::Description, LineRole::Amount}) {
        const int col = grid.col(role);
        QVERIFY2(grid.columnWidth(col) >= grid.textWidth(0, col),
                 qPrintable(grid.TextMatrix(0, col)));
    }
}

void tst_charge_grid::removeRows_data()
{
    QTest::addColumn<QList<int>>("listed");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("the last line") << QList<int>{4} << QStringList{u"A/2"_s, u"B/3"_s, u"C/4"_s};
    QTest::newRow("the first line") << QList<int>{1} << QStringList{u"B/2"_s, u"C/3"_s, u"D/4"_s};
    // The listed rows are positions before anything is removed. Taking out row 1 and then whatever
    // stood in row 3 would remove D, as the lines have moved up by then; the expected result keeps
    // D and loses C.
    QTest::newRow("lines 1 and 3") << QList<int>{1, 3} << QStringList{u"B/2"_s, u"D/3"_s};
}

void tst_charge_grid::removeRows()
{
    QFETCH(QList<int>, listed);
    QFETCH(QStringList, left);
    ChargeGrid grid;
    fill(grid, {u"A"_s, u"B"_s, u"C"_s, u"D"_s});
    // The result counts the heading row: with B and D left it is 3, which is also the last line's
    // serial after renumbering.
    QCOMPARE(grid.removeRows(listed), int(left.size()) + 1);
    QCOMPARE(shown(grid), left);
    QCOMPARE(grid.TextMatrix(0, grid.col(LineRole::Description)), u"Procedure"_s);
}

void tst_charge_grid::removeLine_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("left");

    QTest::newRow("the last line") << QStringList{u"A"_s, u"B"_s} << 2 << QStringList{u"A/2"_s};
    // Unlike removeRows, removeLine does not renumber: B and C keep 3 and 4, although they now
    // stand in rows 1 and 2.
    QTest::newRow("a middle line: the lines below move up with their serials")
        << QStringList{u"A"_s, u"B"_s, u"C"_s} << 1 << QStringList{u"B/3"_s, u"C/4"_s};
    // With an empty row below, the number of rows does not shrink: B's row is left empty, serial
    // included, and the grid still has three rows under the headings.
    QTest::newRow("above an empty row: two empty rows")
        << QStringList{u"A"_s, u"B"_s, u"-"_s} << 2 << QStringList{u"A/2"_s, u"-/"_s, u"-/"_s};
    QTest::newRow("an empty row stays")
        << QStringList{u"A"_s, u"-"_s} << 2 << QStringList{u"A/2"_s, u"-/"_s};
}

void tst_charge_grid::removeLine()
{
    QFETCH(QStringList, lines);
    QFETCH(int, row);
    QFETCH(QStringList, left);
    ChargeGrid grid;
    fill(grid, lines);
    grid.removeLine(row);
    QCOMPARE(shown(grid), left);
}

void tst_charge_grid::proceduresKeepTheirAmount()
{
    // Before the choice, kind 1 has DRESSING and SUTURE, kind 3 has DR. SEN, and the last row has
    // a description but kind 0. Placing kind 1 must leave DR. SEN alone, drop SUTURE because it is
    // not chosen, and sweep out the typed row.
    ChargeGrid grid;
    grid.appendLine({u"DRESSING"_s, Money::whole(40), u"P1"_s, 1, {}, {}}, 2);
    grid.appendLine({u"DR. SEN"_s, Money::whole(200), u"D1"_s, 3, {}, u"0"_s}, 3);
    grid.appendLine({u"SUTURE"_s, Money::whole(90), u"P2"_s, 1, {}, {}}, 4);
    grid.setRows(grid.Rows() + 1); // an empty row, of kind 0
    grid.setTextMatrix(4, grid.col(LineRole::Description), u"TYPED"_s);
    // The choice "p1" finds the line with code "P1", so codes match whatever their case. Only P3
    // needs a new line, priced at 75.
    const auto added =
        grid.place({{u"p1"_s, u"DRESSING"_s, {}}, {u"P3"_s, u"INJECTION"_s, {}}},
                   placing(1, [](const ChargeGrid::Choice &) { return Money::whole(75); }));
    // Only choices that got a new line are returned; DRESSING, which was kept, is not among them.
    QCOMPARE(added, (QList<ChargeGrid::Choice>{{u"P3"_s, u"INJECTION"_s, {}}}));
    QCOMPARE(shown(grid), (QStringList{u"DRESSING/2"_s, u"DR. SEN/3"_s, u"INJECTION/4"_s}));
    QCOMPARE(grid.amountOf(1), Money::whole(40)); // chosen again: its amount stays
    QCOMPARE(grid.TextMatrix(3, grid.col(LineRole::Letter)), u"P"_s);
    QCOMPARE(grid.TextMatrix(3, grid.col(LineRole::Kind)), u"1"_s);
    // 40 for the kept dressing, 200 for the other kind and 75 for the injection make 315.
    // Repricing the dressing would have given 350.
    QCOMPARE(grid.total(), Money::whole(315));
}

void tst_charge_grid::investigationsTakeTheCurrentRateAtEachCentre()
{
    ChargeGrid grid;
    grid.appendLine({u"SUGAR"_s, Money::whole(50), u"I1"_s, 4, u"C1"_s, u"0"_s}, 2);
    grid.appendLine({u"UREA"_s, Money::whole(60), u"I2"_s, 4, u"C1"_s, u"0"_s}, 3);
    // The price depends on the centre, so the amounts show which choice each line was priced for:
    // 55 at C1 and 45 at C2.
    ChargeGrid::Placing byCentre = placing(4, [](const ChargeGrid::Choice &choice) {
        return Money::whole(choice.centre == u"C1" ? 55 : 45);
    });
    // A line is now matched by code and centre together. The line for I1 at C1 is kept, while I1
    // at C2 counts as a new one despite the equal code; UREA, chosen at neither centre, goes.
    byCentre.byCentre = true;
    // Kept lines are priced again too, so the first line goes from 50 to 55. In the procedures
    // test, where this is not set, a kept line holds its old amount.
    byCentre.repricesKept = true;
    // The new line at C2 gets this mark, as the last check shows.
    byCentre.mark = u"0"_s;
    grid.place({{u"I1"_s, u"SUGAR"_s, u"C1"_s}, {u"I1"_s, u"SUGAR"_s, u"C2"_s}}, byCentre);
    QCOMPARE(shown(grid), (QStringList{u"SUGAR/2"_s, u"SUGAR/3"_s}));
    QCOMPARE(grid.amountOf(1), Money::whole(55)); // kept, at the current rate
    QCOMPARE(grid.amountOf(2), Money::whole(45));
    QCOMPARE(grid.TextMatrix(2, grid.col(LineRole::Centre)), u"C2"_s);
    QCOMPARE(grid.TextMatrix(2, grid.col(LineRole::Mark)), u"0"_s);
}

void tst_charge_grid::nothingChosenRemovesTheKindAndTypedLines()
{
    ChargeGrid grid;
    grid.appendLine({u"DRESSING"_s, Money::whole(40), u"P1"_s, 1, {}, {}}, 2);
    grid.appendLine({u"BCG"_s, Money::whole(20), u"V1"_s, 10, {}, u"0"_s}, 3);
    grid.setRows(grid.Rows() + 1);
    grid.setTextMatrix(3, grid.col(LineRole::Description), u"TYPED"_s);
    // An empty choice still works on its kind: DRESSING goes as a line of kind 1 and TYPED as a
    // line without a kind. BCG, of kind 10, moves up and is renumbered from 3 to 2.
    grid.place({}, placing(1, [](const ChargeGrid::Choice &) { return Money(); }));
    QCOMPARE(shown(grid), QStringList{u"BCG/2"_s});
}

void tst_charge_grid::layoutsDescribeTheirColumns_data()
{
    QTest::addColumn<bool>("bill");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("heading"); // as the grid's heading row shows it, when it has one
    QTest::addColumn<int>("width");       // twips, at least; 0 hidden

    QTest::newRow("desk letter") << false << int(LineRole::Letter) << 0 << u"Type"_s << 500;
    QTest::newRow("desk amount") << false << int(LineRole::Amount) << 2 << u"Fees"_s << 1000;
    QTest::newRow("desk code, hidden") << false << int(LineRole::Code) << 4 << QString() << 0;
    QTest::newRow("desk centre, hidden") << false << int(LineRole::Centre) << 7 << QString() << 0;
    // A role the layout lacks has column -1, while a hidden one such as the code has a real column
    // of width 0. Hidden columns can still hold data.
    QTest::newRow("desk has no rate") << false << int(LineRole::Rate) << -1 << QString() << 0;
    QTest::newRow("bill serial") << true << int(LineRole::Serial) << 0 << QString() << 500;
    QTest::newRow("bill centre name")
        << true << int(LineRole::CentreName) << 2 << QString() << 2200;
    QTest::newRow("bill rate") << true << int(LineRole::Rate) << 4 << QString() << 1000;
    QTest::newRow("bill qty") << true << int(LineRole::Qty) << 5 << QString() << 1000;
    QTest::newRow("bill amount") << true << int(LineRole::Amount) << 6 << QString() << 1000;
    QTest::newRow("bill kind, hidden") << true << int(LineRole::Kind) << 9 << QString() << 0;
    QTest::newRow("bill has no mark") << true << int(LineRole::Mark) << -1 << QString() << 0;
}

void tst_charge_grid::layoutsDescribeTheirColumns()
{
    QFETCH(bool, bill);
    QFETCH(int, role);
    QFETCH(int, col);
    QFETCH(QString, heading);
    QFETCH(int, width);
    ChargeGrid grid(nullptr, bill ? kit::billLines({}) : kit::deskLines());
    QCOMPARE(grid.Cols(), bill ? 10 : 8);
    QCOMPARE(grid.firstLine(), bill ? 0 : 1); // the bill's headings stand in a strip of their own
    QCOMPARE(grid.col(LineRole(role)), col);
    // A missing role has no heading or width to compare, and -1 must not be used as a column.
    if (col < 0)
        return;
    if (!bill)
        QCOMPARE(grid.TextMatrix(0, col), heading);
    // A shown column is as wide as described at least (wider when its heading needs it).
    QVERIFY(width == 0 ? grid.ColWidth(col) == 0
                       : grid.ColWidth(col) >= width - 15); // a pixel rounded away at most
}

void tst_charge_grid::billLinesKeepTheirTextAndSumTheirAmounts()
{
    // The function turns a line's kind into the text of column 1: kind 4 reads "Investigation",
    // any other "Equipment".
    ChargeGrid grid(nullptr, kit::billLines([](int kind) {
                        return kind == 4 ? u"Investigation"_s : u"Equipment"_s;
                    }));
    // The amount is given ready-made, 120 for a rate of 60 and a quantity of 2. Rate and quantity
    // are texts that are stored and shown as they are.
    ChargeGrid::Line sugar{u"SUGAR"_s, Money::whole(120), u"I1"_s, 4, u"C1"_s};
    sugar.centreName = u"CITY LAB"_s;
    sugar.rate = u"60"_s;
    sugar.qty = u"2"_s;
    grid.appendLine(sugar, 1);
    ChargeGrid::Line bed{u"AIR BED"_s, Money::fromDouble(75.5), u"E1"_s, 5};
    bed.rate = u"75.5"_s;
    bed.qty = u"1"_s;
    grid.appendLine(bed, 2);
    QCOMPARE(grid.Rows(), 2);
    QCOMPARE(grid.TextMatrix(0, 1), u"Investigation"_s);
    QCOMPARE(grid.TextMatrix(1, 1), u"Equipment"_s);
    QCOMPARE(grid.line(0).centreName, u"CITY LAB"_s);
    QCOMPARE(grid.cell(0, LineRole::Qty), u"2"_s);
    QCOMPARE(grid.cell(0, LineRole::Mark), QString()); // no such column: nothing
    // Writing to a role without a column has no effect, so the line read back still has an empty
    // mark.
    grid.setCell(0, LineRole::Mark, u"N"_s);
    QCOMPARE(grid.line(0).mark, QString());
    // The total is the amounts' sum, never the rates'.
    QCOMPARE(grid.total(), Money::fromDouble(195.5));
    grid.RemoveRow(0);
    QCOMPARE(grid.line(0).description, u"AIR BED"_s);
    // With no heading row in this grid, the remaining line itself gets serial 1, where a desk grid
    // would give it 2.
    QCOMPARE(grid.ReNumberSerial(), 1);
    QCOMPARE(grid.cell(0, LineRole::Serial), u"1"_s);
}

void tst_charge_grid::linesPlacedByPosition_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("lines");

    // The grid holds OT A, a dressing, OT B; row 0, the headings, counts in the serials.
    QTest::newRow("as many") << QStringList{u"X"_s, u"Y"_s}
                             << QStringList{u"X/2"_s, u"DRESSING/3"_s, u"Y/4"_s};
    QTest::newRow("fewer: the last goes")
        << QStringList{u"X"_s} << QStringList{u"X/2"_s, u"DRESSING/3"_s};
    QTest::newRow("more: added at the end")
        << QStringList{u"X"_s, u"Y"_s, u"Z"_s}
        << QStringList{u"X/2"_s, u"DRESSING/3"_s, u"Y/4"_s, u"Z/5"_s};
    QTest::newRow("none") << QStringList{} << QStringList{u"DRESSING/2"_s};
}

void tst_charge_grid::linesPlacedByPosition()
{
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, lines);
    ChargeGrid grid;
    // The two lines of kind 8 have no code, so they can't be matched by it. They are appended with
    // serials 1 and 3, yet every expected serial starts from 2: place() numbers the grid anew.
    grid.appendLine({u"OT A"_s, Money::whole(500), {}, 8}, 1);
    grid.appendLine({u"DRESSING"_s, Money::whole(40), u"P1"_s, 1}, 2);
    grid.appendLine({u"OT B"_s, Money::whole(700), {}, 8}, 3);
    QList<ChargeGrid::Choice> choices;
    for (const QString &name : chosen)
        choices.append({{}, name, {}});
    // The price is the length of the name, so each one-letter choice costs 1. A line left at its
    // old 500 or 700 would be noticed.
    ChargeGrid::Placing byPosition = placing(
        8, [](const ChargeGrid::Choice &choice) { return Money::whole(choice.name.size()); });
    // The first choice takes over the first line of kind 8, the second choice the next. With X and
    // Y chosen, OT A becomes X and OT B becomes Y around the dressing, which keeps its place
    // because it is of another kind.
    byPosition.byPosition = true;
    grid.place(choices, byPosition);
    QCOMPARE(shown(grid), lines);
    for (int row = 1; row < grid.Rows(); ++row) {
        // The dressing keeps its 40, so only lines of the placed kind are compared.
        if (grid.kindOf(row) == 8)
            QCOMPARE(grid.amountOf(row), Money::whole(1)); // priced afresh
    }
}

HOSPITAL_TEST(tst_charge_grid)
#include "tst_charge_grid.moc"

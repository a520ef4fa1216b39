/*
 * Tests the helpers that search, move through and scroll a grid, and those that keep an amount in
 * a cell. Two builders set up the grids: one with a heading and names, the other with numbered
 * rows in a window of a chosen height. Searching is checked in layers: searchDescription finds a
 * row, findInMaster turns a key into a new search text and looks it up, and TypeAhead holds that
 * text between keys until it is forgotten. The scrolling tests call msgRowColChange by hand after
 * placing the current row.
 */
#include <kit/entry/entry_helpers.h>
#include <kit/entry/grid_helpers.h>
#include <platform/ui/flexgrid.h>
#include <support/registry.h>

#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using platform::ui::FlexGrid;

namespace {

// A name list as the master forms have it: a heading row and one name per row.
void fillNames(FlexGrid &grid, const QStringList &names)
{
    // The heading takes row 0, so the names given start at row 1, and the tab after a name leaves
    // the second column empty.
    grid.setCols(2);
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setTextMatrix(0, 0, u"Name"_s);
    for (const auto &name : names)
        grid.AddItem(name + u"\t"_s);
}

// A grid of numbered rows whose window shows about the given number of rows.
void showRows(FlexGrid &grid, int rows, int visibleRows)
{
    grid.setCols(1);
    grid.setRows(rows);
    grid.setFixedRows(1);
    for (int row = 0; row < rows; ++row)
        grid.setTextMatrix(row, 0, QString::number(row));
    // Scrolling by whole rows keeps a row from being cut at the top, so the top row is a definite
    // number.
    grid.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The frame takes room above and below the rows, hence twice its width on top of the row
    // heights.
    grid.resize(200, grid.rowHeight(0) * visibleRows + 2 * grid.frameWidth());
    grid.show();
}

} // namespace

class tst_grid_helpers : public QObject
{
    Q_OBJECT

private slots:
    void searchDescription_data();
    void searchDescription();
    void findInMaster_data();
    void findInMaster();
    void typeAheadIsForgottenWhenTheTimerRunsOut();
    void GoUpOrDownInMsg_data();
    void GoUpOrDownInMsg();
    void movingDownKeepsTheNextRowInView();
    void movingUpScrollsBackToTheRow();
    void oneRowWindowStops();
    void cellsKeepTheirAmount();
};

void tst_grid_helpers::searchDescription_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("found");
    QTest::newRow("first of two matches") << u"ab"_s << 3 << true;
    QTest::newRow("case ignored") << u"ABD"_s << 5 << true;
    QTest::newRow("whole cell") << u"Zeta"_s << 4 << true;
    // The cell has to hold all of the text: Zetas does not find Zeta, and the current row stays at
    // 1.
    QTest::newRow("longer than the cell") << u"Zetas"_s << 1 << false;
    QTest::newRow("no match") << u"q"_s << 1 << false;
    // The search begins at row 0, heading included, so an empty text stops there at once.
    QTest::newRow("empty matches the heading") << QString() << 0 << true;
    QTest::newRow("heading row searched too") << u"na"_s << 0 << true;
}

void tst_grid_helpers::searchDescription()
{
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(bool, found);
    FlexGrid grid;
    fillNames(grid, {u"Beta"_s, u"Gamma"_s, u"ABC"_s, u"Zeta"_s, u"Abd"_s});
    grid.setRow(1);
    // Starts in column 1, away from the searched column 0, so that a move of the column can be
    // seen.
    grid.setCol(1);
    QCOMPARE(kit::searchDescription(text, &grid, 0), found);
    QCOMPARE(grid.Row(), row);
    // Row 1 stands for no match here, since none of the matching cases ends on Beta.
    QCOMPARE(grid.Col(), row == 1 ? 1 : 0); // no match leaves the column too
}

void tst_grid_helpers::findInMaster_data()
{
    QTest::addColumn<QString>("findText");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<int>("row");
    QTest::newRow("letter appended in upper case") << u"AB"_s << int('c') << u"ABC"_s << true << 2;
    // ABD becomes AB, and the search runs again from the shorter text: it lands on ABC in row 2,
    // ahead of Abd in row 3.
    QTest::newRow("Backspace drops a letter") << u"ABD"_s << 8 << u"AB"_s << true << 2;
    QTest::newRow("Backspace on empty text") << QString() << 8 << QString() << false << 1;
    QTest::newRow("Enter changes nothing") << u"AB"_s << 13 << u"AB"_s << false << 1;
    // Esc gets no special treatment: its character joins the text, which then matches nothing, so
    // the key is used up but the row stays at 1.
    QTest::newRow("Esc is appended too") << u"AB"_s << 27 << u"AB\x1b"_s << true << 1;
}

void tst_grid_helpers::findInMaster()
{
    QFETCH(QString, findText);
    QFETCH(int, key);
    QFETCH(QString, result);
    QFETCH(bool, consumed);
    QFETCH(int, row);
    FlexGrid grid;
    fillNames(grid, {u"Beta"_s, u"ABC"_s, u"Abd"_s});
    grid.setRow(1);
    QLineEdit findBox;
    findBox.setText(findText);
    QTimer timer;
    timer.setInterval(kit::TypeAhead::forgetAfterMs);

    int keyAscii = key;
    QCOMPARE(kit::findInMaster(keyAscii, findText, &findBox, &timer, &grid, 0), result);
    // The key is passed by reference and set to 0 when it changed the text; otherwise it keeps its
    // value for the caller to handle.
    QCOMPARE(keyAscii, consumed ? 0 : key);
    QCOMPARE(grid.Row(), row);
    // Enter, and Backspace on an empty text, leave the timer stopped as it was.
    QCOMPARE(timer.isActive(), consumed); // restarted after every change
    if (consumed) {
        QCOMPARE(findBox.text(), result);
        // The cursor is put at the end, behind the last letter, as if the text had been typed in
        // the box.
        QCOMPARE(findBox.cursorPosition(), result.size());
    }
}

void tst_grid_helpers::typeAheadIsForgottenWhenTheTimerRunsOut()
{
    FlexGrid grid;
    fillNames(grid, {u"Rakesh"_s, u"Suman"_s, u"Surya"_s});
    QLineEdit findBox;
    // Declared after the box and the grid it is given pointers to, so it is destroyed before them.
    kit::TypeAhead typeAhead(&findBox, &grid, 0);
    QCOMPARE(typeAhead.timer()->interval(), 2000);
    QVERIFY(typeAhead.timer()->isSingleShot());

    for (const char letter : {'s', 'u', 'r'}) {
        int key = letter;
        typeAhead.keyPress(key);
        QCOMPARE(key, 0);
    }
    QCOMPARE(typeAhead.findText(), u"SUR"_s);
    // S and SU both lead to Suman in row 2; R makes it SUR, which moves on to Surya in row 3.
    QCOMPARE(grid.Row(), 3);
    QVERIFY(typeAhead.timer()->isActive());

    // Calling this directly spares the test the two seconds' wait.
    typeAhead.forget(); // what the timer does 2 seconds after the last key
    QCOMPARE(typeAhead.findText(), QString());
    QCOMPARE(findBox.text(), u"SUR"_s); // the box keeps showing the old text
    int key = 'r';
    typeAhead.keyPress(key);
    // Had the old text been kept, r would have made SURR and found nothing; a fresh R finds Rakesh
    // in row 1.
    QCOMPARE(typeAhead.findText(), u"R"_s);
    QCOMPARE(findBox.text(), u"R"_s);
    QCOMPARE(grid.Row(), 1);
}

void tst_grid_helpers::GoUpOrDownInMsg_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("down") << 2 << int(Qt::Key_Down) << 3;
    QTest::newRow("down on the last row") << 4 << int(Qt::Key_Down) << 4;
    QTest::newRow("up") << 3 << int(Qt::Key_Up) << 2;
    // Row 0 is the heading, so Up stops at row 1.
    QTest::newRow("up on the first row") << 1 << int(Qt::Key_Up) << 1;
    QTest::newRow("other key") << 2 << int(Qt::Key_Right) << 2;
}

void tst_grid_helpers::GoUpOrDownInMsg()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    FlexGrid grid;
    fillNames(grid, {u"A"_s, u"B"_s, u"C"_s, u"D"_s});
    grid.setRow(from);
    kit::GoUpOrDownInMsg(&grid, key);
    QCOMPARE(grid.Row(), to);
}

void tst_grid_helpers::movingDownKeepsTheNextRowInView()
{
    FlexGrid grid;
    showRows(grid, 40, 5);
    // Five rows of height hold the heading and rows 1 to 4, so row 5 lies just below the edge.
    grid.setRow(4); // the last row in the window
    QVERIFY(!grid.RowIsVisible(5));
    kit::msgRowColChange(&grid);
    QVERIFY(grid.RowIsVisible(5));
    // Bringing the next row in must not push the current one out at the top.
    QVERIFY(grid.RowIsVisible(4));

    grid.setRow(39); // the last row: it comes into view, with nothing below it
    kit::msgRowColChange(&grid);
    QVERIFY(grid.RowIsVisible(39));
}

void tst_grid_helpers::movingUpScrollsBackToTheRow()
{
    FlexGrid grid;
    showRows(grid, 40, 5);
    grid.setTopRow(20);
    QCOMPARE(grid.TopRow(), 20);
    // With signals blocked, nothing connected to the grid hears of the change to row 12, so the
    // scrolling seen below comes from the call made by hand.
    grid.blockSignals(true);
    grid.setCurrentCell(12, 0, QItemSelectionModel::NoUpdate);
    grid.blockSignals(false);
    // Setting the current cell may scroll the view by itself; going back to 20 puts row 12 above
    // the window again, which is the case to be tested.
    grid.setTopRow(20); // as the grid was before the row changed
    kit::msgRowColChange(&grid);
    QVERIFY(grid.RowIsVisible(12));
}

void tst_grid_helpers::oneRowWindowStops()
{
    FlexGrid grid;
    showRows(grid, 40, 1);
    grid.setRow(10);
    kit::msgRowColChange(&grid);
    // Rows 10 and 11 cannot both fit, and the current row must not be scrolled off the top for the
    // sake of the next.
    QVERIFY(grid.TopRow() <= 10);
    grid.setRow(39);
    kit::msgRowColChange(&grid); // cannot scroll past the end: must return
    QVERIFY(grid.RowIsVisible(39));
}

// An amount set in a cell reads back as set, never through its text; text alone drops it.
void tst_grid_helpers::cellsKeepTheirAmount()
{
    FlexGrid grid;
    grid.setRows(3);
    grid.setCols(2);
    // A unit is a ten-thousandth, so 3333 units are 0.3333 and the 125000 below are 12.5.
    const core::Money third = core::Money::fromUnits(3333); // 0.3333
    kit::setCellMoney(&grid, 1, 1, third);
    QCOMPARE(grid.TextMatrix(1, 1), u"0.3333"_s);
    QVERIFY(kit::holdsMoney(&grid, 1, 1));
    QCOMPARE(kit::cellMoney(&grid, 1, 1), third);

    // Plain text replaces the stored amount, and cellMoney then reads the number at the start of
    // the text, 12.5, passing over the word after it.
    grid.setTextMatrix(1, 1, u"12.5 typed"_s);
    QVERIFY(!kit::holdsMoney(&grid, 1, 1));
    QCOMPARE(kit::cellMoney(&grid, 1, 1), core::Money::fromUnits(125000));

    kit::setCellMoney(&grid, 2, 1, third);
    // Clearing the grid must take the stored amount along with the text, or an emptied cell would
    // still count in a sum.
    grid.Clear();
    QCOMPARE(kit::cellMoney(&grid, 2, 1), core::Money());
}

HOSPITAL_TEST(tst_grid_helpers)
#include "tst_grid_helpers.moc"

/*
 * Checks the tick lists in which a user picks rows of a master table. Tests fill a grid from
 * TestMaster, change ticks in the grid and then store them in the Tag column by a separate call,
 * so most checks compare two places: column 0 of the grid, read by ticked(), and the table, read
 * by tagged(). Grid and table agree only after both steps have run, the grid change first. Tests
 * that touch rows start with a support::Fixture of their own and read the database and the
 * messages shown through it.
 */
#include <core/data/list_store.h>
#include <kit/data/selection_for_master.h>
#include <platform/db/error.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/test_master.h>

#include <QStyledItemDelegate>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

// Reads the stored side of a selection: names whose Tag is 1, in name order. The order matters,
// because the result is compared with ticked(), which goes by grid row; the two lists can match
// only when the grid was filled by name.
QStringList tagged(const support::Fixture &fixture)
{
    QStringList names;
    auto query =
        db::run(fixture.db(), u"SELECT Name FROM TestMaster WHERE Tag = ? ORDER BY Name"_s, {1});
    while (query.next())
        names << db::text(query, 0);
    return names;
}

// Reads the visible side: column 0 holds the tick character and column 1 the name. It never asks
// the database, so a tick not yet stored shows up here and not in tagged().
QStringList ticked(const ui::FlexGrid &grid)
{
    QStringList names;
    for (int row = 0; row < grid.Rows(); ++row) {
        if (grid.TextMatrix(row, 0) == kit::tickMark())
            names << grid.TextMatrix(row, 1);
    }
    return names;
}

// Fills the tick list with every row of the test master, by name.
void fillByName(kit::clsSelectionForMaster &list, ui::FlexGrid &grid, const QSqlDatabase &db)
{
    list.fillSelection(u"TestMaster"_s, u"Name"_s, u"Code"_s, &grid, db, u"Name");
}

// Kept in alphabetical order on purpose: in a list by name, row n is the name at index n, and the
// codes given out from 1 make its code n + 1. CHANDU is row 3 with code 4. A new name put out of
// order would upset the row numbers used below.
const QStringList fiveNames{u"ANIL"_s, u"ASHA"_s, u"BINA"_s, u"CHANDU"_s, u"DEV"_s};

} // namespace

class tst_selection_for_master : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void statements();
    void fillShowsStoredTicksAndLaysOutColumns();
    void doubleClickTicksReachTag();
    void allAndNoneWriteEveryRow();
    void blockIsTickedInEitherDirection();
    void emptyListChangesNothing();
    void searches_data();
    void searches();
    void searchCodeReadsWholeNumbers();
    void conditionMatchesTheTickedRows();
    void plainListForEntry();
};

void tst_selection_for_master::initTestCase()
{
    // Qt Test runs initTestCase before the other tests, so the table is declared before a fixture
    // first needs it.
    testmaster::declare();
}

void tst_selection_for_master::statements()
{
    // Bare clauses get their keyword and lose the blanks around them.
    QCOMPARE(core::selectionStatement(u"Doctor"_s, u" Consultant <> 0 ", u" Name"),
             u"SELECT * FROM Doctor WHERE Consultant <> 0 ORDER BY Name"_s);
    // A clause that brings its own WHERE or ORDER BY must not get the keyword twice; both forms
    // give the same statement.
    QCOMPARE(core::selectionStatement(u"Doctor"_s, u"WHERE Consultant <> 0", u"ORDER BY Name"),
             u"SELECT * FROM Doctor WHERE Consultant <> 0 ORDER BY Name"_s);
    // Clauses of blanks alone count as absent, so no dangling WHERE is left at the end.
    QCOMPARE(core::selectionStatement(u"Doctor"_s, u"   ", u"  "), u"SELECT * FROM Doctor"_s);
    // A table name goes into the statement's text and can't be a bound value, so one with other
    // characters in it is refused by an exception.
    QVERIFY_THROWS_EXCEPTION(db::Error, core::selectionStatement(u"Doctor; --"_s, {}, {}));
}

void tst_selection_for_master::fillShowsStoredTicksAndLaysOutColumns()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), fiveNames);
    db::run(fixture.db(),
            u"UPDATE TestMaster SET Tag = 1 WHERE Name IN (?, ?)"_s,
            {u"ASHA"_s, u"DEV"_s});
    ui::FlexGrid grid;
    kit::clsSelectionForMaster list;
    // Set beforehand so that the check after the fill proves something: filling the list again has
    // to clear the all-selected flag.
    list.selectedAll(true);
    fillByName(list, grid, fixture.db());
    QVERIFY(!list.isAllSelected());
    QCOMPARE(grid.Rows(), 5);
    // The columns are tick, name and code. The code column has width 0: the user doesn't see it,
    // but storing a tick needs it to find the row.
    QCOMPARE(grid.Cols(), 3);
    QCOMPARE(grid.FixedRows(), 0);
    QCOMPARE(grid.ColWidth(2), 0);
    QCOMPARE(ticked(grid), (QStringList{u"ASHA"_s, u"DEV"_s}));
    // Row 1 is ASHA, added second, hence code 2.
    QCOMPARE(grid.TextMatrix(1, 2), u"2"_s);
    QCOMPARE(grid.Row(), 0);
    QCOMPARE(grid.Col(), 1);
    // The tick is stored as its character and drawn as a check mark.
    QCOMPARE(grid.TextMatrix(1, 0), u"\u00FC"_s);
    // The delegate changes only what is drawn. Code that tests for a tick must compare with
    // kit::tickMark(), not with the check mark seen on screen.
    const auto *tickColumn = qobject_cast<QStyledItemDelegate *>(grid.itemDelegateForColumn(0));
    QVERIFY(tickColumn);
    QCOMPARE(tickColumn->displayText(kit::tickMark(), QLocale()), u"\u2713"_s);

    // A second fill of the same grid replaces the rows instead of adding to them. ASHA and DEV are
    // tagged and DEV is excluded, so five rows become one. The values are bound to the question
    // marks in the order given.
    list.fillSelection(u"TestMaster"_s,
                       u"Name"_s,
                       u"Code"_s,
                       &grid,
                       fixture.db(),
                       u"Name",
                       {u"Tag = ? AND Name <> ?", {1, u"DEV"_s}});
    QCOMPARE(grid.Rows(), 1);
    QCOMPARE(fixture.messages().shown.size(), 0);
}

void tst_selection_for_master::doubleClickTicksReachTag()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), fiveNames);
    ui::FlexGrid grid;
    kit::clsSelForMasterCon list;
    fillByName(list, grid, fixture.db());
    // What a double click does: toggle, then store the row's new state.
    const auto doubleClick = [&](int row) {
        // SelectItem toggles the grid's current row, so the row has to be made current first.
        grid.setRow(row);
        list.SelectItem(&grid);
        // The new state is read from the grid after the toggle. Read before it, the old state
        // would be stored and table and grid would be opposites. Both row numbers are the same
        // because one row is stored.
        list.selectToPrint(grid.TextMatrix(row, 0) == kit::tickMark(),
                           u"TestMaster"_s,
                           u"Code"_s,
                           row,
                           row,
                           &grid,
                           fixture.db());
    };
    doubleClick(1);
    doubleClick(3);
    QCOMPARE(tagged(fixture), (QStringList{u"ASHA"_s, u"CHANDU"_s}));
    // The second double click on row 1 takes ASHA's tick away again and leaves CHANDU's alone.
    doubleClick(1);
    QCOMPARE(tagged(fixture), QStringList{u"CHANDU"_s});

    // Filled again (another opening of the window): the same ticks.
    ui::FlexGrid again;
    // A new object and a new grid share nothing with the first pair, so the tick shown can only
    // have come from the Tag column.
    kit::clsSelectionForMaster other;
    fillByName(other, again, fixture.db());
    QCOMPARE(ticked(again), QStringList{u"CHANDU"_s});
}

void tst_selection_for_master::allAndNoneWriteEveryRow()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), fiveNames);
    ui::FlexGrid grid;
    kit::clsSelectionForMaster list;
    fillByName(list, grid, fixture.db());
    // selectAll gets no database and ticks the grid alone; the call after it stores the run. Its
    // last row is included, hence Rows() - 1.
    list.selectAll(true, &grid);
    list.selectToPrint(true, u"TestMaster"_s, u"Code"_s, 0, grid.Rows() - 1, &grid, fixture.db());
    QCOMPARE(tagged(fixture), fiveNames);
    QVERIFY(list.isAllSelected());

    grid.setRow(2); // unticking one row after All keeps the all-selected flag
    list.SelectItem(&grid);
    list.selectToPrint(false, u"TestMaster"_s, u"Code"_s, 2, 2, &grid, fixture.db());
    QCOMPARE(tagged(fixture).size(), 4);
    QVERIFY(list.isAllSelected());

    list.selectAll(false, &grid);
    list.selectToPrint(false, u"TestMaster"_s, u"Code"_s, 0, grid.Rows() - 1, &grid, fixture.db());
    QCOMPARE(tagged(fixture), QStringList());
    QCOMPARE(ticked(grid), QStringList());

    // Every row is tagged again first, so that the empty result below is the work of
    // SelectNoneToPrint. That call gets no grid: it clears the table's tags and can't untick rows
    // on screen.
    list.selectAll(true, &grid);
    list.selectToPrint(true, u"TestMaster"_s, u"Code"_s, 0, grid.Rows() - 1, &grid, fixture.db());
    list.SelectNoneToPrint(u"TestMaster"_s, fixture.db());
    QCOMPARE(tagged(fixture), QStringList());
}

void tst_selection_for_master::blockIsTickedInEitherDirection()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), fiveNames);
    ui::FlexGrid grid;
    kit::clsSelectionForMaster list;
    fillByName(list, grid, fixture.db());
    // This mode lets a run of adjoining rows be selected together.
    grid.setSelectionMode(QAbstractItemView::ContiguousSelection);

    // Marked from row 3 up to row 1: the current row is the greater.
    grid.setCurrentCell(3, 1);
    grid.setRangeSelected(QTableWidgetSelectionRange(1, 0, 3, 2), true);
    // The run starts at the current row and ends at the far end of the block, so from may be
    // greater than to. Callers must not take it as sorted.
    const auto [from, to] = kit::clsSelectionForMaster::markedRun(&grid);
    QCOMPARE(from, 3);
    QCOMPARE(to, 1);
    // Without row numbers the marked run is used; the later call passes true and two numbers to
    // name the rows itself.
    list.selectSelRow(true, &grid);
    list.selectToPrint(true, u"TestMaster"_s, u"Code"_s, from, to, &grid, fixture.db());
    QCOMPARE(ticked(grid), (QStringList{u"ASHA"_s, u"BINA"_s, u"CHANDU"_s}));
    QCOMPARE(tagged(fixture), ticked(grid));

    // Rows given by number, high to low, cleared.
    list.selectSelRow(false, &grid, true, 2, 1);
    list.selectToPrint(false, u"TestMaster"_s, u"Code"_s, 2, 1, &grid, fixture.db());
    QCOMPARE(tagged(fixture), QStringList{u"CHANDU"_s});
    QCOMPARE(ticked(grid), QStringList{u"CHANDU"_s});
}

void tst_selection_for_master::emptyListChangesNothing()
{
    support::Fixture fixture;
    ui::FlexGrid grid;
    kit::clsSelectionForMaster list;
    fillByName(list, grid, fixture.db());
    QCOMPARE(grid.Rows(), 0);
    list.selectAll(true, &grid);
    list.SelectItem(&grid);
    list.selectSelRow(true, &grid);
    // Row 0 doesn't exist in an empty grid, yet the call must pass without a message or a new row.
    list.selectToPrint(true, u"TestMaster"_s, u"Code"_s, 0, 0, &grid, fixture.db());
    QCOMPARE(grid.Rows(), 0);
    QCOMPARE(fixture.messages().shown.size(), 0);
}

void tst_selection_for_master::searches_data()
{
    QTest::addColumn<QString>("text");
    // byName is the row reached by the search for the text, byCode the row reached by the search
    // for the code.
    QTest::addColumn<int>("byName");
    QTest::addColumn<double>("code");
    QTest::addColumn<int>("byCode");
    // Rows in code order: 10 ANIL, 11 " ASHA", 12 BINA, 2 DEV; the search starts on row 3.
    QTest::newRow("ignores case and blanks") << u"as"_s << 1 << 1.0 << 0;
    // An empty text matches the first row, so the search goes from row 3 to row 0.
    QTest::newRow("empty text") << QString() << 0 << 12.0 << 2;
    QTest::newRow("longer than the name") << u"ANILA"_s << 3 << 2.0 << 3;
    QTest::newRow("no match stays") << u"zz"_s << 3 << 99.0 << 3;
}

void tst_selection_for_master::searches()
{
    QFETCH(QString, text);
    QFETCH(int, byName);
    QFETCH(double, code);
    QFETCH(int, byCode);
    support::Fixture fixture;
    // Codes 10, 11 and 12 come first and 2 last, because codes are sorted as text. A search for
    // code 1 therefore stops at row 0: 10 is the first code that begins with 1.
    testmaster::addRows(fixture.db(), {u"ANIL"_s, u" ASHA"_s, u"BINA"_s}, 10);
    testmaster::addRows(fixture.db(), {u"DEV"_s}, 2);
    ui::FlexGrid grid;
    kit::clsSelectionForMaster list;
    list.fillSelection(u"TestMaster"_s, u"Name"_s, u"Code"_s, &grid, fixture.db(), u"Code");
    grid.setRow(3);
    list.searchDescription(text, &grid);
    QCOMPARE(grid.Row(), byName);
    // Put back on row 3, since the search by name may have moved the row and a failed search must
    // be seen to stay.
    grid.setRow(3);
    list.searchCode(code, &grid, 2);
    QCOMPARE(grid.Row(), byCode);
}

void tst_selection_for_master::searchCodeReadsWholeNumbers()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"BINA"_s, u"ANIL"_s}, 1000000);
    ui::FlexGrid grid;
    kit::clsSelectionForMaster list;
    fillByName(list, grid, fixture.db()); // ANIL 1000001, BINA 1000000
    list.searchCode(1000000, &grid, 2);   // a round code is not read as "1e+06"
    // The fill leaves row 0 current, so row 1 shows that the code was found.
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(fixture.messages().shown.size(), 0);
}

void tst_selection_for_master::conditionMatchesTheTickedRows()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"ANIL"_s, u"O'NEIL"_s, u"BINA"_s, u"CHANDU"_s, u"DEV"_s});
    ui::FlexGrid grid;
    kit::clsSelectionForMaster list;
    fillByName(list, grid, fixture.db());
    // A blank condition is the answer both for no tick and for every row ticked; a caller that
    // must tell the two apart has to look at the grid.
    QVERIFY(list.selectedItemCondition(&grid, u"Name =").isBlank()); // nothing ticked

    for (const int row : {1, 3}) { // BINA and DEV
        grid.setRow(row);
        list.SelectItem(&grid);
    }
    grid.setRow(4); // O'NEIL
    list.SelectItem(&grid);
    // Three ticked rows give three bound values. The apostrophe in O'NEIL is why they are bound:
    // inside the statement's text it would end the string.
    const db::Condition condition = list.selectedItemCondition(&grid, u"Name =");
    QCOMPARE(condition.values.size(), 3);
    QCOMPARE(fixture.count(u"TestMaster"_s, condition.sql.toString(), condition.values), 3);

    list.selectAll(true, &grid);
    QVERIFY(list.selectedItemCondition(&grid, u"Name =").isBlank());
    // The flag is cleared but the ticks stay, so the blank answer now comes from the rows
    // themselves.
    list.selectedAll(false);
    QVERIFY(list.selectedItemCondition(&grid, u"Name =").isBlank()); // every row ticked
}

void tst_selection_for_master::plainListForEntry()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), fiveNames);
    ui::FlexGrid grid;
    kit::clsSelectionForMaster list;
    list.fillSelectionForEntry(u"TestMaster"_s,
                               u"Name"_s,
                               u"Code"_s,
                               &grid,
                               fixture.db(),
                               u"ORDER BY Name DESC",
                               {u"WHERE Name <> ?", {u"DEV"_s}});
    // This list has no tick column, so the name is in column 0 and the code in column 1, one to
    // the left of their places in a list with ticks.
    QCOMPARE(grid.Cols(), 2);
    QCOMPARE(grid.Rows(), 4);
    QCOMPARE(grid.TextMatrix(0, 0), u"CHANDU"_s);
    QCOMPARE(grid.TextMatrix(0, 1), u"4"_s);
}

// The class with Q_OBJECT stands in a .cpp file, so its moc output has to be included here, after
// the class.
HOSPITAL_TEST(tst_selection_for_master)
#include "tst_selection_for_master.moc"

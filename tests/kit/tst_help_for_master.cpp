/*
 * Tests the helper behind pick lists of names and codes: the SELECT it builds, the grid it fills
 * with names in column 0 and codes in a column of no width, and the search that moves the grid's
 * row. getID holds the code last chosen: filling leaves it empty, while searching or reading the
 * selected row sets it. Fills and reads are tried on both clsHelpForMaster and
 * clsHelpAdoForMaster, which give column 0 different widths.
 */
#include <core/data/list_store.h>
#include <kit/data/help_for_master.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/test_master.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

// The tests that need a database or the message log build a Fixture of their own, so message
// counts start from nothing in each.
class tst_help_for_master : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void statements_data();
    void statements();
    void fillListsNamesAndHidesCodes();
    void fillTakesConditionValues();
    void searchDescription_data();
    void searchDescription();
    void takeOnEmptyGridKeepsLastCode();
    void failedFillReportsAndKeepsRows();
};

void tst_help_for_master::initTestCase()
{
    testmaster::declare();
}

void tst_help_for_master::statements_data()
{
    using db::SqlLiteral;
    QTest::addColumn<SqlLiteral>("condition");
    QTest::addColumn<SqlLiteral>("order");
    QTest::addColumn<SqlLiteral>("predefined");
    QTest::addColumn<QString>("sql");
    QTest::newRow("defaults") << SqlLiteral() << SqlLiteral() << SqlLiteral()
                              << u"SELECT * FROM Doctor ORDER BY Doctor.Name"_s;
    // A statement of blanks alone counts as none given, so the usual one is built; the condition's
    // leading space is not doubled.
    QTest::newRow("blank own statement")
        << SqlLiteral(u" WHERE Consultant <> 0") << SqlLiteral() << SqlLiteral(u"   ")
        << u"SELECT * FROM Doctor WHERE Consultant <> 0 ORDER BY Doctor.Name"_s;
    // WHERE is added when the condition comes without it, so both forms end in the same statement.
    QTest::newRow("condition without its keyword")
        << SqlLiteral(u"Consultant <> 0") << SqlLiteral() << SqlLiteral()
        << u"SELECT * FROM Doctor WHERE Consultant <> 0 ORDER BY Doctor.Name"_s;
    QTest::newRow("own order") << SqlLiteral() << SqlLiteral(u" ORDER BY Code ") << SqlLiteral()
                               << u"SELECT * FROM Doctor ORDER BY Code"_s;
    // A statement given whole wins outright: neither the condition nor the default order is added,
    // and the blanks around it are cut.
    QTest::newRow("own statement")
        << SqlLiteral(u"WHERE x") << SqlLiteral() << SqlLiteral(u" SELECT Name, Code FROM Doctor ")
        << u"SELECT Name, Code FROM Doctor"_s;
}

void tst_help_for_master::statements()
{
    QFETCH(db::SqlLiteral, condition);
    QFETCH(db::SqlLiteral, order);
    QFETCH(db::SqlLiteral, predefined);
    QFETCH(QString, sql);
    QCOMPARE(core::helpStatement(u"Doctor"_s, u"Name"_s, condition, order, predefined), sql);
}

void tst_help_for_master::fillListsNamesAndHidesCodes()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"RAVI"_s, u"ANIL"_s});
    ui::FlexGrid grid;
    grid.setCols(2);
    // The grid is sized in pixels but its columns are measured in twips; 4005 is the full width
    // that column 0 takes below.
    grid.resize(4005 / ui::twipsPerPixel, 100);

    kit::clsHelpForMaster help;
    help.fillHelp(u"TestMaster"_s, u"Name"_s, u"Code"_s, &grid, fixture.db());
    QCOMPARE(grid.Rows(), 2);
    QCOMPARE(grid.TextMatrix(0, 0), u"ANIL"_s);
    QCOMPARE(grid.TextMatrix(0, 1), u"2"_s);
    QCOMPARE(grid.ColWidth(0), 4005);
    QCOMPARE(grid.ColWidth(1), 0);
    QVERIFY(help.getID.isEmpty()); // filling does not choose

    kit::clsHelpAdoForMaster ado;
    ado.fillHelp(u"TestMaster"_s, u"Name"_s, u"Code"_s, &grid, fixture.db());
    // At 15 twips a pixel, 3500 is 233.3 pixels; 233 whole ones make 3495.
    QCOMPARE(grid.ColWidth(0), 3495); // 3500 twips, whole pixels
    ado.fillMainHelp(u"TestMaster"_s, u"Name"_s, u"Code"_s, &grid, fixture.db());
    QCOMPARE(grid.Rows(), 2);

    // An empty table is no failure: the grid goes down to no rows and no message is shown.
    db::run(fixture.db(), u"DELETE FROM TestMaster"_s);
    help.fillHelp(u"TestMaster"_s, u"Name"_s, u"Code"_s, &grid, fixture.db());
    QCOMPARE(grid.Rows(), 0);
    QCOMPARE(fixture.messages().shown.size(), 0);
}

void tst_help_for_master::fillTakesConditionValues()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"RAVI"_s, u"O'NEIL"_s, u"ANIL"_s});
    ui::FlexGrid grid;
    grid.setCols(2);
    kit::clsHelpForMaster help;
    // O'NEIL is passed beside the SQL, for the ?, so its quote does not stand in the condition's
    // text. The codes follow the order of adding, so DESC puts ANIL (3) before RAVI (1).
    help.fillHelp(u"TestMaster"_s,
                  u"Name"_s,
                  u"Code"_s,
                  &grid,
                  fixture.db(),
                  {u"WHERE Name <> ?", {u"O'NEIL"_s}},
                  u"ORDER BY Code DESC");
    QCOMPARE(grid.Rows(), 2);
    QCOMPARE(grid.TextMatrix(0, 0), u"ANIL"_s);
    QCOMPARE(grid.TextMatrix(1, 0), u"RAVI"_s);
}

void tst_help_for_master::searchDescription_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("code");
    QTest::newRow("ignores case") << u"ab"_s << 1 << u"11"_s;
    QTest::newRow("empty text finds the first row") << QString() << 0 << u"10"_s;
    QTest::newRow("first of two equal names") << u"ABC CLINIC"_s << 1 << u"11"_s;
    // ABC CLINIC does not match the longer text, so the row stays at 3, where the first search put
    // it.
    QTest::newRow("longer than every name") << u"ABC CLINIC NORTH"_s << 3 << u"13"_s;
    QTest::newRow("no match keeps the place") << u"zz"_s << 3 << u"13"_s;
}

void tst_help_for_master::searchDescription()
{
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(QString, code);
    support::Fixture fixture;
    ui::FlexGrid grid;
    grid.setFixedRows(0);
    grid.setCols(2);
    const QStringList names{u"AARTI"_s, u"ABC CLINIC"_s, u"ABC CLINIC"_s, u"MOHAN"_s};
    for (int i = 0; i < names.size(); ++i)
        grid.AddItem(names.at(i) + u'\t' + QString::number(10 + i));
    kit::clsHelpForMaster help;
    // Puts the grid on MOHAN, row 3, first. The cases without a match need a known place to show
    // that it is kept.
    help.searchDescription(u"MO"_s, &grid);
    QCOMPARE(help.getID, u"13"_s);

    help.searchDescription(text, &grid);
    QCOMPARE(grid.Row(), row);
    QCOMPARE(help.getID, code);
    QCOMPARE(help.getSelectedDescription, grid.TextMatrix(row, 0));
}

void tst_help_for_master::takeOnEmptyGridKeepsLastCode()
{
    support::Fixture fixture;
    ui::FlexGrid grid;
    grid.setFixedRows(0);
    grid.setCols(2);
    grid.AddItem(u"ANIL\t4"_s);
    grid.AddItem(u"RAVI\t5"_s);
    grid.setRow(1);
    kit::clsHelpAdoForMaster help;
    QCOMPARE(help.selectedDescription(&grid), u"RAVI"_s);
    QCOMPARE(help.getID, u"5"_s);
    // With no rows left the description comes back empty, yet getID still says 5: a code there
    // does not prove that the last read found a row.
    grid.setRows(0);
    QCOMPARE(help.selectedDescription(&grid), QString());
    QCOMPARE(help.getID, u"5"_s);
}

void tst_help_for_master::failedFillReportsAndKeepsRows()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"ANIL"_s});
    ui::FlexGrid grid;
    grid.setCols(2);
    kit::clsHelpForMaster help;
    // A good fill first, so that there is a row for the failing one to leave in place.
    help.fillHelp(u"TestMaster"_s, u"Name"_s, u"Code"_s, &grid, fixture.db());
    help.fillHelp(u"NoSuchTable"_s, u"Name"_s, u"Code"_s, &grid, fixture.db());
    QCOMPARE(grid.Rows(), 1);
    QVERIFY(fixture.messages().lastText().endsWith(u"in module:fillHelp"_s));
    // Here the table exists but the column does not. Each failure shows one message, two in all.
    help.fillHelp(u"TestMaster"_s, u"Title"_s, u"Code"_s, &grid, fixture.db());
    QVERIFY(fixture.messages().lastText().endsWith(u"in module:fillHelp"_s));
    QCOMPARE(fixture.messages().shown.size(), 2);
}

HOSPITAL_TEST(tst_help_for_master)
#include "tst_help_for_master.moc"

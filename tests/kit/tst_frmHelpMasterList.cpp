/*
 * Checks the pick list from its SELECT text up to what it leaves in the form's code and name
 * boxes. A test fills the test table, hands whenPickListShows a callback that works the list, and
 * then calls ShowMasterPickList, which comes back once the list is closed. The callback must be
 * set before that call, and it copies what it sees into locals, which are compared afterwards.
 * Taking a row fills both boxes, leaving without one empties both, and a failed read leaves them
 * as they were.
 */
#include <core/data/list_store.h>
#include <kit/pick/frmHelpMasterList.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/test_master.h>
#include <support/widgets.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

using support::whenPickListShows;

// Looks the grid up by its object name, since the callback gets no more than a QDialog; findChild
// gives null if the name or the type does not fit.
ui::FlexGrid *grid(QDialog *dialog)
{
    return dialog->findChild<ui::FlexGrid *>(u"msgName"_s);
}

QLineEdit *findBox(QDialog *dialog)
{
    return dialog->findChild<QLineEdit *>(u"txtFind"_s);
}

} // namespace

class tst_frmHelpMasterList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void statement_data();
    void statement();
    void typedKeyStartsSearchAndOkWritesBoxes();
    void arrowsAndEnterTakeTheRow();
    void longNameWrapsWhole();
    void cancelWaysEmptyBoxes_data();
    void cancelWaysEmptyBoxes();
    void conditionTakesValuesAndColumnsGrow();
    void blankCodeIsNeverReturned();
    void listThatCannotBeReadKeepsBoxes();
};

void tst_frmHelpMasterList::initTestCase()
{
    // QtTest calls initTestCase once before the other tests, so the table is declared before a
    // fixture is made.
    testmaster::declare();
}

void tst_frmHelpMasterList::statement_data()
{
    using db::SqlLiteral;
    QTest::addColumn<SqlLiteral>("where");
    QTest::addColumn<SqlLiteral>("order");
    QTest::addColumn<SqlLiteral>("fields");
    QTest::addColumn<QString>("sql");
    QTest::newRow("defaults") << SqlLiteral() << SqlLiteral() << SqlLiteral()
                              << u"SELECT Name, Code FROM Bank ORDER BY Name"_s;
    // The blanks in front of the condition and the order do not reach the statement, and a field
    // list of blanks counts as none, so Name, Code is used.
    QTest::newRow("condition and order")
        << SqlLiteral(u" Outdoor <> 0") << SqlLiteral(u" Name") << SqlLiteral(u"  ")
        << u"SELECT Name, Code FROM Bank WHERE Outdoor <> 0 ORDER BY Name"_s;
    QTest::newRow("fields") << SqlLiteral() << SqlLiteral() << SqlLiteral(u"Name, Code, Rate")
                            << u"SELECT Name, Code, Rate FROM Bank ORDER BY Name"_s;
}

void tst_frmHelpMasterList::statement()
{
    QFETCH(db::SqlLiteral, where);
    QFETCH(db::SqlLiteral, order);
    QFETCH(db::SqlLiteral, fields);
    QFETCH(QString, sql);
    // Compares text alone, so no fixture is needed and the Bank table need not exist.
    QCOMPARE(core::pickListStatement(u"Bank"_s, where, order, fields), sql);
}

void tst_frmHelpMasterList::typedKeyStartsSearchAndOkWritesBoxes()
{
    support::Fixture fixture;
    // Codes are numbered from 1 in the order given, so RAMESH gets code 3.
    testmaster::addRows(fixture.db(), {u"ANIL"_s, u"RAJ"_s, u"RAMESH"_s, u"RAVI"_s});
    QWidget form;
    auto *txtCode = new QLineEdit(&form);
    auto *txtName = new QLineEdit(u"Ra"_s, &form);
    QString shownFind;
    // The start values are ones the checks below refuse, so a callback that did not run cannot
    // pass for a good result.
    int rowOnOpen = -1;
    bool addShown = true;
    whenPickListShows([&](QDialog *list) {
        shownFind = findBox(list)->text();
        rowOnOpen = grid(list)->Row();
        addShown = list->findChild<QPushButton *>(u"cmdNew"_s)->isVisible();
        list->findChild<QPushButton *>(u"cmdOk"_s)->click();
    });
    // The opening key is added in upper case to what the name box holds: Ra and m make RaM, with
    // the small a left as it was.
    int key = 'm';
    kit::ShowMasterPickList(key, u"TestMaster"_s, txtCode, txtName, nullptr);
    // A key set to 0 tells the caller that it has been used up.
    QCOMPARE(key, 0);
    QCOMPARE(shownFind, u"RaM"_s);
    // This grid has no heading row, so rows count from 0: ANIL 0, RAJ 1, RAMESH 2, RAVI 3.
    QCOMPARE(rowOnOpen, 2);
    QVERIFY(!addShown);
    QCOMPARE(txtCode->text(), u"3"_s);
    QCOMPARE(txtName->text(), u"RAMESH"_s);

    // Typing on narrows; Backspace widens again; a letter that matches nothing stays put.
    whenPickListShows([&](QDialog *list) {
        // The search opens as RA; v makes it RAV, Backspace brings back RA, m finds RAMESH in row
        // 2, and q gives RAMQ, which matches nothing and leaves the row at 2 for Ok to take.
        QTest::keyClicks(findBox(list), u"v"_s);
        QTest::keyClick(findBox(list), Qt::Key_Backspace);
        QTest::keyClicks(findBox(list), u"mq"_s);
        rowOnOpen = grid(list)->Row();
        shownFind = findBox(list)->text();
        list->findChild<QPushButton *>(u"cmdOk"_s)->click();
    });
    txtName->setText(u"R"_s);
    key = 'a';
    kit::ShowMasterPickList(key, u"TestMaster"_s, txtCode, txtName, nullptr);
    QCOMPARE(shownFind, u"RAMQ"_s);
    QCOMPARE(rowOnOpen, 2);
    QCOMPARE(txtName->text(), u"RAMESH"_s);
}

// A name longer than the list is wide wraps within its row rather than lose its end.
void tst_frmHelpMasterList::longNameWrapsWhole()
{
    support::Fixture fixture;
    const QString longName = u"DRESSING OF A LARGE WOUND WITH SUTURES"_s;
    testmaster::addRows(fixture.db(), {u"ANIL"_s, longName});
    QWidget form;
    auto *txtCode = new QLineEdit(&form);
    auto *txtName = new QLineEdit(&form);
    int needed = 0;
    int shown = 0;
    whenPickListShows([&](QDialog *list) {
        const ui::FlexGrid *names = grid(list);
        const QFontMetrics metrics(names->font());
        // The height of 10000 is just ample room: boundingRect wraps at the column's width and
        // returns the height the text really needs.
        const QRect wrapped = metrics.boundingRect(
            QRect(0, 0, names->columnWidth(0) - 8, 10000), Qt::TextWordWrap, longName);
        needed = wrapped.height();
        // The list is ordered by name, so the long name stands in row 1, after ANIL.
        shown = names->rowHeight(1);
        list->findChild<QPushButton *>(u"cmdCancel"_s)->click();
    });
    int key = 8;
    kit::ShowMasterPickList(key, u"TestMaster"_s, txtCode, txtName, nullptr);
    // Without this check a list wide enough for the name on one line would let the next check pass
    // with no wrapping at all.
    QVERIFY(needed > QFontMetrics(QApplication::font()).lineSpacing()); // it takes two lines
    QVERIFY2(shown >= needed, qPrintable(u"%1 < %2"_s.arg(shown).arg(needed)));
}

void tst_frmHelpMasterList::arrowsAndEnterTakeTheRow()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"ANIL"_s, u"BINA"_s, u"CHANDU"_s});
    QWidget form;
    auto *txtCode = new QLineEdit(&form);
    auto *txtName = new QLineEdit(&form);
    QString findText;
    whenPickListShows([&](QDialog *list) {
        findText = findBox(list)->text();
        QTest::keyClick(findBox(list), Qt::Key_Down);
        QTest::keyClick(findBox(list), Qt::Key_Down);
        // The row goes 0, 1, 2 and stays at 2, then Up leads to 1, which is BINA with code 2. A
        // list that wrapped round at its end would finish on another row.
        QTest::keyClick(findBox(list), Qt::Key_Down); // already on the last row
        QTest::keyClick(findBox(list), Qt::Key_Up);
        QTest::keyClick(findBox(list), Qt::Key_Return);
    });
    int key = 8; // Backspace on an empty box: no search
    kit::ShowMasterPickList(key, u"TestMaster"_s, txtCode, txtName, nullptr);
    QCOMPARE(findText, QString());
    QCOMPARE(txtCode->text(), u"2"_s);
    QCOMPARE(txtName->text(), u"BINA"_s);

    whenPickListShows([&](QDialog *list) { QTest::keyClick(findBox(list), Qt::Key_Return); });
    key = 13; // Enter opens the list without a search; Enter again takes the first row
    kit::ShowMasterPickList(key, u"TestMaster"_s, txtCode, txtName, nullptr);
    QCOMPARE(txtName->text(), u"ANIL"_s);
}

void tst_frmHelpMasterList::cancelWaysEmptyBoxes_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("Esc") << 0;
    QTest::newRow("Cancel") << 1;
    QTest::newRow("close box") << 2;
    QTest::newRow("Esc as the opening key") << 3;
}

void tst_frmHelpMasterList::cancelWaysEmptyBoxes()
{
    QFETCH(int, way);
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"ANIL"_s, u"BINA"_s});
    QWidget form;
    // Both boxes start filled, so that finding them empty afterwards proves they were cleared.
    auto *txtCode = new QLineEdit(u"2"_s, &form);
    auto *txtName = new QLineEdit(u"BINA"_s, &form);
    bool opened = false;
    whenPickListShows([&](QDialog *list) {
        opened = true;
        if (way == 0)
            QTest::keyClick(findBox(list), Qt::Key_Escape);
        else if (way == 1)
            list->findChild<QPushButton *>(u"cmdCancel"_s)->click();
        else if (way == 2)
            list->close();
        else
            list->accept(); // confirms nothing: the opening Esc emptied the pick
    });
    // 27 is the character code of Esc; the other ways open the list with an ordinary letter.
    int key = way == 3 ? 27 : 'b';
    kit::ShowMasterPickList(key, u"TestMaster"_s, txtCode, txtName, nullptr);
    // A list that did not open would leave the callback unrun, and the way under test would not
    // have been tried.
    QVERIFY(opened);
    QCOMPARE(txtCode->text(), QString());
    QCOMPARE(txtName->text(), QString());
}

void tst_frmHelpMasterList::conditionTakesValuesAndColumnsGrow()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"ANIL"_s, u"BINA"_s, u"CHANDU"_s});
    // Tags BINA and CHANDU and leaves out ANIL, whose code is 1.
    db::run(fixture.db(), u"UPDATE TestMaster SET Tag = 1 WHERE Code <> ?"_s, {u"1"_s});
    QWidget form;
    auto *txtCode = new QLineEdit(&form);
    auto *txtName = new QLineEdit(&form);
    QStringList listed;
    int columns = 0;
    // Row 0 is already a name, so the loop starts there; a heading would show up in the compared
    // list.
    whenPickListShows([&](QDialog *list) {
        for (int row = 0; row < grid(list)->Rows(); ++row)
            listed << grid(list)->TextMatrix(row, 0);
        columns = grid(list)->Cols();
    });
    int key = 'z';
    // The value 1 travels beside the condition and is bound to its question mark. The order is
    // turned round by DESC, and the empty field list keeps the default fields while the last
    // argument asks for three columns.
    kit::ShowMasterPickList(
        key, u"TestMaster"_s, txtCode, txtName, nullptr, {u"Tag = ?", {1}}, u"Name DESC", {}, 3);
    QCOMPARE(listed, (QStringList{u"CHANDU"_s, u"BINA"_s}));
    QCOMPARE(columns, 3);
}

void tst_frmHelpMasterList::blankCodeIsNeverReturned()
{
    support::Fixture fixture;
    // Inserted directly because addRows gives its names numbered codes, and this row needs a code
    // of one blank.
    db::run(fixture.db(),
            u"INSERT INTO TestMaster (Code, Name) VALUES (?, ?)"_s,
            {u" "_s, u"NOBODY"_s});
    QWidget form;
    auto *txtCode = new QLineEdit(u"9"_s, &form);
    auto *txtName = new QLineEdit(u"SOMEONE"_s, &form);
    whenPickListShows([&](QDialog *list) { list->findChild<QPushButton *>(u"cmdOk"_s)->click(); });
    int key = 'n';
    kit::ShowMasterPickList(key, u"TestMaster"_s, txtCode, txtName, nullptr);
    // Ok on a row with a blank code counts as taking nothing: the old 9 and SOMEONE are cleared as
    // well, and NOBODY is not written.
    QCOMPARE(txtCode->text(), QString());
    QCOMPARE(txtName->text(), QString());
}

void tst_frmHelpMasterList::listThatCannotBeReadKeepsBoxes()
{
    support::Fixture fixture;
    QWidget form;
    auto *txtCode = new QLineEdit(u"9"_s, &form);
    auto *txtName = new QLineEdit(u"SOMEONE"_s, &form);
    int key = 'n';
    // No callback is set, because the statement fails before a list can show.
    kit::ShowMasterPickList(key, u"NoSuchTable"_s, txtCode, txtName, nullptr);
    // The key is used up even on failure, so the letter is not typed into the name box afterwards.
    QCOMPARE(key, 0);
    // The failure is reported through a message ending in the name of the function, which the
    // fixture keeps for reading.
    QVERIFY(fixture.messages().lastText().endsWith(u"in module:ShowMasterPickList"_s));
    QCOMPARE(txtCode->text(), u"9"_s);
    QCOMPARE(txtName->text(), u"SOMEONE"_s);
}

HOSPITAL_TEST(tst_frmHelpMasterList)
#include "tst_frmHelpMasterList.moc"

/*
 * Plays a user's keystrokes against a unit picker, first as a header box with a code box beside
 * it, then as the boxes that open over the cells of an entry grid. A test creates a Fixture, adds
 * the rows it needs, and builds HeaderForm or GridForm after that, because their constructors fill
 * the lists at once. Text and keys go in through QTest, and moving the focus elsewhere stands for
 * leaving the box. Results are read back from the boxes or the grid cells, and from the last
 * message the fixture collected.
 */
#include <kit/lines/entry_grid.h>
#include <kit/pick/master_picker.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/test_master.h>

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

// The sample master: codes 1 to 4 in this order; listed by name GM, KG, ML, MLS.
const QStringList units{u"GM"_s, u"ML"_s, u"MLS"_s, u"KG"_s};

// A header box picking a unit, with its code box and a box to leave to.
struct HeaderForm
{
    // The default member initialisers below run before this body, so the three boxes already exist
    // as children of form when the layout takes them.
    explicit HeaderForm(kit::Unmatched unmatched)
    {
        auto *layout = new QVBoxLayout(&form);
        for (QLineEdit *box : {name, code, other})
            layout->addWidget(box);
        kit::PickerOptions options;
        options.source = {u"TestMaster"_s};
        options.unmatched = unmatched;
        options.refusal = u"Unit not in the list"_s;
        picker =
            new kit::MasterPicker(name, kit::MasterPicker::makeList(&form, u"msgHelp"_s), options);
        // From here a pick also fills the code box, and unknown text that is kept empties it; the
        // tests judge a pick by both boxes.
        picker->writeCodeTo(code);
        picker->fill(db::connection());
        form.resize(400, 300);
        form.show();
        form.activateWindow();
        // Leaving a box is a focus change, and a widget gets the keyboard focus only in an active
        // window, so nothing is typed before the form is active.
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

    // Declared first because the boxes take its address as their parent. Being first it is also
    // destroyed last, and its destructor deletes them.
    QWidget form;
    QLineEdit *name = new QLineEdit(&form);
    QLineEdit *code = new QLineEdit(&form);
    QLineEdit *other = new QLineEdit(&form);
    kit::MasterPicker *picker = nullptr;
};

// Grid columns: 1 unit (kept when unknown), 2 quantity, 3 unit (refused when unknown), 4 note;
// the codes of the units in 5 and 6. The keys move between columns 1 and 4.
struct GridForm
{
    // Of the three rows the first is fixed, which leaves rows 1 and 2 as entry lines; where a test
    // speaks of the last line it means row 2.
    GridForm()
    {
        auto *layout = new QVBoxLayout(&form);
        layout->addWidget(grid);
        layout->addWidget(cmdSave);
        // EntryGrid is handed the form and the grid but not this button, yet its boxes stay shut
        // while the button is hidden. The button therefore has to remain a child of the form.
        cmdSave->setObjectName(u"cmdSave"_s);
        grid->setCols(7);
        grid->setRows(3);
        grid->setFixedRows(1);
        kit::EntryColumn kept;
        kept.column = 1;
        kept.boxName = u"txtKept"_s;
        kept.listName = u"msgKept"_s;
        kept.source = {u"TestMaster"_s};
        kept.codeColumn = 5;
        // Captures this, so the form must stay where it was built; the QWidget member already
        // rules out copying it.
        kept.changed = [this](int row) { changes << row; };
        kit::EntryColumn qty;
        qty.column = 2;
        qty.kind = kit::EntryColumn::Kind::Value;
        qty.boxName = u"txtQty"_s;
        // Copied once kept is complete, so each difference has to be overwritten below. A setting
        // added to kept later is inherited here as well unless it is reset.
        kit::EntryColumn refused = kept;
        refused.column = 3;
        refused.boxName = u"txtRefused"_s;
        refused.listName = u"msgRefused"_s;
        refused.codeColumn = 6;
        refused.unmatched = kit::Unmatched::Refuse;
        refused.refusal = u"Unit not in the list"_s;
        // Without this reset a change in column 3 would be logged in changes too, while the cell
        // test expects an entry for column 1 alone.
        refused.changed = {};
        kit::EntryColumn note;
        note.column = 4;
        note.kind = kit::EntryColumn::Kind::Text;
        note.boxName = u"txtNote"_s;
        entry = new kit::EntryGrid(&form, grid, 1, 4, {kept, qty, refused, note});
        entry->fillLists(db::connection());
        form.resize(700, 400);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

    // Opens the cell's box, as a click on the cell does.
    QLineEdit *edit(int row, int col)
    {
        // The grid takes the focus before the current cell moves, which also takes it away from a
        // box or button that held it.
        grid->setFocus();
        grid->setCurrentCell(row, col);
        QLineEdit *box = entry->box(col);
        // Null covers both a column without a box and a box that stayed hidden, so callers can
        // test one result for "did not open".
        return box && box->isVisible() ? box : nullptr;
    }

    QWidget form;
    ui::FlexGrid *grid = new ui::FlexGrid(&form);
    QPushButton *cmdSave = new QPushButton(&form);
    kit::EntryGrid *entry = nullptr;
    QList<int> changes;
};

} // namespace

// QtTest runs a slot ending in _data first and then calls the slot of the same name once for each
// row it added.
class tst_master_picker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void headerBoxPicks_data();
    void headerBoxPicks();
    void arrowsWalkTheListAndPick();
    void cellTakesWhatItsColumnTakes_data();
    void cellTakesWhatItsColumnTakes();
    void enterMovesOnAndMakesTheNextLine();
    void boxesOpenOnlyWhileEditing();
    void listShowsWholeInsideTheWindow();
};

// QtTest calls this once before the other slots, so the test master is declared before the first
// Fixture is built.
void tst_master_picker::initTestCase()
{
    testmaster::declare();
}

void tst_master_picker::headerBoxPicks_data()
{
    QTest::addColumn<bool>("refuses");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("keys"); // pressed after the typing, before leaving
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");

    const int enter = Qt::Key_Return;
    const int esc = Qt::Key_Escape;
    const int down = Qt::Key_Down;
    // The box starts on GM (code 1).
    QTest::newRow("first name beginning so, by Enter")
        << false << u"m"_s << QList{enter} << u"ML"_s << u"2"_s << QString();
    // No key is pressed, so the focus change alone has to turn "kg" into the listed name and its
    // code.
    QTest::newRow("typed in small letters, by leaving")
        << false << u"kg"_s << QList<int>{} << u"KG"_s << u"4"_s << QString();
    // MLS is the exact match here although ML comes before it in the list; case makes no
    // difference. Refusing mode shows that the closed list does not make a known name unknown.
    QTest::newRow("exact name, the list closed by Esc")
        << true << u"mls"_s << QList{esc} << u"MLS"_s << u"3"_s << QString();
    // Typing "ml" stands on ML, Down goes on to MLS (code 3), and Esc returns to the typed "ml".
    // Leaving then resolves that text, which gives ML and code 2 rather than 3.
    QTest::newRow("Esc puts back the typing, not the arrows' pick")
        << false << u"ml"_s << QList{down, esc} << u"ML"_s << u"2"_s << QString();
    // The kept text comes out in capitals, and the code 1 of the earlier GM must not survive
    // beside it.
    QTest::newRow("unknown text kept without a code")
        << false << u"xy"_s << QList<int>{} << u"XY"_s << QString() << QString();
    QTest::newRow("unknown text refused with a message, name and code back")
        << true << u"xy"_s << QList<int>{} << u"GM"_s << u"1"_s << u"Unit not in the list"_s;
    // Matching runs one way: typed text may be the beginning of a name, but a name that is the
    // beginning of the typed text, as MLS is of "mlsx", does not count.
    QTest::newRow("a name with more after it is no name of the list")
        << true << u"mlsx"_s << QList{esc} << u"GM"_s << u"1"_s << u"Unit not in the list"_s;
    // An empty box is a valid answer even in refusing mode: no message comes, and the code is
    // emptied with the name.
    QTest::newRow("emptied") << true << QString() << QList<int>{} << QString() << QString()
                             << QString();
}

// Starts from a settled pick, GM with code 1, so that a refusal has something to return to. The
// name is then erased and retyped, the extra keys are pressed, and leaving the box settles
// whatever is still open.
void tst_master_picker::headerBoxPicks()
{
    QFETCH(bool, refuses);
    QFETCH(QString, typed);
    QFETCH(QList<int>, keys);
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QString, message);
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), units);
    HeaderForm f(refuses ? kit::Unmatched::Refuse : kit::Unmatched::Keep);
    f.name->setText(u"GM"_s);
    // Set after the name, because a change of the name's text can empty the code box, as clear()
    // does in arrowsWalkTheListAndPick.
    f.code->setText(u"1"_s);
    f.name->setFocus();
    f.name->selectAll();
    // Everything is selected, so one Backspace empties the box. In the "emptied" row this is the
    // whole edit, since keyClicks with an empty string sends nothing.
    QTest::keyClick(f.name, Qt::Key_Backspace);
    QTest::keyClicks(f.name, typed);
    QCOMPARE(f.picker->list()->isVisible(), !typed.isEmpty());
    for (const int key : keys)
        QTest::keyClick(f.name, Qt::Key(key));
    f.other->setFocus();
    QVERIFY(!f.picker->list()->isVisible());
    QCOMPARE(f.name->text(), name);
    QCOMPARE(f.code->text(), code);
    QCOMPARE(fixture.messages().lastText(), message);
}

// Unlike typing, an arrow key picks at once: "k" stands on KG, and Down moves to ML and writes
// both name and code before Enter is pressed.
void tst_master_picker::arrowsWalkTheListAndPick()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), units);
    HeaderForm f(kit::Unmatched::Keep);
    f.name->setFocus();
    QTest::keyClicks(f.name, u"k"_s);
    QCOMPARE(f.code->text(), QString()); // typing alone picks nothing
    QTest::keyClick(f.name, Qt::Key_Down);
    QCOMPARE(f.name->text(), u"ML"_s);
    QCOMPARE(f.code->text(), u"2"_s);
    // The picked name is left selected, so the next letter typed would replace it instead of being
    // added to it.
    QCOMPARE(f.name->selectedText(), u"ML"_s);
    QTest::keyClick(f.name, Qt::Key_Return);
    QVERIFY(!f.picker->list()->isVisible());
    QTest::keyClick(f.name, Qt::Key_Up); // the closed list walks as well
    QCOMPARE(f.name->text(), u"KG"_s);
    QCOMPARE(f.code->text(), u"4"_s);
    // Emptying the box from code, without a key press, also has to drop the code.
    f.name->clear();
    QCOMPARE(f.code->text(), QString());
}

void tst_master_picker::cellTakesWhatItsColumnTakes_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("keys"); // then the box is left for another control if open
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("code"); // in the column's code column, when it has one
    QTest::addColumn<QString>("message");

    const int enter = Qt::Key_Return;
    const int esc = Qt::Key_Escape;
    const int down = Qt::Key_Down;
    const QList<int> none;
    // Row 1 holds KG (code 4) in both unit columns, 7 in the quantity, "old" in the note.
    QTest::newRow("unit picked by Enter")
        << 1 << u"ml"_s << QList{enter} << u"ML"_s << u"2"_s << QString();
    // Esc closes the list first, so Enter meets the bare text "gm" and has to find GM by its name,
    // not by the list's current row.
    QTest::newRow("unit named exactly")
        << 3 << u"gm"_s << QList{esc, enter} << u"GM"_s << u"1"_s << QString();
    QTest::newRow("unknown unit kept, with no code")
        << 1 << u"zz"_s << QList{enter} << u"ZZ"_s << QString() << QString();
    // A refusal must leave the pair whole: neither the name KG nor its code 4 may change alone.
    QTest::newRow("unknown unit refused, the cell as it was")
        << 3 << u"zz"_s << QList{enter} << u"KG"_s << u"4"_s << u"Unit not in the list"_s;
    QTest::newRow("unit left for another control")
        << 1 << u"m"_s << none << u"ML"_s << u"2"_s << QString();
    QTest::newRow("emptied unit loses its code")
        << 1 << QString() << QList{enter} << QString() << QString() << QString();
    // The first Esc closes the list and leaves the box open; the second closes the box and gives
    // back KG with code 4. A quantity or a note has no list, so one Esc is enough there.
    QTest::newRow("Esc closes the list, then puts the unit back")
        << 1 << u"g"_s << QList{esc, esc} << u"KG"_s << u"4"_s << QString();
    // The cell takes the number and not the text, so "12.50" is stored as 12.5.
    QTest::newRow("quantity: its leading number")
        << 2 << u"12.50"_s << QList{enter} << u"12.5"_s << QString() << QString();
    QTest::newRow("quantity left for another control")
        << 2 << u"3"_s << none << u"3"_s << QString() << QString();
    QTest::newRow("Esc puts the quantity back")
        << 2 << u"3"_s << QList{esc} << u"7"_s << QString() << QString();
    // Small letters and the blank survive in a note, whereas unit names end up in capitals.
    QTest::newRow("note kept as typed")
        << 4 << u"after meals"_s << QList{down} << u"after meals"_s << QString() << QString();
    QTest::newRow("note kept when the box is left")
        << 4 << u"twice"_s << none << u"twice"_s << QString() << QString();
    QTest::newRow("Esc puts the note back")
        << 4 << u"twice"_s << QList{esc} << u"old"_s << QString() << QString();
}

// Fills row 1 directly, edits one cell through its box and compares the cell, its code and the
// message. Filling cells from code must not count as a change: a row that ends on KG expects
// changes to be empty.
void tst_master_picker::cellTakesWhatItsColumnTakes()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QList<int>, keys);
    QFETCH(QString, cell);
    QFETCH(QString, code);
    QFETCH(QString, message);
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), units);
    GridForm f;
    const QList<std::pair<int, QString>> row1{
        {1, u"KG"_s}, {2, u"7"_s}, {3, u"KG"_s}, {4, u"old"_s}, {5, u"4"_s}, {6, u"4"_s}};
    for (const auto &[c, text] : row1)
        f.grid->setTextMatrix(1, c, text);
    QLineEdit *box = f.edit(1, col);
    QVERIFY(box);
    // The box opens with the cell's whole text selected, which is why a single Backspace can empty
    // it.
    QCOMPARE(box->selectedText(), f.grid->TextMatrix(1, col));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
    for (const int key : keys)
        QTest::keyClick(box, Qt::Key(key));
    // Enter or the last Esc has usually closed the box by now; one that is still open is left
    // through the button, which must store the text as well.
    if (box->isVisible())
        f.cmdSave->setFocus();
    QVERIFY(!box->isVisible());
    QCOMPARE(f.grid->TextMatrix(1, col), cell);
    // Only the unit columns have a code column, 1 with 5 and 3 with 6; for the others the fetched
    // code is not compared.
    if (col == 1 || col == 3)
        QCOMPARE(f.grid->TextMatrix(1, col == 1 ? 5 : 6), code);
    QCOMPARE(fixture.messages().lastText(), message);
    // The owner hears of a change of the first unit column, and only when it changed.
    QCOMPARE(f.changes, col == 1 && cell != u"KG"_s ? QList<int>{1} : QList<int>{});
}

void tst_master_picker::enterMovesOnAndMakesTheNextLine()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), units);
    GridForm f;
    QLineEdit *unit = f.edit(2, 1); // the last line
    QTest::keyClicks(unit, u"k"_s);
    QTest::keyClick(unit, Qt::Key_Return);
    QCOMPARE(f.grid->TextMatrix(2, 1), u"KG"_s);
    QCOMPARE(f.grid->Col(), 2);
    QCOMPARE(QApplication::focusWidget(), f.entry->box(2));
    // Each column has its own box, so the focused widget is asked for anew at each step. The third
    // Enter falls on column 4 of the last line, which has a unit, and adds row 3.
    for (int col = 2; col <= 4; ++col)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(f.grid->Rows(), 4); // a new line, the first column of it
    QCOMPARE(f.grid->Row(), 3);
    QCOMPARE(f.grid->Col(), 1);
    // Column 1 uses one box for all its rows, so the pointer taken on row 2 is the focused box on
    // row 3 as well.
    QCOMPARE(QApplication::focusWidget(), unit);
    // Enter on the last column of a line without a unit makes no line.
    QTest::keyClick(unit, Qt::Key_Left, Qt::ControlModifier); // back: the row above's last
    QCOMPARE(f.grid->Row(), 2);
    QCOMPARE(f.grid->Col(), 4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(f.grid->Col(), 3);
    // Row 3 is still empty, so Enter at its end returns to column 1 of the same row and the count
    // stays at 4.
    f.grid->setCurrentCell(3, 4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(f.grid->Rows(), 4);
    QCOMPARE(f.grid->Row(), 3);
    QCOMPARE(f.grid->Col(), 1);
}

void tst_master_picker::boxesOpenOnlyWhileEditing()
{
    support::Fixture fixture;
    GridForm f;
    QVERIFY(!f.edit(1, 0)); // no entry column
    // A hidden save button means the form is not being edited, and then even an entry column gives
    // no box.
    f.cmdSave->hide();
    QVERIFY(!f.edit(1, 1));
    f.cmdSave->show();
    f.grid->setTextMatrix(2, 1, u"ML"_s);
    QLineEdit *box = f.edit(2, 1);
    QVERIFY(box);
    QCOMPARE(box->text(), u"ML"_s);
    const QRect cell = f.grid->cellGeometry(2, 1);
    // cellGeometry counts from the grid's viewport while the box is placed in the form, so the
    // corner is mapped before the two are compared.
    QCOMPARE(box->pos(), f.grid->viewport()->mapTo(&f.form, cell.topLeft()));
    QVERIFY(box->width() < cell.width());
}

// A box at the window's right edge: the list was cut there, with a needless scroll bar.
void tst_master_picker::listShowsWholeInsideTheWindow()
{
    support::Fixture fixture;
    QStringList many;
    // Padded to two digits, 1 becomes "UNIT 01", so order by name equals order by number. With the
    // long name added the list has 13 rows.
    for (int i = 1; i <= 12; ++i)
        many << u"UNIT %1"_s.arg(i, 2, 10, QChar(u'0'));
    const QString longest = u"APPENDIX SURGERY WITH GENERAL ANAESTHESIA"_s;
    many << longest;
    testmaster::addRows(fixture.db(), many);
    HeaderForm header(kit::Unmatched::Keep);
    header.form.resize(400, 400);
    header.name->setFixedWidth(80);
    header.form.layout()->setAlignment(header.name, Qt::AlignRight);
    // Applies the new width and alignment now; otherwise the geometry read next could still be the
    // old one, since layouts are normally redone by a later event.
    header.form.layout()->activate();
    // Checks the set-up itself: in a form 400 wide the box must end beyond 380, or the list would
    // have room and the test would prove nothing.
    QCOMPARE(header.name->geometry().right() > header.form.width() - 20, true);
    header.name->setFocus();
    QTest::keyClick(header.name, 'u');
    auto *list = header.picker->list();
    QVERIFY(list->isVisible());
    QVERIFY2(
        header.form.rect().contains(list->geometry()),
        qPrintable(
            u"%1,%2 %3x%4"_s.arg(list->x()).arg(list->y()).arg(list->width()).arg(list->height())));
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    QVERIFY(list->columnWidth(0) <= list->viewport()->width());
    // Together with the line before, the column must fill the viewport to within 2 pixels: for a
    // viewport of 300 it may be 298 to 300 wide.
    QVERIFY(list->columnWidth(0) >= list->viewport()->width() - 2);
    // The longest name shows whole, however narrow the box.
    for (int row = 0; row < list->Rows(); ++row) {
        if (list->TextMatrix(row, 0) == longest)
            QVERIFY2(
                list->textWidth(row, 0) <= list->columnWidth(0),
                qPrintable(u"%1 in %2"_s.arg(list->textWidth(row, 0)).arg(list->columnWidth(0))));
    }
}

HOSPITAL_TEST(tst_master_picker)
#include "tst_master_picker.moc"

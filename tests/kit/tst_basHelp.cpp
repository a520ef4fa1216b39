/*
 * Tests the kit functions that lay an edit box over a grid cell, once as a lookup that follows a
 * help list and once as a number box. CompositionForm owns the widgets and the state those
 * functions share between calls: the text typed so far and the row and column it belongs to. The
 * tests call the key functions directly and then check grid, list, box and the key value, which
 * becomes 0 when the function has used the key.
 */
#include <core/data/lookups.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/test_master.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <kit/data/help_for_master.h>
#include <kit/entry/basHelp.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

// The measurement master: codes 1, 2, 3, 4 in this order.
const QStringList measurements{u"GM"_s, u"ML"_s, u"MLS"_s, u"KG"_s};

// A composition grid (columns 1 compound, 2 quantity, 3 measurement, 5 measurement code) with
// its overlay box and the measurement help list, as the medicine master lays them out.
struct CompositionForm
{
    CompositionForm()
    {
        form.resize(800, 500);
        // ShowTxtHelp() receives the form and not this button, so it can find it by name only; its
        // visibility stands for "editing".
        cmdSave->setObjectName(u"cmdSave"_s);
        msgCompound->setCols(6);
        msgCompound->setRows(3);
        msgCompound->setGeometry(10, 10, 600, 200);
        // Column 3 is the measurement, the column press() passes on, so a test that sets no cell
        // of its own types into row 1.
        msgCompound->setCurrentCell(1, 3);
        // Without a heading row the list rows count from 0, so ML is row 1 and carries code 2.
        msgHelp->setFixedRows(0);
        msgHelp->setCols(2);
        // The tab parts the two columns, name and code: "ML", then "2". The codes have to agree
        // with those the rows of the test master get.
        for (int i = 0; i < measurements.size(); ++i)
            msgHelp->AddItem(measurements.at(i) + u'\t' + QString::number(i + 1));
        msgHelp->setVisible(false);
        txtHelp->setVisible(false);
        // A child counts as visible only when its window is shown too; the box and the list,
        // hidden just above, stay hidden.
        form.show();
    }

    // Does what a line edit would do with the answer: a character from 32 upwards is inserted in
    // the form returned, so 'm' arrives as 'M'. Control codes such as 8 and 27 are not inserted,
    // and the function changes the box by itself.
    int press(int key)
    {
        const int used =
            kit::txtHelpKeyPress(key, msgHelp, txtHelp, msgCompound, help, findText, storedRow, 3);
        if (used >= 32)
            txtHelp->insert(QChar(used));
        return used;
    }

    // The 1 and 3 are the first and last columns that Enter walks through. The key goes by
    // reference so that the caller sees whether it was used.
    void keyDown(int &key, Qt::KeyboardModifiers shift)
    {
        kit::txtHelpKeyDown(
            key, shift, msgHelp, txtHelp, msgCompound, help, findText, storedCol, storedRow, 1, 3);
    }

    // The number box over columns 1 to 3.
    void valueKeyDown(int &key, Qt::KeyboardModifiers shift, bool &typed)
    {
        kit::txtValueKeyDown(key, shift, msgCompound, txtHelp, storedRow, storedCol, 1, 3, typed);
    }

    // Declared before the widgets because their initialisers take its address as parent. As their
    // parent it also deletes them.
    QWidget form;
    QPushButton *cmdSave = new QPushButton(&form);
    ui::FlexGrid *msgCompound = new ui::FlexGrid(&form);
    ui::FlexGrid *msgHelp = new ui::FlexGrid(&form);
    QLineEdit *txtHelp = new QLineEdit(&form);
    kit::clsHelpForMaster help;
    QString findText;
    // Starts at 0 while the current cell is in row 1, so the first key meets a stored row that
    // differs from the current one.
    int storedRow = 0;
    int storedCol = 0;
};

// What the medicine master hands txtHelpLostFocus: the code of a measurement's name.
std::function<QString(const QString &)> codeOfName(const QSqlDatabase &db)
{
    // The connection handle is captured by value, so the function stays usable after codeOfName()
    // has returned. For "MLS" it gives "3".
    return [db](const QString &name) {
        return core::orEmpty::SearchValue(db, u"TestMaster"_s, {u"Name = ?", {name}}, u"Code"_s)
            .toString();
    };
}

} // namespace

class tst_basHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boxLiesOverItsOwnCellWhileSaving();
    void typingFollowsTheListPerRow();
    void escapeKeepsWhatWasTyped();
    void leavingTakesTheListsNameAndCode();
    void leavingAnEmptyBoxEmptiesTheCell();
    void enterInHelpBoxTakesListRowAndMovesOn();
    void numberBoxWritesLeadingNumber_data();
    void numberBoxWritesLeadingNumber();
    void numberBoxMovesDownAfterLastColumn();
};

// Qt Test runs this once ahead of all the tests, so the declaration is made before the first
// fixture is built.
void tst_basHelp::initTestCase()
{
    testmaster::declare();
}

void tst_basHelp::boxLiesOverItsOwnCellWhileSaving()
{
    support::Fixture fixture;
    CompositionForm f;
    f.msgCompound->setTextMatrix(1, 3, u"ML"_s);
    // Both start at -1, which no cell can have, so the 3 and the 1 checked later must have been
    // written by the call.
    int col = -1;
    int row = -1;
    kit::ShowTxtHelp(&f.form, f.txtHelp, f.msgCompound, 2, col, row);
    QVERIFY(!f.txtHelp->isVisible()); // another column's box
    f.cmdSave->setVisible(false);
    kit::ShowTxtHelp(&f.form, f.txtHelp, f.msgCompound, 3, col, row);
    QVERIFY(!f.txtHelp->isVisible()); // not editing

    f.cmdSave->setVisible(true);
    kit::ShowTxtHelp(&f.form, f.txtHelp, f.msgCompound, 3, col, row);
    QVERIFY(f.txtHelp->isVisible());
    QCOMPARE(col, 3);
    QCOMPARE(row, 1);
    QCOMPARE(f.txtHelp->text(), u"ML"_s);
    // The whole text is selected, so the first key typed replaces the old value.
    QCOMPARE(f.txtHelp->selectedText(), u"ML"_s);
    const QRect cell = f.msgCompound->cellGeometry(1, 3);
    // The cell rectangle is measured in the grid's viewport while the box is a child of the form,
    // so the corner has to be mapped before the positions can be compared.
    const QPoint at = f.msgCompound->viewport()->mapTo(&f.form, cell.topLeft());
    QCOMPARE(f.txtHelp->pos(), at);
    QVERIFY(f.txtHelp->width() < cell.width());
}

void tst_basHelp::typingFollowsTheListPerRow()
{
    support::Fixture fixture;
    CompositionForm f;
    QCOMPARE(f.press('m'), int('M'));
    f.press('l');
    QCOMPARE(f.findText, u"ML"_s);
    QVERIFY(f.msgHelp->isVisible());
    // Both ML and MLS begin with "ML"; the first of them in the list is chosen, and its code is
    // ready in getID.
    QCOMPARE(f.msgHelp->Row(), 1);
    QCOMPARE(f.help.getID, u"2"_s);

    // 8 is backspace: it shortens the search text from "ML" to "M".
    f.press(8);
    QCOMPARE(f.findText, u"M"_s);
    f.findText.clear();
    f.press(8); // nothing to drop: only the box changes
    QCOMPARE(f.findText, QString());

    f.msgCompound->setRow(2); // another row of the grid starts afresh
    f.press('k');
    QCOMPARE(f.findText, u"K"_s);
    QCOMPARE(f.msgHelp->Row(), 3);
}

void tst_basHelp::escapeKeepsWhatWasTyped()
{
    support::Fixture fixture;
    CompositionForm f;
    f.press('m');
    f.press('l');
    // Moves the list away from the typed text, so the check can tell which of the two Escape (27)
    // writes: the cell gets ML, not the MLS of the list.
    f.msgHelp->setRow(2); // the list shows MLS
    f.press(27);
    QCOMPARE(f.msgCompound->TextMatrix(1, 3), u"ML"_s);
    QCOMPARE(f.txtHelp->text(), u"ML"_s);
    QVERIFY(!f.msgHelp->isVisible());
}

void tst_basHelp::leavingTakesTheListsNameAndCode()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), measurements);
    CompositionForm f;
    f.press('m');
    f.press('l');
    f.press('s');
    // 3 is the column for the name and 5 the one for the code, which the function passed last
    // looks up from the name.
    kit::txtHelpLostFocus(
        f.msgHelp, f.txtHelp, f.msgCompound, f.findText, 3, 5, codeOfName(fixture.db()));
    QVERIFY(!f.msgHelp->isVisible());
    QCOMPARE(f.msgCompound->TextMatrix(1, 3), u"MLS"_s);
    QCOMPARE(f.msgCompound->TextMatrix(1, 5), u"3"_s);
}

void tst_basHelp::leavingAnEmptyBoxEmptiesTheCell()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), measurements);
    CompositionForm f;
    f.msgCompound->setTextMatrix(1, 3, u"GM"_s);
    f.msgCompound->setTextMatrix(1, 5, u"1"_s);
    // Search text left over from earlier typing must not win over the empty box, and it is cleared
    // as well.
    f.findText = u"G"_s;
    kit::txtHelpLostFocus(
        f.msgHelp, f.txtHelp, f.msgCompound, f.findText, 3, 5, codeOfName(fixture.db()));
    QCOMPARE(f.findText, QString());
    QCOMPARE(f.msgCompound->TextMatrix(1, 3), QString());
    // The code cell gets a single blank, not an empty string, so code that tests it for emptiness
    // has to allow for that.
    QCOMPARE(f.msgCompound->TextMatrix(1, 5), u" "_s);
}

void tst_basHelp::enterInHelpBoxTakesListRowAndMovesOn()
{
    support::Fixture fixture;
    CompositionForm f;
    f.msgCompound->setCurrentCell(2, 3); // the last row, the last column
    // One letter is enough: K selects KG in the list, and Enter writes that full name, whereas
    // Escape would keep the typed text.
    f.press('k');
    int key = Qt::Key_Return;
    f.keyDown(key, Qt::NoModifier);
    QCOMPARE(key, 0);
    QCOMPARE(f.msgCompound->TextMatrix(2, 3), u"KG"_s);
    // Enter on the last column of the last row appends a row and goes to its first column: from
    // row 2, column 3 to row 3, column 1.
    QCOMPARE(f.msgCompound->Rows(), 4);
    QCOMPARE(f.msgCompound->Row(), 3);
    QCOMPARE(f.msgCompound->Col(), 1);

    key = Qt::Key_Return; // Shift+Enter on the first column: the last column of the row above
    f.keyDown(key, Qt::ShiftModifier);
    QCOMPARE(f.msgCompound->Row(), 2);
    QCOMPARE(f.msgCompound->Col(), 3);
    key = Qt::Key_Left; // Ctrl+Left: one column left
    f.keyDown(key, Qt::ControlModifier);
    QCOMPARE(f.msgCompound->Col(), 2);
    QCOMPARE(key, 0);
}

void tst_basHelp::numberBoxWritesLeadingNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("decimal") << u"12.50"_s << u"12.5"_s;
    QTest::newRow("leading number") << u" 5mg"_s << u"5"_s;
    QTest::newRow("empty") << QString() << u"0"_s;
    QTest::newRow("no number") << u"abc"_s << u"0"_s;
    // Guards against exponent notation: general number formatting with six digits would write
    // 2.5e+06.
    QTest::newRow("large") << u"2500000"_s << u"2500000"_s;
}

void tst_basHelp::numberBoxWritesLeadingNumber()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    support::Fixture fixture;
    CompositionForm f;
    f.msgCompound->setCurrentCell(1, 2);
    f.txtHelp->setText(typed);
    bool typedFlag = true;
    // The Enter key of the number pad has its own key code and modifier and must act like Return.
    int key = Qt::Key_Enter;
    f.valueKeyDown(key, Qt::KeypadModifier, typedFlag);
    QCOMPARE(key, 0);
    QCOMPARE(f.msgCompound->TextMatrix(1, 2), written);
    QCOMPARE(f.msgCompound->Col(), 3);
    // The flag that marks the box as typed in is cleared once its value is in the cell.
    QVERIFY(!typedFlag);
}

void tst_basHelp::numberBoxMovesDownAfterLastColumn()
{
    support::Fixture fixture;
    CompositionForm f;
    f.msgCompound->setCurrentCell(2, 3);
    f.txtHelp->setText(u"1"_s);
    bool typedFlag = true;
    int key = Qt::Key_Return;
    // An empty compound: stay in the row, at its first column.
    f.valueKeyDown(key, Qt::NoModifier, typedFlag);
    QCOMPARE(f.msgCompound->Rows(), 3);
    QCOMPARE(f.msgCompound->Row(), 2);
    QCOMPARE(f.msgCompound->Col(), 1);
    // With a compound: one new row, and down to it.
    f.msgCompound->setTextMatrix(2, 1, u"PARACETAMOL"_s);
    f.msgCompound->setCol(3);
    key = Qt::Key_Return;
    f.valueKeyDown(key, Qt::NoModifier, typedFlag);
    QCOMPARE(f.msgCompound->Rows(), 4);
    QCOMPARE(f.msgCompound->Row(), 3);
    QCOMPARE(f.msgCompound->Col(), 1);
    // Shift+Enter from the middle column moves nothing.
    f.msgCompound->setCol(2);
    key = Qt::Key_Return;
    // The move does not happen, yet the key is still set to 0, so it counts as used.
    f.valueKeyDown(key, Qt::ShiftModifier, typedFlag);
    QCOMPARE(f.msgCompound->Col(), 2);
    QCOMPARE(key, 0);
}

HOSPITAL_TEST(tst_basHelp)
#include "tst_basHelp.moc"

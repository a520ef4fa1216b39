/*
 * Drives the bill line editor and the operation-team dialog through keys, buttons and modal
 * dialogs, then reads back the grid, the focus and the outcome. The key cases are lists of steps
 * that play() sends to whatever has the focus, so a wrong move of the focus also spoils the values
 * after it. kit::lineNotKept is tested without a form. In the share cases the Doctors button opens
 * the assistants' dialog and then the main doctors', and the shares end up in the editor's team
 * grid. Grids are compared as lists of texts.
 */
#include <kit/lines/operation_team.h>
#include <kit/lines/typed_lines.h>
#include <kit/pick/frmBillOther.h>
#include <kit/pick/frmOperationAssistantDoctor.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using support::child;

// The line editor of the bills and its operation-team step: the keys of its boxes, Delete Row,
// OK, Cancel and the close box; the operation-team dialog's Add and Delete Row; the main
// doctors' share.
class tst_line_editor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editorKeys_data();
    void editorKeys();
    void linesNotKept_data();
    void linesNotKept();
    void deleteRow_data();
    void deleteRow();
    void outcomeTellsTheOpener_data();
    void outcomeTellsTheOpener();
    void dentalEditorIsTheLineEditorRenamed();
    void addKeepsTheDoctorsStillChosen();
    void deleteRowMovesCodesWithNames();
    void doctorsSplitTheOperation_data();
    void doctorsSplitTheOperation();

private:
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

// The grid's lines from row 1, "description|amount" (or "name|amount|code").
QStringList lines(const ui::FlexGrid *grid)
{
    // Row 0 holds the headings and is left out. The cells are read, not the box over them, so text
    // typed but not yet stored does not show.
    QStringList found;
    for (int row = 1; row < grid->Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid->Cols(); ++col)
            cells << grid->TextMatrix(row, col);
        found << cells.join(u'|');
    }
    return found;
}

QList<kit::TypedLine> typed(const QStringList &texts)
{
    // section() gives an empty string for a part that is not there, so "A|" and "A" both make a
    // line without an amount.
    QList<kit::TypedLine> result;
    for (const QString &text : texts)
        result.append({text.section(u'|', 0, 0), text.section(u'|', 1, 1)});
    return result;
}

// Runs the steps on whatever has the focus: "type:<text>", "away" (a click on another
// control), or keys as QKeySequence writes them.
void play(QWidget &form, const QStringList &steps)
{
    // The focus is looked up anew at each step, as the step before may have moved it. "away" sets
    // the focus instead of clicking, since a click on Delete Row would ask its question. QVERIFY2
    // leaves only this helper: after a failed step the calling test runs on, though it is marked
    // as failed.
    for (const QString &step : steps) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus, qPrintable(step));
        if (step.startsWith(u"type:"))
            QTest::keyClicks(focus, step.mid(5));
        else if (step == u"away")
            child<QPushButton>(form, u"cmdDeleteRow"_s)->setFocus(Qt::MouseFocusReason);
        else {
            // The first combination of the sequence is the one sent, so a step is a single key
            // with its modifiers.
            const QKeyCombination key = QKeySequence::fromString(step)[0];
            QTest::keyClick(focus, key.key(), key.keyboardModifiers());
        }
    }
}

void addDoctors(const QSqlDatabase &db)
{
    // Four consultants and one doctor who is none. REFERRER is the one with a commission, 10,
    // which the share cases use; the Add list must not offer him.
    db::run(db,
            u"INSERT INTO Doctor (Code, Name, Consultant, Comm) VALUES ('A', 'ANIL', 1, 0),"
            u" ('B', 'BINA', 1, 0), ('C', 'CHANDRA', 1, 0), ('D', 'DEV', 1, 0),"
            u" ('R', 'REFERRER', 0, 10)"_s);
}

// A team grid of the editor: one row a doctor code, flagged as the kind, with its amount.
void fillTeam(ui::FlexGrid *grid, const QStringList &doctors, bool assistants)
{
    // A doctor is written "A=1000", code and then amount. There is no heading here: row 0 is the
    // first doctor. The two flags are set opposite to each other, so a row is either an
    // assistant's or a main doctor's.
    grid->setRows(0);
    for (const QString &doctor : doctors) {
        const int row = grid->Rows();
        grid->setRows(row + 1);
        grid->setTextMatrix(row, kit::team::assistantColumn, kit::team::truth(assistants));
        grid->setTextMatrix(row, kit::team::mainColumn, kit::team::truth(!assistants));
        grid->setTextMatrix(row, kit::team::shareColumn, doctor.section(u'=', 1));
        grid->setTextMatrix(row, kit::team::doctorColumn, doctor.section(u'=', 0, 0));
    }
}

QStringList team(const ui::FlexGrid *grid)
{
    QStringList found;
    for (int row = 0; row < grid->Rows(); ++row)
        found << grid->TextMatrix(row, kit::team::doctorColumn) + u'='
                     + grid->TextMatrix(row, kit::team::shareColumn);
    return found;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function, and around each data row of one,
// so planned answers and the message log do not carry over from one case to the next.
void tst_line_editor::init()
{
    m_fixture = std::make_unique<support::Fixture>();
}

void tst_line_editor::cleanup()
{
    m_fixture.reset();
}

void tst_line_editor::editorKeys_data()
{
    QTest::addColumn<QStringList>("preload");
    QTest::addColumn<QPoint>("start"); // (column, row)
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("focus"); // box, row, column after the steps

    const QStringList a{u"A|"_s};
    // Enter stores the amount as a number, 12.5, and goes on to the next line. Leaving the box by
    // a change of focus, as in the next case, keeps the characters typed.
    QTest::newRow("Enter stores the number")
        << a << QPoint(1, 1) << QStringList{u"type:12.50"_s, u"Return"_s}
        << QStringList{u"A|12.5"_s, u"|"_s} << u"txtDescription 2 0"_s;
    QTest::newRow("leaving stores the text as typed")
        << a << QPoint(1, 1) << QStringList{u"type:12.50"_s, u"away"_s}
        << QStringList{u"A|12.50"_s, u"|"_s} << u"cmdDeleteRow 1 1"_s;
    QTest::newRow("Enter on the last line adds exactly one")
        << QStringList{} << QPoint(0, 1)
        << QStringList{u"type:X"_s, u"Return"_s, u"type:5"_s, u"Return"_s}
        << QStringList{u"X|5"_s, u"|"_s} << u"txtDescription 2 0"_s;
    // Without the letter the text is 1.2.3, and reading stops at the second point.
    QTest::newRow("letters are dropped, the number read")
        << a << QPoint(1, 1) << QStringList{u"type:1a.2.3"_s, u"Return"_s}
        << QStringList{u"A|1.2"_s, u"|"_s} << u"txtDescription 2 0"_s;
    // The signs get into the box, but no number starts with +-, so the amount is 0 and the 5 is
    // not reached.
    QTest::newRow("signs alone read as 0")
        << a << QPoint(1, 1) << QStringList{u"type:+-5"_s, u"Return"_s}
        << QStringList{u"A|0"_s, u"|"_s} << u"txtDescription 2 0"_s;
    QTest::newRow("Up stores what was typed")
        << QStringList{u"A|1"_s, u"B|2"_s} << QPoint(1, 2) << QStringList{u"type:7"_s, u"Up"_s}
        << QStringList{u"A|1"_s, u"B|7"_s, u"|"_s} << u"txtAmount 1 1"_s;
    QTest::newRow("Enter on an empty description goes to its amount")
        << QStringList{} << QPoint(0, 1) << QStringList{u"Return"_s} << QStringList{u"|"_s}
        << u"txtAmount 1 1"_s;
    QTest::newRow("Shift+Enter in a description goes up a line")
        << QStringList{u"A|1"_s, u"B|2"_s, u"C|3"_s} << QPoint(0, 3)
        << QStringList{u"Shift+Return"_s} << QStringList{u"A|1"_s, u"B|2"_s, u"C|3"_s, u"|"_s}
        << u"txtDescription 2 0"_s;
    QTest::newRow("Shift+Enter on the first line stays")
        << a << QPoint(0, 1) << QStringList{u"Shift+Return"_s} << QStringList{u"A|"_s, u"|"_s}
        << u"txtDescription 1 0"_s;
    // The 4 is still in the box only: the key neither stores it nor moves on, so the cell reads
    // empty.
    QTest::newRow("Shift+Enter in an amount does nothing")
        << a << QPoint(1, 1) << QStringList{u"type:4"_s, u"Shift+Return"_s}
        << QStringList{u"A|"_s, u"|"_s} << u"txtAmount 1 1"_s;
    QTest::newRow("Tab goes from a description to its amount")
        << QStringList{} << QPoint(0, 1) << QStringList{u"type:X"_s, u"Tab"_s}
        << QStringList{u"X|"_s} << u"txtAmount 1 1"_s;
    QTest::newRow("Tab from an amount goes on to the next line, as Enter does")
        << a << QPoint(1, 1) << QStringList{u"type:12.50"_s, u"Tab"_s}
        << QStringList{u"A|12.5"_s, u"|"_s} << u"txtDescription 2 0"_s;
    QTest::newRow("Tab from the last line's amount adds a line")
        << QStringList{} << QPoint(0, 1)
        << QStringList{u"type:X"_s, u"Tab"_s, u"type:5"_s, u"Tab"_s}
        << QStringList{u"X|5"_s, u"|"_s} << u"txtDescription 2 0"_s;
    // Tab must offer a way out of the lines. On a line with neither description nor amount it goes
    // to OK, where Enter would go to the amount. An amount alone, as in the next case, is enough
    // to keep Tab in the line.
    QTest::newRow("Tab from an empty line leaves for OK")
        << a << QPoint(0, 2) << QStringList{u"Tab"_s} << QStringList{u"A|"_s, u"|"_s}
        << u"cmdOK 2 0"_s;
    QTest::newRow("Tab from an empty description of a line with an amount goes to the amount")
        << QStringList{u"|7"_s} << QPoint(0, 1) << QStringList{u"Tab"_s}
        << QStringList{u"|7"_s, u"|"_s} << u"txtAmount 1 1"_s;
    QTest::newRow("Shift+Tab from an amount goes back to its description")
        << a << QPoint(1, 1) << QStringList{u"Shift+Tab"_s} << QStringList{u"A|"_s, u"|"_s}
        << u"txtDescription 1 0"_s;
    QTest::newRow("Shift+Tab from a description goes back to the amount above")
        << QStringList{u"A|1"_s} << QPoint(0, 2) << QStringList{u"type:B"_s, u"Shift+Tab"_s}
        << QStringList{u"A|1"_s, u"B|"_s} << u"txtAmount 1 1"_s;
    QTest::newRow("Shift+Tab from the first cell leaves for the buttons over the lines")
        << a << QPoint(0, 1) << QStringList{u"Shift+Tab"_s} << QStringList{u"A|"_s, u"|"_s}
        << u"cmdDeleteRow 1 0"_s;
    // The checks at the end of editorKeys() want the editor still open and not accepted. The 4 has
    // not reached the cell, and the focus has not moved.
    QTest::newRow("Esc neither closes nor cancels")
        << a << QPoint(1, 1) << QStringList{u"type:4"_s, u"Escape"_s, u"Escape"_s}
        << QStringList{u"A|"_s, u"|"_s} << u"txtAmount 1 1"_s;
}

void tst_line_editor::editorKeys()
{
    QFETCH(QStringList, preload);
    QFETCH(QPoint, start);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    QFETCH(QString, focus);
    kit::frmBillOther editor;
    editor.preload(typed(preload));
    editor.show();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    auto *grid = editor.lineGrid();
    QCOMPARE(grid->objectName(), u"msgOther"_s);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"txtDescription"_s); // line 1 at once
    // The point holds the column in x and the row in y, while setCurrentCell takes the row first.
    grid->setCurrentCell(start.y(), start.x());
    play(editor, steps);
    QCOMPARE(lines(grid), expected);
    QCOMPARE(u"%1 %2 %3"_s.arg(QApplication::focusWidget()->objectName())
                 .arg(grid->Row())
                 .arg(grid->Col()),
             focus);
    // None of the steps may close the editor or count as OK, whatever else the case expects.
    QVERIFY(editor.isVisible());
    QVERIFY(!editor.accepted());
}

void tst_line_editor::linesNotKept_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("proposed");
    QTest::addColumn<QString>("refusal"); // "row column reason"; empty: every line may go on

    const QString deleteIt = u", or delete the line with Delete Row."_s;
    // 0.6 rounds to 1 and is kept. A negative amount is kept too, and blanks around a description
    // do no harm.
    QTest::newRow("lines kept") << QStringList{u"A|0.6"_s, u" B |-100"_s} << QStringList{}
                                << QString();
    // A proposed description still without an amount is passed over, and so are an empty line and
    // one that holds nothing but 0.
    QTest::newRow("blank lines and proposals left as proposed go without a word")
        << QStringList{u"OT Charge|"_s, u"|"_s, u"|0"_s} << QStringList{u"OT Charge"_s}
        << QString();
    QTest::newRow("no amount") << QStringList{u"A|100"_s, u"B|"_s} << QStringList{}
                               << u"2 1 Line 2 (B) has no amount: type its amount"_s + deleteIt;
    // Amounts are judged as whole numbers: 0.4 rounds to 0 and is refused, although something was
    // typed.
    QTest::newRow("an amount that rounds to 0")
        << QStringList{u"A|0.4"_s} << QStringList{}
        << u"1 1 Line 1 (A) has an amount that counts as 0: type its amount"_s + deleteIt;
    // The same proposal passes with an empty amount. With a 0 typed it is no longer as proposed,
    // and it is refused like any other line.
    QTest::newRow("a proposal given 0")
        << QStringList{u"OT Charge|0"_s} << QStringList{u"OT Charge"_s}
        << u"1 1 Line 1 (OT Charge) has an amount that counts as 0: type its amount"_s + deleteIt;
    // Blanks alone do not count as a description, so the line is named by its number only; the 7
    // keeps it from passing as an empty line.
    QTest::newRow("no description")
        << QStringList{u"  |7"_s} << QStringList{}
        << u"1 0 Line 1 has an amount but no description: type its description"_s + deleteIt;
}

void tst_line_editor::linesNotKept()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, proposed);
    QFETCH(QString, refusal);
    const auto found = kit::lineNotKept(typed(lines), proposed);
    QCOMPARE(found ? u"%1 %2 %3"_s.arg(found->row).arg(found->column).arg(found->reason)
                   : QString(),
             refusal);
}

void tst_line_editor::deleteRow_data()
{
    QTest::addColumn<QStringList>("preload");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("expected");
    const QStringList abc{u"A|1"_s, u"B|2"_s, u"C|3"_s};
    QTest::newRow("B of A, B, C") << abc << 2 << true
                                  << QStringList{u"A|1"_s, u"C|3"_s, u"|"_s, u"|"_s};
    QTest::newRow("answered No") << abc << 2 << false
                                 << QStringList{u"A|1"_s, u"B|2"_s, u"C|3"_s, u"|"_s};
    QTest::newRow("stops at an empty line") << QStringList{u"A|1"_s, u"|"_s, u"C|3"_s} << 1 << true
                                            << QStringList{u"|"_s, u"|"_s, u"C|3"_s, u"|"_s};
    QTest::newRow("an empty line")
        << abc << 4 << true << QStringList{u"A|1"_s, u"B|2"_s, u"C|3"_s, u"|"_s};
}

void tst_line_editor::deleteRow()
{
    QFETCH(QStringList, preload);
    QFETCH(int, row);
    QFETCH(bool, yes);
    QFETCH(QStringList, expected);
    kit::frmBillOther editor;
    editor.preload(typed(preload));
    editor.show();
    editor.lineGrid()->setCurrentCell(row, 0);
    // The answer has to be planned before the click, because the question is asked while the click
    // is handled.
    m_fixture->messages().planAnswer(yes ? ui::Answer::Yes : ui::Answer::No);
    child<QPushButton>(editor, u"cmdDeleteRow"_s)->click();
    QCOMPARE(m_fixture->messages().texts(),
             QStringList{u"Are you sure you want to delete this row"_s});
    QCOMPARE(lines(editor.lineGrid()), expected);
}

void tst_line_editor::outcomeTellsTheOpener_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("OK") << u"cmdOK"_s << true;
    QTest::newRow("Cancel") << u"cmdCancel"_s << false;
    QTest::newRow("close box") << QString() << false;
}

// What was typed and not yet entered stands in the lines the opener reads.
void tst_line_editor::outcomeTellsTheOpener()
{
    QFETCH(QString, end);
    QFETCH(bool, accepted);
    kit::frmBillOther editor;
    QCOMPARE(editor.windowTitle(), u"Other Bill"_s);
    // isVisibleTo() tells whether the button would show along with the editor. The editor is not
    // on screen yet, so isVisible() would be false in any case.
    QVERIFY(!child<QPushButton>(editor, u"cmdDoctors"_s)->isVisibleTo(&editor));
    editor.preload(typed({u"A|1"_s}));
    editor.show();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    QTest::keyClicks(QApplication::focusWidget(), u"B"_s);
    if (end.isEmpty())
        editor.close();
    else
        child<QPushButton>(editor, end)->click();
    QVERIFY(editor.isHidden());
    QCOMPARE(editor.accepted(), accepted);
    // The lines read the same after OK, Cancel and the close box, so the opener has to ask
    // accepted() before it uses them.
    QCOMPARE(editor.typedLines(), typed({u"B|1"_s, u"|"_s}));
}

void tst_line_editor::dentalEditorIsTheLineEditorRenamed()
{
    kit::frmBillDental editor;
    editor.show();
    QCOMPARE(editor.windowTitle(), u"Dental Bill"_s);
    QCOMPARE(editor.objectName(), u"frmBillDental"_s);
    auto *grid = child<ui::FlexGrid>(editor, u"msgDental"_s);
    // Nothing is preloaded: the headings and one empty line make the two rows.
    QCOMPARE(grid->Rows(), 2);
    QCOMPARE(grid->TextMatrix(0, 0), u"Description"_s);
    QCOMPARE(grid->TextMatrix(0, 1), u"Amount"_s);
    QVERIFY(child<QLineEdit>(editor, u"txtDescription"_s)->isVisible());
    QVERIFY(!child<QPushButton>(editor, u"cmdDoctors"_s)->isVisible());
}

// Add: the consultants ticked as the grid holds them; a doctor no longer ticked goes with his
// amount, the others keep place and amount, a new one comes last without an amount.
void tst_line_editor::addKeepsTheDoctorsStillChosen()
{
    addDoctors(m_fixture->db());
    kit::frmOperationAssistantDoctor dialog;
    // A doctor is given as code, name, amount, while the grid's columns run name, amount, code.
    dialog.setDoctors({{u"A"_s, u"ANIL"_s, u"100"_s},
                       {u"B"_s, u"BINA"_s, u"200"_s},
                       {u"C"_s, u"CHANDRA"_s, u"300"_s}});
    QStringList offered;
    // The handler must be set before the click: cmdAddDoctor_Click() returns only after the list
    // is closed, so the list has to be worked from inside.
    support::whenDialogShows(u"frmBillProcedure"_s, [&](QDialog *list) {
        auto *items = list->findChild<QListWidget *>(u"lstProcedure"_s);
        for (int i = 0; i < items->count(); ++i)
            offered << items->item(i)->text() + (items->item(i)->isSelected() ? u"*"_s : u""_s);
        items->item(1)->setSelected(false); // BINA
        items->item(3)->setSelected(true);  // DEV
        QCOMPARE(list->windowTitle(), u"Assistant Doctors"_s);
        list->findChild<QPushButton *>(u"cmdOK"_s)->click();
    });
    dialog.cmdAddDoctor_Click();
    // The star marks a doctor already selected when the list opens: the three in the grid are, DEV
    // is not. REFERRER is no consultant and is missing from the list.
    QCOMPARE(offered, (QStringList{u"ANIL*"_s, u"BINA*"_s, u"CHANDRA*"_s, u"DEV"_s}));
    QCOMPARE(lines(dialog.lineGrid()),
             (QStringList{u"ANIL|100|A"_s, u"CHANDRA|300|C"_s, u"DEV||D"_s}));

    // Cancel has to leave the doctors and amounts exactly as the first Add made them.
    support::whenDialogShows(u"frmBillProcedure"_s, [](QDialog *list) {
        list->findChild<QPushButton *>(u"cmdCancel"_s)->click();
    });
    dialog.cmdAddDoctor_Click();
    QCOMPARE(lines(dialog.lineGrid()),
             (QStringList{u"ANIL|100|A"_s, u"CHANDRA|300|C"_s, u"DEV||D"_s}));
}

void tst_line_editor::deleteRowMovesCodesWithNames()
{
    kit::frmOperationAssistantDoctor dialog;
    QCOMPARE(dialog.windowTitle(), u"Assistant Doctor"_s);
    dialog.setDoctors({{u"A"_s, u"ANIL"_s, u"100"_s},
                       {u"B"_s, u"BINA"_s, u"200"_s},
                       {u"C"_s, u"CHANDRA"_s, u"300"_s}});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget()->objectName(), u"txtAmount"_s);
    // 150 is typed for ANIL and not entered. It has to go with his line; left in the box, it could
    // land on BINA, who must still have 200 after the deletion.
    QTest::keyClicks(QApplication::focusWidget(), u"150"_s);
    m_fixture->messages().planAnswer(ui::Answer::Yes);
    dialog.lineGrid()->setCurrentCell(1, 1);
    child<QPushButton>(dialog, u"cmdDeleteRow"_s)->click();
    QCOMPARE(lines(dialog.lineGrid()), (QStringList{u"BINA|200|B"_s, u"CHANDRA|300|C"_s, u"||"_s}));
    // Enter on the last doctor stores the number and stays there.
    dialog.lineGrid()->setCurrentCell(3, 1);
    QTest::keyClicks(QApplication::focusWidget(), u"12.50"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Headings and three lines make four rows. Enter on the last line of the bill editor adds a
    // line; here it must not.
    QCOMPARE(dialog.lineGrid()->Rows(), 4);
    QCOMPARE(dialog.lineGrid()->Row(), 3);
    child<QPushButton>(dialog, u"cmdOK"_s)->click();
    QVERIFY(dialog.accepted());
    const auto doctors = dialog.doctors();
    // The third line has an amount but no doctor, and it is not handed on: BINA and CHANDRA alone
    // come back.
    QCOMPARE(doctors.size(), 2);
    QCOMPARE(doctors.at(0).second.code, u"B"_s);
    QCOMPARE(doctors.at(1).second.amount, u"300"_s);
}

void tst_line_editor::doctorsSplitTheOperation_data()
{
    QTest::addColumn<QString>("patient");
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<bool>("assistantsOk");
    QTest::addColumn<int>("mains");
    QTest::addColumn<QString>("share");

    const QStringList tenThousand{u"APPENDIX|6000"_s, u"SUTURES|4000"_s};
    // 10000 less 1500 for the assistants and 1000 commission leaves 7500. One main doctor plus one
    // makes 2, so he gets 3750; with two the divisor is 3, and each gets 2500.
    QTest::newRow("one main doctor") << u"7"_s << tenThousand << true << 1 << u"3750"_s;
    QTest::newRow("two main doctors") << u"7"_s << tenThousand << true << 2 << u"2500"_s;
    // Only the commission comes off: 9000 divided by 2 is 4500.
    QTest::newRow("assistants cancelled: not subtracted")
        << u"7"_s << tenThousand << false << 1 << u"4500"_s;
    // 1000 less 1500 is -500, and divided by 4 that is -125. The share is not held at 0.
    QTest::newRow("no patient: no commission; may be negative")
        << QString() << QStringList{u"OT|1000"_s} << true << 3 << u"-125"_s;
    // Nothing comes off here, with no patient and the assistants cancelled: 3500 divided by 3,
    // kept to four places and not rounded to a whole amount.
    QTest::newRow("unrounded") << QString() << QStringList{u"OT|3500"_s} << false << 2
                               << u"1166.6667"_s;
}

// The Part's example: lines of 10000, assistants of 1000 and 500, the referring doctor's
// commission of 10 per cent; the rest divided by the main doctors plus one.
void tst_line_editor::doctorsSplitTheOperation()
{
    QFETCH(QString, patient);
    QFETCH(QStringList, operations);
    QFETCH(bool, assistantsOk);
    QFETCH(int, mains);
    QFETCH(QString, share);
    const auto db = m_fixture->db();
    addDoctors(db);
    // Patient 7 points to R through RefCode, and R's Comm of 10 gives the commission. The cases
    // with an empty patient code have no such link, so none is taken.
    db::run(db, u"INSERT INTO Indoor (Code, Name, RefCode) VALUES ('7', 'ASHA', 'R')"_s);
    kit::frmBillOther editor;
    editor.preload(typed(operations));
    editor.setPatientCode(patient);
    // The button is hidden in an editor just made, as outcomeTellsTheOpener() checks; this call
    // brings it out.
    editor.showDoctors();
    QVERIFY(child<QPushButton>(editor, u"cmdDoctors"_s)->isVisibleTo(&editor));
    fillTeam(editor.assistantGrid(), {u"A=1000"_s, u"B=500"_s}, true);
    // The amounts 1, 2 and 3 are placeholders that the shares must overwrite. In the case of
    // three, A is a main doctor as well as an assistant.
    const QStringList mainDoctors = QStringList{u"C=1"_s, u"D=2"_s, u"A=3"_s}.mid(0, mains);
    fillTeam(editor.doctorGrid(), mainDoctors, false);

    QStringList captions;
    // Both dialogs have the same object name and come one after the other. The handler for the
    // second is therefore set inside the first, before the button that closes the assistants'
    // dialog is pressed.
    support::whenDialogShows(u"frmOperationAssistantDoctor"_s, [&](QDialog *assistants) {
        captions << assistants->windowTitle();
        QCOMPARE(lines(child<ui::FlexGrid>(*assistants, u"msgOther"_s)),
                 (QStringList{u"ANIL|1000|A"_s, u"BINA|500|B"_s}));
        support::whenDialogShows(u"frmOperationAssistantDoctor"_s, [&](QDialog *main) {
            captions << main->windowTitle();
            child<QPushButton>(*main, u"cmdOK"_s)->click();
        });
        child<QPushButton>(*assistants, assistantsOk ? u"cmdOK"_s : u"cmdCancel"_s)->click();
    });
    child<QPushButton>(editor, u"cmdDoctors"_s)->click();
    // Cancelling the assistants does not end the step: the main doctors' dialog must open in that
    // case too.
    QCOMPARE(captions, (QStringList{u"Assistant Doctor"_s, u"Main Doctor"_s}));
    QStringList shares;
    // The main doctors all get the same share, written over the amount each had. The assistants
    // keep theirs even when their dialog was cancelled.
    for (const QString &doctor : mainDoctors)
        shares << doctor.section(u'=', 0, 0) + u'=' + share;
    QCOMPARE(team(editor.doctorGrid()), shares);
    QCOMPARE(team(editor.assistantGrid()), (QStringList{u"A=1000"_s, u"B=500"_s}));
    // The serials follow the dialog's rows, headings at row 0.
    QCOMPARE(editor.doctorGrid()->TextMatrix(0, kit::team::serialColumn), u"2"_s);
}

HOSPITAL_TEST(tst_line_editor)
#include "tst_line_editor.moc"

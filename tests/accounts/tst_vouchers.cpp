/*
 * Tests income and expense vouchers from the keys pressed in the window down to the rows stored. A
 * test of the window builds its fixture, sets the current year and adds the heads before it
 * constructs frmExpense, because the window's heads and proposed number come from what is stored.
 * Some tests play keys through a KeyFlow, others fill the grid's cells directly and press the
 * buttons. Where several workstations are involved, each Workstation works on a connection of its
 * own, and the outcome is judged by the rows and refusals left. The last test needs no database:
 * it calls the functions for lines and totals alone.
 */
#include <accounts/frmExpense.h>
#include <accounts/voucher_lines.h>
#include <accounts/voucher_store.h>
#include <core/calc/day_totals_store.h>
#include <core/data/document_key.h>
#include <core/session/globals.h>
#include <kit/document/loaded_version.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/settings/home.h>
#include <platform/ui/flexgrid.h>
#include <reports/frmShowReport.h>
#include <reports/print_report.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/output/golden.h>
#include <support/registry.h>
#include <support/server_link.h>
#include <support/widgets.h>
#include <support/workstation.h>

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using accounts::TypedLine;

// Income and expense vouchers: the window, its lines, the numbers drawn at the save and what
// reads the vouchers afterwards.
class tst_vouchers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot of this name after each test function, and after each data row of one.
    void cleanup();
    void expenseVoucherIsSavedFoundModifiedAndDeleted();
    void incomeVoucherTakesIncomeHeadsUnderItsOwnRights();
    void keysMoveThroughTheLinesAndEscAbandonsTheVoucher();
    void tabWalksTheLinesAsEnterDoes();
    void totalFollowsTheAmountBeingTyped();
    void tabLeavesALineWithoutItsHead();
    void headBoxTakesTheHighlightedHead_data();
    void headBoxTakesTheHighlightedHead();
    void linesWithoutAHeadAreRefused_data();
    void linesWithoutAHeadAreRefused();
    void typedNumberIsReadByItsValueAndNeverWrittenOver();
    void voucherIsShownAfterTheServerRestarted();
    void deleteWhileTheServerIsDownSaysNothingWasDeleted();
    void twoWorkstationsSaveNewVouchersAtOnce();
    void voucherNoLongerAsReadIsNeitherRewrittenNorDeleted_data();
    void voucherNoLongerAsReadIsNeitherRewrittenNorDeleted();
    void refusalOverAnotherWorkstationsChangeNamesTheCommand_data();
    void refusalOverAnotherWorkstationsChangeNamesTheCommand();
    void savedVoucherCountsInTheDayAndItsReport();
    void dateStaysTheWorkingDayWithoutTheModifyRight();
    void deleteRowShiftsTheLinesUp_data();
    void deleteRowShiftsTheLinesUp();
};

namespace {

// The financial year the vouchers are stored under. Tests that open the window put it in
// gstrCurrentYear, the direct inserts bind it as FYear, and rows() reads no other year.
const QString year = u"2026"_s;

// The heads: ELECTRICITY, ELECTRONICS REPAIR and STATIONERY for expenses, SALES for income.
void addHeads()
{
    // Each head is its code, its name, its income flag and its expense flag. The names are chosen
    // to collide: "el" fits two expense heads, so Down has somewhere to go, and "s" finds
    // STATIONERY in an expense voucher but SALES in an income one.
    const QList<QVariantList> heads{{u"1"_s, u"ELECTRICITY"_s, 0, 1},
                                    {u"2"_s, u"ELECTRONICS REPAIR"_s, 0, 1},
                                    {u"3"_s, u"STATIONERY"_s, 0, 1},
                                    {u"4"_s, u"SALES"_s, 1, 0}};
    for (const QVariantList &head : heads)
        db::run(db::connection(),
                u"INSERT INTO IncomeExpense (Code, Name, Income, Expense) VALUES (?, ?, ?, ?)"_s,
                head);
}

// A clerk who may view and add the vouchers of the facility code, and neither modify nor delete.
void logInToAddOnly(support::Fixture &fixture, const QString &facility)
{
    fixture.addUser(u"7"_s, u"CLERK"_s, u"clerk"_s, u"secret"_s);
    // The four flags are the rights to view, add, modify and delete, in that order. The facility
    // is T12 for income and T13 for expenses, so a grant on one leaves the other kind closed.
    fixture.grantRights(u"7"_s, facility, {true, true, false, false});
    fixture.loginAs(u"7"_s, u"CLERK"_s);
}

// Makes the argument a voucher window is built from. The mode alone decides whether the window
// keeps income or expenses, and with it the title, the heads offered, the table and the rights
// asked for.
core::OpenFor kindOf(core::OpenMode mode)
{
    core::OpenFor openFor;
    openFor.mode = mode;
    return openFor;
}

void open(QWidget *form)
{
    // Focus and key events go to the active window, so a test must not go on to move the focus or
    // press keys before the window has become active.
    form->show();
    QApplication::setActiveWindow(form);
    QVERIFY(QTest::qWaitForWindowActive(form));
}

// "Code SlNo ExpenseCode Description Amount" of the year's rows, by voucher and line.
QStringList rows(const QString &table)
{
    // The table's name is joined into the text because SQL takes no bound parameter there.
    // VAL(Code) sorts by number: as text, voucher 10 would come before voucher 9.
    auto query = db::run(db::connection(),
                         u"SELECT Code, SlNo, ExpenseCode, Description, Amount FROM "_s + table
                             + u" WHERE FYear = ? ORDER BY VAL(Code), SlNo"_s,
                         {year});
    QStringList found;
    // All five texts go into one arg() call, so a percent sign in a description is not taken for a
    // place to fill. An empty description leaves two spaces, as in "1 2 3  12.5", and the expected
    // rows are written that way.
    while (query.next())
        found << u"%1 %2 %3 %4 %5"_s.arg(
            db::text(query, 0),
            db::text(query, 1),
            db::text(query, 2),
            db::text(query, 3),
            core::Money::fromDouble(query.value(4).toDouble()).toString());
    return found;
}

// The grid behind a voucher's lines. Row 0 is the heading and the lines start at row 1; column 0
// holds the head's name, 1 the description, 2 the amount and 3 the head's code. A test that fills
// cells directly sets columns 0 and 3 together, as a pick from the list does.
ui::FlexGrid *lines(const QWidget &form)
{
    return form.findChild<ui::FlexGrid *>(u"msgExpense"_s);
}

// Starts a voucher under the number proposed: the date takes the focus from the number box.
void startVoucher(accounts::frmExpense &form)
{
    open(&form);
    form.findChild<QDateEdit *>(u"dtpDate"_s)->setFocus();
    // The Save button showing is the sign that leaving the number box has begun a new voucher;
    // cells filled earlier would not belong to one.
    QTRY_VERIFY(form.findChild<QPushButton *>(u"cmdSave"_s)->isVisible());
}

void findVoucher(accounts::frmExpense &form, const QString &number)
{
    // The box must have the focus first, because it is leaving the box that looks the number up. A
    // stored number is then shown, and a free one begins a new voucher under it.
    form.findChild<QLineEdit *>(u"txtNo"_s)->setFocus();
    form.findChild<QLineEdit *>(u"txtNo"_s)->setText(number);
    form.findChild<QDateEdit *>(u"dtpDate"_s)->setFocus();
}

accounts::Voucher voucherOf(const QString &headCode, int lineCount)
{
    accounts::Voucher voucher;
    // The number 1 does not bind a new voucher: saveVoucher draws a free number and writes it back
    // into the voucher. Saved twice in a row, this same voucher becomes 1 and then 2.
    voucher.number = u"1"_s;
    voucher.year = year;
    voucher.date = QDate(2026, 6, 15);
    for (int i = 1; i <= lineCount; ++i)
        voucher.lines.append({headCode, {}, u"LINE %1"_s.arg(i), core::Money::whole(10 * i)});
    return voucher;
}

// Voucher 5 of the heads, 50 for electricity, and the window's connection through a link to the
// server that can be cut.
struct VoucherOverALink
{
    VoucherOverALink()
    {
        core::globals().gstrCurrentYear = year;
        addHeads();
        // From here db::connection() goes through the link, so cutting the link breaks the
        // connection the window uses. The window must therefore be built after this object.
        db::open(link.config());
        db::run(db::connection(),
                u"INSERT INTO Expense (Code, SlNo, Day, Month, Year, ExpenseCode, Amount, FYear)"
                u" VALUES ('5', 1, '01', '06', '2026', '1', 50, ?)"_s,
                {year});
    }

    // The order of these two members matters: the link is made from the fixture's configuration,
    // and members are built in the order they are declared and destroyed in reverse, so the link
    // goes before the fixture.
    support::Fixture fixture;
    support::ServerLink link{fixture.config()};
};

} // namespace

void tst_vouchers::cleanup()
{
    // A report window is a top-level widget that no test holds on to, so it is deleted here; left
    // open, it would still be there for the next test.
    qDeleteAll(support::topLevels<reports::frmShowReport>());
}

void tst_vouchers::expenseVoucherIsSavedFoundModifiedAndDeleted()
{
    support::Fixture fixture;
    core::globals().gstrCurrentYear = year;
    addHeads();
    accounts::frmExpense form(kindOf(core::OpenMode::Expense));
    open(&form);
    QCOMPARE(form.windowTitle(), u"Expense"_s);
    QCOMPARE(lines(form)->TextMatrix(0, 0), u"Expense"_s);
    // No voucher is stored yet, so the first number is proposed.
    QCOMPARE(form.findChild<QLineEdit *>(u"txtNo"_s)->text(), u"1"_s);
    // The calls on the flow only collect steps; run() plays them. The name given after a key is
    // the control that must have the focus once the key is handled, so every press also checks
    // where the cursor went.
    support::KeyFlow flow;
    // Three lines are typed: "el" takes ELECTRICITY with 1500, "s" takes STATIONERY with no
    // description and 12.5, and "el" followed by Down takes ELECTRONICS REPAIR with 300. Together
    // they make the 1812.5 of the total.
    flow.press(u"Tab"_s, u"dtpDate"_s)
        .check(u"a new voucher"_s, [&form] { return form.mode() == kit::DocumentWindow::NewEntry; })
        .press(u"Tab"_s, u"txtExpense"_s)
        .type(u"el"_s)
        .press(u"Return"_s, u"txtDescription"_s)
        .type(u"June bill"_s)
        .press(u"Return"_s, u"txtAmount"_s)
        .type(u"1500"_s)
        .press(u"Return"_s, u"txtExpense"_s)
        .type(u"s"_s)
        .press(u"Return"_s, u"txtDescription"_s)
        .press(u"Return"_s, u"txtAmount"_s)
        .type(u"12.5"_s)
        .press(u"Return"_s, u"txtExpense"_s)
        .type(u"el"_s)
        .press(u"Down, Return"_s, u"txtDescription"_s)
        .type(u"tv"_s)
        .press(u"Return"_s, u"txtAmount"_s)
        .type(u"300"_s)
        .press(u"Return"_s, u"txtExpense"_s)
        .check(u"the total"_s,
               [&form] { return form.findChild<QLineEdit *>(u"txtTotal"_s)->text() == u"1812.5"; })
        .check(u"a picture kept when asked for"_s,
               [&form] {
                   // Set HOSPITAL_SCREENSHOTS to a folder to keep the voucher as a picture.
                   const QString folder = qEnvironmentVariable("HOSPITAL_SCREENSHOTS");
                   // With the variable not set the step passes at once; with it set, a picture
                   // that cannot be written fails the flow.
                   return folder.isEmpty()
                          || form.grab().save(QDir(folder).filePath(u"expense-voucher.png"_s));
               })
        .press(u"Alt+S"_s, u"txtNo"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList());
    // The heads are stored by code, here 1, 3 and 2, and SlNo follows the order of typing. The
    // empty line begun after the third amount leaves no row.
    QCOMPARE(rows(u"Expense"_s),
             (QStringList{u"1 1 1 June bill 1500"_s, u"1 2 3  12.5"_s, u"1 3 2 tv 300"_s}));
    // Date and user are stored on every line and not once for the voucher, so all three rows must
    // match.
    QCOMPARE(fixture.count(u"Expense"_s,
                           u"Day = '15' AND Month = '06' AND Year = '2026' AND UserCode = ?"_s,
                           {u"0000000000"_s}),
             3);
    QCOMPARE(form.findChild<QLineEdit *>(u"txtNo"_s)->text(), u"2"_s); // emptied for the next

    findVoucher(form, u"1"_s);
    QCOMPARE(lines(form)->Rows(), 5); // the heading, three lines and an empty one
    QCOMPARE(lines(form)->TextMatrix(3, 0), u"ELECTRONICS REPAIR"_s);
    QCOMPARE(form.findChild<QLineEdit *>(u"txtTotal"_s)->text(), u"1812.5"_s);
    // While a stored voucher is shown its number cannot be typed over; a test has to cancel, save
    // or delete before it looks up another.
    QVERIFY(!form.findChild<QLineEdit *>(u"txtNo"_s)->isEnabled());

    // Modified: the second line goes, the others are numbered again; number and date stay.
    form.findChild<QPushButton *>(u"cmdModify"_s)->click();
    // Row 2 is the second line, STATIONERY, because row 0 is the heading.
    lines(form)->setCurrentCell(2, 0);
    // The answer is planned before the click, since the question comes up while the click is still
    // being handled.
    fixture.messages().planAnswer(ui::Answer::Yes);
    form.findChild<QPushButton *>(u"cmdDeleteRow"_s)->click();
    // 1812.5 less the 12.5 of the line removed.
    QCOMPARE(form.findChild<QLineEdit *>(u"txtTotal"_s)->text(), u"1800"_s);
    form.findChild<QPushButton *>(u"cmdSave"_s)->click();
    QCOMPARE(rows(u"Expense"_s), (QStringList{u"1 1 1 June bill 1500"_s, u"1 2 2 tv 300"_s}));
    QCOMPARE(fixture.count(u"Expense"_s, u"Day = '15'"_s), 2);

    // The save has emptied the window, so the voucher has to be looked up again before Delete has
    // anything to act on.
    findVoucher(form, u"1"_s);
    fixture.messages().planAnswer(ui::Answer::Yes);
    form.findChild<QPushButton *>(u"cmdDelete"_s)->click();
    QCOMPARE(fixture.messages().lastText(), u"Are you sure you want to delete"_s);
    QCOMPARE(fixture.count(u"Expense"_s), 0);
    // With the only voucher gone the numbering is back at its start: the proposal follows the
    // vouchers stored and not those once saved.
    QCOMPARE(form.findChild<QLineEdit *>(u"txtNo"_s)->text(), u"1"_s);
}

void tst_vouchers::incomeVoucherTakesIncomeHeadsUnderItsOwnRights()
{
    support::Fixture fixture;
    core::globals().gstrCurrentYear = year;
    addHeads();
    // The clerk gets T12 alone, so the same user can show both outcomes: the income window opens
    // and the expense window does not.
    logInToAddOnly(fixture, u"T12"_s);
    accounts::frmExpense expense(kindOf(core::OpenMode::Expense));
    QVERIFY(!accounts::frmExpense::mayOpen(&expense)); // no right on T13
    accounts::frmExpense form(kindOf(core::OpenMode::Income));
    QVERIFY(accounts::frmExpense::mayOpen(&form));
    QCOMPARE(form.windowTitle(), u"Income"_s);
    QCOMPARE(lines(form)->TextMatrix(0, 0), u"Income"_s);
    // Of the four heads only SALES has its income flag set. This list has no heading row, so its
    // first head is in row 0.
    const auto *heads = form.findChild<ui::FlexGrid *>(u"msgHelpIncomeExpense"_s);
    QCOMPARE(heads->Rows(), 1);
    QCOMPARE(heads->TextMatrix(0, 0), u"SALES"_s);
    startVoucher(form);
    auto *box = form.findChild<QLineEdit *>(u"txtExpense"_s);
    // The grid taking the focus brings up the edit box over its current cell, and the box may show
    // a moment later, hence the wait before typing.
    lines(form)->setFocus();
    QTRY_VERIFY(box->isVisible());
    QTest::keyClicks(box, u"e"_s); // an expense head is none of the list's
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier); // out of the lines
    // The code column is the one to check: a head of the wrong kind would show here as a code and
    // be stored with the line.
    QCOMPARE(lines(form)->TextMatrix(1, 3), QString());
    lines(form)->setFocus();
    QTRY_VERIFY(box->isVisible());
    QTest::keyClicks(box, u"s"_s);
    QTest::keyClick(box, Qt::Key_Return);
    form.findChild<QPushButton *>(u"cmdSave"_s)->click();
    QCOMPARE(fixture.messages().texts(), QStringList());
    // A head alone is enough for a line. The amount never typed is stored as 0 and the description
    // as empty, which gives the two spaces.
    QCOMPARE(rows(u"Income"_s), QStringList{u"1 1 4  0"_s});
    QCOMPARE(fixture.count(u"Expense"_s), 0);
    // Without the modify and delete rights a stored voucher is shown only.
    findVoucher(form, u"1"_s);
    // The clerk could add this voucher, so the missing buttons come from the rights and not from
    // the state of the window.
    QVERIFY(!form.findChild<QPushButton *>(u"cmdModify"_s)->isVisible());
    QVERIFY(!form.findChild<QPushButton *>(u"cmdDelete"_s)->isVisible());
}

void tst_vouchers::keysMoveThroughTheLinesAndEscAbandonsTheVoucher()
{
    support::Fixture fixture;
    core::globals().gstrCurrentYear = year;
    addHeads();
    accounts::frmExpense form(kindOf(core::OpenMode::Expense));
    startVoucher(form);
    ui::FlexGrid *grid = lines(form);
    const auto cell = [grid](int row, int col) { return grid->TextMatrix(row, col); };
    auto *total = form.findChild<QLineEdit *>(u"txtTotal"_s);
    grid->setFocus();
    support::KeyFlow flow;
    // The line starts without a head, so Return from its amount of 40 goes back to the head and
    // the grid keeps two rows, the heading and the line. With STATIONERY chosen and 25 typed over
    // the 40, the same Return adds a third row. Going Up to replace 25 with 30 and leaving by Down
    // then gives a total of 30, the new line still being empty.
    flow.press(u"Return, Return"_s, u"txtAmount"_s)
        .type(u"40"_s)
        .press(u"Return"_s, u"txtExpense"_s)
        .check(u"a line without a head stays, no line added"_s,
               [&] { return grid->Row() == 1 && grid->Rows() == 2 && cell(1, 2) == u"40"; })
        .type(u"s"_s)
        .press(u"Return, Return"_s, u"txtAmount"_s)
        .type(u"25"_s)
        .press(u"Return"_s, u"txtExpense"_s)
        .check(u"a line added under the headed line"_s,
               [&] { return grid->Row() == 2 && grid->Rows() == 3; })
        .press(u"Up, Return, Return"_s, u"txtAmount"_s)
        .type(u"30"_s)
        .press(u"Down"_s, u"txtAmount"_s)
        .check(u"the amount left by Down is kept"_s,
               [&] { return grid->Row() == 2 && cell(1, 2) == u"30" && total->text() == u"30"; })
        .press(u"Escape"_s, u"txtNo"_s)
        .check(u"the voucher abandoned"_s, [&] {
            // Escape must clear the lines as well as the mode: the grid is back to its heading and
            // one empty line, so nothing typed can slip into the next voucher.
            return form.mode() == kit::DocumentWindow::View && grid->Rows() == 2
                   && cell(1, 0).isEmpty();
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.count(u"Expense"_s), 0);
    // No text at all was shown, so Escape drops the typed lines without asking.
    QCOMPARE(fixture.messages().texts(), QStringList());
}

// Tab goes from cell to cell and from a line's amount to a new line, as Enter does, keeping
// what was typed, from an empty head as from any other cell; from the amount of the empty line
// after the last it goes on to Delete Row under the lines, and the voucher saves by its letter.
void tst_vouchers::tabWalksTheLinesAsEnterDoes()
{
    support::Fixture fixture;
    core::globals().gstrCurrentYear = year;
    addHeads();
    accounts::frmExpense form(kindOf(core::OpenMode::Expense));
    startVoucher(form);
    ui::FlexGrid *grid = lines(form);
    // Joins name, description, amount and code, so that one comparison covers the whole line: a
    // picked STATIONERY shows as "STATIONERY|tea|25|3", with its code at the end.
    const auto line = [grid](int row) {
        return QStringList{grid->TextMatrix(row, 0),
                           grid->TextMatrix(row, 1),
                           grid->TextMatrix(row, 2),
                           grid->TextMatrix(row, 3)}
            .join(u'|');
    };
    grid->setFocus();
    support::KeyFlow flow;
    flow.press(u"Tab"_s, u"txtDescription"_s)
        .check(u"on from the empty head"_s, [&] { return grid->Row() == 1; })
        .press(u"Shift+Tab"_s, u"txtExpense"_s)
        .type(u"st"_s)
        .press(u"Tab"_s, u"txtDescription"_s)
        .type(u"tea"_s)
        .press(u"Tab"_s, u"txtAmount"_s)
        .type(u"25"_s)
        .press(u"Tab"_s, u"txtExpense"_s)
        .check(u"the line kept and a new one begun"_s,
               [&] {
                   return line(1) == u"STATIONERY|tea|25|3" && grid->Row() == 2
                          && grid->Rows() == 3;
               })
        .press(u"Shift+Tab"_s, u"txtAmount"_s)
        .check(u"back on the amount above"_s, [&] { return grid->Row() == 1; })
        .type(u"30"_s)
        .press(u"Tab"_s, u"txtExpense"_s)
        .press(u"Tab"_s, u"txtDescription"_s)
        .press(u"Tab"_s, u"txtAmount"_s)
        .press(u"Tab"_s, u"cmdDeleteRow"_s)
        .check(u"the lines left, the line kept"_s,
               [&] { return line(1) == u"STATIONERY|tea|30|3" && grid->Rows() == 3; })
        .press(u"Alt+S"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList());
    // One row is stored although the grid held two lines: the empty second one is passed over.
    QCOMPARE(rows(u"Expense"_s), QStringList{u"1 1 3 tea 30"_s});
}

// Keys only: two lines, the second amount still being typed when the voucher saves by its
// letter; the total shows that amount as it is typed, and is what is stored.
void tst_vouchers::totalFollowsTheAmountBeingTyped()
{
    support::Fixture fixture;
    core::globals().gstrCurrentYear = year;
    addHeads();
    accounts::frmExpense form(kindOf(core::OpenMode::Expense));
    startVoucher(form);
    auto *total = form.findChild<QLineEdit *>(u"txtTotal"_s);
    lines(form)->setFocus();
    support::KeyFlow flow;
    // The total is 1200, then 1208 with the 8 typed, and 2000 once it reads 800. Backspace leaves
    // 80, so 1280, and the last 0 makes 800 again. Alt+S follows while the amount's box is still
    // open.
    flow.type(u"el"_s, u"txtExpense"_s)
        .press(u"Tab, Tab"_s, u"txtAmount"_s)
        .type(u"1200"_s)
        .check(u"the first amount as typed"_s, [total] { return total->text() == u"1200"; })
        .press(u"Tab"_s, u"txtExpense"_s)
        .type(u"st"_s)
        .press(u"Tab, Tab"_s, u"txtAmount"_s)
        .type(u"8"_s)
        .check(u"the second amount's first figure"_s, [total] { return total->text() == u"1208"; })
        .type(u"00"_s)
        .check(u"both amounts"_s, [total] { return total->text() == u"2000"; })
        .press(u"Backspace"_s)
        .check(u"a figure taken back"_s, [total] { return total->text() == u"1280"; })
        .type(u"0"_s)
        .press(u"Alt+S"_s, u"txtNo"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList());
    // The 800 is stored in full, so the save takes over the text of the open box before it reads
    // the lines; otherwise the last amount typed would be lost.
    QCOMPARE(rows(u"Expense"_s), (QStringList{u"1 1 1  1200"_s, u"1 2 3  800"_s}));
}

// A line with a description and an amount but no head: Enter from its amount goes back to its
// head, and Tab, which would go round the line for ever, leaves the lines with it kept as it is.
void tst_vouchers::tabLeavesALineWithoutItsHead()
{
    support::Fixture fixture;
    core::globals().gstrCurrentYear = year;
    addHeads();
    accounts::frmExpense form(kindOf(core::OpenMode::Expense));
    startVoucher(form);
    ui::FlexGrid *grid = lines(form);
    // The cells are filled directly to get a line with a description and an amount and no head in
    // one step.
    grid->setTextMatrix(1, 1, u"tea"_s);
    grid->setTextMatrix(1, 2, u"25"_s);
    // The amount is made the current cell before the grid gets the focus, so that the first Tab
    // leaves from there.
    grid->setCurrentCell(1, 2);
    grid->setFocus();
    support::KeyFlow flow;
    // Tab has to end on Delete Row with the head still empty and "tea" and 25 in place. Shift+Tab
    // then enters the lines at the head, the cell the line still lacks.
    flow.press(u"Tab"_s, u"cmdDeleteRow"_s)
        .check(u"the line kept"_s,
               [grid] {
                   return grid->TextMatrix(1, 0).isEmpty() && grid->TextMatrix(1, 1) == u"tea"
                          && grid->TextMatrix(1, 2) == u"25";
               })
        .press(u"Shift+Tab"_s, u"txtExpense"_s)
        .check(u"back in the lines on the head"_s, [grid] { return grid->Row() == 1; });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList());
}

void tst_vouchers::headBoxTakesTheHighlightedHead_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("keys"); // after the typing
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("code");

    // "el" fits both ELECTRICITY and ELECTRONICS REPAIR, and the first of the two is highlighted.
    QTest::newRow("E, L, Enter") << u"el"_s << QStringList{u"Return"_s} << u"ELECTRICITY"_s
                                 << u"1"_s;
    // No head begins with "elx", so the X leaves the highlight where "el" had put it, and Return
    // takes that head.
    QTest::newRow("E, L, X, Enter")
        << u"elx"_s << QStringList{u"Return"_s} << u"ELECTRICITY"_s << u"1"_s;
    // Leaving the box by Tab takes the highlighted head just as Return does.
    QTest::newRow("E, L, X, leaving")
        << u"elx"_s << QStringList{u"Tab"_s} << u"ELECTRICITY"_s << u"1"_s;
    QTest::newRow("E, L, Down, Enter")
        << u"el"_s << QStringList{u"Down"_s, u"Return"_s} << u"ELECTRONICS REPAIR"_s << u"2"_s;
    // The very first letter fits no expense head, so nothing is highlighted and both name and code
    // stay empty.
    QTest::newRow("nothing matched, leaving")
        << u"q"_s << QStringList{u"Tab"_s} << QString() << QString();
}

void tst_vouchers::headBoxTakesTheHighlightedHead()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, keys);
    QFETCH(QString, head);
    QFETCH(QString, code);
    support::Fixture fixture;
    core::globals().gstrCurrentYear = year;
    addHeads();
    accounts::frmExpense form(kindOf(core::OpenMode::Expense));
    startVoucher(form);
    lines(form)->setFocus();
    auto *box = form.findChild<QLineEdit *>(u"txtExpense"_s);
    QTRY_VERIFY(box->isVisible());
    QTest::keyClicks(box, typed);
    for (const QString &key : keys) {
        // The focus is asked for again before each key, because the key before may have moved it
        // to another box.
        QWidget *focused = QApplication::focusWidget();
        // QKeySequence reads the key's name, such as "Return", and its first combination is split
        // into the key and the modifiers that keyClick takes.
        const QKeyCombination combination = QKeySequence(key)[0];
        QTest::keyClick(focused, combination.key(), combination.keyboardModifiers());
    }
    // Name and code are checked together: they must belong to the same head, since the code is
    // what gets stored.
    QCOMPARE(lines(form)->TextMatrix(1, 0), head);
    QCOMPARE(lines(form)->TextMatrix(1, 3), code);
}

void tst_vouchers::linesWithoutAHeadAreRefused_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("message");

    // A line with every cell empty does not count as a line, so this voucher has none; with "tea"
    // in it the line counts, and the message names it by its number.
    QTest::newRow("no line") << QString()
                             << u"Cannot save - \nA voucher needs a line with its head\n"_s;
    QTest::newRow("a line typed without a head")
        << u"tea"_s << u"Cannot save - \nLine 1 has no head\n"_s;
}

void tst_vouchers::linesWithoutAHeadAreRefused()
{
    QFETCH(QString, description);
    QFETCH(QString, message);
    support::Fixture fixture;
    core::globals().gstrCurrentYear = year;
    addHeads();
    // A voucher is stored beforehand so that the refusal can be seen to leave it alone; the save
    // of a modified voucher must not remove the old rows before the check.
    db::run(db::connection(),
            u"INSERT INTO Expense (Code, SlNo, Day, Month, Year, ExpenseCode, Amount, FYear)"
            u" VALUES ('1', 1, '01', '06', '2026', '1', 50, ?)"_s,
            {year});
    accounts::frmExpense form(kindOf(core::OpenMode::Expense));
    open(&form);
    findVoucher(form, u"1"_s);
    form.findChild<QPushButton *>(u"cmdModify"_s)->click();
    // The head emptied, a description typed or not.
    lines(form)->setTextMatrix(1, 0, QString());
    // The code goes with the name. Were it left, the line would still have a head as far as the
    // stored data is concerned.
    lines(form)->setTextMatrix(1, 3, QString());
    // The amount is emptied as well, so that only the description decides which of the two
    // refusals comes.
    lines(form)->setTextMatrix(1, 2, QString());
    lines(form)->setTextMatrix(1, 1, description);
    form.findChild<QPushButton *>(u"cmdSave"_s)->click();
    QCOMPARE(fixture.messages().lastText(), message);
    QCOMPARE(fixture.count(u"Expense"_s), 1); // the voucher stays as it was
    // Save still showing means the window stays in the voucher, and the user can add the head and
    // save again.
    QVERIFY(form.findChild<QPushButton *>(u"cmdSave"_s)->isVisible());
}

void tst_vouchers::typedNumberIsReadByItsValueAndNeverWrittenOver()
{
    support::Fixture fixture;
    core::globals().gstrCurrentYear = year;
    addHeads();
    db::run(db::connection(),
            u"INSERT INTO Expense (Code, SlNo, Day, Month, Year, ExpenseCode, Amount, FYear)"
            u" VALUES ('5', 1, '01', '06', '2026', '1', 50, ?)"_s,
            {year});
    accounts::frmExpense form(kindOf(core::OpenMode::Expense));
    open(&form);
    // The highest number stored is 5, so 6 is proposed.
    QCOMPARE(form.findChild<QLineEdit *>(u"txtNo"_s)->text(), u"6"_s);
    // 05 and 5 have the same value, so voucher 5 is found, and the box then shows the number as it
    // is stored.
    findVoucher(form, u"05"_s);
    QCOMPARE(form.findChild<QLineEdit *>(u"txtNo"_s)->text(), u"5"_s);
    QCOMPARE(lines(form)->TextMatrix(1, 2), u"50"_s);
    // The number box is locked while a voucher is shown; Cancel frees it for the next look-up.
    form.findChild<QPushButton *>(u"cmdCancel"_s)->click();

    findVoucher(form, u"9"_s); // a typed number that is free: a new voucher under it
    QVERIFY(form.findChild<QPushButton *>(u"cmdSave"_s)->isVisible());
    lines(form)->setTextMatrix(1, 0, u"STATIONERY"_s);
    lines(form)->setTextMatrix(1, 3, u"3"_s);
    // Meanwhile another workstation saves voucher 9.
    db::run(fixture.openSecond(u"other"_s),
            u"INSERT INTO Expense (Code, SlNo, Day, Month, Year, ExpenseCode, Amount, FYear)"
            u" VALUES ('9', 1, '01', '06', '2026', '1', 70, ?)"_s,
            {year});
    // The 9 was typed and not proposed, so the save may not quietly choose another number: it
    // refuses, and the other workstation's voucher of 70 stays as it is.
    form.findChild<QPushButton *>(u"cmdSave"_s)->click();
    QCOMPARE(fixture.messages().lastText(),
             u"Voucher No. 9 is saved already in this year: cancel and take another number."_s);
    QCOMPARE(rows(u"Expense"_s), (QStringList{u"5 1 1  50"_s, u"9 1 1  70"_s}));

    // The number proposed, taken meanwhile: the next one is drawn and shown.
    form.findChild<QPushButton *>(u"cmdCancel"_s)->click();
    // Voucher 9 is now the highest stored, so Cancel proposes 10.
    QCOMPARE(form.findChild<QLineEdit *>(u"txtNo"_s)->text(), u"10"_s);
    // The proposed number is left untouched, and that makes the difference at the save: a proposal
    // may be replaced by the next free number, here 11 for 10, as long as the user is told.
    form.findChild<QDateEdit *>(u"dtpDate"_s)->setFocus();
    lines(form)->setTextMatrix(1, 0, u"STATIONERY"_s);
    lines(form)->setTextMatrix(1, 3, u"3"_s);
    db::run(fixture.openSecond(u"third"_s),
            u"INSERT INTO Expense (Code, SlNo, Day, Month, Year, ExpenseCode, Amount, FYear)"
            u" VALUES ('10', 1, '01', '06', '2026', '1', 80, ?)"_s,
            {year});
    form.findChild<QPushButton *>(u"cmdSave"_s)->click();
    QCOMPARE(fixture.messages().lastText(),
             u"The number shown was taken meanwhile: saved as No. 11."_s);
    // The line is looked for under 11 with head 3, so it is the voucher from this window and not
    // the one the other workstation stored under 10.
    QCOMPARE(fixture.count(u"Expense"_s, u"Code = '11' AND ExpenseCode = '3'"_s), 1);
}

// A voucher window left open while the server restarted shows the voucher typed at once: the
// look-up that finds the connection gone runs again on a connection opened again.
void tst_vouchers::voucherIsShownAfterTheServerRestarted()
{
    if (!support::Fixture::postgres())
        QSKIP("an embedded database has no server to restart");
    VoucherOverALink linked;
    support::Fixture &fixture = linked.fixture;
    support::ServerLink &link = linked.link;
    accounts::frmExpense form(kindOf(core::OpenMode::Expense));
    open(&form);
    // The link is mended before the look-up, so the server can be reached again while the
    // connection the window opened earlier is dead. Left cut, the look-up could not succeed at
    // all.
    link.cut(); // the server restarts while the window waits
    link.mend();
    findVoucher(form, u"5"_s);
    // No message at all: the look-up that ran twice must not show the user its first failure.
    QCOMPARE(fixture.messages().texts(), QStringList());
    QCOMPARE(lines(form)->TextMatrix(1, 0), u"ELECTRICITY"_s);
    QCOMPARE(lines(form)->TextMatrix(1, 2), u"50"_s);
}

// A delete with the server down says, once and in the program's words, that nothing was
// deleted; the voucher stays shown, and once the server is back the same Delete goes through.
void tst_vouchers::deleteWhileTheServerIsDownSaysNothingWasDeleted()
{
    if (!support::Fixture::postgres())
        QSKIP("an embedded database has no server to lose");
    VoucherOverALink linked;
    support::Fixture &fixture = linked.fixture;
    support::ServerLink &link = linked.link;
    accounts::frmExpense form(kindOf(core::OpenMode::Expense));
    open(&form);
    // The voucher is read while the link still holds, so the failure falls on the delete itself.
    findVoucher(form, u"5"_s);
    link.cut();
    fixture.messages().planAnswer(ui::Answer::Yes);
    form.findChild<QPushButton *>(u"cmdDelete"_s)->click();
    // The whole list is compared, so a second message about the same failure would fail the test
    // too.
    QCOMPARE(fixture.messages().texts(),
             (QStringList{u"Are you sure you want to delete"_s,
                          u"The database server cannot be reached: it may be stopped or starting "
                          u"again, or the network to it may be down.\nNothing was deleted: delete "
                          u"again once the server is back."_s}));
    QCOMPARE(lines(form)->TextMatrix(1, 2), u"50"_s);

    link.mend();
    // The earlier texts are dropped so that the list checked below holds what the second Delete
    // says.
    fixture.messages().clear();
    // A planned answer was used up by the first Delete, so the question asked again needs its own.
    fixture.messages().planAnswer(ui::Answer::Yes);
    form.findChild<QPushButton *>(u"cmdDelete"_s)->click();
    QCOMPARE(fixture.messages().texts(), QStringList{u"Are you sure you want to delete"_s});
    QCOMPARE(fixture.count(u"Expense"_s), 0);
}

void tst_vouchers::twoWorkstationsSaveNewVouchersAtOnce()
{
    support::Fixture fixture;
    const accounts::VoucherSaver saver{u"0000000000"_s, u"Administrator"_s};
    QList<support::Workstation *> stations;
    for (const QString &name : {u"first"_s, u"second"_s}) {
        // The work runs after this loop has moved on, on the connection handed to it, so the saver
        // is captured by value and the voucher is made inside.
        stations << new support::Workstation(
            fixture.config(), name, [saver](const QSqlDatabase &db) {
                for (int i = 0; i < 10; ++i) {
                    accounts::Voucher voucher = voucherOf(u"1"_s, 3);
                    // No loaded voucher is passed, which makes each save a new voucher. All twenty
                    // come in with number 1, and the draw at the save has to keep them apart.
                    accounts::saveVoucher(
                        db, accounts::VoucherKind::Expense, voucher, std::nullopt, false, saver);
                }
            });
    }
    // Both are started before either is waited for. Waiting inside this loop would let the first
    // finish before the second began, and the saves would never compete.
    for (auto *station : std::as_const(stations))
        station->start();
    for (auto *station : std::as_const(stations)) {
        station->wait();
        QCOMPARE(station->failure, QString());
    }
    qDeleteAll(stations);
    // Two workstations with ten vouchers of three lines each give 60 rows.
    QCOMPARE(fixture.count(u"Expense"_s), 60);
    // Twenty different numbers for twenty vouchers: had two of them shared one, the count would be
    // lower.
    QCOMPARE(db::scalar(db::connection(), u"SELECT COUNT(DISTINCT Code) FROM Expense"_s)->toInt(),
             20);
    // With twenty numbers in use and none above 20, the numbers run from 1 to 20 without a gap.
    QCOMPARE(fixture.count(u"Expense"_s, u"VAL(Code) > 20"_s), 0);
}

void tst_vouchers::voucherNoLongerAsReadIsNeitherRewrittenNorDeleted_data()
{
    QTest::addColumn<bool>("deleted"); // the second workstation deletes the voucher
    // and a third saves a new one, drawing its number: another voucher, or one like the deleted
    QTest::addColumn<bool>("numberRetaken");
    QTest::addColumn<bool>("twin");
    QTest::addColumn<bool>("modify"); // the first then modifies it, else deletes it
    QTest::addColumn<QStringList>("left");

    // The three states the table may be left in. Voucher 1 is the same in each; the second row is
    // what another workstation put under number 2.
    const QStringList third{u"1 1 1 LINE 1 10"_s, u"2 1 3 NEW 99"_s};
    // This second row reads exactly like the voucher that was deleted, so a comparison of the
    // contents would see no change; only the version tells the two apart.
    const QStringList twin{u"1 1 1 LINE 1 10"_s, u"2 1 1 LINE 1 10"_s};
    const QStringList changed{u"1 1 1 LINE 1 10"_s, u"2 1 1 CHANGED 55"_s};
    QTest::newRow("modify deleted")
        << true << false << false << true << QStringList{u"1 1 1 LINE 1 10"_s};
    QTest::newRow("modify deleted, number taken again") << true << true << false << true << third;
    QTest::newRow("modify deleted, a voucher like it saved again")
        << true << true << true << true << twin;
    QTest::newRow("modify changed") << false << false << false << true << changed;
    QTest::newRow("delete deleted, number taken again") << true << true << false << false << third;
    QTest::newRow("delete deleted, a voucher like it saved again")
        << true << true << true << false << twin;
    QTest::newRow("delete changed") << false << false << false << false << changed;
}

// The first workstation read voucher 2; what the others did meanwhile stays as they left it.
// Each works as its window does: the voucher read with its version, written over that version.
void tst_vouchers::voucherNoLongerAsReadIsNeitherRewrittenNorDeleted()
{
    QFETCH(bool, deleted);
    QFETCH(bool, numberRetaken);
    QFETCH(bool, twin);
    QFETCH(bool, modify);
    QFETCH(QStringList, left);

    support::Fixture fixture;
    const auto kind = accounts::VoucherKind::Expense;
    const QString table = accounts::voucherTable(kind);
    const QString refusal = core::documentChangedText(u"voucher"_s);
    const accounts::VoucherSaver saver{u"0000000000"_s, u"Administrator"_s};
    // Two vouchers are saved so that the one in question is the highest: once 2 is deleted, the
    // next new voucher draws 2 again. Had voucher 1 been deleted, its number would not come back
    // while 2 exists.
    for (int i = 0; i < 2; ++i) {
        accounts::Voucher voucher = voucherOf(u"1"_s, 1);
        accounts::saveVoucher(db::connection(), kind, voucher, std::nullopt, false, saver);
    }
    // Reads voucher 2 and ties the version to it. The steps keep their order, reading() before the
    // look-up and loaded() with the document's key after it, and the voucher must exist, as the
    // result is used without a test.
    const auto read = [&](const QSqlDatabase &db, kit::LoadedVersion &version) {
        version.reading(db);
        const auto voucher = accounts::findVoucher(db, kind, u"2"_s, year);
        version.loaded(db, table, core::DocumentKey{voucher->number, voucher->number, year});
        return *voucher;
    };
    kit::LoadedVersion mineRead;
    // This read comes before the others do anything. Were it made later, the version would already
    // cover their changes and nothing would be refused.
    accounts::Voucher mine = read(db::connection(), mineRead);

    // Runs the work on another connection and waits for it to end, so the steps follow each other
    // in a fixed order. It returns the failure's text, which is empty when the work went through.
    const auto atOtherWorkstation = [&](const QString &name, support::Workstation::Work work) {
        support::Workstation station(fixture.config(), name, std::move(work));
        station.start();
        station.wait();
        return station.failure;
    };
    const QString second = atOtherWorkstation(u"second"_s, [&](const QSqlDatabase &db) {
        kit::LoadedVersion version;
        accounts::Voucher voucher = read(db, version);
        // Number and year say which stored voucher is replaced or removed; without them
        // saveVoucher would store a new one.
        const accounts::LoadedVoucher own{voucher.number, voucher.year};
        if (deleted) {
            version.deleteOver(db, table, refusal, [&] { accounts::deleteVoucher(db, kind, own); });
            return;
        }
        voucher.lines = {{u"1"_s, {}, u"CHANGED"_s, core::Money::whole(55)}};
        // The save runs inside writeOver, which ties it to the version read. This one goes
        // through, because nobody has touched the voucher since the second workstation read it.
        version.writeOver(db, table, refusal, [&] {
            accounts::saveVoucher(db, kind, voucher, own, false, saver);
        });
    });
    QCOMPARE(second, QString());
    if (numberRetaken) {
        QString drawn;
        const QString third = atOtherWorkstation(u"third"_s, [&](const QSqlDatabase &db) {
            accounts::Voucher voucher = voucherOf(u"1"_s, 1);
            if (!twin)
                voucher.lines = {{u"3"_s, {}, u"NEW"_s, core::Money::whole(99)}};
            accounts::saveVoucher(db, kind, voucher, std::nullopt, false, saver);
            // saveVoucher has replaced the voucher's number with the one it drew, so it can be
            // read off afterwards.
            drawn = voucher.number;
        });
        QCOMPARE(third, QString());
        QCOMPARE(drawn, u"2"_s); // the deleted voucher's number
    }

    // A line that occurs in none of the expected tables: had the refused write gone through even
    // in part, MINE would show up in the rows.
    mine.lines = {{u"1"_s, {}, u"MINE"_s, core::Money::whole(7)}};
    const accounts::LoadedVoucher loaded{mine.number, mine.year};
    // One case has a text of its own: modifying a voucher whose number is no longer in use says
    // that it is gone. With the number taken again, or the voucher changed, the refusal is the one
    // for a changed document, and the two delete cases with a retaken number get it as well.
    QCOMPARE(support::refusalOf([&] {
                 if (modify)
                     mineRead.writeOver(db::connection(), table, refusal, [&] {
                         accounts::saveVoucher(db::connection(), kind, mine, loaded, false, saver);
                     });
                 else
                     mineRead.deleteOver(db::connection(), table, refusal, [&] {
                         accounts::deleteVoucher(db::connection(), kind, loaded);
                     });
             }),
             deleted && !numberRetaken && modify ? accounts::voucherGoneText() : refusal);
    // The whole table is compared, so voucher 1 is checked along with the one fought over.
    QCOMPARE(rows(u"Expense"_s), left);
}

void tst_vouchers::refusalOverAnotherWorkstationsChangeNamesTheCommand_data()
{
    QTest::addColumn<bool>("deleting"); // else modifying
    QTest::addColumn<bool>("byTool");   // removed by a tool that keeps no versions; else changed
    QTest::newRow("modify over a change") << false << false;
    QTest::newRow("modify over a removal by a tool") << false << true;
    QTest::newRow("delete over a change") << true << false;
    QTest::newRow("delete over a removal by a tool") << true << true;
}

// The window shows voucher 1 while another workstation changes it, or a tool removes it: the
// modify or delete is refused with what it did not do, and how to see the voucher as stored.
void tst_vouchers::refusalOverAnotherWorkstationsChangeNamesTheCommand()
{
    QFETCH(bool, deleting);
    QFETCH(bool, byTool);
    support::Fixture fixture;
    core::globals().gstrCurrentYear = year;
    addHeads();
    const auto kind = accounts::VoucherKind::Expense;
    const QString table = accounts::voucherTable(kind);
    const accounts::VoucherSaver saver{u"0000000000"_s, u"Administrator"_s};
    accounts::Voucher first = voucherOf(u"1"_s, 1);
    accounts::saveVoucher(db::connection(), kind, first, std::nullopt, false, saver);
    accounts::frmExpense form(kindOf(core::OpenMode::Expense));
    open(&form);
    findVoucher(form, u"1"_s);
    // The buttons act on the voucher loaded, so the test stops here if the look-up has not loaded
    // it.
    QVERIFY(form.isLoaded());

    support::Workstation other(fixture.config(), u"other"_s, [&](const QSqlDatabase &db) {
        if (byTool) {
            // The rows are removed by plain SQL, without LoadedVersion, so no trace is kept of the
            // change; the window has to notice that the voucher is missing.
            db::run(db, u"DELETE FROM Expense WHERE Code = '1'"_s);
            return;
        }
        kit::LoadedVersion version;
        version.reading(db);
        accounts::Voucher voucher = *accounts::findVoucher(db, kind, u"1"_s, year);
        version.loaded(db, table, core::DocumentKey{voucher.number, voucher.number, year});
        voucher.lines = {{u"1"_s, {}, u"CHANGED"_s, core::Money::whole(55)}};
        version.writeOver(db, table, core::documentChangedText(u"voucher"_s), [&] {
            // The number and year passed make this a rewrite of voucher 1 and not a new voucher.
            accounts::saveVoucher(db, kind, voucher, {{voucher.number, year}}, false, saver);
        });
    });
    // The other workstation begins only after the window has read the voucher, and ends before the
    // window's command, so the window always holds an outdated copy.
    other.start();
    other.wait();
    QCOMPARE(other.failure, QString());
    // What the other one left is the measure for the end: CHANGED with 55, or no row at all after
    // the tool, in which case the refused modify must not bring the voucher back.
    const QStringList stored = rows(table);

    if (deleting) {
        // Delete asks first and needs a Yes to get as far as the refusal; the modify path is taken
        // without planning any answer.
        fixture.messages().planAnswer(ui::Answer::Yes);
        form.findChild<QPushButton *>(u"cmdDelete"_s)->click();
    } else {
        form.findChild<QPushButton *>(u"cmdModify"_s)->click();
        form.findChild<QPushButton *>(u"cmdSave"_s)->click();
    }
    // The last text is the one compared, since the delete shows its question before the refusal.
    QCOMPARE(fixture.messages().lastText(),
             deleting ? core::documentNotDeletedText(u"voucher"_s)
                      : core::documentChangedText(u"voucher"_s));
    QCOMPARE(rows(table), stored);
}

void tst_vouchers::savedVoucherCountsInTheDayAndItsReport()
{
    support::Fixture fixture;
    core::globals().gstrCurrentYear = year;
    addHeads();
    accounts::frmExpense form(kindOf(core::OpenMode::Income));
    startVoucher(form);
    // Four rows are the heading, the two lines filled below and an empty one, which the save
    // passes over.
    lines(form)->setRows(4);
    lines(form)->setTextMatrix(1, 0, u"SALES"_s);
    lines(form)->setTextMatrix(1, 3, u"4"_s);
    lines(form)->setTextMatrix(1, 1, u"SCRAP"_s);
    lines(form)->setTextMatrix(1, 2, u"80.25"_s);
    lines(form)->setTextMatrix(2, 0, u"SALES"_s);
    lines(form)->setTextMatrix(2, 3, u"4"_s);
    lines(form)->setTextMatrix(2, 2, u"19.75"_s);
    form.findChild<QPushButton *>(u"cmdSave"_s)->click();
    QCOMPARE(fixture.messages().texts(), QStringList());
    const QDate day(2026, 6, 15);
    // 80.25 and 19.75 make the 100 expected as the day's other income.
    QCOMPARE(core::calculateDayTotals(fixture.db(), day, year).otherIncome,
             core::Money::whole(100));
    // The period begins and ends on the voucher's day. The report's text is then read back from
    // roid.txt in the program's home folder.
    reports::PrintReport(44, nullptr, reports::DirectPeriod{day, day});
    const QString text =
        QString::fromUtf8(support::fileBytes(platform::settings::homeFile(u"roid.txt"_s)));
    // SALES appears once for each line. Neither amount is 100.00, so that figure can only be a
    // sum.
    QCOMPARE(text.count(u"SALES"_s), 2);
    QVERIFY(text.contains(u"100.00"_s));
}

void tst_vouchers::dateStaysTheWorkingDayWithoutTheModifyRight()
{
    support::Fixture fixture;
    core::globals().gstrCurrentYear = year;
    addHeads();
    // T13 covers expenses, so the clerk may start this voucher; what is missing is the right to
    // modify, and the date depends on it.
    logInToAddOnly(fixture, u"T13"_s);
    accounts::frmExpense form(kindOf(core::OpenMode::Expense));
    startVoucher(form);
    auto *date = form.findChild<QDateEdit *>(u"dtpDate"_s);
    date->setDate(QDate(2026, 6, 1));
    // The date box accepts 1 June at first. The working day, 15 June, is put back when the focus
    // leaves the box, so the check has to come after this step.
    lines(form)->setFocus(); // the date is left
    QCOMPARE(date->date(), QDate(2026, 6, 15));
}

void tst_vouchers::deleteRowShiftsTheLinesUp_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("descriptions"); // of the five lines afterwards

    // The index counts lines from 0, unlike the grid, where row 0 is the heading: 1 is B, and C
    // moves up into its place.
    QTest::newRow("the second of three") << 1 << QStringList{u"A"_s, u"C"_s, u""_s, u""_s, u""_s};
    QTest::newRow("the last line") << 2 << QStringList{u"A"_s, u"B"_s, u""_s, u""_s, u""_s};
    // Index 3 is the first empty line; removing it leaves A, B and C where they are.
    QTest::newRow("an empty line") << 3 << QStringList{u"A"_s, u"B"_s, u"C"_s, u""_s, u""_s};
}

void tst_vouchers::deleteRowShiftsTheLinesUp()
{
    QFETCH(int, row);
    QFETCH(QStringList, descriptions);
    // Three filled lines and two empty ones, so that a removal in the middle, at the last filled
    // line and among the empty ones can all be tried on one list.
    const QList<TypedLine> lines{{u"H"_s, u"A"_s, u"1"_s, u"1"_s, {}},
                                 {u"H"_s, u"B"_s, u"2"_s, u"1"_s, {}},
                                 {u"H"_s, u"C"_s, u"3"_s, u"1"_s, {}},
                                 {},
                                 {}};
    QStringList after;
    // The result keeps its length of five: an empty line comes in at the end for the one taken
    // out.
    for (const TypedLine &line : accounts::withoutLine(lines, row))
        after << line.description;
    QCOMPARE(after, descriptions);
    // An amount counts by the number it begins with: "12.5.3" is read as 12.5 and "x" as 0, so
    // 1500 + 12.5 + 12.5 + 0 gives 1525.
    QCOMPARE(accounts::voucherTotal({u"1500"_s, u"12.5"_s, u"12.5.3"_s, u"x"_s}).toString(),
             u"1525"_s);
}

HOSPITAL_TEST(tst_vouchers)
#include "tst_vouchers.moc"

/*
 * Drives the company and settings windows through their named boxes and buttons, then looks at
 * where a value ended up: the CompInfo row, the start-up globals, the workstation's raw port or
 * the fixture's list of shown messages. Each test builds its support::Fixture before any window,
 * so the window is destroyed first, while the fixture is still there. A slot ending in _data
 * supplies the rows, and the slot with the same name without it runs once per row. Edits follow
 * one path: cmdModify opens the boxes, the test types, and cmdSave or cmdCancel ends it.
 */
#include <admin/frmCompanyInformation.h>
#include <admin/frmSetting.h>
#include <core/session/company_store.h>
#include <core/session/globals.h>
#include <platform/db/decimal.h>
#include <platform/db/query.h>
#include <platform/print/raw_port.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

// QTest runs the private slots by name through the meta-object, so a _data slot must keep its
// test's name as prefix. Because a Q_OBJECT class defined in a .cpp gets its meta-object code from
// the .moc include at the end, dropping that include breaks the build.
class tst_company : public QObject
{
    Q_OBJECT

private slots:
    void readingFillsTheStartUpGlobals();
    void saveRefreshesTheStartUpGlobals();
    void badInputIsRefused_data();
    void badInputIsRefused();
    void cancelBringsBackTheStoredValues();
    void saveWithoutRecordCreatesIt();
    void fontIsChosenAndSaved();
    void rawPortIsSetForThisWorkstationByKeys();
    void rawPortThatCannotBeTakenIsRefused_data();
    void rawPortThatCannotBeTakenIsRefused();
};

namespace {

using support::child;

// setText replaces the whole content and asks no validator, so input such as "1.2.3" reaches the
// check made by Save instead of being stopped at the box.
void type(QWidget &form, const QString &box, const QString &text)
{
    child<QLineEdit>(form, box)->setText(text);
}

// isVisibleTo works on a window that is not shown: it tells whether the button would appear with
// the form. QVERIFY2 leaves this helper alone, so the test is marked failed but its next lines
// still run. Clicking a disabled button does nothing.
void click(QWidget &form, const QString &button)
{
    auto found = child<QPushButton>(form, button);
    QVERIFY2(found->isVisibleTo(&form), qPrintable(button));
    found->click();
}

// Flattens what the table holds into one list. No record gives an empty list and a second record
// would lengthen it, so comparing with one row's values also checks that there is exactly one
// record. The column text goes into the SQL as it stands.
QVariantList companyRow(const QString &columns)
{
    auto row = db::run(db::connection(), u"SELECT "_s + columns + u" FROM CompInfo"_s);
    QVariantList values;
    while (row.next()) {
        // The number of values comes from the commas: "cName, Address1, Co_Code" has two, so three
        // values are read. A comma inside an SQL function call would be counted too, so pass plain
        // column names.
        for (int i = 0; i < columns.count(u',') + 1; ++i) {
            const QVariant value = row.value(i);
            // an amount as a number, whether exact digits (PostgreSQL) or a double (SQLite)
            values << (db::decimalDigits(value) ? QVariant(value.toDouble()) : value);
        }
    }
    return values;
}

} // namespace

// Tests the read and apply pair without a window: values go straight into the row, then into the
// globals.
void tst_company::readingFillsTheStartUpGlobals()
{
    support::Fixture fixture;
    db::run(fixture.db(),
            u"UPDATE CompInfo SET Co_Code = ?, cName = ?, Address1 = ?, FileChargeAmount = ?,"
            u" RegFees = ?, RegFeesValidDays = ?, ReceiptOnDOSPrinter = 1,"
            u" PrepareFinalBillOnDischarge = 1, HindiFontName = ?"_s,
            {7, u"City Hospital"_s, u"Main Road"_s, u"12.5 rupees"_s, 30.0, 15.0, u"Mangal"_s});
    core::applyCompanyInfo(core::readCompanyInfo(fixture.db()));
    // Kept by reference, so the comparisons after the second applyCompanyInfo see the new values.
    const auto &g = core::globals();
    QCOMPARE(g.gintCoCode, 7);
    QCOMPARE(g.gstrCName, u"City Hospital"_s);
    QCOMPARE(g.gstrAddress1, u"Main Road"_s);
    // The UPDATE leaves Address2 out, and it must arrive as an empty string.
    QCOMPARE(g.gstrAddress2, QString());
    QCOMPARE(g.gdblFileChargeAmount,
             core::Money::fromDouble(12.5)); // the leading number of the text
    QCOMPARE(g.gdblRegFees, core::Money::whole(30));
    QCOMPARE(g.gdblRegFeesValidDays, 15.0);
    QVERIFY(g.gblnReceiptOnDOSPrinter);
    // Left out of the UPDATE while ReceiptOnDOSPrinter is set to 1, so mixing up the two similar
    // switches would show here.
    QVERIFY(!g.gblnReportsOnDOSPrinter);
    QVERIFY(g.gblnPrepareFinalBillOnDischarge);
    QCOMPARE(g.gstrHindiFontName, u"Mangal"_s);

    // With the record gone, applying the result must overwrite the earlier values with blanks. If
    // it skipped them, code 7 and City Hospital would still be in the globals.
    db::run(fixture.db(), u"DELETE FROM CompInfo"_s);
    const core::CompanyInfo none = core::readCompanyInfo(fixture.db());
    QVERIFY(!none.found);
    core::applyCompanyInfo(none);
    QCOMPARE(g.gintCoCode, 0);
    QCOMPARE(g.gstrCName, QString());
    QCOMPARE(g.gdblRegFees, core::Money());
}

void tst_company::saveRefreshesTheStartUpGlobals()
{
    support::Fixture fixture;
    // The 101 expected later in Co_Code is not typed anywhere: Save takes it from the edition set
    // here.
    fixture.setEdition(101);
    admin::frmCompanyInformation form;
    QCOMPARE(form.windowTitle(), u"Company Information -View"_s);
    QCOMPARE(child<QLineEdit>(form, u"txtName"_s)->text(), u"New Hospital"_s);
    click(form, u"cmdModify"_s);
    QCOMPARE(form.windowTitle(), u"Company Information -Edit"_s);
    type(form, u"txtName"_s, u"St. Mary's Hospital"_s);
    type(form, u"txtAddress1"_s, u"12 Main Road"_s);
    type(form, u"txtAddress2"_s, u"Old Town"_s);
    type(form, u"txtPhone1"_s, u"555 0101"_s);
    type(form, u"txtEmail"_s, u"desk@example.org"_s);
    type(form, u"txtFileChargeAmount"_s, u"25"_s);
    type(form, u"txtRegFees"_s, u"50.50"_s);
    child<QCheckBox>(form, u"chkReportsOnDOSPrinter"_s)->setChecked(true);
    click(form, u"cmdSave"_s);

    QVERIFY(fixture.messages().shown.isEmpty());
    QCOMPARE(form.windowTitle(), u"Company Information -View"_s);
    // FileChargeAmount is compared as the text "25", since that column keeps text, while RegFees
    // goes through the number conversion in companyRow, so the typed 50.50 is compared as 50.5.
    // The ticked box is stored as 1.
    QCOMPARE(companyRow(u"cName, Address1, Address2, Phone1, Email, FileChargeAmount, RegFees,"
                        u" ReportsOnDOSPrinter, Co_Code"_s),
             (QVariantList{u"St. Mary's Hospital"_s,
                           u"12 Main Road"_s,
                           u"Old Town"_s,
                           u"555 0101"_s,
                           u"desk@example.org"_s,
                           u"25"_s,
                           50.5,
                           1,
                           101}));
    const auto &g = core::globals();
    QCOMPARE(g.gstrCName, u"St. Mary's Hospital"_s);
    QCOMPARE(g.gstrAddress1, u"12 Main Road"_s);
    QCOMPARE(g.gstrAddress2, u"Old Town"_s);
    QCOMPARE(g.gstrPhone1, u"555 0101"_s);
    QCOMPARE(g.gstrEmail, u"desk@example.org"_s);
    // The fees and switches count at once, without a new start.
    QCOMPARE(g.gdblRegFees, core::Money::fromText(u"50.50"_s).value());
    QCOMPARE(g.gdblFileChargeAmount, core::Money::whole(25));
    QVERIFY(g.gblnReportsOnDOSPrinter);
    QCOMPARE(g.gintCoCode, 101);
}

void tst_company::badInputIsRefused_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // A single space counts as blank. Both complaints arrive in one message, the name's before the
    // address's, because the test also empties the address for this row.
    QTest::newRow("blank name and address")
        << u"txtName"_s << u" "_s
        << u"Cannot save - \nCompany Name cannot be blank\nAddress Cannot be blank\n"_s;
    QTest::newRow("fee not a number")
        << u"txtRegFees"_s << u"1.2.3"_s << u"Cannot save - \nReg. Charges must be a number\n"_s;
    QTest::newRow("file charge not a number")
        << u"txtFileChargeAmount"_s << u"ten"_s
        << u"Cannot save - \nFile Charges must be a number\n"_s;
}

void tst_company::badInputIsRefused()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    support::Fixture fixture;
    // With an address stored, the address rule stays quiet in the two fee rows, whose expected
    // text holds one complaint.
    db::run(fixture.db(), u"UPDATE CompInfo SET Address1 = ?"_s, {u"Main Road"_s});
    admin::frmCompanyInformation form;
    click(form, u"cmdModify"_s);
    // Gives the blank-name row its second complaint.
    if (box == u"txtName")
        type(form, u"txtAddress1"_s, QString());
    type(form, box, typed);
    click(form, u"cmdSave"_s);

    QCOMPARE(fixture.messages().texts(), QStringList{message});
    QCOMPARE(form.windowTitle(), u"Company Information -Edit"_s); // what was typed stays
    QCOMPARE(child<QLineEdit>(form, box)->text(), typed);
    // The stored row must be as it was before the window opened: Main Road remains even where the
    // address box was emptied, and both charges are still zero.
    QCOMPARE(companyRow(u"cName, Address1, FileChargeAmount, RegFees"_s),
             (QVariantList{u"New Hospital"_s, u"Main Road"_s, u"0"_s, 0.0}));
}

void tst_company::cancelBringsBackTheStoredValues()
{
    support::Fixture fixture;
    admin::frmCompanyInformation form;
    click(form, u"cmdModify"_s);
    type(form, u"txtName"_s, u"Typed"_s);
    click(form, u"cmdCancel"_s);
    QCOMPARE(child<QLineEdit>(form, u"txtName"_s)->text(), u"New Hospital"_s);
    QCOMPARE(form.windowTitle(), u"Company Information -View"_s);
}

// Starts from an empty table, so Save has no record to update and must insert one, filling Co_Code
// from the edition as it does for an existing record.
void tst_company::saveWithoutRecordCreatesIt()
{
    support::Fixture fixture;
    db::run(fixture.db(), u"DELETE FROM CompInfo"_s);
    fixture.setEdition(101);
    admin::frmCompanyInformation form;
    QCOMPARE(child<QLineEdit>(form, u"txtName"_s)->text(), QString());
    click(form, u"cmdModify"_s);
    type(form, u"txtName"_s, u"City Hospital"_s);
    type(form, u"txtAddress1"_s, u"Main Road"_s);
    click(form, u"cmdSave"_s);
    QCOMPARE(companyRow(u"cName, Address1, Co_Code"_s),
             (QVariantList{u"City Hospital"_s, u"Main Road"_s, 101}));
    QCOMPARE(core::globals().gstrCName, u"City Hospital"_s);
}

void tst_company::fontIsChosenAndSaved()
{
    support::Fixture fixture;
    db::run(fixture.db(), u"DELETE FROM CompInfo"_s);
    admin::frmSetting form;
    std::optional<QString> answer = u"Mangal"_s;
    // Stands in for the font dialog, which would wait for a person. The lambda holds answer by
    // reference, so changing the variable decides what the next cmdFont click gets; an empty
    // optional means cancelled.
    form.setFontChooser([&answer](QWidget *, const QString &) { return answer; });
    auto box = child<QLineEdit>(form, u"txtHindiFontName"_s);
    QCOMPARE(box->text(), QString());
    click(form, u"cmdModify"_s);
    click(form, u"cmdFont"_s);
    QCOMPARE(box->text(), u"Mangal"_s);
    answer.reset(); // a cancelled dialog keeps the name
    click(form, u"cmdFont"_s);
    QCOMPARE(box->text(), u"Mangal"_s);
    click(form, u"cmdSave"_s);
    QCOMPARE(companyRow(u"HindiFontName"_s), QVariantList{u"Mangal"_s}); // the record is created
    QVERIFY(core::globals().gstrHindiFontName.isEmpty());                // from the next start

    click(form, u"cmdModify"_s);
    box->setText(u"Typed"_s);
    click(form, u"cmdCancel"_s);
    // Cancel leaves the typed text in this box, unlike frmCompanyInformation, which puts the
    // stored name back. What must hold is that the table keeps Mangal.
    QCOMPARE(box->text(), u"Typed"_s);
    QCOMPARE(companyRow(u"HindiFontName"_s), QVariantList{u"Mangal"_s});
    QVERIFY(fixture.messages().shown.isEmpty());
}

// The dot-matrix printer's port: shown as this workstation has it (the default at first), typed
// and saved by the keyboard alone, kept in the workstation's own settings, not the database.
void tst_company::rawPortIsSetForThisWorkstationByKeys()
{
    support::Fixture fixture;
    admin::frmSetting form;
    // Key presses and Alt shortcuts go to the active window, so the form is shown and activated
    // before the keys are sent.
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto box = child<QLineEdit>(form, u"txtRawPort"_s);
    QCOMPARE(box->text(), platform::print::defaultRawPort());
    QVERIFY(!box->isEnabled());
    support::KeyFlow flow;
    // Ctrl+A selects the port already in the box, so the typed text replaces it instead of being
    // added to it. The box is disabled again after Alt+S, which is how the last step recognises
    // view mode.
    flow.press(u"Alt+M"_s)
        .press(u"Alt+P"_s, u"txtRawPort"_s)
        .press(u"Ctrl+A"_s)
        .type(u"cups:DotMatrix"_s)
        .press(u"Alt+S"_s)
        .check(u"back in view"_s, [box] { return !box->isEnabled(); });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList());
    QCOMPARE(platform::print::rawPortPath(), u"cups:DotMatrix"_s);
    // A second window has no memory of the first, so it can show the new port only by reading the
    // saved setting.
    admin::frmSetting again;
    QCOMPARE(child<QLineEdit>(again, u"txtRawPort"_s)->text(), u"cups:DotMatrix"_s);
}

void tst_company::rawPortThatCannotBeTakenIsRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("blank") << u"  "_s << u"Enter the dot-matrix printer's port"_s;
    // The prefix alone is refused, since no queue name follows it; cups:DotMatrix in the key test
    // is accepted.
    QTest::newRow("queue without a name")
        << u"cups:"_s << u"Enter the printer queue's name after cups:"_s;
}

void tst_company::rawPortThatCannotBeTakenIsRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    support::Fixture fixture;
    // A known port is set first, so the later comparison can tell that the refused save left it
    // alone.
    platform::print::setRawPortPath(u"/dev/usb/lp1"_s);
    admin::frmSetting form;
    click(form, u"cmdModify"_s);
    type(form, u"txtRawPort"_s, typed);
    click(form, u"cmdSave"_s);
    // The rows hold just the complaint; the heading and the closing line break are added here.
    QCOMPARE(fixture.messages().texts(), QStringList{u"Cannot save - \n"_s + message + u"\n"_s});
    QCOMPARE(platform::print::rawPortPath(), u"/dev/usb/lp1"_s);
    QVERIFY(child<QLineEdit>(form, u"txtRawPort"_s)->isEnabled()); // still editing
    QCOMPARE(child<QLineEdit>(form, u"txtRawPort"_s)->text(), typed);
}

HOSPITAL_TEST(tst_company)
#include "tst_company.moc"

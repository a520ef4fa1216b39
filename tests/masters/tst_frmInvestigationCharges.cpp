/*
 * Tests the window that sets a fee for a pair of diagnostic centre and investigation. Each half of
 * the pair is chosen in its own list, and the fee box follows the two current rows. Modify
 * switches the window from View to Edit, and a save either adds the row for the pair or updates
 * the one there. Later tests change the table from another connection between Modify and the save,
 * and the last one works the record source without a window.
 */
#include "master_window.h"

#include <core/data/master_store.h>
#include <masters/investigations/frmInvestigationCharges.h>
#include <masters/investigations/investigation_charges_source.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

class tst_frmInvestigationCharges : public QObject
{
    Q_OBJECT

private slots:
    void pairWithoutRateGetsItsRow();
    void changedRateKeepsItsCreator();
    void zeroFeesAreRefused_data();
    void zeroFeesAreRefused();
    void feesBoxTakesFiveDigitsOrPoints();
    void cancelLeavesTheStoredRate_data();
    void cancelLeavesTheStoredRate();
    void nothingToModifyWithoutBothLists_data();
    void nothingToModifyWithoutBothLists();
    void enterModifiesAndEscapeCancelsOrCloses();
    void viewRightCannotModify();
    void findBoxesShareTheirTypeAhead();
    void pairCreatedMeanwhileIsUpdated();
    void rateChangedMeanwhileIsRefused();
    void findFeesNarrowsToOnePair();
};

namespace {

using masters::frmInvestigationCharges;

// A wrong name stops a debug build here, at the cause. Q_ASSERT checks nothing in a build with
// QT_NO_DEBUG, where null would be returned.
QLineEdit *box(const QWidget *form, const QString &name)
{
    auto *found = form->findChild<QLineEdit *>(name);
    Q_ASSERT(found);
    return found;
}

QLineEdit *fees(const QWidget *form)
{
    return box(form, u"txtFees"_s);
}

ui::FlexGrid *grid(const QWidget *form, const QString &name)
{
    return form->findChild<ui::FlexGrid *>(name);
}

// Reads the name from column 0 of the current row, so the list must have a current row when this
// is called.
QString currentName(const QWidget *form, const QString &gridName)
{
    const auto *list = grid(form, gridName);
    return list->TextMatrix(list->Row(), 0);
}

// Centres in name order: CITY LAB (1), PARK SCANS (3), PATHCARE (2); investigations: CBC (1),
// ECG (2), XRAY (3).
void addMasters(bool centres = true, bool investigations = true)
{
    // PARK SCANS is inserted last and gets code 3 but sorts second, so a list position mistaken
    // for a code leads to the wrong centre.
    if (centres) {
        const QStringList names{u"CITY LAB"_s, u"PATHCARE"_s, u"PARK SCANS"_s};
        for (int i = 0; i < names.size(); ++i)
            insert(u"Diagnostic"_s,
                   {u"Code"_s, u"Name"_s, u"ShortName"_s},
                   {QString::number(i + 1), names.at(i), u"C"_s + QString::number(i + 1)});
    }
    if (investigations) {
        const QStringList names{u"CBC"_s, u"ECG"_s, u"XRAY"_s};
        for (int i = 0; i < names.size(); ++i)
            insert(u"Investigation"_s,
                   {u"Code"_s, u"Name"_s, u"Amount"_s},
                   {QString::number(i + 1), names.at(i), 10});
    }
}

// User 9, FIRST, marks the creator. No test logs in under that code, so a save that overwrote the
// creator would show.
void addRate(const QString &diag, const QString &inv, double amount)
{
    insert(u"InvestigationCharges"_s,
           {u"DiagCode"_s, u"InvCode"_s, u"Amount"_s, u"UserCode"_s, u"UserName"_s},
           {diag, inv, amount, u"9"_s, u"FIRST"_s});
}

} // namespace

void tst_frmInvestigationCharges::pairWithoutRateGetsItsRow()
{
    support::Fixture fixture;
    addMasters();
    frmInvestigationCharges form;
    open(&form);
    QCOMPARE(form.windowTitle(), u"Investigation Charges -View"_s);
    QCOMPARE(currentName(&form, u"msgClass"_s), u"CITY LAB"_s);
    QCOMPARE(currentName(&form, u"msgFees"_s), u"CBC"_s);
    // A pair without a rate shows an empty box, not a zero.
    QCOMPARE(fees(&form)->text(), QString());
    QVERIFY(shown(&form, u"cmdModify"_s) && shown(&form, u"cmdClose"_s));
    QVERIFY(!shown(&form, u"cmdSave"_s) && !shown(&form, u"cmdCancel"_s));
    // The fee cannot be typed in View; the frame around it is enabled by Modify.
    QVERIFY(!form.findChild<QFrame *>(u"fraDetail"_s)->isEnabled());

    click(&form, u"cmdModify"_s);
    QCOMPARE(form.windowTitle(), u"Investigation Charges -Edit"_s);
    QCOMPARE(focusName(), u"txtFees"_s);
    // The centre list is locked during the edit, so the pair being changed stays the one that was
    // chosen.
    QVERIFY(!form.findChild<QWidget *>(u"fraClass"_s)->isEnabled());
    QVERIFY(shown(&form, u"cmdSave"_s) && !shown(&form, u"cmdModify"_s));
    QTest::keyClicks(fees(&form), u"150"_s);
    click(&form, u"cmdSave"_s);
    QVERIFY(fixture.messages().shown.isEmpty());
    QCOMPARE(form.mode(), int(frmInvestigationCharges::View));
    QCOMPARE(focusName(), u"txtFindFees"_s);
    // No loginAs was called, so the row carries the user that the fixture starts with.
    QCOMPARE(fixture.count(u"InvestigationCharges"_s,
                           u"DiagCode = '1' AND InvCode = '1' AND Amount = 150 "
                           u"AND UserCode = '0000000000' AND UserName = 'Administrator'"_s),
             1);
    QCOMPARE(fixture.count(u"InvestigationCharges"_s), 1);

    // Moving away and back makes the window look the rate up again instead of keeping what was
    // typed.
    QTest::keyClick(box(&form, u"txtFindFees"_s), Qt::Key_Down); // another pair: no rate
    QCOMPARE(fees(&form)->text(), QString());
    QTest::keyClick(box(&form, u"txtFindFees"_s), Qt::Key_Up);
    QCOMPARE(fees(&form)->text(), u"150"_s);
}

void tst_frmInvestigationCharges::changedRateKeepsItsCreator()
{
    support::Fixture fixture;
    addMasters();
    addRate(u"1"_s, u"2"_s, 150);
    // Of the four flags the third is the right to modify; this user has no other, not even for
    // adding.
    fixture.grantRights(u"4"_s, u"M6"_s, {false, false, true, false}); // modify alone will do
    fixture.loginAs(u"4"_s, u"RAVI"_s);
    frmInvestigationCharges form;
    open(&form);
    QTest::keyClicks(box(&form, u"txtFindFees"_s), u"E"_s);
    QCOMPARE(currentName(&form, u"msgFees"_s), u"ECG"_s);
    QCOMPARE(fees(&form)->text(), u"150"_s);
    click(&form, u"cmdModify"_s);
    // Modify selects the old fee, so typing 200 replaces it. Without the selection the new digits
    // would join on to 150.
    QCOMPARE(fees(&form)->selectedText(), u"150"_s);
    QTest::keyClicks(fees(&form), u"200"_s);
    click(&form, u"cmdSave"_s);
    // RAVI saved the change, yet the row still names user 9: an update writes the amount and
    // leaves the creator.
    QCOMPARE(fixture.count(u"InvestigationCharges"_s,
                           u"DiagCode = '1' AND InvCode = '2' AND Amount = 200 "
                           u"AND UserCode = '9' AND UserName = 'FIRST'"_s),
             1);
    QCOMPARE(fixture.count(u"InvestigationCharges"_s), 1);
}

void tst_frmInvestigationCharges::zeroFeesAreRefused_data()
{
    // Three texts that all count as zero. The lone point can be typed because the box accepts
    // points, but it makes no number.
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << QString();
    QTest::newRow("0") << u"0"_s;
    QTest::newRow("lone point") << u"."_s;
}

void tst_frmInvestigationCharges::zeroFeesAreRefused()
{
    QFETCH(QString, typed);
    support::Fixture fixture;
    addMasters();
    frmInvestigationCharges form;
    open(&form);
    click(&form, u"cmdModify"_s);
    QTest::keyClicks(fees(&form), typed);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(), u"Cannot save - \nFees cannot be zero"_s);
    // The window stays in Edit with the focus on the fee, so the user can correct it at once.
    QCOMPARE(form.mode(), int(frmInvestigationCharges::Edit));
    QCOMPARE(focusName(), u"txtFees"_s);
    QCOMPARE(fixture.count(u"InvestigationCharges"_s), 0);
}

void tst_frmInvestigationCharges::feesBoxTakesFiveDigitsOrPoints()
{
    support::Fixture fixture;
    addMasters();
    frmInvestigationCharges form;
    open(&form);
    click(&form, u"cmdModify"_s);
    // The a, the minus and the x are dropped, which leaves 1, 2, the point and 5. The return key
    // in the middle neither saves nor enters a character, 6 fills the fifth place, and 7 no longer
    // fits: 12.56.
    QTest::keyClicks(fees(&form), u"a-1x2.5\r67"_s);
    QCOMPARE(fees(&form)->text(), u"12.56"_s);
    QCOMPARE(form.mode(), int(frmInvestigationCharges::Edit));
}

void tst_frmInvestigationCharges::cancelLeavesTheStoredRate_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("pair without a rate") << false;
    QTest::newRow("pair with a rate") << true;
}

// Cancel must bring back what the table holds, which is 150 for a stored pair and an empty box for
// a pair without a row. The row count shows that Modify alone creates nothing.
void tst_frmInvestigationCharges::cancelLeavesTheStoredRate()
{
    QFETCH(bool, stored);
    support::Fixture fixture;
    addMasters();
    if (stored)
        addRate(u"1"_s, u"1"_s, 150);
    frmInvestigationCharges form;
    open(&form);
    click(&form, u"cmdModify"_s);
    QTest::keyClicks(fees(&form), u"999"_s);
    click(&form, u"cmdCancel"_s);
    QCOMPARE(form.windowTitle(), u"Investigation Charges -View"_s);
    QCOMPARE(fees(&form)->text(), stored ? u"150"_s : QString());
    QCOMPARE(fixture.count(u"InvestigationCharges"_s), stored ? 1 : 0);
    QCOMPARE(fixture.count(u"InvestigationCharges"_s, u"Amount = 999"_s), 0);
}

void tst_frmInvestigationCharges::nothingToModifyWithoutBothLists_data()
{
    // One list is filled and the other left empty in turn, since a rate needs both halves of its
    // pair.
    QTest::addColumn<bool>("centres");
    QTest::addColumn<bool>("investigations");
    QTest::newRow("no centre") << false << true;
    QTest::newRow("no investigation") << true << false;
}

void tst_frmInvestigationCharges::nothingToModifyWithoutBothLists()
{
    QFETCH(bool, centres);
    QFETCH(bool, investigations);
    support::Fixture fixture;
    addMasters(centres, investigations);
    frmInvestigationCharges form;
    open(&form);
    // Both ways into Edit are tried, the button and the return key, and neither may leave View.
    click(&form, u"cmdModify"_s);
    QTest::keyClick(box(&form, u"txtFindClass"_s), Qt::Key_Return);
    QCOMPARE(form.mode(), int(frmInvestigationCharges::View));
    QCOMPARE(fees(&form)->text(), QString());
}

void tst_frmInvestigationCharges::enterModifiesAndEscapeCancelsOrCloses()
{
    support::Fixture fixture;
    addMasters();
    addRate(u"1"_s, u"1"_s, 150);
    frmInvestigationCharges form;
    open(&form);
    QTest::keyClick(box(&form, u"txtFindClass"_s), Qt::Key_Return);
    QCOMPARE(form.mode(), int(frmInvestigationCharges::Edit));
    // The fee was selected, so the box holds just 7 until Escape brings 150 back.
    QTest::keyClicks(fees(&form), u"7"_s);
    QTest::keyClick(fees(&form), Qt::Key_Escape);
    QCOMPARE(form.mode(), int(frmInvestigationCharges::View));
    QCOMPARE(fees(&form)->text(), u"150"_s);
    QVERIFY(form.isVisible());
    // The same key has a second meaning: in Edit it cancelled and left the window open, in View it
    // closes the window.
    QTest::keyClick(box(&form, u"txtFindFees"_s), Qt::Key_Escape);
    QVERIFY(!form.isVisible());
}

void tst_frmInvestigationCharges::viewRightCannotModify()
{
    support::Fixture fixture;
    addMasters();
    addRate(u"1"_s, u"1"_s, 150);
    // The third flag, the right to modify, is false here, so the rate can be read but not changed.
    grantRights(u"M6"_s, true, true, false, false);
    fixture.loginAs(u"5"_s, u"CLERK"_s);
    frmInvestigationCharges form;
    open(&form);
    QCOMPARE(fees(&form)->text(), u"150"_s);
    QVERIFY(!shown(&form, u"cmdModify"_s));
    // Hiding the button is not enough, because the return key in a find box also starts a modify.
    QTest::keyClick(box(&form, u"txtFindClass"_s), Qt::Key_Return);
    click(&form, u"cmdModify"_s);
    QCOMPARE(form.mode(), int(frmInvestigationCharges::View));
}

void tst_frmInvestigationCharges::findBoxesShareTheirTypeAhead()
{
    support::Fixture fixture;
    addMasters();
    addRate(u"3"_s, u"1"_s, 75);
    addRate(u"3"_s, u"3"_s, 300);
    frmInvestigationCharges form;
    open(&form);
    QLineEdit *findClass = box(&form, u"txtFindClass"_s);
    QLineEdit *findFees = box(&form, u"txtFindFees"_s);
    // PARK SCANS comes before PATHCARE in name order, so PA stops there. Its code is 3, and its
    // rate for CBC is the 75 stored above.
    QTest::keyClicks(findClass, u"pa"_s);
    QCOMPARE(findClass->text(), u"PA"_s);
    QCOMPARE(currentName(&form, u"msgClass"_s), u"PARK SCANS"_s);
    QCOMPARE(fees(&form)->text(), u"75"_s);

    QTest::keyClicks(findFees, u"x"_s); // within two seconds: the same find text, PAX
    QCOMPARE(findFees->text(), u"PAX"_s);
    // No investigation starts with PAX, so the list stays on CBC.
    QCOMPARE(currentName(&form, u"msgFees"_s), u"CBC"_s);

    // Once the pause has passed, the next letter starts a new search, and x alone finds XRAY.
    letFindExpire(&form);
    QTest::keyClicks(findFees, u"x"_s);
    QCOMPARE(findFees->text(), u"X"_s);
    QCOMPARE(currentName(&form, u"msgFees"_s), u"XRAY"_s);
    QCOMPARE(fees(&form)->text(), u"300"_s);

    // The centre list moves one row down to PATHCARE, code 2, and the investigation stays on XRAY.
    // That pair has no rate, so the box empties.
    QTest::keyClick(findClass, Qt::Key_Down);
    QCOMPARE(currentName(&form, u"msgClass"_s), u"PATHCARE"_s);
    QCOMPARE(fees(&form)->text(), QString());
}

// Modify on a pair without a row while another workstation stores a rate for it: the save
// updates that row instead of adding a second one.
void tst_frmInvestigationCharges::pairCreatedMeanwhileIsUpdated()
{
    support::Fixture fixture;
    addMasters();
    frmInvestigationCharges form;
    open(&form);
    click(&form, u"cmdModify"_s);
    // Runs after Modify, when this window has already found the pair without a row; run earlier,
    // the insert would just be an ordinary stored rate.
    db::run(fixture.openSecond(u"second"_s),
            u"INSERT INTO InvestigationCharges (DiagCode, InvCode, Amount, UserCode, UserName) "
            u"VALUES ('1', '1', 100, '8', 'OTHER')"_s);
    QTest::keyClicks(fees(&form), u"150"_s);
    click(&form, u"cmdSave"_s);
    QVERIFY(fixture.messages().shown.isEmpty());
    QCOMPARE(form.mode(), int(frmInvestigationCharges::View));
    QCOMPARE(fixture.count(u"InvestigationCharges"_s), 1);
    // The amount is from this window, but user 8 remains the creator, which proves an update and
    // not a delete with a new insert.
    QCOMPARE(fixture.count(u"InvestigationCharges"_s, u"Amount = 150 AND UserCode = '8'"_s), 1);

    // Once stored, the next Modify changes the row another workstation created.
    click(&form, u"cmdModify"_s);
    QTest::keyClicks(fees(&form), u"160"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.count(u"InvestigationCharges"_s, u"Amount = 160"_s), 1);
}

// Another workstation sets the rate this one is changing: the save is refused in the program's
// words, the window shows the rate as stored, and the next save writes over it.
void tst_frmInvestigationCharges::rateChangedMeanwhileIsRefused()
{
    support::Fixture fixture;
    addMasters();
    addRate(u"1"_s, u"1"_s, 150);
    frmInvestigationCharges form;
    open(&form);
    support::KeyFlow flow;
    // The second argument of press names the box expected to have the focus afterwards: a refused
    // save stays on txtFees, an accepted one goes to txtFindFees. The steps capture the fixture
    // and the form by reference, so both must still exist when flow.run() is called below.
    flow.press(u"Alt+M"_s, u"txtFees"_s)
        .check(u"the rate set to 175 at another workstation"_s,
               [&] {
                   // An empty result counts as success, so the step fails if the other workstation
                   // reports a problem.
                   return atOtherWorkstation(fixture.config(),
                                             [](const QSqlDatabase &db) {
                                                 // The centre code alone is enough to pick the row,
                                                 // as this test stores a single rate.
                                                 db::run(
                                                     db,
                                                     u"UPDATE InvestigationCharges SET Amount = 175"
                                                     u" WHERE DiagCode = '1'"_s);
                                             })
                       .isEmpty();
               })
        .type(u"200"_s)
        .check(u"the rate typed"_s, [&] { return fees(&form)->text() == u"200"_s; })
        .press(u"Alt+S"_s, u"txtFees"_s)
        .check(
            u"refused in the program's words"_s,
            [&] { return fixture.messages().texts() == QStringList{core::masterRowChangedText()}; })
        .check(u"still modifying, the rate as stored"_s,
               [&] {
                   // The box must show 175, neither the typed 200 nor the old 150. The user sees
                   // the other value before deciding, and with it loaded the second save goes
                   // through.
                   return form.mode() == frmInvestigationCharges::Edit
                          && fees(&form)->text() == u"175"_s;
               })
        .press(u"Ctrl+A"_s)
        .type(u"200"_s)
        .press(u"Alt+S"_s, u"txtFindFees"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    // Still one message: the refusal was not repeated when 200 was saved again.
    QCOMPARE(fixture.messages().texts(), QStringList{core::masterRowChangedText()});
    QCOMPARE(fixture.count(u"InvestigationCharges"_s, u"Amount = 200"_s), 1);
    QCOMPARE(fees(&form)->text(), u"200"_s);
}

void tst_frmInvestigationCharges::findFeesNarrowsToOnePair()
{
    // No centres or investigations are added, since the source works on the stored codes alone.
    support::Fixture fixture;
    addRate(u"1"_s, u"1"_s, 150);
    addRate(u"1"_s, u"2"_s, 250);
    addRate(u"2"_s, u"1"_s, 350);
    masters::clsInvestigationCharges rates;
    // Before the first search the source holds the whole table.
    QCOMPARE(rates.RecordCount(), 3);
    // The result tells whether the pair has a rate, and on success the source stands on that row.
    QVERIFY(rates.FindFees(u"1"_s, u"2"_s));
    QCOMPARE(rates.value(u"Amount"_s).toDouble(), 250.0);
    QVERIFY(!rates.FindFees(u" "_s, u"1"_s)); // a blank code changes nothing
    QCOMPARE(rates.value(u"Amount"_s).toDouble(), 250.0);
    QVERIFY(rates.FindFees(u"2"_s, u"1"_s)); // replaces the pair, does not narrow it
    // Down from three records to one: the search limits the set instead of just moving within it.
    QCOMPARE(rates.RecordCount(), 1);
    QCOMPARE(rates.value(u"Amount"_s).toDouble(), 350.0);
    QVERIFY(!rates.FindFees(u"2"_s, u"2"_s));
    // A pair without a rate leaves an empty set, at EOF and BOF together, so test the result
    // before reading a value.
    QVERIFY(rates.isEOF() && rates.isBOF());
}

HOSPITAL_TEST(tst_frmInvestigationCharges)
#include "tst_frmInvestigationCharges.moc"

/*
 * Drives the code-and-name window over the MInsuranceCompany table through its buttons and boxes,
 * then checks both what the window shows and what the table holds. Rows are put in before a window
 * opens, so the window starts on stored data. Changes by another workstation go in over a separate
 * connection while the window is open, which is how stale names and codes already taken are
 * produced. The last test leaves the window out and runs the underlying read and save functions on
 * two workstations at once.
 */
#include "master_window.h"

#include <core/data/master_store.h>
#include <kit/master_form_store.h>
#include <masters/frmMaster.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/workstation.h>

#include <latch>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

// The code-and-name window as the insurance companies open it, and with the opener's other
// switches.
class tst_frmMaster : public QObject
{
    Q_OBJECT

private slots:
    void addsNameAsTypedAndListsItInCapitals();
    void nameIsUniqueWhateverTheCase_data();
    void nameIsUniqueWhateverTheCase();
    void selectedRowIsReadAsStoredNow();
    void cancelReturnsOrClosesThroughHelp();
    void deleteOnlyWhenOffered();
    void codeIsDrawnAtSave();
    void nameChangedMeanwhileIsRefusedAndShownAsStored_data();
    void nameChangedMeanwhileIsRefusedAndShownAsStored();
    void twoRenamesFromOneReadSaveOnlyOne();
};

namespace {

// Inserts straight into the table, so neither the window's duplicate check nor its filtering of
// typed text applies to these rows.
void addCompany(const QString &code, const QString &name)
{
    insert(u"MInsuranceCompany"_s, {u"Code"_s, u"Name"_s}, {code, name});
}

// Another workstation gives the company of the code the name; whether it did.
bool renameElsewhere(const support::Fixture &fixture, const QString &code, const QString &name)
{
    // The helper hands back the failure text, so an empty string means the update went through.
    return atOtherWorkstation(fixture.config(),
                              [&](const QSqlDatabase &db) {
                                  db::run(db,
                                          u"UPDATE MInsuranceCompany SET Name = ? WHERE Code = ?"_s,
                                          {name, code});
                              })
        .isEmpty();
}

} // namespace

void tst_frmMaster::addsNameAsTypedAndListsItInCapitals()
{
    // Declared ahead of the window: locals are destroyed in reverse order, so the window is gone
    // before the fixture it works on.
    support::Fixture fixture;
    masters::frmMaster form(masters::frmMaster::insuranceCompany());
    open(&form);
    QVERIFY(form.isWindow());
    QCOMPARE(form.windowModality(), Qt::ApplicationModal);
    QCOMPARE(form.windowTitle(), u"Insurance Company  -View"_s);
    // The insurance company options leave deletion off; deleteOnlyWhenOffered switches it on.
    QVERIFY(!shown(&form, u"cmdDelete"_s));
    click(&form, u"cmdAdd"_s);
    QCOMPARE(form.windowTitle(), u"Insurance Company  -Add"_s);
    // With the table empty, Add proposes code 1 before anything is stored.
    QCOMPARE(field(&form, 0)->text(), u"1"_s);
    // The box drops the apostrophe as it is typed: 13 keys are sent and 12 characters remain.
    QTest::keyClicks(field(&form, 1), u"Star's Health"_s);
    QCOMPARE(field(&form, 1)->text(), u"Stars Health"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.count(
                 u"MInsuranceCompany"_s, u"Code = ? AND Name = ?"_s, {u"1"_s, u"Stars Health"_s}),
             1);
    // Capitals belong to the list alone; the stored row and the name box keep the case as typed.
    QCOMPARE(listNames(&form), QStringList{u"STARS HEALTH"_s});
    QCOMPARE(field(&form, 1)->text(), u"Stars Health"_s);
}

void tst_frmMaster::nameIsUniqueWhateverTheCase_data()
{
    QTest::addColumn<bool>("modify"); // the first company; else a new row
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");

    // UNITED differs from the stored United in case alone and still counts as a duplicate.
    QTest::newRow("new, existing name in other case") << false << u"UNITED"_s << true;
    // The duplicate check must leave out the row being modified, or saving a company unchanged
    // would be refused.
    QTest::newRow("modified under its own name") << true << u"Apollo"_s << false;
    QTest::newRow("renamed") << true << u"Apollo Munich"_s << false;
    QTest::newRow("renamed to another's name") << true << u"united"_s << true;
}

void tst_frmMaster::nameIsUniqueWhateverTheCase()
{
    QFETCH(bool, modify);
    QFETCH(QString, name);
    QFETCH(bool, refused);
    support::Fixture fixture;
    addCompany(u"1"_s, u"Apollo"_s);
    addCompany(u"2"_s, u"United"_s);
    masters::frmMaster form(masters::frmMaster::insuranceCompany());
    open(&form);
    click(&form, modify ? u"cmdModify"_s : u"cmdAdd"_s);
    // In Modify the box already holds Apollo; the helper replaces that text instead of adding to
    // it.
    type(field(&form, 1), name);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(),
             refused ? u"Cannot save - \nThis Name already exists\n"_s : QString());
    // Two rows remain in every case: the one attempt to add is refused, and the others change an
    // existing row.
    QCOMPARE(fixture.count(u"MInsuranceCompany"_s), 2);
    if (!refused) // the row of the code in the code box is the one changed
        QCOMPARE(read(u"SELECT Name FROM MInsuranceCompany WHERE Code = ?"_s, {u"1"_s}), name);
}

void tst_frmMaster::selectedRowIsReadAsStoredNow()
{
    support::Fixture fixture;
    addCompany(u"1"_s, u"Apollo"_s);
    addCompany(u"2"_s, u"United"_s);
    masters::frmMaster form(masters::frmMaster::insuranceCompany());
    open(&form);
    QCOMPARE(field(&form, 1)->text(), u"Apollo"_s);
    // Done after the window has loaded its list, so United India can reach the name box only if
    // the row is read again when it is selected.
    db::run(fixture.openSecond(u"other"_s),
            u"UPDATE MInsuranceCompany SET Name = ? WHERE Code = ?"_s,
            {u"United India"_s, u"2"_s});
    // The key goes to the search box, which moves the list's selection down from company 1 to
    // company 2.
    QTest::keyClick(findBox(&form), Qt::Key_Down);
    QCOMPARE(field(&form, 0)->text(), u"2"_s);
    QCOMPARE(field(&form, 1)->text(), u"United India"_s);
}

void tst_frmMaster::cancelReturnsOrClosesThroughHelp()
{
    support::Fixture fixture;
    addCompany(u"1"_s, u"Apollo"_s);
    addCompany(u"2"_s, u"United"_s);
    masters::frmMaster form(masters::frmMaster::insuranceCompany());
    open(&form);
    // Moves off the first row, so the checks after Cancel can tell a return to the earlier row
    // from a jump to the top.
    QTest::keyClick(findBox(&form), 'u');
    click(&form, u"cmdAdd"_s);
    QCOMPARE(field(&form, 1)->text(), QString());
    click(&form, u"cmdCancel"_s);
    QCOMPARE(form.mode(), int(kit::MasterForm::View));
    QCOMPARE(listName(&form), u"UNITED"_s);
    QCOMPARE(field(&form, 1)->text(), u"United"_s);
    QVERIFY(form.isVisible());

    // The same options with one switch added: here Cancel closes the window instead of going back
    // to View.
    auto throughHelp = masters::frmMaster::insuranceCompany();
    throughHelp.m_blnAddThroughHelp = true;
    masters::frmMaster helper(throughHelp);
    open(&helper);
    click(&helper, u"cmdAdd"_s);
    click(&helper, u"cmdCancel"_s);
    QVERIFY(!helper.isVisible());
    // Two Adds were cancelled, one in each window, and neither left a row behind.
    QCOMPARE(fixture.count(u"MInsuranceCompany"_s), 2);
}

void tst_frmMaster::deleteOnlyWhenOffered()
{
    support::Fixture fixture;
    addCompany(u"1"_s, u"Apollo"_s);
    addCompany(u"2"_s, u"United"_s);
    auto opening = masters::frmMaster::insuranceCompany();
    opening.m_blnDelete = true;
    opening.m_blnModify = false;
    masters::frmMaster form(opening);
    open(&form);
    QVERIFY(shown(&form, u"cmdDelete"_s));
    QVERIFY(!shown(&form, u"cmdModify"_s));

    // The answer has to be planned before the click, because the question is asked and answered
    // while the click is handled.
    fixture.messages().planAnswer(ui::Answer::No);
    click(&form, u"cmdDelete"_s);
    QCOMPARE(fixture.messages().lastText(), u"Are you sure, Delete"_s);
    QCOMPARE(fixture.messages().shown.constLast().buttons, ui::Buttons::YesNo);
    QCOMPARE(fixture.count(u"MInsuranceCompany"_s), 2);

    fixture.messages().planAnswer(ui::Answer::Yes);
    click(&form, u"cmdDelete"_s);
    QCOMPARE(fixture.count(u"MInsuranceCompany"_s, u"Code = ?"_s, {u"1"_s}), 0);
    // With company 1 gone, the list is down to United and the boxes move on to that row.
    QCOMPARE(listNames(&form), QStringList{u"UNITED"_s});
    QCOMPARE(field(&form, 1)->text(), u"United"_s);
}

void tst_frmMaster::codeIsDrawnAtSave()
{
    support::Fixture fixture;
    masters::frmMaster form(masters::frmMaster::insuranceCompany());
    open(&form);
    click(&form, u"cmdAdd"_s);
    QCOMPARE(field(&form, 0)->text(), u"1"_s);
    // Takes code 1 while the window is already showing 1 for its own new row.
    db::run(fixture.openSecond(u"other"_s),
            u"INSERT INTO MInsuranceCompany (Code, Name) VALUES (?, ?)"_s,
            {u"1"_s, u"Elsewhere"_s});
    QTest::keyClicks(field(&form, 1), u"Here"_s);
    click(&form, u"cmdSave"_s);
    // The clash is settled without a message: the save draws the next free code, 2, and puts it in
    // the code box.
    QVERIFY(fixture.messages().shown.isEmpty());
    QCOMPARE(read(u"SELECT Code FROM MInsuranceCompany WHERE Name = ?"_s, {u"Here"_s}), u"2"_s);
    QCOMPARE(field(&form, 0)->text(), u"2"_s);
    // Elsewhere appears although this window did not add it, so the list is read again after a
    // save.
    QCOMPARE(listNames(&form), (QStringList{u"ELSEWHERE"_s, u"HERE"_s}));
}

void tst_frmMaster::nameChangedMeanwhileIsRefusedAndShownAsStored_data()
{
    QTest::addColumn<bool>("cancelled"); // after the refusal; else typed again and saved
    QTest::newRow("typed again") << false;
    QTest::newRow("cancelled and modified again") << true;
}

// Another workstation renames the company this one is renaming: the save is refused in the
// program's words, the window shows the name as stored, and the next save writes over it.
void tst_frmMaster::nameChangedMeanwhileIsRefusedAndShownAsStored()
{
    QFETCH(bool, cancelled);
    support::Fixture fixture;
    addCompany(u"1"_s, u"Apollo"_s);
    masters::frmMaster form(masters::frmMaster::insuranceCompany());
    open(&form);
    // Captures the form by reference, as the checks below do with the fixture; they are called
    // while the flow runs, so both must outlive it.
    const auto shows = [&form](const QString &name) { return field(&form, 1)->text() == name; };
    support::KeyFlow flow;
    // The rename elsewhere comes once the window is already modifying: it started from Apollo
    // while the table now holds Apollo Munich, and that difference is what the save must notice.
    flow.press(u"Alt+M"_s, u"txtFields(1)"_s)
        .check(u"renamed at another workstation"_s,
               [&] { return renameElsewhere(fixture, u"1"_s, u"Apollo Munich"_s); })
        .press(u"Ctrl+A"_s)
        .type(u"Apollo General"_s)
        .check(u"the name typed"_s, [&] { return shows(u"Apollo General"_s); })
        .press(u"Alt+S"_s)
        .check(
            u"refused in the program's words"_s,
            [&] { return fixture.messages().texts() == QStringList{core::masterRowChangedText()}; })
        .check(u"still modifying, the name as stored"_s,
               [&] { return form.mode() == kit::MasterForm::Modify && shows(u"Apollo Munich"_s); });
    // Leaves the refused edit and starts a new one, which must begin from the stored name too.
    // Both cases then go on with the same typing and save.
    if (cancelled) {
        flow.press(u"Escape"_s, u"txtFind"_s)
            .check(u"the name as stored"_s, [&] { return shows(u"Apollo Munich"_s); })
            .press(u"Alt+M"_s, u"txtFields(1)"_s);
    }
    // This save passes because the refusal left the window holding Apollo Munich, which matches
    // the table again.
    flow.press(u"Ctrl+A"_s)
        .type(u"Apollo General"_s)
        .press(u"Alt+S"_s, u"txtFind"_s)
        .check(u"the name as saved"_s, [&] { return shows(u"Apollo General"_s); });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    // Still the one message from the refusal, so the second save raised none.
    QCOMPARE(fixture.messages().texts(), QStringList{core::masterRowChangedText()});
    QCOMPARE(read(u"SELECT Name FROM MInsuranceCompany WHERE Code = ?"_s, {u"1"_s}),
             u"Apollo General"_s);
    QCOMPARE(listNames(&form), QStringList{u"APOLLO GENERAL"_s});
}

// Two workstations read the company and save a new name for it at once: one is saved, and the
// other is refused rather than written over it.
void tst_frmMaster::twoRenamesFromOneReadSaveOnlyOne()
{
    support::Fixture fixture;
    addCompany(u"1"_s, u"Apollo"_s);
    const QStringList names{u"Apollo Munich"_s, u"Apollo General"_s};
    // Neither station writes before both have read, so both start from Apollo. Without the latch
    // one could finish before the other reads, and then both saves would rightly succeed. It is
    // declared before the stations, so it outlives the tasks that refer to it.
    std::latch bothRead(2);
    std::vector<std::unique_ptr<support::Workstation>> stations;
    for (const QString &name : names)
        stations.push_back(std::make_unique<support::Workstation>(
            fixture.config(), name, [&bothRead, name](const QSqlDatabase &db) {
                const auto read = kit::readCodeName(db, u"MInsuranceCompany"_s, u"1"_s);
                bothRead.arrive_and_wait();
                // The name as read goes along with the new one, so the save can tell whether the
                // row has changed since.
                kit::saveCodeName(
                    db, u"MInsuranceCompany"_s, false, {read->code, name}, read->name);
            }));
    // Both are started before either is waited for; waiting inside this loop would leave the first
    // at the latch with no second to release it.
    for (const auto &station : stations)
        station->start();
    for (const auto &station : stations)
        QVERIFY(station->wait(60000));
    // An empty text marks the station that saved. Which one wins is left open: if the texts are
    // empty and the refusal, the index is 0 and the table must hold Apollo Munich.
    const QStringList failures{stations.at(0)->failure, stations.at(1)->failure};
    QCOMPARE(failures.count(QString()), 1);
    QCOMPARE(failures.count(core::changedRowRefusal().description()), 1);
    QCOMPARE(read(u"SELECT Name FROM MInsuranceCompany WHERE Code = ?"_s, {u"1"_s}),
             names.at(failures.indexOf(QString())));
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
HOSPITAL_TEST(tst_frmMaster)
#include "tst_frmMaster.moc"

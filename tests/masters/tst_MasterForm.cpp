#include "master_window.h"

#include <core/data/master_source.h>
#include <masters/frmDoctor.h>
#include <masters/frmOrganisation.h>
#include <masters/frmProcedure.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QTimer>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

// The common master window, driven through the organisation master (the design with nothing
// of its own) and, for the rights, the coded masters.
class tst_MasterForm : public QObject
{
    Q_OBJECT

private slots:
    void emptyTableAddsCodeOneAndStampsUser();
    void saveStandsOnSavedNameAndCancelGoesBack();
    void modifyWritesChangeAndKeepsAddingUser();
    void blankNameIsRefusedAndBlanksPass();
    void typeAheadFindsAndForgetsAfterTimer();
    void arrowKeysMoveInViewModeOnly();
    void escapeClosesOrCancels();
    void failedWriteKeepsModeAndTypedName();
    void twoWorkstationsAddingGetDifferentCodes();
    void rightsDecideAddAndModify_data();
    void rightsDecideAddAndModify();
    void rightTakenAwayStopsTheSave();
};

namespace {

void addOrganisations(const QStringList &names)
{
    int code = 0;
    for (const auto &name : names)
        insert(u"Organisation"_s, {u"Code"_s, u"Name"_s}, {QString::number(++code), name});
}

} // namespace

void tst_MasterForm::emptyTableAddsCodeOneAndStampsUser()
{
    support::Fixture fixture;
    masters::frmOrganisation form;
    open(&form);
    QCOMPARE(form.windowTitle(), u"Organisation  -View"_s);
    QCOMPARE(list(&form)->Rows(), 0);
    QVERIFY(shown(&form, u"cmdAdd"_s) && shown(&form, u"cmdModify"_s)
            && shown(&form, u"cmdClose"_s));
    QVERIFY(!shown(&form, u"cmdDelete"_s) && !shown(&form, u"cmdSave"_s));
    QVERIFY(!field(&form, 0)->isVisible());

    click(&form, u"cmdModify"_s); // nothing to modify
    QCOMPARE(form.mode(), int(kit::MasterForm::View));

    click(&form, u"cmdAdd"_s);
    QCOMPARE(form.windowTitle(), u"Organisation  -Add"_s);
    QCOMPARE(field(&form, 0)->text(), u"1"_s);
    QVERIFY(shown(&form, u"cmdSave"_s) && shown(&form, u"cmdCancel"_s));
    QVERIFY(!shown(&form, u"cmdAdd"_s) && !shown(&form, u"cmdClose"_s));
    QVERIFY(!form.findChild<QFrame *>(u"fraName"_s)->isEnabled());
    QVERIFY(form.findChild<QFrame *>(u"fraDetail"_s)->isEnabled());
    QCOMPARE(focusName(), u"txtFields(1)"_s);

    type(field(&form, 1), u"city hospital"_s);
    QCOMPARE(field(&form, 1)->text(), u"CITY HOSPITAL"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(form.windowTitle(), u"Organisation  -View"_s);
    QCOMPARE(fixture.count(u"Organisation"_s,
                           u"Code = ? AND Name = ? AND UserCode = ? AND UserName = ? AND Tag = 0"_s,
                           {u"1"_s, u"CITY HOSPITAL"_s, u"0000000000"_s, u"Administrator"_s}),
             1);
    QCOMPARE(listNames(&form), QStringList{u"CITY HOSPITAL"_s});
    QCOMPARE(focusName(), u"txtFind"_s);
    QVERIFY(fixture.messages().shown.isEmpty());
}

void tst_MasterForm::saveStandsOnSavedNameAndCancelGoesBack()
{
    support::Fixture fixture;
    addOrganisations({u"RAMESH"_s, u"SUNIL"_s, u"RAM"_s});
    masters::frmOrganisation form;
    open(&form);
    QCOMPARE(listNames(&form), (QStringList{u"RAM"_s, u"RAMESH"_s, u"SUNIL"_s}));
    QCOMPARE(field(&form, 1)->text(), u"RAM"_s);

    QTest::keyClick(findBox(&form), 's');
    QCOMPARE(field(&form, 1)->text(), u"SUNIL"_s);
    click(&form, u"cmdAdd"_s);
    type(field(&form, 1), u"anil"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(listName(&form), u"ANIL"_s); // before the row that was current
    QCOMPARE(field(&form, 1)->text(), u"ANIL"_s);
    QCOMPARE(field(&form, 0)->text(), u"4"_s);

    letFindExpire(&form);
    QTest::keyClick(findBox(&form), 's');
    click(&form, u"cmdAdd"_s);
    type(field(&form, 1), u"zed"_s);
    click(&form, u"cmdCancel"_s);
    QCOMPARE(form.windowTitle(), u"Organisation  -View"_s);
    QCOMPARE(listName(&form), u"SUNIL"_s);
    QCOMPARE(field(&form, 1)->text(), u"SUNIL"_s);

    click(&form, u"cmdModify"_s);
    QCOMPARE(form.windowTitle(), u"Organisation  -Edit"_s);
    type(field(&form, 1), u"zed"_s);
    click(&form, u"cmdCancel"_s);
    QCOMPARE(field(&form, 1)->text(), u"SUNIL"_s);
    QCOMPARE(fixture.count(u"Organisation"_s), 4);
    QCOMPARE(fixture.count(u"Organisation"_s, u"Name = ?"_s, {u"ZED"_s}), 0);
    QCOMPARE(focusName(), u"txtFind"_s);
}

void tst_MasterForm::modifyWritesChangeAndKeepsAddingUser()
{
    support::Fixture fixture;
    insert(u"Organisation"_s,
           {u"Code"_s, u"Name"_s, u"UserCode"_s, u"UserName"_s, u"Tag"_s},
           {u"1"_s, u"ALPHA"_s, u"9"_s, u"FIRST"_s, 1});
    fixture.loginAs(u"7"_s, u"OTHER"_s);
    masters::frmOrganisation form;
    open(&form);
    click(&form, u"cmdModify"_s);
    type(field(&form, 1), u"alpha trust"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.count(u"Organisation"_s,
                           u"Code = ? AND Name = ? AND UserCode = ? AND UserName = ? AND Tag = 1"_s,
                           {u"1"_s, u"ALPHA TRUST"_s, u"9"_s, u"FIRST"_s}),
             1);
    QCOMPARE(listNames(&form), QStringList{u"ALPHA TRUST"_s});
}

void tst_MasterForm::blankNameIsRefusedAndBlanksPass()
{
    support::Fixture fixture;
    masters::frmOrganisation form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().shown.size(), 1);
    const auto box = fixture.messages().shown.constFirst();
    QCOMPARE(box.text, u"Cannot save - \nName cannot be blank\n"_s);
    QCOMPARE(box.icon, ui::Icon::None);
    QCOMPARE(box.buttons, ui::Buttons::Ok);
    QCOMPARE(form.mode(), int(kit::MasterForm::Add));
    QCOMPARE(focusName(), u"txtFields(1)"_s);
    QCOMPARE(fixture.count(u"Organisation"_s), 0);

    QTest::keyClicks(field(&form, 1), u"  "_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().shown.size(), 1);
    QCOMPARE(fixture.count(u"Organisation"_s, u"Name = ?"_s, {u"  "_s}), 1);
}

void tst_MasterForm::typeAheadFindsAndForgetsAfterTimer()
{
    support::Fixture fixture;
    addOrganisations({u"SURESH"_s, u"RAMESH"_s, u"SUNIL"_s, u"RAM"_s});
    masters::frmOrganisation form;
    open(&form);
    QLineEdit *find = findBox(&form);
    QCOMPARE(find->maxLength(), 35);

    QTest::keyClicks(find, u"ram"_s);
    QCOMPARE(find->text(), u"RAM"_s);
    QCOMPARE(listName(&form), u"RAM"_s);
    QTest::keyClick(find, 'e');
    QCOMPARE(listName(&form), u"RAMESH"_s);
    QCOMPARE(field(&form, 1)->text(), u"RAMESH"_s);
    QTest::keyClick(find, 'x'); // no name begins so: the list stays
    QCOMPARE(listName(&form), u"RAMESH"_s);
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(find->text(), u"RAMEX"_s);
    for (int i = 0; i < 6; ++i) // one more than there is to take away
        QTest::keyClick(find, Qt::Key_Backspace);
    QCOMPARE(find->text(), QString());
    QCOMPARE(listName(&form), u"RAM"_s);

    QTest::keyClicks(find, u"su"_s);
    QCOMPARE(listName(&form), u"SUNIL"_s);
    auto *timer = form.findChild<QTimer *>(u"Timer"_s);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 2000);
    letFindExpire(&form);
    QCOMPARE(find->text(), u"SU"_s); // the box keeps the old text
    QTest::keyClick(find, 'r');
    QCOMPARE(find->text(), u"R"_s);
    QCOMPARE(listName(&form), u"RAM"_s);
    QCOMPARE(field(&form, 1)->text(), u"RAM"_s);
}

void tst_MasterForm::arrowKeysMoveInViewModeOnly()
{
    support::Fixture fixture;
    addOrganisations({u"A"_s, u"B"_s, u"C"_s});
    masters::frmOrganisation form;
    open(&form);
    QLineEdit *find = findBox(&form);

    QTest::keyClick(find, Qt::Key_Up);
    QCOMPARE(fixture.messages().beeps, 1);
    QCOMPARE(field(&form, 1)->text(), u"A"_s);
    QTest::keyClick(find, Qt::Key_Down);
    QCOMPARE(listName(&form), u"B"_s);
    QCOMPARE(field(&form, 1)->text(), u"B"_s);
    QTest::keyClick(find, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(field(&form, 1)->text(), u"B"_s);
    // With the focus on a button the window's keys still move the row.
    QTest::keyClick(button(&form, u"cmdClose"_s), Qt::Key_Down);
    QCOMPARE(field(&form, 1)->text(), u"C"_s);
    QTest::keyClick(find, Qt::Key_Down);
    QCOMPARE(fixture.messages().beeps, 2);
    QCOMPARE(listName(&form), u"C"_s);

    click(&form, u"cmdModify"_s);
    QTest::keyClick(field(&form, 1), Qt::Key_Up);
    QCOMPARE(listName(&form), u"C"_s);
    QCOMPARE(field(&form, 1)->text(), u"C"_s);
}

void tst_MasterForm::escapeClosesOrCancels()
{
    support::Fixture fixture;
    addOrganisations({u"A"_s});
    masters::frmOrganisation form;
    open(&form);
    click(&form, u"cmdModify"_s);
    QTest::keyClick(field(&form, 1), Qt::Key_Escape);
    QCOMPARE(form.mode(), int(kit::MasterForm::View));
    QVERIFY(form.isVisible());
    QTest::keyClick(findBox(&form), Qt::Key_Escape);
    QVERIFY(!form.isVisible());
}

void tst_MasterForm::failedWriteKeepsModeAndTypedName()
{
    support::Fixture fixture;
    addOrganisations({u"A"_s});
    masters::frmOrganisation form;
    open(&form);
    click(&form, u"cmdModify"_s);
    type(field(&form, 1), u"mine"_s);
    auto other = fixture.openSecond(u"other"_s);
    db::run(other, u"UPDATE Organisation SET Name = ? WHERE Code = ?"_s, {u"THEIRS"_s, u"1"_s});

    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().shown.size(), 1);
    QVERIFY(!fixture.messages().lastText().isEmpty());
    QCOMPARE(fixture.messages().shown.constFirst().icon, ui::Icon::None);
    QCOMPARE(form.mode(), int(kit::MasterForm::Modify));
    QCOMPARE(field(&form, 1)->text(), u"MINE"_s);
    click(&form, u"cmdCancel"_s);
    QCOMPARE(form.mode(), int(kit::MasterForm::View));
    QCOMPARE(fixture.count(u"Organisation"_s, u"Name = ?"_s, {u"THEIRS"_s}), 1);
}

void tst_MasterForm::twoWorkstationsAddingGetDifferentCodes()
{
    support::Fixture fixture;
    masters::frmOrganisation first;
    masters::frmOrganisation second;
    click(&first, u"cmdAdd"_s);
    click(&second, u"cmdAdd"_s);
    QCOMPARE(field(&first, 0)->text(), u"1"_s);
    QCOMPARE(field(&second, 0)->text(), u"1"_s);
    QTest::keyClicks(field(&first, 1), u"first"_s);
    QTest::keyClicks(field(&second, 1), u"second"_s);

    // Meanwhile another workstation adds through its own connection.
    core::clsMaster elsewhere;
    elsewhere.InitializeObj(u"Organisation"_s, fixture.openSecond(u"other"_s));
    elsewhere.AddNew();
    elsewhere.setValue(u"Name"_s, u"ELSEWHERE"_s);
    elsewhere.Update();

    click(&first, u"cmdSave"_s);
    click(&second, u"cmdSave"_s);
    QVERIFY(fixture.messages().shown.isEmpty());
    QCOMPARE(read(u"SELECT Code FROM Organisation WHERE Name = ?"_s, {u"ELSEWHERE"_s}), u"1"_s);
    QCOMPARE(read(u"SELECT Code FROM Organisation WHERE Name = ?"_s, {u"FIRST"_s}), u"2"_s);
    QCOMPARE(read(u"SELECT Code FROM Organisation WHERE Name = ?"_s, {u"SECOND"_s}), u"3"_s);
    QCOMPARE(field(&first, 0)->text(), u"2"_s); // the window shows the code it got
    QCOMPARE(field(&second, 0)->text(), u"3"_s);
}

void tst_MasterForm::rightsDecideAddAndModify_data()
{
    QTest::addColumn<bool>("procedure"); // else the doctor master
    QTest::addColumn<QString>("facility");
    QTest::addColumn<bool>("view");
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("offersAdd");
    QTest::addColumn<bool>("offersModify");

    QTest::newRow("doctor, view only")
        << false << u"M1"_s << true << false << false << false << false;
    QTest::newRow("doctor, add only")
        << false << u"M1"_s << false << true << false << true << false;
    QTest::newRow("doctor, edit only")
        << false << u"M1"_s << false << false << true << false << true;
    QTest::newRow("procedure, all") << true << u"M2"_s << true << true << true << true << true;
    QTest::newRow("procedure, rights on another code")
        << true << u"M1"_s << true << true << true << false << false;
}

void tst_MasterForm::rightsDecideAddAndModify()
{
    QFETCH(bool, procedure);
    QFETCH(QString, facility);
    QFETCH(bool, view);
    QFETCH(bool, add);
    QFETCH(bool, edit);
    QFETCH(bool, offersAdd);
    QFETCH(bool, offersModify);
    support::Fixture fixture;
    insert(u"HProc"_s, {u"Code"_s, u"Name"_s, u"Fees"_s}, {u"1"_s, u"DRESSING"_s, 50});
    insert(u"Doctor"_s, {u"Code"_s, u"Name"_s, u"Add1"_s}, {u"1"_s, u"MEHTA"_s, u"MAIN ROAD"_s});
    grantRights(facility, view, add, edit, true);
    fixture.loginAs(u"5"_s, u"CLERK"_s);

    std::unique_ptr<kit::MasterForm> form;
    if (procedure)
        form = std::make_unique<masters::frmProcedure>();
    else
        form = std::make_unique<masters::frmDoctor>();
    open(form.get());
    QCOMPARE(shown(form.get(), u"cmdAdd"_s), offersAdd);
    QCOMPARE(shown(form.get(), u"cmdModify"_s), offersModify);
    QVERIFY(!shown(form.get(), u"cmdDelete"_s)); // the delete right does not give Delete

    // A command the window does not offer does nothing, however it is reached.
    click(form.get(), u"cmdModify"_s);
    QCOMPARE(form->mode(), int(offersModify ? kit::MasterForm::Modify : kit::MasterForm::View));
    if (offersModify) {
        type(field(form.get(), 1), u"changed"_s);
        click(form.get(), u"cmdSave"_s);
        QCOMPARE(fixture.count(procedure ? u"HProc"_s : u"Doctor"_s, u"Name = ?"_s, {u"CHANGED"_s}),
                 1);
    }
    click(form.get(), u"cmdAdd"_s);
    QCOMPARE(form->mode(), int(offersAdd ? kit::MasterForm::Add : kit::MasterForm::View));

    // The organisation master carries no code: open to the same user.
    masters::frmOrganisation organisation;
    open(&organisation);
    QVERIFY(shown(&organisation, u"cmdAdd"_s) && shown(&organisation, u"cmdModify"_s));
}

void tst_MasterForm::rightTakenAwayStopsTheSave()
{
    support::Fixture fixture;
    insert(u"HProc"_s, {u"Code"_s, u"Name"_s, u"Fees"_s}, {u"1"_s, u"DRESSING"_s, 50});
    grantRights(u"M2"_s, true, true, true, false);
    fixture.loginAs(u"5"_s, u"CLERK"_s);
    masters::frmProcedure form;
    open(&form);
    click(&form, u"cmdModify"_s);
    type(field(&form, 2), u"80"_s);
    db::run(fixture.db(), u"UPDATE UserRights SET EditR = 0 WHERE UserCode = ?"_s, {u"5"_s});
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(), u"You have no right to save here."_s);
    QCOMPARE(form.mode(), int(kit::MasterForm::Modify));
    QCOMPARE(fixture.count(u"HProc"_s, u"Fees = 50"_s), 1);
}

HOSPITAL_TEST(tst_MasterForm)
#include "tst_MasterForm.moc"

#include "master_window.h"

#include <masters/frmMaster.h>
#include <support/fixture.h>
#include <support/registry.h>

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
};

namespace {

void addCompany(const QString &code, const QString &name)
{
    insert(u"MInsuranceCompany"_s, {u"Code"_s, u"Name"_s}, {code, name});
}

} // namespace

void tst_frmMaster::addsNameAsTypedAndListsItInCapitals()
{
    support::Fixture fixture;
    masters::frmMaster form(masters::frmMaster::insuranceCompany());
    open(&form);
    QVERIFY(form.isWindow());
    QCOMPARE(form.windowModality(), Qt::ApplicationModal);
    QCOMPARE(form.windowTitle(), u"Insurance Company  -View"_s);
    QVERIFY(!shown(&form, u"cmdDelete"_s));
    click(&form, u"cmdAdd"_s);
    QCOMPARE(form.windowTitle(), u"Insurance Company  -Add"_s);
    QCOMPARE(field(&form, 0)->text(), u"1"_s);
    QTest::keyClicks(field(&form, 1), u"Star's Health"_s);
    QCOMPARE(field(&form, 1)->text(), u"Stars Health"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.count(
                 u"MInsuranceCompany"_s, u"Code = ? AND Name = ?"_s, {u"1"_s, u"Stars Health"_s}),
             1);
    QCOMPARE(listNames(&form), QStringList{u"STARS HEALTH"_s});
    QCOMPARE(field(&form, 1)->text(), u"Stars Health"_s);
}

void tst_frmMaster::nameIsUniqueWhateverTheCase_data()
{
    QTest::addColumn<bool>("modify"); // the first company; else a new row
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");

    QTest::newRow("new, existing name in other case") << false << u"UNITED"_s << true;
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
    type(field(&form, 1), name);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(),
             refused ? u"Cannot save - \nThis Name already exists\n"_s : QString());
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
    db::run(fixture.openSecond(u"other"_s),
            u"UPDATE MInsuranceCompany SET Name = ? WHERE Code = ?"_s,
            {u"United India"_s, u"2"_s});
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
    QTest::keyClick(findBox(&form), 'u');
    click(&form, u"cmdAdd"_s);
    QCOMPARE(field(&form, 1)->text(), QString());
    click(&form, u"cmdCancel"_s);
    QCOMPARE(form.mode(), int(kit::MasterForm::View));
    QCOMPARE(listName(&form), u"UNITED"_s);
    QCOMPARE(field(&form, 1)->text(), u"United"_s);
    QVERIFY(form.isVisible());

    auto throughHelp = masters::frmMaster::insuranceCompany();
    throughHelp.m_blnAddThroughHelp = true;
    masters::frmMaster helper(throughHelp);
    open(&helper);
    click(&helper, u"cmdAdd"_s);
    click(&helper, u"cmdCancel"_s);
    QVERIFY(!helper.isVisible());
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

    fixture.messages().planAnswer(ui::Answer::No);
    click(&form, u"cmdDelete"_s);
    QCOMPARE(fixture.messages().lastText(), u"Are you sure, Delete"_s);
    QCOMPARE(fixture.messages().shown.constLast().buttons, ui::Buttons::YesNo);
    QCOMPARE(fixture.count(u"MInsuranceCompany"_s), 2);

    fixture.messages().planAnswer(ui::Answer::Yes);
    click(&form, u"cmdDelete"_s);
    QCOMPARE(fixture.count(u"MInsuranceCompany"_s, u"Code = ?"_s, {u"1"_s}), 0);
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
    db::run(fixture.openSecond(u"other"_s),
            u"INSERT INTO MInsuranceCompany (Code, Name) VALUES (?, ?)"_s,
            {u"1"_s, u"Elsewhere"_s});
    QTest::keyClicks(field(&form, 1), u"Here"_s);
    click(&form, u"cmdSave"_s);
    QVERIFY(fixture.messages().shown.isEmpty());
    QCOMPARE(read(u"SELECT Code FROM MInsuranceCompany WHERE Name = ?"_s, {u"Here"_s}), u"2"_s);
    QCOMPARE(field(&form, 0)->text(), u"2"_s);
    QCOMPARE(listNames(&form), (QStringList{u"ELSEWHERE"_s, u"HERE"_s}));
}

HOSPITAL_TEST(tst_frmMaster)
#include "tst_frmMaster.moc"

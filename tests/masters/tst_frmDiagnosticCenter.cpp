#include "master_window.h"

#include <masters/frmDiagnosticCenter.h>
#include <support/fixture.h>
#include <support/registry.h>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

class tst_frmDiagnosticCenter : public QObject
{
    Q_OBJECT

private slots:
    void shortNameIsUnique_data();
    void shortNameIsUnique();
    void blankNameAndShortNameInOneBox();
    void shortNameTakesFiveCharacters();
    void discountKeysAreJudgedOnTheResult_data();
    void discountKeysAreJudgedOnTheResult();
    void discountAboveHundredStoredElsewhereCanBeCorrected();
    void viewRightOffersNeitherAddNorModify();
};

namespace {

void addCentre(const QString &code, const QString &name, const QString &shortName)
{
    insert(u"Diagnostic"_s, {u"Code"_s, u"Name"_s, u"ShortName"_s}, {code, name, shortName});
}

} // namespace

void tst_frmDiagnosticCenter::shortNameIsUnique_data()
{
    QTest::addColumn<bool>("modify"); // of the centre PATHCARE; else a new centre
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<bool>("refused");
    QTest::newRow("new, another's in lower case") << false << u"ctl"_s << true;
    QTest::newRow("new, free") << false << u"NEW"_s << false;
    QTest::newRow("modified, its own") << true << u"PTH"_s << false;
    QTest::newRow("modified, another's") << true << u"CTL"_s << true;
}

void tst_frmDiagnosticCenter::shortNameIsUnique()
{
    QFETCH(bool, modify);
    QFETCH(QString, shortName);
    QFETCH(bool, refused);
    support::Fixture fixture;
    addCentre(u"1"_s, u"CITY LAB"_s, u"CTL"_s);
    addCentre(u"2"_s, u"PATHCARE"_s, u"PTH"_s);
    masters::frmDiagnosticCenter form;
    open(&form);
    QCOMPARE(form.windowTitle(), u"Diagnostic Center  -View"_s);
    if (modify) {
        QTest::keyClicks(findBox(&form), u"PATH"_s);
        click(&form, u"cmdModify"_s);
        type(field(&form, 1), u"pathcare centre"_s);
    } else {
        click(&form, u"cmdAdd"_s);
        type(field(&form, 1), u"new centre"_s);
    }
    type(field(&form, 4), shortName);
    click(&form, u"cmdSave"_s);
    if (refused) {
        QCOMPARE(fixture.messages().lastText(),
                 u"Cannot save - \nThis Short Name already exists\n"_s);
        QCOMPARE(focusName(), u"txtFields(4)"_s);
        QVERIFY(form.mode() != kit::MasterForm::View);
    } else {
        QVERIFY(fixture.messages().shown.isEmpty());
        QCOMPARE(fixture.count(u"Diagnostic"_s, u"ShortName = ?"_s, {shortName.toUpper()}), 1);
    }
    QCOMPARE(fixture.count(u"Diagnostic"_s), !modify && !refused ? 3 : 2);
}

void tst_frmDiagnosticCenter::blankNameAndShortNameInOneBox()
{
    support::Fixture fixture;
    masters::frmDiagnosticCenter form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    QCOMPARE(field(&form, 0)->text(), u"1"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(),
             u"Cannot save - \nName cannot be blank\nShort Name cannot be blank\n"_s);
    QCOMPARE(focusName(), u"txtFields(1)"_s);

    type(field(&form, 1), u"city lab"_s);
    type(field(&form, 4), u"ctl"_s);
    click(&form, u"cmdSave"_s); // an empty discount is accepted
    QCOMPARE(fixture.count(u"Diagnostic"_s,
                           u"Code = '1' AND Name = 'CITY LAB' AND ShortName = 'CTL' "
                           u"AND Discount = 0 AND UserCode = '0000000000'"_s),
             1);
}

void tst_frmDiagnosticCenter::shortNameTakesFiveCharacters()
{
    support::Fixture fixture;
    masters::frmDiagnosticCenter form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    QTest::keyClicks(field(&form, 4), u"abcdef"_s);
    QCOMPARE(field(&form, 4)->text(), u"ABCDE"_s);
}

void tst_frmDiagnosticCenter::discountKeysAreJudgedOnTheResult_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret"); // where the keys go: -1 at the end, -2 over the whole text
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::newRow("up to 100") << QString() << -1 << u"1000"_s << u"100"_s;
    QTest::newRow("decimals below 100") << u"99"_s << -1 << u".9"_s << u"99.9"_s;
    QTest::newRow("100 and a fraction") << u"100"_s << -1 << u".5"_s << u"100."_s;
    QTest::newRow("letters and minus") << u"5"_s << -1 << u"a-%5"_s << u"55"_s;
    QTest::newRow("typed over a selection") << u"50"_s << -2 << u"9"_s << u"9"_s;
    QTest::newRow("before the text, within") << u"5"_s << 0 << u"1"_s << u"15"_s;
    QTest::newRow("before the text, above") << u"10"_s << 0 << u"5"_s << u"10"_s;
}

void tst_frmDiagnosticCenter::discountKeysAreJudgedOnTheResult()
{
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    support::Fixture fixture;
    masters::frmDiagnosticCenter form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    QLineEdit *discount = field(&form, 2);
    QTest::keyClicks(discount, before);
    if (caret == -2)
        discount->selectAll();
    else if (caret >= 0)
        discount->setCursorPosition(caret);
    QTest::keyClicks(discount, keys);
    QCOMPARE(discount->text(), after);
}

void tst_frmDiagnosticCenter::discountAboveHundredStoredElsewhereCanBeCorrected()
{
    support::Fixture fixture;
    insert(u"Diagnostic"_s,
           {u"Code"_s, u"Name"_s, u"ShortName"_s, u"Discount"_s},
           {u"1"_s, u"CITY LAB"_s, u"CTL"_s, 150});
    masters::frmDiagnosticCenter form;
    open(&form);
    QLineEdit *discount = field(&form, 2);
    QCOMPARE(discount->text(), u"150"_s);
    click(&form, u"cmdModify"_s);
    discount->setCursorPosition(3);
    QTest::keyClick(discount, '5'); // still above 100
    QCOMPARE(discount->text(), u"150"_s);
    QTest::keyClick(discount, Qt::Key_Backspace); // back within bounds
    QCOMPARE(discount->text(), u"15"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.count(u"Diagnostic"_s, u"Discount = 15"_s), 1);
}

void tst_frmDiagnosticCenter::viewRightOffersNeitherAddNorModify()
{
    support::Fixture fixture;
    addCentre(u"1"_s, u"CITY LAB"_s, u"CTL"_s);
    grantRights(u"M7"_s, true, false, false, false);
    fixture.loginAs(u"5"_s, u"CLERK"_s);
    masters::frmDiagnosticCenter form;
    open(&form);
    QCOMPARE(field(&form, 4)->text(), u"CTL"_s);
    QVERIFY(!shown(&form, u"cmdAdd"_s) && !shown(&form, u"cmdModify"_s));
}

HOSPITAL_TEST(tst_frmDiagnosticCenter)
#include "tst_frmDiagnosticCenter.moc"

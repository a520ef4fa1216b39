#include "master_window.h"

#include <masters/frmProcedure.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

class tst_frmProcedure : public QObject
{
    Q_OBJECT

private slots:
    void nameIsUniqueWhateverTheCase_data();
    void nameIsUniqueWhateverTheCase();
    void blankNameAndZeroFeeInOneBox();
    void feeMustNotBeZero_data();
    void feeMustNotBeZero();
    void fixedRateFollowsEdition_data();
    void fixedRateFollowsEdition();
};

namespace {

void addProcedures()
{
    insert(u"HProc"_s, {u"Code"_s, u"Name"_s, u"Fees"_s}, {u"1"_s, u"Dressing"_s, 50});
    insert(u"HProc"_s, {u"Code"_s, u"Name"_s, u"Fees"_s}, {u"2"_s, u"INJECTION"_s, 20});
}

} // namespace

void tst_frmProcedure::nameIsUniqueWhateverTheCase_data()
{
    QTest::addColumn<QString>("modify"); // the name of the row modified; empty: a new row
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");

    QTest::newRow("new, another's name in other case") << QString() << u"dressing"_s << true;
    QTest::newRow("new, free name") << QString() << u"suture"_s << false;
    QTest::newRow("modified under its own name") << u"INJECTION"_s << u"injection"_s << false;
    QTest::newRow("renamed to another's name") << u"INJECTION"_s << u"dressing"_s << true;
}

void tst_frmProcedure::nameIsUniqueWhateverTheCase()
{
    QFETCH(QString, modify);
    QFETCH(QString, name);
    QFETCH(bool, refused);
    support::Fixture fixture;
    addProcedures();
    masters::frmProcedure form;
    open(&form);
    if (modify.isEmpty()) {
        click(&form, u"cmdAdd"_s);
        type(field(&form, 2), u"75"_s);
    } else {
        QTest::keyClicks(findBox(&form), modify);
        click(&form, u"cmdModify"_s);
    }
    type(field(&form, 1), name);
    click(&form, u"cmdSave"_s);
    if (refused) {
        QCOMPARE(fixture.messages().lastText(), u"Cannot save - \nName already exists\n"_s);
        QCOMPARE(focusName(), u"txtFields(1)"_s);
        QVERIFY(form.mode() != kit::MasterForm::View);
    } else {
        QVERIFY(fixture.messages().shown.isEmpty());
        QCOMPARE(fixture.count(u"HProc"_s, u"Name = ?"_s, {name.toUpper()}), 1);
    }
    QCOMPARE(fixture.count(u"HProc"_s), modify.isEmpty() && !refused ? 3 : 2);
}

void tst_frmProcedure::blankNameAndZeroFeeInOneBox()
{
    support::Fixture fixture;
    masters::frmProcedure form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    QCOMPARE(field(&form, 0)->text(), u"1"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(),
             u"Cannot save - \nName cannot be blank\nAmount cannot be zero\n"_s);
    QCOMPARE(focusName(), u"txtFields(1)"_s);
}

void tst_frmProcedure::feeMustNotBeZero_data()
{
    QTest::addColumn<QString>("fee");
    QTest::addColumn<bool>("refused");
    QTest::newRow("blank") << QString() << true;
    QTest::newRow("0") << u"0"_s << true;
    QTest::newRow("00.0") << u"00.0"_s << true;
    QTest::newRow("lone point") << u"."_s << true;
    QTest::newRow("half a rupee") << u"0.5"_s << false;
    QTest::newRow("four figures") << u"2500"_s << false;
}

void tst_frmProcedure::feeMustNotBeZero()
{
    QFETCH(QString, fee);
    QFETCH(bool, refused);
    support::Fixture fixture;
    masters::frmProcedure form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    type(field(&form, 1), u"suture"_s);
    QTest::keyClicks(field(&form, 2), fee);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(),
             refused ? u"Cannot save - \nAmount cannot be zero\n"_s : QString());
    if (refused)
        QCOMPARE(focusName(), u"txtFields(2)"_s);
    QCOMPARE(fixture.count(u"HProc"_s, u"Fees = ?"_s, {fee.toDouble()}), refused ? 0 : 1);
}

void tst_frmProcedure::fixedRateFollowsEdition_data()
{
    QTest::addColumn<int>("edition");
    QTest::newRow("edition 1") << 1;
    QTest::newRow("edition 12") << 12;
}

void tst_frmProcedure::fixedRateFollowsEdition()
{
    QFETCH(int, edition);
    support::Fixture fixture;
    fixture.setEdition(edition);
    addProcedures(); // both stored without the fixed-rate mark
    masters::frmProcedure form;
    open(&form);
    const bool shownHere = edition == 1;
    QCOMPARE(check(&form, 4)->isVisible(), shownHere);
    QCOMPARE(form.findChild<QLabel *>(u"lblFixedRate"_s)->isVisible(), shownHere);

    click(&form, u"cmdModify"_s);
    type(field(&form, 2), u"60"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.count(u"HProc"_s, u"Fees = 60 AND FixedRate = 0"_s), 1);

    click(&form, u"cmdAdd"_s);
    QVERIFY(check(&form, 4)->isChecked());
    type(field(&form, 1), u"suture"_s);
    type(field(&form, 2), u"100"_s);
    if (shownHere)
        check(&form, 4)->setChecked(false);
    click(&form, u"cmdSave"_s);
    QCOMPARE(read(u"SELECT FixedRate FROM HProc WHERE Name = ?"_s, {u"SUTURE"_s}).toInt(),
             shownHere ? 0 : 1);
}

HOSPITAL_TEST(tst_frmProcedure)
#include "tst_frmProcedure.moc"

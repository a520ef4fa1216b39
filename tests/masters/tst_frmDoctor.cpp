/*
 * Fills in the doctor window and compares the stored row column by column, then checks how two of
 * its tick boxes depend on the edition. The edition is set on the fixture before the form is
 * built. The second test runs once for each edition and takes one form through a modify and then
 * an add, so the add starts from a form that has just shown a ticked doctor.
 */
#include "master_window.h"

#include <masters/people/frmDoctor.h>
#include <support/fixture.h>
#include <support/registry.h>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

class tst_frmDoctor : public QObject
{
    Q_OBJECT

private slots:
    void savesEveryFieldInItsColumn();
    void specialityMarksShowInEditionOneOnly_data();
    void specialityMarksShowInEditionOneOnly();
};

void tst_frmDoctor::savesEveryFieldInItsColumn()
{
    support::Fixture fixture;
    fixture.setEdition(1);
    // Twelve rows make the next code 13. Codes compared as text would put 9 highest and give 10,
    // so this also proves that the next code is worked out by number.
    for (int code = 1; code <= 12; ++code)
        insert(u"Doctor"_s, {u"Code"_s, u"Name"_s}, {QString::number(code), u"DR %1"_s.arg(code)});
    masters::frmDoctor form;
    open(&form);
    QCOMPARE(form.windowTitle(), u"Doctor  -View"_s);
    click(&form, u"cmdAdd"_s);
    type(field(&form, 1), u"a. mehta"_s);
    type(field(&form, 2), u"12 main road"_s);
    type(field(&form, 9), u"mehta@clinic.in"_s);
    type(field(&form, 10), u"15"_s);
    type(field(&form, 12), u"1500"_s);
    type(field(&form, 19), u"2500.5"_s);
    type(field(&form, 21), u"m.d."_s);
    check(&form, 11)->setChecked(true);
    check(&form, 17)->setChecked(true);
    click(&form, u"cmdSave"_s);

    QVERIFY(fixture.messages().shown.isEmpty());
    // Text typed in lower case is expected in upper case, the e-mail address included.
    // Gynaecologist was not ticked and must be stored as 0.
    QCOMPARE(fixture.count(u"Doctor"_s,
                           u"Code = ? AND Name = ? AND Add1 = ? AND Email = ? AND Comm = 15"
                           u" AND Fees = 1500 AND NightFees = 2500.5 AND Qualification = ?"
                           u" AND Consultant = 1 AND Anaesthetist = 1 AND Gynaecologist = 0"
                           u" AND Tag = 0 AND UserCode = ?"_s,
                           {u"13"_s,
                            u"A. MEHTA"_s,
                            u"12 MAIN ROAD"_s,
                            u"MEHTA@CLINIC.IN"_s,
                            u"M.D."_s,
                            u"0000000000"_s}),
             1);
}

void tst_frmDoctor::specialityMarksShowInEditionOneOnly_data()
{
    QTest::addColumn<int>("edition");
    QTest::newRow("edition 1") << 1;
    QTest::newRow("edition 12") << 12;
}

void tst_frmDoctor::specialityMarksShowInEditionOneOnly()
{
    QFETCH(int, edition);
    support::Fixture fixture;
    fixture.setEdition(edition);
    insert(u"Doctor"_s,
           {u"Code"_s, u"Name"_s, u"Add1"_s, u"Anaesthetist"_s, u"Gynaecologist"_s, u"Comm"_s},
           {u"1"_s, u"MEHTA"_s, u"ROAD"_s, 1, 1, 12.5});
    masters::frmDoctor form;
    open(&form);
    // isVisible is true only while the parent window is shown too, so this check has to come after
    // open.
    QCOMPARE(check(&form, 17)->isVisible(), edition == 1);
    QCOMPARE(check(&form, 18)->isVisible(), edition == 1);

    click(&form, u"cmdModify"_s); // a modify leaves the stored marks, and a longer incentive
    QCOMPARE(field(&form, 10)->text(), u"12.5"_s);
    // Only the phone is changed, so the save has to carry the other columns through, even in
    // edition 12 where the two marks are hidden.
    type(field(&form, 7), u"12345"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(
        fixture.count(u"Doctor"_s,
                      u"Phone = ? AND Anaesthetist = 1 AND Gynaecologist = 1 AND Comm = 12.5"_s,
                      {u"12345"_s}),
        1);

    click(&form, u"cmdAdd"_s); // a new doctor starts with both unticked
    // The doctor just saved has both marks set, so values left over in the boxes would show up
    // here.
    QVERIFY(!check(&form, 17)->isChecked() && !check(&form, 18)->isChecked());
    type(field(&form, 1), u"shah"_s);
    type(field(&form, 2), u"lane"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.count(u"Doctor"_s,
                           u"Name = ? AND Anaesthetist = 0 AND Gynaecologist = 0"_s,
                           {u"SHAH"_s}),
             1);
}

HOSPITAL_TEST(tst_frmDoctor)
#include "tst_frmDoctor.moc"

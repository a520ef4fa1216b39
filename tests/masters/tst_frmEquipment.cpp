/*
 * Tests the equipment window, above all its choice between hourly and daily charging. The form
 * shows the choice as two option buttons while the table keeps it in two flag columns, so the
 * tests seed flag pairs, see which button is checked, save, and read the pair back as one number.
 * Further tests cover the amount check, the extra charge for the first time, and moving to another
 * row by key.
 */
#include "master_window.h"

#include <masters/people/frmEquipment.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

class tst_frmEquipment : public QObject
{
    Q_OBJECT

private slots:
    void newItemIsDailyAndOptionsAreWritten();
    void storedRuleShowsAndIsSavedAsOneFlag_data();
    void storedRuleShowsAndIsSavedAsOneFlag();
    void zeroAmountIsRefusedAndExtraChargeIsFree();
    void rowMovedByKeyShowsItsRule();
};

namespace {

// findChild gives null when no radio button has this name, so the names passed in must match the
// object names in the form.
QRadioButton *option(const QWidget *form, const QString &name)
{
    return form->findChild<QRadioButton *>(name);
}

// The amount is a fixed 100 because the window refuses to save zero, and some tests save these
// rows again without touching it.
void addItem(const QString &code, const QString &name, int hourly, int daily)
{
    insert(u"Equipment"_s,
           {u"Code"_s, u"Name"_s, u"Amount"_s, u"HourlyCharges"_s, u"DailyCharges"_s},
           {code, name, 100, hourly, daily});
}

// Packs both flags into one number so that a single comparison covers them: 10 is hourly, 1 is
// daily, 11 is both and 0 is neither.
int flags(const QString &code)
{
    return read(u"SELECT HourlyCharges * 10 + DailyCharges FROM Equipment WHERE Code = ?"_s, {code})
        .toInt();
}

} // namespace

void tst_frmEquipment::newItemIsDailyAndOptionsAreWritten()
{
    support::Fixture fixture;
    masters::frmEquipment form;
    open(&form);
    QCOMPARE(form.windowTitle(), u"Equipment  -View"_s);
    click(&form, u"cmdAdd"_s);
    QCOMPARE(field(&form, 0)->text(), u"1"_s);
    QVERIFY(option(&form, u"optDaily"_s)->isChecked());
    type(field(&form, 1), u"oxygen"_s);
    type(field(&form, 3), u"1200"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(flags(u"1"_s), 1);
    QCOMPARE(fixture.count(u"Equipment"_s,
                           u"Name = ? AND Amount = 1200 AND Fixed = 0 AND SlNo = '' AND Tag = 0"
                           u" AND UserCode = ?"_s,
                           {u"OXYGEN"_s, u"0000000000"_s}),
             1);

    // The saved item is still the current row, so Modify needs no search first.
    click(&form, u"cmdModify"_s);
    option(&form, u"optHourly"_s)->setChecked(true);
    click(&form, u"cmdSave"_s);
    QCOMPARE(flags(u"1"_s), 10);

    // Cancel has to put the option button back from the stored row as well as leave the table
    // alone: Daily was checked here, and Hourly shows again.
    click(&form, u"cmdModify"_s);
    option(&form, u"optDaily"_s)->setChecked(true);
    click(&form, u"cmdCancel"_s);
    QVERIFY(option(&form, u"optHourly"_s)->isChecked());
    QCOMPARE(flags(u"1"_s), 10);
}

void tst_frmEquipment::storedRuleShowsAndIsSavedAsOneFlag_data()
{
    QTest::addColumn<int>("hourly");
    QTest::addColumn<int>("daily");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("saved"); // HourlyCharges * 10 + DailyCharges

    // Pairs that name no single rule are settled by the form: 0 and 0 show as daily and are saved
    // as 1, while 1 and 1 show as hourly and are saved as 10.
    QTest::newRow("neither") << 0 << 0 << u"optDaily"_s << 1;
    QTest::newRow("both") << 1 << 1 << u"optHourly"_s << 10;
    QTest::newRow("hourly") << 1 << 0 << u"optHourly"_s << 10;
    QTest::newRow("daily") << 0 << 1 << u"optDaily"_s << 1;
}

void tst_frmEquipment::storedRuleShowsAndIsSavedAsOneFlag()
{
    QFETCH(int, hourly);
    QFETCH(int, daily);
    QFETCH(QString, shown);
    QFETCH(int, saved);
    support::Fixture fixture;
    addItem(u"1"_s, u"MONITOR"_s, hourly, daily);
    masters::frmEquipment form;
    open(&form);
    QVERIFY(option(&form, shown)->isChecked());
    // Saving without a change is enough to rewrite an unclear pair as a single flag.
    click(&form, u"cmdModify"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(flags(u"1"_s), saved);
}

void tst_frmEquipment::zeroAmountIsRefusedAndExtraChargeIsFree()
{
    support::Fixture fixture;
    masters::frmEquipment form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    click(&form, u"cmdSave"_s);
    // Both faults come in one message, and the focus goes to the name, the first box at fault.
    QCOMPARE(fixture.messages().lastText(),
             u"Cannot save - \nName cannot be blank\nAmount cannot be zero\n"_s);
    QCOMPARE(focusName(), u"txtFields(1)"_s);

    type(field(&form, 1), u"ventilator"_s);
    // The letter is dropped while typing, so 5x0 leaves 50.
    QTest::keyClicks(field(&form, 3), u"5x0"_s);
    QCOMPARE(field(&form, 3)->text(), u"50"_s);
    check(&form, 13)->setChecked(true); // ticked with no extra amount
    click(&form, u"cmdSave"_s);
    // The one message is the earlier refusal; this save added none.
    QCOMPARE(fixture.messages().shown.size(), 1);

    click(&form, u"cmdAdd"_s); // the same name again, an extra amount without the tick
    type(field(&form, 1), u"ventilator"_s);
    type(field(&form, 3), u"50"_s);
    // Set outright, so the test does not rest on how the tick stands after Add.
    check(&form, 13)->setChecked(false);
    type(field(&form, 14), u"250"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().shown.size(), 1);
    QCOMPARE(fixture.count(u"Equipment"_s, u"Name = ?"_s, {u"VENTILATOR"_s}), 2);
    QCOMPARE(
        fixture.count(u"Equipment"_s, u"FirstTimeExtraCharge = 1 AND FirstTimeExtraAmount = 0"_s),
        1);
    QCOMPARE(
        fixture.count(u"Equipment"_s, u"FirstTimeExtraCharge = 0 AND FirstTimeExtraAmount = 250"_s),
        1);
}

void tst_frmEquipment::rowMovedByKeyShowsItsRule()
{
    support::Fixture fixture;
    addItem(u"1"_s, u"A MONITOR"_s, 0, 1);
    addItem(u"2"_s, u"B PUMP"_s, 1, 0);
    masters::frmEquipment form;
    open(&form);
    QVERIFY(option(&form, u"optDaily"_s)->isChecked());
    // The key goes to the Modify button, not to the find box, and still moves the list down a row.
    QTest::keyClick(button(&form, u"cmdModify"_s), Qt::Key_Down);
    QCOMPARE(field(&form, 1)->text(), u"B PUMP"_s);
    QVERIFY(option(&form, u"optHourly"_s)->isChecked());
    click(&form, u"cmdModify"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(flags(u"2"_s), 10);
    // The save after the move must write to item 2 and leave the flags of item 1 alone.
    QCOMPARE(flags(u"1"_s), 1);
}

HOSPITAL_TEST(tst_frmEquipment)
#include "tst_frmEquipment.moc"

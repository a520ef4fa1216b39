#include "master_window.h"

#include <masters/code_lists.h>
#include <masters/medicine/frmMCompound.h>
#include <masters/medicine/frmMQty.h>
#include <masters/medicine/frmMedicine.h>
#include <masters/medicine/frmMedicineCompound.h>
#include <masters/medicine/frmMedicineMQty.h>
#include <masters/medicine/frmMedicineProcess.h>
#include <masters/medicine/frmMedicineTiming.h>
#include <masters/medicine/frmMedicineType.h>
#include <masters/medicine/frmMedicineWhenToTake.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QComboBox>
#include <QPlainTextEdit>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

// The code lists of the medicine masters, all on the one master design with the code-list
// options, and the medicine type's list of measurements.
class tst_code_lists : public QObject
{
    Q_OBJECT

private slots:
    void everyCodeListAddsModifiesAndCancels_data();
    void everyCodeListAddsModifiesAndCancels();
    void nextCodeIsOneMoreThanTheNumericHighest();
    void windowArrowsStopAfterTheFirstAdd();
    void typeListShowsMeasurementsByShortNameAndKeepsUnknownCodes();
    void measurementIsNeverCountable();
};

namespace {

std::unique_ptr<kit::MasterForm> make(const QString &form)
{
    if (form == u"frmMCompound")
        return std::make_unique<masters::frmMCompound>();
    if (form == u"frmMQty")
        return std::make_unique<masters::frmMQty>();
    if (form == u"frmMedicineCompound")
        return std::make_unique<masters::frmMedicineCompound>();
    if (form == u"frmMedicineType")
        return std::make_unique<masters::frmMedicineType>();
    if (form == u"frmMedicineMQty")
        return std::make_unique<masters::frmMedicineMQty>();
    if (form == u"frmMedicineProcess")
        return std::make_unique<masters::frmMedicineProcess>();
    if (form == u"frmMedicineWhenToTake")
        return std::make_unique<masters::frmMedicineWhenToTake>();
    if (form == u"frmMedicineTiming")
        return std::make_unique<masters::frmMedicineTiming>();
    if (form == u"frmMedicine")
        return std::make_unique<masters::frmMedicine>();
    return {};
}

} // namespace

void tst_code_lists::everyCodeListAddsModifiesAndCancels_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("shortNameRequired"); // txtFields(2), "Short Name:"
    QTest::addColumn<QList<int>>("capitals");    // the text boxes that type in capitals

    QTest::newRow("compound") << u"frmMCompound"_s << u"Compound"_s << false << QList<int>{1};
    QTest::newRow("compound qty") << u"frmMQty"_s << u"Compound Qty "_s << true << QList<int>{1, 2};
    QTest::newRow("medicine") << u"frmMedicineCompound"_s << u"Medicine"_s << false
                              << QList<int>{1, 2};
    QTest::newRow("medicine type")
        << u"frmMedicineType"_s << u"Medicine Type "_s << true << QList<int>{1, 2};
    QTest::newRow("measurement") << u"frmMedicineMQty"_s << u"Medicine Measurement Qty "_s << false
                                 << QList<int>{1, 2};
    QTest::newRow("how to take") << u"frmMedicineProcess"_s << u"Medicine - How to take"_s << false
                                 << QList<int>{1, 3, 4};
    QTest::newRow("when to take") << u"frmMedicineWhenToTake"_s << u"Medicine - When to take"_s
                                  << false << QList<int>{1, 3};
    QTest::newRow("timing") << u"frmMedicineTiming"_s << u"Medicine Times to take "_s << false
                            << QList<int>{1, 2};
    QTest::newRow("older medicine")
        << u"frmMedicine"_s << u"Medicine "_s << true << QList<int>{1, 2};
}

void tst_code_lists::everyCodeListAddsModifiesAndCancels()
{
    QFETCH(QString, form);
    QFETCH(QString, title);
    QFETCH(bool, shortNameRequired);
    QFETCH(QList<int>, capitals);
    support::Fixture fixture;
    const QString table = masters::codeList(form).table;
    fixture.loginAs(u"5"_s, u"CLERK"_s); // no rights at all: the code lists ask for none
    const auto window = make(form);
    QVERIFY(window);
    open(window.get());
    QCOMPARE(window->windowTitle(), title + u" -View"_s);
    QVERIFY(shown(window.get(), u"cmdAdd"_s) && shown(window.get(), u"cmdModify"_s));
    QVERIFY(!shown(window.get(), u"cmdDelete"_s));

    click(window.get(), u"cmdAdd"_s);
    QCOMPARE(window->windowTitle(), title + u" -Add"_s);
    QCOMPARE(field(window.get(), 0)->text(), u"1"_s);
    click(window.get(), u"cmdSave"_s);
    QString refused = u"Cannot save - \nName cannot be blank\n"_s;
    if (shortNameRequired)
        refused += u"Short Name cannot be blank\n"_s;
    QCOMPARE(fixture.messages().lastText(), refused);
    QCOMPARE(focusName(), u"txtFields(1)"_s);
    QCOMPARE(fixture.count(table), 0);

    for (const int index : std::as_const(capitals)) {
        auto *box = window->findChild<QWidget *>(kit::MasterForm::arrayName(u"txtFields"_s, index));
        box->setFocus();
        QTest::keyClicks(box, u"ab"_s);
        const QString text = qobject_cast<QLineEdit *>(box)
                                 ? qobject_cast<QLineEdit *>(box)->text()
                                 : qobject_cast<QPlainTextEdit *>(box)->toPlainText();
        QCOMPARE(text, u"AB"_s);
    }
    click(window.get(), u"cmdSave"_s);
    QCOMPARE(fixture.messages().shown.size(), 1);
    QCOMPARE(window->windowTitle(), title + u" -View"_s);
    QCOMPARE(fixture.count(table,
                           u"Code = '1' AND Name = 'AB' AND Tag = 0 AND UserCode = '5'"
                           u" AND UserName = 'CLERK'"_s),
             1);

    fixture.loginAs(u"7"_s, u"OTHER"_s);
    click(window.get(), u"cmdModify"_s);
    QCOMPARE(window->windowTitle(), title + u" -Edit"_s);
    type(field(window.get(), 1), u"cd"_s);
    click(window.get(), u"cmdCancel"_s);
    QCOMPARE(field(window.get(), 1)->text(), u"AB"_s);
    click(window.get(), u"cmdModify"_s);
    type(field(window.get(), 1), u"cd"_s);
    click(window.get(), u"cmdSave"_s);
    QCOMPARE(fixture.count(table, u"Name = 'CD' AND UserCode = '5' AND UserName = 'CLERK'"_s), 1);
    QCOMPARE(listNames(window.get()), QStringList{u"CD"_s});
    QCOMPARE(focusName(), u"txtFind"_s);
}

void tst_code_lists::nextCodeIsOneMoreThanTheNumericHighest()
{
    support::Fixture fixture;
    for (const auto code : {u"1", u"2", u"10"})
        insert(u"MCompound"_s, {u"Code"_s, u"Name"_s}, {QString::fromUtf16(code), u"ZINC"_s});
    masters::frmMCompound form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    QCOMPARE(field(&form, 0)->text(), u"11"_s);
    type(field(&form, 1), u"zinc"_s); // names may repeat
    click(&form, u"cmdSave"_s);
    QVERIFY(fixture.messages().shown.isEmpty());
    QCOMPARE(fixture.count(u"MCompound"_s, u"Code = '11' AND Name = 'ZINC'"_s), 1);
    QCOMPARE(listNames(&form).size(), 4);
}

void tst_code_lists::windowArrowsStopAfterTheFirstAdd()
{
    support::Fixture fixture;
    insert(u"MCompound"_s, {u"Code"_s, u"Name"_s}, {u"1"_s, u"A"_s});
    insert(u"MCompound"_s, {u"Code"_s, u"Name"_s}, {u"2"_s, u"B"_s});
    masters::frmMCompound form;
    open(&form);
    QTest::keyClick(findBox(&form), Qt::Key_Up);
    QCOMPARE(fixture.messages().beeps, 1);
    QTest::keyClick(button(&form, u"cmdClose"_s), Qt::Key_Down);
    QCOMPARE(listName(&form), u"B"_s);

    click(&form, u"cmdAdd"_s);
    click(&form, u"cmdCancel"_s);
    QCOMPARE(listName(&form), u"B"_s);
    QTest::keyClick(button(&form, u"cmdClose"_s), Qt::Key_Up); // the window's keys: nothing
    QCOMPARE(listName(&form), u"B"_s);
    QTest::keyClick(findBox(&form), Qt::Key_Up); // the find box's keys still move the list
    QCOMPARE(listName(&form), u"A"_s);
    QCOMPARE(field(&form, 1)->text(), u"A"_s);
    QTest::keyClick(findBox(&form), Qt::Key_Up);
    QCOMPARE(listName(&form), u"A"_s);
    QCOMPARE(fixture.messages().beeps, 1);
}

void tst_code_lists::typeListShowsMeasurementsByShortNameAndKeepsUnknownCodes()
{
    support::Fixture fixture;
    const QStringList columns{u"Code"_s, u"Name"_s, u"ShortName"_s};
    insert(u"MedicineQtyMeasurements"_s, columns, {u"1"_s, u"AMPOULE"_s, u"Z"_s});
    insert(u"MedicineQtyMeasurements"_s, columns, {u"2"_s, u"TABLET"_s, u"A"_s});
    const QStringList typeColumns{u"Code"_s, u"Name"_s, u"ShortName"_s, u"QtyCode"_s};
    insert(u"MedicineType"_s, typeColumns, {u"1"_s, u"INJECTION"_s, u"INJ"_s, u"1"_s});
    insert(u"MedicineType"_s, typeColumns, {u"2"_s, u"SYRUP"_s, u"SYP"_s, u"9"_s});
    masters::frmMedicineType form;
    open(&form);
    auto *combo = form.findChild<QComboBox *>(u"dbcboQtyMeasurement"_s);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), u"TABLET"_s); // by short name, not by name
    QCOMPARE(combo->currentText(), u"AMPOULE"_s);

    QTest::keyClick(findBox(&form), 's');
    QCOMPARE(combo->currentIndex(), -1); // a code the list lacks shows nothing
    click(&form, u"cmdModify"_s);
    type(field(&form, 2), u"syr"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.count(u"MedicineType"_s, u"ShortName = 'SYR' AND QtyCode = '9'"_s), 1);

    click(&form, u"cmdModify"_s);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down); // a choice of the user's
    QCOMPARE(field(&form, 3)->text(), u"2"_s);
    click(&form, u"cmdCancel"_s);
    QCOMPARE(field(&form, 3)->text(), u"9"_s);
    QCOMPARE(combo->currentIndex(), -1);

    click(&form, u"cmdAdd"_s);
    QCOMPARE(combo->currentIndex(), -1);
    type(field(&form, 1), u"tablet"_s);
    type(field(&form, 2), u"tab"_s);
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.count(u"MedicineType"_s, u"Code = '3' AND QtyCode = '2'"_s), 1);
    QCOMPARE(combo->currentText(), u"TABLET"_s);
}

void tst_code_lists::measurementIsNeverCountable()
{
    support::Fixture fixture;
    insert(u"MedicineQtyMeasurements"_s,
           {u"Code"_s, u"Name"_s, u"Countable"_s},
           {u"1"_s, u"TABLET"_s, 1});
    masters::frmMedicineMQty form;
    open(&form);
    QVERIFY(!check(&form, 3)->isVisible());
    click(&form, u"cmdModify"_s);
    type(field(&form, 1), u"tablets"_s);
    click(&form, u"cmdSave"_s);
    click(&form, u"cmdAdd"_s);
    type(field(&form, 1), u"ml"_s); // a blank short name passes
    click(&form, u"cmdSave"_s);
    QVERIFY(fixture.messages().shown.isEmpty());
    QCOMPARE(fixture.count(u"MedicineQtyMeasurements"_s, u"Name = 'TABLETS' AND Countable = 1"_s),
             1);
    QCOMPARE(fixture.count(u"MedicineQtyMeasurements"_s, u"Name = 'ML' AND Countable = 0"_s), 1);
}

HOSPITAL_TEST(tst_code_lists)
#include "tst_code_lists.moc"

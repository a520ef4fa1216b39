/*
 * Drives the form that records when a medicine is taken through its own boxes and buttons, then
 * checks both the screen and the MedicineProcessWhen table. Two tests follow the daily total, the
 * product of boxes 5 and 6, which is rewritten when a factor box is left. The third sets the Hindi
 * memo of this form against that of frmMedicineProcess, with a global font name put in place
 * before the form is built. The slots ending in _data supply rows, and Qt Test runs the matching
 * slot once for each row.
 */
#include "master_window.h"

#include <core/session/globals.h>
#include <masters/medicine/frmMedicineProcess.h>
#include <masters/medicine/frmMedicineWhenToTake.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

// How and when a medicine is taken: the quantity a day and the Hindi box.
class tst_frmMedicineWhenToTake : public QObject
{
    Q_OBJECT

private slots:
    void quantityADayIsWrittenOnLeavingAFactor_data();
    void quantityADayIsWrittenOnLeavingAFactor();
    void storedTotalChangesOnlyThroughAFactorBox();
    void hindiBoxKeepsCaseAndTakesTheHindiFont_data();
    void hindiBoxKeepsCaseAndTakesTheHindiFont();
};

namespace {

// Memo boxes share the numbered txtFields names with the single-line boxes but are QPlainTextEdit
// widgets. An index that belongs to a single-line box gives null here.
QPlainTextEdit *memo(const QWidget *form, int index)
{
    return form->findChild<QPlainTextEdit *>(kit::MasterForm::arrayName(u"txtFields"_s, index));
}

} // namespace

void tst_frmMedicineWhenToTake::quantityADayIsWrittenOnLeavingAFactor_data()
{
    QTest::addColumn<QString>("atOneTime");
    QTest::addColumn<QString>("times");
    QTest::addColumn<QString>("total");
    QTest::addColumn<double>("stored");

    QTest::newRow("half, three times") << u"0.5"_s << u"3"_s << u"1.5"_s << 1.5;
    QTest::newRow("two, three times") << u"2"_s << u"3"_s << u"6"_s << 6.0;
    // In binary doubles 0.1 * 3 comes to 0.30000000000000004, so the shown text and the equality
    // match on the stored 0.3 both need a rounded product.
    QTest::newRow("no rounding noise") << u"0.1"_s << u"3"_s << u"0.3"_s << 0.3;
    // A blank factor counts as zero, and the total then reads 0 instead of staying blank.
    QTest::newRow("blank, three times") << QString() << u"3"_s << u"0"_s << 0.0;
    // The factor is read as 1.5, giving 1.5 * 2 = 3; dropping just the second point would leave
    // 1.52 and a total of 3.04.
    QTest::newRow("second point") << u"1.5.2"_s << u"2"_s << u"3"_s << 3.0;
    QTest::newRow("letters and signs refused") << u"-a2+"_s << u"4"_s << u"8"_s << 8.0;
}

void tst_frmMedicineWhenToTake::quantityADayIsWrittenOnLeavingAFactor()
{
    QFETCH(QString, atOneTime);
    QFETCH(QString, times);
    QFETCH(QString, total);
    QFETCH(double, stored);
    support::Fixture fixture;
    masters::frmMedicineWhenToTake form;
    open(&form);
    QCOMPARE(form.windowTitle(), u"Medicine - When to take -View"_s);
    click(&form, u"cmdAdd"_s);
    QCOMPARE(field(&form, 7)->text(), QString());
    type(field(&form, 1), u"after meals"_s);
    field(&form, 5)->setFocus();
    type(field(&form, 5), atOneTime);
    QTest::keyClick(field(&form, 5), Qt::Key_Tab);
    QCOMPARE(focusName(), u"txtFields(6)"_s);
    type(field(&form, 6), times);
    QTest::keyClick(field(&form, 6), Qt::Key_Tab);
    QCOMPARE(field(&form, 7)->text(), total);
    QVERIFY(focusName() != u"txtFields(7)"_s); // the total never takes the focus
    QVERIFY(!field(&form, 7)->isEnabled());
    click(&form, u"cmdSave"_s);
    QVERIFY(fixture.messages().shown.isEmpty());
    QCOMPARE(fixture.count(u"MedicineProcessWhen"_s, u"QtyInOneDay = ?"_s, {stored}), 1);
}

void tst_frmMedicineWhenToTake::storedTotalChangesOnlyThroughAFactorBox()
{
    support::Fixture fixture;
    // The stored total of 2 differs from the product 1 * 3 = 3, so a recalculation on load or save
    // would show up in the count below.
    insert(u"MedicineProcessWhen"_s,
           {u"Code"_s, u"Name"_s, u"QtyAtOneTime"_s, u"NoOfTimesInOneDay"_s, u"QtyInOneDay"_s},
           {u"1"_s, u"TDS"_s, 1, 3, 2});
    masters::frmMedicineWhenToTake form;
    open(&form);
    click(&form, u"cmdModify"_s);
    memo(&form, 3)->setFocus();
    QTest::keyClicks(memo(&form, 3), u"thrice"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(
        fixture.count(u"MedicineProcessWhen"_s, u"NameEnglish = 'THRICE' AND QtyInOneDay = 2"_s),
        1);

    click(&form, u"cmdModify"_s);
    field(&form, 5)->setFocus();
    // Leaving the box recalculates even though nothing was typed in it, so 3 replaces the stored
    // 2.
    QTest::keyClick(field(&form, 5), Qt::Key_Tab); // passing through, unchanged
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.count(u"MedicineProcessWhen"_s, u"QtyInOneDay = 3"_s), 1);
}

void tst_frmMedicineWhenToTake::hindiBoxKeepsCaseAndTakesTheHindiFont_data()
{
    QTest::addColumn<bool>("whenToTake");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("hindiTyped");
    QTest::addColumn<int>("englishLimit");

    QTest::newRow("when to take, font") << true << u"Kruti Dev 010"_s << u"dIn"_s << 50;
    // Spaces alone count as no font name, yet the memo still keeps the case as typed.
    QTest::newRow("when to take, blank font") << true << u"  "_s << u"dIn"_s << 50;
    QTest::newRow("how to take") << false << u"Kruti Dev 010"_s << u"DIN"_s << 250;
}

void tst_frmMedicineWhenToTake::hindiBoxKeepsCaseAndTakesTheHindiFont()
{
    QFETCH(bool, whenToTake);
    QFETCH(QString, font);
    QFETCH(QString, hindiTyped);
    QFETCH(int, englishLimit);
    support::Fixture fixture;
    core::globals().gstrHindiFontName = font;
    std::unique_ptr<kit::MasterForm> form;
    if (whenToTake)
        form = std::make_unique<masters::frmMedicineWhenToTake>();
    else
        form = std::make_unique<masters::frmMedicineProcess>();
    open(form.get());
    const QString standard = form->font().family();
    click(form.get(), u"cmdAdd"_s);
    memo(form.get(), 4)->setFocus();
    QTest::keyClicks(memo(form.get(), 4), u"dIn"_s);
    QCOMPARE(memo(form.get(), 4)->toPlainText(), hindiTyped);
    const bool hindiFont = whenToTake && !font.trimmed().isEmpty();
    QCOMPARE(memo(form.get(), 4)->font().family() == font, hindiFont);
    QCOMPARE(memo(form.get(), 3)->font().family(), standard);

    QPlainTextEdit *english = memo(form.get(), 3);
    english->setFocus();
    // 300 characters exceed both limits, 50 and 250, so the length that remains shows where the
    // memo stopped taking keys.
    QTest::keyClicks(english, QString(300, u'a'));
    QCOMPARE(english->toPlainText(), QString(englishLimit, u'A'));
    core::globals().gstrHindiFontName.clear();
}

// The Q_OBJECT class is defined in a .cpp, so its generated moc code has to be included after it.
HOSPITAL_TEST(tst_frmMedicineWhenToTake)
#include "tst_frmMedicineWhenToTake.moc"

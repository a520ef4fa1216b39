/*
 * Checks the dialog that picks a range of incentives by date or by serial, and the commands of the
 * main window that lead to it and to the doctors' commission. A test stores its rows before it
 * builds the form, because the serial boxes are filled from the stored serials as soon as the form
 * exists. The tests of the dialog alone work its boxes and buttons directly; the last two run a
 * menu command and answer the dialogs from handlers set beforehand.
 */
#include <accounts/frmCommScreen.h>
#include <app/frmMdiMain.h>
#include <core/session/globals.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/settings/clock.h>
#include <platform/ui/flexgrid.h>
#include <reports/dialogs/ReportDialogFrame.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

// The selection dialogs in front of the doctors' incentive and commission.
class tst_frmCommScreen : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheHighestSerialByDate();
    // Qt Test finds a _data slot by its name and runs the slot it feeds once for each row, so the
    // two names must stay in step.
    void stepButtonsMoveThroughTheSerials_data();
    void stepButtonsMoveThroughTheSerials();
    void serialBoxesTakeNothingAboveTheHighest_data();
    void serialBoxesTakeNothingAboveTheHighest();
    void okOpensTheIncentiveOnTheRange();
    void commissionDialogTicksEveryDoctor();
};

namespace {

void addIncentives(const QList<int> &serials)
{
    // Only the serial varies, and the patient and IPD numbers follow it: 7 gives P7 and IPD7.
    // Every row is dated 15 June 2026.
    for (const int serial : serials)
        db::run(db::connection(),
                u"INSERT INTO IndoorComm (SLNo, PatientCode, DateDay, DateMonth, DateYear, IPDNo,"
                u" Year) VALUES (?, ?, '15', '06', '2026', ?, '2026')"_s,
                {serial, u"P%1"_s.arg(serial), u"IPD%1"_s.arg(serial)});
}

QLineEdit *box(QWidget &form, const QString &name)
{
    return support::child<QLineEdit>(form, name);
}

void click(QWidget &form, const QString &name)
{
    // QAbstractButton::click() needs neither focus nor a visible window, but does nothing on a
    // disabled button.
    support::child<QPushButton>(form, name)->click();
}

} // namespace

void tst_frmCommScreen::opensOnTheHighestSerialByDate()
{
    support::Fixture fixture;
    addIncentives({3, 4, 7, 9});
    accounts::frmCommScreen form;
    QCOMPARE(form.windowTitle(), u"Incentive"_s);
    QVERIFY(support::child<QRadioButton>(form, u"optDate"_s)->isChecked());
    // Both boxes open on 9, the highest of 3, 4, 7 and 9, so the range proposed is that one
    // serial.
    QCOMPARE(box(form, u"txtFrom"_s)->text(), u"9"_s);
    QCOMPARE(box(form, u"txtTo"_s)->text(), u"9"_s);
    QCOMPARE(support::child<QDateEdit>(form, u"dtpDateFrom"_s)->date(), clock::today());
    QVERIFY(!support::child<QWidget>(form, u"fraSL"_s)->isEnabled());
    // The two frames exclude each other: choosing by serial enables fraSL and disables fraDate,
    // and the range then reports bySerial alone.
    support::child<QRadioButton>(form, u"optSL"_s)->click();
    QVERIFY(support::child<QWidget>(form, u"fraSL"_s)->isEnabled());
    QVERIFY(!support::child<QWidget>(form, u"fraDate"_s)->isEnabled());
    const core::IncentiveRange range = form.incentiveRange();
    QVERIFY(range.bySerial && !range.byDate);
    QCOMPARE(range.fromSlNo, 9.0);
}

void tst_frmCommScreen::stepButtonsMoveThroughTheSerials_data()
{
    // The texts put in the boxes, the buttons clicked in order, and the texts expected after the
    // last click. The serials stored are 3, 4, 7 and 9, so a step goes to the next stored one and
    // not to the next number.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("fromAfter");
    QTest::addColumn<QString>("toAfter");

    // From goes 9 to 3, then 4, then 7; To is not passed and stays 9.
    QTest::newRow("first, then next twice")
        << u"9"_s << u"9"_s << QStringList{u"cmdFirst"_s, u"cmdNext"_s, u"cmdNext"_s} << u"7"_s
        << u"9"_s;
    QTest::newRow("to previous from 9")
        << u"3"_s << u"9"_s << QStringList{u"cmdToPrevious"_s} << u"3"_s << u"7"_s;
    QTest::newRow("previous from 7")
        << u"7"_s << u"9"_s << QStringList{u"cmdPrevious"_s} << u"4"_s << u"9"_s;
    QTest::newRow("> at the highest keeps it")
        << u"9"_s << u"9"_s << QStringList{u"cmdNext"_s} << u"9"_s << u"9"_s;
    QTest::newRow("< at the lowest keeps it")
        << u"3"_s << u"9"_s << QStringList{u"cmdPrevious"_s} << u"3"_s << u"9"_s;
    QTest::newRow("< from 1 or below: the first")
        << u"1"_s << u"9"_s << QStringList{u"cmdPrevious"_s} << u"3"_s << u"9"_s;
    QTest::newRow("< from nothing: the first")
        << u""_s << u"9"_s << QStringList{u"cmdPrevious"_s} << u"3"_s << u"9"_s;
    // An empty From sets no lower bound, so To goes down to 3 and From stays empty.
    QTest::newRow("to first, no From: the first")
        << u""_s << u"9"_s << QStringList{u"cmdToFirst"_s} << u""_s << u"3"_s;
    // The first serial, 3, would lie under From, so To stops at From's 7.
    QTest::newRow("to first copies From")
        << u"7"_s << u"9"_s << QStringList{u"cmdToFirst"_s} << u"7"_s << u"7"_s;
    QTest::newRow("to next from 4, From 7")
        << u"7"_s << u"4"_s << QStringList{u"cmdToNext"_s} << u"7"_s << u"7"_s;
    // The serial after 4 is 7, still under From's 9, so To ends on 9.
    QTest::newRow("to next from 4, From 9")
        << u"9"_s << u"4"_s << QStringList{u"cmdToNext"_s} << u"9"_s << u"9"_s;
    // From steps from 7 to 9 and passes To's 4, which is lifted to 9 to keep the range in order.
    QTest::newRow("next raises To")
        << u"7"_s << u"4"_s << QStringList{u"cmdNext"_s} << u"9"_s << u"9"_s;
    QTest::newRow("last, to last")
        << u"3"_s << u"4"_s << QStringList{u"cmdLast"_s, u"cmdToLast"_s} << u"9"_s << u"9"_s;
}

void tst_frmCommScreen::stepButtonsMoveThroughTheSerials()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, buttons);
    QFETCH(QString, fromAfter);
    QFETCH(QString, toAfter);
    support::Fixture fixture;
    addIncentives({3, 4, 7, 9});
    accounts::frmCommScreen form;
    support::child<QRadioButton>(form, u"optSL"_s)->click();
    // setText() is not held to a validator as typing is, so a row can start from an empty box.
    box(form, u"txtFrom"_s)->setText(from);
    box(form, u"txtTo"_s)->setText(to);
    for (const QString &button : buttons)
        click(form, button);
    QCOMPARE(box(form, u"txtFrom"_s)->text(), fromAfter);
    QCOMPARE(box(form, u"txtTo"_s)->text(), toAfter);
}

void tst_frmCommScreen::serialBoxesTakeNothingAboveTheHighest_data()
{
    QTest::addColumn<int>("highest"); // 0: no incentive rows
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    // 1, 12 and 120 are within the highest serial; 1200 would pass it, so the last key changes
    // nothing.
    QTest::newRow("120: 1, 2, 0 and not a further 0") << 120 << u"1200"_s << u"120"_s;
    QTest::newRow("120: 9, 9 and not 0") << 120 << u"990"_s << u"99"_s;
    // 9 is within 50 but 99 is not, so the second key is refused.
    QTest::newRow("50: not the second 9") << 50 << u"99"_s << u"9"_s;
    QTest::newRow("a point") << 2 << u"1.5"_s << u"1.5"_s;
    QTest::newRow("letters are dropped") << 120 << u"1a2"_s << u"12"_s;
    QTest::newRow("no rows: nothing") << 0 << u"1"_s << u""_s;
}

void tst_frmCommScreen::serialBoxesTakeNothingAboveTheHighest()
{
    QFETCH(int, highest);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    support::Fixture fixture;
    // With 0 the table stays empty, and even a typed 1 is then too high.
    if (highest > 0)
        addIncentives({highest});
    accounts::frmCommScreen form;
    support::child<QRadioButton>(form, u"optSL"_s)->click();
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QLineEdit *from = box(form, u"txtFrom"_s);
    from->setFocus(); // the whole text selected: the first key replaces it
    // Typing before the selection is there would add to the number shown: a 1 after 120 would make
    // 1201 and be refused.
    QTRY_COMPARE(from->selectedText(), from->text());
    QTest::keyClicks(from, typed);
    QCOMPARE(from->text(), kept);
}

void tst_frmCommScreen::okOpensTheIncentiveOnTheRange()
{
    support::Fixture fixture;
    addIncentives({3, 4, 7, 9});
    app::frmMdiMain window;
    QStringList listed;
    // The handlers are set before what opens their dialogs: this one before the command runs, the
    // inner one before Alt+O is pressed.
    support::whenDialogShows(u"frmCommScreen"_s, [&listed](QDialog *dialog) {
        support::child<QRadioButton>(*dialog, u"optSL"_s)->click();
        support::child<QLineEdit>(*dialog, u"txtFrom"_s)->setText(u"4"_s);
        support::child<QLineEdit>(*dialog, u"txtTo"_s)->setText(u"7"_s);
        support::whenDialogShows(u"frmIndoorCommission"_s, [&listed](QDialog *commission) {
            const auto *grid = support::child<ui::FlexGrid>(*commission, u"msgName"_s);
            for (int row = 0; row < grid->Rows(); ++row)
                listed << grid->TextMatrix(row, 0);
        });
        QTest::keyClick(dialog, Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(!dialog->isVisible()); // the button pressed by its letter
    });
    window.run(u"mnuTransactionDoctorCommission"_s);
    // Both ends of the range count: 4 and 7 are listed, 3 and 9 are not.
    QCOMPARE(listed, (QStringList{u"4"_s, u"7"_s}));

    // Cancel leads to nothing.
    listed.clear();
    support::whenDialogShows(u"frmCommScreen"_s, [](QDialog *dialog) {
        support::child<QPushButton>(*dialog, u"cmdCancel"_s)->click();
    });
    window.run(u"mnuTransactionDoctorCommission"_s);
    // Events still waiting are handled first, so that a dialog opened late would be seen by the
    // checks below.
    QCoreApplication::processEvents();
    QVERIFY(listed.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_frmCommScreen::commissionDialogTicksEveryDoctor()
{
    support::Fixture fixture;
    // The doctors start with Tag 0, so the count of 2 at the end can come only from the command
    // having set both.
    for (const QString &code : {u"1"_s, u"2"_s})
        db::run(db::connection(),
                u"INSERT INTO Doctor (Code, Name, Tag) VALUES (?, ?, 0)"_s,
                {code, u"DR "_s + code});
    app::frmMdiMain window;
    support::whenDialogShows(u"frmCommissionDoctorAll"_s, [](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), u"Doctor"_s);
        support::child<QPushButton>(*dialog, u"cmdClose"_s)->click();
    });
    window.run(u"mnuTransactionsDoctorComm"_s);
    QCOMPARE(fixture.count(u"Doctor"_s, u"Tag <> 0"_s), 2);
}

HOSPITAL_TEST(tst_frmCommScreen)
#include "tst_frmCommScreen.moc"

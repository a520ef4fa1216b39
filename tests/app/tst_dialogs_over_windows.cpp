#include "box_keys.h"

#include <app/frmMdiMain.h>
#include <kit/DocumentWindow.h>
#include <kit/lines/charge_grid.h>
#include <platform/db/query.h>
#include <platform/ui/child_mnemonics.h>
#include <platform/ui/messages.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/started_program.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace boxkeys;

// A dialog a window opens over itself in the main window, as a clerk meets it by keys: shown
// again for the next line it has the keys, and the window's letters stay out of it.
class tst_dialogs_over_windows : public QObject
{
    Q_OBJECT

private slots:
    void lineDialogShownAgainKeepsTheDeskBehindIt_data();
    void lineDialogShownAgainKeepsTheDeskBehindIt();
};

void tst_dialogs_over_windows::lineDialogShownAgainKeepsTheDeskBehindIt_data()
{
    QTest::addColumn<bool>("keysLost"); // the window system left no control with the keys
    QTest::newRow("the dialog with the keys") << false;
    QTest::newRow("no control with the keys") << true;
}

// Edition 10's desk, a new patient typed, Add Item (Alt+E), a doctor picked from the list by a
// letter and a fee typed, Ok (Alt+O): the line is placed and the dialog shows again for the next,
// the active window with the keys in its doctor's box. Then the desk's own letters, Alt+S (Save)
// and Alt+C (Cancel), reach nothing behind the dialog, also while no control has the keys (as a
// window manager can leave a dialog shown again): nothing is saved or cleared, and no path closes
// the desk while its dialog runs. Alt+C is the dialog's own Cancel, and the desk saves its visit
// with the one line as typed.
void tst_dialogs_over_windows::lineDialogShownAgainKeepsTheDeskBehindIt()
{
    QFETCH(bool, keysLost);
    support::Fixture fixture;
    db::run(fixture.db(),
            u"INSERT INTO Doctor (Code, Name, Add1) VALUES ('1', 'SHARMA', 'ROAD')"_s);
    support::StartedProgram program(fixture, 10);
    QVERIFY(program.started());
    const QPointer<kit::DocumentWindow> desk =
        qobject_cast<kit::DocumentWindow *>(program.window().open(u"frmOutDoorAllOstrevy"_s));
    QVERIFY(desk);
    desk->findChild<QLineEdit *>(u"txtNewSnoYear"_s)->setFocus();
    QPointer<QDialog> item;
    const auto itemInFront = [&item] {
        item = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        return item && item->objectName() == u"frmAddItemConsultant"
               && QApplication::activeWindow() == item;
    };
    const auto deskAsTyped = [&desk] {
        const auto *grid = desk ? desk->findChild<kit::ChargeGrid *>(u"msgProcedure"_s) : nullptr;
        return grid && desk->mode() == kit::DocumentWindow::NewEntry
               && desk->findChild<QLineEdit *>(u"txtName"_s)->text() == u"AMIT" && grid->Rows() == 2
               && frameOf(desk)->isVisible();
    };
    support::KeyFlow flow;
    flow.press(u"Tab"_s, u"txtOldYear"_s)
        .pressUntil(u"Tab"_s, u"txtName"_s)
        .type(u"amit"_s)
        .pressUntil(u"Tab"_s, u"cboAddress"_s)
        .type(u"patna city"_s)
        .press(u"Alt+E"_s, u"txtItemName"_s)
        .type(u"s"_s, u"txtFind"_s)
        .press(u"Return"_s, u"txtItemName"_s)
        .press(u"Tab"_s, u"txtFees"_s)
        .type(u"300"_s)
        .press(u"Alt+O"_s, u"txtItemName"_s)
        .check(u"shown again, the active window with the keys in its doctor's box"_s,
               [&] {
                   return itemInFront()
                          && QApplication::focusWidget()
                                 == item->findChild<QLineEdit *>(u"txtItemName"_s)
                          && deskAsTyped();
               })
        .check(u"the window system leaves the keys as asked"_s, [keysLost] {
            if (keysLost)
                QApplication::setActiveWindow(nullptr);
            return true;
        });
    // Sent as the window system sends them: to the control with the keys, else to the window.
    const auto send = [&item](const QString &keys) {
        QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : item.data(),
                           QKeySequence(keys));
    };
    flow.check(u"Alt+S reaches nothing behind the dialog"_s,
               [&] {
                   send(u"Alt+S"_s);
                   return item && item->isVisible() && deskAsTyped()
                          && fixture.messages().texts().isEmpty();
               })
        .check(u"the desk stays while its dialog runs"_s,
               [&] {
                   frameOf(desk)->close();
                   return deskAsTyped() && item && item->isVisible();
               })
        .check(u"Alt+C is the dialog's own Cancel"_s,
               [&] {
                   send(u"Alt+C"_s);
                   return item && item->findChild<QPushButton *>(u"cmdCancel"_s)->isDown();
               })
        .waitUntil(u"the dialog closed, the desk as typed"_s,
                   [&] { return !item && deskAsTyped() && fixture.messages().texts().isEmpty(); });
    fixture.messages().planAnswer(ui::Answer::No); // Print Bill
    flow.check(u"the keys back in the desk"_s,
               [&desk] { return ui::isInside(QApplication::focusWidget(), desk); })
        .press(u"Alt+S"_s, u"txtNewSnoYear"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList{u"Print Bill"_s});
    QCOMPARE(fixture.count(u"OutDoor"_s), 1);
    QCOMPARE(fixture.count(u"OutDoor"_s, u"Name = 'AMIT'"_s), 1);
    QCOMPARE(fixture.count(u"OutDoorProc"_s, u"BillFees = 300"_s), 1);
}

HOSPITAL_TEST(tst_dialogs_over_windows)
#include "tst_dialogs_over_windows.moc"

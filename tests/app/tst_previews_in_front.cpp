#include "box_keys.h"

#include <app/frmMdiMain.h>
#include <app/menus/menu_builder.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <kit/DocumentWindow.h>
#include <kit/window_opening.h>
#include <platform/db/query.h>
#include <platform/ui/child_mnemonics.h>
#include <platform/ui/messages.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/rows/wards.h>
#include <support/started_program.h>
#include <support/widgets.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using boxkeys::frameOf;
using boxkeys::LetterRecorder;

// The previews of the printed documents as the program shows them: in front of the window they
// were shown from, with the keys, and their buttons marked with the letters they answer.
class tst_previews_in_front : public QObject
{
    Q_OBJECT

private slots:
    void previewShownByADischargeStaysInFront();
    void previewButtonsMarkTheLettersTheyAnswer_data();
    void previewButtonsMarkTheLettersTheyAnswer();
    void windowOverAMaximizedOneIsTheOneTheCaptionNames();
};

namespace {

const QString admin = u"0000000000"_s;

// Patient 7 in GEN01 at 300 a day since 14 June at 10:00, with 450 received: discharged on the
// working day, 15 June, for two days of the bed, he owes 150.
void owingPatient(const QSqlDatabase &db)
{
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300);
    wards::addBed(db, u"1"_s, u"1"_s, u"GEN01"_s, 1);
    wards::admit(db, u"7"_s, u"1"_s, QDateTime(QDate(2026, 6, 14), QTime(10, 0)), u"ASHA"_s);
    db::run(db,
            u"UPDATE Indoor SET Sex = 'F', Add1 = 'PUNE', AdmCondition = 'FEVER',"
            u" ProvDiag = 'MALARIA' WHERE Code = '7'"_s);
    db::run(db,
            u"INSERT INTO IndoorReceipt (PatientCode, ReceiptNo, ReceiptAmount, DiscountAmount,"
            u" Year) VALUES ('7', '1', 450, 0, '2026')"_s);
}

// The shown frame drawn over every other one of the work area.
QMdiSubWindow *topFrame(const QMdiArea *area)
{
    const auto frames = area->subWindowList(QMdiArea::StackingOrder);
    for (auto frame = frames.crbegin(); frame != frames.crend(); ++frame) {
        if ((*frame)->isVisible())
            return *frame;
    }
    return nullptr;
}

// Whether the menu bar shows the frame buttons of a maximized window (Minimize, Restore, Close).
bool frameButtonsInTheMenuBar(app::frmMdiMain &main)
{
    const QWidget *buttons = main.menuBar()->cornerWidget(Qt::TopRightCorner);
    return buttons && buttons->isVisible();
}

// The window in front of the work area: drawn over the others, the active one, the one with the
// keys and the one the main window's caption names while it is maximized (with a caption); not
// maximized, the caption names no window and the menu bar shows no window's frame buttons.
bool inFront(app::frmMdiMain &main, const QWidget *window)
{
    const QMdiSubWindow *frame = frameOf(window);
    const QMdiArea *area = main.mdiArea();
    if (!frame || area->activeSubWindow() != frame || topFrame(area) != frame
        || QApplication::activeWindow() != &main
        || !ui::isInside(QApplication::focusWidget(), window))
        return false;
    if (!frame->isMaximized())
        return !main.windowTitle().contains(u" - ["_s) && !frameButtonsInTheMenuBar(main);
    return frame->windowTitle().isEmpty()
           || (main.windowTitle().endsWith(u" - [%1]"_s.arg(frame->windowTitle()))
               && frameButtonsInTheMenuBar(main));
}

// Whether the button draws its letter marked: its picture with the caption's mark and without it
// differ where the mark is.
bool drawsItsMark(QAbstractButton *button)
{
    const QString caption = button->text();
    const QImage marked = button->grab().toImage();
    button->setText(app::shownCaption(caption));
    const QImage unmarked = button->grab().toImage();
    button->setText(caption);
    return support::pixelsApart(marked, unmarked) > 0;
}

} // namespace

// Edition 10, by keys, in the real boxes: the bed menu's Discharge of a patient who owes 150,
// Save, the receipt window for the balance, its Save, "Print Receipt" Yes (the receipt's preview
// shows maximized), then "Print Final Bill/Receipt" No: the discharge window starts the next
// admission behind the preview, which stays in front with the keys, its Export by its letter,
// until Esc closes it and gives the keys back to the discharge window.
void tst_previews_in_front::previewShownByADischargeStaysInFront()
{
    support::Fixture fixture;
    core::globals().gstrCurrentYear = u"2026"_s;
    owingPatient(fixture.db());
    fixture.grantRights(admin, u"T04"_s, {true, true, true, false});
    fixture.grantRights(admin, u"T07"_s, {true, true, true, false});
    core::OtherRights other;
    other.Discharge = true;
    fixture.grantOtherRights(admin, other);
    support::StartedProgram program(fixture, 10);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    main.run(u"mnuDirectDischarge"_s, wards::dischargeFromBed(u"7"_s, u"1"_s, u"1"_s));
    QPointer<QWidget> discharge = main.mdiArea()->activeSubWindow()->widget();
    QCOMPARE(core::formName(discharge), u"frmIndoorPatient"_s);
    QPointer<QWidget> preview;
    const auto asked = [](const QString &text) {
        return [text] {
            const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            return box && box->text().startsWith(text);
        };
    };
    const QString pdf = QDir(fixture.folder()).filePath(u"receipt.pdf"_s);
    ui::setMessages(nullptr); // the real boxes
    support::KeyFlow flow;
    flow.press(u"Alt+S"_s)
        .check(u"the balance told"_s, asked(u"The patient owes 150"_s))
        .press(u"Return"_s, u"cmdModify"_s)
        .press(u"Alt+S"_s)
        .check(u"Print Receipt"_s, asked(u"Print Receipt"_s))
        .press(u"Alt+Y"_s)
        .check(u"Print Final Bill/Receipt over the receipt's preview"_s,
               [&] {
                   preview = main.openedWindow(u"frmRptReceipt"_s);
                   return preview && frameOf(preview)->isMaximized()
                          && asked(u"Print Final Bill/Receipt"_s)();
               })
        .press(u"Alt+N"_s)
        .waitUntil(u"the preview in front with the keys"_s, [&] { return inFront(main, preview); })
        .check(u"the discharge window behind it, for the next admission"_s,
               [&] {
                   ui::setMessages(&fixture.messages()); // the file chosen for the export
                   fixture.messages().planFile(pdf);
                   const auto *window = qobject_cast<kit::DocumentWindow *>(discharge);
                   return window && window->isVisible() && !window->isLoaded();
               })
        .press(u"Alt+E"_s)
        .check(u"exported by the preview's own letter"_s,
               [&] { return QFile::exists(pdf) && inFront(main, preview); })
        .press(u"Escape"_s)
        .waitUntil(u"the preview closed, the discharge window in front with the keys"_s,
                   [&] { return !preview && inFront(main, discharge); });
    const bool ran = flow.run();
    ui::setMessages(&fixture.messages());
    QVERIFY2(ran, qPrintable(flow.failure()));
    QCOMPARE(fixture.count(u"IndoorReceipt"_s, u"ReceiptAmount = 150"_s), 1);
}

void tst_previews_in_front::previewButtonsMarkTheLettersTheyAnswer_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("captions"); // the buttons with a letter, as they read
    const QStringList engine{u"&Print"_s, u"&Export to PDF"_s, u"&Close"_s};
    QTest::newRow("final bill") << u"frmRptReceiptFinalBill"_s << engine;
    QTest::newRow("indoor receipt") << u"frmRptReceipt"_s << engine;
    QTest::newRow("final bill list") << u"frmRptcrptList"_s << engine;
    QTest::newRow("registration card")
        << u"frmRptPatientRecord1"_s
        << QStringList{u"P&rint"_s, u"&Export to PDF"_s, u"&Close"_s, u"&Print"_s};
    QTest::newRow("outdoor register") << u"frmRptOutdoorRegister"_s << engine;
    QTest::newRow("indoor patient register") << u"frmRptIndoorPatientRegister"_s << engine;
    QTest::newRow("address labels") << u"frmRptTrevascoRestaurant"_s << engine;
    QTest::newRow("text report, the doctor's list")
        << u"frmShowReport"_s << QStringList{u"&Print"_s, u"&Close"_s};
}

// Each preview, shown as a printed document is, marks the letter of every button that answers
// one, its tip names the button without the mark, and Alt with the letter reaches that button.
void tst_previews_in_front::previewButtonsMarkTheLettersTheyAnswer()
{
    QFETCH(QString, form);
    QFETCH(QStringList, captions);
    support::Fixture fixture;
    support::StartedProgram program(fixture, 10);
    QVERIFY(program.started());
    QPointer<QWidget> preview = core::windowRegistry().find(form)->create({});
    QVERIFY(preview);
    kit::showWindow(preview);
    QTRY_VERIFY(inFront(program.window(), preview));
    QStringList lettered;
    const auto buttons = preview->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->isVisible() && ui::mnemonicKey(button->text()) != 0)
            lettered << button->text();
    }
    QCOMPARE(lettered, captions);
    LetterRecorder reached;
    for (QAbstractButton *button : buttons) {
        const int key = ui::mnemonicKey(button->text());
        if (!button->isVisible() || key == 0)
            continue;
        const QString name = button->text();
        QVERIFY2(drawsItsMark(button), qPrintable(name));
        QVERIFY2(button->toolTip().isEmpty() || button->toolTip() == app::shownCaption(name),
                 qPrintable(button->toolTip()));
        reached.control = nullptr;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
        QVERIFY2(reached.control == button, qPrintable(name));
    }
}

// Edition 1, by keys: Doctor maximized by Ctrl+F10, then Income/Expense opened from the menu over
// it, keeping its own size. The window drawn in front is the one the caption names (none while it
// is not maximized) and the one whose frame buttons the menu bar shows, through Ctrl+Tab there
// and back, Ctrl+F6, a caption changed meanwhile and Ctrl+F4.
void tst_previews_in_front::windowOverAMaximizedOneIsTheOneTheCaptionNames()
{
    support::Fixture fixture;
    support::StartedProgram program(fixture, 1);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    QString plainCaption = main.windowTitle();
    QPointer<QWidget> doctor;
    QPointer<QWidget> incomeExpense;
    const auto opened = [&main](QPointer<QWidget> &window, const QString &form) {
        return [&main, &window, form] {
            window = main.openedWindow(form);
            return window && inFront(main, window);
        };
    };
    support::KeyFlow flow;
    flow.press(boxkeys::menuKey(main, u"mnuMaster"_s))
        .press(boxkeys::commandKey(main, u"mnuMasterDoctor"_s))
        .waitUntil(u"Doctor in front"_s, opened(doctor, u"frmDoctor"_s))
        .press(u"Ctrl+F10"_s)
        .waitUntil(u"Doctor maximized, named in the caption"_s,
                   [&] { return frameOf(doctor)->isMaximized() && inFront(main, doctor); })
        // Alt+M is the Doctor window's own Modify: F10 reaches the menu bar.
        .press(u"F10"_s)
        .press(boxkeys::menuKey(main, u"mnuMaster"_s).remove(u"Alt+"_s))
        .press(boxkeys::commandKey(main, u"mnuMasterIncomeExpense"_s))
        .waitUntil(u"Income/Expense in front, its own size, no window named"_s,
                   opened(incomeExpense, u"frmIncomeExpense"_s))
        .check(u"Doctor still maximized behind it"_s,
               [&] { return frameOf(doctor)->isMaximized() && doctor->isVisible(); })
        .press(u"Ctrl+Tab"_s)
        .waitUntil(u"Doctor in front again, named"_s, [&] { return inFront(main, doctor); })
        .press(u"Ctrl+F6"_s)
        .waitUntil(u"Income/Expense in front again, no window named"_s,
                   [&] { return inFront(main, incomeExpense); })
        .check(u"the caption as it was"_s, [&] { return main.windowTitle() == plainCaption; })
        .check(u"the hospital renamed meanwhile"_s,
               [&] {
                   main.setCaption(u"CITY HOSPITAL"_s);
                   plainCaption = main.windowTitle();
                   return plainCaption.startsWith(u"CITY HOSPITAL"_s);
               })
        .press(u"Ctrl+Shift+Tab"_s)
        .waitUntil(
            u"Doctor in front, named after the new caption"_s,
            [&] { return inFront(main, doctor) && main.windowTitle().startsWith(plainCaption); })
        .press(u"Ctrl+Tab"_s)
        .waitUntil(
            u"Income/Expense in front, the new caption alone"_s,
            [&] { return inFront(main, incomeExpense) && main.windowTitle() == plainCaption; })
        .press(u"Ctrl+F4"_s)
        .waitUntil(u"Income/Expense closed, Doctor in front, named"_s,
                   [&] { return !incomeExpense && inFront(main, doctor); })
        .press(u"Ctrl+F4"_s)
        .waitUntil(u"every window closed, the caption as it was"_s, [&] {
            return !doctor && main.windowTitle() == plainCaption && !frameButtonsInTheMenuBar(main);
        });
    const bool ran = flow.run();
    QVERIFY2(ran, qPrintable(flow.failure() + u"; the caption: "_s + main.windowTitle()));
}

HOSPITAL_TEST(tst_previews_in_front)
#include "tst_previews_in_front.moc"

#include "desk_driver.h"
#include "older_rows.h"

#include <app/frmMdiMain.h>
#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <outdoor/older/older_forms.h>
#include <outdoor/older/older_receipt_window.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using desk::Desk;

// What the outdoor desks tell the clerk where a typed value cannot be taken as it stands, and
// how they let the clerk mend it.
class tst_desk_messages : public QObject
{
    Q_OBJECT

private slots:
    void referringDoctorMustBePicked_data();
    void referringDoctorMustBePicked();
    void olderFormRefusesAnUnpickedDoctor();
    void noCategoriesSaysWhereTheyComeFrom();
    void sexFollowsTheSalutation_data();
    void sexFollowsTheSalutation();
};

namespace {

const QString unknownSharma =
    u"The referring doctor \"SHARMA\" is not in the list of doctors. Type the first letters of"
    u" the name and choose the doctor from the list with Enter, or add the doctor under Master,"
    u" Doctor first."_s;

} // namespace

void tst_desk_messages::referringDoctorMustBePicked_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("picked");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("stored"); // RefDr; empty list of rows when nothing was saved
    QTest::newRow("picked from the list")
        << u"ra"_s << true << QStringList{u"Print Bill"_s} << u"3"_s;
    QTest::newRow("none typed") << QString() << false << QStringList{u"Print Bill"_s} << QString();
    QTest::newRow("typed, not picked")
        << u"sharma"_s << false << QStringList{u"Cannot save - \n"_s + unknownSharma + u'\n'}
        << u"-"_s;
}

// A referring doctor is picked from the doctors' list; a name typed that stands for no doctor is
// refused at the save with a message that says how to pick or add the doctor, and nothing is
// saved (never a visit without its doctor).
void tst_desk_messages::referringDoctorMustBePicked()
{
    QFETCH(QString, typed);
    QFETCH(bool, picked);
    QFETCH(QStringList, messages);
    QFETCH(QString, stored);
    support::Fixture fixture;
    core::globals().gstrCurrentYear = u"2026"_s;
    desk::addDoctor(u"3"_s, u"RAVI"_s, 300);
    Desk d;
    d.startNewEntry();
    d.fillPatient(u"ASHA"_s, u"LAKE ROAD"_s);
    d.enter(u"txtRef"_s);
    support::KeyFlow flow;
    if (!typed.isEmpty())
        flow.type(typed, u"txtRef"_s);
    if (picked)
        flow.press(u"Return"_s, u"txtRef"_s);
    if (!flow.run())
        QFAIL(qPrintable(flow.failure()));
    d.addLine(u"DRESSING"_s, 40, u"P1"_s, 1);
    fixture.messages().planAnswer(ui::Answer::No); // Print Bill
    d.click(u"cmdSave"_s);
    QCOMPARE(fixture.messages().texts(), messages);
    const QStringList rows = desk::rows(u"SELECT RefDr FROM OutDoor"_s);
    QCOMPARE(rows, stored == u"-" ? QStringList() : QStringList{stored});
    if (stored == u"-")
        QCOMPARE(desk::focusName(), u"txtRef"_s);
}

// The older procedure desk refuses the same name typed without a pick.
void tst_desk_messages::olderFormRefusesAnUnpickedDoctor()
{
    support::Fixture fixture;
    core::globals().gstrCurrentYear = u"2026"_s;
    fixture.grantRights(u"0000000000"_s, u"T02"_s, {true, true, true, true});
    outdoor::OlderReceiptWindow desk(outdoor::olderForm(u"frmOutDoor"_s));
    older::showActive(desk);
    support::KeyFlow flow;
    flow.press(u"Tab"_s, u"txtYear"_s).press(u"Tab"_s, u"dtpDate"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    older::box(desk, u"txtName"_s)->setText(u"RAVI"_s);
    older::box(desk, u"txtAdd1"_s)->setText(u"MAIN ROAD"_s);
    older::box(desk, u"txtRef"_s)->setText(u"SHARMA"_s);
    desk.findChild<QPushButton *>(u"cmdSave"_s)->click();
    QVERIFY2(fixture.messages().lastText().contains(unknownSharma),
             qPrintable(fixture.messages().lastText()));
    QCOMPARE(older::rows(u"SELECT COUNT(*) FROM OutDoor"_s), u"0"_s);
}

// On a new home of edition 12, in the main window by keys: the Category button opens no empty
// list; it says that there are no categories and where they come from.
void tst_desk_messages::noCategoriesSaysWhereTheyComeFrom()
{
    support::Fixture fixture;
    fixture.setEdition(12);
    core::globals().gstrCurrentYear = u"2026"_s;
    app::frmMdiMain main;
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QPointer<QWidget> desk = main.open(u"frmOutDoorBrisvane"_s);
    QVERIFY(desk);
    QTest::qWait(10); // the desk opens maximized, which the offscreen screen takes as leaving
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    desk->findChild<QLineEdit *>(u"txtNewSnoYear"_s)->setFocus();
    support::KeyFlow flow;
    flow.press(u"Tab"_s, u"txtOldYear"_s) // a blank serial: a new visit
        .press(u"Tab, Tab"_s, u"mskTime"_s)
        .press(u"Tab"_s, u"txtName"_s)
        .type(u"asha"_s)
        .press(u"Alt+E"_s, u"cmdCategory"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(),
             QStringList{u"There are no patient categories to choose from. They come with the"
                         u" database: the system's administrator adds each as a row of the table"
                         u" OutDoorCategory (Code, Name, Fees, CardNo, PrintFreeForm)."_s});
}

void tst_desk_messages::sexFollowsTheSalutation_data()
{
    QTest::addColumn<QString>("form"); // an older receipt form; empty: the outdoor desk
    QTest::newRow("outdoor desk") << QString();
    QTest::newRow("older procedure desk") << u"frmOutDoor"_s;
}

// A new visit starts with "Mrs." and a woman's sex; choosing another salutation by the keys
// chooses its sex at once ("Mr." a man's, "Dr." leaves it); a stored patient keeps his own.
void tst_desk_messages::sexFollowsTheSalutation()
{
    QFETCH(QString, form);
    support::Fixture fixture;
    core::globals().gstrCurrentYear = u"2026"_s;
    fixture.grantRights(u"0000000000"_s, u"T02"_s, {true, true, true, true});
    std::unique_ptr<Desk> desk;
    std::unique_ptr<outdoor::OlderReceiptWindow> older;
    QWidget *window = nullptr;
    if (form.isEmpty()) {
        desk = std::make_unique<Desk>();
        desk->startNewEntry();
        window = &desk->form;
    } else {
        older = std::make_unique<outdoor::OlderReceiptWindow>(outdoor::olderForm(form));
        older::showActive(*older);
        support::KeyFlow entry;
        entry.press(u"Tab"_s, u"txtYear"_s).press(u"Tab"_s, u"dtpDate"_s);
        QVERIFY2(entry.run(), qPrintable(entry.failure()));
        window = older.get();
    }
    auto *salutation = support::child<QComboBox>(*window, u"cboSalutation"_s);
    auto *sex = support::child<QComboBox>(*window, u"cboSex"_s);
    QCOMPARE(salutation->currentText(), u"Mrs."_s);
    QCOMPARE(sex->currentText(), u"Female"_s);
    salutation->setFocus();
    support::KeyFlow flow;
    flow.press(u"Down"_s, u"cboSalutation"_s)
        .check(u"Mr.: a man"_s, [sex] { return sex->currentText() == u"Male"_s; })
        .press(u"Down, Down, Down"_s)
        .check(u"Dr.: the sex kept"_s, [sex, salutation] {
            return salutation->currentText() == u"Dr."_s && sex->currentText() == u"Male"_s;
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

HOSPITAL_TEST(tst_desk_messages)
#include "tst_desk_messages.moc"

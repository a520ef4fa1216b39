#include "admission_windows.h"
#include "recording_host.h"

#include <core/session/globals.h>
#include <indoor/admission/admission_layout.h>
#include <indoor/admission/admission_store.h>
#include <indoor/admission/frmIndoorPatient.h>
#include <kit/data_combo.h>
#include <kit/frmGoto.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/rows/address_lines.h>
#include <support/rows/wards.h>
#include <support/widgets.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using support::child;

// The direct-entry, modal and edition-12 admission windows: what each shows, the numbers it
// proposes and steps through, its look-up, and the stays it opens for.
class tst_admission_variants : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openStepShowModifyCancel_data();
    void openStepShowModifyCancel();
    void savingChecksOfEachWindow_data();
    void savingChecksOfEachWindow();
    void directAdmitsFromTheMenuByKeys();
    void directRefusesAnIpdNumberOfAnyYear_data();
    void directRefusesAnIpdNumberOfAnyYear();
    void directFindsTheStayOfTheFinancialYear();
    void searchOpensTheStayItFound();
    void searchReachesDischargeByKeys();
    void brisvaneCopiesTheLatestVisitByKeys();
    void brisvaneGoToShowsTheEarliestStayByKeys();
    void brisvaneGoToRefusals_data();
    void brisvaneGoToRefusals();
    void addressListOffersEveryLineAndItsSpelling_data();
    void addressListOffersEveryLineAndItsSpelling();

private:
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

const QString admin = u"0000000000"_s;

using admission::control;
using admission::variantOf;

bool shown(QWidget &form, const QString &name)
{
    auto *widget = form.findChild<QWidget *>(name);
    return widget && widget->isVisibleTo(&form);
}

// Ward 1 (room 1, 300 a day) with beds 1 to 3. Stay 7 (IPD 3 of 2025) and stay 9 (IPD 5 of
// 2025) are discharged; stay 8 (IPD 3 of 2026) lies in bed 2.
void stays(const QSqlDatabase &db)
{
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300);
    for (const int bed : {1, 2, 3})
        wards::addBed(db, QString::number(bed), u"1"_s, u"GEN0%1"_s.arg(bed), bed);
    const QDateTime lastYear(QDate(2025, 6, 10), QTime(9, 0));
    wards::admit(db, u"7"_s, u"1"_s, lastYear, u"SEVEN"_s, u"2025"_s);
    wards::admit(db, u"9"_s, u"3"_s, lastYear, u"NINE"_s, u"2025"_s);
    wards::admit(db, u"8"_s, u"2"_s, QDateTime(QDate(2026, 6, 12), QTime(9, 0)), u"EIGHT"_s);
    db::run(db,
            u"UPDATE Indoor SET IPDNo = '3', DateDiscDate = '14', DateDiscMonth = '06',"
            u" DateDiscYear = '2025', Add1 = 'PUNE', Sex = 'M' WHERE Code = '7'"_s);
    db::run(db,
            u"UPDATE Indoor SET IPDNo = '5', DateDiscDate = '14', DateDiscMonth = '06',"
            u" DateDiscYear = '2025' WHERE Code = '9'"_s);
    db::run(db, u"UPDATE Indoor SET IPDNo = '3', Add1 = 'AKOLA', Sex = 'F' WHERE Code = '8'"_s);
    db::run(db, u"UPDATE Bed SET \"Full\" = 0 WHERE Code IN ('1', '3')"_s);
}

void grantAll(support::Fixture &fixture)
{
    fixture.grantRights(admin, u"T04"_s, {true, true, true, false});
    core::OtherRights other;
    other.Discharge = other.DischargeTicket = other.ViewFinalBill = other.PrintFinalBill = true;
    fixture.grantOtherRights(admin, other);
}

void activate(QWidget &form)
{
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

// Answers the go-to dialog once it shows: types the number and presses OK, or closes it.
void answerGoTo(const QString &number, bool ok)
{
    QTimer::singleShot(0, [number, ok] {
        auto *dialog = qobject_cast<kit::frmGoto *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->txtGoto->setText(number);
        child<QPushButton>(*dialog, ok ? u"cmdOk"_s : u"cmdCancel"_s)->click();
    });
}

} // namespace

void tst_admission_variants::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    core::globals().gstrCurrentYear = u"2026"_s;
    stays(m_fixture->db());
}

void tst_admission_variants::cleanup()
{
    m_fixture.reset();
}

void tst_admission_variants::openStepShowModifyCancel_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("rights");
    QTest::addColumn<QString>("proposed");       // the IPD number an empty window proposes
    QTest::addColumn<QStringList>("own");        // controls the window shows that others do not
    QTest::addColumn<QStringList>("missing");    // controls it does not show
    QTest::addColumn<QString>("last");           // the IPD number >| leaves in the box
    QTest::addColumn<QStringList>("openInView"); // frames open while a stay is shown
    QTest::addColumn<QStringList>("closedInView");
    QTest::addColumn<QString>("focusOnShow"); // after a look-up that found the stay
    QTest::addColumn<bool>("cancelCloses");

    const QStringList direct{u"txtAdd1"_s};
    const QStringList directMissing{u"txtRegNo"_s, u"cboAddress"_s, u"cboDisease"_s, u"cmdGoto"_s};
    const QStringList search{u"txtRegNo"_s, u"cboAddress"_s, u"cboDisease"_s};
    const QStringList searchMissing{u"txtAdd1"_s, u"dbcboCaste"_s, u"cmdGoto"_s};
    const QStringList brisvane{u"txtRegNo"_s,
                               u"cboAddress"_s,
                               u"cboDisease"_s,
                               u"dbcboCaste"_s,
                               u"dbcboCategory"_s,
                               u"optRegistered"_s,
                               u"optReferred"_s,
                               u"txtCardNo"_s,
                               u"cmdGoto"_s,
                               u"optAbscond"_s,
                               u"optLama"_s,
                               u"optDeath"_s,
                               u"optDischarge"_s};
    const QStringList brisvaneMissing{u"txtAdd1"_s, u"txtAdmittedBy"_s, u"txtDischargedBy"_s};
    for (const bool rights : {true, false}) {
        const char *held = rights ? "with rights" : "view and add only";
        // Numbers over every year: 6 proposed, >| reaches 5 of 2025, which the year box's 2026
        // does not show, and the box takes the proposal again.
        QTest::addRow("direct, %s", held)
            << u"frmIndoorPatientDirect"_s << rights << u"6"_s << direct << directMissing << u"6"_s
            << QStringList{u"fraYearlySlNo"_s, u"fraNewSerialNo"_s}
            << QStringList{u"fraDetail"_s, u"fraWard"_s} << (rights ? u"cmdModify"_s : QString())
            << false;
        // Numbers of the year, steps over every year; the year frame closed, the disease open.
        QTest::addRow("search, %s", held)
            << u"frmMIndoorPatient"_s << rights << u"4"_s << search << searchMissing << u"4"_s
            << QStringList{u"fraNewSerialNo"_s, u"Frame1"_s}
            << QStringList{u"fraYearlySlNo"_s, u"fraDetail"_s, u"fraWard"_s} << QString() << true;
        // The year's numbers, stepping too; the edition's own frame open in every mode.
        QTest::addRow("brisvane, %s", held)
            << u"frmIndoorPatientBrisvane"_s << rights << u"4"_s << brisvane << brisvaneMissing
            << u"3"_s << QStringList{u"fraYearlySlNo"_s, u"fraNewSerialNo"_s, u"fraBed"_s}
            << QStringList{u"fraDetail"_s, u"fraWard"_s} << (rights ? u"cmdModify"_s : QString())
            << false;
    }
}

void tst_admission_variants::openStepShowModifyCancel()
{
    QFETCH(QString, form);
    QFETCH(bool, rights);
    QFETCH(QString, proposed);
    QFETCH(QStringList, own);
    QFETCH(QStringList, missing);
    QFETCH(QString, last);
    QFETCH(QStringList, openInView);
    QFETCH(QStringList, closedInView);
    QFETCH(QString, focusOnShow);
    QFETCH(bool, cancelCloses);
    if (rights)
        grantAll(*m_fixture);
    else {
        m_fixture->grantRights(admin, u"T04"_s, {true, true, false, false});
        m_fixture->grantOtherRights(admin, {});
    }

    indoor::frmIndoorPatient window({}, variantOf(form));
    activate(window);
    QCOMPARE(core::formName(&window), form);
    QCOMPARE(control(window, u"txtIPDNo"_s)->text(), proposed);
    QCOMPARE(control(window, u"txtYear"_s)->text(), u"2026"_s);
    QCOMPARE(control<QDateEdit>(window, u"dtpAdmDate"_s)->date(), QDate(2026, 6, 15));
    for (const QString &name : own)
        QVERIFY2(shown(window, name), qPrintable(name));
    for (const QString &name : missing)
        QVERIFY2(!shown(window, name), qPrintable(name));
    QVERIFY(shown(window, u"cmdClose"_s));
    QVERIFY(!shown(window, u"cmdSave"_s));

    // >| then |<: the last number of the stepping's scope, then the first, stay 8.
    control<QPushButton>(window, u"cmdLast"_s)->click();
    QCOMPARE(control(window, u"txtIPDNo"_s)->text(), last);
    control<QPushButton>(window, u"cmdFirst"_s)->click();
    QCOMPARE(control(window, u"txtIPDNo"_s)->text(), u"3"_s);
    QCOMPARE(control(window, u"txtName"_s)->text(), u"EIGHT"_s);
    QCOMPARE(support::KeyFlow::focused() == focusOnShow, !focusOnShow.isEmpty());
    for (const QString &frame : openInView)
        QVERIFY2(window.findChild<QWidget *>(frame)->isEnabled(), qPrintable(frame));
    for (const QString &frame : closedInView)
        QVERIFY2(!window.findChild<QWidget *>(frame)->isEnabled(), qPrintable(frame));
    for (const QString &command : {u"cmdModify"_s, u"cmdDischarge"_s, u"cmdTicket"_s})
        QCOMPARE(shown(window, command), rights);
    QVERIFY(shown(window, u"cmdPrint"_s));
    QVERIFY(shown(window, u"cmdCancel"_s));
    QVERIFY(!shown(window, u"cmdClose"_s));
    QVERIFY(!shown(window, u"cmdFinalBill"_s)); // the stay is in

    if (rights) {
        control<QPushButton>(window, u"cmdModify"_s)->click();
        QCOMPARE(window.mode(), int(kit::DocumentWindow::Modify));
        // The admission date of a stay still in may be put right, as its details.
        for (const QString &frame : {u"fraDetail"_s, u"fraDate"_s})
            QVERIFY2(window.findChild<QWidget *>(frame)->isEnabled(), qPrintable(frame));
        QVERIFY(!window.findChild<QWidget *>(u"fraDischarge"_s)->isEnabled());
        QVERIFY(shown(window, u"cmdSave"_s));
    }
    control<QPushButton>(window, u"cmdCancel"_s)->click();
    QCOMPARE(window.isVisible(), !cancelCloses);
    if (!cancelCloses) {
        QCOMPARE(control(window, u"txtIPDNo"_s)->text(), proposed);
        QCOMPARE(control(window, u"txtName"_s)->text(), QString());
        QVERIFY(shown(window, u"cmdClose"_s));
    }
    QCOMPARE(m_fixture->count(u"Indoor"_s), 3); // nothing written
}

void tst_admission_variants::savingChecksOfEachWindow_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("failed");
    const QStringList common{u"Address cannot be blank"_s, u"Sex cannot be blank"_s};
    const QStringList bedAndNotes{u"Bed not selected"_s,
                                  u"Condition cannot be blank"_s,
                                  u"Provisional Diagnosis cannot be blank"_s};
    QTest::newRow("direct: never the registration number")
        << u"frmIndoorPatientDirect"_s << 7 << common + bedAndNotes;
    QTest::newRow("search: the registration number where the edition asks")
        << u"frmMIndoorPatient"_s << 1
        << QStringList{u"Registration No. cannot be blank"_s} + common + bedAndNotes;
    QTest::newRow("brisvane: not the registration number; a bed or a consultant, last")
        << u"frmIndoorPatientBrisvane"_s << 12
        << common + QStringList{u"Bed or Consultant not selected"_s};
}

// Every window's checks of a save, in order, a blank line apart; a name of blanks passes.
void tst_admission_variants::savingChecksOfEachWindow()
{
    QFETCH(QString, form);
    QFETCH(int, edition);
    QFETCH(QStringList, failed);
    grantAll(*m_fixture);
    m_fixture->setEdition(edition);
    indoor::frmIndoorPatient window({}, variantOf(form));
    window.show();
    QVERIFY(window.enterMode(u"admission"_s));
    control(window, u"txtName"_s)->setText(u"   "_s);
    control<QPushButton>(window, u"cmdSave"_s)->click();
    QCOMPARE(m_fixture->messages().texts(),
             QStringList{u"Cannot save - \n"_s + failed.join(u"\n\n"_s) + u"\n"_s});
    QCOMPARE(m_fixture->count(u"Indoor"_s), 3);
}

// In Door of edition 5: the registration number is never asked for, the look-up of the proposed
// number begins the admission, and the IPD number is drawn over every year; the ward list shows a
// ward's name where its short name is empty.
void tst_admission_variants::directAdmitsFromTheMenuByKeys()
{
    grantAll(*m_fixture);
    m_fixture->setEdition(5);
    RecordingHost host;
    host.offer(u"frmMIndoorReceipt"_s);
    indoor::frmIndoorPatient window({}, indoor::directAdmission());
    activate(window);
    control(window, u"txtYear"_s)->setFocus();
    support::KeyFlow flow;
    flow.press(u"Tab"_s, u"txtIPDNo"_s)
        .press(u"Tab"_s, u"dtpAdmDate"_s)
        .check(u"a new admission, its date open"_s,
               [&window] {
                   return shown(window, u"cmdSave"_s)
                          && window.findChild<QWidget *>(u"fraDate"_s)->isEnabled();
               })
        .type(u"12"_s) // the day of the month
        .press(u"Tab"_s, u"mskAdmTime"_s)
        .press(u"Tab"_s, u"cboSalutation"_s)
        .press(u"Tab"_s, u"txtName"_s)
        .type(u"ram"_s)
        .press(u"Tab"_s, u"txtFHName"_s)
        .press(u"Tab"_s, u"txtAge"_s)
        .press(u"Tab"_s, u"cboPeriod"_s)
        .press(u"Tab"_s, u"cboSex"_s)
        .press(u"Down"_s, u"cboSex"_s)
        .press(u"Tab"_s, u"txtAdd1"_s)
        .type(u"wardha"_s)
        .press(u"Tab, Tab, Tab, Tab"_s, u"txtPhone"_s)
        .press(u"Tab"_s, u"txtConsultant"_s)
        .press(u"Tab"_s, u"txtRef"_s)
        .press(u"Tab"_s, u"dbcboWard"_s)
        .press(u"Down"_s, u"dbcboWard"_s)
        .check(u"the ward without a short name shown by its name"_s,
               [&window] {
                   return control<QComboBox>(window, u"dbcboWard"_s)->currentText() == u"GENERAL";
               })
        .press(u"Tab"_s, u"dbcboBed"_s)
        .press(u"Down"_s, u"dbcboBed"_s)
        .press(u"Tab"_s, u"txtCondition"_s)
        .type(u"fever"_s)
        .press(u"Tab"_s, u"txtProvisionalDiagnosis"_s)
        .type(u"malaria"_s)
        .press(u"Alt+S"_s, u"txtYear"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(m_fixture->messages().texts(), QStringList());
    auto row = db::run(db::connection(),
                       u"SELECT IPDNo, Year, Name, Add1, Bed, RegNo, DateAdmDate FROM Indoor"
                       u" WHERE Code = '10'"_s);
    QVERIFY(row.next());
    QCOMPARE(row.value(0).toString(), u"6"_s); // one above 5 of 2025
    QCOMPARE(row.value(1).toString(), u"2026"_s);
    QCOMPARE(row.value(2).toString(), u"RAM"_s);
    QCOMPARE(row.value(3).toString(), u"wardha"_s);
    QCOMPARE(row.value(4).toString(), u"1"_s);
    QCOMPARE(row.value(5).toString(), QString());
    QCOMPARE(row.value(6).toString(), u"12"_s); // the date typed
    QCOMPARE(host.forms(), QStringList{u"frmMIndoorReceipt"_s});
    QCOMPARE(control(window, u"txtIPDNo"_s)->text(), u"7"_s);
}

// The year box shows the financial year: in January the stay admitted in December is found, by
// its number and by the bed map's Discharge.
void tst_admission_variants::directRefusesAnIpdNumberOfAnyYear_data()
{
    QTest::addColumn<bool>("modify");
    QTest::newRow("a new admission") << false;
    QTest::newRow("a change of stay 8") << true;
}

// The direct-entry window numbers its stays over every year: I.P.D. No. 5, which stay 9 of 2025
// holds, is refused in 2026 for a new admission and for a change alike.
void tst_admission_variants::directRefusesAnIpdNumberOfAnyYear()
{
    QFETCH(bool, modify);
    grantAll(*m_fixture);
    m_fixture->setEdition(5);
    RecordingHost host;
    indoor::frmIndoorPatient window({}, indoor::directAdmission());
    activate(window);
    if (modify) {
        control(window, u"txtIPDNo"_s)->setText(u"3"_s);
        window.dtpAdmDate_GotFocus();
        QCOMPARE(control(window, u"txtName"_s)->text(), u"EIGHT"_s);
        control<QPushButton>(window, u"cmdModify"_s)->click();
    } else {
        QVERIFY(window.enterMode(u"admission"_s));
        control(window, u"txtName"_s)->setText(u"RAM"_s);
        control<QComboBox>(window, u"cboSex"_s)->setCurrentIndex(1);
        control(window, u"txtAdd1"_s)->setText(u"WARDHA"_s);
        control<kit::DataCombo>(window, u"dbcboWard"_s)->setBoundText(u"1"_s);
        control<kit::DataCombo>(window, u"dbcboBed"_s)->setBoundText(u"1"_s);
    }
    control(window, u"txtCondition"_s)->setText(u"FEVER"_s);
    control(window, u"txtProvisionalDiagnosis"_s)->setText(u"MALARIA"_s);
    control(window, u"txtIPDNo"_s)->setText(u"5"_s);
    control<QPushButton>(window, u"cmdSave"_s)->click();
    QCOMPARE(
        m_fixture->messages().texts(),
        QStringList{u"I.P.D. No. 5 is already given to another patient; nothing was saved."_s});
    QCOMPARE(m_fixture->count(u"Indoor"_s), 3);
    QCOMPARE(m_fixture->count(u"Indoor"_s, u"IPDNo = '5'"_s), 1);
    QCOMPARE(support::KeyFlow::focused(), u"txtIPDNo"_s);
}

void tst_admission_variants::directFindsTheStayOfTheFinancialYear()
{
    grantAll(*m_fixture);
    m_fixture->setEdition(7);
    auto &globals = core::globals();
    globals.gstrCurrentYear = u"2025"_s;
    globals.gdtmToday = QDate(2026, 1, 10);
    wards::admit(m_fixture->db(),
                 u"20"_s,
                 u"1"_s,
                 QDateTime(QDate(2025, 12, 20), QTime(8, 0)),
                 u"DECEMBER"_s,
                 u"2025"_s);
    db::run(m_fixture->db(), u"UPDATE Indoor SET IPDNo = '11' WHERE Code = '20'"_s);

    indoor::frmIndoorPatient typed({}, indoor::directAdmission());
    typed.show();
    QCOMPARE(control(typed, u"txtYear"_s)->text(), u"2025"_s);
    control(typed, u"txtIPDNo"_s)->setText(u"11"_s);
    typed.dtpAdmDate_GotFocus();
    QCOMPARE(control(typed, u"txtName"_s)->text(), u"DECEMBER"_s);
    QVERIFY(shown(typed, u"cmdDischarge"_s));

    core::OpenFor discharge; // as the bed map gives it for the patient in bed 1
    discharge.mode = core::OpenMode::Discharge;
    discharge.direct = true;
    discharge.bedCode = u"1"_s;
    discharge.ward = u"1"_s;
    discharge.patientCode = u"20"_s;
    discharge.ipdNo = u"11"_s;
    discharge.year = u"2025"_s;
    indoor::frmIndoorPatient fromMap(discharge, indoor::directAdmission());
    fromMap.show();
    QCOMPARE(fromMap.mode(), indoor::dischargeMode);
    QCOMPARE(control(fromMap, u"txtName"_s)->text(), u"DECEMBER"_s);
    QCOMPARE(control<kit::DataCombo>(fromMap, u"dbcboBed"_s)->boundText(), u"1"_s);
    QVERIFY(fromMap.findChild<QWidget *>(u"fraDischarge"_s)->isEnabled());
    QCOMPARE(control<QDateEdit>(fromMap, u"dtpDiscDate"_s)->date(), QDate(2026, 1, 10));

    // The bed map's Admit opens the window as the menu does: no ward, no bed chosen.
    core::OpenFor admit;
    admit.direct = true;
    admit.bedCode = u"3"_s;
    admit.ward = u"1"_s;
    indoor::frmIndoorPatient fromAdmit(admit, indoor::directAdmission());
    QCOMPARE(fromAdmit.mode(), int(kit::DocumentWindow::View));
    QCOMPARE(control<kit::DataCombo>(fromAdmit, u"dbcboBed"_s)->boundText(), QString());
}

// The search opens the stay it found by its patient code and year, although the current year
// has a stay of the same IPD number; the bed list offers the occupied beds and the stay's own.
void tst_admission_variants::searchOpensTheStayItFound()
{
    grantAll(*m_fixture);
    core::OpenFor found;
    found.patientCode = u"7"_s;
    found.ipdNo = u"3"_s;
    found.year = u"2025"_s;
    indoor::frmIndoorPatient window(found, indoor::searchAdmission());
    window.show();
    QCOMPARE(control(window, u"txtName"_s)->text(), u"SEVEN"_s);
    QCOMPARE(control(window, u"txtYear"_s)->text(), u"2025"_s);
    QVERIFY(window.m_blnDischarged);
    QVERIFY(!shown(window, u"cmdDischarge"_s));
    QVERIFY(shown(window, u"cmdFinalBill"_s));
    QVERIFY(shown(window, u"cmdViewFinalBill"_s));
    QCOMPARE(control<QComboBox>(window, u"cboAddress"_s)->currentText(), u"PUNE"_s);
    // The stay's ward and bed; the list offers the occupied beds besides its own.
    QCOMPARE(control<kit::DataCombo>(window, u"dbcboWard"_s)->boundText(), u"1"_s);
    QCOMPARE(control<kit::DataCombo>(window, u"dbcboBed"_s)->boundText(), u"1"_s);
    auto *beds = control<kit::DataCombo>(window, u"dbcboBed"_s);
    QStringList listed;
    for (int row = 0; row < beds->count(); ++row)
        listed << beds->itemText(row);
    QCOMPARE(listed.contains(u"GEN02"_s), true);  // occupied
    QCOMPARE(listed.contains(u"GEN03"_s), false); // free, and not the stay's
}

void tst_admission_variants::searchReachesDischargeByKeys()
{
    grantAll(*m_fixture);
    core::OpenFor found;
    found.patientCode = u"8"_s;
    found.ipdNo = u"3"_s;
    found.year = u"2026"_s;
    indoor::frmIndoorPatient window(found, indoor::searchAdmission());
    activate(window);
    control<QPushButton>(window, u"cmdPrint"_s)->setFocus();
    support::KeyFlow flow;
    flow.press(u"Alt+D"_s)
        .check(u"the discharge"_s,
               [&window] {
                   return window.mode() == indoor::dischargeMode && shown(window, u"cmdSave"_s);
               })
        .check(u"the discharge frames open"_s,
               [&window] {
                   return window.findChild<QWidget *>(u"fraDischarge"_s)->isEnabled()
                          && !window.findChild<QWidget *>(u"fraDetail"_s)->isEnabled()
                          && !window.findChild<QWidget *>(u"fraYearlySlNo"_s)->isEnabled();
               })
        .press(u"Escape"_s)
        .check(u"Esc cancels and closes"_s, [&window] { return !window.isVisible(); });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(m_fixture->count(u"Indoor"_s, u"DateDiscYear = ''"_s), 1);
}

// A registration number without a stay brings the latest outdoor visit of that number in the
// year, its category from the visit's category line, and a new patient code.
void tst_admission_variants::brisvaneCopiesTheLatestVisitByKeys()
{
    grantAll(*m_fixture);
    m_fixture->setEdition(12);
    core::globals().gstrHindiFontName = u"Mangal"_s;
    const auto db = m_fixture->db();
    db::run(db, u"INSERT INTO Caste (Code, Name) VALUES ('1', 'HINDU'), ('2', 'JAIN')"_s);
    db::run(db,
            u"INSERT INTO OutDoorCategory (Code, Name) VALUES ('C1', 'GENERAL'), ('C2', 'BPL')"_s);
    db::run(db,
            u"INSERT INTO OutDoor (SnoYear, fYear, RegNo, PatientCode, Name, Sex, Add1, CardNo,"
            u" CasteCode) VALUES ('4', '2026', '12', 'P4', 'EARLIER', 'M', 'NAGPUR', '', '1'),"
            u" ('9', '2026', '12', 'P9', 'LATEST', 'F', 'AMRAVATI', 'K-77', '2'),"
            u" ('11', '2025', '12', 'P11', 'LAST YEAR', 'M', 'WARDHA', '', '1')"_s);
    db::run(db,
            u"INSERT INTO OutDoorProcBill (fYear, SnoYear, PatientCode, SlNo, ProcCode, TypeCode)"
            u" VALUES ('2026', '9', 'P9', 1, 'X', 1), ('2026', '9', 'P9', 2, 'C2', 11)"_s);
    indoor::frmIndoorPatient window({}, indoor::brisvaneAdmission());
    activate(window);
    control(window, u"txtYear"_s)->setFocus();
    support::KeyFlow flow;
    flow.press(u"Tab"_s, u"txtRegNo"_s)
        .type(u"12"_s)
        .press(u"Tab"_s, u"dtpAdmDate"_s) // the IPD number passed over
        .check(u"a new admission"_s, [&window] { return shown(window, u"cmdSave"_s); });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(control(window, u"txtName"_s)->text(), u"LATEST"_s);
    QCOMPARE(control<QComboBox>(window, u"cboAddress"_s)->currentText(), u"AMRAVATI"_s);
    QCOMPARE(control<kit::DataCombo>(window, u"dbcboCategory"_s)->boundText(), u"C2"_s);
    QCOMPARE(control<kit::DataCombo>(window, u"dbcboCaste"_s)->currentText(), u"JAIN"_s);
    QCOMPARE(control(window, u"txtCardNo"_s)->text(), u"K-77"_s);
    QVERIFY(control<QRadioButton>(window, u"optRegistered"_s)->isChecked());
    QCOMPARE(control(window, u"txtCondition"_s)->text(), u"."_s);
    QCOMPARE(control(window, u"txtProvisionalDiagnosis"_s)->text(), u"."_s);
    QCOMPARE(control(window, u"txtCode"_s)->text(), u"10"_s); // a code of its own
    QCOMPARE(control(window, u"txtRegNo"_s)->text(), u"12"_s);
    QVERIFY(!control<QComboBox>(window, u"cboSalutation"_s)->isEnabled());
    for (const QString &name : {u"txtName"_s, u"txtFHName"_s, u"txtAdd2"_s}) {
        QCOMPARE(control(window, name)->font().family(), u"Mangal"_s);
        QCOMPARE(control(window, name)->font().pointSize(), 12);
    }
    QCOMPARE(control(window, u"txtAge"_s)->font().pointSize() == 12, false);
}

// Go to (R) by the keys: the earliest stay of the registration number in the year, with the
// edition's marks.
void tst_admission_variants::brisvaneGoToShowsTheEarliestStayByKeys()
{
    grantAll(*m_fixture);
    m_fixture->setEdition(12);
    const auto db = m_fixture->db();
    db::run(db, u"INSERT INTO Caste (Code, Name) VALUES ('1', 'HINDU')"_s);
    db::run(db, u"INSERT INTO OutDoorCategory (Code, Name) VALUES ('C1', 'GENERAL')"_s);
    db::run(db,
            u"UPDATE Indoor SET RegNo = '12', CasteCode = '1', CategoryCode = 'C1',"
            u" Registered = 0, Referred = 1, CardNo = 'K-1' WHERE Code = '8'"_s);
    wards::admit(db, u"30"_s, u"3"_s, QDateTime(QDate(2026, 6, 14), QTime(9, 0)), u"LATER"_s);
    db::run(db, u"UPDATE Indoor SET RegNo = '12', IPDNo = '8' WHERE Code = '30'"_s);
    indoor::frmIndoorPatient window({}, indoor::brisvaneAdmission());
    activate(window);
    control<QPushButton>(window, u"cmdClose"_s)->setFocus();
    support::KeyFlow flow;
    flow.press(u"Shift+Tab"_s, u"cmdGoto"_s)
        .press(u"Space"_s, u"txtGoto"_s)
        .type(u"12"_s)
        .press(u"Return"_s)
        .check(u"the earlier stay shown"_s, [&window] {
            return control(window, u"txtIPDNo"_s)->text() == u"3"_s
                   && window.mode() == kit::DocumentWindow::View;
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(control(window, u"txtName"_s)->text(), u"EIGHT"_s);
    QCOMPARE(control(window, u"txtRegNo"_s)->text(), u"12"_s);
    QCOMPARE(control<kit::DataCombo>(window, u"dbcboCaste"_s)->currentText(), u"HINDU"_s);
    QCOMPARE(control<kit::DataCombo>(window, u"dbcboCategory"_s)->boundText(), u"C1"_s);
    QVERIFY(control<QRadioButton>(window, u"optReferred"_s)->isChecked());
    QVERIFY(!control<QRadioButton>(window, u"optRegistered"_s)->isChecked());
    QCOMPARE(control(window, u"txtCardNo"_s)->text(), u"K-1"_s);
    QCOMPARE(m_fixture->messages().texts(), QStringList());
}

void tst_admission_variants::brisvaneGoToRefusals_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::newRow("cancelled") << u"12"_s << false << u"Invalid Reg No."_s;
    QTest::newRow("no number") << QString() << true << u"Invalid Reg No."_s;
    QTest::newRow("no stay in the year")
        << u"99"_s << true << u"Reg. No. 99 has no admission in 2026."_s;
}

// Nothing changes on the screen: the stay shown stays shown.
void tst_admission_variants::brisvaneGoToRefusals()
{
    QFETCH(QString, number);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    grantAll(*m_fixture);
    indoor::frmIndoorPatient window({}, indoor::brisvaneAdmission());
    window.show();
    control<QPushButton>(window, u"cmdFirst"_s)->click();
    QCOMPARE(control(window, u"txtName"_s)->text(), u"EIGHT"_s);
    answerGoTo(number, ok);
    control<QPushButton>(window, u"cmdGoto"_s)->click();
    QCOMPARE(m_fixture->messages().texts(), QStringList{message});
    QCOMPARE(control(window, u"txtName"_s)->text(), u"EIGHT"_s);
    QCOMPARE(control(window, u"txtIPDNo"_s)->text(), u"3"_s);
    QCOMPARE(window.mode(), int(kit::DocumentWindow::View));
}

void tst_admission_variants::addressListOffersEveryLineAndItsSpelling_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("table"); // whose lines the window lists
    QTest::addColumn<int>("more");      // lines of their own beside the samples
    QTest::addColumn<int>("times");
    QTest::newRow("few lines over many stays") << u"frmIndoorPatient"_s << u"Indoor"_s << 10 << 30;
    QTest::newRow("a line a stay") << u"frmIndoorPatient"_s << u"Indoor"_s << 600 << 1;
    QTest::newRow("a line a visit, the search's window")
        << u"frmMIndoorPatient"_s << u"OutDoor"_s << 600 << 1;
}

// The address list offers every first line of the stays (or the visits), the empty one
// included, once each, in the database's order, whether it is read by walking the addresses'
// index or by reading it whole; a line typed that differs from a listed one in case only takes
// the first such line's spelling as the box is left, another stays as typed. The list's lines do
// not widen the window.
void tst_admission_variants::addressListOffersEveryLineAndItsSpelling()
{
    QFETCH(QString, form);
    QFETCH(QString, table);
    QFETCH(int, more);
    QFETCH(int, times);
    // A new admission from the bed map, or the search's stay under Modify: the patient's boxes
    // open.
    grantAll(*m_fixture);
    const bool search = form == u"frmMIndoorPatient";
    core::OpenFor openFor;
    openFor.direct = !search;
    openFor.bedCode = search ? QString() : u"1"_s;
    openFor.ward = search ? QString() : u"1"_s;
    openFor.patientCode = search ? u"8"_s : QString();
    openFor.ipdNo = search ? u"3"_s : QString();
    openFor.year = search ? u"2026"_s : QString();
    const auto opened = [&] {
        auto window = std::make_unique<indoor::frmIndoorPatient>(openFor, variantOf(form));
        activate(*window);
        if (search)
            control<QPushButton>(*window, u"cmdModify"_s)->click();
        return window;
    };
    const int least = opened()->minimumSizeHint().width();
    const auto db = m_fixture->db();
    support::addAddressRows(db, table, support::addressLines(more, times));
    const QStringList listed = support::listedLines(db, table, true);
    const auto shown = opened();
    indoor::frmIndoorPatient &window = *shown;
    auto *box = control<QComboBox>(window, u"cboAddress"_s);
    QStringList offered;
    for (int i = 0; i < box->count(); ++i)
        offered << box->itemText(i);
    QCOMPARE(offered, listed);
    QCOMPARE(window.minimumSizeHint().width(), least);
    for (const QString &typed : support::typedLines()) {
        box->setFocus();
        box->lineEdit()->setText(typed);
        control(window, u"txtAdd2"_s)->setFocus();
        QCOMPARE(control(window, u"txtAdd1"_s)->text(), support::matchedLine(listed, typed));
    }
    QCOMPARE(control(window, u"txtAdd1"_s)->text(), u"new lane"_s);
}

HOSPITAL_TEST(tst_admission_variants)
#include "tst_admission_variants.moc"

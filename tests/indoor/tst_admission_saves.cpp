#include "admission_windows.h"
#include "recording_host.h"

#include <core/session/globals.h>
#include <indoor/admission/admission_layout.h>
#include <indoor/admission/admission_saves.h>
#include <indoor/admission/admission_store.h>
#include <indoor/admission/frmIndoorPatient.h>
#include <kit/data_combo.h>
#include <platform/db/connection.h>
#include <platform/db/error.h>
#include <platform/db/query.h>
#include <platform/print/printer.h>
#include <reports/patient/patient_documents.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/output/golden.h>
#include <support/registry.h>
#include <support/rows/wards.h>
#include <support/widgets.h>
#include <support/workstation.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSqlRecord>
#include <QTest>

#include <array>
#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using support::child;

// What the direct-entry, modal and edition-12 admission windows write: an admission (without a
// bed too), a move to another bed, a discharge with the settlement of each window, the incentive,
// the change of a discharged stay, and two workstations saving at once.
class tst_admission_saves : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void admitAndMove_data();
    void admitAndMove();
    void dischargeSettlesInTurn_data();
    void dischargeSettlesInTurn();
    void brisvaneDischargesWithoutSettling();
    void incentiveBase_data();
    void incentiveBase();
    void resavedDischargedStaySettlesInTurn_data();
    void resavedDischargedStaySettlesInTurn();
    void dischargeBeforeTheAdmissionIsRefused_data();
    void dischargeBeforeTheAdmissionIsRefused();
    void directDischargeThroughTheReceiptWindowByKeys();
    void brisvaneAdmissionPrintsItsTicketByKeys();
    void workstationsAdmitAndDischargeAtOnce();

private:
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

const QString admin = u"0000000000"_s;

using admission::control;
using admission::variantOf;

// Ward 1: room 1 at 500/100/50 a day with beds 1 and 2 and an oxygen supply started on every
// admission, room 2 at 300 a day with bed 3. RAVI refers at 10 %; the edition-12 lists.
void hospital(const QSqlDatabase &db)
{
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 500, 100, 50);
    wards::addRoom(db, u"2"_s, u"1"_s, u"SEMI"_s, 300, 0, 0, 2);
    wards::addBed(db, u"1"_s, u"1"_s, u"GEN01"_s, 1);
    wards::addBed(db, u"2"_s, u"1"_s, u"GEN02"_s, 2);
    wards::addBed(db, u"3"_s, u"2"_s, u"SEMI01"_s, 3);
    db::run(db,
            u"INSERT INTO Equipment (Code, Name, Amount, DailyCharges) VALUES ('E1', 'OXYGEN', 100,"
            u" 1)"_s);
    db::run(db,
            u"INSERT INTO AutoEquipmentCharges (RoomTypeCode, EquipmentCode, SlNo) VALUES"
            u" ('1', 'E1', 1)"_s);
    db::run(db, u"INSERT INTO Doctor (Code, Name, Consultant, Comm) VALUES ('1', 'RAVI', 1, 10)"_s);
    db::run(db, u"INSERT INTO Caste (Code, Name) VALUES ('1', 'HINDU')"_s);
    db::run(db, u"INSERT INTO OutDoorCategory (Code, Name, Free) VALUES ('C1', 'GENERAL', 0)"_s);
    db::run(db, u"INSERT INTO Disease (Code, Name) VALUES ('D1', 'TYPHOID')"_s);
}

// Patient 7 (IPD 7), admitted on 14 June at 10:00 into bed 3 and referred by RAVI, with typhoid:
// discharged on the working day, 15 June, at 10:30, he owes two days of 300.
void admitted(const QSqlDatabase &db)
{
    wards::admit(db, u"7"_s, u"3"_s, QDateTime(QDate(2026, 6, 14), QTime(10, 0)), u"ASHA"_s);
    db::run(db,
            u"UPDATE Indoor SET RegNo = '12', Sex = 'F', Add1 = 'PUNE', AdmCondition = 'FEVER',"
            u" ProvDiag = 'MALARIA', RefCode = '1', CategoryCode = 'C1', Registered = 1,"
            u" DiseaseCode = 'D1' WHERE Code = '7'"_s);
}

void insert(const QSqlDatabase &db, const QString &table, double amount)
{
    if (table == u"IndoorReceipt"_s)
        db::run(
            db,
            u"INSERT INTO IndoorReceipt (PatientCode, ReceiptNo, ReceiptAmount, DiscountAmount,"
            u" Year) VALUES ('7', ?, ?, 0, '2026')"_s,
            {QString::number(db::scalar(db, u"SELECT COUNT(*) FROM IndoorReceipt"_s)->toInt() + 1),
             amount});
    else if (table == u"IndoorRefund"_s)
        db::run(db,
                u"INSERT INTO IndoorRefund (Code, PatientCode, Amount, Year) VALUES ('1', '7', ?,"
                u" '2026')"_s,
                {amount});
    else
        db::run(db,
                u"INSERT INTO "_s + table
                    + u" (Code, PatientCode, Amount, Day, Month, Year, FYear)"
                      u" VALUES (?, '7', ?, '14', '06', '2026', '2026')"_s,
                {QString::number(db::scalar(db, u"SELECT COUNT(*) FROM "_s + table)->toInt() + 1),
                 amount});
}

void grantAll(support::Fixture &fixture)
{
    for (const QString &code : {u"T04"_s, u"T07"_s, u"T09"_s, u"T11"_s})
        fixture.grantRights(admin, code, {true, true, true, false});
    core::OtherRights other;
    other.Discharge = other.DischargeTicket = other.ViewFinalBill = other.PrintFinalBill = true;
    fixture.grantOtherRights(admin, other);
}

// The window of the form showing stay 7: the search's copy opened for it, the others looking
// its IPD number up.
std::unique_ptr<indoor::frmIndoorPatient> showingStay(const QString &form)
{
    core::OpenFor found;
    if (form == u"frmMIndoorPatient"_s) {
        found.patientCode = u"7"_s;
        found.ipdNo = u"7"_s;
        found.year = u"2026"_s;
    }
    auto window = std::make_unique<indoor::frmIndoorPatient>(found, variantOf(form));
    window->show();
    if (form != u"frmMIndoorPatient"_s) {
        control(*window, u"txtIPDNo"_s)->setText(u"7"_s);
        window->dtpAdmDate_GotFocus();
    }
    return window;
}

QString indoorColumns(const QString &code, const QString &columns)
{
    auto row = db::run(
        db::connection(), u"SELECT "_s + columns + u" FROM Indoor WHERE Code = ?"_s, {code});
    if (!row.next())
        return u"none"_s;
    QStringList cells;
    for (int column = 0; column < row.record().count(); ++column)
        cells << row.value(column).toString();
    return cells.join(u'|');
}

// A real window of the registry opened modally, as the main window opens it, for the key flows.
class ModalHost final : public core::WindowHost
{
public:
    ModalHost() { core::setWindowHost(this); }
    ~ModalHost() override { core::setWindowHost(nullptr); }

    QWidget *open(const QString &form, const core::OpenFor &openFor) override
    {
        opened << form;
        const core::WindowEntry *entry = core::windowRegistry().find(form);
        QWidget *window = entry->create(openFor);
        if (entry->ready && !entry->ready(window)) {
            delete window;
            return nullptr;
        }
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        QApplication::setActiveWindow(window);
        return window;
    }
    void adopt(QWidget *) override {}

    QStringList opened;
};

} // namespace

void tst_admission_saves::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    auto &globals = core::globals();
    globals.gstrCurrentYear = u"2026"_s;
    globals.gintShift = 1;
    globals.gstrUnitCode = u"U1"_s;
    // Switches these windows never read.
    globals.gblnDischargeWithoutClearingAccount = true;
    globals.gblnPrepareFinalBillOnDischarge = true;
    grantAll(*m_fixture);
    hospital(m_fixture->db());
}

void tst_admission_saves::cleanup()
{
    m_fixture.reset();
}

void tst_admission_saves::admitAndMove_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("bed");
    QTest::addColumn<QString>("consultant"); // the consultant's code
    QTest::addColumn<QString>("stay");       // the first stay row; empty: none saved
    QTest::addColumn<int>("equipment");      // rows started
    QTest::addColumn<QStringList>("after");  // the windows that follow the save
    QTest::addColumn<QStringList>("asked");

    const QString inBed1 = u"1 in 15/06/2026 9:5 out // 0:0 days 1 rate 500 amounts 500/100/50"_s;
    const QStringList receipt{u"frmMIndoorReceipt"_s};
    QTest::newRow("direct") << u"frmIndoorPatientDirect"_s << 5 << u"1"_s << QString() << inBed1
                            << 1 << receipt << QStringList();
    QTest::newRow("brisvane") << u"frmIndoorPatientBrisvane"_s << 12 << u"1"_s << QString()
                              << inBed1 << 1 << QStringList() << QStringList{u"Print Bill"_s};
    QTest::newRow("brisvane without a bed, under a consultant")
        << u"frmIndoorPatientBrisvane"_s << 12 << QString() << u"3"_s
        << u" in 15/06/2026 9:5 out // 0:0 days 1 rate 0 amounts 0/0/0"_s << 0 << QStringList()
        << QStringList{u"Print Bill"_s};
    // Nothing would reach such a stay: neither a bed map nor a bill.
    QTest::newRow("brisvane without a bed or a consultant")
        << u"frmIndoorPatientBrisvane"_s << 12 << QString() << QString() << QString() << 0
        << QStringList() << QStringList{u"Cannot save - \nBed or Consultant not selected\n"_s};
}

// An admission writes the stay row at the room's rates, the ward's equipment, the stay and the
// bed's occupancy, then takes the advance (or asks to print the edition-12 ticket); a change
// moves the stay to another bed.
void tst_admission_saves::admitAndMove()
{
    QFETCH(QString, form);
    QFETCH(int, edition);
    QFETCH(QString, bed);
    QFETCH(QString, consultant);
    QFETCH(QString, stay);
    QFETCH(int, equipment);
    QFETCH(QStringList, after);
    QFETCH(QStringList, asked);
    m_fixture->setEdition(edition);
    const auto db = m_fixture->db();
    const bool brisvane = form == u"frmIndoorPatientBrisvane"_s;
    RecordingHost host;
    host.offer(u"frmMIndoorReceipt"_s);
    indoor::frmIndoorPatient window({}, variantOf(form));
    window.show();
    QVERIFY(window.enterMode(u"admission"_s));
    control(window, u"txtName"_s)->setText(u"asha devi"_s);
    control<QComboBox>(window, u"cboSex"_s)->setCurrentIndex(1);
    if (brisvane) {
        control<QComboBox>(window, u"cboAddress"_s)->setCurrentText(u"PUNE"_s);
        control<kit::DataCombo>(window, u"dbcboCaste"_s)->setBoundText(u"1"_s);
        control<kit::DataCombo>(window, u"dbcboCategory"_s)->setBoundText(u"C1"_s);
        control(window, u"txtCardNo"_s)->setText(u"K-9"_s);
    } else {
        control(window, u"txtAdd1"_s)->setText(u"PUNE"_s);
    }
    control(window, u"txtCondition"_s)->setText(u"FEVER"_s);
    control(window, u"txtProvisionalDiagnosis"_s)->setText(u"MALARIA"_s);
    control(window, u"mskAdmTime"_s)->setText(u"09:05"_s);
    control<kit::DataCombo>(window, u"dbcboWard"_s)->setBoundText(u"1"_s);
    control<kit::DataCombo>(window, u"dbcboBed"_s)->setBoundText(bed);
    control(window, u"txtConCode"_s)->setText(consultant);
    control<QPushButton>(window, u"cmdSave"_s)->click();

    QCOMPARE(m_fixture->messages().texts(), asked);
    QCOMPARE(host.forms(), after);
    if (stay.isEmpty()) {
        QCOMPARE(m_fixture->count(u"Indoor"_s), 0);
        return;
    }
    // The edition-12 window keeps the name as typed, the others store it in capitals.
    QCOMPARE(indoorColumns(u"1"_s, u"IPDNo, Name, Bed, Year, Discount, Free, AdmBy"_s),
             u"1|%2|%1|2026|0|0|"_s.arg(bed, brisvane ? u"asha devi"_s : u"ASHA DEVI"_s));
    QCOMPARE(wards::stayRow(db, u"1"_s, 1), stay);
    QCOMPARE(m_fixture->count(u"EquipmentCharges"_s, u"PatientCode = '1'"_s), equipment);
    QCOMPARE(wards::bedFull(db, u"1"_s), !bed.isEmpty());
    const QString marks = u"CasteCode, CategoryCode, Registered, Referred, CardNo, Amount,"
                          u" RegMorning, RegEvening, UnitCode"_s;
    if (brisvane) // registered in the chargeable shift: 10
        QCOMPARE(indoorColumns(u"1"_s, marks), u"1|C1|1|0|K-9|10|1|0|U1"_s);
    else
        QCOMPARE(indoorColumns(u"1"_s, u"CasteCode, CardNo, UnitCode"_s), u"||"_s);
    if (bed.isEmpty())
        return;

    // Moved to bed 2 while the other shift is in force: the charge follows the shift, the
    // admission's shift and unit stay. The disease a stay was given elsewhere stays (the
    // direct-entry window has none to write).
    core::globals().gintShift = 2;
    db::run(db, u"UPDATE Indoor SET DiseaseCode = 'D1' WHERE Code = '1'"_s);
    control(window, u"txtIPDNo"_s)->setText(u"1"_s);
    window.dtpAdmDate_GotFocus();
    control<QPushButton>(window, u"cmdModify"_s)->click();
    control<kit::DataCombo>(window, u"dbcboBed"_s)->setBoundText(u"2"_s);
    control<QPushButton>(window, u"cmdSave"_s)->click();
    QVERIFY(!wards::bedFull(db, u"1"_s));
    QVERIFY(wards::bedFull(db, u"2"_s));
    QVERIFY(wards::stayRow(db, u"1"_s, 1).startsWith(u"2 in 15/06/2026 9:5"_s));
    QCOMPARE(host.forms(), after + after);
    QCOMPARE(m_fixture->messages().texts(), asked + asked);
    QCOMPARE(indoorColumns(u"1"_s, u"DiseaseCode"_s), u"D1"_s);
    if (brisvane)
        QCOMPARE(indoorColumns(u"1"_s, marks), u"1|C1|1|0|K-9|0|1|0|U1"_s);
}

void tst_admission_saves::dischargeSettlesInTurn_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("edition");
    QTest::addColumn<double>("received");
    QTest::addColumn<bool>("medicine"); // dues of 100 and 50, 120 received
    QTest::addColumn<bool>("cancel");   // the first window is cancelled
    QTest::addColumn<QStringList>("windows");
    for (const auto &[form, edition] :
         {std::pair{u"frmIndoorPatientDirect"_s, 5}, std::pair{u"frmMIndoorPatient"_s, 7}}) {
        const QByteArray name = form == u"frmMIndoorPatient"_s ? "search" : "direct";
        QTest::addRow("%s, a paisa owed and medicine", name.constData())
            << form << edition << 599.99 << true << false
            << QStringList{u"frmMIndoorReceipt 0.01"_s, u"frmMMedicineRecieve 30"_s};
        QTest::addRow("%s, 250 paid beyond and medicine", name.constData())
            << form << edition << 850.0 << true << false
            << QStringList{u"frmMMedicineRecieve 30"_s, u"frmMRefund 250"_s};
        QTest::addRow("%s, the receipt cancelled", name.constData())
            << form << edition << 599.99 << false << true
            << QStringList{u"frmMIndoorReceipt 0.01"_s};
    }
}

// The bill, the medicine dues and the excess are settled in turn, each in its window with its
// amount; no due is booked and no final-bill number drawn, whatever the company switches say, and
// the incentive is written at every discharge.
void tst_admission_saves::dischargeSettlesInTurn()
{
    QFETCH(QString, form);
    QFETCH(int, edition);
    QFETCH(double, received);
    QFETCH(bool, medicine);
    QFETCH(bool, cancel);
    QFETCH(QStringList, windows);
    m_fixture->setEdition(edition);
    const auto db = m_fixture->db();
    admitted(db);
    insert(db, u"IndoorReceipt"_s, received);
    if (medicine) {
        insert(db, u"MedicinePending"_s, 100);
        insert(db, u"MedicinePending"_s, 50);
        insert(db, u"MedicineDueReceipt"_s, 120);
    }
    RecordingHost host;
    const auto settle = [&](const QString &table) {
        return [&, table](const core::OpenFor &openFor) {
            if (!cancel)
                insert(db, table, openFor.amount.toDouble());
        };
    };
    host.offer(u"frmMIndoorReceipt"_s, settle(u"IndoorReceipt"_s));
    host.offer(u"frmMMedicineRecieve"_s, settle(u"MedicineDueReceipt"_s));
    host.offer(u"frmMRefund"_s, settle(u"IndoorRefund"_s));
    m_fixture->messages().planAnswer(ui::Answer::No); // no final bill printed

    const auto window = showingStay(form);
    control<QPushButton>(*window, u"cmdDischarge"_s)->click();
    control(*window, u"txtFinalDiagnosis"_s)->setText(u"MALARIA"_s);
    control<QPushButton>(*window, u"cmdSave"_s)->click();

    QStringList opened;
    for (const auto &window : std::as_const(host.opened))
        opened << window.form + u' ' + window.openFor.amount.toString();
    QCOMPARE(opened, windows);
    QCOMPARE(m_fixture->count(u"IndoorDueAfterDischarge"_s), 0);
    QCOMPARE(m_fixture->count(u"IndoorFinalBill"_s), 0);
    if (cancel) { // the discharge says why it did not go ahead
        QCOMPARE(m_fixture->messages().texts(),
                 QStringList{u"The patient still owes 0.01. Take it before the discharge."_s});
        QCOMPARE(indoorColumns(u"7"_s, u"DateDiscDate"_s), QString());
        QVERIFY(wards::bedFull(db, u"3"_s));
        QCOMPARE(window->mode(), indoor::dischargeMode);
        return;
    }
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Final Bill/Receipt"_s});
    QCOMPARE(indoorColumns(u"7"_s,
                           u"DateDiscDate, DateDiscMonth, DateDiscYear, FinalDiag, DiseaseCode"_s),
             u"15|06|2026|MALARIA|D1"_s);
    QVERIFY(!wards::bedFull(db, u"3"_s));
    QCOMPARE(m_fixture->count(u"IndoorComm"_s, u"PatientCode = '7' AND DoctorCode = '1'"_s), 1);
    QCOMPARE(window->isVisible(), form == u"frmIndoorPatientDirect"_s);
}

// The edition-12 window discharges what is owed without a question or a window, books no due
// and draws no final-bill number.
void tst_admission_saves::brisvaneDischargesWithoutSettling()
{
    m_fixture->setEdition(12);
    const auto db = m_fixture->db();
    admitted(db);
    insert(db, u"MedicinePending"_s, 100);
    insert(db, u"IndoorReceipt"_s, 150);
    RecordingHost host;
    m_fixture->messages().planAnswer(ui::Answer::No);
    const auto window = showingStay(u"frmIndoorPatientBrisvane"_s);
    control<QPushButton>(*window, u"cmdDischarge"_s)->click();
    control<QPushButton>(*window, u"cmdSave"_s)->click();
    QCOMPARE(host.forms(), QStringList());
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Final Bill/Receipt"_s});
    QCOMPARE(indoorColumns(u"7"_s, u"DateDiscDate, CategoryCode, Amount"_s), u"15|C1|10"_s);
    QVERIFY(!wards::bedFull(db, u"3"_s));
    QCOMPARE(m_fixture->count(u"IndoorDueAfterDischarge"_s), 0);
    QCOMPARE(m_fixture->count(u"IndoorFinalBill"_s), 0);
    QCOMPARE(m_fixture->count(u"IndoorComm"_s,
                              u"PatientCode = '7' AND BillAmount = 150 AND PAmount = 15"_s),
             1);
    // The year box keeps the year of the stay discharged.
    QCOMPARE(control(*window, u"txtYear"_s)->text(), u"2026"_s);
}

void tst_admission_saves::incentiveBase_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("received"); // with a discount of the rest of 900
    QTest::addColumn<int>("base");
    // Charges of 900: two days of 300 and a bill of the stay with a doctor's visit of 200.
    QTest::newRow("direct, edition 7: less the visit lines")
        << u"frmIndoorPatientDirect"_s << 7 << 900 << 700;
    QTest::newRow("direct, edition 7: visits above the receipts")
        << u"frmIndoorPatientDirect"_s << 7 << 100 << -100;
    QTest::newRow("direct, edition 5: the full receipts")
        << u"frmIndoorPatientDirect"_s << 5 << 900 << 900;
    QTest::newRow("search, edition 7: the full receipts")
        << u"frmMIndoorPatient"_s << 7 << 900 << 900;
}

void tst_admission_saves::incentiveBase()
{
    QFETCH(QString, form);
    QFETCH(int, edition);
    QFETCH(int, received);
    QFETCH(int, base);
    m_fixture->setEdition(edition);
    const auto db = m_fixture->db();
    admitted(db);
    insert(db, u"IndoorReceipt"_s, received);
    if (received < 900)
        db::run(db,
                u"INSERT INTO IndoorReceipt (PatientCode, ReceiptNo, ReceiptAmount,"
                u" DiscountAmount, Year) VALUES ('7', '99', 0, ?, '2026')"_s,
                {900 - received});
    db::run(db,
            u"INSERT INTO IndoorBill (PatientCode, BillNo, GrandTotalAmount, Year) VALUES"
            u" ('7', '3', 300, '2026'), ('9', '3', 999, '2025')"_s);
    // The visit line of another year's bill of the same number is another patient's.
    db::run(db,
            u"INSERT INTO IndoorBillDetail (BillNo, SlNo, InvCode, Amount, TypeCode, Year) VALUES"
            u" ('3', 1, '1', 200, 3, '2026'), ('3', 2, '', 100, 1, '2026'),"
            u" ('3', 1, '1', 999, 3, '2025')"_s);
    m_fixture->messages().planAnswer(ui::Answer::No);
    const auto window = showingStay(form);
    control<QPushButton>(*window, u"cmdDischarge"_s)->click();
    control<QPushButton>(*window, u"cmdSave"_s)->click();
    QCOMPARE(m_fixture->count(u"IndoorComm"_s,
                              u"PatientCode = '7' AND BillAmount = ? AND PAmount = ?"
                              u" AND CAmount = ?"_s,
                              {base, base / 10, base / 10}),
             1);
}

void tst_admission_saves::resavedDischargedStaySettlesInTurn_data()
{
    QTest::addColumn<bool>("paid"); // the stay's 600, else nothing received
    QTest::newRow("nothing owed") << true;
    QTest::newRow("owing, no receipt taken") << false;
}

// A change of a discharged stay saves its discharge again: the account settled in turn as at the
// discharge, for the patient and not for his former bed, which another patient holds now; the
// stay rewritten but its bed and closed stay row kept; the incentive the discharge wrote not
// written again; the final bill offered.
void tst_admission_saves::resavedDischargedStaySettlesInTurn()
{
    QFETCH(bool, paid);
    m_fixture->setEdition(5);
    const auto db = m_fixture->db();
    admitted(db);
    if (paid)
        insert(db, u"IndoorReceipt"_s, 600);
    db::run(db,
            u"UPDATE Indoor SET DateDiscDate = '15', DateDiscMonth = '06', DateDiscYear = '2026',"
            u" DiscTimeHr = 10, DiscTimeMin = 30 WHERE Code = '7'"_s);
    db::run(db,
            u"UPDATE RoomCharges SET DateOutDate = '15', DateOutMonth = '06', DateOutYear = '2026',"
            u" TimeOutHr = 10, TimeOutMin = 30, Discharge = 1, CalculatedDays = 2,"
            u" RoomAmount = 600 WHERE PatientCode = '7'"_s);
    db::run(db, u"INSERT INTO IndoorComm (PatientCode, SLNo, Year) VALUES ('7', 1, '2026')"_s);
    db::run(db, u"UPDATE Bed SET \"Full\" = 0 WHERE Code = '3'"_s);
    wards::admit(db, u"8"_s, u"3"_s, QDateTime(QDate(2026, 6, 15), QTime(12, 0)), u"NEXT"_s);
    const QString stayRow = wards::stayRow(db, u"7"_s, 1);
    RecordingHost host;
    const auto window = showingStay(u"frmIndoorPatientDirect"_s);
    QVERIFY(window->m_blnDischarged);
    control<QPushButton>(*window, u"cmdModify"_s)->click();
    control<QDateEdit>(*window, u"dtpDiscDate"_s)->setDate(QDate(2026, 6, 16));
    control(*window, u"txtFinalDiagnosis"_s)->setText(u"TYPHOID"_s);
    control<kit::DataCombo>(*window, u"dbcboBed"_s)->setBoundText(u"1"_s);
    control<QPushButton>(*window, u"cmdSave"_s)->click();
    if (paid) {
        QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Final Bill/Receipt"_s});
        QCOMPARE(host.forms(), QStringList());
        QCOMPARE(indoorColumns(u"7"_s, u"DateDiscDate, FinalDiag, Bed"_s), u"16|TYPHOID|3"_s);
    } else {
        QCOMPARE(m_fixture->messages().texts(),
                 QStringList{u"The patient still owes 600. Take it before the discharge."_s});
        QCOMPARE(host.forms(), QStringList{u"frmMIndoorReceipt"_s});
        QCOMPARE(host.opened.constFirst().openFor.patientCode, u"7"_s);
        QCOMPARE(host.opened.constFirst().openFor.bedCode, QString());
        QCOMPARE(indoorColumns(u"7"_s, u"DateDiscDate, FinalDiag, Bed"_s), u"15||3"_s);
        QVERIFY(control<QPushButton>(*window, u"cmdSave"_s)->isVisible());
    }
    QVERIFY(wards::bedFull(db, u"3"_s)); // patient 8's
    QVERIFY(!wards::bedFull(db, u"1"_s));
    QCOMPARE(wards::stayRow(db, u"7"_s, 1), stayRow);
    QCOMPARE(m_fixture->count(u"IndoorComm"_s), 1);
}

void tst_admission_saves::dischargeBeforeTheAdmissionIsRefused_data()
{
    QTest::addColumn<bool>("discharged"); // a change of a discharged stay, else a discharge
    QTest::newRow("discharging") << false;
    QTest::newRow("changing a discharged stay") << true;
}

void tst_admission_saves::dischargeBeforeTheAdmissionIsRefused()
{
    QFETCH(bool, discharged);
    m_fixture->setEdition(5);
    const auto db = m_fixture->db();
    admitted(db);
    insert(db, u"IndoorReceipt"_s, 600);
    if (discharged) {
        db::run(db,
                u"UPDATE Indoor SET DateDiscDate = '15', DateDiscMonth = '06',"
                u" DateDiscYear = '2026', DiscTimeHr = 10 WHERE Code = '7'"_s);
        db::run(db, u"UPDATE Bed SET \"Full\" = 0 WHERE Code = '3'"_s);
    }
    const auto window = showingStay(u"frmIndoorPatientDirect"_s);
    control<QPushButton>(*window, discharged ? u"cmdModify"_s : u"cmdDischarge"_s)->click();
    control<QDateEdit>(*window, u"dtpDiscDate"_s)->setDate(QDate(2026, 6, 13));
    control<QPushButton>(*window, u"cmdSave"_s)->click();
    QCOMPARE(
        m_fixture->messages().texts(),
        QStringList{u"The discharge cannot be dated before the admission on 14/06/2026 10:00."_s});
    QCOMPARE(indoorColumns(u"7"_s, u"DateDiscDate"_s), discharged ? u"15"_s : QString());
    QCOMPARE(wards::bedFull(db, u"3"_s), !discharged);
    QVERIFY(control<QPushButton>(*window, u"cmdSave"_s)->isVisible());
}

// The direct-entry window by the keys: the stay looked up, Discharge, Save; the receipt window
// takes the balance, and the final bill prints.
void tst_admission_saves::directDischargeThroughTheReceiptWindowByKeys()
{
    m_fixture->setEdition(5);
    core::globals().gblnReceiptOnDOSPrinter = true; // the text final bill, to the dot-matrix
    const auto db = m_fixture->db();
    admitted(db);
    ModalHost host;
    m_fixture->messages().planAnswer(ui::Answer::No);  // no receipt printed
    m_fixture->messages().planAnswer(ui::Answer::Yes); // the final bill printed
    indoor::frmIndoorPatient window({}, indoor::directAdmission());
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    control(window, u"txtIPDNo"_s)->setFocus();
    support::KeyFlow flow;
    flow.type(u"7"_s)
        .press(u"Tab"_s, u"cmdModify"_s) // the stay found
        .press(u"Alt+D"_s, u"dtpDiscDate"_s)
        .press(u"Alt+S"_s) // the receipt window opens for the balance
        .check(u"the receipt window for 600"_s,
               [] {
                   auto *receipt = QApplication::activeModalWidget();
                   return receipt
                          && receipt->findChild<QLineEdit *>(u"txtFields(6)"_s)->text() == u"600"_s;
               })
        .press(u"Alt+S"_s, u"txtYear"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(host.opened, QStringList{u"frmMIndoorReceipt"_s});
    QCOMPARE(m_fixture->messages().texts(),
             (QStringList{u"The patient owes 600, to be received before the discharge: Save takes "
                          u"it all, Modify a part of it."_s,
                          u"Print Receipt"_s,
                          u"Print Final Bill/Receipt"_s}));
    QCOMPARE(m_fixture->count(u"IndoorReceipt"_s, u"PatientCode = '7' AND ReceiptAmount = 600"_s),
             1);
    QCOMPARE(indoorColumns(u"7"_s, u"DateDiscDate, DiscTimeHr, DiscTimeMin"_s), u"15|10|30"_s);
    QCOMPARE(m_fixture->count(u"IndoorComm"_s, u"PatientCode = '7' AND BillAmount = 600"_s), 1);
    const QByteArray finalBill = m_fixture->printer().raw;
    QVERIFY(support::matchesGolden(u"documents/52_direct_discharge.prn"_s, finalBill));
    // Two days of 300, paid in full.
    QVERIFY(finalBill.contains("|ROOM CHARGES         |         600|"));
    QVERIFY(finalBill.contains("|RECEIPTS             |         600|"));
}

// The edition-12 window by the keys: an admission without a registration number or a bed, under
// its consultant, its name kept as typed, answered Yes at "Print Bill": its ticket prints from
// the window's fields.
void tst_admission_saves::brisvaneAdmissionPrintsItsTicketByKeys()
{
    m_fixture->setEdition(12);
    m_fixture->messages().planAnswer(ui::Answer::Yes);
    indoor::frmIndoorPatient window({}, indoor::brisvaneAdmission());
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    control(window, u"txtYear"_s)->setFocus();
    support::KeyFlow flow;
    flow.press(u"Tab, Tab"_s, u"txtIPDNo"_s)
        .press(u"Tab"_s, u"dtpAdmDate"_s) // the proposed number begins an admission
        .press(u"Tab"_s, u"mskAdmTime"_s)
        .press(u"Tab"_s, u"txtName"_s) // the salutation is closed
        .type(u"sita"_s)
        .press(u"Tab, Tab"_s, u"txtAge"_s)
        .type(u"30"_s)
        .press(u"Tab, Tab"_s, u"cboSex"_s)
        .press(u"Down, Down"_s)
        .press(u"Tab"_s, u"dbcboCaste"_s)
        .press(u"Down"_s)
        .press(u"Tab"_s, u"cboAddress"_s)
        .type(u"WARDHA"_s)
        .press(u"Tab, Tab, Tab, Tab"_s, u"txtPhone"_s)
        .press(u"Tab"_s, u"txtConsultant"_s)
        .type(u"ra"_s)
        .press(u"Return"_s, u"txtConsultant"_s)
        .press(u"Tab, Tab, Tab"_s, u"dbcboBed"_s) // no bed chosen
        .press(u"Tab, Tab"_s, u"dbcboCategory"_s)
        .press(u"Down"_s)
        .press(u"Alt+S"_s, u"txtYear"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Bill"_s});
    QCOMPARE(m_fixture->printer().pagedNames, QStringList{u"Indoor Ticket 1 2026-06-15"_s});
    QCOMPARE(
        indoorColumns(
            u"1"_s, u"Name, Sex, Bed, Consultant, CasteCode, CategoryCode, Amount, AdmCondition"_s),
        u"sita|F||1|1|C1|10|."_s); // the name as typed
    QCOMPARE(m_fixture->count(u"RoomCharges"_s, u"PatientCode = '1' AND RoomCode = ''"_s), 1);

    // The ticket's texts: the window's fields, the charge of the stored stay.
    const auto stored = indoor::storedAdmission(m_fixture->db(), u"1"_s, u"2026"_s);
    QVERIFY(stored);
    const reports::ObjectTexts texts =
        reports::indoorTicketTexts(m_fixture->db(), indoor::admissionTicket(*stored, u"GENERAL"_s));
    QHash<QString, QString> byName;
    for (const auto &[name, text] : texts)
        byName.insert(name, text);
    QCOMPARE(byName.value(u"txtIPDNo"_s), u"1"_s);
    QCOMPARE(byName.value(u"txtCategory"_s), u"GENERAL"_s);
    QCOMPARE(byName.value(u"txtAmount"_s), u"10"_s);
    QCOMPARE(byName.value(u"txtSex"_s), u"Female"_s);
    QCOMPARE(byName.value(u"txtAge"_s), u"30 "_s);
    QCOMPARE(byName.value(u"txtAddress2"_s), u"WARDHA  "_s);
}

// Two workstations admit at once into the same beds with the direct-entry window's numbers over
// every year and without a bed as the edition-12 window does, then discharge the same patients
// at once: every stay is whole and numbered alone, a bed has one patient, a patient one incentive.
void tst_admission_saves::workstationsAdmitAndDischargeAtOnce()
{
    const auto db = m_fixture->db();
    for (int bed = 4; bed <= 9; ++bed)
        wards::addBed(db, QString::number(bed), u"1"_s, u"GEN%1"_s.arg(bed), bed);
    // A stay of an earlier year with a higher number: the direct-entry numbers run on from it.
    wards::admit(
        db, u"1"_s, u"3"_s, QDateTime(QDate(2025, 6, 1), QTime(9, 0)), u"OLD"_s, u"2025"_s);
    db::run(db,
            u"UPDATE Indoor SET IPDNo = '40', DateDiscDate = '05', DateDiscMonth = '06',"
            u" DateDiscYear = '2025' WHERE Code = '1'"_s);
    db::run(db, u"UPDATE Bed SET \"Full\" = 0 WHERE Code = '3'"_s);
    const QStringList beds{u"1"_s, u"2"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s};
    struct Saved
    {
        QStringList admitted; // code/IPD number of the stays in a bed
        QStringList bedless;
        int discharged = 0;
    };
    std::array<Saved, 2> saved;
    const auto admitAll = [&](int clerk) {
        return [&, clerk](const QSqlDatabase &conn) {
            const indoor::SavedBy by{u"C%1"_s.arg(clerk), u"CLERK"_s, u"2026"_s, 5, 1, u"U1"_s};
            for (const QString &bed : beds) {
                indoor::Admission admission;
                admission.patient.name = u"PATIENT"_s;
                admission.bed = bed;
                admission.admDate = QDate(2026, 6, 15);
                admission.admTime = QTime(9, 0);
                if (indoor::admitPatient(
                        conn, admission, false, false, by, {indoor::IpdScope::AllYears, false})
                    == indoor::AdmitResult::Admitted)
                    saved[clerk].admitted << admission.code + u'/' + admission.ipdNo;
                indoor::Admission bedless = admission;
                bedless.bed.clear();
                bedless.categoryCode = u"C1"_s;
                if (indoor::admitPatient(
                        conn, bedless, false, false, by, {indoor::IpdScope::Year, true})
                    == indoor::AdmitResult::Admitted)
                    saved[clerk].bedless << bedless.code + u'/' + bedless.ipdNo;
            }
        };
    };
    const auto runBoth = [&](const std::function<support::Workstation::Work(int)> &work) {
        support::Workstation first(m_fixture->config(), u"W1"_s, work(0));
        support::Workstation second(m_fixture->config(), u"W2"_s, work(1));
        first.start();
        second.start();
        QVERIFY(first.wait(120000));
        QVERIFY(second.wait(120000));
        QCOMPARE(first.failure, QString());
        QCOMPARE(second.failure, QString());
    };
    runBoth(admitAll);

    const QStringList inBeds = saved[0].admitted + saved[1].admitted;
    const QStringList bedless = saved[0].bedless + saved[1].bedless;
    QCOMPARE(inBeds.size(), beds.size()); // one admission per bed
    QCOMPARE(bedless.size(), 2 * beds.size());
    QSet<QString> codes;
    QSet<QString> numbers;
    for (const QString &stay : inBeds + bedless) {
        codes.insert(stay.section(u'/', 0, 0));
        numbers.insert(stay.section(u'/', 1));
    }
    QCOMPARE(codes.size(), inBeds.size() + bedless.size());
    QCOMPARE(numbers.size(), inBeds.size() + bedless.size());
    for (const QString &stay : inBeds)
        QVERIFY2(stay.section(u'/', 1).toInt() > 40, qPrintable(stay));
    QCOMPARE(m_fixture->count(u"Indoor"_s, u"Year = '2026' AND Bed <> ''"_s), int(beds.size()));
    QCOMPARE(m_fixture->count(u"Bed"_s, u"\"Full\" <> 0"_s), int(beds.size()));
    QCOMPARE(m_fixture->count(u"Indoor"_s, u"Year = '2026' AND Amount = 10"_s),
             int(bedless.size()));
    QCOMPARE(m_fixture->count(u"EquipmentCharges"_s), int(beds.size()));
    QCOMPARE(m_fixture->count(u"RoomCharges"_s, u"PatientCode NOT IN (SELECT Code FROM Indoor)"_s),
             0);
    QCOMPARE(
        m_fixture->count(u"EquipmentCharges"_s, u"PatientCode NOT IN (SELECT Code FROM Indoor)"_s),
        0);

    // Both discharge every patient in a bed: each is discharged once, with one incentive.
    runBoth([&](int clerk) {
        return [&, clerk](const QSqlDatabase &conn) {
            const indoor::SavedBy by{u"C%1"_s.arg(clerk), u"CLERK"_s, u"2026"_s, 5, 1, u"U1"_s};
            for (const QString &stay : inBeds) {
                auto admission = indoor::storedAdmission(conn, stay.section(u'/', 0, 0), u"2026"_s);
                admission->discDate = QDate(2026, 6, 16);
                admission->discTime = QTime(11, 0);
                if (indoor::dischargePatient(conn, *admission, {}, by)
                    == indoor::DischargeResult::Discharged)
                    ++saved[clerk].discharged;
            }
        };
    });
    QCOMPARE(saved[0].discharged + saved[1].discharged, int(inBeds.size()));
    QCOMPARE(m_fixture->count(u"IndoorComm"_s), int(inBeds.size()));
    QCOMPARE(m_fixture->count(u"Bed"_s, u"\"Full\" <> 0"_s), 0);
    QCOMPARE(m_fixture->count(u"RoomCharges"_s, u"DateOutDate = '16'"_s), int(inBeds.size()));
}

HOSPITAL_TEST(tst_admission_saves)
#include "tst_admission_saves.moc"

#include "bills.h"
#include "recording_host.h"

#include <app/frmMdiMain.h>
#include <core/session/globals.h>
#include <indoor/bill/bill_store.h>
#include <indoor/bill/billed_stay_store.h>
#include <indoor/bill/frmIndoorBill.h>
#include <indoor/receipts/frmIndoorReceipt.h>
#include <kit/data_combo.h>
#include <kit/lines/charge_grid.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/reportengine/scratch.h>
#include <platform/ui/flexgrid.h>
#include <reports/layouts/frmRptReceipt.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/output/golden.h>
#include <support/output/report_output.h>
#include <support/registry.h>
#include <support/rows/wards.h>
#include <support/widgets.h>
#include <support/workstation.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace bills;
using support::child;

// The windows made of the indoor bill: the bill without admission, which registers the patient
// typed into it in the bill's own save; the statement view of one bill, opened by the patient's
// statements; the older bill window numbered over every year; and what each does differently
// from the entry window.
class tst_bill_variants : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void withoutAdmissionRegistersThePatient();
    void storedDirectBillKeepsWhatTheFrameDidNotShow();
    void admittedPatientsStayIsLeftAlone();
    void patientChecks_data();
    void patientChecks();
    void withoutAdmissionByKeys();
    void savesAtOnceDrawTheirOwnNumbers_data();
    void savesAtOnceDrawTheirOwnNumbers();
    void investigationRates_data();
    void investigationRates();
    void editionSevenLines_data();
    void editionSevenLines();
    void billOpensFromEachStatement_data();
    void billOpensFromEachStatement();
    void statementViewOfAnEarlierYear();
    void olderWindowByKeys();
    void olderWindowLoadsDentalLinesUntyped();
    void olderWindowAsksForABlankNumber();

private:
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

const QString admin = u"0000000000"_s;
const QString withoutAdmission = u"frmIndoorBillWithoutAdmission"_s;

indoor::BillVariant variant(const QString &form)
{
    return indoor::billVariant(form);
}

QComboBox *list(QWidget &form, const QString &name)
{
    return child<QComboBox>(form, name);
}

void type(QWidget &form, const QString &name, const QString &typed)
{
    child<QLineEdit>(form, name)->setText(typed);
}

void choose(QWidget &form, const QString &name, const QString &entry)
{
    QComboBox *box = list(form, name);
    box->setCurrentIndex(box->findText(entry));
}

// A new bill's patient: Mrs. (the sex follows when the salutation is left), the name in small
// letters, the address, phone, UHID and the second IPD number.
void typePatient(QWidget &form)
{
    QVERIFY(QTest::qWaitForWindowActive(&form));
    choose(form, u"cboSalutation"_s, u"Mrs."_s);
    list(form, u"cboSalutation"_s)->setFocus();
    child<QLineEdit>(form, u"txtName"_s)->setFocus();
    type(form, u"txtName"_s, u"meena devi"_s);
    type(form, u"txtFHName"_s, u"Ravi Kumar"_s);
    type(form, u"txtAge"_s, u"30"_s);
    choose(form, u"cboPeriod"_s, u"Years"_s);
    type(form, u"txtAdd1"_s, u"HILL ROAD"_s);
    type(form, u"txtPhoneNo"_s, u"98300"_s);
    type(form, u"txtUHID"_s, u"U-55"_s);
    type(form, u"txtIPDTolgarth"_s, u"T-77"_s);
}

// The typed charges of edition 5: the three OT lines offered, a room, a registration and a
// dental line.
void addCharges(QWidget &form)
{
    QString caption;
    QStringList shown;
    whenEditing({u"O.T. Charges|5000"_s, u"Surgeon Charges|3000"_s, u"Anesthetist Charges|1500"_s},
                true,
                &caption,
                &shown);
    click(form, u"cmdOTCharges"_s);
    QCOMPARE(caption, u"OT Charges"_s);
    QCOMPARE(shown,
             (QStringList{u"O.T. Charges|"_s, u"Surgeon Charges|"_s, u"Anesthetist Charges|"_s}));
    whenEditing({u"Bed Charges|900"_s}, true);
    click(form, u"cmdRoom"_s);
    whenEditing({u"Registration Fees|50"_s}, true);
    click(form, u"cmdRegistrationCharges"_s);
    whenEditing({u"FILLING|400"_s}, true, &caption, nullptr, u"frmBillDental"_s);
    click(form, u"cmdDental"_s);
    QCOMPARE(caption, u"Dental Bill"_s);
}

// The stay of a patient, the columns the bill without admission writes.
QStringList stayRow(const QString &code)
{
    return rows(u"SELECT Code, IPDNo, RegNo, IPDTolgarth, Name, Salutation, FHName, Age,"
                u" AgePeriod, Sex, Add1, Phone, Pin, DateAdmDate || DateAdmMonth || DateAdmYear,"
                u" DateDiscDate || DateDiscMonth || DateDiscYear, AdmTimeHr, AdmTimeMin,"
                u" DiscTimeHr, DiscTimeMin, Discount, Free, Bed, Room, Year, AdmCondition,"
                u" Remark FROM Indoor WHERE Code = ?"_s,
                {code});
}

// A new bill without admission saved through the store, as a workstation saves it: one OT line
// of the amount for a patient of that name in bed 2, under the bill number asked for.
QString saveDirectBill(const QSqlDatabase &db, const QString &name, const QString &billNo)
{
    const indoor::BillSaver saver{u"Administrator"_s, admin, u"2026"_s};
    indoor::IndoorBill bill;
    bill.billNo = billNo;
    bill.date = QDate(2026, 6, 15);
    bill.total = bill.grandTotal = core::Money::whole(100);
    bill.lines.append({1, {}, {}, 1, bill.total, bill.total, 8, u"OT Charge"_s});
    bill.withTeam = false;
    indoor::BilledStay stay;
    stay.patient.name = name;
    stay.patient.sex = u"M"_s;
    stay.patient.add1 = u"ROAD"_s;
    stay.bed = u"2"_s;
    stay.date = bill.date;
    return indoor::saveIndoorBill(db, bill, {}, saver, [&](const QSqlDatabase &in) {
        return indoor::writeBilledStay(in, stay, true, saver);
    });
}

// An entry window's or an older window's bill of patient 7, as those windows save it.
QString saveOccupantBill(const QSqlDatabase &db, const QString &billNo, indoor::BillScope scope)
{
    const indoor::BillSaver saver{u"Administrator"_s, admin, u"2026"_s, scope};
    indoor::IndoorBill bill;
    bill.patientCode = u"7"_s;
    bill.billNo = billNo;
    bill.date = QDate(2026, 6, 15);
    bill.total = bill.grandTotal = core::Money::whole(10);
    bill.lines.append({1, {}, {}, 1, bill.total, bill.total, 6, u"DIET"_s});
    return indoor::saveIndoorBill(db, bill, {}, saver);
}

} // namespace

void tst_bill_variants::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    core::globals().gstrCurrentYear = u"2026"_s;
    m_fixture->grantRights(admin, u"T05"_s, {true, true, true, false});
    hospital(m_fixture->db());
}

void tst_bill_variants::cleanup()
{
    for (auto *report : support::topLevels<reports::frmRptReceipt>())
        delete report;
    m_fixture.reset();
}

// Edition 5: a patient typed into the frame, three OT lines, a room, a registration and a dental
// line; every bed offered and none taken. The save registers him (admitted and discharged on
// the bill date, the name in capitals) and the bill; Yes prints it by the report engine with his
// second IPD number.
void tst_bill_variants::withoutAdmissionRegistersThePatient()
{
    m_fixture->setEdition(5);
    indoor::frmIndoorBill form({}, variant(withoutAdmission));
    form.show();
    QCOMPARE(form.objectName(), withoutAdmission);
    QCOMPARE(text(form, u"txtBillNo"_s), u"1"_s);
    QCOMPARE(text(form, u"txtCode"_s), u"8"_s); // after ASHA's 7
    QCOMPARE(text(form, u"txtIPDNo"_s), u"8"_s);
    QCOMPARE(list(form, u"cboSex"_s)->currentIndex(), -1);
    form.dtpAdmDate_GotFocus();
    QCOMPARE(form.mode(), int(kit::DocumentWindow::NewEntry));
    auto *beds = child<kit::DataCombo>(form, u"dbcboBed"_s);
    QCOMPARE(beds->count(), 2); // GEN01 is occupied, and offered all the same
    beds->setBoundText(u"1"_s);
    QVERIFY(text(form, u"txtName"_s).isEmpty()); // the occupant is not taken
    typePatient(form);
    QCOMPARE(list(form, u"cboSex"_s)->currentText(), u"Female"_s);
    addCharges(form);
    QCOMPARE(gridLines(form),
             (QStringList{u"1|OT||O.T. Charges|5000|1|5000"_s,
                          u"2|OT||Surgeon Charges|3000|1|3000"_s,
                          u"3|OT||Anesthetist Charges|1500|1|1500"_s,
                          u"4|Room Charges||Bed Charges|900|1|900"_s,
                          u"5|Reg Fees||Registration Fees|50|1|50"_s,
                          u"6|Dental||FILLING|400|1|400"_s}));
    QCOMPARE(text(form, u"txtTotalAmount"_s), u"10850"_s);
    const QString admitted = text(form, u"mskAdmTime"_s);

    m_fixture->messages().planAnswer(ui::Answer::Yes);
    click(form, u"cmdSave"_s);
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Indoor Bill"_s});
    const QStringList stay = stayRow(u"8"_s);
    QCOMPARE(stay,
             QStringList{u"8|8|U-55|T-77|MEENA DEVI|Mrs.|Ravi Kumar|30|Years|F|HILL ROAD|98300||"
                         u"15062026|15062026|%1|%2|0|0|0|0|1|1|2026||"_s.arg(
                             QString::number(admitted.left(2).toInt()),
                             QString::number(admitted.mid(3, 2).toInt()))});
    QCOMPARE(rows(u"SELECT PatientCode, BillNo, TotalAmount, GrandTotalAmount, UserName FROM"
                  u" IndoorBill"_s),
             QStringList{u"8|1|10850|10850|Administrator"_s});
    QCOMPARE(storedLines(u"1"_s),
             (QStringList{u"1|||1|5000|5000|8|O.T. Charges|Administrator|2026"_s,
                          u"2|||1|3000|3000|8|Surgeon Charges|Administrator|2026"_s,
                          u"3|||1|1500|1500|8|Anesthetist Charges|Administrator|2026"_s,
                          u"4|||1|900|900|9|Bed Charges|Administrator|2026"_s,
                          u"5|||1|50|50|7|Registration Fees|Administrator|2026"_s,
                          u"6|||1|400|400|12|FILLING|Administrator|2026"_s}));
    QVERIFY(wards::bedFull(m_fixture->db(), u"1"_s)); // ASHA's bed, as it was
    QCOMPARE(m_fixture->count(u"RoomCharges"_s), 1);  // ASHA's stay row only
    const auto printed = support::topLevels<reports::frmRptReceipt>();
    QCOMPARE(printed.size(), 1);
    const QString page = support::pageDump(printed.first()->report());
    QVERIFY2(page.contains(u"T-77"_s) && page.contains(u"FILLING"_s), qPrintable(page));
    QCOMPARE(form.mode(), int(kit::DocumentWindow::View));
    QCOMPARE(text(form, u"txtBillNo"_s), u"2"_s);
    QCOMPARE(text(form, u"txtCode"_s), u"9"_s);
    QVERIFY(text(form, u"txtName"_s).isEmpty());
    QVERIFY(form.isVisible()); // opened from the menu: it stays
}

// A stored bill without admission shows its patient (a salutation outside the first six
// included); Modify rewrites what the frame shows, the name as typed and the date open in
// edition 5, while the pin, the times and the discount the frame never showed stay stored.
void tst_bill_variants::storedDirectBillKeepsWhatTheFrameDidNotShow()
{
    m_fixture->setEdition(5);
    const auto db = m_fixture->db();
    QCOMPARE(saveDirectBill(db, u"GOPAL"_s, u"1"_s), u"1"_s);
    db::run(db,
            u"UPDATE Indoor SET Salutation = 'Shri', Pin = '700001', AdmTimeHr = 9, AdmTimeMin = 5,"
            u" DiscTimeHr = 18, DiscTimeMin = 30, Discount = 25, IPDTolgarth = 'T-9'"
            u" WHERE Code = '8'"_s);
    indoor::frmIndoorBill form({}, variant(withoutAdmission));
    form.show();
    type(form, u"txtBillNo"_s, u"1"_s);
    form.dtpAdmDate_GotFocus();
    QVERIFY(form.isLoaded());
    QCOMPARE(text(form, u"txtName"_s), u"GOPAL"_s);
    QCOMPARE(list(form, u"cboSalutation"_s)->currentText(), u"Shri"_s);
    QCOMPARE(list(form, u"cboSex"_s)->currentText(), u"Male"_s);
    QCOMPARE(text(form, u"txtIPDTolgarth"_s), u"T-9"_s);
    QCOMPARE(child<kit::DataCombo>(form, u"dbcboBed"_s)->boundText(), u"2"_s);
    QCOMPARE(child<kit::DataCombo>(form, u"dbcboBed"_s)->count(), 2); // every bed still
    QVERIFY(text(form, u"txtPin"_s).isEmpty());
    QVERIFY(child<QFrame>(form, u"fraPatient"_s)->isEnabled());

    click(form, u"cmdModify"_s);
    QCOMPARE(form.focusWidget()->objectName(), u"cboSalutation"_s);
    QVERIFY(child<QWidget>(form, u"fraBillDate"_s)->isEnabled());
    child<QDateEdit>(form, u"dtpAdmDate"_s)->setDate(QDate(2026, 6, 12));
    type(form, u"txtName"_s, u"Gopal Das"_s);
    child<kit::DataCombo>(form, u"dbcboBed"_s)->setBoundText(u"1"_s);
    click(form, u"cmdSave"_s);
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Indoor Bill"_s}); // No: nothing
    QVERIFY(support::topLevels<reports::frmRptReceipt>().isEmpty());
    QCOMPARE(stayRow(u"8"_s),
             QStringList{u"8|8||T-9|Gopal Das|Shri||0||M|ROAD||700001|12062026|12062026|9|5|18|30|"
                         u"25|0|1|1|2026||"_s});
    QCOMPARE(rows(u"SELECT PatientCode, BillDateDay FROM IndoorBill"_s), QStringList{u"8|12"_s});
}

// A bill of a patient admitted through the admission window, shown here: his frame is read-only,
// and saving the bill leaves his stay and his stay rows as they were.
void tst_bill_variants::admittedPatientsStayIsLeftAlone()
{
    storeBill(u"1"_s);
    const QString stay = u"SELECT * FROM Indoor ORDER BY Code"_s;
    const QString stays = u"SELECT * FROM RoomCharges ORDER BY PatientCode, SlNo"_s;
    const QStringList stayBefore = rows(stay);
    const QStringList staysBefore = rows(stays);
    indoor::frmIndoorBill form({}, variant(withoutAdmission));
    form.show();
    type(form, u"txtBillNo"_s, u"1"_s);
    form.dtpAdmDate_GotFocus();
    QCOMPARE(text(form, u"txtName"_s), u"ASHA"_s);
    QVERIFY(!child<QFrame>(form, u"fraPatient"_s)->isEnabled());
    QVERIFY(!child<QFrame>(form, u"fraPatientAddress"_s)->isEnabled());
    click(form, u"cmdModify"_s);
    whenEditing({u"Bed Charges|900"_s}, true);
    click(form, u"cmdRoom"_s);
    click(form, u"cmdSave"_s);
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Indoor Bill"_s});
    QCOMPARE(rows(stay), stayBefore);
    QCOMPARE(rows(stays), staysBefore);
    QCOMPARE(rows(u"SELECT PatientCode, TotalAmount FROM IndoorBill"_s), QStringList{u"7|2400"_s});
    QCOMPARE(storedLines(u"1"_s).constLast(), u"5|||1|900|900|9|Bed Charges|Administrator|2026"_s);
    // The team the entry window stored stays: this window keeps none.
    QCOMPARE(m_fixture->count(u"OperationDistribution"_s), 2);
}

void tst_bill_variants::patientChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<bool>("withLine");
    QTest::addColumn<QString>("bed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("focus");

    QTest::newRow("the name alone")
        << QString() << u"ROAD"_s << u"Male"_s << true << u"2"_s
        << QStringList{u"Cannot save - \nName cannot be blank\n"_s} << u"txtName"_s;
    QTest::newRow("all three, a blank line apart, the focus on the first")
        << QString() << QString() << QString() << true << u"2"_s
        << QStringList{u"Cannot save - \nName cannot be blank\n\nAddress cannot be blank\n\n"
                       u"Sex cannot be blank\n"_s}
        << u"txtName"_s;
    QTest::newRow("the bill's box first, then the patient's")
        << u"A"_s << QString() << u"Female"_s << false << u"2"_s
        << QStringList{u"Cannot save - \nTotal Amount cannot be zero"_s,
                       u"Cannot save - \nAddress cannot be blank\n"_s}
        << u"txtAdd1"_s;
    QTest::newRow("the bill's checks joined, none after the last, the focus on the last")
        << u"A"_s << u"ROAD"_s << u"Female"_s << false << QString()
        << QStringList{u"Cannot save - \nTotal Amount cannot be zero\nRoom/Bed cannot be blank"_s}
        << u"dbcboBed"_s;
    QTest::newRow("a name of blanks passes") << u"   "_s << u"ROAD"_s << u"Male"_s << true << u"2"_s
                                             << QStringList{u"Print Indoor Bill"_s} << QString();
}

void tst_bill_variants::patientChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QString, sex);
    QFETCH(bool, withLine);
    QFETCH(QString, bed);
    QFETCH(QStringList, messages);
    QFETCH(QString, focus);
    indoor::frmIndoorBill form({}, variant(withoutAdmission));
    form.show();
    form.dtpAdmDate_GotFocus();
    child<kit::DataCombo>(form, u"dbcboBed"_s)->setBoundText(bed);
    type(form, u"txtName"_s, name);
    type(form, u"txtAdd1"_s, address);
    choose(form, u"cboSex"_s, sex);
    if (withLine) {
        whenEditing({u"DIET|160"_s}, true);
        click(form, u"cmdOthers"_s);
    }
    click(form, u"cmdSave"_s);
    QCOMPARE(m_fixture->messages().texts(), messages);
    if (focus.isEmpty()) {
        QCOMPARE(m_fixture->count(u"IndoorBill"_s), 1);
        QCOMPARE(rows(u"SELECT Name FROM Indoor WHERE Code = '8'"_s), QStringList{u"   "_s});
        return;
    }
    QCOMPARE(form.focusWidget()->objectName(), focus);
    QCOMPARE(form.mode(), int(kit::DocumentWindow::NewEntry));
    QCOMPARE(m_fixture->count(u"IndoorBill"_s), 0);
    QCOMPARE(m_fixture->count(u"Indoor"_s), 1);
}

// Keys only, from the menu's window: the number passed by Tab starts the bill in the bed box;
// the bed by the arrow; the OT lines by Alt+O; the patient; Alt+S, the print question answered.
void tst_bill_variants::withoutAdmissionByKeys()
{
    m_fixture->setEdition(5);
    app::frmMdiMain main;
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QPointer<QWidget> opened = main.open(withoutAdmission, {});
    QVERIFY(opened);
    QVERIFY(main.open(withoutAdmission, {}) != opened.data()); // a new window each time
    auto &form = *qobject_cast<indoor::frmIndoorBill *>(opened.data());
    main.activateWindow();
    form.activateWindow();
    child<QLineEdit>(form, u"txtBillNo"_s)->setFocus();
    m_fixture->messages().planAnswer(ui::Answer::No);
    support::KeyFlow flow;
    flow.press(u"Tab"_s, u"dbcboBed"_s)
        .press(u"Down"_s, u"dbcboBed"_s)
        .press(u"Alt+O"_s, u"txtDescription"_s)
        .press(u"Return"_s, u"txtAmount"_s)
        .type(u"5000"_s)
        .press(u"Return"_s, u"txtDescription"_s)
        .press(u"Alt+O"_s, u"cmdOTCharges"_s)
        .press(u"Shift+Tab, Shift+Tab, Shift+Tab"_s, u"txtIPDTolgarth"_s)
        .type(u"T-1"_s)
        .press(u"Shift+Tab, Shift+Tab, Shift+Tab"_s, u"txtAdd2"_s)
        .press(u"Shift+Tab"_s, u"txtAdd1"_s)
        .type(u"MAIN ROAD"_s)
        .press(u"Shift+Tab, Shift+Tab"_s, u"cboSex"_s)
        .press(u"Down"_s, u"cboSex"_s)
        .press(u"Shift+Tab, Shift+Tab, Shift+Tab, Shift+Tab"_s, u"txtName"_s)
        .type(u"ravi"_s)
        .press(u"Alt+S"_s)
        .check(u"saved, the window emptied for the next bill"_s,
               [&form] { return text(form, u"txtBillNo"_s) == u"2"_s; });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Indoor Bill"_s});
    QCOMPARE(rows(u"SELECT Code, Name, Sex, Add1, IPDTolgarth, Bed FROM Indoor WHERE Code = '8'"_s),
             QStringList{u"8|RAVI|M|MAIN ROAD|T-1|1"_s});
    QCOMPARE(storedLines(u"1"_s),
             (QStringList{u"1|||1|5000|5000|8|O.T. Charges|Administrator|2026"_s}));
}

void tst_bill_variants::savesAtOnceDrawTheirOwnNumbers_data()
{
    QTest::addColumn<bool>("olderAgainstEntry");
    QTest::newRow("two bills without admission") << false;
    QTest::newRow("the older window and the entry window") << true;
}

// Two workstations save new bills at once, each asking for the number both windows proposed:
// every bill gets its own number, and without admission its own patient code, IPD number and
// stay.
void tst_bill_variants::savesAtOnceDrawTheirOwnNumbers()
{
    QFETCH(bool, olderAgainstEntry);
    const auto saving = [olderAgainstEntry](bool first) {
        return [olderAgainstEntry, first](const QSqlDatabase &db) {
            for (int i = 0; i < 6; ++i) {
                if (!olderAgainstEntry)
                    saveDirectBill(db, first ? u"FIRST"_s : u"SECOND"_s, u"1"_s);
                else
                    saveOccupantBill(
                        db, u"1"_s, first ? indoor::BillScope::AllYears : indoor::BillScope::Year);
            }
        };
    };
    support::Workstation first(m_fixture->config(), u"first"_s, saving(true));
    support::Workstation second(m_fixture->config(), u"second"_s, saving(false));
    first.start();
    second.start();
    QVERIFY(first.wait(120000));
    QVERIFY(second.wait(120000));
    QCOMPARE(first.failure, QString());
    QCOMPARE(second.failure, QString());
    QCOMPARE(rows(u"SELECT COUNT(*), COUNT(DISTINCT BillNo) FROM IndoorBill"_s),
             QStringList{u"12|12"_s});
    if (olderAgainstEntry)
        return;
    QCOMPARE(rows(u"SELECT COUNT(*), COUNT(DISTINCT Code), COUNT(DISTINCT IPDNo) FROM Indoor"
                  u" WHERE Code <> '7'"_s),
             QStringList{u"12|12|12"_s});
    QCOMPARE(rows(u"SELECT COUNT(*) FROM IndoorBill b JOIN Indoor i ON i.Code = b.PatientCode"
                  u" WHERE i.Bed = '2'"_s),
             QStringList{u"12"_s});
}

void tst_bill_variants::investigationRates_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("line");
    const QString atCentre = u"1|Investigation|CITY LAB|X-RAY|150|2|300"_s;
    const QString own = u"1|Investigation|CITY LAB|X-RAY|200|2|400"_s;
    QTest::newRow("entry window: the centre's rate") << u"frmIndoorBill"_s << atCentre;
    QTest::newRow("statement view: the centre's rate") << u"frmIndoorBillDirect"_s << atCentre;
    QTest::newRow("without admission: its own amount") << withoutAdmission << own;
    QTest::newRow("older window: its own amount") << u"frmMIndoorBill"_s << own;
}

// X-RAY costs 200 of its own and 150 at CITY LAB; the bill holds it twice at an old rate. The
// list cancelled, the line is priced afresh, its amount rate times quantity.
void tst_bill_variants::investigationRates()
{
    QFETCH(QString, form);
    QFETCH(QString, line);
    const auto db = m_fixture->db();
    db::run(db, u"UPDATE Investigation SET Amount = 200 WHERE Code = 'I1'"_s);
    db::run(db,
            u"INSERT INTO InvestigationCharges (DiagCode, InvCode, Amount) VALUES"
            u" ('D1', 'I1', 150)"_s);
    indoor::frmIndoorBill window({}, variant(form));
    window.show();
    window.dtpAdmDate_GotFocus();
    QCOMPARE(window.mode(), int(kit::DocumentWindow::NewEntry));
    auto *grid = child<kit::ChargeGrid>(window, u"msgBill"_s);
    kit::ChargeGrid::Line xray(u"X-RAY"_s, core::Money::whole(180), u"I1"_s, 4, u"D1"_s);
    xray.rate = u"90"_s;
    xray.qty = u"2"_s;
    grid->clearLines();
    grid->appendLine(xray, 1);
    support::whenDialogShows(u"frmBillInvestigation"_s, [](QDialog *dialog) {
        dialog->findChild<QPushButton *>(u"cmdCancel"_s)->click();
    });
    click(window, u"cmdInvestigation"_s);
    QCOMPARE(gridLines(window), QStringList{line});
}

void tst_bill_variants::editionSevenLines_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("visits"); // the dialog the visit button opens
    QTest::addColumn<bool>("team");      // the operation's editor offers Doctors
    QTest::newRow("entry window") << u"frmIndoorBill"_s << u"frmIndoorDrVisitInBill"_s << true;
    QTest::newRow("statement view")
        << u"frmIndoorBillDirect"_s << u"frmIndoorDrVisitInBill"_s << true;
    QTest::newRow("older window") << u"frmMIndoorBill"_s << u"frmIndoorDrVisitInBill"_s << false;
    QTest::newRow("without admission") << withoutAdmission << u"frmBillProcedure"_s << false;
}

// Edition 7 types visits in the visit dialog and keeps the operating team; the bill without
// admission ticks visits in the doctor list and types operations without a team, and the older
// window keeps no team.
void tst_bill_variants::editionSevenLines()
{
    QFETCH(QString, form);
    QFETCH(QString, visits);
    QFETCH(bool, team);
    m_fixture->setEdition(7);
    indoor::frmIndoorBill window({}, variant(form));
    window.show();
    window.dtpAdmDate_GotFocus();
    QString opened;
    for (const char16_t *dialog : {u"frmIndoorDrVisitInBill", u"frmBillProcedure"}) {
        support::whenDialogShows(
            QString::fromUtf16(dialog),
            [&opened](QDialog *shown) {
                opened = shown->objectName();
                shown->reject();
            },
            5);
    }
    click(window, u"cmdDrVisit"_s);
    QCOMPARE(opened, visits);
    bool doctors = false;
    support::whenDialogShows(u"frmBillOther"_s, [&doctors](QDialog *editor) {
        doctors = editor->findChild<QPushButton *>(u"cmdDoctors"_s)->isVisible();
        editor->findChild<QPushButton *>(u"cmdCancel"_s)->click();
    });
    click(window, u"cmdOperativeProcedure"_s);
    QCOMPARE(doctors, team);
}

void tst_bill_variants::billOpensFromEachStatement_data()
{
    QTest::addColumn<int>("statement");
    QTest::newRow("the receipt desk") << int(indoor::ReceiptWindow::Desk);
    QTest::newRow("the patient's receipts") << int(indoor::ReceiptWindow::ForPatient);
    QTest::newRow("the final bill") << int(indoor::ReceiptWindow::FinalBill);
}

// A double click on the bill's line opens it in the statement view, modal, the bed and the
// number closed; by keys it is modified, printed as stored (the change unsaved not printed) and
// saved, which closes it, and the statement shows the change.
void tst_bill_variants::billOpensFromEachStatement()
{
    QFETCH(int, statement);
    storeBill(u"1"_s);
    RecordingHost host;
    QStringList states;
    host.offerReal(u"frmIndoorBillDirect"_s, [this, &states](QWidget *window) {
        auto &form = *qobject_cast<indoor::frmIndoorBill *>(window);
        const QPointer<QWidget> shown = window; // closed by its save
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(form.isLoaded());
        QVERIFY(!child<QWidget>(form, u"fraBillNo"_s)->isEnabled());
        QVERIFY(!child<QWidget>(form, u"fraRoomNo"_s)->isEnabled());
        m_fixture->messages().planAnswer(ui::Answer::Yes); // Print Indoor Bill
        m_fixture->messages().planAnswer(ui::Answer::No);  // the same after the save
        support::KeyFlow modify;
        modify.press(u"Alt+M"_s).check(u"in Modify"_s, [&form] {
            return form.mode() == kit::DocumentWindow::Modify;
        });
        QVERIFY2(modify.run(), qPrintable(modify.failure()));
        whenEditing({u"DIET|160"_s, u"LAUNDRY|40"_s}, true); // a line not saved yet
        click(form, u"cmdOthers"_s);
        support::KeyFlow print;
        print.press(u"Alt+P"_s).check(u"Print shows in Modify"_s, [&form] {
            return child<QPushButton>(form, u"cmdPrint"_s)->isVisible();
        });
        QVERIFY2(print.run(), qPrintable(print.failure()));
        // Back to the window the printing hid and showed again: the offscreen platform does not
        // give it the keys back by itself.
        QWidget elsewhere;
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        elsewhere.hide();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        child<QLineEdit>(form, u"txtDiscount"_s)->setFocus();
        support::KeyFlow save;
        save.press(u"Alt+S"_s);
        QVERIFY2(save.run(), qPrintable(save.failure()));
        states << (shown && shown->isVisible() ? u"open"_s : u"closed"_s);
    });
    const auto window = indoor::ReceiptWindow(statement);
    core::OpenFor openFor;
    openFor.patientCode = u"7"_s;
    openFor.bedCode = u"1"_s;
    openFor.direct = window == indoor::ReceiptWindow::ForPatient;
    if (window == indoor::ReceiptWindow::Desk) {
        openFor = {};
        openFor.mode = core::OpenMode::Receipt;
    }
    indoor::frmIndoorReceipt desk(window, openFor);
    desk.show();
    if (window == indoor::ReceiptWindow::Desk) {
        // A new receipt for the patient of the bed chosen, beside his statement.
        desk.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&desk));
        child<QLineEdit>(desk, u"txtFields(2)"_s)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }
    auto *grid = child<ui::FlexGrid>(desk, u"msgBillReceipt"_s);
    int row = 2;
    while (row < grid->Rows() && grid->TextMatrix(row, 1) != u"B1")
        ++row;
    QVERIFY(row < grid->Rows());
    QCOMPARE(grid->TextMatrix(row, 3), u"1400"_s);
    grid->setCurrentCell(row, 1);
    emit grid->cellDoubleClicked(row, 1);
    QCOMPARE(host.forms(), QStringList{u"frmIndoorBillDirect"_s});
    QCOMPARE(host.opened.first().openFor.year, u"2026"_s);
    QCOMPARE(states, QStringList{u"closed"_s});
    // Printed as stored, without the line not saved then: 1000 + 40 + 300 + 160, less the
    // bill's discount of 100.
    const auto printed = support::topLevels<reports::frmRptReceipt>();
    QCOMPARE(printed.size(), 1);
    const auto scratch =
        reportengine::readScratch(m_fixture->db(), reportengine::ScratchTable::Fields);
    QStringList lines;
    for (const QVariantList &line : scratch.values) {
        if (!line.at(1).toString().isEmpty())
            lines << line.at(1).toString() + u'|' + line.at(10).toString();
    }
    QCOMPARE(lines,
             (QStringList{u"Operative Procedure|1000"_s,
                          u"DRESSING|40"_s,
                          u"X-RAY|300"_s,
                          u"DIET|160"_s,
                          u"Discount|-100"_s}));
    QCOMPARE(support::printedText(printed.first()->report(), u"fldColTotal11"_s), u"1400.00"_s);
    QVERIFY(support::matchesGolden(u"pages/31_statement_view.txt"_s,
                                   support::pageDump(printed.first()->report()).toUtf8()));
    QCOMPARE(rows(u"SELECT TotalAmount, GrandTotalAmount FROM IndoorBill"_s),
             QStringList{u"1540|1440"_s});
    QCOMPARE(grid->TextMatrix(row, 3), u"1440"_s);
}

// The statement view of a bill of an earlier year shows that bill, not the current year's of the
// same number; Cancel after a change closes it and writes nothing. Opened for a number no bill
// has, with the add right, it starts a bill it can never save, having no bed.
void tst_bill_variants::statementViewOfAnEarlierYear()
{
    storeBill(u"1"_s, u"2025"_s);
    db::run(
        m_fixture->db(),
        u"UPDATE IndoorBill SET TotalAmount = 900, GrandTotalAmount = 900 WHERE Year = '2025'"_s);
    storeBill(u"1"_s);
    const QStringList before = rows(u"SELECT * FROM IndoorBill ORDER BY Year"_s);
    core::OpenFor openFor;
    openFor.documentNo = u"1"_s;
    openFor.year = u"2025"_s;
    openFor.patientCode = u"7"_s;
    openFor.direct = true;
    {
        indoor::frmIndoorBill form(openFor, variant(u"frmIndoorBillDirect"_s));
        form.show();
        QCOMPARE(text(form, u"txtTotalAmount"_s), u"900"_s);
        QCOMPARE(form.loadedDocument()->year, u"2025"_s);
        click(form, u"cmdModify"_s);
        whenEditing({}, true);
        click(form, u"cmdOthers"_s);
        click(form, u"cmdCancel"_s);
        QVERIFY(!form.isVisible());
    }
    QCOMPARE(rows(u"SELECT * FROM IndoorBill ORDER BY Year"_s), before);

    openFor.documentNo = u"5"_s;
    openFor.year = u"2026"_s;
    indoor::frmIndoorBill empty(openFor, variant(u"frmIndoorBillDirect"_s));
    empty.show();
    QCOMPARE(empty.mode(), int(kit::DocumentWindow::NewEntry));
    QCOMPARE(text(empty, u"txtBillNo"_s), u"5"_s);
    whenEditing({u"DIET|160"_s}, true);
    click(empty, u"cmdOthers"_s);
    click(empty, u"cmdSave"_s);
    QCOMPARE(m_fixture->messages().lastText(), u"Cannot save - \nRoom/Bed cannot be blank\n"_s);
    QVERIFY(empty.isVisible());
    QCOMPARE(m_fixture->count(u"IndoorBill"_s), 2);
}

// The older window numbers over every year: bills to 40 in 2025 and to 12 in 2026 propose 41.
// By keys a bill is begun, its bed chosen, a line typed and saved, asked to print with no Print
// command; browsing runs over every year and loads only the current one's bills. In edition 7
// its visits are typed in the visit dialog, one after another.
void tst_bill_variants::olderWindowByKeys()
{
    storeBill(u"40"_s, u"2025"_s);
    storeBill(u"12"_s);
    app::frmMdiMain main;
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QPointer<QWidget> opened = main.open(u"frmMIndoorBill"_s, {});
    QVERIFY(opened);
    auto &form = *qobject_cast<indoor::frmIndoorBill *>(opened.data());
    QCOMPARE(text(form, u"txtBillNo"_s), u"41"_s);
    QVERIFY(!form.findChild<QPushButton *>(u"cmdPrint"_s));
    child<QLineEdit>(form, u"txtBillNo"_s)->setFocus();
    m_fixture->messages().planAnswer(ui::Answer::No);
    support::KeyFlow flow;
    flow.press(u"Tab"_s, u"dbcboBed"_s)
        .press(u"Down"_s, u"dbcboBed"_s)
        .check(u"the patient in the bed"_s, [&form] { return text(form, u"txtName"_s) == u"ASHA"; })
        .press(u"Alt+O"_s, u"txtDescription"_s)
        .press(u"Return"_s, u"txtAmount"_s)
        .type(u"700"_s)
        .press(u"Return"_s, u"txtDescription"_s)
        .press(u"Alt+O"_s, u"cmdOTCharges"_s)
        .press(u"Alt+S"_s, u"txtBillNo"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Indoor Bill"_s});
    QCOMPARE(rows(u"SELECT BillNo, Year, PatientCode, TotalAmount FROM IndoorBill WHERE"
                  u" VAL(BillNo) = 41"_s),
             QStringList{u"41|2026|7|700"_s});
    QCOMPARE(text(form, u"txtBillNo"_s), u"42"_s);

    click(form, u"cmdLast"_s);
    QCOMPARE(text(form, u"txtBillNo"_s), u"41"_s);
    QVERIFY(form.isLoaded());
    click(form, u"cmdPrevious"_s); // 40 is a bill of 2025 only
    QCOMPARE(text(form, u"txtBillNo"_s), u"40"_s);
    QVERIFY(!form.isLoaded());
    QVERIFY(gridLines(form).isEmpty());
    click(form, u"cmdFirst"_s);
    QCOMPARE(text(form, u"txtBillNo"_s), u"12"_s);
    QVERIFY(form.isLoaded());

    m_fixture->setEdition(7);
    indoor::frmIndoorBill older({}, variant(u"frmMIndoorBill"_s));
    older.show();
    older.dtpAdmDate_GotFocus();
    int shown = 0;
    std::function<void(QDialog *)> visit = [&](QDialog *dialog) {
        if (++shown == 3) {
            dialog->findChild<QPushButton *>(u"cmdCancel"_s)->click();
            return;
        }
        dialog->findChild<QLineEdit *>(u"txtRate"_s)->setText(u"150"_s);
        dialog->findChild<QLineEdit *>(u"txtQty"_s)->setText(u"2"_s);
        support::whenDialogShows(u"frmIndoorDrVisitInBill"_s, visit);
        dialog->findChild<QPushButton *>(u"cmdOk"_s)->click();
    };
    support::whenDialogShows(u"frmIndoorDrVisitInBill"_s, visit);
    click(older, u"cmdDrVisit"_s);
    QCOMPARE(shown, 3);
    QCOMPARE(gridLines(older),
             (QStringList{u"1|Dr. Visit|||150|2|300"_s, u"2|Dr. Visit|||150|2|300"_s}));
}

// A dental line, which the older window cannot make, loads without a type and keeps its
// description, so that saving the bill again stores it as it was.
void tst_bill_variants::olderWindowLoadsDentalLinesUntyped()
{
    storeBill(u"3"_s);
    db::run(m_fixture->db(),
            u"INSERT INTO IndoorBillDetail (BillNo, SlNo, DiagCode, InvCode, Qty, Rate, Amount,"
            u" TypeCode, Description, UserName, UserCode, Year) VALUES ('3', 6, '', '', 1, 400,"
            u" 400, 12, 'FILLING', 'MEENA', '5', '2026')"_s);
    indoor::frmIndoorBill older({}, variant(u"frmMIndoorBill"_s));
    older.show();
    child<QLineEdit>(older, u"txtBillNo"_s)->setText(u"3"_s);
    older.dtpAdmDate_GotFocus();
    QVERIFY(older.isLoaded());
    QCOMPARE(gridLines(older).constLast(), u"5|||FILLING|400|1|400"_s);
    click(older, u"cmdModify"_s);
    m_fixture->messages().planAnswer(ui::Answer::No);
    click(older, u"cmdSave"_s);
    QCOMPARE(storedLines(u"3"_s).constLast(), u"5|||1|400|400|12|FILLING|Administrator|2026"_s);
}

// A new bill under a blank number is refused with the focus in the number box, opened for it; the
// number typed there is the one it is saved under.
void tst_bill_variants::olderWindowAsksForABlankNumber()
{
    indoor::frmIndoorBill older({}, variant(u"frmMIndoorBill"_s));
    older.show();
    QApplication::setActiveWindow(&older);
    QVERIFY(QTest::qWaitForWindowActive(&older));
    child<QLineEdit>(older, u"txtBillNo"_s)->setText(u"0"_s);
    older.dtpAdmDate_GotFocus();
    QCOMPARE(older.mode(), int(kit::DocumentWindow::NewEntry));
    child<kit::DataCombo>(older, u"dbcboBed"_s)->setBoundText(u"1"_s);
    click(older, u"cmdSave"_s);
    QCOMPARE(
        m_fixture->messages().texts(),
        QStringList{u"Cannot save - \nTotal Amount cannot be zero\nBill No. cannot be blank\n"_s});
    QCOMPARE(support::KeyFlow::focused(), u"txtBillNo"_s);
    QCOMPARE(older.mode(), int(kit::DocumentWindow::NewEntry));
    QTest::keyClicks(child<QLineEdit>(older, u"txtBillNo"_s), u"9"_s);
    whenEditing({u"DIET|160"_s}, true);
    click(older, u"cmdOthers"_s);
    m_fixture->messages().planAnswer(ui::Answer::No);
    click(older, u"cmdSave"_s);
    QCOMPARE(rows(u"SELECT BillNo, PatientCode, TotalAmount FROM IndoorBill"_s),
             QStringList{u"9|7|160"_s});
}

HOSPITAL_TEST(tst_bill_variants)
#include "tst_bill_variants.moc"

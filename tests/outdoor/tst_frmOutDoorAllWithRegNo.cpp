#include "desk_driver.h"
#include "visit_samples.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <kit/lines/charge_grid.h>
#include <outdoor/desk_store.h>
#include <outdoor/visit_store.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using desk::Desk;

// The outdoor desk on which the clerk types the patient's registration number: its visits are
// numbered by bill numbers over every year and carry no financial year.
class tst_frmOutDoorAllWithRegNo : public QObject
{
    Q_OBJECT

private slots:
    void visitsWithoutFinancialYearAreFound();
    void revisitByKeysFindsThePatientAndItsValidity();
    void pickListsTakeOutTypedLines_data();
    void pickListsTakeOutTypedLines();
    void discountIsTakenOffTheTotal();
};

namespace {

const core::OutdoorRules &typedDesk()
{
    return core::typedRegistrationDesk();
}

// A visit as the desk stores it: bill numbers over every year, no financial year, the
// registration number as typed and the lines of a consultation with its registration fee.
outdoor::SaveResult storeVisit(const QString &name, const QString &regNo, const QDate &date)
{
    outdoor::Visit visit = samples::firstVisit(name, date);
    visit.registrationCode = regNo;
    visit.discount = {};
    visit.lines = {{u"DR. SEN"_s, core::Money::whole(300), u"3"_s, 3, {}},
                   {u"Registration Fees"_s, core::Money::whole(50), u"0"_s, 7, {}}};
    outdoor::SaveRules rules;
    rules.registersPatient = false;
    rules.firstVisitSerial = true;
    rules.headerNeedsLines = true;
    rules.linesCarryYear = true;
    rules.billNoOnVisit = true;
    rules.financialYear = false;
    const outdoor::SaveStamp stamp{u"0000000000"_s, u"Administrator"_s, u"2026"_s};
    return outdoor::SaveOutDoorProcedure(
        db::connection(), outdoor::allYearsTables(), visit, stamp, rules);
}

void startDesk(support::Fixture &fixture, const QDate &today)
{
    fixture.setEdition(1);
    core::globals().gstrCurrentYear = u"2026"_s;
    core::globals().gdtmToday = today;
    desk::chargeRegistration();
    desk::addDoctor(u"3"_s, u"DR. SEN"_s, 300, 500);
}

} // namespace

// The bill number, the patient's chain, the registration number and the browsing buttons find a
// visit stored without a financial year, as the desk stores its own.
void tst_frmOutDoorAllWithRegNo::visitsWithoutFinancialYearAreFound()
{
    support::Fixture fixture;
    startDesk(fixture, QDate(2026, 1, 2));
    const auto first = storeVisit(u"RAMESH"_s, u"R-9"_s, QDate(2025, 12, 30));
    QCOMPARE(first.numbers.fYear, QString());
    const auto cn = db::connection();
    const auto tables = outdoor::allYearsTables();
    QCOMPARE(desk::rows(u"SELECT SnoYear, fYear FROM OutDoorProc"_s), QStringList{u"1|"_s});

    const auto bill = outdoor::findChainBill(cn, tables, u"1"_s, true);
    QVERIFY(bill);
    QCOMPARE(bill->patientCode, first.numbers.patientCode);
    const QList<std::pair<QString, QString>> chains{{u"1"_s, QString()}, {QString(), u"R-9"_s}};
    for (const auto &[number, regNo] : chains) {
        const auto patient = outdoor::findChainPatient(cn, tables, number, regNo);
        QVERIFY2(patient, qPrintable(number + regNo));
        QCOMPARE(patient->firstVisit.patientCode, first.numbers.patientCode);
    }
    QCOMPARE(outdoor::getFirstBillNo(cn, tables), u"1"_s);
    QCOMPARE(outdoor::getLastBillNo(cn, tables), u"1"_s);
    QCOMPARE(outdoor::getNextBillNo(cn, tables, 2025, 0), u"1"_s);
    QCOMPARE(outdoor::getNextBillNo(cn, tables, 2026, 1), u"2"_s); // past the last: the next

    // The desk shows the stored visit typed by its bill number, its own lines with it.
    Desk d({}, typedDesk());
    d.showVisit(u"1"_s);
    QCOMPARE(d.box(u"txtName"_s)->text(), u"RAMESH"_s);
    QCOMPARE(d.lines(), (QStringList{u"D|DR. SEN|300|3|3|"_s, u"R|Registration|50|0|7|"_s}));
}

// Four days later the registration number typed brings the patient of a visit stored without a
// financial year back; a consultation with the same doctor in the normal hours is within the
// validity and gets no registration-fee line; the new visit is stored without a financial year.
void tst_frmOutDoorAllWithRegNo::revisitByKeysFindsThePatientAndItsValidity()
{
    support::Fixture fixture;
    startDesk(fixture, QDate(2026, 1, 2));
    storeVisit(u"RAMESH"_s, u"R-9"_s, QDate(2025, 12, 29));
    Desk d({}, typedDesk());
    d.box(u"txtNewSnoYear"_s)->setFocus();
    fixture.messages().planAnswer(ui::Answer::No); // Print Bill
    support::KeyFlow flow;
    flow.press(u"Tab"_s, u"txtRegNo"_s)
        .check(u"a new entry"_s, [&d] { return d.form.mode() == kit::DocumentWindow::NewEntry; })
        .type(u"R-9"_s)
        .press(u"Tab"_s, u"mskTime"_s)
        .check(u"the patient brought back"_s,
               [&d] {
                   return d.box(u"txtName"_s)->text() == u"RAMESH"_s
                          && d.box(u"txtYear"_s)->text() == u"1"_s;
               })
        .type(u"1030"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    desk::whenPicking({u"DR. SEN"_s});
    d.click(u"cmdConsult"_s);
    QCOMPARE(d.lines(), QStringList{u"D|DR. SEN|300|3|3|"_s});
    d.click(u"cmdSave"_s);
    QCOMPARE(desk::rows(u"SELECT SnoYear, SnoOldYear, fYear FROM OutDoorProc ORDER BY"
                        u" VAL(SnoYear)"_s),
             (QStringList{u"1|1|"_s, u"2|1|"_s}));
    QCOMPARE(desk::rows(u"SELECT SnoYear, RegNo, fYear FROM OutDoor ORDER BY VAL(SnoYear)"_s),
             (QStringList{u"1|R-9|"_s, u"2|R-9|"_s}));
}

void tst_frmOutDoorAllWithRegNo::pickListsTakeOutTypedLines_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("lines");
    const QString consultation = u"D|DR. SEN|300|3|3|"_s;
    const QString dressing = u"P|DRESSING|40|P1|1|"_s;
    QTest::newRow("procedure chosen")
        << u"cmdProcedure"_s << true << QStringList{consultation, dressing};
    QTest::newRow("procedure list cancelled")
        << u"cmdProcedure"_s << false << QStringList{consultation};
    QTest::newRow("doctor kept") << u"cmdConsult"_s << true
                                 << QStringList{consultation, u"R|Registration Fees|50|0|7|"_s};
}

// Every pick list rebuilds its lines without the lines typed by name: a line that carries no
// kind goes, whatever the clerk picks, the pick list cancelled too.
void tst_frmOutDoorAllWithRegNo::pickListsTakeOutTypedLines()
{
    QFETCH(QString, button);
    QFETCH(bool, ok);
    QFETCH(QStringList, lines);
    support::Fixture fixture;
    startDesk(fixture, QDate(2026, 1, 2));
    desk::addProcedure(u"P1"_s, u"DRESSING"_s, 40);
    Desk d({}, typedDesk());
    d.startNewEntry();
    d.type(u"mskTime"_s, u"1030"_s);
    d.addLine(u"DR. SEN"_s, 300, u"3"_s, 3);
    d.addLine(u"BANDAGE"_s, 45, {}, 0);
    QCOMPARE(d.lines().size(), 2);
    if (button == u"cmdConsult")
        desk::whenPicking({u"DR. SEN"_s}, {}, ok);
    else
        desk::whenPicking({u"DRESSING"_s}, {}, ok);
    d.click(button);
    QCOMPARE(d.lines(), lines);
}

// A stored visit modified with a discount: the grand total is the total less the discount, and
// the bill header keeps both.
void tst_frmOutDoorAllWithRegNo::discountIsTakenOffTheTotal()
{
    support::Fixture fixture;
    startDesk(fixture, QDate(2026, 1, 2));
    storeVisit(u"RAMESH"_s, u"R-9"_s, QDate(2026, 1, 2));
    Desk d({}, typedDesk());
    d.showVisit(u"1"_s);
    d.click(u"cmdModiy"_s);
    d.type(u"txtDiscount"_s, u"20"_s);
    QTest::keyClick(d.box(u"txtDiscount"_s), Qt::Key_Tab);
    QVERIFY(desk::focusName() != u"txtDiscount"_s);
    QCOMPARE(d.box(u"txtTotal"_s)->text(), u"350"_s);
    QCOMPARE(d.box(u"txtTotalAmount"_s)->text(), u"330"_s);
    fixture.messages().planAnswer(ui::Answer::No); // Print Bill
    d.click(u"cmdSave"_s);
    QCOMPARE(desk::rows(u"SELECT SnoYear, Discount, BillFees FROM OutDoorProc"_s),
             QStringList{u"1|20|330"_s});
}

HOSPITAL_TEST(tst_frmOutDoorAllWithRegNo)
#include "tst_frmOutDoorAllWithRegNo.moc"

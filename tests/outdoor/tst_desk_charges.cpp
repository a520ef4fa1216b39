#include "desk_driver.h"
#include "visit_samples.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <kit/lines/entry_grid.h>
#include <outdoor/visit_store.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTest>

#include <tuple>

using namespace Qt::StringLiterals;
using namespace platform;
using desk::Desk;

// The charge lines of the outdoor desk: the pick-list passes, the fees they place, the totals,
// removing and re-pricing lines, typing into the grid and the referring doctor; edition 12's
// patient categories.
class tst_desk_charges : public QObject
{
    Q_OBJECT

private slots:
    void procedurePass_data();
    void procedurePass();
    void investigationPrices_data();
    void investigationPrices();
    void consultationAndRegistrationFees_data();
    void consultationAndRegistrationFees();
    void feesFollowOnlyThePatientOfTheSerial_data();
    void feesFollowOnlyThePatientOfTheSerial();
    void vaccinePass();
    void totalsRemovalAndDiscount();
    void repricingByEdition_data();
    void repricingByEdition();
    void procedureTypedIntoTheGrid();
    void typedNameTakesTheHighlightedProcedure_data();
    void typedNameTakesTheHighlightedProcedure();
    void referringDoctor_data();
    void referringDoctor();
    void categoryPlacements_data();
    void categoryPlacements();
    void gridUpkeep();
    void everyKindOfLineComesBackAsSaved_data();
    void everyKindOfLineComesBackAsSaved();
    void doctorLinesFromTheBoxesAndTheItemDialog();
    void typedLinesByKeys();
};

namespace {

const outdoor::SaveStamp clerk{u"0000000000"_s, u"Administrator"_s, u"2026"_s};

void workIn2026()
{
    core::globals().gstrCurrentYear = u"2026"_s;
}

// Rows for the dental desk and the desk with a typed registration number (in edition 1), whose
// rules are named rows of their own.
constexpr int dentalDesk = -1;
constexpr int typedDesk = -2;
constexpr int labCashDesk = -3;
constexpr int consultationDesk = -4;
// As lastVisitDaysAgo: another workstation saves a visit under the serial the desk shows for a
// new patient, after it showed it.
constexpr int takenMeanwhile = -2;

// A new entry with a procedure and a consultation on it.
void startWithTwoLines(Desk &d)
{
    d.startNewEntry();
    d.addLine(u"DRESSING"_s, 40, u"P1"_s, 1);
    d.addLine(u"DR. SEN"_s, 300, u"3"_s, 3);
}

} // namespace

void tst_desk_charges::procedurePass_data()
{
    QTest::addColumn<QStringList>("tick");
    QTest::addColumn<QStringList>("untick");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("a new one at the end, the old keeps its amount")
        << QStringList{u"INJECTION"_s} << QStringList{} << true
        << QStringList{
               u"P|DRESSING|40|P1|1|"_s, u"D|DR. SEN|300|3|3|"_s, u"P|INJECTION|20|P2|1|"_s};
    QTest::newRow("unticked: only its line goes") << QStringList{} << QStringList{u"DRESSING"_s}
                                                  << true << QStringList{u"D|DR. SEN|300|3|3|"_s};
    QTest::newRow("Cancel leaves the lines as they were")
        << QStringList{u"INJECTION"_s} << QStringList{u"DRESSING"_s} << false
        << QStringList{u"P|DRESSING|40|P1|1|"_s, u"D|DR. SEN|300|3|3|"_s};
}

void tst_desk_charges::procedurePass()
{
    QFETCH(QStringList, tick);
    QFETCH(QStringList, untick);
    QFETCH(bool, ok);
    QFETCH(QStringList, lines);
    support::Fixture fixture;
    workIn2026();
    desk::addProcedure(u"P1"_s, u"DRESSING"_s, 50); // its fee changed since the line was placed
    desk::addProcedure(u"P2"_s, u"INJECTION"_s, 20);
    Desk d;
    startWithTwoLines(d);
    desk::whenPicking(tick, untick, ok);
    d.click(u"cmdProcedure"_s);
    QCOMPARE(d.lines(), lines);
    QCOMPARE(d.box(u"txtTotal"_s)->text(),
             ok && untick.isEmpty() ? u"360"_s
             : ok                   ? u"300"_s
                                    : QString());
}

void tst_desk_charges::investigationPrices_data()
{
    QTest::addColumn<bool>("ownAmount"); // the investigation's own Amount at every centre
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("again"); // the first line once chosen again
    QTest::addColumn<QString>("total");

    // Never the investigation's own amount: the centre's rate, 0 without one.
    QTest::newRow("by centre") << false
                               << QStringList{u"I|SUGAR|60|I1|4|C1"_s,
                                              u"I|SUGAR|45|I1|4|C2"_s,
                                              u"I|UREA|0|I2|4|C2"_s}
                               << u"I|SUGAR|65|I1|4|C1"_s << u"110"_s;
    // The same amount at every centre, read again for a line still chosen.
    QTest::newRow("its own amount")
        << true
        << QStringList{u"I|SUGAR|999|I1|4|C1"_s, u"I|SUGAR|999|I1|4|C2"_s, u"I|UREA|999|I2|4|C2"_s}
        << u"I|SUGAR|70|I1|4|C1"_s << u"1139"_s;
}

void tst_desk_charges::investigationPrices()
{
    QFETCH(bool, ownAmount);
    QFETCH(QStringList, lines);
    QFETCH(QString, again);
    QFETCH(QString, total);
    support::Fixture fixture;
    workIn2026();
    core::OutdoorRules rules;
    rules.pricing = ownAmount ? core::ChargePricing::OwnAmounts : core::ChargePricing::CentreRates;
    Desk d({}, rules);
    d.startNewEntry();
    d.click(u"cmdInvestigation"_s);
    QCOMPARE(
        fixture.messages().texts(),
        QStringList{
            u"Diagnostic Center not present. Set up a diagnostic centre under Master, Diagnostic"
            u" Center, and the charges of its investigations under Master, Investigation Charges."_s});

    desk::addCentre(u"C1"_s, u"CITY LAB"_s);
    desk::addCentre(u"C2"_s, u"ZENITH LAB"_s);
    desk::addInvestigation(u"I1"_s, u"SUGAR"_s);
    desk::addInvestigation(u"I2"_s, u"UREA"_s);
    desk::addRate(u"C1"_s, u"I1"_s, 60);
    desk::addRate(u"C2"_s, u"I1"_s, 45);
    desk::whenPickingInvestigations({{1, u"SUGAR"_s}, {2, u"SUGAR"_s}, {2, u"UREA"_s}});
    d.click(u"cmdInvestigation"_s);
    QCOMPARE(d.lines(), lines);

    db::run(db::connection(),
            u"UPDATE InvestigationCharges SET Amount = 65 WHERE DiagCode = 'C1'"_s);
    db::run(db::connection(), u"UPDATE Investigation SET Amount = 70 WHERE Code = 'I1'"_s);
    desk::whenPickingInvestigations({});
    d.click(u"cmdInvestigation"_s);
    QCOMPARE(d.lines().first(), again); // chosen again: the current price
    QCOMPARE(d.box(u"txtTotal"_s)->text(), total);
}

void tst_desk_charges::consultationAndRegistrationFees_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("lastVisitDaysAgo"); // -1: a new patient
    QTest::addColumn<QString>("lastVisitYear");
    QTest::addColumn<QStringList>("lines");

    // clang-format off
    QTest::newRow("1, new patient at 10:30: fee, registration and file charge")
        << 1 << u"10:30"_s << -1 << QString()
        << QStringList{u"D|DR. SEN|300|3|3|"_s, u"R|Registration Fees|70|0|7|"_s};
    QTest::newRow("1, new patient at 21:00: morning/evening registration")
        << 1 << u"21:00"_s << -1 << QString()
        << QStringList{u"D|DR. SEN|300|3|3|"_s, u"R|Registration Fees|95|0|7|"_s};
    QTest::newRow("10 at 23:00: the night fee, the file charge alone")
        << 10 << u"23:00"_s << -1 << QString()
        << QStringList{u"D|DR. SEN|500|3|3|"_s, u"R|Registration Fees|20|0|7|"_s};
    QTest::newRow("dental desk at 23:59: the day fee, the file charge alone")
        << dentalDesk << u"23:59"_s << -1 << QString()
        << QStringList{u"D|DR. SEN|300|3|3|"_s, u"R|Registration Fees|20|0|7|"_s};
    QTest::newRow("1, revisit 3 days on at 10:30: nothing to pay")
        << 1 << u"10:30"_s << 3 << u"2026"_s
        << QStringList{u"D|DR. SEN|0|3|3|"_s};
    QTest::newRow("1, revisit 8 days on: the fees again, no file charge")
        << 1 << u"10:30"_s << 8 << u"2026"_s
        << QStringList{u"D|DR. SEN|300|3|3|"_s, u"R|Registration Fees|50|0|7|"_s};
    // Serial 1 of this year is another patient's than serial 1 of 2025: neither the
    // registration paid under that number in 2025 nor its consultation counts.
    QTest::newRow("1, a same-numbered visit of another year: nothing of it counts")
        << 1 << u"10:30"_s << 3 << u"2025"_s
        << QStringList{u"D|DR. SEN|300|3|3|"_s, u"R|Registration Fees|70|0|7|"_s};
    // Edition 7: the fee of the hour every time, the file charge alone for a new patient.
    QTest::newRow("7, new patient at 23:00: the day fee, the file charge")
        << 7 << u"23:00"_s << -1 << QString()
        << QStringList{u"D|DR. SEN|300|3|3|"_s, u"R|Registration Fees|20|0|7|"_s};
    QTest::newRow("7, new patient at 08:59: the night fee")
        << 7 << u"08:59"_s << -1 << QString()
        << QStringList{u"D|DR. SEN|500|3|3|"_s, u"R|Registration Fees|20|0|7|"_s};
    QTest::newRow("7, revisit 3 days on: the consultation charged, no registration fee")
        << 7 << u"10:30"_s << 3 << u"2026"_s
        << QStringList{u"D|DR. SEN|300|3|3|"_s};
    // The typed registration desk in edition 1: the time bands, never the file charge, whatever
    // the company's switch says.
    QTest::newRow("typed, new patient at 14:35: the morning/evening fee")
        << typedDesk << u"14:35"_s << -1 << QString()
        << QStringList{u"D|DR. SEN|300|3|3|"_s, u"R|Registration Fees|75|0|7|"_s};
    QTest::newRow("typed, new patient at 14:36: the normal fee")
        << typedDesk << u"14:36"_s << -1 << QString()
        << QStringList{u"D|DR. SEN|300|3|3|"_s, u"R|Registration Fees|50|0|7|"_s};
    QTest::newRow("typed, new patient at 20:30: the normal fee")
        << typedDesk << u"20:30"_s << -1 << QString()
        << QStringList{u"D|DR. SEN|300|3|3|"_s, u"R|Registration Fees|50|0|7|"_s};
    QTest::newRow("typed, new patient at 20:31: the morning/evening fee")
        << typedDesk << u"20:31"_s << -1 << QString()
        << QStringList{u"D|DR. SEN|300|3|3|"_s, u"R|Registration Fees|75|0|7|"_s};
    QTest::newRow("typed, the serial shown taken meanwhile: a new patient's fees")
        << typedDesk << u"14:36"_s << takenMeanwhile << QString()
        << QStringList{u"D|DR. SEN|300|3|3|"_s, u"R|Registration Fees|50|0|7|"_s};
    QTest::newRow("typed, revisit 6 days on at 10:30: the consultation alone")
        << typedDesk << u"10:30"_s << 6 << u"2026"_s
        << QStringList{u"D|DR. SEN|300|3|3|"_s};
    QTest::newRow("typed, revisit 6 days on at 21:00: the morning/evening fee")
        << typedDesk << u"21:00"_s << 6 << u"2026"_s
        << QStringList{u"D|DR. SEN|300|3|3|"_s, u"R|Registration Fees|75|0|7|"_s};
    QTest::newRow("typed, revisit 7 days on: the normal fee again")
        << typedDesk << u"10:30"_s << 7 << u"2026"_s
        << QStringList{u"D|DR. SEN|300|3|3|"_s, u"R|Registration Fees|50|0|7|"_s};
    // clang-format on
}

void tst_desk_charges::consultationAndRegistrationFees()
{
    QFETCH(int, edition);
    QFETCH(QString, time);
    QFETCH(int, lastVisitDaysAgo);
    QFETCH(QString, lastVisitYear);
    QFETCH(QStringList, lines);
    support::Fixture fixture;
    workIn2026();
    fixture.setEdition(edition == dentalDesk ? 5 : edition == typedDesk ? 1 : edition);
    desk::chargeRegistration();
    if (edition == typedDesk)
        core::globals().gblnChargeRegFeesForOutDoor = false;
    desk::addDoctor(u"3"_s, u"DR. SEN"_s, 300, 500);
    if (lastVisitDaysAgo >= 0) {
        // The patient's visit 1 of the year: a consultation with the doctor and a paid
        // registration fee.
        const QDate last = core::globals().gdtmToday.addDays(-lastVisitDaysAgo);
        outdoor::SaveStamp stamp = clerk;
        stamp.currentYear = lastVisitYear;
        outdoor::Visit visit = samples::firstVisit(u"RETURNING"_s, last);
        if (lastVisitYear != u"2026") {
            // Another patient holds visit 1 of this year, with no consultation.
            outdoor::SaveOutDoorProcedure(db::connection(), outdoor::plainTables(), visit, stamp);
            stamp.currentYear = u"2026"_s;
            visit = samples::firstVisit(u"RETURNING"_s, last);
            visit.lines = {{u"DRESSING"_s, core::Money::whole(40), u"P1"_s, 1, {}}};
        }
        outdoor::SaveOutDoorProcedure(db::connection(), outdoor::plainTables(), visit, stamp);
    }
    Desk d({},
           edition == dentalDesk  ? core::dentalDesk()
           : edition == typedDesk ? core::typedRegistrationDesk()
                                  : core::currentEdition().outdoor);
    d.startNewEntry();
    if (lastVisitDaysAgo >= 0) {
        d.type(u"txtYear"_s, u"1"_s);
        // Leaving the old serial's box looks the patient up.
        const bool noRegistrationBox = d.form.rules().leftOut.contains(u"txtRegistrationNo"_s);
        d.enter(noRegistrationBox ? u"txtRemarks"_s : u"txtRegistrationNo"_s);
        QCOMPARE(d.box(u"txtName"_s)->text(), u"RETURNING"_s);
    }
    if (lastVisitDaysAgo == takenMeanwhile) {
        QCOMPARE(d.box(u"txtYear"_s)->text(), u"1"_s);
        outdoor::SaveOutDoorProcedure(db::connection(),
                                      outdoor::allYearsTables(),
                                      samples::firstVisit(u"ANOTHER"_s, core::globals().gdtmToday),
                                      clerk);
    }
    QLineEdit *timeBox = d.box(u"mskTime"_s);
    timeBox->setText(time);
    desk::whenPicking({u"DR. SEN"_s});
    d.click(u"cmdConsult"_s);
    QCOMPARE(d.lines(), lines);

    desk::whenPicking({}); // the same choice again adds nothing
    d.click(u"cmdConsult"_s);
    QCOMPARE(d.lines(), lines);
    desk::whenPicking({}, {u"DR. SEN"_s}); // none: the registration fee goes too
    d.click(u"cmdConsult"_s);
    QCOMPARE(d.lines(), QStringList());
}

void tst_desk_charges::feesFollowOnlyThePatientOfTheSerial_data()
{
    QTest::addColumn<QString>("year"); // the old year typed with serial 5
    QTest::addColumn<QString>("name"); // the patient it brings
    QTest::addColumn<QString>("doctor");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QStringList>("lines");

    // clang-format off
    QTest::newRow("2026's patient, his doctor 3 days on: nothing to pay")
        << u"2026"_s << u"RAVI"_s << u"DR. RAO"_s << u"10:30"_s
        << QStringList{u"D|DR. RAO|0|4|3|"_s};
    QTest::newRow("2026's patient, the other's doctor: registration and file charge")
        << u"2026"_s << u"RAVI"_s << u"DR. SEN"_s << u"10:30"_s
        << QStringList{u"D|DR. SEN|300|3|3|"_s, u"R|Registration Fees|70|0|7|"_s};
    QTest::newRow("2026's patient, the other's doctor at 21:00: no off-hours fee alone")
        << u"2026"_s << u"RAVI"_s << u"DR. SEN"_s << u"21:00"_s
        << QStringList{u"D|DR. SEN|300|3|3|"_s, u"R|Registration Fees|95|0|7|"_s};
    QTest::newRow("2025's patient, his doctor 20 days on: the fees again")
        << u"2025"_s << u"ASHA"_s << u"DR. SEN"_s << u"10:30"_s
        << QStringList{u"D|DR. SEN|300|3|3|"_s, u"R|Registration Fees|50|0|7|"_s};
    // clang-format on
}

// Two patients hold serial 5: ASHA's of 2025, 20 days ago with Dr. Sen, and RAVI's of 2026,
// 3 days ago with Dr. Rao, each with a paid registration. Typed with its year, the serial's own
// patient decides the fees; the other patient's visit of the same number never does.
void tst_desk_charges::feesFollowOnlyThePatientOfTheSerial()
{
    QFETCH(QString, year);
    QFETCH(QString, name);
    QFETCH(QString, doctor);
    QFETCH(QString, time);
    QFETCH(QStringList, lines);
    support::Fixture fixture;
    workIn2026();
    fixture.setEdition(1);
    desk::chargeRegistration();
    desk::addDoctor(u"3"_s, u"DR. SEN"_s, 300, 500);
    desk::addDoctor(u"4"_s, u"DR. RAO"_s, 200, 400);
    const QDate today = core::globals().gdtmToday;
    for (const auto &[fYear, patient, code, daysAgo] :
         {std::tuple{u"2025"_s, u"ASHA"_s, u"3"_s, 20},
          std::tuple{u"2026"_s, u"RAVI"_s, u"4"_s, 3}}) {
        outdoor::SaveStamp stamp = clerk;
        stamp.currentYear = fYear;
        for (int serial = 1; serial <= 5; ++serial) {
            outdoor::Visit visit =
                samples::firstVisit(serial < 5 ? u"OTHER"_s : patient, today.addDays(-daysAgo));
            visit.lines = {{u"DRESSING"_s, core::Money::whole(40), u"P1"_s, 1, {}}};
            if (serial == 5)
                visit.lines = {{u"Doctor"_s, core::Money::whole(300), code, 3, {}},
                               {u"Registration Fees"_s, core::Money::whole(50), u"0"_s, 7, {}}};
            outdoor::SaveOutDoorProcedure(db::connection(), outdoor::plainTables(), visit, stamp);
        }
    }
    Desk d;
    d.startNewEntry();
    d.type(u"txtOldYear"_s, year);
    d.type(u"txtYear"_s, u"5"_s);
    d.enter(u"txtRegistrationNo"_s);
    QCOMPARE(d.box(u"txtName"_s)->text(), name);
    d.box(u"mskTime"_s)->setText(time);
    desk::whenPicking({doctor});
    d.click(u"cmdConsult"_s);
    QCOMPARE(d.lines(), lines);
}

void tst_desk_charges::vaccinePass()
{
    support::Fixture fixture;
    workIn2026();
    desk::addVaccine(u"10"_s, u"MMR"_s, 300);
    desk::addVaccine(u"9"_s, u"BCG"_s, 0);
    desk::addVaccine(u"11"_s, u"POLIO"_s, 25.5);
    Desk d;
    startWithTwoLines(d);
    desk::whenPicking({u"POLIO"_s, u"BCG"_s});
    d.click(u"cmdVaccine"_s);
    QCOMPARE(d.lines().mid(2), (QStringList{u"V|BCG|0|9|10|"_s, u"V|POLIO|25.5|11|10|"_s}));

    desk::whenPicking({}, {u"BCG"_s, u"POLIO"_s});
    d.click(u"cmdVaccine"_s);
    QCOMPARE(d.lines(), (QStringList{u"P|DRESSING|40|P1|1|"_s, u"D|DR. SEN|300|3|3|"_s}));
}

void tst_desk_charges::totalsRemovalAndDiscount()
{
    support::Fixture fixture;
    workIn2026();
    Desk d;
    d.startNewEntry();
    d.addLine(u"A"_s, 100, u"1"_s, 1);
    d.addLine(u"B"_s, 50.5, u"2"_s, 1);
    d.addLine(u"C"_s, 20, u"3"_s, 1);
    d.grid()->setCurrentCell(2, 1);
    fixture.messages().planAnswer(ui::Answer::No);
    d.click(u"cmdRemove"_s);
    QCOMPARE(d.lines().size(), 3);
    QCOMPARE(d.box(u"txtTotal"_s)->text(), u"170.5"_s);
    QCOMPARE(desk::focusName(), u"txtProcedure"_s); // the grid, typing into its line

    d.form.setFormMode(kit::DocumentWindow::Modify); // the discount is open when modifying
    d.type(u"txtDiscount"_s, u"200"_s);
    d.enter(u"txtRemarks"_s);
    QCOMPARE(fixture.messages().lastText(), u"The discount cannot be more than the total."_s);
    QCOMPARE(desk::focusName(), u"txtDiscount"_s);
    d.type(u"txtDiscount"_s, u"20"_s);
    d.enter(u"txtRemarks"_s);
    QCOMPARE(d.box(u"txtTotalAmount"_s)->text(), u"150.5"_s);

    fixture.messages().planAnswer(ui::Answer::Yes);
    d.grid()->setCurrentCell(2, 1);
    d.click(u"cmdRemove"_s);
    QCOMPARE(d.lines(), (QStringList{u"P|A|100|1|1|"_s, u"P|C|20|3|1|"_s}));
    QCOMPARE(d.box(u"txtTotalAmount"_s)->text(), u"100"_s);
}

void tst_desk_charges::repricingByEdition_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("row"); // 1 the procedure line, 2 the consultation
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("byKey"); // F2 on the line, else a double click
    QTest::newRow("10: a consultation") << 10 << 2 << u"250.00"_s << false;
    QTest::newRow("13: not a consultation") << 13 << 2 << u"300"_s << false;
    QTest::newRow("15: a procedure") << 15 << 1 << u"250.00"_s << false;
    QTest::newRow("10: a consultation, by F2") << 10 << 2 << u"250.00"_s << true;
    QTest::newRow("15: a procedure, by F2") << 15 << 1 << u"250.00"_s << true;
}

void tst_desk_charges::repricingByEdition()
{
    QFETCH(int, edition);
    QFETCH(int, row);
    QFETCH(QString, amount);
    QFETCH(bool, byKey);
    support::Fixture fixture;
    workIn2026();
    fixture.setEdition(edition);
    Desk d;
    startWithTwoLines(d);
    fixture.messages().planInput(u" 250 "_s);
    if (byKey) {
        d.grid()->setFocus(Qt::TabFocusReason);
        d.grid()->setCurrentCell(row, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    } else {
        emit d.grid()->cellDoubleClicked(row, 1);
    }
    QCOMPARE(d.grid()->TextMatrix(row, 2), amount);
}

void tst_desk_charges::procedureTypedIntoTheGrid()
{
    support::Fixture fixture;
    workIn2026();
    desk::addProcedure(u"P1"_s, u"DRESSING"_s, 50, false);
    desk::addProcedure(u"P2"_s, u"INJECTION"_s, 20, true);
    Desk d;
    d.startNewEntry();
    kit::ChargeGrid *grid = d.grid();
    grid->setRows(2);
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentCell(1, 1);
    QLineEdit *box = d.box(u"txtProcedure"_s);
    QVERIFY(box->isVisible());
    QTest::keyClicks(box, u"dr"_s);
    QCOMPARE(box->text(), u"DR"_s);
    QVERIFY(d.form.findChild<ui::FlexGrid *>(u"msgHelpProcedure"_s)->isVisible());
    QTest::keyClick(box, Qt::Key_Return);
    // The name, its code, its fee; a fee that is not fixed may be typed over.
    QCOMPARE(grid->TextMatrix(1, 1), u"DRESSING"_s);
    QCOMPARE(grid->TextMatrix(1, 4), u"P1"_s);
    QCOMPARE(grid->TextMatrix(1, 2), u"50"_s);
    QCOMPARE(grid->TextMatrix(1, 5), u"N"_s);
    QCOMPARE(grid->Col(), 2);
    QLineEdit *amount = d.box(u"txtAmount"_s);
    QVERIFY(amount->isVisible());
    amount->selectAll();
    QTest::keyClicks(amount, u"65"_s);
    QTest::keyClick(amount, Qt::Key_Return); // on to the next line
    QCOMPARE(grid->TextMatrix(1, 2), u"65"_s);
    QCOMPARE(grid->Rows(), 3);
    QCOMPARE(grid->Row(), 2);
    QCOMPARE(d.box(u"txtTotal"_s)->text(), u"65"_s);
    QCOMPARE(d.lines().first(), u"|DRESSING|65|P1||"_s); // typed by name: no kind
}

void tst_desk_charges::typedNameTakesTheHighlightedProcedure_data()
{
    QTest::addColumn<int>("desk"); // an edition, or one of the named rows
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("keys"); // then, the box still open, another control is entered
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    const int enter = Qt::Key_Return;
    const int tab = Qt::Key_Tab;
    const int esc = Qt::Key_Escape;
    const QList<std::pair<const char *, int>> desks{{"outdoor desk", 101},
                                                    {"edition-10 desk", 10},
                                                    {"dental desk", dentalDesk},
                                                    {"typed registration desk", typedDesk},
                                                    {"lab cash desk", labCashDesk},
                                                    {"consultation desk", consultationDesk}};
    for (const auto &[name, desk] : desks) {
        // DR begins DRESSING; no name begins DRX, so the list stays on DRESSING.
        QTest::addRow("%s: letters past the last match, Enter", name)
            << desk << u"drx"_s << QList{enter} << u"DRESSING"_s << u"P1"_s;
        QTest::addRow("%s: letters past the last match, Tab", name)
            << desk << u"drx"_s << QList{tab} << u"DRESSING"_s << u"P1"_s;
        QTest::addRow("%s: letters past the last match, another control", name)
            << desk << u"drx"_s << QList<int>{} << u"DRESSING"_s << u"P1"_s;
        QTest::addRow("%s: the typing shown again by Esc, then Enter", name)
            << desk << u"drx"_s << QList{esc, enter} << u"DRESSING"_s << u"P1"_s;
        QTest::addRow("%s: nothing ever matched", name)
            << desk << u"zz"_s << QList{enter} << QString() << QString();
    }
}

// A name typed into a line's procedure box is never kept as free text: leaving the box by Enter,
// Tab or for another control takes the procedure the list highlights, the last one the letters
// matched, with its code; letters that never matched leave the line without a procedure.
void tst_desk_charges::typedNameTakesTheHighlightedProcedure()
{
    QFETCH(int, desk);
    QFETCH(QString, typed);
    QFETCH(QList<int>, keys);
    QFETCH(QString, name);
    QFETCH(QString, code);
    support::Fixture fixture;
    workIn2026();
    desk::addProcedure(u"P1"_s, u"DRESSING"_s, 50, false);
    desk::addProcedure(u"P2"_s, u"INJECTION"_s, 20, true);
    const core::OutdoorRules &rules = desk == dentalDesk         ? core::dentalDesk()
                                      : desk == typedDesk        ? core::typedRegistrationDesk()
                                      : desk == labCashDesk      ? core::labCashDesk()
                                      : desk == consultationDesk ? core::consultationDesk()
                                                                 : core::edition(desk).outdoor;
    Desk d({}, rules);
    d.startNewEntry();
    kit::ChargeGrid *grid = d.grid();
    const int col = grid->col(kit::LineRole::Description);
    grid->setRows(2);
    grid->setFocus(Qt::TabFocusReason); // where a new entry starts the grid
    d.button(u"cmdSave"_s)->setFocus(Qt::TabFocusReason);
    grid->setCurrentCell(1, col);
    grid->setFocus(Qt::TabFocusReason); // the box opens on the line's procedure
    QLineEdit *box = d.box(u"txtProcedure"_s);
    QVERIFY(box->isVisible());
    QTest::keyClicks(box, typed);
    for (const int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    if (box->isVisible())
        d.button(u"cmdSave"_s)->setFocus(Qt::MouseFocusReason);
    QVERIFY(!box->isVisible());
    QCOMPARE(grid->TextMatrix(1, col), name);
    QCOMPARE(grid->cell(1, kit::LineRole::Code).trimmed(), code);
}

void tst_desk_charges::referringDoctor_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");

    QTest::newRow("ra and Enter") << u"ra"_s << true << u"RAO"_s << u"2"_s;
    QTest::newRow("ra, then leaving") << u"ra"_s << false << u"RAO"_s << u"2"_s;
    QTest::newRow("no such doctor") << u"xyz"_s << false << u"XYZ"_s << QString();
    QTest::newRow("a full stop is typed, nothing shown")
        << u"dr."_s << false << u"DR."_s << QString();
    QTest::newRow("emptied") << QString() << false << QString() << QString();
}

void tst_desk_charges::referringDoctor()
{
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(QString, name);
    QFETCH(QString, code);
    support::Fixture fixture;
    workIn2026();
    desk::addDoctor(u"1"_s, u"MEHTA"_s, 100);
    desk::addDoctor(u"2"_s, u"RAO"_s, 100);
    desk::addDoctor(u"3"_s, u"RAVI"_s, 100);
    Desk d;
    d.startNewEntry();
    QLineEdit *ref = d.box(u"txtRef"_s);
    d.box(u"txtRefCode"_s)->setText(u"1"_s); // a doctor chosen before
    ref->setText(u"MEHTA"_s);
    d.type(u"txtRef"_s, typed);
    if (enter)
        QTest::keyClick(ref, Qt::Key_Return);
    d.enter(u"txtRemarks"_s);
    QCOMPARE(ref->text(), name);
    QCOMPARE(d.box(u"txtRefCode"_s)->text(), code);
    QCOMPARE(fixture.messages().shown.size(), 0);
}

void tst_desk_charges::categoryPlacements_data()
{
    QTest::addColumn<int>("lastVisitDaysAgo"); // the patient's visit with BPL; -1: none
    QTest::addColumn<QString>("lastVisitYear");
    QTest::addColumn<bool>("consultationFirst"); // a consultation whose code is GENERAL's
    QTest::addColumn<QStringList>("tick");
    QTest::addColumn<QStringList>("lines");

    const QString bpl = u"C|BPL|10|C1|11|"_s;
    const QString fileCharge = u"R|Registration Fees|50|0|7|"_s;
    QTest::newRow("a new patient: the fee and the file charge")
        << -1 << QString() << false << QStringList{u"BPL"_s} << QStringList{bpl, fileCharge};
    QTest::newRow("6 days after the patient's visit with it: free")
        << 6 << u"2026"_s << false << QStringList{u"BPL"_s} << QStringList{u"C|BPL|0|C1|11|"_s};
    QTest::newRow("7 days after: the fee, no file charge")
        << 7 << u"2026"_s << false << QStringList{u"BPL"_s} << QStringList{bpl};
    QTest::newRow("the same number last year, another patient")
        << 6 << u"2025"_s << false << QStringList{u"BPL"_s} << QStringList{bpl, fileCharge};
    QTest::newRow("two ticked: the first by name alone")
        << -1 << QString() << false << QStringList{u"GENERAL"_s, u"BPL"_s}
        << QStringList{bpl, fileCharge};
    QTest::newRow("behind a consultation")
        << -1 << QString() << true << QStringList{u"BPL"_s}
        << QStringList{u"D|DR. SEN|300|C2|3|"_s, bpl, fileCharge};
}

// Edition 12's category pass for the patient of Reg. No. 1: one category a visit, free within
// the validity days of this patient's visit of the year with it, then the registration-fee line
// with the file charge for a patient without such a visit. The same choice again changes
// nothing, Cancel places again (an empty line goes), nothing ticked takes the category, the
// registration fee and the empty lines out. BPL needs a card wherever its line stands.
void tst_desk_charges::categoryPlacements()
{
    QFETCH(int, lastVisitDaysAgo);
    QFETCH(QString, lastVisitYear);
    QFETCH(bool, consultationFirst);
    QFETCH(QStringList, tick);
    QFETCH(QStringList, lines);
    support::Fixture fixture;
    desk::startEdition12(fixture);
    core::globals().gdblFileChargeAmount = core::Money::whole(50);
    const QDate today = core::globals().gdtmToday;
    if (lastVisitDaysAgo >= 0) {
        desk::saveYearlyVisit(
            u"EARLIER"_s, u"1"_s, u"C1"_s, lastVisitYear, today.addDays(-lastVisitDaysAgo));
    }
    Desk d;
    d.startNewEntry();
    d.box(u"txtRegNo"_s)->setText(u"1"_s); // the patient's number of the year
    d.type(u"txtName"_s, u"meena"_s);
    if (consultationFirst)
        d.addLine(u"DR. SEN"_s, 300, u"C2"_s, 3);
    desk::whenPicking(tick);
    d.click(u"cmdCategory"_s);
    QCOMPARE(d.lines(), lines);

    desk::whenPicking({});
    d.click(u"cmdCategory"_s);
    QCOMPARE(d.lines(), lines);
    d.addLine({}, 0, {}, 0);
    desk::whenPicking({u"GENERAL"_s}, {}, false);
    d.click(u"cmdCategory"_s);
    QCOMPARE(d.lines(), lines);

    d.activate();
    fixture.messages().planAnswer(ui::Answer::No);
    d.click(u"cmdSave"_s);
    QCOMPARE(fixture.messages().texts(), QStringList{u"Cannot save - \nEnter Card No.\n"_s});
    QCOMPARE(desk::focusName(), u"txtCardNo"_s);

    desk::whenPicking({}, tick);
    d.click(u"cmdCategory"_s);
    QCOMPARE(d.lines(), consultationFirst ? lines.mid(0, 1) : QStringList());
}

// Edition 12's grid: the letters C, R and P; the heading row numbered, the registration-fee line
// on the running serial unraised, a later pass numbering every row; Enter on the last line's fee
// adds an empty line without opening a box; Remove on line 1 moves the lines up, an empty line
// staying.
void tst_desk_charges::gridUpkeep()
{
    support::Fixture fixture;
    desk::startEdition12(fixture);
    core::globals().gdblFileChargeAmount = core::Money::whole(50);
    desk::addProcedure(u"P1"_s, u"DRESSING"_s, 40);
    Desk d;
    d.startNewEntry();
    kit::ChargeGrid *grid = d.grid();
    const auto serials = [grid] {
        QStringList found;
        for (int row = 0; row < grid->Rows(); ++row)
            found << grid->cell(row, kit::LineRole::Serial);
        return found;
    };
    desk::whenPicking({u"BPL"_s});
    d.click(u"cmdCategory"_s);
    QCOMPARE(serials(), (QStringList{u"1"_s, u"2"_s, u"2"_s}));
    desk::whenPicking({u"DRESSING"_s});
    d.click(u"cmdProcedure"_s); // its button hidden, its pass kept
    QCOMPARE(serials(), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    QCOMPARE(d.lines(),
             (QStringList{u"C|BPL|10|C1|11|"_s,
                          u"R|Registration Fees|50|0|7|"_s,
                          u"P|DRESSING|40|P1|1|"_s}));

    d.activate();
    grid->setFocus();
    grid->setCurrentCell(3, grid->col(kit::LineRole::Amount));
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(grid->Rows(), 5);
    QCOMPARE(grid->Row(), 4);
    QCOMPARE(desk::focusName(), u"msgProcedure"_s);

    grid->setCurrentCell(1, grid->col(kit::LineRole::Description));
    fixture.messages().planAnswer(ui::Answer::Yes);
    d.click(u"cmdRemove"_s);
    QCOMPARE(
        d.lines(),
        (QStringList{
            u"R|Registration Fees|50|0|7|"_s, u"P|DRESSING|40|P1|1|"_s, u"|||||"_s, u"|||||"_s}));
    QCOMPARE(d.box(u"txtTotal"_s)->text(), u"90"_s);
}

void tst_desk_charges::everyKindOfLineComesBackAsSaved_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("entered");
    QTest::addColumn<QString>("total");

    QTest::newRow("general desk") << 1
                                  << QStringList{u"D|DR. SEN|300|3|3|"_s,
                                                 u"R|Registration Fees|70|0|7|"_s,
                                                 u"P|DRESSING|50|P1|1|"_s,
                                                 u"I|SUGAR|60.5|I1|4|C1"_s,
                                                 u"V|BCG|35|9|10|"_s}
                                  << u"515.5"_s;
    // The category first; the other kinds through their passes, whose buttons this desk hides;
    // an investigation at its own amount; the file charge alone as the registration fee.
    QTest::newRow("edition 12") << 12
                                << QStringList{u"C|GENERAL|20|C2|11|"_s,
                                               u"R|Registration Fees|20|0|7|"_s,
                                               u"D|DR. SEN|300|3|3|"_s,
                                               u"P|DRESSING|50|P1|1|"_s,
                                               u"I|SUGAR|999|I1|4|C1"_s,
                                               u"V|BCG|35|9|10|"_s}
                                << u"1424"_s;
}

// Every kind of line saved, loaded and saved again from Modify gives the same stored lines.
void tst_desk_charges::everyKindOfLineComesBackAsSaved()
{
    QFETCH(int, edition);
    QFETCH(QStringList, entered);
    QFETCH(QString, total);
    support::Fixture fixture;
    workIn2026();
    if (edition == 12)
        desk::startEdition12(fixture);
    else
        fixture.setEdition(edition);
    desk::chargeRegistration();
    desk::addDoctor(u"3"_s, u"DR. SEN"_s, 300, 500);
    desk::addProcedure(u"P1"_s, u"DRESSING"_s, 50);
    desk::addCentre(u"C1"_s, u"CITY LAB"_s);
    desk::addInvestigation(u"I1"_s, u"SUGAR"_s);
    desk::addRate(u"C1"_s, u"I1"_s, 60.5);
    desk::addVaccine(u"9"_s, u"BCG"_s, 35);
    Desk d;
    d.startNewEntry();
    d.type(u"txtAge"_s, u"42"_s);
    if (d.shown(u"txtPhone"_s))
        d.type(u"txtPhone"_s, u"98300 12345"_s);
    d.type(u"cboDisease"_s, u"fever"_s);
    d.fillPatient(u"every kind"_s, u"12, park street"_s);
    if (edition == 12) {
        desk::whenPicking({u"GENERAL"_s});
        d.click(u"cmdCategory"_s);
    }
    desk::whenPicking({u"DR. SEN"_s});
    d.click(u"cmdConsult"_s);
    desk::whenPicking({u"DRESSING"_s});
    d.click(u"cmdProcedure"_s);
    desk::whenPickingInvestigations({{1, u"SUGAR"_s}});
    d.click(u"cmdInvestigation"_s);
    desk::whenPicking({u"BCG"_s});
    d.click(u"cmdVaccine"_s);
    QCOMPARE(d.lines(), entered);
    QCOMPARE(d.box(u"txtTotalAmount"_s)->text(), total);
    if (edition == 1)
        d.saveScreenshot(u"outdoor-desk.png"_s);
    fixture.messages().planAnswer(ui::Answer::No);
    d.click(u"cmdSave"_s);
    const QString stored = u"SELECT SlNo, ProcCode, ProcFees, TypeCode, DiagCode"
                           u" FROM OutDoorProcBill ORDER BY SlNo"_s;
    const QStringList saved = desk::rows(stored);
    QCOMPARE(saved.size(), entered.size());

    d.click(u"cmdFirst"_s);
    QStringList loaded = entered;
    for (QString &line : loaded) // a stored registration fee is named by its kind
        line.replace(u"|Registration Fees|"_s, u"|Registration|"_s);
    QCOMPARE(d.lines(), loaded);
    QCOMPARE(d.box(u"txtTotalAmount"_s)->text(), total);
    d.click(u"cmdModiy"_s);
    fixture.messages().planAnswer(ui::Answer::No);
    d.click(u"cmdSave"_s);
    QCOMPARE(desk::rows(stored), saved);
    QCOMPARE(fixture.count(u"OutDoor"_s), 1);
}

// "..." takes the doctor named under the grid: one the master lacks is added to it under the
// next code, one it has keeps its code. "Add Item" gives a line for each OK until Cancel.
void tst_desk_charges::doctorLinesFromTheBoxesAndTheItemDialog()
{
    support::Fixture fixture;
    workIn2026();
    desk::addDoctor(u"7"_s, u"MEHTA"_s, 100);
    Desk d({}, core::edition(10).outdoor);
    d.startNewEntry();
    QVERIFY(!d.shown(u"txtItemCode"_s));
    d.type(u"txtItemName"_s, u"new doctor "_s); // typed freely while "Show Help" is off
    d.type(u"txtFees"_s, u"2a50"_s);
    d.click(u"cmdAddDrInList"_s);
    qobject_cast<QCheckBox *>(d.control(u"chkShowHelp"_s))->setChecked(true);
    d.type(u"txtItemName"_s, u"me"_s); // now the doctor list helps
    QVERIFY(d.control(u"msgHelpDoctor"_s)->isVisible());
    d.type(u"txtFees"_s, u"120.5"_s); // leaving the name picks the doctor
    QCOMPARE(d.box(u"txtItemCode"_s)->text(), u"7"_s);
    d.click(u"cmdAddDrInList"_s);
    d.click(u"cmdAddDrInList"_s); // no name: nothing
    QCOMPARE(desk::rows(u"SELECT Code, Name, Fees, Consultant, UserCode FROM Doctor"
                        u" ORDER BY Code"_s),
             (QStringList{u"7|MEHTA|100|1|"_s, u"8|new doctor|0|0|0000000000"_s}));
    QCOMPARE(d.lines(), (QStringList{u"D|new doctor |250|8|3|"_s, u"D|MEHTA|120.5|7|3|"_s}));
    QCOMPARE(d.box(u"txtItemName"_s)->text(), QString());
    QCOMPARE(desk::focusName(), u"txtItemName"_s);
    QCOMPARE(d.box(u"txtTotal"_s)->text(), u"370.5"_s);

    int shown = 0;
    QStringList totals; // as each dialog shows: the lines of the OKs before it counted
    std::function<void(QDialog *)> answer = [&](QDialog *dialog) {
        totals << d.box(u"txtTotal"_s)->text();
        if (++shown <= 3) {
            support::whenDialogShows(u"frmAddItemConsultant"_s, answer);
            support::child<QLineEdit>(*dialog, u"txtItemCode"_s)->setText(u"7"_s);
            support::child<QLineEdit>(*dialog, u"txtItemName"_s)->setText(u"MEHTA"_s);
            support::child<QLineEdit>(*dialog, u"txtFees"_s)->setText(QString::number(shown * 10));
            support::child<QPushButton>(*dialog, u"cmdOk"_s)->click();
        } else {
            support::child<QPushButton>(*dialog, u"cmdCancel"_s)->click();
        }
    };
    support::whenDialogShows(u"frmAddItemConsultant"_s, answer);
    d.click(u"cmdAddItem"_s);
    QCOMPARE(shown, 4);
    QCOMPARE(totals, (QStringList{u"370.5"_s, u"380.5"_s, u"400.5"_s, u"430.5"_s}));
    QCOMPARE(d.lines().mid(2),
             (QStringList{u"D|MEHTA|10|7|3|"_s, u"D|MEHTA|20|7|3|"_s, u"D|MEHTA|30|7|3|"_s}));
    for (int row = 3; row <= 5; ++row) // each numbered as its row
        QCOMPARE(d.grid()->cell(row, kit::LineRole::Serial), QString::number(row));
    QCOMPARE(d.box(u"txtTotal"_s)->text(), u"430.5"_s);
    QCOMPARE(fixture.count(u"Doctor"_s), 2);
}

// A procedure typed by keys into the dental desk's grid: a partial name and Enter take the
// highlighted procedure, an amount typed on its line and Esc give it back, Remove takes the line
// out and a move brings no value to another line. A line typed by name outlives the Procedure
// pass, is saved without a kind and comes back as a procedure.
void tst_desk_charges::typedLinesByKeys()
{
    support::Fixture fixture;
    workIn2026();
    desk::addProcedure(u"P1"_s, u"DRESSING"_s, 50, false);
    desk::addProcedure(u"P2"_s, u"INJECTION"_s, 20, true);
    Desk d({}, core::dentalDesk());
    d.startNewEntry();
    d.fillPatient(u"meena"_s, u"lake road"_s);
    d.enter(u"txtItemName"_s);
    kit::ChargeGrid *grid = d.grid();
    const auto amounts = [grid] {
        QStringList found;
        for (int row = 1; row < grid->Rows(); ++row)
            found << grid->cell(row, kit::LineRole::Amount);
        return found.join(u',');
    };
    fixture.messages().planAnswer(ui::Answer::Yes); // Remove
    fixture.messages().planAnswer(ui::Answer::No);  // Print Bill
    support::KeyFlow flow;
    flow.type(u"rao"_s, u"txtItemName"_s)
        .press(u"Tab"_s, u"txtFees"_s)
        .type(u"200"_s)
        .press(u"Tab"_s, u"cmdAddDrInList"_s)
        .press(u"Space"_s, u"txtItemName"_s)
        .check(u"the doctor's line"_s, [grid] { return grid->Rows() == 2; })
        .press(u"Shift+Tab, Shift+Tab"_s, u"msgProcedure"_s)
        .press(u"Down, Right"_s, u"txtProcedure"_s) // the doctor line's name
        .press(u"Return"_s, u"msgProcedure"_s)      // its fee is not typed
        .press(u"Return"_s, u"txtProcedure"_s)      // a new line
        .type(u"in"_s)
        .press(u"Return"_s, u"msgProcedure"_s) // INJECTION, a fixed fee
        .press(u"Return"_s, u"txtProcedure"_s)
        .type(u"dr"_s)
        .press(u"Return"_s, u"txtAmount"_s) // DRESSING, its fee open
        .type(u"65"_s)
        .press(u"Escape"_s)
        .check(u"the fee given back"_s, [&amounts] { return amounts() == u"200,20,50"_s; })
        .press(u"Alt+R"_s, u"msgProcedure"_s)
        .press(u"Up"_s)
        .check(u"no value on another line"_s, [&amounts] { return amounts() == u"200,20"_s; })
        .check(u"the typed line"_s, [&d] { return d.lines().value(1) == u"|INJECTION|20|P2||"_s; })
        .press(u"Left"_s, u"txtProcedure"_s) // a box leaves the grid by Tab
        .press(u"Shift+Tab, Shift+Tab, Shift+Tab"_s, u"cmdProcedure"_s)
        .press(u"Space"_s, u"lstProcedure"_s)
        .press(u"Alt+O"_s, u"cmdProcedure"_s) // nothing ticked: the typed line stays
        .check(u"two lines"_s, [&d] { return d.lines().size() == 2; })
        .press(u"Alt+S"_s, u"txtNewSnoYear"_s)
        .type(u"1"_s)
        .press(u"Tab"_s, u"txtOldYear"_s)
        .press(u"Tab"_s)
        .check(u"the visit shown"_s, [&d] { return d.form.mode() == kit::DocumentWindow::View; });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(desk::rows(u"SELECT SlNo, ProcCode, ProcFees, TypeCode FROM DentalOutDoorProcBill"
                        u" ORDER BY SlNo"_s),
             (QStringList{u"1|1|200|3"_s, u"2|P2|20|0"_s}));
    QCOMPARE(d.lines(), (QStringList{u"D|rao|200|1|3|"_s, u"P|INJECTION|20|P2|0|"_s}));
}

HOSPITAL_TEST(tst_desk_charges)
#include "tst_desk_charges.moc"

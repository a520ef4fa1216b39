#include "desk_driver.h"
#include "visit_samples.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <indoor/recording_host.h>
#include <outdoor/visit_store.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/settings/home.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/output/golden.h>
#include <support/registry.h>

#include <QDateEdit>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace platform;
using desk::Desk;

namespace {

// One step of a clerk's keys: keys pressed or text typed, and the control that has the focus
// after them; or a check of the desk between two steps.
struct KeyStep
{
    QString keys;
    QString text;
    QString focus;
    QString what;
    std::function<bool(Desk &, const RecordingHost *)> holds;
};
using KeySteps = QList<KeyStep>;

KeyStep press(const QString &keys, const QString &focus = {})
{
    return {keys, {}, focus, {}, {}};
}

KeyStep type(const QString &text, const QString &focus = {})
{
    return {{}, text, focus, {}, {}};
}

KeyStep check(const QString &what, std::function<bool(Desk &)> holds)
{
    return {{}, {}, {}, what, [holds](Desk &d, const RecordingHost *) { return holds(d); }};
}

// A check of the forms the main window was asked for.
KeyStep checkOpened(const QString &what, const QStringList &forms)
{
    return {{}, {}, {}, what, [forms](Desk &, const RecordingHost *host) {
                return host && host->forms() == forms;
            }};
}

// Whether the box shows the text.
std::function<bool(Desk &)> shows(const QString &name, const QString &text)
{
    return [name, text](Desk &d) { return d.box(name)->text() == text; };
}

// One run of keys: what the clerk does first (the box that has the focus, the answers planned),
// the keys, and what was stored and shown then.
struct KeyPhase
{
    std::function<void(Desk &, support::Fixture &)> before;
    KeySteps steps;
    std::function<void(Desk &, support::Fixture &, const RecordingHost *)> after;
};

// A desk taken by keys alone: its masters and stored visits, its row (empty: the edition's
// desk), the forms the main window records as they are opened, and the runs of keys.
struct KeyScript
{
    std::function<void(support::Fixture &)> setUp;
    std::function<const core::OutdoorRules &()> rules;
    QStringList offered;
    QList<KeyPhase> phases;
};

const outdoor::SaveStamp clerk{u"0000000000"_s, u"Administrator"_s, u"2026"_s};

void workIn(const QString &year)
{
    core::globals().gstrCurrentYear = year;
}

// The serial box takes the focus, the answers planned.
std::function<void(Desk &, support::Fixture &)> fromSerialBox(const QList<ui::Answer> &answers)
{
    return [answers](Desk &d, support::Fixture &fixture) {
        d.box(u"txtNewSnoYear"_s)->setFocus();
        for (const ui::Answer answer : answers)
            fixture.messages().planAnswer(answer);
    };
}

// Tab down the patient of a desk that lists the first address lines, from the salutation to the
// referring doctor's box, typing the name, the age and the first address line where given; the
// boxes between the address and the doctor are the desk's.
KeySteps listAddressPatient(const QString &name,
                            const QString &age,
                            const QString &add1,
                            const QStringList &beforeDoctor)
{
    KeySteps steps{press(u"Tab"_s, u"cboSalutation"_s), press(u"Tab"_s, u"txtName"_s)};
    if (!name.isEmpty())
        steps << type(name);
    steps << press(u"Tab"_s, u"txtFHName"_s) << press(u"Tab"_s, u"txtAge"_s);
    if (!age.isEmpty())
        steps << type(age);
    steps << press(u"Tab"_s, u"cboPeriod"_s) << press(u"Tab"_s, u"cboSex"_s)
          << press(u"Tab"_s, u"cboAddress"_s);
    if (!add1.isEmpty())
        steps << type(add1);
    steps << press(u"Tab"_s, u"txtAdd2"_s) << press(u"Tab"_s, u"txtAdd3"_s);
    for (const QString &box : beforeDoctor)
        steps << press(u"Tab"_s, box);
    return steps << press(u"Tab"_s, u"txtRef"_s);
}

// The same for a desk whose address is typed into three boxes.
KeySteps boxesAddressPatient(const QString &name, const QString &age, const QString &add1)
{
    KeySteps steps{press(u"Tab"_s, u"cboSalutation"_s), press(u"Tab"_s, u"txtName"_s)};
    if (!name.isEmpty())
        steps << type(name);
    steps << press(u"Tab"_s, u"txtFHName"_s) << press(u"Tab"_s, u"txtAge"_s);
    if (!age.isEmpty())
        steps << type(age);
    steps << press(u"Tab"_s, u"cboPeriod"_s) << press(u"Tab"_s, u"cboSex"_s)
          << press(u"Tab"_s, u"txtAdd1"_s);
    if (!add1.isEmpty())
        steps << type(add1);
    return steps << press(u"Tab"_s, u"txtAdd2"_s) << press(u"Tab"_s, u"txtAdd3"_s)
                 << press(u"Tab"_s, u"txtRef"_s);
}

// Space on the charge button that has the focus opens its pick list; the entry beginning with
// the letter is ticked and OK gives the focus back to the button.
KeySteps pickByKeys(const QString &button, const QString &letter)
{
    return {press(u"Space"_s, u"lstProcedure"_s), type(letter), press(u"Alt+O"_s, button)};
}

// The same for the investigations of the first centre.
KeySteps investigationsByKeys(const QString &letter)
{
    return {press(u"Space"_s, u"msgName"_s), // the centres
            press(u"Tab"_s, u"lstProcedure(1)"_s),
            type(letter),
            press(u"Alt+O"_s, u"cmdInvestigation"_s)};
}

// A clerk's visit typed by the keyboard alone: Tab follows the desk from the serial down the
// patient to the charges; each charge button's pick list is ticked by keys; Alt+S saves; the
// serial typed again shows the visit; Alt+A hands it to the admission window.
KeyScript generalDesk()
{
    KeyScript script;
    script.setUp = [](support::Fixture &) {
        workIn(u"2026"_s);
        desk::addDoctor(u"3"_s, u"DR. SEN"_s, 300, 300);
        desk::addDoctor(u"4"_s, u"ANIL"_s, 100, 100);
        desk::addProcedure(u"P1"_s, u"DRESSING"_s, 50);
        desk::addCentre(u"C1"_s, u"CITY LAB"_s);
        desk::addInvestigation(u"I1"_s, u"SUGAR"_s);
        desk::addRate(u"C1"_s, u"I1"_s, 60);
    };
    script.offered = {u"frmIndoorPatient"_s};
    KeyPhase phase;
    phase.before = fromSerialBox({ui::Answer::No}); // Print Bill
    phase.steps =
        KeySteps{press(u"Tab"_s, u"txtOldYear"_s), // a blank serial: a new visit
                 check(u"a new entry"_s,
                       [](Desk &d) { return d.form.mode() == kit::DocumentWindow::NewEntry; }),
                 press(u"Tab"_s, u"txtYear"_s),
                 press(u"Tab"_s, u"dtpDate"_s),
                 press(u"Tab"_s, u"mskTime"_s),
                 press(u"Tab"_s, u"txtRegistrationNo"_s)}
        + listAddressPatient(u"asha devi"_s,
                             u"34"_s,
                             u"park street"_s,
                             {u"txtPhone"_s, u"txtNationality"_s, u"cboDisease"_s})
        + KeySteps{type(u"an"_s),
                   press(u"Return"_s, u"txtRef"_s), // chooses the doctor
                   press(u"Tab"_s, u"cmdConsult"_s)}
        + pickByKeys(u"cmdConsult"_s, u"D"_s) // the name found is the one chosen
        + KeySteps{press(u"Tab"_s, u"cmdProcedure"_s)} + pickByKeys(u"cmdProcedure"_s, u"D"_s)
        + KeySteps{press(u"Tab"_s, u"cmdInvestigation"_s)} + investigationsByKeys(u"S"_s)
        + KeySteps{check(u"three lines"_s, [](Desk &d) { return d.grid()->Rows() == 4; }),
                   press(u"Alt+S"_s, u"txtNewSnoYear"_s),
                   type(u"1"_s),
                   press(u"Tab"_s), // the visit shows
                   check(u"the visit shown"_s,
                         [](Desk &d) { return d.form.mode() == kit::DocumentWindow::View; }),
                   press(u"Alt+A"_s)};
    phase.after = [](Desk &d, support::Fixture &fixture, const RecordingHost *host) {
        QCOMPARE(fixture.messages().texts(), QStringList{u"Print Bill"_s});
        QCOMPARE(desk::rows(u"SELECT SnoYear, Name, Age, Sex, Add1, RefDr FROM OutDoor"_s),
                 QStringList{u"1|ASHA DEVI|34|F|PARK STREET|4"_s}); // "Mrs." gave the sex
        const QStringList lines{
            u"D|DR. SEN|300|3|3|"_s, u"P|DRESSING|50|P1|1|"_s, u"I|SUGAR|60|I1|4|C1"_s};
        QCOMPARE(d.lines(), lines);
        QCOMPARE(d.box(u"txtRef"_s)->text(), u"ANIL"_s);
        QCOMPARE(host->forms(), QStringList{u"frmIndoorPatient"_s});
        const core::OpenFor &admission = host->opened.first().openFor;
        QCOMPARE(admission.mode, core::OpenMode::Outdoor);
        QCOMPARE(admission.documentNo, u"1"_s);
        QCOMPARE(admission.year, u"2026"_s);
        QCOMPARE(admission.patientCode, d.box(u"txtPatientCode"_s)->text());
    };
    script.phases = {phase};
    return script;
}

// A new visit typed by keys with "Prescription" ticked at edition 10's desk: its save opens the
// pad for it before "Print Bill"; shown again, Alt+P opens the pad for it once more.
KeyScript prescriptionTicked()
{
    KeyScript script;
    script.setUp = [](support::Fixture &) {
        workIn(u"2026"_s);
        desk::addVaccine(u"9"_s, u"TETANUS"_s, 30);
    };
    script.rules = []() -> const core::OutdoorRules & { return core::edition(10).outdoor; };
    script.offered = {u"frmPrescription"_s};
    KeyPhase phase;
    phase.before = fromSerialBox({ui::Answer::No}); // Print Bill
    phase.steps =
        KeySteps{press(u"Tab"_s, u"txtOldYear"_s),
                 press(u"Tab"_s, u"txtYear"_s), // leaving the year: a blank serial is a new visit
                 check(u"a new entry"_s,
                       [](Desk &d) { return d.form.mode() == kit::DocumentWindow::NewEntry; }),
                 press(u"Tab"_s, u"mskTime"_s), // the date stays closed
                 press(u"Tab"_s, u"chkPrescription"_s),
                 press(u"Space"_s, u"chkPrescription"_s)}
        + listAddressPatient(u"meena"_s, {}, u"lake road"_s, {u"cboDisease"_s})
        + KeySteps{press(u"Tab"_s, u"cmdVaccine"_s)} + pickByKeys(u"cmdVaccine"_s, u"T"_s)
        + KeySteps{
            press(u"Alt+S"_s, u"txtNewSnoYear"_s),
            checkOpened(u"the pad opened for the visit"_s, QStringList{u"frmPrescription"_s}),
            type(u"1"_s),
            press(u"Tab"_s, u"txtOldYear"_s),
            press(u"Tab"_s),
            check(u"the visit shown"_s,
                  [](Desk &d) { return d.form.mode() == kit::DocumentWindow::View; }),
            press(u"Alt+P"_s)};
    phase.after = [](Desk &d, support::Fixture &fixture, const RecordingHost *host) {
        QCOMPARE(fixture.messages().texts(), QStringList{u"Print Bill"_s});
        QCOMPARE(desk::rows(u"SELECT SnoYear, Name, Add1 FROM OutDoor"_s),
                 QStringList{u"1|MEENA|lake road"_s});
        QCOMPARE(d.lines(), QStringList{u"V|TETANUS|30|9|10|"_s});
        QCOMPARE(host->forms(), (QStringList{u"frmPrescription"_s, u"frmPrescription"_s}));
        for (const RecordingHost::Opened &pad : std::as_const(host->opened)) {
            QCOMPARE(pad.openFor.patientCode, u"1"_s);
            QCOMPARE(pad.openFor.year, u"2026"_s);
            QCOMPARE(pad.openFor.documentNo, u"1"_s);
        }
    };
    script.phases = {phase};
    return script;
}

// The two visits of the monthly serials' scripts, each with its bill's question: the first of a
// new patient and the second of the same patient, numbered 1 and 2 in the year and the month.
void twoVisitsOfOnePatientStored(Desk &, support::Fixture &fixture, const RecordingHost *)
{
    QCOMPARE(fixture.messages().texts(), (QStringList{u"Print Bill"_s, u"Print Bill"_s}));
    QCOMPARE(desk::rows(u"SELECT SnoYear, SnoMonth, Name, OldPatientCode FROM OutDoor"
                        u" ORDER BY VAL(SnoYear)"_s),
             (QStringList{u"1|1|MEENA|1"_s, u"2|2|MEENA|1"_s}));
}

// Edition 10's desk: a new patient's visit, then the same patient's second visit by the serial of
// the first; as each is entered, S.No. (Monthly) shows the number its save gives.
KeyScript editionTenMonthlySerials()
{
    KeyScript script;
    script.setUp = [](support::Fixture &) {
        workIn(u"2026"_s);
        desk::addVaccine(u"9"_s, u"TETANUS"_s, 30);
    };
    script.rules = []() -> const core::OutdoorRules & { return core::edition(10).outdoor; };
    const auto visit = [](const QString &oldSerial, const QString &name, const QString &monthly) {
        KeySteps steps{press(u"Tab"_s, u"txtOldYear"_s), press(u"Tab"_s, u"txtYear"_s)};
        if (!oldSerial.isEmpty())
            steps << type(oldSerial);
        steps << press(u"Tab"_s, u"mskTime"_s) // leaving the old serial: the new visit
              << check(u"the monthly serial its save gives"_s, shows(u"txtMonth"_s, monthly))
              << press(u"Tab"_s, u"chkPrescription"_s);
        return steps
               + listAddressPatient(
                   name, {}, name.isEmpty() ? QString() : u"lake road"_s, {u"cboDisease"_s})
               + KeySteps{press(u"Tab"_s, u"cmdVaccine"_s)} + pickByKeys(u"cmdVaccine"_s, u"T"_s)
               + KeySteps{press(u"Alt+S"_s, u"txtNewSnoYear"_s)};
    };
    KeyPhase phase;
    phase.before = fromSerialBox({ui::Answer::No, ui::Answer::No}); // Print Bill, twice
    phase.steps = visit({}, u"meena"_s, u"1"_s) + visit(u"1"_s, {}, u"2"_s);
    phase.after = twoVisitsOfOnePatientStored;
    script.phases = {phase};
    return script;
}

// Edition 5's desk, the general one: a new patient's visit, then the same patient's second visit
// by the serial of the first; the second shows the monthly serial its save gives, not the first
// visit's.
KeyScript editionFiveMonthlySerials()
{
    KeyScript script;
    script.setUp = [](support::Fixture &) {
        workIn(u"2026"_s);
        desk::addProcedure(u"P1"_s, u"DRESSING"_s, 50);
    };
    script.rules = []() -> const core::OutdoorRules & { return core::edition(5).outdoor; };
    const auto visit = [](const QString &oldSerial, const QString &name, const QString &monthly) {
        KeySteps steps{press(u"Tab"_s, u"txtOldYear"_s), press(u"Tab"_s, u"txtYear"_s)};
        if (!oldSerial.isEmpty())
            steps << type(oldSerial);
        steps << press(u"Tab"_s, u"dtpDate"_s) // leaving the old serial: the patient taken
              << check(u"the monthly serial its save gives"_s, shows(u"txtMonth"_s, monthly))
              << press(u"Tab"_s, u"mskTime"_s) << press(u"Tab"_s, u"txtRegistrationNo"_s);
        return steps
               + listAddressPatient(name,
                                    {},
                                    name.isEmpty() ? QString() : u"lake road"_s,
                                    {u"txtPhone"_s, u"txtNationality"_s, u"cboDisease"_s})
               + KeySteps{press(u"Tab, Tab"_s, u"cmdProcedure"_s)}
               + pickByKeys(u"cmdProcedure"_s, u"D"_s)
               + KeySteps{press(u"Alt+S"_s, u"txtNewSnoYear"_s)};
    };
    KeyPhase phase;
    phase.before = fromSerialBox({ui::Answer::No, ui::Answer::No}); // Print Bill, twice
    phase.steps = visit({}, u"meena"_s, {}) + visit(u"1"_s, {}, u"2"_s);
    phase.after = twoVisitsOfOnePatientStored;
    script.phases = {phase};
    return script;
}

// Edition 10's desk: doctors made in the master while the desk stands open are offered by its
// doctor lists, by the first letter of the name in any script, and Enter takes the one
// highlighted: the referring doctor by a letter in Devanagari; the doctor under the grid, with
// Show Help ticked, and his fee for a line.
KeyScript doctorsAddedMeanwhile()
{
    KeyScript script;
    script.setUp = [](support::Fixture &) {
        workIn(u"2026"_s);
        desk::addDoctor(u"1"_s, u"MEHTA"_s, 100);
    };
    script.rules = []() -> const core::OutdoorRules & { return core::edition(10).outdoor; };
    KeyPhase referring;
    referring.before = [](Desk &d, support::Fixture &fixture) {
        fromSerialBox({})(d, fixture);
        desk::addDoctor(u"5"_s, u"RAKESH"_s, 300);
        desk::addDoctor(u"6"_s, u"\u0930\u092E\u0947\u0936"_s, 200); // "रमेश"
    };
    referring.steps =
        KeySteps{press(u"Tab"_s, u"txtOldYear"_s),
                 press(u"Tab"_s, u"txtYear"_s),
                 press(u"Tab"_s, u"mskTime"_s),
                 press(u"Tab"_s, u"chkPrescription"_s)}
        + listAddressPatient(u"meena"_s, {}, u"lake road"_s, {u"cboDisease"_s})
        + KeySteps{type(u"\u0930"_s, u"txtRef"_s),
                   check(u"the list open on the name"_s,
                         [](Desk &d) { return d.control(u"msgHelpRef"_s)->isVisible(); }),
                   press(u"Return"_s, u"txtRef"_s),
                   check(u"the doctor taken"_s, [](Desk &d) {
                       return d.box(u"txtRefCode"_s)->text() == u"6"
                              && d.box(u"txtRef"_s)->text() == u"\u0930\u092E\u0947\u0936";
                   })};
    referring.after = [](Desk &, support::Fixture &, const RecordingHost *) {};
    KeyPhase underTheGrid;
    underTheGrid.before = [](Desk &d, support::Fixture &) { d.enter(u"chkShowHelp"_s); };
    underTheGrid.steps = {press(u"Space"_s, u"chkShowHelp"_s),
                          press(u"Tab"_s, u"txtItemName"_s),
                          type(u"rak"_s),
                          check(u"the list open on the name"_s,
                                [](Desk &d) { return d.control(u"msgHelpDoctor"_s)->isVisible(); }),
                          press(u"Return"_s, u"txtItemName"_s),
                          check(u"the doctor taken"_s,
                                [](Desk &d) {
                                    return d.box(u"txtItemCode"_s)->text() == u"5"
                                           && d.box(u"txtItemName"_s)->text() == u"RAKESH";
                                }),
                          press(u"Tab"_s, u"txtFees"_s),
                          type(u"300"_s),
                          press(u"Tab"_s, u"cmdAddDrInList"_s),
                          press(u"Space"_s, u"txtItemName"_s)};
    underTheGrid.after = [](Desk &d, support::Fixture &fixture, const RecordingHost *) {
        QCOMPARE(d.lines(), QStringList{u"D|RAKESH|300|5|3|"_s});
        QCOMPARE(fixture.messages().texts(), QStringList());
    };
    script.phases = {referring, underTheGrid};
    return script;
}

// Edition 7's desk by keys alone, on a working date in the next calendar year of the financial
// year: leaving the serial box on the number it proposes (the serials run on from last year's)
// opens a new visit; the time is typed with the patient, the referring doctor and the
// organisation are picked by their first letters, each pick list places its line; the save
// registers nobody and keeps the organisation, the lines' calendar year and their centre. The
// serial typed again shows the visit, which is modified and then stepped to with >|.
KeyScript editionSeven()
{
    KeyScript script;
    script.setUp = [](support::Fixture &fixture) {
        fixture.setEdition(7);
        workIn(u"2026"_s);
        core::globals().gdtmToday = QDate(2027, 3, 10);
        core::globals().gdblFileChargeAmount = core::Money::whole(20);
        outdoor::SaveStamp lastYear = clerk;
        lastYear.currentYear = u"2025"_s;
        outdoor::SaveOutDoorProcedure(db::connection(),
                                      outdoor::allYearsTables(),
                                      samples::firstVisit(u"LAST YEAR"_s, QDate(2026, 3, 2)),
                                      lastYear);
        desk::addDoctor(u"3"_s, u"DR. SEN"_s, 300, 500);
        desk::addDoctor(u"4"_s, u"ANIL"_s, 100, 100);
        desk::addProcedure(u"P1"_s, u"DRESSING"_s, 50);
        desk::addCentre(u"C1"_s, u"CITY LAB"_s);
        desk::addInvestigation(u"I1"_s, u"SUGAR"_s);
        db::run(db::connection(), u"UPDATE Investigation SET Amount = 60"_s);
        db::run(db::connection(),
                u"INSERT INTO Organisation (Code, Name) VALUES ('7', 'CITY MILLS'),"
                u" ('8', 'COAL BOARD')"_s);
    };
    KeyPhase phase;
    phase.before = [](Desk &d, support::Fixture &fixture) {
        QCOMPARE(d.form.objectName(), u"frmOutDoorAllMirvolan"_s);
        QCOMPARE(d.form.windowTitle(), u"Out Door"_s);
        fromSerialBox({ui::Answer::No,   // Print Bill
                       ui::Answer::No})( // Print Bill, after the modification
            d,
            fixture);
    };
    phase.steps =
        KeySteps{check(u"the next serial proposed"_s,
                       [](Desk &d) {
                           return shows(u"txtNewSnoYear"_s, u"2"_s)(d)
                                  && shows(u"txtOldYear"_s, u"2027"_s)(d);
                       }),
                 press(u"Tab"_s, u"txtOldYear"_s),
                 check(u"a new entry"_s,
                       [](Desk &d) { return d.form.mode() == kit::DocumentWindow::NewEntry; }),
                 press(u"Tab"_s, u"txtYear"_s),
                 press(u"Tab"_s, u"mskTime"_s), // the date is closed
                 type(u"1030"_s)}
        + boxesAddressPatient(u"asha devi"_s, u"34"_s, u"Park Street"_s)
        + KeySteps{type(u"an"_s),
                   press(u"Return"_s, u"txtRef"_s),
                   press(u"Tab"_s, u"txtOrg"_s),
                   type(u"co"_s),
                   press(u"Return"_s, u"txtOrg"_s),
                   press(u"Tab"_s, u"txtRemarks"_s),
                   press(u"Tab"_s, u"cmdConsult"_s)}
        + pickByKeys(u"cmdConsult"_s, u"D"_s) + KeySteps{press(u"Tab"_s, u"cmdProcedure"_s)}
        + pickByKeys(u"cmdProcedure"_s, u"D"_s) + KeySteps{press(u"Tab"_s, u"cmdInvestigation"_s)}
        + investigationsByKeys(u"S"_s)
        + KeySteps{
            check(u"four lines"_s,
                  [](Desk &d) {
                      d.saveScreenshot(u"outdoor-desk-edition-7.png"_s);
                      return d.grid()->Rows() == 5;
                  }),
            press(u"Alt+S"_s, u"txtNewSnoYear"_s),
            check(u"the next serial proposed"_s, shows(u"txtNewSnoYear"_s, u"3"_s)),
            type(u"2"_s),
            press(u"Tab"_s),
            check(u"the visit shown"_s,
                  [](Desk &d) {
                      return d.form.mode() == kit::DocumentWindow::View
                             && shows(u"txtName"_s, u"ASHA DEVI"_s)(d)
                             && shows(u"txtMonth"_s, u"2"_s)(d) // its own monthly serial
                             && shows(u"txtOrg"_s, u"COAL BOARD"_s)(d) && d.enabled(u"txtOrg"_s)
                             && !d.enabled(u"fraDetail"_s);
                  }),
            press(u"Alt+M"_s, u"cboSalutation"_s),
            press(u"Tab"_s, u"txtName"_s),
            type(u"asha rani"_s),
            press(u"Alt+S"_s, u"txtNewSnoYear"_s),
            // Leaving the serial opens a new entry; Shift+Tab from the first box goes round to
            // the last command, which the new entry shows too.
            press(u"Shift+Tab"_s, u"cmdClose"_s),
            check(u"a new entry"_s,
                  [](Desk &d) { return d.form.mode() == kit::DocumentWindow::NewEntry; }),
            press(u"Shift+Tab, Shift+Tab, Shift+Tab"_s, u"cmdLast"_s), // past Cancel and Save
            press(u"Space"_s),
            check(u"the last visit shown"_s, [](Desk &d) {
                return d.form.mode() == kit::DocumentWindow::View
                       && shows(u"txtNewSnoYear"_s, u"2"_s)(d) && shows(u"txtMonth"_s, u"2"_s)(d)
                       && shows(u"txtName"_s, u"ASHA RANI"_s)(d)
                       && shows(u"txtRef"_s, u"ANIL"_s)(d);
            })};
    phase.after = [](Desk &d, support::Fixture &fixture, const RecordingHost *) {
        QCOMPARE(fixture.messages().texts(), (QStringList{u"Print Bill"_s, u"Print Bill"_s}));
        // The monthly serial goes on from last year's March; no registration is made.
        QCOMPARE(
            desk::rows(u"SELECT SnoYear, SnoMonth, fYear, Name, Age, Add1, RefDr, OrgCode, RegNo,"
                       u" TimeHr, timeMin, Day, Month, Year FROM OutDoor WHERE SnoYear = '2'"_s),
            QStringList{u"2|2|2026|ASHA RANI|34|Park Street|4|8||10|30|10|03|2027"_s});
        QCOMPARE(fixture.count(u"Registration"_s), 1); // last year's visit's
        QCOMPARE(desk::rows(u"SELECT SlNo, ProcCode, ProcFees, TypeCode, Year, fYear, DiagCode"
                            u" FROM OutDoorProcBill WHERE SnoYear = '2' ORDER BY SlNo"_s),
                 (QStringList{u"1|3|300|3|2027|2026|"_s,
                              u"2|0|20|7|2027|2026|"_s,
                              u"3|P1|50|1|2027|2026|"_s,
                              u"4|I1|60|4|2027|2026|C1"_s}));
        QCOMPARE(desk::rows(u"SELECT SnoOldYear, BillNo, BillFees, fYear FROM OutDoorProc"
                            u" WHERE SnoYear = '2'"_s),
                 QStringList{u"2||430|2026"_s});
        QCOMPARE(d.lines(),
                 (QStringList{u"D|DR. SEN|300|3|3|"_s,
                              u"R|Registration|20|0|7|"_s,
                              u"P|DRESSING|50|P1|1|"_s,
                              u"I|SUGAR|60|I1|4|C1"_s}));
    };
    script.phases = {phase};
    return script;
}

// The desk with a typed registration number, which no menu opens, by keys alone in edition 1:
// leaving the bill number on the one it proposes opens a new visit; the registration number typed
// finds no earlier visit, so the time is the clerk's; a consultation at 14:40 (the normal
// registration fee of that band, without the file charge and whatever the company's switch says)
// and a procedure typed by name are saved without a financial year and printed as the text bill.
// Four days later the same number brings the patient back for a visit whose registration fee is the
// morning/evening one within the validity; that later visit, typed by its bill number, shows and
// keeps its own date when modified.
KeyScript typedRegistration()
{
    KeyScript script;
    script.setUp = [](support::Fixture &fixture) {
        fixture.setEdition(1);
        workIn(u"2026"_s);
        desk::chargeRegistration();
        auto &globals = core::globals();
        globals.gblnChargeRegFeesForOutDoor = false; // plays no part at this desk
        globals.gdtmToday = QDate(2026, 6, 15);
        globals.gstrCName = u"DURVIAN HOSPITAL"_s;
        desk::addDoctor(u"3"_s, u"DR. SEN"_s, 300, 500);
        desk::addProcedure(u"P1"_s, u"DRESSING"_s, 40, false);
    };
    script.rules = &core::typedRegistrationDesk;
    KeyPhase first;
    first.before = [](Desk &d, support::Fixture &fixture) {
        QCOMPARE(d.form.objectName(), u"frmOutDoorAllWithRegNo"_s);
        fromSerialBox({ui::Answer::Yes})(d, fixture); // Print Bill
    };
    first.steps =
        KeySteps{press(u"Tab"_s, u"txtRegNo"_s),
                 check(u"a new entry"_s,
                       [](Desk &d) { return d.form.mode() == kit::DocumentWindow::NewEntry; }),
                 type(u"R-17"_s),
                 press(u"Tab"_s, u"mskTime"_s), // the date is passed by
                 type(u"1440"_s)}
        + boxesAddressPatient(u"ramesh"_s, u"40"_s, u"Lake Road"_s)
        + KeySteps{press(u"Tab"_s, u"txtRemarks"_s),
                   type(u"first visit"_s),
                   press(u"Tab"_s, u"cmdConsult"_s)}
        + pickByKeys(u"cmdConsult"_s, u"D"_s)
        + KeySteps{press(u"Tab, Tab, Tab, Tab"_s, u"msgProcedure"_s),
                   press(u"Down, Down, Right"_s, u"txtProcedure"_s),
                   press(u"Return"_s, u"msgProcedure"_s),
                   press(u"Return"_s, u"txtProcedure"_s), // a new line
                   type(u"dr"_s),
                   press(u"Return"_s, u"txtAmount"_s), // its fee open
                   type(u"45"_s),
                   press(u"Return"_s),
                   check(u"three lines"_s,
                         [](Desk &d) {
                             d.saveScreenshot(u"outdoor-desk-typed-registration.png"_s);
                             return d.lines().size() >= 3;
                         }),
                   press(u"Alt+S"_s, u"txtNewSnoYear"_s),
                   check(u"the registration number kept"_s, shows(u"txtRegNo"_s, u"R-17"_s))};
    first.after = [](Desk &, support::Fixture &fixture, const RecordingHost *) {
        QCOMPARE(fixture.messages().texts(), QStringList{u"Print Bill"_s});
        const QByteArray bill = support::fileBytes(platform::settings::homeFile(u"ODPBill.txt"_s));
        QVERIFY(bill.contains("395.00")); // 300 + 50 + 45
        QVERIFY(support::matchesGolden(u"typed_registration_desk_bill.txt"_s, bill));
    };
    KeyPhase later;
    later.before = [](Desk &d, support::Fixture &fixture) {
        core::globals().gdtmToday = QDate(2026, 6, 19);
        d.click(u"cmdCancel"_s);         // the desk cleared on the new working date
        fromSerialBox({ui::Answer::No,   // Print Bill
                       ui::Answer::No})( // Print Bill, after the modification
            d,
            fixture);
    };
    later.steps =
        KeySteps{press(u"Tab"_s, u"txtRegNo"_s),
                 press(u"Tab"_s, u"mskTime"_s), // the number brings the patient back
                 check(u"the patient brought back"_s,
                       [](Desk &d) {
                           return shows(u"txtName"_s, u"RAMESH"_s)(d)
                                  && shows(u"txtYear"_s, u"1"_s)(d)
                                  && shows(u"txtRemarks"_s, u"first visit"_s)(d);
                       }),
                 type(u"1435"_s)}
        + boxesAddressPatient({}, {}, {})
        + KeySteps{press(u"Tab"_s, u"txtRemarks"_s), press(u"Tab"_s, u"cmdConsult"_s)}
        + pickByKeys(u"cmdConsult"_s, u"D"_s)
        + KeySteps{
            check(u"the fees within the validity"_s,
                  [](Desk &d) {
                      return d.lines()
                             == QStringList{u"D|DR. SEN|300|3|3|"_s,
                                            u"R|Registration Fees|75|0|7|"_s};
                  }),
            press(u"Alt+S"_s, u"txtNewSnoYear"_s),
            type(u"2"_s),
            press(u"Tab"_s),
            check(u"the later visit shown with its own date"_s,
                  [](Desk &d) {
                      return d.form.mode() == kit::DocumentWindow::View
                             && d.control(u"dtpDate"_s)->property("date").toDate()
                                    == QDate(2026, 6, 19)
                             && shows(u"txtYear"_s, u"1"_s)(d)
                             && shows(u"txtRegNo"_s, u"R-17"_s)(d);
                  }),
            check(u"the discount closed"_s, [](Desk &d) { return !d.enabled(u"fraDiscount"_s); }),
            press(u"Alt+M"_s, u"cboSalutation"_s),
            check(u"the discount open to the modification"_s,
                  [](Desk &d) { return d.enabled(u"fraDiscount"_s) && d.shown(u"txtDiscount"_s); }),
            press(u"Tab"_s, u"txtName"_s),
            type(u"ramesh kumar"_s),
            press(u"Alt+S"_s, u"txtNewSnoYear"_s)};
    later.after = [](Desk &, support::Fixture &fixture, const RecordingHost *) {
        QCOMPARE(desk::rows(u"SELECT SnoYear, BillNo, RegNo, fYear, Day, Month, Year, Name, TimeHr,"
                            u" timeMin FROM OutDoor ORDER BY VAL(SnoYear)"_s),
                 (QStringList{u"1|1|R-17||15|06|2026|RAMESH|14|40"_s,
                              u"2|2|R-17||19|06|2026|RAMESH KUMAR|14|35"_s}));
        QCOMPARE(fixture.count(u"Registration"_s), 0);
        QCOMPARE(desk::rows(u"SELECT SnoYear, SnoOldYear, BillNo, BillFees, fYear FROM OutDoorProc"
                            u" ORDER BY VAL(SnoYear)"_s),
                 (QStringList{u"1|1||395|"_s, u"2|1||375|"_s}));
        QCOMPARE(desk::rows(u"SELECT SnoYear, SlNo, ProcCode, ProcFees, TypeCode, Year, fYear"
                            u" FROM OutDoorProcBill ORDER BY VAL(SnoYear), SlNo"_s),
                 (QStringList{u"1|1|3|300|3|2026|"_s,
                              u"1|2|0|50|7|2026|"_s,
                              u"1|3|P1|45|0|2026|"_s,
                              u"2|1|3|300|3|2026|"_s,
                              u"2|2|0|75|7|2026|"_s}));
    };
    script.phases = {first, later};
    return script;
}

// The charges and the browsing of every visit by their letters at the general desk: Alt+U, D, G
// and I open the consultants', procedures', investigations' and vaccines' pick lists from the
// referring doctor's box, Alt+S saves, and Alt+1 to 4 step to the first, the last, the previous
// and the next stored visit.
KeyScript chargesAndBrowsingByLetters()
{
    KeyScript script;
    script.setUp = [](support::Fixture &) {
        workIn(u"2026"_s);
        desk::addDoctor(u"3"_s, u"DR. SEN"_s, 300, 300);
        desk::addProcedure(u"P1"_s, u"DRESSING"_s, 50);
        desk::addCentre(u"C1"_s, u"CITY LAB"_s);
        desk::addInvestigation(u"I1"_s, u"SUGAR"_s);
        desk::addRate(u"C1"_s, u"I1"_s, 60);
        desk::addVaccine(u"9"_s, u"TETANUS"_s, 30);
        for (const QString &name : {u"FIRST"_s, u"SECOND"_s})
            outdoor::SaveOutDoorProcedure(
                db::connection(), outdoor::plainTables(), samples::firstVisit(name), clerk);
    };
    const auto serialShown = [](const QString &serial) {
        return [serial](Desk &d) {
            return shows(u"txtNewSnoYear"_s, serial)(d)
                   && d.form.mode() == kit::DocumentWindow::View;
        };
    };
    KeyPhase phase;
    phase.before = fromSerialBox({ui::Answer::No}); // Print Bill
    phase.steps =
        KeySteps{press(u"Tab"_s, u"txtOldYear"_s),
                 press(u"Tab"_s, u"txtYear"_s),
                 press(u"Tab"_s, u"dtpDate"_s),
                 press(u"Tab"_s, u"mskTime"_s),
                 press(u"Tab"_s, u"txtRegistrationNo"_s)}
        + listAddressPatient(
            u"ravi"_s, {}, u"park street"_s, {u"txtPhone"_s, u"txtNationality"_s, u"cboDisease"_s})
        + KeySteps{press(u"Alt+U"_s, u"lstProcedure"_s),
                   type(u"D"_s),
                   press(u"Alt+O"_s, u"txtRef"_s),
                   press(u"Alt+D"_s, u"lstProcedure"_s),
                   type(u"D"_s),
                   press(u"Alt+O"_s, u"txtRef"_s),
                   press(u"Alt+G"_s, u"msgName"_s),
                   press(u"Tab"_s, u"lstProcedure(1)"_s),
                   type(u"S"_s),
                   press(u"Alt+O"_s, u"txtRef"_s),
                   press(u"Alt+I"_s, u"lstProcedure"_s),
                   type(u"T"_s),
                   press(u"Alt+O"_s, u"txtRef"_s),
                   check(u"four lines"_s, [](Desk &d) { return d.grid()->Rows() == 5; }),
                   press(u"Alt+S"_s, u"txtNewSnoYear"_s),
                   press(u"Alt+1"_s),
                   check(u"the first visit"_s, serialShown(u"1"_s)),
                   press(u"Alt+4"_s),
                   check(u"the last visit"_s, serialShown(u"3"_s)),
                   press(u"Alt+2"_s),
                   check(u"the previous visit"_s, serialShown(u"2"_s)),
                   press(u"Alt+3"_s),
                   check(u"the next visit"_s, serialShown(u"3"_s))};
    phase.after = [](Desk &d, support::Fixture &fixture, const RecordingHost *) {
        QCOMPARE(fixture.messages().texts(), QStringList{u"Print Bill"_s});
        QCOMPARE(d.lines(),
                 (QStringList{u"D|DR. SEN|300|3|3|"_s,
                              u"P|DRESSING|50|P1|1|"_s,
                              u"I|SUGAR|60|I1|4|C1"_s,
                              u"V|TETANUS|30|9|10|"_s}));
    };
    script.phases = {phase};
    return script;
}

} // namespace

Q_DECLARE_METATYPE(KeyScript)

// The outdoor desks taken by the keyboard alone, each a script of keys: the clerk's visit saved,
// found again and handed on, as the desk's row has it.
class tst_desk_keys : public QObject
{
    Q_OBJECT

private slots:
    void visitByKeys_data();
    void visitByKeys();
    void boxBeingTypedIsSavedAsShown_data();
    void boxBeingTypedIsSavedAsShown();
    void totalFollowsWhatIsTyped_data();
    void totalFollowsWhatIsTyped();
};

void tst_desk_keys::visitByKeys_data()
{
    QTest::addColumn<KeyScript>("script");
    QTest::newRow("saved, found and admitted") << generalDesk();
    QTest::newRow("edition 10: the pad of a visit with Prescription ticked")
        << prescriptionTicked();
    QTest::newRow("edition 10: each new visit shows the monthly serial its save gives")
        << editionTenMonthlySerials();
    QTest::newRow("edition 5: a returning patient's visit shows the monthly serial its save gives")
        << editionFiveMonthlySerials();
    QTest::newRow("edition 10: doctors added meanwhile, picked by a letter of any script")
        << doctorsAddedMeanwhile();
    QTest::newRow("edition 7: over every year, with the organisation") << editionSeven();
    QTest::newRow("the registration number typed, and the patient brought back by it")
        << typedRegistration();
    QTest::newRow("the charges and the browsing by their letters") << chargesAndBrowsingByLetters();
}

void tst_desk_keys::visitByKeys()
{
    QFETCH(KeyScript, script);
    support::Fixture fixture;
    script.setUp(fixture);
    // The main window stands in where the desk opens other forms.
    std::optional<RecordingHost> host;
    if (!script.offered.isEmpty())
        host.emplace();
    for (const QString &form : std::as_const(script.offered))
        host->offer(form);
    const auto d = script.rules ? std::make_unique<Desk>(core::OpenFor{}, script.rules())
                                : std::make_unique<Desk>();
    for (const KeyPhase &phase : std::as_const(script.phases)) {
        if (phase.before)
            phase.before(*d, fixture);
        if (QTest::currentTestFailed())
            return;
        support::KeyFlow flow;
        for (const KeyStep &step : phase.steps) {
            if (step.holds)
                flow.check(step.what, [&d, &host, holds = step.holds] {
                    return holds(*d, host ? &*host : nullptr);
                });
            else if (!step.keys.isEmpty())
                flow.press(step.keys, step.focus);
            else
                flow.type(step.text, step.focus);
        }
        QVERIFY2(flow.run(), qPrintable(flow.failure()));
        phase.after(*d, fixture, host ? &*host : nullptr);
        if (QTest::currentTestFailed())
            return;
    }
}

void tst_desk_keys::boxBeingTypedIsSavedAsShown_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // what the visit keeps of the box, as `query` reads it
    QTest::addColumn<QString>("query");
    QTest::newRow("the first address line, typed into its list")
        << u"cboAddress"_s << u"park street"_s << u"PARK STREET"_s << u"SELECT Add1 FROM OutDoor"_s;
    QTest::newRow("the referring doctor, highlighted in the open list")
        << u"txtRef"_s << u"an"_s << u"4"_s << u"SELECT RefDr FROM OutDoor"_s;
}

// Alt+S saves what the desk shows, the box that has the focus included: a button pressed by its
// letter takes no focus, and the box is left first as a click on Save leaves it. The patient is
// typed down to the referring doctor (the address but where it is the box), a line placed, and
// the box gone back to by Shift+Tab.
void tst_desk_keys::boxBeingTypedIsSavedAsShown()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, query);
    support::Fixture fixture;
    workIn(u"2026"_s);
    desk::addDoctor(u"4"_s, u"ANIL"_s, 100, 100);
    desk::addProcedure(u"P1"_s, u"DRESSING"_s, 50);
    Desk d;
    fromSerialBox({ui::Answer::No})(d, fixture); // Print Bill
    const QStringList back{u"txtRef"_s,
                           u"cboDisease"_s,
                           u"txtNationality"_s,
                           u"txtPhone"_s,
                           u"txtAdd3"_s,
                           u"txtAdd2"_s,
                           u"cboAddress"_s};
    const KeySteps patient =
        KeySteps{press(u"Tab"_s, u"txtOldYear"_s),
                 press(u"Tab"_s, u"txtYear"_s),
                 press(u"Tab"_s, u"dtpDate"_s),
                 press(u"Tab"_s, u"mskTime"_s),
                 press(u"Tab"_s, u"txtRegistrationNo"_s)}
        + listAddressPatient(u"asha"_s,
                             {},
                             box == u"cboAddress" ? QString() : u"lake road"_s,
                             {u"txtPhone"_s, u"txtNationality"_s, u"cboDisease"_s});
    support::KeyFlow flow;
    for (const KeyStep &step : patient)
        step.keys.isEmpty() ? flow.type(step.text, step.focus) : flow.press(step.keys, step.focus);
    flow.press(u"Alt+D"_s, u"lstProcedure"_s).type(u"D"_s).press(u"Alt+O"_s, u"txtRef"_s);
    for (qsizetype i = 1; i <= back.indexOf(box); ++i)
        flow.press(u"Shift+Tab"_s, back.at(i));
    flow.type(typed).press(u"Alt+S"_s, u"txtNewSnoYear"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList{u"Print Bill"_s});
    QCOMPARE(desk::rows(query), QStringList{stored});
}

void tst_desk_keys::totalFollowsWhatIsTyped_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("box"); // typed into last, Save pressed in it
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown"); // the totals as each character is typed
    QTest::addColumn<QString>("stored");    // the bill's fees and discount with each line
    QTest::newRow("the discount, edition 13")
        << 13 << u"txtDiscount"_s << u"15"_s << QStringList{u"20|19"_s, u"20|5"_s} << u"5|15|20"_s;
    QTest::newRow("a fee typed into its cell")
        << 101 << u"txtAmount"_s << u"65"_s << QStringList{u"26|26"_s, u"85|85"_s}
        << u"85|0|20,85|0|65"_s;
}

// Alt+S pressed in the box still being typed: the totals followed each character typed (Total,
// then the net where the desk shows a discount), and what they showed is what the bill stores.
void tst_desk_keys::totalFollowsWhatIsTyped()
{
    QFETCH(int, edition);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, stored);
    support::Fixture fixture;
    fixture.setEdition(edition);
    workIn(u"2026"_s);
    desk::addProcedure(u"P1"_s, u"DRESSING"_s, 50, false);
    desk::addProcedure(u"P2"_s, u"INJECTION"_s, 20, true);
    Desk d;
    d.startNewEntry();
    d.fillPatient(u"asha"_s, u"lake road"_s);
    fixture.messages().planAnswer(ui::Answer::No); // Print Bill
    const auto totals = [&d] {
        return d.box(u"txtTotal"_s)->text() + u'|' + d.box(u"txtTotalAmount"_s)->text();
    };
    support::KeyFlow flow;
    flow.press(u"Alt+D"_s, u"lstProcedure"_s).type(u"I"_s).press(u"Alt+O"_s);
    if (box == u"txtDiscount") {
        flow.pressUntil(u"Tab"_s, box, 40);
    } else {
        flow.pressUntil(u"Tab"_s, u"msgProcedure"_s, 40)
            .press(u"Down, Right"_s, u"txtProcedure"_s) // INJECTION, whose fee is fixed
            .press(u"Return"_s, u"msgProcedure"_s)
            .press(u"Return"_s, u"txtProcedure"_s) // a new line
            .type(u"dr"_s)
            .press(u"Return"_s, box); // DRESSING, its fee open
    }
    for (qsizetype i = 0; i < typed.size(); ++i)
        flow.type(typed.at(i))
            .check(u"the totals "_s + shown.at(i),
                   [totals, expected = shown.at(i)] { return totals() == expected; });
    flow.press(u"Alt+S"_s, u"txtNewSnoYear"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList{u"Print Bill"_s});
    QCOMPARE(desk::rows(u"SELECT h.BillFees, h.Discount, l.ProcFees FROM OutDoorProc h"
                        u" JOIN OutDoorProcBill l ON l.SnoYear = h.SnoYear ORDER BY l.SlNo"_s)
                 .join(u','),
             stored);
}

HOSPITAL_TEST(tst_desk_keys)
#include "tst_desk_keys.moc"

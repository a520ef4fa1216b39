/*
 * Takes one inpatient stay through admission, browsing, modification and discharge on a single
 * screen. Focus reaching the admission date, or a browsing command calling the same handler, looks
 * up the typed numbers: a stored stay is loaded, and failing that an outdoor visit can start a new
 * admission. The mode given to setFormMode and the flags m_blnNewEntry, m_blnDischarge,
 * m_blnDischarged and m_blnFindOnFocus then decide which frames open and which save runs, so flags
 * are set before the mode. Saving reads the controls back into an Admission, passes it to the
 * store functions and empties the screen once they succeed.
 */
#include "frmIndoorPatient.h"

#include "admission_layout.h"
#include "admission_saves.h"
#include "bed_store.h"

#include <core/calc/bed_events.h>
#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <platform/db/connection.h>
#include <platform/settings/clock.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>
#include <reports/print_report.h>

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <kit/data_combo.h>
#include <kit/entry/choice_lists.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/save_checks.h>
#include <kit/entry/tab_order.h>
#include <kit/entry/window_placement.h>
#include <kit/save.h>
#include <kit/window_opening.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

QString nameOf(const QString &table, const QString &code)
{
    return nameOfCode(db::connection(), table, code);
}

// A list's entries, none chosen.
void refill(QComboBox *list, const QStringList &entries)
{
    list->clear();
    list->addItems(entries);
    // QComboBox normally selects the first item itself when an empty list is filled, so the choice
    // has to be cleared after addItems, not before.
    list->setCurrentIndex(-1);
}

} // namespace

// The base class is built first from admissionDescription(), which is why the member initialisers
// can already fetch controls by name. A name here has to match its entry in that description.
frmIndoorPatient::frmIndoorPatient(const core::OpenFor &openFor, QWidget *parent)
    : kit::DocumentWindow(admissionDescription(), parent)
    , txtYear(control<QLineEdit>(u"txtYear"_s))
    , txtRegNo(control<QLineEdit>(u"txtRegNo"_s))
    , txtIPDNo(control<QLineEdit>(u"txtIPDNo"_s))
    , dtpAdmDate(control<QDateEdit>(u"dtpAdmDate"_s))
    , txtDiscDate(control<QLineEdit>(u"txtDiscDate"_s))
    , dtpDiscDate(control<QDateEdit>(u"dtpDiscDate"_s))
    , mskDiscTime(control<QLineEdit>(u"mskDiscTime"_s))
    , cboAddress(control<QComboBox>(u"cboAddress"_s))
    , cboDisease(control<QComboBox>(u"cboDisease"_s))
    , txtCode(control<QLineEdit>(u"txtCode"_s))
    , dbcboWard(control<kit::DataCombo>(u"dbcboWard"_s))
    , dbcboBed(control<kit::DataCombo>(u"dbcboBed"_s))
    , fraPreviousNext(ui::named(new QFrame, u"fraPreviousNext"_s))
{
    setObjectName(u"frmIndoorPatient"_s);
    setWindowTitle(tr("Indoor Patient"));
    layOutWindow();
    connectEvents();
    Form_Load();
    // Has to come last: it chooses a ward and bed, which needs the ward rows from Form_Load and
    // the ward's connected handler that fills the bed list.
    applyOpening(openFor);
}

frmIndoorPatient::~frmIndoorPatient() = default;

void frmIndoorPatient::layOutWindow()
{
    auto *grid = new QGridLayout;
    const auto place =
        [&](const char16_t *name, int row, int column, int rows = 1, int columns = 1) {
            grid->addWidget(frame(QString::fromUtf16(name)), row, column, rows, columns);
        };
    // Three columns and a row under them, so that the window fits under the main window's bars
    // on a 1366x768 screen; Tab goes down each column in turn, then along the row.
    place(u"fraYearlySlNo", 0, 0);
    place(u"fraNewSerialNo", 1, 0);
    place(u"fraDate", 2, 0);
    place(u"fraAdmissionTime", 3, 0);
    place(u"fraDischarge", 4, 0);
    place(u"fraDetail", 0, 1, 6, 1);
    place(u"fraDr", 0, 2);
    place(u"fraWard", 1, 2);
    place(u"fraDiagnosis", 2, 2);
    place(u"fraResult", 3, 2);
    place(u"fraAdmitted", 6, 0);
    place(u"fraDischarged", 6, 1);
    place(u"fraRemark", 6, 2);
    // Row 5 holds only the tail of fraDetail, which spans rows 0 to 5, so spare height goes there
    // and the shorter side columns stay together at the top.
    grid->setRowStretch(5, 1);
    // The browsing commands stand in a frame of their own, which a direct admission disables.
    gatherBrowsing(fraPreviousNext);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    frame(u"fraMonthlySlNo"_s)->setFrameShape(QFrame::NoFrame);
    layout->addWidget(frame(u"fraMonthlySlNo"_s));
    layout->addLayout(commandBar());
}

void frmIndoorPatient::connectEvents()
{
    const auto clicked = [this](const QString &name, void (frmIndoorPatient::*handler)()) {
        connect(commandButton(name), &QPushButton::clicked, this, handler);
    };
    clicked(u"cmdSave"_s, &frmIndoorPatient::cmdSave_Click);
    clicked(u"cmdCancel"_s, &frmIndoorPatient::cmdCancel_Click);
    connect(commandButton(u"cmdClose"_s), &QPushButton::clicked, this, [this] {
        kit::closeWindow(this);
    });
    clicked(u"cmdModify"_s, &frmIndoorPatient::cmdModify_Click);
    clicked(u"cmdDischarge"_s, &frmIndoorPatient::cmdDischarge_Click);
    clicked(u"cmdTicket"_s, &frmIndoorPatient::cmdTicket_Click);
    connect(commandButton(u"cmdPrint"_s), &QPushButton::clicked, this, [this] {
        reports::PrintDocument(10, storedStay(onScreen()), this);
    });
    clicked(u"cmdFinalBill"_s, &frmIndoorPatient::cmdFinalBill_Click);
    clicked(u"cmdViewFinalBill"_s, &frmIndoorPatient::cmdViewFinalBill_Click);
    connect(dbcboWard, &kit::DataCombo::boundChanged, this, &frmIndoorPatient::dbcboWard_Change);
    // This is what starts the look-up of the numbers typed before the date; there is no separate
    // search command.
    onGotFocus(dtpAdmDate, [this] { dtpAdmDate_GotFocus(); });
    // With a registration number given, the IPD number is passed over.
    onGotFocus(txtIPDNo, [this] {
        // Once a look-up has disabled fraDate the date cannot take the focus, so the jump is made
        // only while the frame is enabled.
        if (!txtRegNo->text().trimmed().isEmpty() && frame(u"fraDate"_s)->isEnabled())
            dtpAdmDate->setFocus();
    });
    onLostFocus(cboAddress, [this] { cboAddress_Validate(); });
    onLostFocus(cboDisease, [this] { cboDisease_Validate(); });

    kit::DocumentBrowse browse;
    // Each of these lambdas asks for the connection when it is called and holds none, so it
    // captures nothing.
    browse.first = [](const QString &year) { return firstIpdNo(db::connection(), year); };
    browse.last = [](const QString &year) { return lastIpdNo(db::connection(), year); };
    browse.next = [](const QString &year, double from) {
        return nextIpdNo(db::connection(), year, from);
    };
    browse.previous = [](const QString &year, double from) {
        return previousIpdNo(db::connection(), year, from);
    };
    browse.previousFromNothingIsLast = false;
    browse.previousBeforeFirstShowsFirst = true;
    setBrowse(browse);
}

void frmIndoorPatient::Form_Load()
{
    readRights();
    ui::guard(u"Form_Load"_s, [this] {
        const auto cn = db::connection();
        kit::fillSex(control<QComboBox>(u"cboSex"_s));
        kit::fillSalutation(control<QComboBox>(u"cboSalutation"_s));
        kit::fillPeriod(control<QComboBox>(u"cboPeriod"_s));
        refill(cboDisease, diseaseNames(cn));
        refill(cboAddress, admissionAddresses(cn));
        const auto &globals = core::globals();
        txtYear->setText(globals.gstrCurrentYear);
        txtCode->setText(expectedPatientCode(cn));
        proposeNumber(expectedIpdNo(cn, globals.gstrCurrentYear));
        dtpAdmDate->setDate(globals.gdtmToday);
        control<QLineEdit>(u"mskAdmTime"_s)->setText(clock::now().time().toString(u"HH:mm"_s));
        QList<kit::DataCombo::Row> wards;
        for (const auto &row : wardChoices(cn))
            wards.append({row.code, row.shortName});
        dbcboWard->setRows(wards);
        fillPicks();
    });
    // What the discharge date shows before the first discharge.
    dtpDiscDate->hide();
    mskDiscTime->clear();
    // The look-up is armed and the flags are set before setFormMode, because afterMode reads
    // m_blnNewEntry to open the number and date frames.
    m_blnFindOnFocus = true;
    m_blnNewEntry = true;
    m_blnDischarge = false;
    setFormMode(View);
}

// The openers' routes: the bed map's Admit (ward and bed fixed), its Discharge (the stay in the
// bed, in discharge mode) and an outdoor desk's Admit (its visit and patient code).
void frmIndoorPatient::applyOpening(const core::OpenFor &openFor)
{
    const auto &globals = core::globals();
    if (openFor.mode == core::OpenMode::Discharge) {
        // Raised only while this route prepares the window: the bed query receives it,
        // showAdmission leaves the ward and bed chosen here, afterMode shuts fraYearlySlNo, and
        // cmdDischarge_Click does not move the focus. It must therefore be set before the ward and
        // lowered after the discharge mode is entered.
        m_directIndoor = true;
        dbcboWard->setBoundText(openFor.ward);
        dbcboBed->setBoundText(openFor.bedCode);
        dtpAdmDate->setDate(globals.gdtmToday);
        txtIPDNo->setText(openFor.ipdNo);
        txtYear->setText(openFor.year);
        getStoredData();
        // If the look-up found no stay there is nothing to discharge, and the window stays in the
        // mode it had.
        if (isLoaded())
            cmdDischarge_Click();
        m_directIndoor = false;
        return;
    }
    if (openFor.mode == core::OpenMode::Outdoor) {
        txtRegNo->setText(openFor.documentNo);
        if (!openFor.year.isEmpty())
            txtYear->setText(openFor.year);
        dtpAdmDate->setDate(globals.gdtmToday);
        txtCode->setText(openFor.patientCode);
        // Passed to admitPatient at the save, so that it knows the patient code came from the desk
        // and is not the proposed one. EmptyScreen lowers it again.
        m_deskCode = true;
        // The visit's patient shows at once; the look-up of the numbers has nothing more to
        // find, so that leaving Reg. No. keeps what is typed and the desk's patient code.
        getDataFromOutDoor();
        m_blnFindOnFocus = false;
        setFormMode(NewEntry);
        txtRegNo->setFocus();
        return;
    }
    if (openFor.direct && !openFor.bedCode.isEmpty()) {
        // Set before the mode, since afterMode uses it to shut the number and ward frames. Unlike
        // m_directIndoor it stays set, so EmptyScreen keeps the ward and bed, and saving or
        // cancelling closes the window.
        m_directAdmit = true;
        dbcboWard->setBoundText(openFor.ward);
        dbcboBed->setBoundText(openFor.bedCode);
        dtpAdmDate->setDate(globals.gdtmToday);
        setFormMode(NewEntry);
        txtRegNo->setFocus();
        fraPreviousNext->setEnabled(false);
    }
}

void frmIndoorPatient::reopenFor(const core::OpenFor &openFor)
{
    applyOpening(openFor);
}

// View counts as permitted only with a stay loaded, as an empty window has nothing to view.
// enterDocumentMode exempts View from this test, so that the window can still return to an empty
// screen.
bool frmIndoorPatient::modeRight(int mode) const
{
    switch (mode) {
    case View:
        return isLoaded(); // a stay is shown
    case dischargeMode:
        return commandAllowed(u"cmdDischarge"_s);
    default:
        return kit::DocumentWindow::modeRight(mode);
    }
}

// Adjusts the frames to the state of the stay and the way the window was opened, which the mode
// number alone does not tell.
void frmIndoorPatient::afterMode(int mode)
{
    const auto enable = [this](const QStringList &frames, bool on) {
        for (const QString &name : frames)
            frame(name)->setEnabled(on);
    };
    if (mode == Modify && m_blnDischarged) {
        // Every part of a discharged stay can be put right, but for its number.
        enable({u"fraDischarge"_s, u"fraDate"_s, u"fraResult"_s, u"fraDischarged"_s}, true);
        enable({u"fraNewSerialNo"_s}, false);
    } else if (mode == Modify || mode == NewEntry) {
        enable({u"fraNewSerialNo"_s, u"fraWard"_s}, !m_directAdmit);
    } else if (mode == dischargeMode) {
        enable({u"fraYearlySlNo"_s}, !m_directIndoor);
    }
    // Follows the branches above on purpose, so that for a new entry its settings win over theirs.
    if (m_blnNewEntry) {
        enable({u"fraYearlySlNo"_s}, !m_directIndoor);
        enable({u"fraDate"_s}, true);
    }
    // Discharge and the two bill commands exclude each other: a stay without a discharge date can
    // offer only the first, a discharged one only the bills, each subject to its own right.
    if (mode == View && isLoaded()) {
        commandButton(u"cmdDischarge"_s)
            ->setVisible(commandAllowed(u"cmdDischarge"_s) && !m_blnDischarged);
        for (const auto &name : {u"cmdFinalBill"_s, u"cmdViewFinalBill"_s})
            commandButton(name)->setVisible(m_blnDischarged && commandAllowed(name));
    }
}

// Switches mode on request from outside the form and reports whether it got there. Anything typed
// or loaded is cancelled first, so the new mode does not inherit the flags of the old one.
bool frmIndoorPatient::enterDocumentMode(int mode)
{
    if (this->mode() != View || isLoaded())
        cmdCancel_Click();
    if (mode == NewEntry) {
        m_blnNewEntry = true;
        if (mayAdmit())
            setFormMode(NewEntry);
    } else if (mode == Modify || mode == dischargeMode) {
        // The request names no stay, so the last one is loaded as if the user had browsed to it.
        // If that stay is already discharged, discharge mode is not entered and the result is
        // false.
        commandButton(u"cmdLast"_s)->click();
        if (isLoaded() && mode == Modify)
            cmdModify_Click();
        else if (isLoaded() && !m_blnDischarged)
            cmdDischarge_Click();
    }
    return this->mode() == mode && (mode == View || modeRight(mode));
}

// Resets the controls only. The loaded stay, the mode and the discharge flags are left to the
// callers, which follow up with setLoaded and setFormMode where needed.
void frmIndoorPatient::EmptyScreen()
{
    ui::guard(u"EmptyScreen"_s, [this] {
        const auto cn = db::connection();
        clearFields();
        // The proposals are written after clearFields, which would otherwise wipe them.
        txtCode->setText(expectedPatientCode(cn));
        m_deskCode = false;
        proposeNumber(expectedIpdNo(cn, core::globals().gstrCurrentYear));
        dtpDiscDate->hide();
        txtDiscDate->show();
        if (!m_directAdmit) {
            dbcboWard->setBoundText(QString());
            dbcboBed->setBoundText(QString());
        }
    });
}

// Reads the beds afresh on each call, so SaveIndoor also uses it to renew a stale list.
// m_strStoredBed goes into the query and must be up to date beforehand; with no ward chosen the
// bed list becomes empty.
void frmIndoorPatient::dbcboWard_Change()
{
    ui::guard(u"dbcboWard_Change"_s, [this] {
        QList<kit::DataCombo::Row> beds;
        if (!dbcboWard->boundText().isEmpty()) {
            for (const auto &bed : admissionBeds(db::connection(),
                                                 dbcboWard->boundText(),
                                                 m_directIndoor,
                                                 core::currentEdition().admissionBedsVisibleOnly,
                                                 m_strStoredBed))
                beds.append({bed.code, bed.shortName});
        }
        dbcboBed->setRows(beds);
    });
}

// A known place takes its known spelling; the box's text is the first address line.
void frmIndoorPatient::cboAddress_Validate()
{
    // MatchFixedString compares whole strings without regard to case: with "Station Road" in the
    // list, "station road" is replaced by it, while "Station" matches nothing and is kept as
    // typed.
    const int known = cboAddress->findText(cboAddress->currentText(), Qt::MatchFixedString);
    if (known >= 0)
        cboAddress->setCurrentText(cboAddress->itemText(known));
    control<QLineEdit>(u"txtAdd1"_s)->setText(cboAddress->currentText());
}

// Only a known disease stays, with its code.
void frmIndoorPatient::cboDisease_Validate()
{
    auto *code = control<QLineEdit>(u"txtDisease"_s);
    // Cleared before the search, so an unknown disease, or a code look-up that fails, leaves no
    // code of an earlier disease behind.
    code->clear();
    const int known = cboDisease->findText(cboDisease->currentText(), Qt::MatchFixedString);
    if (known < 0) {
        cboDisease->setCurrentText(QString());
        return;
    }
    cboDisease->setCurrentText(cboDisease->itemText(known));
    ui::guard(u"cboDisease_Validate"_s,
              [&] { code->setText(diseaseCode(db::connection(), cboDisease->currentText())); });
}

void frmIndoorPatient::showAdmission(const Admission &a)
{
    patientFields().show(*this, a);
    stayFields().show(*this, a);
    // A valid discharge date is what marks a stay as discharged. The flag is only raised here;
    // getStoredData lowers it before each look-up.
    if (a.discDate.isValid()) {
        dtpDiscDate->setDate(a.discDate);
        m_blnDischarged = true;
    }
    dtpDiscDate->setVisible(a.discDate.isValid());
    txtDiscDate->setVisible(!a.discDate.isValid());
    control<QLineEdit>(u"txtAdmittedBy"_s)->setText(nameOf(u"User"_s, a.admBy));
    // Recorded before the ward is set, because filling the bed list passes this bed to the query.
    m_strStoredBed = a.bed;
    if (!m_directIndoor) {
        dbcboWard->setBoundText(wardOfRoom(db::connection(), a.room));
        // Called outright so that the beds are read for this stay even if its ward was already the
        // one shown. The bed can be chosen only after its row is in the list.
        dbcboWard_Change();
        dbcboBed->setBoundText(a.bed);
    }
    showNames();
}

// The names of the codes the fields hold; each code box keeps its code.
void frmIndoorPatient::showNames()
{
    struct Named
    {
        QString name;
        QString code;
        QString table;
    };
    const Named named[] = {
        {u"txtDischargedBy"_s, u"txtDiscCode"_s, u"User"_s},
        {u"txtRef"_s, u"txtRefCode"_s, u"Doctor"_s},
        {u"txtConsultant"_s, u"txtConCode"_s, u"Doctor"_s},
    };
    for (const Named &field : named) {
        auto *code = control<QLineEdit>(field.code);
        // The code is read before the name is written and put back afterwards, so it survives
        // whatever a change of the name's text does to the code box.
        const QString held = code->text();
        control<QLineEdit>(field.name)->setText(nameOf(field.table, held));
        code->setText(held);
    }
    cboDisease->setCurrentText(nameOf(u"Disease"_s, control<QLineEdit>(u"txtDisease"_s)->text()));
}

void frmIndoorPatient::getStoredData()
{
    // The traces of the previous stay go before the search, so that a look-up without a result
    // does not leave its bed or its discharged state in force.
    m_strStoredBed.clear();
    m_blnDischarged = false;
    ui::guard(u"getStoredData"_s, [this] {
        const auto found =
            findAdmission(db::connection(), txtRegNo->text(), txtIPDNo->text(), txtYear->text());
        if (!found) {
            // An admission being typed keeps its typing; a browsing window starts afresh.
            if (mode() == View) {
                // EmptyScreen clears the registration number, but dtpAdmDate_GotFocus still needs
                // it after a miss to look for an outdoor visit, so it is carried over.
                const QString typed = txtRegNo->text();
                EmptyScreen();
                txtRegNo->setText(typed);
            }
            setLoaded(std::nullopt);
            return;
        }
        setLoaded(core::DocumentKey{found->code, found->ipdNo, found->year});
        showAdmission(*found);
    });
}

// Fills the patient's part of the screen from an outdoor visit and takes over the visit's year.
// Without a visit the user is told, and the consultant is still sought by the patient code on the
// screen.
void frmIndoorPatient::getDataFromOutDoor()
{
    ui::guard(u"getDataFromOutDoor"_s, [this] {
        const auto visit = outdoorVisit(db::connection(), txtRegNo->text(), txtYear->text());
        if (visit) {
            patientFields().show(*this, *visit);
            txtYear->setText(visit->year);
            showNames();
        } else {
            ui::messages().information(tr("Reg. No. %1 names no outdoor visit of %2.")
                                           .arg(txtRegNo->text().trimmed(), txtYear->text()));
        }
        // The consultant of the visit's own patient.
        const QString consultant =
            outdoorConsultant(db::connection(), visit ? visit->code : txtCode->text());
        // An empty answer leaves the consultant boxes as they are. A found code needs showNames
        // once more, because the name shown belongs to the earlier code.
        if (!consultant.isEmpty()) {
            control<QLineEdit>(u"txtConCode"_s)->setText(consultant);
            showNames();
        }
    });
}

bool frmIndoorPatient::mayAdmit() const
{
    // Starts as refused, so only a completed rights query can allow the admission. The refusal is
    // told here, and callers need no message of their own.
    bool allowed = false;
    ui::guard(u"mayAdmit"_s, [&] {
        allowed = core::rights().may(QString::fromLatin1(core::inDoorCode), core::Right::Add);
    });
    if (!allowed)
        ui::messages().information(tr("You have no right to admit patients."));
    return allowed;
}

// Turns the typed numbers into a mode. A stored stay is shown in View; a registration number
// without a stay goes on to the outdoor visit and starts an admission; an IPD number alone without
// a stay starts one only where the edition or the global setting permits. With neither number,
// only the bed map's Admit goes on to a new entry.
void frmIndoorPatient::dtpAdmDate_GotFocus()
{
    if (!m_blnFindOnFocus)
        return;
    // Without the right to admit, the window falls back to View instead of opening the fields.
    const auto startAdmission = [this] { setFormMode(mayAdmit() ? NewEntry : View); };
    const bool regNoTyped = !txtRegNo->text().trimmed().isEmpty();
    if (mode() == NewEntry && !regNoTyped) {
        // An admission already being typed: the proposed IPD number names no stored stay.
    } else if (regNoTyped || !txtIPDNo->text().trimmed().isEmpty()) {
        getStoredData();
        if (isLoaded()) {
            setFormMode(View);
            if (!m_directIndoor && right(core::Right::Edit))
                commandButton(u"cmdModify"_s)->setFocus();
        } else if (!txtRegNo->text().trimmed().isEmpty()) {
            getDataFromOutDoor();
            startAdmission();
        } else if (core::currentEdition().lookUpAdmitsWithoutRegNo
                   || core::globals().gblnAdmitPatientDirect) {
            startAdmission();
        } else {
            txtRegNo->setFocus();
        }
    } else if (m_directAdmit) {
        setFormMode(NewEntry);
    }
    // One look-up for each arming of the flag. Otherwise, returning to the date during an
    // admission with a registration number would fetch the visit again and write over what has
    // been typed.
    m_blnFindOnFocus = false;
    kit::disableKeepingFocus(frame(u"fraDate"_s), this);
}

bool frmIndoorPatient::blnSave()
{
    // Both checks normally run when their box loses the focus; a save begun while one still has it
    // would miss them. The first also fills txtAdd1, which is tested below.
    cboAddress_Validate();
    cboDisease_Validate();
    kit::SaveChecks checks = saveChecks();
    const auto blank = [this](const QString &name) {
        return control<QLineEdit>(name)->text().trimmed().isEmpty();
    };
    if (blank(u"txtIPDNo"_s))
        checks.fail(tr("IPD No. cannot be blank"), txtIPDNo);
    // The global setting for direct admission lifts the demand for a registration number, even in
    // an edition that makes it.
    if (core::currentEdition().admissionNeedsRegNo && !core::globals().gblnAdmitPatientDirect
        && txtRegNo->text().isEmpty())
        checks.fail(tr("Registration No. cannot be blank"), txtRegNo);
    if (control<QLineEdit>(u"txtName"_s)->text().isEmpty())
        checks.fail(tr("Name cannot be blank"), control<QLineEdit>(u"txtName"_s));
    // The test is on the first address line, but the focus target is cboAddress, whose text is the
    // source of that line.
    if (control<QLineEdit>(u"txtAdd1"_s)->text().isEmpty())
        checks.fail(tr("Address cannot be blank"), cboAddress);
    if (control<QComboBox>(u"cboSex"_s)->currentIndex() < 0)
        checks.fail(tr("Sex cannot be blank"), control<QComboBox>(u"cboSex"_s));
    if (dbcboBed->boundText().trimmed().isEmpty())
        checks.fail(tr("Bed not selected"), dbcboBed);
    if (blank(u"txtCondition"_s))
        checks.fail(tr("Condition cannot be blank"), control<QLineEdit>(u"txtCondition"_s));
    if (blank(u"txtProvisionalDiagnosis"_s))
        checks.fail(tr("Provisional Diagnosis cannot be blank"),
                    control<QLineEdit>(u"txtProvisionalDiagnosis"_s));
    return checks.report();
}

Admission frmIndoorPatient::onScreen() const
{
    Admission a = patientFields().read(*this);
    stayFields().read(*this, a);
    // The year of the loaded stay is part of its identity, so it takes precedence over the year
    // box, whose text may have been altered since.
    if (const auto &loaded = loadedDocument())
        a.year = loaded->year;
    // The discharge boxes count only when a discharge is being entered or corrected. Text that is
    // no time, such as 24:10 or an empty box, gives an invalid QTime, which saveDischarge refuses.
    if (m_blnDischarge) {
        a.discDate = dtpDiscDate->date();
        a.discTime = QTime::fromString(mskDiscTime->text(), u"HH:mm"_s);
    }
    return a;
}

core::DocumentKey frmIndoorPatient::storedStay(const Admission &admission) const
{
    // The same three parts, in the same order, as the key getStoredData gives to setLoaded.
    return {admission.code, admission.ipdNo, admission.year};
}

// Whether a stay is loaded decides between modification and admission. The outcome goes into
// m_written because the callable run by saveWith returns nothing.
void frmIndoorPatient::writeDocument()
{
    Admission admission = onScreen();
    m_written =
        isLoaded()
            ? modifyAdmission(db::connection(), admission, m_strOldBed, savedByLogin())
            : admitPatient(db::connection(), admission, m_deskCode, numberTyped(), savedByLogin());
    // The code and number go back to the screen because SaveIndoor reads the controls again for
    // the steps after the admission. Only a new admission has a message; a modification passes an
    // empty one.
    if (m_written == AdmitResult::Admitted) {
        txtCode->setText(admission.code);
        showDrawnNumber(admission.ipdNo,
                        isLoaded() ? QString()
                                   : tr("The patient is admitted under I.P.D. No. %1."));
    }
}

// Writes the admission or the modification; false, with the reason told, when nothing was saved.
bool frmIndoorPatient::SaveIndoor()
{
    if (!QTime::fromString(control<QLineEdit>(u"mskAdmTime"_s)->text(), u"HH:mm"_s).isValid()) {
        ui::messages().notify(tr("Enter the time of admission as HH:MM."));
        control<QLineEdit>(u"mskAdmTime"_s)->setFocus();
        return false;
    }
    const bool adding = !isLoaded();
    if (adding && !mayAdmit())
        return false;
    if (!adding && !core::rights().may(QString::fromLatin1(core::inDoorCode), core::Right::Edit)) {
        ui::messages().information(tr("You have no right to save here."));
        return false;
    }
    // Kept before the write, since a successful save may replace the text of the number box, while
    // the report of the result needs the number as typed.
    const QString typedIpdNo = txtIPDNo->text();
    // Wipes the outcome of an earlier save, so that an old Admitted cannot pass for the result of
    // this one.
    m_written = AdmitResult::NotFound;
    if (!kit::saveWith(u"SaveIndoor"_s, [this] { writeDocument(); }))
        return false;
    tellAdmitResult(m_written, dbcboBed->currentText(), typedIpdNo);
    if (m_written == AdmitResult::BedTaken) {
        // The list on the screen still offers the taken bed as it was read earlier, so the beds
        // are queried again before the user chooses another.
        dbcboWard_Change();
        dbcboBed->setFocus();
    } else if (m_written == AdmitResult::IpdNoTaken) {
        txtIPDNo->setFocus();
    }
    if (m_written != AdmitResult::Admitted)
        return false;
    afterAdmission(onScreen());
    return true;
}

// Serves both a first discharge and the correction of a discharged stay. It makes the same field
// checks as an admission, then needs the Discharge right and a valid time; any refusal leaves the
// screen as typed.
bool frmIndoorPatient::saveDischarge()
{
    if (!blnSave())
        return false;
    if (!core::rights().may(core::OtherRight::Discharge)) {
        ui::messages().information(tr("You have no right to discharge patients."));
        return false;
    }
    const Admission admission = onScreen();
    if (!admission.discTime.isValid()) {
        ui::messages().notify(tr("Enter the time of discharge as HH:MM."));
        mskDiscTime->setFocus();
        return false;
    }
    return dischargeStay(admission, this);
}

// Back to an empty screen with the next numbers; a window opened by the bed map closes.
void frmIndoorPatient::afterSaving()
{
    // The flags and the loaded stay are reset before setFormMode, so that afterMode treats the
    // window as a new entry and opens the year and date frames again.
    m_blnDischarge = false;
    setLoaded(std::nullopt);
    m_blnFindOnFocus = true;
    m_blnNewEntry = true;
    EmptyScreen();
    setFormMode(View);
    txtYear->setText(core::globals().gstrCurrentYear);
    txtYear->setFocus();
    if (m_directAdmit || m_directIndoor)
        kit::closeWindow(this);
}

void frmIndoorPatient::cmdSave_Click()
{
    // The conditional binds more loosely than &&, so this reads: saveDischarge() in a discharge,
    // otherwise blnSave() && SaveIndoor(). saveDischarge calls blnSave itself. On failure nothing
    // is cleared.
    if (m_blnDischarge ? saveDischarge() : blnSave() && SaveIndoor())
        afterSaving();
}

void frmIndoorPatient::cmdModify_Click()
{
    if (!isLoaded())
        return;
    if (!core::rights().may(QString::fromLatin1(core::inDoorCode), core::Right::Edit)) {
        ui::messages().information(tr("You have no right to save here."));
        return;
    }
    m_blnFindOnFocus = false;
    // Modifying a discharged stay counts as a discharge from here on: onScreen takes the discharge
    // date and time, and cmdSave_Click goes through saveDischarge, with its own right, instead of
    // SaveIndoor.
    m_blnDischarge = m_blnDischarged;
    m_blnNewEntry = false;
    // Taken before the ward and bed open for change; modifyAdmission receives it beside the bed
    // chosen by then.
    m_strOldBed = dbcboBed->boundText();
    setFormMode(Modify);
}

void frmIndoorPatient::cmdDischarge_Click()
{
    if (!core::rights().may(core::OtherRight::Discharge)) {
        ui::messages().information(tr("You have no right to discharge patients."));
        return;
    }
    m_blnDischarge = true;
    m_blnFindOnFocus = false;
    m_blnNewEntry = false;
    setFormMode(dischargeMode);
    // The text box shown for a stay not yet discharged gives way to the date editor, which starts
    // at today's date and the present time. Both are proposals the user can change before saving.
    txtDiscDate->hide();
    dtpDiscDate->show();
    dtpDiscDate->setDate(core::globals().gdtmToday);
    mskDiscTime->setText(clock::now().time().toString(u"HH:mm"_s));
    if (!m_directIndoor)
        dtpDiscDate->setFocus();
}

void frmIndoorPatient::cmdCancel_Click()
{
    EmptyScreen();
    m_blnDischarge = false;
    setLoaded(std::nullopt);
    m_blnFindOnFocus = true;
    setFormMode(View);
    // Opened explicitly because afterMode does so only for a new entry, and cmdModify_Click and
    // cmdDischarge_Click have lowered that flag.
    frame(u"fraYearlySlNo"_s)->setEnabled(true);
    frame(u"fraDate"_s)->setEnabled(true);
    txtRegNo->setFocus();
    if (m_directAdmit || m_directIndoor)
        kit::closeWindow(this);
}

// Reuses the look-up that focus on the date starts. The registration number is cleared so that the
// IPD number and year alone select the stay, and the flag has to be armed or the handler returns
// at once.
void frmIndoorPatient::browseTo(const QString &number, const QString &year)
{
    txtIPDNo->setText(number);
    txtYear->setText(year);
    txtRegNo->clear();
    m_blnFindOnFocus = true;
    dtpAdmDate_GotFocus();
    // A number without a stay can make the look-up start an admission where the edition or the
    // setting permits it; browsing must not end in one.
    if (!isLoaded())
        setFormMode(View);
}

void frmIndoorPatient::cmdTicket_Click()
{
    core::OpenFor ticket;
    ticket.patientCode = txtCode->text();
    core::openWindow(u"frmIndoorTicket"_s, ticket);
}

void frmIndoorPatient::cmdFinalBill_Click()
{
    // The report depends on the edition. The stay is identified by the key read from the screen,
    // with the year it was loaded under.
    if (ui::messages().confirm(tr("Print Final Bill/Receipt"), ui::Answer::No))
        reports::PrintDocument(
            core::currentEdition().finalBillReport, storedStay(onScreen()), this);
}

void frmIndoorPatient::cmdViewFinalBill_Click()
{
    core::OpenFor bill;
    // Only the patient code is handed over, as for the ticket; the IPD number and year of the stay
    // shown do not go with it.
    bill.patientCode = txtCode->text();
    core::openWindow(u"frmViewFinalBill"_s, bill);
}

} // namespace indoor

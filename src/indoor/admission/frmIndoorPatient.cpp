/*
 * Takes one admission window through viewing, new entry, modification and discharge. Numbers that
 * are typed, browsed to or given by an opener lead through a look-up to showStay, which either
 * loads the stay and fills the screen or leaves nothing loaded. A save goes the other way:
 * onScreen reads the fields back into an Admission, and the form mode and the loaded stay decide
 * whether an admission, a modification or a discharge is written and which right is asked for.
 * m_blnFindOnFocus arms the look-up made on entering the admission date.
 */
#include "frmIndoorPatient.h"

#include "admission_date.h"
#include "admission_layout.h"
#include "admission_opening.h"
#include "admission_saves.h"
#include "admitted_patient.h"
#include "stay_discharge.h"
#include "stay_saving.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <indoor/rooms/bed_store.h>
#include <kit/data_combo.h>
#include <kit/entry/choice_lists.h>
#include <kit/entry/window_placement.h>
#include <kit/frmGoto.h>
#include <kit/save.h>
#include <kit/window_opening.h>
#include <platform/db/connection.h>
#include <platform/settings/clock.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>
#include <reports/print_report.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFont>
#include <QFormLayout>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

// The order of the calls matters. The variant hides and closes parts of a window already laid out,
// and Form_Load clears the fields and proposes numbers, so the opener's route must come last or
// its values would be wiped. That route may also go straight into a discharge, which needs the
// rest in place.
frmIndoorPatient::frmIndoorPatient(const core::OpenFor &openFor,
                                   const AdmissionVariant &variant,
                                   QWidget *parent)
    : kit::DocumentWindow(admissionDescription(variant), parent)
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
    , m_variant(variant)
{
    setObjectName(u"frmIndoorPatient"_s);
    core::setFormName(this, variant.formName);
    setWindowTitle(tr("Indoor Patient"));
    layOutWindow();
    connectEvents();
    setUpVariant();
    Form_Load();
    applyOpening(openFor);
}

frmIndoorPatient::~frmIndoorPatient() = default;

void frmIndoorPatient::layOutWindow()
{
    // The browsing commands stand in a frame of their own, which a direct admission disables.
    gatherBrowsing(fraPreviousNext);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(frameGrid());
    frame(u"fraMonthlySlNo"_s)->setFrameShape(QFrame::NoFrame);
    layout->addWidget(frame(u"fraMonthlySlNo"_s));
    layout->addLayout(commandBar());
}

void frmIndoorPatient::connectEvents()
{
    onCommand(u"cmdSave"_s, [this] { cmdSave_Click(); });
    onCommand(u"cmdCancel"_s, [this] { cmdCancel_Click(); });
    onCommand(u"cmdClose"_s, [this] { kit::closeWindow(this); });
    onCommand(u"cmdModify"_s, [this] { cmdModify_Click(); });
    onCommand(u"cmdDischarge"_s, [this] { cmdDischarge_Click(); });
    onCommand(u"cmdTicket"_s, [this] { openForPatient(u"frmIndoorTicket"_s, txtCode->text()); });
    onCommand(u"cmdPrint"_s, [this] { reports::PrintDocument(10, storedStay(onScreen()), this); });
    onCommand(u"cmdFinalBill"_s, [this] { cmdFinalBill_Click(); });
    onCommand(u"cmdViewFinalBill"_s,
              [this] { openForPatient(u"frmViewFinalBill"_s, txtCode->text()); });
    // A window without the Go to button gets no handler for it.
    if (commandButton(u"cmdGoto"_s))
        onCommand(u"cmdGoto"_s, [this] { cmdGoto_Click(); });
    connect(dbcboWard, &kit::DataCombo::boundChanged, this, &frmIndoorPatient::dbcboWard_Change);
    onGotFocus(dtpAdmDate, [this] { dtpAdmDate_GotFocus(); });
    // With a registration number given, the IPD number is passed over.
    onGotFocus(txtIPDNo, [this] {
        // Focus moves on to the admission date, whose handler then looks the stay up by the
        // registration number. While fraDate is disabled the cursor stays where it is.
        if (!txtRegNo->text().trimmed().isEmpty() && frame(u"fraDate"_s)->isEnabled())
            dtpAdmDate->setFocus();
    });
    if (cboAddress)
        onLostFocus(cboAddress, [this] { cboAddress_Validate(); });
    if (cboDisease)
        onLostFocus(cboDisease, [this] { takeKnownName(u"cboDisease"_s); });
}

// What the window's row of the table of admission windows changes in the window as it loads.
void frmIndoorPatient::setUpVariant()
{
    // Each name is tried as a whole frame first and as a single field's row second; a name that is
    // neither is passed over.
    for (const QString &name : m_variant.hidden) {
        if (QFrame *part = frame(name)) {
            part->hide();
        } else if (QWidget *row = fieldRow(name)) {
            // QFormLayout hides the label together with the field and gives the row's space back,
            // which hiding the field alone would not do.
            if (auto *form = qobject_cast<QFormLayout *>(row->parentWidget()->layout()))
                form->setRowVisible(row, false);
        }
    }
    // The result is used without a null test, so a closed name must be a control this window has.
    // The same holds for the names in hindiFont below.
    for (const QString &name : m_variant.closed)
        control<QWidget>(name)->setEnabled(false);
    // This runs before Form_Load, so a condition set here, such as directIndoor by serveOneStay,
    // already stands when the lists are filled and the opening is applied.
    m_variant.opening->setUp(*this);
    const QString hindi = core::globals().gstrHindiFontName.trimmed();
    if (hindi.isEmpty())
        return;
    for (const QString &name : m_variant.hindiFont) {
        auto *box = control<QWidget>(name);
        QFont font = box->font();
        font.setFamily(hindi);
        font.setPointSize(12);
        box->setFont(font);
    }
}

void frmIndoorPatient::Form_Load()
{
    readRights();
    fillLists();
    clearFields();
    // The guard's answer is not tested: when the numbers cannot be read, the window still gets its
    // condition, its armed look-up and its View mode below.
    ui::guard(u"Form_Load"_s, [this] {
        const auto cn = db::connection();
        const auto &globals = core::globals();
        txtYear->setText(globals.gstrCurrentYear);
        txtCode->setText(expectedPatientCode(cn));
        proposeNumber(expectedIpdNo(cn, globals.gstrCurrentYear, m_variant.numbers));
        dtpAdmDate->setDate(globals.gdtmToday);
        control<QLineEdit>(u"mskAdmTime"_s)->setText(clock::now().time().toString(u"HH:mm"_s));
        fillPicks();
    });
    // What the discharge date shows before the first discharge.
    showDischargeDate(false);
    mskDiscTime->clear();
    m_blnFindOnFocus = true;
    setCondition(stay::newEntry, true);
    setFormMode(View);
}

// The openers' routes, as the window's row takes them.
void frmIndoorPatient::applyOpening(const core::OpenFor &openFor)
{
    m_variant.opening->open(*this, openFor);
}

void frmIndoorPatient::dischargeFromBed(const core::OpenFor &openFor)
{
    // Set before the ward, because dbcboWard_Change reads this condition when it lists the beds.
    // m_bedGiven then keeps showAdmission from replacing the opener's ward and bed with the stored
    // ones.
    setCondition(stay::directIndoor, true);
    m_bedGiven = true;
    dbcboWard->setBoundText(openFor.ward);
    dbcboBed->setBoundText(openFor.bedCode);
    dtpAdmDate->setDate(core::globals().gdtmToday);
    txtIPDNo->setText(openFor.ipdNo);
    txtYear->setText(openFor.year);
    getStoredData();
    // Without a stay found there is nothing to discharge, and the mode is left alone.
    if (isLoaded())
        cmdDischarge_Click();
    // Dropped while the discharge is still being typed, so afterSaving and cmdCancel_Click do not
    // close the window on account of this condition.
    setCondition(stay::directIndoor, false);
    m_bedGiven = false;
}

void frmIndoorPatient::admitFromVisit(const core::OpenFor &openFor)
{
    txtRegNo->setText(openFor.documentNo);
    // An opener that gives no year leaves the one already in the box, and getDataFromOutDoor reads
    // the visit's year from there.
    if (!openFor.year.isEmpty())
        txtYear->setText(openFor.year);
    dtpAdmDate->setDate(core::globals().gdtmToday);
    txtCode->setText(openFor.patientCode);
    // The flag goes to writeAdmission with the save. EmptyScreen drops it together with the code
    // it speaks of.
    m_deskCode = true;
    // The visit's patient shows at once; the look-up of the numbers has nothing more to find,
    // so that leaving Reg. No. keeps what is typed and the desk's patient code.
    getDataFromOutDoor();
    m_blnFindOnFocus = false;
    setFormMode(NewEntry);
    txtRegNo->setFocus();
}

void frmIndoorPatient::showStayOfYear(const core::OpenFor &openFor)
{
    // Cleared so that the look-up goes by the IPD number and year alone.
    txtRegNo->clear();
    txtIPDNo->setText(openFor.ipdNo);
    txtYear->setText(openFor.year);
    getStoredData();
    setFormMode(View);
}

void frmIndoorPatient::admitToBed(const core::OpenFor &openFor)
{
    // While directAdmit is set, EmptyScreen leaves out the opening's emptied step, which would
    // blank the ward and bed, and the window closes after a save or a cancel.
    setCondition(stay::directAdmit, true);
    dbcboWard->setBoundText(openFor.ward);
    dbcboBed->setBoundText(openFor.bedCode);
    dtpAdmDate->setDate(core::globals().gdtmToday);
    setFormMode(NewEntry);
    txtRegNo->setFocus();
    fraPreviousNext->setEnabled(false);
}

void frmIndoorPatient::serveOneStay()
{
    setCondition(stay::directIndoor, true);
}

void frmIndoorPatient::reopenFor(const core::OpenFor &openFor)
{
    applyOpening(openFor);
}

// The stay a patient search found, by the identity it found it by: the patient code and year
// (else its IPD number in that year).
void frmIndoorPatient::showFoundStay(const core::OpenFor &openFor)
{
    // With neither a code nor an IPD number no stay can be named, and the window keeps what it
    // shows.
    if (openFor.patientCode.trimmed().isEmpty() && openFor.ipdNo.trimmed().isEmpty())
        return;
    txtYear->setText(openFor.year.trimmed().isEmpty() ? core::globals().gstrCurrentYear
                                                      : openFor.year);
    txtIPDNo->setText(openFor.ipdNo);
    txtRegNo->clear();
    dtpAdmDate->setDate(core::globals().gdtmToday);
    // The stay is read right below, so entering the date must not search again by the numbers in
    // the boxes.
    m_blnFindOnFocus = false;
    ui::guard(u"getStoredData"_s, [&] {
        const auto cn = db::connection();
        readingDocument();
        showStay(openFor.patientCode.trimmed().isEmpty()
                     ? findAdmission(cn, {}, openFor.ipdNo, txtYear->text())
                     : storedAdmission(cn, openFor.patientCode, txtYear->text()));
    });
    setFormMode(View);
}

// Viewing depends on a loaded stay and not on a right, and discharging follows what the
// cmdDischarge button is allowed. Other modes are left to the base class.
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

bool frmIndoorPatient::enterDocumentMode(int mode)
{
    // Whatever was shown or being typed is dropped first, unless the window is already an empty
    // view.
    if (this->mode() != View || isLoaded())
        backToEmpty();
    if (mode == NewEntry) {
        setCondition(stay::newEntry, true);
        if (mayAdmit())
            setFormMode(NewEntry);
    } else if (mode == Modify || mode == dischargeMode) {
        // Modify and discharge both need a stay, so the last one is loaded as if its button had
        // been pressed. A stay already discharged is not taken into discharge mode.
        commandButton(u"cmdLast"_s)->click();
        if (isLoaded() && mode == Modify)
            cmdModify_Click();
        else if (isLoaded() && !m_blnDischarged)
            cmdDischarge_Click();
    }
    // The handlers above can refuse quietly, for want of a right or a stay, so the mode reached is
    // compared with the mode asked for. View counts as entered even with nothing loaded, where
    // modeRight would answer no.
    return this->mode() == mode && (mode == View || modeRight(mode));
}

// Resets the fields and proposals only. The loaded stay and the form mode stay as they are, so a
// caller that wants them gone, such as startAfresh, clears them itself.
void frmIndoorPatient::EmptyScreen()
{
    ui::guard(u"EmptyScreen"_s, [this] {
        const auto cn = db::connection();
        clearFields();
        txtCode->setText(expectedPatientCode(cn));
        m_deskCode = false;
        proposeNumber(expectedIpdNo(cn, core::globals().gstrCurrentYear, m_variant.numbers));
        showDischargeDate(false);
        if (!condition(stay::directAdmit))
            m_variant.opening->emptied(*this);
    });
}

void frmIndoorPatient::emptyWardAndBed()
{
    dbcboWard->setBoundText(QString());
    dbcboBed->setBoundText(QString());
}

// Reads the beds of the ward chosen. The stored bed of the stay shown goes into the query, so
// m_strStoredBed must be up to date before this runs.
void frmIndoorPatient::dbcboWard_Change()
{
    ui::guard(u"dbcboWard_Change"_s, [this] {
        QList<kit::DataCombo::Row> beds;
        if (!dbcboWard->boundText().isEmpty()) {
            for (const auto &bed : admissionBeds(db::connection(),
                                                 dbcboWard->boundText(),
                                                 condition(stay::directIndoor),
                                                 core::currentEdition().admissionBedsVisibleOnly,
                                                 m_strStoredBed))
                beds.append({bed.code, bed.shortName});
        }
        // Set outside the test, so that with no ward chosen the beds of the ward before it
        // disappear.
        dbcboBed->setRows(beds);
    });
}

// A known place takes its known spelling; the box's text is the first address line.
void frmIndoorPatient::cboAddress_Validate()
{
    // blnSave calls this without asking whether the window has the box.
    if (!cboAddress)
        return;
    kit::takeKnownEntry(cboAddress, false);
    control<QLineEdit>(u"txtAdd1"_s)->setText(cboAddress->currentText());
}

void frmIndoorPatient::showAdmission(const Admission &a)
{
    // The admitting user's name before his code: emptying the name empties the code.
    control<QLineEdit>(u"txtAdmittedBy"_s)
        ->setText(nameOfCode(db::connection(), u"User"_s, a.admBy));
    patientFields().show(*this, a);
    stayFields().show(*this, a);
    dischargeFields().show(*this, a);
    m_blnDischarged = a.discDate.isValid();
    showDischargeDate(a.discDate.isValid());
    // Must be set before the ward below, or the list would be read with the bed of another stay
    // and this stay's own occupied bed could be missing from it.
    m_strStoredBed = a.bed;
    // The bed map's Discharge gave the ward and bed itself.
    if (!m_bedGiven) {
        dbcboWard->setBoundText(wardOfRoom(db::connection(), a.room));
        // Read again even when the ward is the same as before, since two stays of one ward have
        // different beds to add. The bed can be chosen only once its row is in the list.
        dbcboWard_Change();
        dbcboBed->setBoundText(a.bed);
    }
    showCodeNames();
}

// The date box of a discharge, or the empty box of a stay not discharged.
void frmIndoorPatient::showDischargeDate(bool discharged)
{
    dtpDiscDate->setVisible(discharged);
    txtDiscDate->setVisible(!discharged);
}

void frmIndoorPatient::getStoredData()
{
    ui::guard(u"getStoredData"_s, [this] {
        readingDocument();
        showStay(
            findAdmission(db::connection(), txtRegNo->text(), txtIPDNo->text(), txtYear->text()));
    });
}

// Shows the stay found, or, when none was, starts afresh keeping the typed registration number.
void frmIndoorPatient::showStay(const std::optional<Admission> &found)
{
    // What belonged to the stay shown before is dropped first, so neither outcome below inherits
    // its bed or its discharge.
    m_strStoredBed.clear();
    m_blnDischarged = false;
    setCondition(stay::discharged, false);
    if (!found) {
        // An admission being typed keeps its typing; a browsing window starts afresh.
        if (mode() == View) {
            // Taken out before EmptyScreen clears the fields, and put back after it.
            const QString typed = txtRegNo->text();
            EmptyScreen();
            txtRegNo->setText(typed);
        }
        // With nothing loaded, a following save writes a new admission and not a modification.
        setLoaded(std::nullopt);
        return;
    }
    // The key holds the stay's identity as stored. onScreen takes the year from it, so a change in
    // the year box does not move a loaded stay to another year.
    setLoaded(core::DocumentKey{found->code, found->ipdNo, found->year});
    showAdmission(*found);
    // Only now does m_blnDischarged hold the answer for this stay, as showAdmission sets it.
    setCondition(stay::discharged, m_blnDischarged);
}

// The variant's patient source answers with a visit and a consultant, each of which may be
// missing. Without a visit the user is told and the patient fields keep what was typed, while a
// consultant found is still put in.
void frmIndoorPatient::getDataFromOutDoor()
{
    ui::guard(u"getDataFromOutDoor"_s, [this] {
        const OutdoorPatient found = m_variant.patient->visit(
            db::connection(), txtRegNo->text(), txtYear->text(), txtCode->text());
        if (found.visit) {
            patientFields().show(*this, *found.visit);
            txtYear->setText(found.visit->year);
        } else {
            ui::messages().information(tr("Reg. No. %1 names no outdoor visit of %2.")
                                           .arg(txtRegNo->text().trimmed(), txtYear->text()));
        }
        // The consultant of the visit's own patient.
        if (!found.consultant.isEmpty())
            control<QLineEdit>(u"txtConCode"_s)->setText(found.consultant);
        if (found.visit || !found.consultant.isEmpty())
            showCodeNames();
    });
}

QString frmIndoorPatient::typedRegNo() const
{
    return txtRegNo->text();
}

void frmIndoorPatient::copyVisit()
{
    getDataFromOutDoor();
}

void frmIndoorPatient::startAdmission()
{
    setFormMode(mayAdmit() ? NewEntry : View);
}

void frmIndoorPatient::askForRegNo()
{
    txtRegNo->setFocus();
}

bool frmIndoorPatient::mayAdmit() const
{
    return mayDo(core::Right::Add, tr("You have no right to admit patients."));
}

bool frmIndoorPatient::mayDischarge() const
{
    return mayDo(core::OtherRight::Discharge, tr("You have no right to discharge patients."));
}

bool frmIndoorPatient::readsDischarge() const
{
    return mode() == dischargeMode || (mode() == Modify && m_blnDischarged);
}

// Looks the typed numbers up, once for each time the look-up is armed. In View the proposed IPD
// number is searched for too; as long as it names no stored stay, the search ends in missed, which
// is how an admission starts from an empty window.
void frmIndoorPatient::dtpAdmDate_GotFocus()
{
    if (!m_blnFindOnFocus)
        return;
    const bool regNoTyped = !txtRegNo->text().trimmed().isEmpty();
    if (mode() == NewEntry && !regNoTyped) {
        // An admission already being typed: the proposed IPD number names no stored stay.
    } else if (regNoTyped || !txtIPDNo->text().trimmed().isEmpty()) {
        getStoredData();
        if (isLoaded()) {
            setFormMode(View);
            // A window serving one stay keeps its focus, as does one whose user lacks the edit
            // right.
            if (!condition(stay::directIndoor) && right(core::Right::Edit))
                commandButton(u"cmdModify"_s)->setFocus();
        } else {
            // The patient source decides what a miss means: start the admission as it stands, or
            // copy the outdoor visit first.
            m_variant.patient->missed(*this);
        }
    } else if (condition(stay::directAdmit)) {
        setFormMode(NewEntry);
    }
    // Cleared whichever branch was taken, so that coming back to the date does not search again
    // over what has been typed since. browseTo and startAfresh arm it anew.
    m_blnFindOnFocus = false;
    m_variant.date->lookedUp(frame(u"fraDate"_s), this);
}

bool frmIndoorPatient::blnSave()
{
    // A save can start while a box still has the focus, so the corrections made on leaving the
    // address and disease boxes are made here as well, before the required fields are checked.
    cboAddress_Validate();
    if (cboDisease)
        takeKnownName(u"cboDisease"_s);
    return requiredChecks().report();
}

Admission frmIndoorPatient::onScreen() const
{
    Admission a = patientFields().read(*this);
    stayFields().read(*this, a);
    if (const auto &loaded = loadedDocument())
        a.year = loaded->year;
    // Otherwise the discharge values keep their defaults, even when a discharged stay is on view.
    if (readsDischarge())
        dischargeFields().read(*this, a);
    return a;
}

core::DocumentKey frmIndoorPatient::storedStay(const Admission &admission) const
{
    return {admission.code, admission.ipdNo, admission.year};
}

void frmIndoorPatient::writeDocument()
{
    Admission admission = onScreen();
    // The admission is not const here: the patient code and IPD number drawn by the save come back
    // in it and are shown below.
    m_written = writeAdmission(
        admission, isLoaded(), m_strOldBed, m_deskCode, numberTyped(), stayWriting(m_variant));
    // Any other result leaves the screen as typed; SaveIndoor tells the reason from m_written.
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
    if (!timeGiven(u"mskAdmTime"_s, tr("Enter the time of admission as HH:MM.")))
        return false;
    // A loaded stay makes this a modification, which needs the edit right; without one it is an
    // admission, which needs the add right.
    if (!(isLoaded() ? mayDo(core::Right::Edit) : mayAdmit()))
        return false;
    // Read before the save, since a successful write may change the number shown.
    const QString typedIpdNo = txtIPDNo->text();
    // Reset so that the result of an earlier save is not told again when the write does not get as
    // far as setting one.
    m_written = AdmitResult::NotFound;
    // Success here means only that the write ran through. A bed or number already taken is not a
    // failure of saveWith and is known from m_written alone.
    if (!kit::saveWith(u"SaveIndoor"_s, [this] { writeOverLoaded([this] { writeDocument(); }); }))
        return false;
    tellAdmitResult(m_written, dbcboBed->currentText(), typedIpdNo, m_variant.numbers);
    if (m_written == AdmitResult::BedTaken) {
        // The list on screen still offers the bed that has been taken, so it is read again before
        // the user chooses another.
        dbcboWard_Change();
        dbcboBed->setFocus();
    } else if (m_written == AdmitResult::IpdNoTaken) {
        txtIPDNo->setFocus();
    }
    // False keeps cmdSave_Click from emptying the screen, so the typing can be corrected and saved
    // again.
    if (m_written != AdmitResult::Admitted)
        return false;
    // The screen is read afresh because the admission written was local to writeDocument, which
    // has put the drawn patient code in txtCode.
    m_variant.saving->followAdmission(onScreen(), *this);
    return true;
}

// A discharge dated before the admission is refused (by the date alone while no discharge time
// is given).
bool frmIndoorPatient::dischargeAfterAdmission() const
{
    const Admission a = onScreen();
    const bool timed = a.discTime.isValid() && a.admTime.isValid();
    // With both times valid, an admission on 5 March at 14:00 refuses a discharge at 13:30 that
    // day and accepts one at 14:00. With either time missing only the days are compared, so any
    // discharge on 5 March passes.
    if (timed ? QDateTime(a.discDate, a.discTime) >= QDateTime(a.admDate, a.admTime)
              : a.discDate >= a.admDate)
        return true;
    ui::messages().notify(
        tr("The discharge cannot be dated before the admission on %1.")
            .arg(timed ? QDateTime(a.admDate, a.admTime).toString(u"dd/MM/yyyy HH:mm"_s)
                       : a.admDate.toString(u"dd/MM/yyyy"_s)));
    dtpDiscDate->setFocus();
    return false;
}

// The discharge of the stay shown, or, after Modify on a discharged stay, its discharge saved
// again with the values shown (which the edit right allows).
bool frmIndoorPatient::saveDischarge()
{
    // cmdSave_Click comes here in Modify mode only for a stay already discharged, so that mode
    // means saving the discharge again.
    const DischargeSave save = mode() == Modify ? DischargeSave::Again : DischargeSave::First;
    if (!blnSave() || !(save == DischargeSave::Again ? mayDo(core::Right::Edit) : mayDischarge()))
        return false;
    // The checks run from left to right and the first that fails stops the rest, so nothing is
    // written before all have passed. A first discharge does not ask for the admission time, which
    // is why dischargeAfterAdmission has to manage without one.
    return (save == DischargeSave::First
            || timeGiven(u"mskAdmTime"_s, tr("Enter the time of admission as HH:MM.")))
           && timeGiven(u"mskDiscTime"_s, tr("Enter the time of discharge as HH:MM."))
           && dischargeAfterAdmission()
           && m_variant.discharge->discharge(onScreen(), save, stayWriting(m_variant), this);
}

// Back to an empty screen with the next numbers; a window opened for one stay closes. After a
// discharge the year box keeps the discharged stay's year.
void frmIndoorPatient::afterSaving(bool discharge)
{
    // Kept aside before startAfresh clears the fields.
    const QString year = txtYear->text();
    setCondition(stay::newEntry, true);
    startAfresh();
    txtYear->setText(discharge ? year : core::globals().gstrCurrentYear);
    txtYear->setFocus();
    if (condition(stay::directAdmit) || condition(stay::directIndoor))
        kit::closeWindow(this);
}

void frmIndoorPatient::cmdSave_Click()
{
    // Read before the save and handed on to afterSaving, so both go by the same answer.
    const bool discharge = readsDischarge();
    // A save refused or failed skips afterSaving and leaves the entry on screen.
    if (discharge ? saveDischarge() : blnSave() && SaveIndoor())
        afterSaving(discharge);
}

void frmIndoorPatient::cmdModify_Click()
{
    if (!isLoaded() || !mayDo(core::Right::Edit))
        return;
    m_blnFindOnFocus = false;
    setCondition(stay::newEntry, false);
    // Noted before the user can choose another bed; writeDocument passes it to writeAdmission
    // beside the bed then on screen.
    m_strOldBed = dbcboBed->boundText();
    setFormMode(Modify);
}

void frmIndoorPatient::cmdDischarge_Click()
{
    if (!mayDischarge())
        return;
    m_blnFindOnFocus = false;
    setCondition(stay::newEntry, false);
    setFormMode(dischargeMode);
    showDischargeDate(true);
    // Today and the present time are proposals that can be typed over; saveDischarge checks what
    // stands in the boxes at the save.
    dtpDiscDate->setDate(core::globals().gdtmToday);
    mskDiscTime->setText(clock::now().time().toString(u"HH:mm"_s));
    if (!condition(stay::directIndoor))
        dtpDiscDate->setFocus();
}

// An empty screen in view, with the next numbers; entering the date looks the numbers up.
void frmIndoorPatient::startAfresh()
{
    EmptyScreen();
    setLoaded(std::nullopt);
    m_blnFindOnFocus = true;
    setFormMode(View);
}

// The empty screen Cancel leaves, with the numbers open to be typed.
void frmIndoorPatient::backToEmpty()
{
    startAfresh();
    frame(u"fraYearlySlNo"_s)->setEnabled(true);
    frame(u"fraDate"_s)->setEnabled(true);
    txtRegNo->setFocus();
}

void frmIndoorPatient::cmdCancel_Click()
{
    backToEmpty();
    if (condition(stay::directAdmit) || condition(stay::directIndoor))
        kit::closeWindow(this);
}

// Go to (R): the earliest stay of a registration number in the year box's year, shown whatever
// the window was doing. A number without a stay there is told and changes nothing.
void frmIndoorPatient::cmdGoto_Click()
{
    kit::frmGoto dialog(this);
    dialog.exec();
    const QString regNo = dialog.txtGoto->text().trimmed();
    // The dialog's answer is read from its check box and text after it closes, as the result of
    // exec is not used.
    if (!dialog.chkOk->isChecked() || regNo.isEmpty()) {
        ui::messages().information(tr("Invalid Reg No."));
        return;
    }
    QString ipdNo;
    // A failed read ends here, for the empty number it leaves would otherwise be told as a
    // registration without an admission.
    if (!ui::guard(u"getLastRegNo"_s,
                   [&] { ipdNo = firstIpdNoOfRegNo(db::connection(), regNo, txtYear->text()); }))
        return;
    if (ipdNo.isEmpty()) {
        ui::messages().information(
            tr("Reg. No. %1 has no admission in %2.").arg(regNo, txtYear->text()));
        return;
    }
    // Asked only once a stay is known to exist, so a wrong number never costs the user an entry
    // being typed.
    if (!mayLeaveEntry())
        return;
    // startAfresh clears the fields, yet the stay was found in this year and must be looked up in
    // it.
    const QString year = txtYear->text();
    if (mode() != View)
        startAfresh();
    txtYear->setText(year);
    txtIPDNo->setText(ipdNo);
    // With the registration number gone, the look-up goes by the IPD number just found.
    txtRegNo->clear();
    getStoredData();
    // startAfresh may have armed the look-up again, and the stay has already been read.
    m_blnFindOnFocus = false;
    setFormMode(View);
}

void frmIndoorPatient::browseTo(const QString &number, const QString &year)
{
    txtIPDNo->setText(number);
    txtYear->setText(year);
    txtRegNo->clear();
    // Arming the look-up and calling the date's handler sends browsing down the same path as a
    // number typed by hand.
    m_blnFindOnFocus = true;
    dtpAdmDate_GotFocus();
    // A miss can have started an admission through missed, so the window is put back to View.
    if (!isLoaded())
        setFormMode(View);
}

void frmIndoorPatient::cmdFinalBill_Click()
{
    if (ui::messages().confirm(tr("Print Final Bill/Receipt"), ui::Answer::No))
        reports::PrintDocument(
            core::currentEdition().finalBillReport, storedStay(onScreen()), this);
}

} // namespace indoor

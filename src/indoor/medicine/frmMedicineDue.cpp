/*
 * Shows, enters, changes and deletes the amounts of one medicine book, with one class serving dues
 * and receipts, from the menu or as a modal copy. The functions at the top describe boxes, modes
 * and commands as data for kit::DocumentWindow; the constructor lays them out and connects them. A
 * number typed or browsed to ends in showRecord, which leaves a stored entry loaded or none. A bed
 * choice runs through dbcboBed_Change to the patient and m_figures, which blnSave checks before
 * writeDocument saves. m_settingBed marks changes to the bed list that are not a user's choice.
 */
#include "frmMedicineDue.h"

#include "../equipment/equipment_store.h"

#include <core/calc/bed_patient_store.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <core/text/conversions.h>
#include <indoor/rooms/bed_store.h>
#include <kit/data_combo.h>
#include <kit/entry/save_checks.h>
#include <kit/entry/window_placement.h>
#include <platform/db/connection.h>
#include <platform/db/error.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QCoreApplication>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;
using core::Money;

namespace indoor {

namespace {

using kit::HeaderField;
using kit::ModeRow;
using kit::ModeStep;
using Kind = HeaderField::Kind;
using State = ModeStep::State;

// The brackets and index are part of these names. medicineFrames creates the boxes under them and
// the constructor looks them up by the same text, so both sides go through the constants.
const QString medicineAmountBox = u"txtFields(6)"_s;
const QString medicinePatientBox = u"txtFields(1)"_s;

// The frame of the number: its own for dues, shared with the date for receipts.
QString medicineNumberFrame(MedicineBook book)
{
    // For receipts this is the date's frame as well, so switching the number off or on does the
    // same to the date.
    return book == MedicineBook::Due ? u"fraCode"_s : u"fraDate"_s;
}

// The box for the dues has a different name in each book. medicineFrames creates it and
// getMedicineDue fills it through this function, which keeps the two in step.
QString medicineDueBox(MedicineBook book)
{
    return book == MedicineBook::Due ? u"txtMedicineDue"_s : u"txtDue"_s;
}

// Makes a box that displays a name or figure and takes no typing. Its content comes from
// showRecord, getPatientDetail or getMedicineDue, never from the user.
HeaderField medicineShownBox(const QString &name, const QString &caption)
{
    HeaderField field = kit::textField(name, caption, 0);
    field.rules.readOnly = true;
    field.rules.selectsOnFocus = false;
    return field;
}

// Describes the boxes by frame, because the modes and afterMode enable or disable whole frames.
// The bed text and the patient code sit in hidden boxes; blnSave and writeDocument read the
// patient from there, not from the bed list.
QList<kit::HeaderFrame> medicineFrames(MedicineBook book)
{
    HeaderField number = kit::textField(u"txtCode"_s, u"No.:"_s, 10);
    // Clearing the boxes leaves the number alone, so a number with no stored entry is still there
    // when showRecord has cleared the rest and an entry is started under it.
    number.onClear = HeaderField::OnClear::Keep;
    HeaderField date;
    date.name = u"dtpDate"_s;
    date.kind = Kind::Date;
    date.caption = u"Date:"_s;
    date.onClear = HeaderField::OnClear::Now;
    HeaderField bed;
    bed.name = u"dbcboBed"_s;
    bed.kind = Kind::DataList;
    bed.caption = u"Bed:"_s;
    HeaderField amount = kit::textField(medicineAmountBox, u"Amount:"_s, 12);
    amount.rules.numeric = true;
    amount.after = u"Rs."_s;
    QList<kit::HeaderFrame> made;
    if (book == MedicineBook::Due) {
        made << kit::HeaderFrame{u"fraCode"_s, {number}};
        made << kit::HeaderFrame{u"fraDate"_s, {date}};
    } else {
        date.sameRow = true;
        made << kit::HeaderFrame{u"fraDate"_s, {number, date}};
    }
    made << kit::HeaderFrame{u"fraRoomNo"_s, {bed, kit::hiddenField(u"txtBed"_s)}};
    made << kit::HeaderFrame{u"fraReceiptAmount"_s, {amount}};
    made << kit::HeaderFrame{u"fraPatient"_s,
                             {medicineShownBox(u"txtName"_s, u"Name:"_s),
                              medicineShownBox(u"txtFHName"_s, u"F/H Name:"_s),
                              kit::hiddenField(medicinePatientBox)}};
    made << kit::HeaderFrame{u"fraMedicine"_s,
                             {medicineShownBox(medicineDueBox(book), u"Due entered:"_s),
                              medicineShownBox(u"txtRecieved"_s, u"Recd.:"_s),
                              medicineShownBox(u"txtBal"_s, u"Bal.(Yet to recieve):"_s)}};
    return made;
}

// Gives every named control the same state, so that a mode can be written as a sum of lists, one
// per state.
QList<ModeStep> medicineSteps(State state, const QStringList &controls)
{
    QList<ModeStep> steps;
    for (const QString &control : controls)
        steps.append({control, state});
    return steps;
}

// Lists what each mode shows and enables. View has two rows, one for the window at rest and one
// for a stored entry on show; modeRight tells them apart by whether an entry is loaded. The second
// names just the controls that differ from rest.
QList<ModeRow> medicineModes(MedicineBook book)
{
    using Right = ModeRow::Right;
    // In the receipt book the first name is fraDate too, so that frame is listed twice and simply
    // gets the same state twice.
    const QStringList browsing{medicineNumberFrame(book), u"fraDate"_s, u"fraPreviousNext"_s};
    const QStringList entry{u"fraRoomNo"_s, u"fraReceiptAmount"_s};
    const QStringList stored{u"cmdModify"_s, u"cmdDelete"_s};
    // Shared by new entries and changes. Number, date and browsing are switched off, so the entry
    // cannot be swapped for another while it is being typed; with Close hidden, Save and Cancel
    // are the ways out.
    const QList<ModeStep> editing =
        medicineSteps(State::Shown, {u"cmdSave"_s, u"cmdCancel"_s})
        + medicineSteps(State::Hidden, stored + QStringList{u"cmdClose"_s})
        + medicineSteps(State::Disabled, browsing) + medicineSteps(State::Enabled, entry);
    QList<ModeRow> rows;
    // At rest: a number to look up or browse from.
    rows << ModeRow{
        kit::DocumentWindow::View,
        Right::Always,
        medicineSteps(State::Shown, {u"cmdClose"_s})
            + medicineSteps(State::Hidden, stored + QStringList{u"cmdSave"_s, u"cmdCancel"_s})
            + medicineSteps(State::Enabled, browsing) + medicineSteps(State::Disabled, entry),
        u"cmdClose"_s,
        {}};
    // A stored entry shown: Modify and Delete as the rights allow, Cancel back to rest.
    rows << ModeRow{kit::DocumentWindow::View,
                    Right::Held,
                    medicineSteps(State::Shown, stored + QStringList{u"cmdCancel"_s})
                        + medicineSteps(State::Hidden, {u"cmdClose"_s}),
                    u"cmdCancel"_s,
                    {}};
    rows << ModeRow{kit::DocumentWindow::NewEntry, Right::Always, editing, u"cmdCancel"_s, {}};
    rows << ModeRow{kit::DocumentWindow::Modify, Right::Always, editing, u"cmdCancel"_s, {}};
    return rows;
}

// Modify and Delete carry the right each one needs. The handlers test again before they act, since
// enterDocumentMode calls cmdModify_Click without a button press and cmdDelete_Click reads the
// rights afresh.
QList<kit::Command> medicineCommands()
{
    kit::Command modify = kit::modifyCommand();
    modify.right = core::Right::Edit;
    kit::Command remove = kit::command(u"cmdDelete"_s, u"&Delete"_s, QStyle::SP_TrashIcon);
    remove.right = core::Right::Delete;
    return kit::browsingCommands()
           + QList<kit::Command>{modify,
                                 remove,
                                 kit::sharedCommand(u"cmdSave"_s),
                                 kit::sharedCommand(u"cmdCancel"_s),
                                 kit::sharedCommand(u"cmdClose"_s)};
}

// Puts together what the base class needs to build the window. The facility code given here has to
// agree with medicineFacility, which mayTakeEntry uses to ask for the add right.
kit::DocumentDescription medicineDescription(MedicineBook book, bool direct)
{
    kit::DocumentDescription made;
    made.facility = book == MedicineBook::Due ? u"T06"_s : u"T09"_s;
    made.documentName = book == MedicineBook::Due
                            ? QCoreApplication::translate("indoor", "medicine due")
                            : QCoreApplication::translate("indoor", "medicine receipt");
    made.frames = medicineFrames(book);
    made.modes = medicineModes(book);
    made.commands = medicineCommands();
    made.leaveUnchecked = {
        u"cmdCancel"_s, u"cmdClose"_s, u"cmdFirst"_s, u"cmdPrevious"_s, u"cmdNext"_s, u"cmdLast"_s};
    made.numberBox = u"txtCode"_s;
    // The modal copy offers nothing but a new entry by name. The menu windows also offer view and
    // modify, which enterDocumentMode carries out.
    if (direct)
        made.namedModes = {{u"new entry"_s, kit::DocumentWindow::NewEntry}};
    else
        made.namedModes = {{u"view"_s, kit::DocumentWindow::View},
                           {u"new entry"_s, kit::DocumentWindow::NewEntry},
                           {u"modify"_s, kit::DocumentWindow::Modify}};
    return made;
}

QString medicineFacility(MedicineBook book)
{
    return book == MedicineBook::Due ? u"T06"_s : u"T09"_s;
}

// Four names for one class, by book and by use. The constructor sets the result both as object
// name and as form name, so the spelling must stay exactly as it is.
QString medicineForm(MedicineBook book, bool direct)
{
    if (book == MedicineBook::Due)
        return direct ? u"frmMMedicineDue"_s : u"frmMedicineDue"_s;
    return direct ? u"frmMMedicineRecieve"_s : u"frmMedicineRecieve"_s;
}

} // namespace

// The base class is built first from the description, which is why the boxes can be looked up by
// name in the initializer list. The order in the body matters too: events are connected before
// anything is loaded, and Form_Load fills the bed list before applyOpening selects a bed in it.
frmMedicineDue::frmMedicineDue(MedicineBook book,
                               bool direct,
                               const core::OpenFor &openFor,
                               QWidget *parent)
    : kit::DocumentWindow(medicineDescription(book, direct), parent)
    , m_book(book)
    , m_direct(direct)
    , txtCode(control<QLineEdit>(u"txtCode"_s))
    , dtpDate(control<QDateEdit>(u"dtpDate"_s))
    , dbcboBed(control<kit::DataCombo>(u"dbcboBed"_s))
    , txtBed(control<QLineEdit>(u"txtBed"_s))
    , txtPatientCode(control<QLineEdit>(medicinePatientBox))
    , txtAmount(control<QLineEdit>(medicineAmountBox))
    , fraPreviousNext(ui::named(new QFrame, u"fraPreviousNext"_s))
{
    const QString form = medicineForm(book, direct);
    setObjectName(form);
    core::setFormName(this, form);
    setWindowTitle(book == MedicineBook::Due ? tr("Medicine Due") : tr("Medicine Recieve"));
    layOutWindow();
    connectEvents();
    Form_Load();
    if (m_direct)
        applyOpening(openFor);
}

frmMedicineDue::~frmMedicineDue() = default;

QLineEdit *frmMedicineDue::box(const QString &name) const
{
    return control<QLineEdit>(name);
}

void frmMedicineDue::layOutWindow()
{
    const auto titled = [this](const QString &title, const QString &name) {
        auto *group = new QGroupBox(title);
        auto *inner = new QVBoxLayout(group);
        inner->setContentsMargins(4, 4, 4, 4);
        inner->addWidget(frame(name));
        return group;
    };
    auto *grid = new QGridLayout;
    if (m_book == MedicineBook::Due) {
        grid->addWidget(frame(u"fraCode"_s), 0, 0);
        grid->addWidget(frame(u"fraDate"_s), 0, 1);
    } else {
        // Receipts have no fraCode frame, so the one frame with number and date spans both
        // columns.
        grid->addWidget(frame(u"fraDate"_s), 0, 0, 1, 2);
    }
    grid->addWidget(frame(u"fraRoomNo"_s), 1, 0);
    grid->addWidget(frame(u"fraReceiptAmount"_s), 1, 1);
    grid->addWidget(titled(tr("Patient"), u"fraPatient"_s), 2, 0);
    grid->addWidget(titled(tr("Medicine Amount"), u"fraMedicine"_s), 2, 1);
    // The browse buttons share one frame, so a mode or afterMode can switch them off together.
    gatherBrowsing(fraPreviousNext);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(commandBar());
}

void frmMedicineDue::connectEvents()
{
    const auto clicked = [this](const QString &name, void (frmMedicineDue::*handler)()) {
        connect(commandButton(name), &QPushButton::clicked, this, handler);
    };
    connect(commandButton(u"cmdSave"_s), &QPushButton::clicked, this, [this] { saveDocument(); });
    clicked(u"cmdModify"_s, &frmMedicineDue::cmdModify_Click);
    clicked(u"cmdDelete"_s, &frmMedicineDue::cmdDelete_Click);
    clicked(u"cmdCancel"_s, &frmMedicineDue::cmdCancel_Click);
    clicked(u"cmdClose"_s, &frmMedicineDue::cmdClose_Click);
    connect(dbcboBed, &kit::DataCombo::boundChanged, this, &frmMedicineDue::dbcboBed_Change);
    onGotFocus(dtpDate, [this] { dtpDate_GotFocus(); });
    // The number box is never left blank.
    onValidate(txtCode, [this] { return !txtCode->text().trimmed().isEmpty(); });

    kit::DocumentBrowse browse;
    // The book is copied into the browse functions, so they do not depend on the window. They only
    // find a number; browseTo then puts it in the box and shows the entry.
    const MedicineBook book = m_book;
    browse.first = [book](const QString &year) {
        return firstMedicineNo(db::connection(), book, year);
    };
    browse.last = [book](const QString &year) {
        return lastMedicineNo(db::connection(), book, year);
    };
    browse.next = [book](const QString &year, double from) {
        return nextMedicineNo(db::connection(), book, year, from);
    };
    browse.previous = [book](const QString &year, double from) {
        return previousMedicineNo(db::connection(), book, year, from);
    };
    browse.previousFromNothingIsLast = false;
    setBrowse(browse);
}

// The database reads are guarded together, and the steps after them need no database, so the
// window still comes up at rest with the working date if a read fails.
void frmMedicineDue::Form_Load()
{
    readRights();
    ui::guard(u"Form_Load"_s, [this] {
        fillBeds();
        proposeNumber(expectedMedicineNo(db::connection(), m_book));
    });
    dtpDate->setDate(core::globals().gdtmToday);
    setFormMode(View);
    txtCode->setFocus();
}

// The opener's bed, on the working date, in entry; the bed (and the number and date) stay.
void frmMedicineDue::applyOpening(const core::OpenFor &openFor)
{
    dtpDate->setDate(openFor.date.isValid() ? openFor.date : core::globals().gdtmToday);
    // Entry mode has to come before the bed: dbcboBed_Change ignores a bed set in View, and the
    // patient and figures would stay empty.
    setFormMode(NewEntry);
    dbcboBed->setBoundText(openFor.bedCode);
    // Set after the bed, because choosing the bed rewrites the amount. With a balance of 500 and
    // an opener's amount of 200, the box first gets 500 for a receipt and ends at 200. Without a
    // positive amount the box stays open for typing.
    if (openFor.amount.isPositive()) {
        txtAmount->setText(openFor.amount.toString());
        m_amountFixed = true;
    }
    // Run again because m_amountFixed may have been set only just now; this is what locks the
    // amount frame.
    afterMode(NewEntry);
    txtAmount->setFocus();
}

// Fills the list with bed codes as bound values and short names as text. m_settingBed is raised
// meanwhile, so that a change of the bound bed is not taken for the user's choice.
void frmMedicineDue::fillBeds()
{
    QList<kit::DataCombo::Row> beds;
    for (const BedChoice &bed : bedsByOccupancy(db::connection(), true))
        beds.append({bed.code, bed.shortName});
    m_settingBed = true;
    dbcboBed->setRows(beds);
    m_settingBed = false;
}

bool frmMedicineDue::mayTakeEntry(QWidget *window)
{
    const auto *form = qobject_cast<frmMedicineDue *>(window);
    // A window of another class, or none, is asked about as if it were for dues.
    const MedicineBook book = form ? form->m_book : MedicineBook::Due;
    // Starts as refused, so a failed read of the rights ends in the message and not in an entry.
    bool allowed = false;
    ui::guard(u"mayTakeEntry"_s,
              [&] { allowed = core::rights().facility(medicineFacility(book)).AddR; });
    if (!allowed)
        ui::messages().information(book == MedicineBook::Due
                                       ? tr("You have no right to enter medicine dues.")
                                       : tr("You have no right to take medicine receipts."));
    return allowed;
}

// For View this answers whether an entry is loaded, not whether the user holds a right. Callers
// therefore have to call setLoaded before setFormMode(View), or the buttons would follow the
// previous entry.
bool frmMedicineDue::modeRight(int mode) const
{
    if (mode == View)
        return isLoaded(); // a stored entry is shown
    return kit::DocumentWindow::modeRight(mode);
}

// Narrows, for the modal copy alone, what the mode has just enabled, so it must run after the
// mode's own steps. The amount stays open in entry unless the opener fixed it.
void frmMedicineDue::afterMode(int mode)
{
    if (!m_direct)
        return;
    // The copy for one patient: its number, date and bed stay as its opener gave them.
    for (const QString &name : {medicineNumberFrame(m_book), u"fraDate"_s, u"fraRoomNo"_s})
        frame(name)->setEnabled(false);
    fraPreviousNext->setEnabled(false);
    frame(u"fraReceiptAmount"_s)->setEnabled(mode != View && !m_amountFixed);
    commandButton(u"cmdClose"_s)->setVisible(false);
}

// Brings the window into a mode asked for from outside and answers whether it got there. The modal
// copy never switches. A menu window first goes back to rest, then takes the same path as a user:
// through the date box for a new entry, or to the last entry and Modify. Without the add right,
// for example, it stays in View and the answer for a new entry is false.
bool frmMedicineDue::enterDocumentMode(int mode)
{
    if (m_direct)
        return this->mode() == mode;
    if (this->mode() != View || isLoaded())
        cmdCancel_Click();
    if (mode == NewEntry) {
        dtpDate_GotFocus();
    } else if (mode == Modify) {
        commandButton(u"cmdLast"_s)->click();
        if (isLoaded() && right(core::Right::Edit))
            cmdModify_Click();
    }
    return this->mode() == mode;
}

// Reaching the date box opens the number: a stored entry is shown, a new number starts an
// entry for a user who may add one.
void frmMedicineDue::dtpDate_GotFocus()
{
    // In the entry modes a return to the date box must not read the record again, which would
    // clear what has been typed.
    if (mode() != View)
        return;
    showRecord();
    if (isLoaded() || !right(core::Right::Add))
        return;
    setFormMode(NewEntry);
    dbcboBed->setFocus();
}

void frmMedicineDue::showRecord()
{
    ui::guard(u"getReceiveDetail"_s, [this] {
        const auto cn = db::connection();
        readingDocument();
        const auto entry = findMedicineEntry(cn, m_book, txtCode->text().trimmed());
        clearFields();
        m_figures = {};
        if (!entry) {
            setLoaded(std::nullopt);
            // With no patient the figures come back as zero, so the boxes show zeros and the
            // amount is blank.
            getMedicineDue({}); // a new number: nothing due, nothing received
            return;
        }
        // The number goes in before getMedicineDue, which reads this box to tell the entry on show
        // from the patient's others.
        txtCode->setText(entry->code);
        // The key kept here is what writeDocument and cmdDelete_Click later use as the number,
        // whatever the box then holds.
        setLoaded(core::DocumentKey{entry->patientCode, entry->code, entry->fYear});
        txtPatientCode->setText(entry->patientCode);
        // The date box keeps the working date: a modified entry is dated with it.
        getMedicineDue(entry->patientCode);
        if (const auto stay = patientByCode(cn, entry->patientCode)) {
            box(u"txtName"_s)->setText(stay->patient.name);
            box(u"txtFHName"_s)->setText(stay->patient.fhName);
        }
        showBed(getBedNo(entry->patientCode));
    });
    // Done after setLoaded in either branch, since the buttons shown in View depend on it. The
    // focus below also relies on it: Modify gets it only if it has become visible.
    setFormMode(View);
    if (isLoaded() && commandButton(u"cmdModify"_s)->isVisible())
        commandButton(u"cmdModify"_s)->setFocus();
    else if (!isLoaded())
        txtCode->setFocus();
}

// The bed list shows the bed the window found, without taking it for a choice.
void frmMedicineDue::showBed(const QString &bedCode)
{
    // The modal copy keeps the bed its opener chose.
    if (m_direct)
        return;
    m_settingBed = true;
    dbcboBed->setBoundText(bedCode);
    m_settingBed = false;
}

// The year is not needed, because findMedicineEntry looks an entry up by its number alone.
void frmMedicineDue::browseTo(const QString &number, const QString &)
{
    txtCode->setText(number);
    showRecord();
}

// A bed chosen for a new entry (or for a due being modified) gives its patient and figures.
void frmMedicineDue::dbcboBed_Change()
{
    if (m_settingBed)
        return;
    // A receipt being modified keeps its patient: the update in saveMedicineEntry looks for the
    // receipt under that same patient. A due may move to another one.
    if (mode() != NewEntry && !(mode() == Modify && m_book == MedicineBook::Due))
        return;
    // The patient comes first, as the figures and the bed are both read from the code it leaves in
    // txtPatientCode.
    getPatientDetail();
    getMedicineDue(txtPatientCode->text());
    const QString bed = getBedNo(txtPatientCode->text());
    if (m_direct)
        txtBed->setText(bed);
    else
        showBed(bed);
    // A new receipt proposes the whole balance: if 500 is still open, 500 appears in the amount.
    // This follows getMedicineDue, which has just rewritten the box. An amount fixed by the opener
    // is left alone.
    if (m_book == MedicineBook::Receipt && mode() == NewEntry && !m_amountFixed
        && m_figures.balance().isPositive())
        txtAmount->setText(m_figures.balance().toString());
}

void frmMedicineDue::getPatientDetail()
{
    ui::guard(u"getPatientDetail"_s, [this] {
        const auto cn = db::connection();
        const auto bedPatient = core::openBedPatient(cn, dbcboBed->boundText());
        // A bed with no patient changes nothing here; the boxes keep the patient they had.
        if (!bedPatient)
            return;
        txtPatientCode->setText(bedPatient->Code);
        const auto stay = patientByCode(cn, bedPatient->Code);
        box(u"txtName"_s)->setText(stay ? stay->patient.name : QString());
        box(u"txtFHName"_s)->setText(stay ? stay->patient.fhName : QString());
    });
}

// Reads the figures for a patient, keeps them in m_figures for the checks in blnSave and shows
// them. It also overwrites the amount with that of the entry on show, or blanks it when there is
// none, so a caller that wants another amount must set it afterwards.
void frmMedicineDue::getMedicineDue(const QString &patientCode)
{
    ui::guard(u"getMedicineDue"_s, [&] {
        m_figures = medicineFigures(db::connection(), m_book, patientCode, txtCode->text());
        box(medicineDueBox(m_book))->setText(m_figures.due.toString());
        box(u"txtRecieved"_s)->setText(m_figures.received.toString());
        box(u"txtBal"_s)->setText(m_figures.balance().toString());
        txtAmount->setText(m_figures.shown.isPositive() ? m_figures.shown.toString() : QString());
    });
}

// The patient's bed now: the menu windows narrow their bed list to it and answer its code, the
// copies for one patient answer its short name.
QString frmMedicineDue::getBedNo(const QString &patientCode)
{
    QString found;
    ui::guard(u"getBedNo"_s, [&] {
        // Blank patient, unknown stay and stay without a bed all give an empty answer and leave
        // the bed list as it is.
        if (patientCode.trimmed().isEmpty())
            return;
        const auto stay = patientByCode(db::connection(), patientCode);
        if (!stay || stay->bedCode.trimmed().isEmpty())
            return;
        if (m_direct) {
            found = stay->bedShortName;
            return;
        }
        m_settingBed = true;
        dbcboBed->setRows({{stay->bedCode, stay->bedShortName}});
        dbcboBed->setBoundText(stay->bedCode);
        m_settingBed = false;
        found = stay->bedCode;
    });
    return found;
}

bool frmMedicineDue::blnSave()
{
    kit::SaveChecks checks = saveChecks();
    // The focus goes to the amount in the modal copy, because its bed frame is disabled.
    if (txtPatientCode->text().trimmed().isEmpty())
        checks.fail(tr("Room No. cannot be blank"),
                    m_direct ? static_cast<QWidget *>(txtAmount) : dbcboBed);
    const Money amount = Money::leadingAmount(txtAmount->text());
    if (amount.isZero())
        checks.fail(tr("Amount cannot be zero"), txtAmount);
    // Tests against the figures last read for the window. saveMedicineEntry repeats the test
    // inside its transaction, as another receipt may have been stored since. Dues have no such
    // ceiling.
    if (m_book == MedicineBook::Receipt && m_figures.balance() < amount)
        checks.fail(tr("Amount cannot be greater than balance amount"), txtAmount);
    return checks.report();
}

void frmMedicineDue::writeDocument()
{
    const auto &globals = core::globals();
    // Kept because getMedicineDue, called below when the balance no longer suffices, replaces the
    // amount; the user gets the typed text back.
    const QString typed = txtAmount->text();
    MedicineEntry entry;
    entry.patientCode = txtPatientCode->text().trimmed();
    entry.amount = Money::leadingAmount(txtAmount->text());
    entry.date = dtpDate->date();
    // Left empty for a new entry, which tells saveMedicineEntry to draw a number and insert;
    // otherwise it names the row to update.
    std::optional<QString> modified;
    if (mode() == Modify && isLoaded())
        modified = loadedDocument()->number;
    const auto saved =
        saveMedicineEntry(db::connection(),
                          m_book,
                          entry,
                          modified,
                          {globals.gstrUserCode, globals.gstrUserName, globals.gstrCurrentYear});
    // Only a successful save sets m_written. The two refusals throw instead, since nothing was
    // stored.
    switch (saved.refused) {
    case MedicineRefusal::None:
        m_written = saved.code;
        return;
    case MedicineRefusal::OverBalance:
        // Another cashier took part of the balance meanwhile: the figures as they stand now.
        getMedicineDue(entry.patientCode);
        txtAmount->setText(typed);
        throw db::Error::refusedValue(
            kit::cannotSaveText({tr("Amount cannot be greater than balance amount")}));
    case MedicineRefusal::Gone:
        throw db::Error::refusedValue(tr("This entry was deleted on another workstation."));
    }
}

void frmMedicineDue::afterSave()
{
    // Tested before the switch to View below, which would lose the mode. The number drawn by the
    // save can differ from the one proposed, so the user is told it.
    if (mode() == NewEntry)
        showDrawnNumber(m_written, tr("The entry was saved under number %1."));
    if (m_direct) {
        kit::closeWindow(this);
        return;
    }
    setLoaded(std::nullopt);
    setFormMode(View);
    clearFields();
    m_figures = {};
    // The earlier proposal may now be taken, so the window rests on a fresh one.
    proposeNumber(expectedMedicineNo(db::connection(), m_book));
    txtCode->setFocus();
}

void frmMedicineDue::cmdModify_Click()
{
    if (!isLoaded())
        return;
    setFormMode(Modify);
    // Entering the mode can be refused, so the mode is tested again before the focus moves.
    if (mode() == Modify)
        txtAmount->setFocus();
}

// Deletes the entry shown. The window stays on its number and commands, with the patient and his
// bed, and his figures as they are now.
void frmMedicineDue::cmdDelete_Click()
{
    if (!isLoaded()
        || !ui::messages().question(tr("Are you sure you want to delete"), windowTitle()))
        return;
    // Read again after the question, so that the decision rests on the rights as they are now, not
    // as they were when the window opened.
    readRights();
    if (!right(core::Right::Delete))
        return;
    // Copied out first, so the deletion does not depend on the entry still being loaded.
    const QString number = loadedDocument()->number;
    if (!deleteDocument({}, [&] { deleteMedicineEntry(db::connection(), m_book, number); }))
        return;
    getMedicineDue(txtPatientCode->text());
}

// Closes the modal copy; a menu window drops the entry and returns to rest with a new proposal.
// enterDocumentMode also uses this as its reset.
void frmMedicineDue::cmdCancel_Click()
{
    setEditing(false);
    if (m_direct) {
        kit::closeWindow(this);
        return;
    }
    setLoaded(std::nullopt);
    setFormMode(View);
    clearFields();
    m_figures = {};
    ui::guard(u"cmdCancel_Click"_s, [this] {
        // getBedNo may have cut the list down to one patient's bed, so it is filled again for the
        // next choice.
        fillBeds();
        proposeNumber(expectedMedicineNo(db::connection(), m_book));
    });
    txtCode->setFocus();
}

QString frmMedicineDue::documentTable() const
{
    return medicineTable(m_book);
}

void frmMedicineDue::cmdClose_Click()
{
    kit::closeWindow(this);
}

} // namespace indoor

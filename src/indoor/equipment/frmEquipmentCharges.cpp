/*
 * Runs the window that starts, stops and removes equipment on the patient of one bed or one stay.
 * The patient code sits in a hidden box; once the bed or the caller has set it, the patient's uses
 * are read into m_uses and shown in msgFees beside the item list in msgSelection. Ticks in the two
 * grids choose what Start, Stop and Remove act on, and they can be set only while m_entry is on.
 * Each of these buttons writes through the store at once and then lists the uses again, so grid
 * and m_uses stay in step. The window kind decides the form name, whether times are kept, and
 * whether the window is bound to one patient.
 */
#include "frmEquipmentCharges.h"

#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <indoor/rooms/bed_store.h>
#include <kit/data/selection_for_master.h>
#include <kit/data_combo.h>
#include <kit/date_box.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/window_placement.h>
#include <kit/save.h>
#include <platform/db/connection.h>
#include <platform/settings/clock.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/focus_moves.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

// The key under which mayEdit asks for the Edit right, for every kind of this window.
const auto equipmentFacility = u"T14"_s;

// The columns of the patient's grid: the timed windows show the times of each use, the daily
// one its dates alone.
struct UseColumns
{
    // Column numbers in msgFees; columns 0 (tick) and 1 (equipment name) are the same in every
    // kind and so are not listed.
    int onDate;
    int onTime; // -1: not shown
    int offDate;
    int offTime;
    // This column and the next have no width: they carry the item code and SLNo that tickedUses
    // reads back from a row.
    int code;
    int slNo;
    int count;
};

// Gives the column layout for a window kind. Stopped or running is read from offDate, which is
// column 3 in the daily window and column 4 in the others, so code must take column numbers from
// here and never write them out.
UseColumns useColumns(EquipmentWindow kind)
{
    if (kind == EquipmentWindow::Daily)
        return {2, -1, 3, -1, 4, 5, 6};
    return {2, 3, 4, 5, 6, 7, 8};
}

// Each kind has its own form name, which becomes both the object name and the name given to
// core::setFormName.
QString equipmentFormName(EquipmentWindow kind)
{
    switch (kind) {
    case EquipmentWindow::Patient:
        return u"frmMEquipmentCharges"_s;
    case EquipmentWindow::Daily:
        return u"frmEquipmentChargesDaily"_s;
    case EquipmentWindow::Timed:
        break;
    }
    return u"frmEquipmentCharges"_s;
}

// Any text in column 0 that is not blank counts as a tick, so clearing a tick means writing an
// empty string there.
bool ticked(const ui::FlexGrid *grid, int row)
{
    return !grid->TextMatrix(row, 0).trimmed().isEmpty();
}

void flipTick(ui::FlexGrid *grid, int row)
{
    grid->setTextMatrix(
        row, 0, grid->TextMatrix(row, 0) == kit::tickMark() ? QString() : kit::tickMark());
}

QGroupBox *frameOf(const QString &name, const QString &title = {})
{
    return ui::named(new QGroupBox(title), name);
}

} // namespace

// Builds the widgets, connects them, then loads. The connections must stand before openFor runs,
// because its bed path leaves it to the bed box's boundChanged signal to fill in the patient and
// his uses.
frmEquipmentCharges::frmEquipmentCharges(EquipmentWindow kind,
                                         const core::OpenFor &openFor,
                                         QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_direct(kind == EquipmentWindow::Patient)
    , fraIPD(frameOf(u"fraIPD"_s))
    , txtIPDNo(ui::named(new QLineEdit, u"txtIPDNo"_s))
    , fraPatient(frameOf(u"fraPatient"_s, tr("Patient")))
    , txtName(ui::named(new QLineEdit, u"txtName"_s))
    , txtFHName(ui::named(new QLineEdit, u"txtFHName"_s))
    , fraRoomNo(frameOf(u"fraRoomNo"_s))
    , dbcboBed(ui::named(new kit::DataCombo, u"dbcboBed"_s))
    , fraDate(frameOf(u"fraDate"_s))
    , dtpAdmDate(ui::named(new kit::DateBox, u"dtpAdmDate"_s))
    , fraFlex(frameOf(u"fraFlex"_s))
    , msgSelection(ui::named(new ui::FlexGrid, u"msgSelection"_s))
    , msgFees(ui::named(new ui::FlexGrid, u"msgFees"_s))
    , txtPatientCode(ui::named(new QLineEdit, u"txtPatientCode"_s))
    , cmdModify(ui::commandButton(tr("&Modify"), u"cmdModify"_s, QStyle::SP_FileDialogDetailedView))
    , cmdStart(ui::commandButton(tr("&Start"), u"cmdStart"_s, QStyle::SP_MediaPlay))
    , cmdStop(ui::commandButton(tr("S&top"), u"cmdStop"_s, QStyle::SP_MediaStop))
    , cmdRemove(ui::commandButton(tr("&Remove"), u"cmdRemove"_s, QStyle::SP_TrashIcon))
    , cmdOK(ui::commandButton(tr("&OK"), u"cmdOK"_s, QStyle::SP_DialogOkButton))
    , cmdClose(ui::commandButton(tr("&Close"), u"cmdClose"_s, QStyle::SP_DialogCloseButton))
{
    const QString form = equipmentFormName(kind);
    setObjectName(form);
    core::setFormName(this, form);
    setWindowTitle(kind == EquipmentWindow::Daily ? tr("Equipment Charges(Daily)")
                                                  : tr("Equipment Charges"));
    for (auto *box : {txtIPDNo, txtName, txtFHName})
        box->setReadOnly(true);
    // Widths are written in twips and divided by twipsPerPixel to get pixels.
    txtIPDNo->setMaximumWidth(1500 / ui::twipsPerPixel);
    txtPatientCode->hide();
    dtpAdmDate->setCalendarPopup(true);
    dtpAdmDate->setDisplayFormat(clock::dateFormat());

    (new QFormLayout(fraRoomNo))->addRow(tr("Bed:"), dbcboBed);
    (new QFormLayout(fraIPD))->addRow(tr("IPD  No.:"), txtIPDNo);
    auto *patient = new QFormLayout(fraPatient);
    patient->addRow(tr("Name:"), txtName);
    patient->addRow(tr("F/H Name:"), txtFHName);
    auto *date = new QHBoxLayout(fraDate);
    auto *dateForm = new QFormLayout;
    dateForm->addRow(tr("Date:"), dtpAdmDate);
    date->addLayout(dateForm);
    // The daily window gets no time box. Its mskTime stays null, and the rest of the class tests
    // that pointer to know whether a time is recorded.
    if (kind != EquipmentWindow::Daily) {
        mskTime = ui::named(new QLineEdit, u"mskTime"_s);
        kit::makeTimeBox(mskTime);
        mskTime->setMinimumWidth(mskTime->fontMetrics().horizontalAdvance(u"00:00"_s) + 24);
        auto *timeForm = new QFormLayout;
        timeForm->addRow(tr("Time:"), mskTime);
        date->addLayout(timeForm);
    }
    auto *left = new QVBoxLayout;
    left->addWidget(fraRoomNo);
    left->addWidget(fraDate);
    auto *top = new QHBoxLayout;
    top->addLayout(left, 2);
    top->addWidget(fraIPD, 0, Qt::AlignTop);
    top->addWidget(fraPatient, 3);

    auto *grids = new QHBoxLayout(fraFlex);
    // The two numbers are stretch factors, so only their ratio counts: msgFees gets a little over
    // twice the width of msgSelection.
    grids->addWidget(msgSelection, 3165);
    grids->addWidget(msgFees, 7095);
    msgSelection->setMinimumWidth(3165 / ui::twipsPerPixel);
    msgFees->setMinimumWidth(7800 / ui::twipsPerPixel);
    for (auto *grid : {msgSelection, msgFees}) {
        // Cells are never edited by typing; ticks change only through the click handlers, which
        // apply the checks.
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->installEventFilter(this);
    }
    dbcboBed->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fraFlex, 1);
    layout->addWidget(txtPatientCode);
    layout->addLayout(ui::buttonRow({cmdRemove, cmdStart, cmdStop, cmdModify, cmdOK, cmdClose}));

    connect(dbcboBed, &kit::DataCombo::boundChanged, this, &frmEquipmentCharges::getPatientDetail);
    connect(
        msgSelection, &QTableWidget::cellClicked, this, &frmEquipmentCharges::msgSelection_Click);
    connect(msgFees, &QTableWidget::cellClicked, this, &frmEquipmentCharges::msgFees_Click);
    ui::onEditingFinished(dtpAdmDate, [this] { dtpAdmDate_Validate(); });
    connect(cmdModify, &QPushButton::clicked, this, &frmEquipmentCharges::cmdModify_Click);
    connect(cmdStart, &QPushButton::clicked, this, &frmEquipmentCharges::cmdStart_Click);
    connect(cmdStop, &QPushButton::clicked, this, &frmEquipmentCharges::cmdStop_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmEquipmentCharges::cmdRemove_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmEquipmentCharges::cmdOK_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { kit::closeWindow(this); });

    // Form_Load goes first: it fills the bed list, lays out the grid and sets view mode. For a
    // patient's own copy openFor then picks the bed and switches to entry mode.
    Form_Load();
    if (m_direct)
        this->openFor(openFor);
}

void frmEquipmentCharges::Form_Load()
{
    ui::guard(u"Form_Load"_s, [this] {
        dtpAdmDate->setDate(core::globals().gdtmToday);
        QList<kit::DataCombo::Row> beds;
        // Each row pairs the bed code, which boundText gives back, with the short name, which is
        // the text shown and the one openFor searches for.
        for (const auto &bed : bedsByOccupancy(db::connection(), true))
            beds.append({bed.code, bed.shortName});
        dbcboBed->setRows(beds);
        FillEquipment();
        if (mskTime)
            mskTime->setText(clock::now().time().toString(u"HH:mm"_s));
        setEquipmentOnOffGrid();
        setForm(false);
    });
}

// The copy for one patient: from the bed map the patient lying in the pressed bed, from his
// statement the patient by his code, whatever bed he lies in or whether he has left.
void frmEquipmentCharges::openFor(const core::OpenFor &openFor)
{
    // The code must be in the hidden box before the next call, which takes its patient from there.
    txtPatientCode->setText(openFor.patientCode);
    getPatientDetailFromPatientCode();
    if (!openFor.bedCode.isEmpty()) {
        // The change of bed runs getPatientDetail, which looks up who lies in the bed and lists
        // his uses, so nothing more is filled here.
        dbcboBed->setBoundText(openFor.bedCode);
    } else {
        // Signals are held back because a bed change would run getPatientDetail and replace this
        // patient with whoever lies in the bed now, or with nobody if he has left.
        const QSignalBlocker quiet(dbcboBed);
        fillBed(openFor.patientCode);
        const QString bed = getBedNo(openFor.patientCode);
        dbcboBed->setCurrentIndex(bed.isEmpty() ? -1 : dbcboBed->findText(bed));
        // With the signals held back nothing else lists the uses, so it is done directly.
        FillEquipmentOnOff();
    }
    dtpAdmDate->setDate(core::globals().gdtmToday);
    setForm(true); // whoever opened it: the opener's own right let it open
}

// The patient's own copy offers just the mode it is in, since it has no switch between the two;
// the others offer both.
QStringList frmEquipmentCharges::modeNames() const
{
    if (m_direct)
        return {m_entry ? u"entry"_s : u"view"_s};
    return {u"view"_s, u"entry"_s};
}

// Switches mode by clicking the real buttons, so the checks behind them apply, and returns whether
// the window ended up in the mode asked for. The patient's own copy is not clicked out of entry
// mode, because its OK closes the window.
bool frmEquipmentCharges::enterMode(const QString &name)
{
    if (name == u"view") {
        if (m_entry && !m_direct)
            cmdOK->click();
        return !m_entry;
    }
    // Modify is shown only in view mode and with the Edit right, so a hidden button means the mode
    // may not be entered. The click can still be refused, as for a bed without a patient.
    if (name == u"entry" && !m_entry && cmdModify->isVisible())
        cmdModify->click();
    return m_entry;
}

bool frmEquipmentCharges::mayEdit() const
{
    return core::rights().may(equipmentFacility, core::Right::Edit);
}

// Fills the item list: the tick in column 0, the name in column 1, and the code in column 2, which
// has no width and is what Start reads. Refilling drops all ticks.
void frmEquipmentCharges::FillEquipment()
{
    ui::guard(u"FillEquipment"_s, [this] {
        const QList<EquipmentItem> items = equipmentItems(db::connection());
        msgSelection->setFixedRows(0);
        msgSelection->setFixedCols(0);
        msgSelection->setRows(0);
        msgSelection->setCols(3);
        msgSelection->setColWidth(0, 300);
        msgSelection->setColWidth(1, 2500);
        msgSelection->setColWidth(2, 0);
        kit::showTicks(msgSelection, 0);
        msgSelection->setRows(int(items.size()));
        for (int row = 0; row < items.size(); ++row) {
            msgSelection->setTextMatrix(row, 0, QString());
            msgSelection->setTextMatrix(row, 1, items.at(row).name);
            msgSelection->setTextMatrix(row, 2, items.at(row).code);
        }
    });
}

// Lays out the heading row and columns of msgFees and drops its use rows. The headings must match
// the column count: daily 2 + 2 + 2 = 6, the others 2 + 4 + 2 = 8, the last two being empty for
// the hidden code and SLNo.
void frmEquipmentCharges::setEquipmentOnOffGrid()
{
    ui::guard(u"setEquipmentOnOffGrid"_s, [this] {
        const UseColumns c = useColumns(m_kind);
        msgFees->setRows(1);
        msgFees->setCols(c.count);
        msgFees->setFixedRows(1);
        msgFees->setFixedCols(0);
        kit::showTicks(msgFees, 0);
        QStringList heads{tr("Sel"), tr("Equipment")};
        if (m_kind == EquipmentWindow::Daily)
            heads << tr("ON") << tr("OFF");
        else
            heads << tr("ON Date") << tr("ON Time") << tr("OFF Date") << tr("OFF Time");
        heads << QString() << QString();
        for (int col = 0; col < c.count; ++col) {
            msgFees->setTextMatrix(0, col, heads.at(col));
            msgFees->setColWidth(col, col == 0 ? 200 : col == 1 ? 2200 : 1000);
        }
        // Must follow the loop, which gives every column from 2 on a width of 1000 and would show
        // these two again.
        msgFees->setColWidth(c.code, 0);
        msgFees->setColWidth(c.slNo, 0);
        if (c.onTime >= 0) {
            msgFees->setColAlignment(c.onTime, Qt::AlignLeft);
            msgFees->setColAlignment(c.offTime, Qt::AlignLeft);
        }
    });
}

// Appends one use below the last row. The old row count is the new row's index: with only the
// heading present it is 1.
void frmEquipmentCharges::addUseRow(const EquipmentUseRow &use)
{
    const UseColumns c = useColumns(m_kind);
    const int row = msgFees->Rows();
    msgFees->setRows(row + 1);
    msgFees->setTextMatrix(row, 0, QString());
    msgFees->setTextMatrix(row, 1, use.equipmentName);
    msgFees->setTextMatrix(row, c.onDate, use.startDate);
    msgFees->setTextMatrix(row, c.offDate, use.endDate);
    if (c.onTime >= 0) {
        msgFees->setTextMatrix(row, c.onTime, use.startTime);
        msgFees->setTextMatrix(row, c.offTime, use.endTime);
    }
    msgFees->setTextMatrix(row, c.code, use.equipmentCode);
    msgFees->setTextMatrix(row, c.slNo, QString::number(use.slNo));
}

// Lists the uses of the patient in the hidden code box afresh. Grid and m_uses are emptied
// together before the code is tested, so with no patient both stay empty. Ticks in msgFees are
// lost.
void frmEquipmentCharges::FillEquipmentOnOff()
{
    ui::guard(u"FillEquipmentOnOff"_s, [this] {
        msgFees->setRows(1);
        m_uses.clear();
        const QString patient = txtPatientCode->text();
        if (patient.isEmpty())
            return;
        m_uses = equipmentUses(db::connection(), patient);
        for (const auto &use : std::as_const(m_uses))
            addUseRow(use);
        const UseColumns c = useColumns(m_kind);
        // Done after the rows are in, since the width follows the text in the column.
        for (const int col : {c.onDate, c.offDate})
            msgFees->widenToText(col);
    });
}

// Shows the patient lying in the chosen bed. The boxes are cleared before the lookup, so an empty
// bed leaves no earlier patient whose code Start or Stop could still use.
void frmEquipmentCharges::getPatientDetail()
{
    txtPatientCode->clear();
    txtName->clear();
    txtFHName->clear();
    txtIPDNo->clear();
    ui::guard(u"getPatientDetail"_s, [this] {
        if (const auto patient = patientInBed(db::connection(), dbcboBed->boundText())) {
            txtPatientCode->setText(patient->code);
            txtName->setText(patient->patient.name);
            txtFHName->setText(patient->patient.fhName);
            txtIPDNo->setText(patient->ipdNo);
        }
    });
    FillEquipmentOnOff();
}

// Looks the patient up by the code in the hidden box. When no stay is found the code is emptied
// too, which the other methods take as no patient.
void frmEquipmentCharges::getPatientDetailFromPatientCode()
{
    ui::guard(u"getPatientDetailFromPatientCode"_s, [this] {
        const auto patient = patientByCode(db::connection(), txtPatientCode->text());
        txtPatientCode->setText(patient ? patient->code : QString());
        txtName->setText(patient ? patient->patient.name : QString());
        txtFHName->setText(patient ? patient->patient.fhName : QString());
    });
}

// Replaces the whole bed list with the one bed of this patient, so his bed can be found even when
// the loaded list lacks it. A stay without a bed leaves the list as it was.
void frmEquipmentCharges::fillBed(const QString &strPatientCode)
{
    ui::guard(u"fillBed"_s, [&] {
        const auto patient = patientByCode(db::connection(), strPatientCode);
        if (patient && !patient->bedCode.isEmpty())
            dbcboBed->setRows({{patient->bedCode, patient->bedShortName}});
    });
}

// Returns the short name of the patient's bed, or an empty string when there is no stay, no bed or
// no such bed; openFor then selects nothing.
QString frmEquipmentCharges::getBedNo(const QString &strPatientCode)
{
    QString shortName;
    ui::guard(u"getBedNo"_s, [&] {
        if (const auto patient = patientByCode(db::connection(), strPatientCode))
            shortName = patient->bedShortName;
    });
    return shortName;
}

// Switches between view (false) and entry (true). Outside the patient's own copy, bed, date and
// time are locked during entry, so they are chosen before Modify; in the patient's own copy the
// bed is always locked and the date always open.
void frmEquipmentCharges::setForm(bool blnEnableVisible)
{
    ui::guard(u"setForm"_s, [&] {
        fraRoomNo->setEnabled(!blnEquipmentChargesModify && !m_direct && !blnEnableVisible);
        fraDate->setEnabled(m_direct || !blnEnableVisible);
        cmdClose->setVisible(!blnEnableVisible);
        cmdOK->setVisible(blnEnableVisible);
        // The right is asked for at each switch, so Modify shows only while the user holds it.
        cmdModify->setVisible(!blnEnableVisible && !m_direct && mayEdit());
        for (auto *button : {cmdStart, cmdStop, cmdRemove})
            button->setVisible(blnEnableVisible);
        // The grid and save handlers test this flag themselves and do not rely on the buttons
        // being hidden.
        m_entry = blnEnableVisible;
    });
}

// Entry mode works on the patient in the chosen bed: without one there is nothing to record.
void frmEquipmentCharges::cmdModify_Click()
{
    if (dbcboBed->boundText().trimmed().isEmpty())
        return;
    if (txtPatientCode->text().isEmpty()) {
        ui::messages().notify(tr("No patient lies in this bed."));
        dbcboBed->setFocus();
        return;
    }
    // The right is asked for again at the click; if it is gone, setForm(false) works out the
    // buttons anew and hides Modify.
    if (!mayEdit()) {
        setForm(false);
        return;
    }
    setForm(true);
    msgSelection->setFocus();
}

// A date other than the working date needs the right to modify.
void frmEquipmentCharges::dtpAdmDate_Validate()
{
    if (!mayEdit())
        dtpAdmDate->setDate(core::globals().gdtmToday);
}

void frmEquipmentCharges::msgSelection_Click()
{
    ui::guard(u"msgSelection_Click"_s, [this] {
        const int row = msgSelection->Row();
        if (!m_entry || row < 0)
            return;
        // Only setting a tick is checked; a tick already there can always be taken off. The check
        // uses the uses as last listed, so SaveEquipmentOnStart checks again for items started
        // elsewhere since.
        if (!ticked(msgSelection, row)
            && whetherAlreadyExist(m_uses, msgSelection->TextMatrix(row, 2)))
            return; // running on the patient already: the tick is refused, silently
        flipTick(msgSelection, row);
    });
}

void frmEquipmentCharges::msgFees_Click()
{
    ui::guard(u"msgFees_Click"_s, [this] {
        const int row = msgFees->Row();
        // Row 0 holds the headings and takes no tick.
        if (!m_entry || row < 1)
            return;
        const int offDate = useColumns(m_kind).offDate;
        if (!ticked(msgFees, row) && !msgFees->TextMatrix(row, offDate).trimmed().isEmpty())
            return; // stopped: neither stopped again nor removed
        flipTick(msgFees, row);
    });
}

// The window's date and time; a time that is no time of day is refused.
std::optional<EquipmentMoment> frmEquipmentCharges::chosenMoment()
{
    EquipmentMoment moment{dtpAdmDate->date(), std::nullopt};
    // The daily window returns a moment without a time, which is a valid answer; an empty result
    // is kept for a refused time and makes the callers stop before saving.
    if (!mskTime)
        return moment;
    const QTime time = QTime::fromString(mskTime->text(), u"HH:mm"_s);
    if (!time.isValid()) {
        ui::messages().notify(tr("Invalid Time"));
        // Outside the patient's own copy the date frame is disabled during entry, and a disabled
        // box cannot take the focus.
        if (mskTime->isEnabled())
            mskTime->setFocus();
        return std::nullopt;
    }
    moment.time = time;
    return moment;
}

// Turns the ticked rows into keys for the store. Code and SLNo come from the hidden columns; the
// start comes from m_uses, because the grid holds only the separate date and time for display.
QList<EquipmentUseKey> frmEquipmentCharges::tickedUses() const
{
    const UseColumns c = useColumns(m_kind);
    QList<EquipmentUseKey> uses;
    // Starts below the heading row.
    for (int row = 1; row < msgFees->Rows(); ++row) {
        if (!ticked(msgFees, row))
            continue;
        EquipmentUseKey use{
            msgFees->TextMatrix(row, c.code), msgFees->TextMatrix(row, c.slNo).toLongLong(), {}};
        // Its start as listed, which a use that took its number since does not have.
        for (const EquipmentUseRow &listed : m_uses) {
            // Number and code must both match. A row that matches nothing keeps an empty start.
            if (listed.slNo == use.slNo && listed.equipmentCode == use.equipmentCode)
                use.started = listed.started;
        }
        uses.append(use);
    }
    return uses;
}

// Starts the ticked items. Codes are gathered in grid order, which is also the order of numbering:
// if the patient's highest SLNo is 3, two ticked items get 4 and 5.
void frmEquipmentCharges::cmdStart_Click()
{
    QStringList codes;
    for (int row = 0; row < msgSelection->Rows(); ++row) {
        if (ticked(msgSelection, row))
            codes.append(msgSelection->TextMatrix(row, 2));
    }
    if (codes.isEmpty() || !m_entry)
        return;
    const auto moment = chosenMoment();
    if (!moment)
        return;
    const auto &globals = core::globals();
    StartResult result;
    // When the save does not go through, the method leaves here with ticks and list untouched, so
    // the user can try again.
    if (!kit::saveWith(u"SaveEquipmentOnStart"_s, [&] {
            result = SaveEquipmentOnStart(
                db::connection(),
                txtPatientCode->text(),
                dbcboBed->boundText(),
                codes,
                *moment,
                {globals.gstrUserCode, globals.gstrUserName, globals.gstrCurrentYear});
        }))
        return;
    // All ticks go, also those of skipped items, since these are running on the patient already.
    for (int row = 0; row < msgSelection->Rows(); ++row)
        msgSelection->setTextMatrix(row, 0, QString());
    // Must come before the message: the names are taken from m_uses, and only the fresh list holds
    // the uses started at another workstation.
    FillEquipmentOnOff();
    if (!result.alreadyRunning.isEmpty()) {
        QStringList names;
        // The store reports skipped items by code. Their names are looked up among the running
        // uses, each name once.
        for (const auto &use : std::as_const(m_uses)) {
            if (use.running() && result.alreadyRunning.contains(use.equipmentCode)
                && !names.contains(use.equipmentName))
                names.append(use.equipmentName);
        }
        ui::messages().notify(tr("Already running on this patient, started at another "
                                 "workstation; not started again:\n%1")
                                  .arg(names.join(u'\n')));
    }
}

// Stops the ticked uses at the chosen moment. The keys are gathered before the save, as listing
// the uses again clears the ticks.
void frmEquipmentCharges::cmdStop_Click()
{
    const QList<EquipmentUseKey> uses = tickedUses();
    if (uses.isEmpty() || !m_entry)
        return;
    const auto moment = chosenMoment();
    if (!moment)
        return;
    const auto &globals = core::globals();
    int stopped = 0;
    if (!kit::saveWith(u"SaveEquipmentOnStop"_s, [&] {
            stopped = SaveEquipmentOnStop(
                db::connection(),
                txtPatientCode->text(),
                uses,
                *moment,
                {globals.gstrUserCode, globals.gstrUserName, globals.gstrCurrentYear});
        }))
        return;
    FillEquipmentOnOff();
    // The store counts only the uses it really stopped. With 3 ticked and 2 stopped, the message
    // speaks of 1 left as it was.
    if (stopped < uses.size())
        ui::messages().notify(tr("%1 of the ticked items had been stopped or removed at another "
                                 "workstation meanwhile; they were left as they are.")
                                  .arg(uses.size() - stopped));
}

// Removes the ticked uses after a question, asked only when something is ticked in entry mode. The
// list is read again only when the removal went through; otherwise the ticks stay. The focus
// returns to the grid in every case.
void frmEquipmentCharges::cmdRemove_Click()
{
    const QList<EquipmentUseKey> uses = tickedUses();
    if (!uses.isEmpty() && m_entry
        && ui::messages().confirm(tr("Are you sure you want to remove"), ui::Answer::No)) {
        if (kit::deleteWith(u"removeEquipment"_s, [&] {
                removeEquipment(db::connection(), txtPatientCode->text(), uses);
            }))
            FillEquipmentOnOff();
    }
    msgFees->setFocus();
}

// Saves nothing, because Start, Stop and Remove have written their changes already. The patient's
// own copy closes; the others go back to view mode with no bed chosen, ready for the next one.
void frmEquipmentCharges::cmdOK_Click()
{
    if (m_direct) {
        kit::closeWindow(this);
        return;
    }
    setForm(false);
    dbcboBed->setBoundText(QString());
    // Called directly, so patient and grid are emptied whether or not clearing the bed sent a
    // signal.
    getPatientDetail();
    dbcboBed->setFocus();
}

// Handles keys for the bed box and the two grids, on which the constructor installed it. Returning
// true keeps the key from the widget, so Space does not also reach the grid's own handling.
bool frmEquipmentCharges::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Escape closes the window only from the bed box, which is disabled during entry and so
        // cannot have the focus then.
        if (watched == dbcboBed && key == Qt::Key_Escape) {
            kit::closeWindow(this);
            return true;
        }
        // Space ticks as a click does.
        if (key == Qt::Key_Space && watched == msgSelection) {
            msgSelection_Click();
            return true;
        }
        if (key == Qt::Key_Space && watched == msgFees) {
            msgFees_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace indoor

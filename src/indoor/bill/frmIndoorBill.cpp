/*
 * Runs the indoor bill window, from finding or numbering a bill through editing its lines and team
 * to saving and printing it. Control turns on the date box: on its focus in View mode the bill
 * number is looked up, and the window shows that bill or starts a new one. The widgets hold the
 * bill while it is edited; showBill() fills them and onScreen() gathers them for writeDocument().
 * What differs between kinds of window is asked of m_variant. The loaded key tells a stored bill
 * from a new one and must be settled before the form mode is set.
 */
#include "frmIndoorBill.h"

#include "bill_layout.h"
#include "variants/bill_lines.h"
#include "variants/bill_opening.h"
#include "variants/bill_patient.h"
#include "variants/bill_printing.h"

#include <core/calc/bed_patient_store.h>
#include <core/data/lookups.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <core/text/conversions.h>
#include <core/text/runtime_errors.h>
#include <indoor/indoor_store.h>
#include <kit/data_combo.h>
#include <kit/entry/patient_block.h>
#include <kit/entry/save_checks.h>
#include <kit/entry/window_placement.h>
#include <kit/lines/charge_grid.h>
#include <kit/lines/offers.h>
#include <kit/lines/operation_team.h>
#include <kit/lines/pick_and_place.h>
#include <kit/lines/typed_lines.h>
#include <kit/pick/frmBillOther.h>
#include <platform/db/connection.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>
#include <reports/print_report.h>

#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

using kit::LineRole;

namespace team = kit::team;

// Rebuilds the grid from nothing, one row a doctor, with column 0 numbered from 1. The flags are
// written through team::truth, and readTeamGrid reads them back by comparing with "True".
void showTeamGrid(platform::ui::FlexGrid *grid, const QList<TeamMember> &team)
{
    grid->setRows(0);
    for (const TeamMember &doctor : team) {
        const int row = grid->Rows();
        grid->setRows(row + 1);
        grid->setTextMatrix(row, 0, QString::number(row + 1));
        grid->setTextMatrix(row, team::assistantColumn, team::truth(doctor.assistant));
        grid->setTextMatrix(row, team::mainColumn, team::truth(doctor.main));
        grid->setTextMatrix(row, team::shareColumn, doctor.amount.toString());
        grid->setTextMatrix(row, team::doctorColumn, doctor.doctorCode);
    }
}

// The team as the grid holds it; an empty share is written as `emptyShare`, in the grid too.
QList<TeamMember> readTeamGrid(platform::ui::FlexGrid *grid, const QString &emptyShare)
{
    QList<TeamMember> members;
    for (int row = 0; row < grid->Rows(); ++row) {
        // A row without a doctor code is no member. It is skipped before the empty share is filled
        // in, so a blank row stays blank in the grid.
        if (grid->TextMatrix(row, team::doctorColumn).trimmed().isEmpty())
            continue;
        if (grid->TextMatrix(row, team::shareColumn).trimmed().isEmpty())
            grid->setTextMatrix(row, team::shareColumn, emptyShare);
        members.append({grid->TextMatrix(row, team::assistantColumn) == u"True",
                        grid->TextMatrix(row, team::mainColumn) == u"True",
                        core::Money::leadingAmount(grid->TextMatrix(row, team::shareColumn)),
                        grid->TextMatrix(row, team::doctorColumn)});
    }
    return members;
}

// Takes the amount at the start of the text, so the discount and totals boxes are all read by one
// rule.
core::Money amountIn(const QLineEdit *box)
{
    return core::Money::leadingAmount(box->text());
}

} // namespace

// The base class builds the controls from the variant's description, so the members can look them
// up by name. The order of the calls matters: the events are connected to widgets that
// layOutWindow() makes, and applyOpening() comes last because it opens its bill through
// dtpAdmDate_GotFocus(), which works only in the View mode that Form_Load() sets. m_year is set in
// the initialisers because Form_Load() already proposes a number for that year.
frmIndoorBill::frmIndoorBill(const core::OpenFor &openFor,
                             const BillVariant &variant,
                             QWidget *parent)
    : kit::DocumentWindow(billDescription(variant), parent)
    , txtBillNo(control<QLineEdit>(u"txtBillNo"_s))
    , dtpAdmDate(control<QDateEdit>(u"dtpAdmDate"_s))
    , dbcboBed(control<kit::DataCombo>(u"dbcboBed"_s))
    , txtBed(control<QLineEdit>(u"txtBed"_s))
    , txtPatientCode(control<QLineEdit>(u"txtPatientCode"_s))
    , txtName(control<QLineEdit>(u"txtName"_s))
    , txtFHName(control<QLineEdit>(u"txtFHName"_s))
    , txtTotalAmount(control<QLineEdit>(u"txtTotalAmount"_s))
    , txtDiscount(control<QLineEdit>(u"txtDiscount"_s))
    , txtGrandTotal(control<QLineEdit>(u"txtGrandTotal"_s))
    , msgHead(ui::named(new platform::ui::FlexGrid, u"msgHead"_s))
    , msgBill(ui::named(new kit::ChargeGrid(nullptr, kit::billLines(placedKindText)), u"msgBill"_s))
    , msgDoctor(team::grid(u"msgDoctor"_s))
    , msgAsstDoctor(team::grid(u"msgAsstDoctor"_s))
    , m_variant(variant)
    , m_year(variant.opening->year(openFor))
{
    setObjectName(variant.form);
    core::setFormName(this, variant.form);
    setWindowTitle(tr("Indoor Bill"));
    layOutWindow();
    connectEvents();
    Form_Load();
    applyOpening(openFor);
}

frmIndoorBill::~frmIndoorBill() = default;

void frmIndoorBill::layOutWindow()
{
    // The heading strip over the lines: the shown columns of the line grid.
    const kit::LineLayout &lines = msgBill->layout();
    msgHead->setCols(8);
    msgHead->setRows(1);
    // Columns 0 to 6 take their width and heading from the line layout; column 7 gets width 0 and
    // no heading, so it takes no room in the strip.
    for (int col = 0; col < 8; ++col) {
        msgHead->setColWidth(col, col < 7 ? lines.columns.at(col).width : 0);
        msgHead->setTextMatrix(0, col, col < 7 ? lines.columns.at(col).heading : QString());
        if (lines.columns.at(col).alignment)
            msgHead->setColAlignment(col, lines.columns.at(col).alignment);
    }
    // The line's kind shows whole in its column, the longest ("Operative Procedure") too.
    const int typeColumn = 1;
    // Each kind's name is put in the heading cell for a moment so that widenToText() can measure
    // it. The column ends as wide as the longest name, and the real heading is put back
    // afterwards.
    for (int code = 0; code <= 12; ++code) {
        msgHead->setTextMatrix(0, typeColumn, getTypeOfBill(code));
        msgHead->widenToText(typeColumn);
    }
    msgHead->setTextMatrix(0, typeColumn, lines.columns.at(typeColumn).heading);
    msgHead->setFocusPolicy(Qt::NoFocus);
    msgHead->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msgHead->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msgHead->setFixedHeight(msgHead->rowHeight(0) + 2 * msgHead->frameWidth());
    // The lines stand under their headings, however wide the headings came out, and the window
    // is as wide as both, however few kinds of line its buttons offer.
    int shownWidth = 2 * msgBill->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int col = 0; col < 7; ++col) {
        msgBill->setColumnWidth(col, msgHead->columnWidth(col));
        shownWidth += msgHead->columnWidth(col);
    }
    msgHead->setMinimumWidth(shownWidth);
    msgBill->setMinimumWidth(shownWidth);
    msgBill->setRows(1); // a new window shows one blank line

    QLayout *header = layOutHeader();
    for (auto *shownOnly : {txtTotalAmount, txtGrandTotal})
        shownOnly->setFocusPolicy(Qt::NoFocus);

    auto *detail = ui::named(new QFrame, u"fraBillDetail"_s);
    detail->setFrameShape(QFrame::StyledPanel);
    auto *types = new QHBoxLayout;
    // Collects the tab order while the widgets are made: the bed, the variant's patient boxes, the
    // line buttons, Remove, the lines and the discount. A widget added to the window takes part
    // only if it is put in this list at its place.
    QWidgetList order{dbcboBed};
    for (const QString &name : m_variant.patient->boxes())
        order << control<QWidget>(name);
    for (const BillLineKind &kind : billLineKinds()) {
        QPushButton *type = button(kind.caption, kind.button);
        types->addWidget(type);
        order << type;
    }
    QPushButton *remove = button(tr("Remove"), u"cmdRemove"_s);
    remove->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    types->addStretch();
    types->addWidget(remove);
    order << remove << msgBill << txtDiscount;
    auto *detailLayout = new QVBoxLayout(detail);
    detailLayout->addLayout(types);
    detailLayout->addWidget(msgHead);
    detailLayout->addWidget(msgBill, 1);
    auto *totals = new QHBoxLayout;
    totals->addStretch();
    totals->addWidget(frame(u"fraTotals"_s));
    detailLayout->addLayout(totals);

    gatherBrowsing(ui::named(new QFrame, u"fraPreviousNext"_s));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(header);
    // Not every variant has this frame. Where it exists it joins the layout although hidden, so
    // its boxes belong to the window and can hold the times.
    if (QFrame *times = frame(u"fraAdmissionTime"_s)) {
        layout->addWidget(times); // the stay's times, set by the window, out of sight
        times->hide();
    }
    layout->addWidget(detail, 1);
    layout->addWidget(msgDoctor);
    layout->addWidget(msgAsstDoctor);
    layout->addLayout(commandBar());
    // After the bed: the type buttons, Remove, the lines and the discount.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    resize(1000, 600);
}

// The bill's number and date, the bed and the patient, as the row's patient lays them out.
QLayout *frmIndoorBill::layOutHeader()
{
    // Puts a frame into a titled group box. The inner frames lose their own border below, as the
    // box already draws one.
    const auto group = [](const QString &name, const QString &title, QWidget *inside) {
        auto *box = ui::named(new QGroupBox(title), name);
        auto *layout = new QVBoxLayout(box);
        layout->addWidget(inside);
        return box;
    };
    auto *frame3 = ui::named(new QGroupBox(tr("Bill No. && Date")), u"frame3"_s);
    auto *dates = new QHBoxLayout(frame3);
    dates->addWidget(frame(u"fraBillNo"_s));
    dates->addWidget(frame(u"fraBillDate"_s));
    for (const char16_t *name : {u"fraBillNo", u"fraBillDate", u"fraRoomNo", u"fraPatient"})
        frame(QString::fromUtf16(name))->setFrameShape(QFrame::NoFrame);
    QWidget *bed = group(u"Frame2"_s, tr("Room/Bed No."), frame(u"fraRoomNo"_s));
    auto *patient = ui::named(new QGroupBox(tr("Patient")), u"fraPatientBox"_s);
    return m_variant.patient->header(*this, frame3, bed, patient);
}

void frmIndoorBill::connectEvents()
{
    const auto clicked = [this](const QString &name, void (frmIndoorBill::*handler)()) {
        if (auto *command = findChild<QPushButton *>(name)) // the older window prints no bill
            connect(command, &QPushButton::clicked, this, handler);
    };
    connect(commandButton(u"cmdSave"_s), &QPushButton::clicked, this, [this] { saveDocument(); });
    clicked(u"cmdCancel"_s, &frmIndoorBill::cmdCancel_Click);
    clicked(u"cmdModify"_s, &frmIndoorBill::cmdModify_Click);
    clicked(u"cmdPrint"_s, &frmIndoorBill::cmdPrint_Click);
    clicked(u"cmdRemove"_s, &frmIndoorBill::cmdRemove_Click);
    clicked(u"cmdProcedure"_s, &frmIndoorBill::setProcedureBill);
    clicked(u"cmdEquipment"_s, &frmIndoorBill::setEquipmentBill);
    clicked(u"cmdInvestigation"_s, &frmIndoorBill::setInvestigationBill);
    clicked(u"cmdDrVisit"_s, &frmIndoorBill::cmdDrVisit_Click);
    connect(msgBill, &QTableWidget::cellDoubleClicked, this, &frmIndoorBill::msgBill_DblClick);
    // The kind is captured by value, because the loop variable is gone by the time the button is
    // clicked.
    for (const TypedLineKind &kind : typedLineKinds()) {
        const auto *button = findChild<QPushButton *>(billLineKind(kind.typeCode)->button);
        connect(button, &QPushButton::clicked, this, [this, kind] { setTypedBill(kind); });
    }
    connect(commandButton(u"cmdClose"_s), &QPushButton::clicked, this, [this] {
        kit::closeWindow(this);
    });
    m_variant.patient->connect(*this);
    // This is what opens a bill: the number is typed, and moving on to the date looks it up.
    onGotFocus(dtpAdmDate, [this] { dtpAdmDate_GotFocus(); });
    // The totals follow the discount as it is typed; leaving it is never refused, and Save
    // checks it.
    connect(txtDiscount, &QLineEdit::textEdited, this, [this] { showTotals(); });
    // Typing recalculates through showTotals(), which stays silent over a line amount that is no
    // number; leaving the box goes through calculateTotal(), which reports it.
    onLostFocus(txtDiscount, [this] { calculateTotal(); });
    // The engine is given the recalculation as its callback, so a handler that runs it need not
    // refresh the totals itself.
    m_engine = new kit::PickAndPlace(
        msgBill, this, [this] { calculateTotal(); }, this);

    // The bills of the window's year (or of every year), whatever year the kit offers.
    const BillScope scope = m_variant.numbering;
    kit::DocumentBrowse browse;
    browse.first = [this, scope](const QString &) {
        return firstBillNo(db::connection(), billYear(), scope);
    };
    browse.last = [this, scope](const QString &) {
        return lastBillNo(db::connection(), billYear(), scope);
    };
    browse.next = [this, scope](const QString &, double from) {
        return nextBillNo(db::connection(), billYear(), from, scope);
    };
    browse.previous = [this, scope](const QString &, double from) {
        return previousBillNo(db::connection(), billYear(), from, scope);
    };
    setBrowse(browse);
}

// The rights are read before anything depends on them. Beds and number are fetched under the
// guard, apart from the date, the variant's own setup and the View mode, which do not need them.
void frmIndoorBill::Form_Load()
{
    // The buttons of kinds the variant does not offer are hidden rather than left out, so
    // connectEvents() and the tab order can treat all variants alike.
    for (const BillLineKind &kind : billLineKinds())
        findChild<QPushButton *>(kind.button)->setVisible(m_variant.lines->offers(kind));
    readRights();
    ui::guard(u"Form_Load"_s, [this] {
        fillFullBed();
        proposeBillNo();
    });
    dtpAdmDate->setDate(core::globals().gdtmToday);
    m_variant.patient->loaded(*this);
    setFormMode(View);
    txtBillNo->setFocus();
}

// The year is worked out at each call, so a window opened without a year of its own follows the
// session's current year.
QString frmIndoorBill::billYear() const
{
    return m_year.isEmpty() ? core::globals().gstrCurrentYear : m_year;
}

// A new bill refused for its number: the number box, closed while a bill is typed, opens for
// the number to be typed (the bill is saved under it when it is free).
void frmIndoorBill::openNumberForTyping()
{
    // A stored bill keeps its number, and a window opened for one bill has its number fixed, so in
    // both cases the box stays closed.
    if (mode() != NewEntry || m_oneBill)
        return;
    frame(u"fraBillNo"_s)->setEnabled(true);
    txtBillNo->setFocus();
    txtBillNo->selectAll();
}

void frmIndoorBill::proposeBillNo()
{
    // This number is only a proposal. Nothing reserves it, and the save may return another one,
    // which writeDocument() then shows.
    proposeNumber(expectedBillNo(db::connection(), billYear(), m_variant.numbering));
}

// The statement's bill line: that bill of its year, the window closing after it. The bed map's
// Bill: a new bill for the patient in the bed, the number and the bed fixed.
void frmIndoorBill::applyOpening(const core::OpenFor &openFor)
{
    m_variant.opening->open(*this, openFor);
}

// The number must be in its box before dtpAdmDate_GotFocus() runs, as the bill is looked up by
// that text. m_oneBill makes both saving and cancelling close the window.
void frmIndoorBill::showStatementBill(const QString &billNo)
{
    m_oneBill = true;
    txtBillNo->setText(billNo);
    dtpAdmDate_GotFocus();
    dtpAdmDate->setFocus();
}

// m_direct is set first because dtpAdmDate_GotFocus() and afterMode() read it: it keeps the focus
// off the bed box and the room frame closed. The bed is chosen only after the new bill has
// started, since looking up the number empties the fields.
void frmIndoorBill::startBedBill(const QString &bedCode)
{
    m_direct = true;
    m_oneBill = true;
    dtpAdmDate->setDate(core::globals().gdtmToday);
    dtpAdmDate_GotFocus();
    dbcboBed->setBoundText(bedCode);
    showBedPatient();
    // The number and date box and the bed box are closed last, after the calls above have filled
    // them.
    for (const char16_t *name : {u"frame3", u"Frame2"})
        findChild<QWidget *>(QString::fromUtf16(name))->setEnabled(false);
}

void frmIndoorBill::onLeaving(QWidget *field, const std::function<void()> &handler)
{
    onLostFocus(field, handler);
}

// Viewing a stored bill swaps Close for Cancel, and Escape goes with it, so leaving the bill leads
// back to an empty window first. Modify shows only with the edit right.
void frmIndoorBill::afterMode(int mode)
{
    if (mode == View && isLoaded()) {
        commandButton(u"cmdClose"_s)->hide();
        commandButton(u"cmdCancel"_s)->show();
        commandButton(u"cmdModify"_s)->setVisible(right(core::Right::Edit));
        setEscapeButton(commandButton(u"cmdCancel"_s));
    }
    // Repeated here so that a change of mode does not open the room of a bill started from the bed
    // map.
    if (m_direct)
        frame(u"fraRoomNo"_s)->setEnabled(false);
}

// Brings the window into the mode asked for and tells whether it got there. It can fail: without
// the add right no new entry starts, and without a stored bill or the edit right Modify is not
// reached.
bool frmIndoorBill::enterDocumentMode(int mode)
{
    readRights();
    // Anything under way is dropped first. An empty window in View mode is left alone, so a number
    // already typed in the box stays.
    if (this->mode() != View || isLoaded())
        startAgain();
    if (mode == NewEntry) {
        dtpAdmDate_GotFocus();
    } else if (mode == Modify) {
        // The last bill of the year the window loads from, whatever its numbers run over.
        ui::guard(u"enterDocumentMode"_s,
                  [this] { browseTo(lastBillNo(db::connection(), billYear()), billYear()); });
        if (isLoaded())
            cmdModify_Click();
    }
    return this->mode() == mode;
}

// Does nothing outside View, so returning to the date while a bill is being typed does not reload
// over it. In View a stored number is shown for reading, and a number without a bill starts a new
// entry if the user may add one.
void frmIndoorBill::dtpAdmDate_GotFocus()
{
    if (mode() != View)
        return;
    ShowBillDetails(txtBillNo->text());
    if (isLoaded()) {
        setFormMode(View);
        if (right(core::Right::Edit))
            commandButton(u"cmdModify"_s)->setFocus();
        return;
    }
    if (!right(core::Right::Add))
        return;
    setFormMode(NewEntry);
    if (!m_direct)
        dbcboBed->setFocus();
}

// The bill is read before the screen is emptied, so a read that throws leaves the shown bill and
// its key in place. When no bill is found, the key stays cleared, which is how the callers know,
// and the bed list is filled afresh for a new entry.
void frmIndoorBill::ShowBillDetails(const QString &billNo)
{
    ui::guard(u"ShowBillDetails"_s, [&] {
        readingDocument();
        const auto bill = readIndoorBill(db::connection(), billNo, billYear());
        EmptyIndoorBill();
        setLoaded(std::nullopt);
        if (!bill) {
            fillFullBed();
            return;
        }
        setLoaded(core::DocumentKey{bill->patientCode, bill->billNo, bill->year});
        showBill(*bill);
    });
}

// Shows the totals as they were stored, not as the lines add up. Setting the discount from code
// does not emit textEdited, so no recalculation overwrites them.
void frmIndoorBill::showBill(const IndoorBill &bill)
{
    const auto cn = db::connection();
    txtPatientCode->setText(bill.patientCode);
    dtpAdmDate->setDate(bill.date);
    txtDiscount->setText(bill.discount.toString());
    txtTotalAmount->setText(bill.total.toString());
    txtGrandTotal->setText(bill.grandTotal.toString());
    const auto bed = stayBed(cn, bill.patientCode);
    txtBed->setText(bed ? bed->shortName : QString());
    m_variant.patient->showStored(*this, bill.patientCode, bed);

    msgBill->clearLines();
    // The rows are numbered afresh and slNo is not consulted: lines stored at places 1 and 3
    // appear in rows 1 and 2, and take those places at the next save.
    int serial = 0;
    for (qsizetype i = 0; i < bill.lines.size(); ++i) {
        const BillLine &stored = bill.lines.at(i);
        const BillLineNames names = bill.lineNames.value(i);
        const int type = stored.typeCode;
        // Typed lines show their text; the others the master's present name for the code.
        const bool typed = type == 2 || (type >= 6 && type <= 9) || type == 12;
        kit::ChargeGrid::Line line(typed ? stored.description : names.item,
                                   stored.amount,
                                   stored.invCode,
                                   type,
                                   stored.diagCode);
        if (type == 4)
            line.centreName = names.centre;
        line.rate = stored.rate.toString();
        line.qty = core::generalFormat(stored.qty);
        const int row = msgBill->appendLine(line, ++serial);
        // The variant may word the kind of a loaded line in its own way, so the cell is set over
        // what appendLine() put in the new row.
        msgBill->setCell(row, LineRole::Letter, m_variant.lines->loadedKindText(type));
    }
    showTeamGrid(msgDoctor, bill.mainDoctors);
    showTeamGrid(msgAsstDoctor, bill.assistants);
}

// Clears only what is on screen. The loaded key is not touched, so a caller that drops the bill
// must clear it as well.
void frmIndoorBill::EmptyIndoorBill()
{
    ui::guard(u"EmptyIndoorBill"_s, [this] {
        clearFields();
        msgBill->clearLines();
        msgDoctor->setRows(0);
        msgAsstDoctor->setRows(0);
        m_variant.patient->emptied(*this);
    });
}

void frmIndoorBill::offerBeds(const QList<StayBed> &beds)
{
    QList<kit::DataCombo::Row> rows;
    for (const StayBed &bed : beds)
        rows.append({bed.code, bed.shortName});
    dbcboBed->setRows(rows);
}

void frmIndoorBill::fillFullBed()
{
    ui::guard(u"fillFullBed"_s, [this] { offerBeds(m_variant.patient->beds(db::connection())); });
}

// An empty bed leaves the patient boxes as they are. If someone lies in it but his stay cannot be
// found, his code is shown with blank names.
void frmIndoorBill::showBedPatient()
{
    ui::guard(u"getPatientDetail"_s, [this] {
        const auto cn = db::connection();
        const auto lying = core::openBedPatient(cn, dbcboBed->boundText());
        if (!lying)
            return;
        const auto names = stayPatient(cn, lying->Code);
        txtPatientCode->setText(lying->Code);
        txtName->setText(names ? names->name : QString());
        txtFHName->setText(names ? names->fhName : QString());
    });
}

// Recalculates only when each line amount can be read; otherwise it returns false before touching
// a box. Lines of 1500 with a discount of 200 give a total of 1500 and a grand total of 1300.
bool frmIndoorBill::showTotals()
{
    const std::optional<core::Money> total = msgBill->strictTotal();
    if (!total)
        return false;
    txtTotalAmount->setText(total->toString());
    txtGrandTotal->setText((*total - amountIn(txtDiscount)).toString());
    return true;
}

// An amount that is no number stops the sum with the error box; the totals shown stay.
void frmIndoorBill::calculateTotal()
{
    if (!showTotals())
        core::runtime::report(core::runtime::typeMismatch, u"calculateTotal"_s);
}

// The totals are recalculated first, so the checks judge the lines as they stand now. The failures
// are gathered in checks and reported together at the end.
bool frmIndoorBill::blnSave()
{
    kit::SaveChecks checks = saveChecks();
    const bool read = ui::guard(u"blnSave"_s, [&] {
        calculateTotal();
        const core::Money discount = amountIn(txtDiscount);
        // A discount equal to the total passes and leaves a grand total of 0: 400 on 400 is
        // accepted, 401 is refused. A discount of zero or less skips the comparison.
        if (discount.isPositive() && discount > msgBill->total())
            checks.fail(tr("The discount cannot be more than the total."), txtDiscount);
        if (amountIn(txtTotalAmount).isZero())
            checks.fail(tr("Total Amount cannot be zero"), findChild<QPushButton *>(u"cmdRoom"_s));
        if (core::Val(txtBillNo->text()) == 0)
            checks.fail(tr("Bill No. cannot be blank"), txtBillNo);
        // Only a new bill must name a bed; a stored one can be saved again without choosing it.
        if (mode() == NewEntry && dbcboBed->boundText().isEmpty())
            checks.fail(tr("Room/Bed cannot be blank"), dbcboBed);
    });
    // If the checks themselves failed to run, nothing is reported and the save is refused.
    const bool billPasses = read && checks.report();
    if (!billPasses && checks.target() == txtBillNo)
        openNumberForTyping();
    // The patient typed is checked after the bill, in a box of his own.
    const bool patientPasses = m_variant.patient->passes(*this);
    return billPasses && patientPasses;
}

// Gathers the bill from the widgets. The year is left empty: a stored bill keeps the year of its
// key, and a new one gets the saver's.
IndoorBill frmIndoorBill::onScreen()
{
    const auto &globals = core::globals();
    IndoorBill bill;
    bill.patientCode = txtPatientCode->text();
    bill.billNo = txtBillNo->text();
    bill.date = dtpAdmDate->date();
    bill.discount = amountIn(txtDiscount);
    bill.total = amountIn(txtTotalAmount);
    bill.grandTotal = amountIn(txtGrandTotal);
    bill.userName = globals.gstrUserName;
    bill.userCode = globals.gstrUserCode;
    for (int row = 0; row < msgBill->Rows(); ++row) {
        const QString type = msgBill->cell(row, LineRole::Kind);
        if (type.trimmed().isEmpty())
            continue; // a blank row writes nothing and keeps its place
        // The place comes from the row, not from a count of the lines written: with row 2 blank,
        // the rows around it are saved as 1 and 3.
        bill.lines.append({row + 1,
                           msgBill->cell(row, LineRole::Centre),
                           msgBill->cell(row, LineRole::Code),
                           core::Val(msgBill->cell(row, LineRole::Qty)),
                           core::Money::leadingAmount(msgBill->cell(row, LineRole::Rate)),
                           msgBill->amountOf(row),
                           msgBill->kindOf(row),
                           msgBill->cell(row, LineRole::Description)});
    }
    // A main doctor without a share gets 0 and an assistant 600, and the grid shows the amount
    // filled in.
    bill.mainDoctors = readTeamGrid(msgDoctor, u"0"_s);
    bill.assistants = readTeamGrid(msgAsstDoctor, u"600"_s);
    bill.withTeam = m_variant.lines->writesTeam();
    return bill;
}

// A loaded key makes this a rewrite of that bill, no key a new one. The variant's beforeBill step
// is handed over rather than run here, so that the patient's stay and the bill succeed or fail
// together.
void frmIndoorBill::writeDocument()
{
    const auto &globals = core::globals();
    const BillSaver saver{
        globals.gstrUserName, globals.gstrUserCode, globals.gstrCurrentYear, m_variant.numbering};
    const QString saved = saveIndoorBill(db::connection(),
                                         onScreen(),
                                         loadedDocument(),
                                         saver,
                                         m_variant.patient->beforeBill(*this, saver));
    showDrawnNumber(saved, tr("The bill is saved under Bill No. %1."));
}

void frmIndoorBill::afterSave()
{
    // Printing comes first, while the number, the loaded key and the fields still describe the
    // saved bill; the lines below wipe them.
    m_variant.printing->afterSave(*this);
    setLoaded(std::nullopt);
    proposeBillNo();
    EmptyIndoorBill();
    if (m_oneBill) {
        kit::closeWindow(this);
        return;
    }
    setFormMode(View);
    txtBillNo->setFocus();
}

reports::DocumentFields frmIndoorBill::documentFields(int) const
{
    reports::DocumentFields fields;
    fields.key = txtBillNo->text().trimmed();
    if (const auto &loaded = loadedDocument()) // a bill of an earlier year prints as its own
        fields.year = loaded->year;
    return fields;
}

// The year passed in is not used, since the lookup goes by billYear(). View is set after the
// lookup, so that afterMode() sees the loaded key and offers Modify and Cancel.
void frmIndoorBill::browseTo(const QString &number, const QString &)
{
    txtBillNo->setText(number);
    ShowBillDetails(number);
    setFormMode(View);
    if (isLoaded() && right(core::Right::Edit))
        commandButton(u"cmdModify"_s)->setFocus();
    else
        txtBillNo->setFocus();
}

void frmIndoorBill::cmdModify_Click()
{
    if (!isLoaded() || !right(core::Right::Edit))
        return;
    setFormMode(Modify);
    m_variant.patient->modifying(*this);
}

void frmIndoorBill::cmdCancel_Click()
{
    // The key is dropped before View is set; otherwise afterMode() would still treat the window as
    // showing a stored bill and keep Cancel in place of Close.
    setLoaded(std::nullopt);
    setFormMode(View);
    if (m_oneBill) {
        kit::closeWindow(this);
        return;
    }
    startAgain();
    txtBillNo->setFocus();
}

void frmIndoorBill::startAgain()
{
    setLoaded(std::nullopt);
    setFormMode(View);
    // The guard covers the number alone, so the screen is emptied even when no number can be
    // fetched.
    ui::guard(u"cmdCancel_Click"_s, [this] { proposeBillNo(); });
    EmptyIndoorBill();
}

void frmIndoorBill::cmdPrint_Click()
{
    m_variant.printing->printCommand(*this);
}

bool frmIndoorBill::patientChecksPass() const
{
    return requiredChecks(kit::SaveChecks(kit::SaveChecks::Focus::First, true)).report();
}

QWidget *frmIndoorBill::billControl(const QString &name) const
{
    return control<QWidget>(name);
}

// A loaded bill answers with its own year, which can differ from the window's when the numbers run
// over all years.
QString frmIndoorBill::shownBillYear() const
{
    const auto &loaded = loadedDocument();
    return loaded ? loaded->year : billYear();
}

void frmIndoorBill::cmdRemove_Click()
{
    // No is the default answer, so a hasty Enter removes nothing.
    if (ui::messages().confirm(tr("Are you sure you want to remove"), ui::Answer::No))
        msgBill->removeLine(msgBill->Row());
    msgBill->setFocus();
    calculateTotal();
}

// Procedure lines: the procedures ticked in the list of every procedure, at the master's fee;
// a line kept keeps its rate. Cancel places the lines again as they were.
void frmIndoorBill::setProcedureBill()
{
    kit::LineFamily procedures;
    procedures.kind = 1;
    procedures.offers = kit::procedureOffers;
    procedures.sweepsUntyped = true;
    procedures.placesOnCancel = true;
    procedures.ratesNew = true;
    // The fee is looked up by the code of each choice, so a procedure newly ticked gets the
    // master's present fee.
    procedures.price = [](const kit::ChargeGrid::Choice &choice) {
        return kit::procedureFee(db::connection(), choice.code);
    };
    ui::guard(u"setProcedureBill"_s, [&] { m_engine->run(procedures); });
}

// Lines typed in the line editor: the kind's lines become the editor's lines that count, in
// their order, in the places the kind's lines held; Cancel places them again as they were. An
// operative procedure's editor finds the referring doctor through the patient, and where the
// operating team is kept it gets a copy of the team, which comes back only with OK.
void frmIndoorBill::setTypedBill(const TypedLineKind &kind)
{
    kit::TypedFamily family;
    family.kind = kind.typeCode;
    family.caption = kind.editorCaption;
    family.firstLines = m_variant.lines->firstLines(kind);
    // Without a factory set here, the kit's default editor is used.
    if (kind.dentalEditor)
        family.editor = [](QWidget *parent) -> std::unique_ptr<kit::frmBillOther> {
            return std::make_unique<kit::frmBillDental>(parent);
        };
    if (kind.typeCode == 2) {
        const bool withTeam = m_variant.lines->editsTeam();
        // withTeam is captured by value: this runs inside editTypedLines() below, after the block
        // that declares it has ended.
        family.prepare = [this, withTeam](kit::frmBillOther &editor) {
            editor.setPatientCode(txtPatientCode->text());
            if (!withTeam)
                return;
            editor.showDoctors();
            team::copy(msgDoctor, editor.doctorGrid());
            team::copy(msgAsstDoctor, editor.assistantGrid());
        };
        // The copy back is hooked to OK alone, so Cancel leaves the team in the window as it was
        // before the editor opened.
        if (withTeam)
            family.accepted = [this](kit::frmBillOther &editor) {
                team::copy(editor.doctorGrid(), msgDoctor);
                team::copy(editor.assistantGrid(), msgAsstDoctor);
            };
    }
    ui::guard(kind.procedure, [&] { kit::editTypedLines(msgBill, this, family); });
    // Unlike the procedures, typed lines do not go through m_engine and its callback, so the
    // totals are refreshed here, after Cancel too.
    calculateTotal();
}

} // namespace indoor

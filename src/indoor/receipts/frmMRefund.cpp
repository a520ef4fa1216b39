/*
 * Works out, shows and stores refunds to indoor patients, either for one patient or at a desk. A
 * patient arrives by a chosen bed, from the opener or with a stored refund; getPaymentDetail then
 * turns his account into the amounts in the payment boxes, the limit on the refund and the
 * proposal. Those boxes are also the state that refundLimit reads back, so they must be filled
 * before the limit is set. On a save, blnSave checks the amount, writeDocument fills m_saved and
 * stores it, and afterSave works from m_saved before the window is cleared.
 */
#include "frmMRefund.h"

#include "receipt_store.h"

#include <core/calc/account_store.h>
#include <core/calc/refund_proposal.h>
#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <indoor/indoor_store.h>
#include <indoor/rooms/bed_store.h>
#include <kit/data_combo.h>
#include <kit/document/header_fields.h>
#include <kit/entry/window_placement.h>
#include <kit/number_box.h>
#include <platform/db/connection.h>
#include <platform/settings/clock.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <reports/print_report.h>

#include <QCoreApplication>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;
using core::Money;

namespace indoor {

namespace {

using kit::HeaderField;

// The proposal's boxes, in the order of the sum, with the sign before each amount.
const kit::AmountBox payment[] = {
    {u"txtReceipt", u"Receipt Amount:", u"Rs."},
    {u"txtBill", u"Bill Amount:", u"- Rs."},
    {u"txtExcess", u"Excess Amount:", u"Rs."},
    {u"txtDiscount", u"Discount", u"Rs."},
    {u"txtTotalExcess", u"Total Excess Amount:", u"Rs."},
    {u"txtPreviousRefund", u"Previous Refund:", u"- Rs."},
    {u"txtRefund", u"Refund Amount:", u"Rs."},
};

// Fields made here keep their content when the form clears its fields; ClearData resets them
// itself, with the signals of the bed box blocked.
HeaderField refundControl(HeaderField::Kind kind, const QString &name, const QString &caption)
{
    return kit::controlField(kind, name, caption, HeaderField::OnClear::Keep);
}

// Relies on txtRefund being the last row of the payment table: a row added after it would become
// the typed box in its place.
QList<HeaderField> paymentFields(RefundWindow window)
{
    QList<HeaderField> fields = kit::amountFields(payment);
    // The proposal is shown only; the refund (the last box) is typed, within the proposal, except
    // at the desk, which refunds what is proposed.
    if (window != RefundWindow::Desk) {
        fields.last().rules.readOnly = false;
        fields.last().rules.selectsOnFocus = true;
    }
    return fields;
}

kit::DocumentDescription refundDescription(RefundWindow window)
{
    kit::DocumentDescription description;
    description.facility = u"T11"_s;
    description.documentName = QCoreApplication::translate("indoor", "refund");
    HeaderField number = kit::textField(u"txtBillNo"_s, u"No.:"_s, 10);
    // Kept on clearing because ClearData puts the next expected number here through proposeNumber.
    number.onClear = HeaderField::OnClear::Keep;
    HeaderField remark = kit::textField(u"txtRemark"_s, u"Remark:"_s, 100);
    description.frames = {
        {u"fraBill"_s, {number}},
        {u"fraDate"_s, {refundControl(HeaderField::Kind::Date, u"dtpDate"_s, u"Date:"_s)}},
        {u"fraRoomNo"_s, {refundControl(HeaderField::Kind::DataList, u"dbcboBed"_s, u"Bed:"_s)}},
        {u"fraPatient"_s,
         {refundControl(HeaderField::Kind::Text, u"txtName"_s, u"Name:"_s),
          refundControl(HeaderField::Kind::Text, u"txtFHName"_s, u"F/H Name:"_s),
          kit::hiddenField(u"txtPatientCode"_s)}},
        {u"fraPayment"_s, paymentFields(window)},
        {u"fraRemark"_s, {remark}},
    };
    const QStringList entry{u"fraRoomNo"_s, u"fraRemark"_s};
    kit::describeNumberedDocument(description, u"fraBill"_s, entry, entry, u"txtBillNo"_s);
    return description;
}

} // namespace

frmMRefund::frmMRefund(const core::OpenFor &openFor, QWidget *parent)
    : frmMRefund(RefundWindow::ForPatient, openFor, parent)
{}

// The base builds the controls from the description first, so the members can be looked up by
// name; a name changed in refundDescription must be changed here too. applyOpening runs last
// because it fills in a patient or a refund that ClearData would wipe out again.
frmMRefund::frmMRefund(RefundWindow window, const core::OpenFor &openFor, QWidget *parent)
    : kit::DocumentWindow(refundDescription(window), parent)
    , m_window(window)
    , m_openFor(openFor)
    , txtBillNo(control<QLineEdit>(u"txtBillNo"_s))
    , dtpDate(control<QDateEdit>(u"dtpDate"_s))
    , dbcboBed(control<kit::DataCombo>(u"dbcboBed"_s))
    , txtPatientCode(control<QLineEdit>(u"txtPatientCode"_s))
    , txtName(control<QLineEdit>(u"txtName"_s))
    , txtFHName(control<QLineEdit>(u"txtFHName"_s))
    , txtTotalExcess(control<QLineEdit>(u"txtTotalExcess"_s))
    , txtPreviousRefund(control<QLineEdit>(u"txtPreviousRefund"_s))
    , txtRefund(control<QLineEdit>(u"txtRefund"_s))
    , txtRemark(control<QLineEdit>(u"txtRemark"_s))
{
    setObjectName(isDesk() ? u"frmRefund"_s : u"frmMRefund"_s);
    setWindowTitle(tr("Refund - Indoor"));
    // The patient is never typed: he follows from the bed, the opener or the stored refund.
    frame(u"fraPatient"_s)->setEnabled(false);
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        // Boxes that are only shown are left out of the focus order, so the keyboard goes straight
        // to those that can be changed.
        if (box->isReadOnly())
            box->setFocusPolicy(Qt::NoFocus);
        if (frame(u"fraPayment"_s)->isAncestorOf(box))
            box->setAlignment(Qt::AlignRight);
    }
    layOutWindow();
    connectEvents();
    // The limit is asked for when a key is refused, not when the window is built, so the message
    // names the limit of the patient then shown.
    kit::tellRefusedDigits(txtRefund, [this] {
        return tr("The refund cannot be more than %1.").arg(refundLimit().toString());
    });
    readRights();
    fillBeds();
    ClearData();
    setFormMode(View);
    applyOpening();
}

frmMRefund::~frmMRefund() = default;

// The beds in which a patient lies.
void frmMRefund::fillBeds()
{
    ui::guard(u"Form_Load"_s, [this] {
        QList<kit::DataCombo::Row> rows;
        for (const auto &bed : bedsByOccupancy(db::connection(), true))
            rows.append({bed.code, bed.shortName});
        // Filling the list must not count as a choice of bed, which would load a patient through
        // dbcboBed_Change.
        const QSignalBlocker quiet(dbcboBed);
        dbcboBed->setRows(rows);
    });
}

void frmMRefund::layOutWindow()
{
    auto *grid = new QGridLayout;
    grid->addWidget(frame(u"fraBill"_s), 0, 0);
    grid->addWidget(frame(u"fraDate"_s), 0, 1);
    grid->addWidget(frame(u"fraRoomNo"_s), 1, 0);
    grid->addWidget(frame(u"fraPatient"_s), 1, 1);
    grid->addWidget(frame(u"fraPayment"_s), 2, 0, 1, 2);
    grid->addWidget(frame(u"fraRemark"_s), 3, 0, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(commandBar());
}

void frmMRefund::connectEvents()
{
    connect(commandButton(u"cmdSave"_s), &QPushButton::clicked, this, [this] { saveDocument(); });
    connect(
        commandButton(u"cmdModify"_s), &QPushButton::clicked, this, &frmMRefund::cmdModify_Click);
    connect(
        commandButton(u"cmdCancel"_s), &QPushButton::clicked, this, &frmMRefund::cmdCancel_Click);
    connect(commandButton(u"cmdClose"_s), &QPushButton::clicked, this, [this] {
        kit::closeWindow(this);
    });
    connect(dbcboBed, &kit::DataCombo::boundChanged, this, &frmMRefund::dbcboBed_Change);
    onGotFocus(dtpDate, [this] { dtpDate_GotFocus(); });
    kit::DocumentBrowse browse;
    browse.first = [](const QString &year) { return firstRefundNo(db::connection(), year); };
    browse.last = [](const QString &year) { return lastRefundNo(db::connection(), year); };
    // With no number to go on from (below 1) there is no next refund, and an empty number is given
    // back without asking the store.
    browse.next = [](const QString &year, double from) {
        return from >= 1 ? nextRefundNo(db::connection(), year, from) : QString();
    };
    browse.previous = [](const QString &year, double from) {
        return previousRefundNo(db::connection(), year, from);
    };
    browse.previousFromNothingIsLast = false;
    setBrowse(browse);
}

// The openers: the bed map and the discharge for the patient of a bed (the discharge fixing the
// amount paid in excess), a statement on one stored refund.
void frmMRefund::applyOpening()
{
    // A stored refund goes before the direct opening: when a number is given, the refund is only
    // shown and no new entry is started, whatever else the opener set. An opener that gives no
    // year means the current one.
    if (!m_openFor.documentNo.isEmpty()) {
        const QString year =
            m_openFor.year.isEmpty() ? core::globals().gstrCurrentYear : m_openFor.year;
        txtBillNo->setText(m_openFor.documentNo);
        FindRefund(core::Val(m_openFor.documentNo), year);
        setFormMode(View);
        return;
    }
    if (!m_openFor.direct)
        return;
    // The date goes in before the bed, because choosing the bed works out the account, and that
    // counts equipment up to this date.
    dtpDate->setDate(m_openFor.date.isValid() ? m_openFor.date : core::globals().gdtmToday);
    setFormMode(NewEntry);
    dbcboBed->setBoundText(m_openFor.bedCode);
    // When the bed brought no occupant, the patient named by the opener is taken instead. The bed
    // change stopped short for want of a patient code, so the account has to be worked out here.
    if (txtPatientCode->text().isEmpty() && !m_openFor.patientCode.isEmpty()) {
        const auto names = stayPatient(db::connection(), m_openFor.patientCode);
        txtPatientCode->setText(m_openFor.patientCode);
        txtName->setText(names ? names->name : QString());
        txtFHName->setText(names ? names->fhName : QString());
        getPaymentDetail();
    }
    // This must follow getPaymentDetail, which writes its own proposal into the box. A zero amount
    // means the opener fixed nothing, and the proposal stands.
    if (!m_openFor.amount.isZero())
        txtRefund->setText(m_openFor.amount.toString());
    txtRefund->setFocus();
}

// A loaded refund keeps its own year, so that an old one is set against the refunds made before it
// and not against those of the current year.
QString frmMRefund::shownYear() const
{
    const auto &loaded = loadedDocument();
    return loaded ? loaded->year : core::globals().gstrCurrentYear;
}

// Brings the window back to no refund and no patient, with today's date and the number expected
// next. It leaves the mode alone; callers set that afterwards.
void frmMRefund::ClearData()
{
    setLoaded(std::nullopt);
    ui::guard(u"ClearData"_s, [this] {
        // The desk numbers within the current year; the window for one patient passes no year, as
        // its numbers run through the whole table.
        proposeNumber(expectedRefundNo(db::connection(),
                                       isDesk() ? core::globals().gstrCurrentYear : QString()));
    });
    dtpDate->setDate(core::globals().gdtmToday);
    // Emptying the bed box would otherwise run dbcboBed_Change in the middle of the clearing.
    const QSignalBlocker quiet(dbcboBed);
    dbcboBed->setBoundText({});
    for (QLineEdit *box : {txtPatientCode, txtName, txtFHName, txtRemark})
        box->clear();
    for (const kit::AmountBox &box : payment)
        control<QLineEdit>(QString::fromUtf16(box.name))->clear();
    // Worked out from the boxes just emptied, so that the limit of the patient shown before does
    // not stay in force.
    setRefundLimit();
    txtRefund->clear();
}

void frmMRefund::FindRefund(double code, const QString &year)
{
    std::optional<IndoorRefund> refund;
    ui::guard(u"FindRefund"_s, [&] {
        readingDocument();
        refund = findRefund(db::connection(), code, year);
        if (refund)
            setLoaded(core::DocumentKey{refund->patientCode, refund->code, refund->year});
    });
    // Clearing also unloads the previous refund; dtpDate_GotFocus relies on that to tell a new
    // entry from a change.
    if (!refund) {
        ClearData();
        return;
    }
    ui::guard(u"getPatientDet"_s, [&] {
        const auto cn = db::connection();
        const QString bed = bedOfPatient(cn, refund->patientCode);
        const QSignalBlocker quiet(dbcboBed);
        // The list is cut down to this patient's bed, so that the box can show it whatever rows it
        // held before. A patient who lies in no bed leaves the list as it is and the box empty.
        if (!bed.isEmpty())
            dbcboBed->setRows({{bed, bedShortName(cn, bed)}});
        dbcboBed->setBoundText(bed);
        const auto names = stayPatient(cn, refund->patientCode);
        txtPatientCode->setText(refund->patientCode);
        txtName->setText(names ? names->name : QString());
        txtFHName->setText(names ? names->fhName : QString());
    });
    // The number has to be in its box before getPaymentDetail, which counts only the refunds
    // before it as already given.
    txtBillNo->setText(refund->code);
    if (isDesk()) // the desk shows the refund's own date, and prices the equipment by it
        dtpDate->setDate(refund->date);
    getPaymentDetail();
    // Set after getPaymentDetail, which has just put its proposal here; the stored amount must
    // replace it.
    txtRefund->setText(refund->amount.toString());
    txtRemark->setText(refund->remark);
}

// The proposal for the patient shown: the refunds before this one count as given already.
void frmMRefund::getPaymentDetail()
{
    const QString patient = txtPatientCode->text().trimmed();
    if (patient.isEmpty())
        return;
    ui::guard(u"getPaymentDetail"_s, [&] {
        core::AccountOptions options;
        // At a discharge being settled, the account as the discharge works it out.
        const QDateTime &atDischarge = m_openFor.stayChargedTo;
        options.equipmentUpTo = atDischarge.isValid() ? atDischarge.date() : dtpDate->date();
        if (atDischarge.isValid())
            options.openStayChargedAt = atDischarge;
        // If refund 12 is shown again, refund 12 itself and the later ones are left out; otherwise
        // its own amount would reduce the limit it is judged by. For a new entry the number is the
        // expected one.
        options.refundsBefore =
            core::AccountOptions::NumberInYear{shownYear(), core::Val(txtBillNo->text())};
        QString problem;
        const auto account = core::patientAccount(
            db::connection(),
            patient,
            options,
            atDischarge.isValid() ? atDischarge.date() : core::globals().gdtmToday,
            atDischarge.isValid() ? atDischarge : clock::now(),
            &problem);
        if (!account) {
            ui::ShowErrorMessage(0, problem, u"getPaymentDetail"_s);
            return;
        }
        const core::RefundProposal proposal = core::proposeRefund(*account);
        const std::pair<const char16_t *, Money> shown[] = {
            {u"txtReceipt", proposal.receipts},
            {u"txtBill", proposal.charges},
            {u"txtExcess", proposal.excess},
            {u"txtDiscount", proposal.discounts},
            {u"txtTotalExcess", proposal.totalExcess},
            {u"txtPreviousRefund", proposal.previousRefunds},
        };
        for (const auto &[name, amount] : shown)
            control<QLineEdit>(QString::fromUtf16(name))->setText(amount.toString());
        setRefundLimit(); // before the proposal goes in, so that the box judges keys by it
        // Without a proposal the box stays empty, and blnSave does not let an empty amount
        // through.
        txtRefund->setText(proposal.refund ? proposal.refund->toString() : QString());
    });
}

// The refund typed can be no more than the total excess less the earlier refunds.
void frmMRefund::setRefundLimit()
{
    // The validator takes the limit as a fixed number, so this has to be called again whenever the
    // total excess or the earlier refunds change.
    txtRefund->setValidator(new kit::NumberValidator(6, refundLimit().toDouble(), txtRefund));
}

// Reads the boxes, not the account: with a total excess of 1,500 and earlier refunds of 400, at
// most 1,100 can be typed.
Money frmMRefund::refundLimit() const
{
    return Money::leadingAmount(txtTotalExcess->text())
           - Money::leadingAmount(txtPreviousRefund->text());
}

void frmMRefund::afterMode(int mode)
{
    // Depends on what is loaded as well as on the mode, so a refund must be loaded or cleared
    // before setFormMode is called.
    commandButton(u"cmdModify"_s)->setVisible(mode == View && isLoaded());
    // Done again at each change of mode, since entry modes open the bed frame for input.
    if (m_openFor.direct) // opened for one patient: his bed, the date and the number stay
        for (const QString &name : {u"fraBill"_s, u"fraDate"_s, u"fraRoomNo"_s})
            frame(name)->setEnabled(false);
}

// Reaching the date shows the refund of the number typed for change, or starts a new one.
void frmMRefund::dtpDate_GotFocus()
{
    // During an entry or a change the date can be visited freely; loading again here would throw
    // away what was typed.
    if (mode() != View)
        return;
    FindRefund(core::Val(txtBillNo->text()), core::globals().gstrCurrentYear);
    readRights();
    // If 15 is typed and refund 15 of this year exists, it opens for change; if not, FindRefund
    // has cleared the window and a new entry begins. Without the right to either, the window stays
    // in view mode.
    const int wanted = isLoaded() ? Modify : NewEntry;
    if (modeRight(wanted))
        setFormMode(wanted);
}

// Runs when the user picks a bed and when applyOpening sets one; the other places that set the bed
// block the signal and fill in the patient themselves.
void frmMRefund::dbcboBed_Change()
{
    ui::guard(u"getPatientDetail"_s, [this] {
        if (const auto occupant = occupantOfBed(db::connection(), dbcboBed->boundText())) {
            txtPatientCode->setText(occupant->code);
            txtName->setText(occupant->patient.name);
            txtFHName->setText(occupant->patient.fhName);
        }
    });
    getPaymentDetail();
}

void frmMRefund::browseTo(const QString &number, const QString &year)
{
    FindRefund(core::Val(number), year);
    if (number.isEmpty())
        ClearData();
    setFormMode(View);
}

void frmMRefund::cmdModify_Click()
{
    readRights();
    if (!isLoaded() || !modeRight(Modify)) {
        ui::messages().information(tr("You have no right to modify refunds."));
        return;
    }
    setFormMode(Modify);
    txtRefund->setFocus();
}

void frmMRefund::cmdCancel_Click()
{
    ClearData();
    if (isDesk()) // a refund shown narrowed the list to its bed
        fillBeds();
    setFormMode(View);
    if (m_openFor.direct) {
        kit::closeWindow(this);
        return;
    }
    txtBillNo->setFocus();
}

// Stops a save whose refund is empty, zero or negative, and tells the user why.
bool frmMRefund::blnSave()
{
    if (Money::leadingAmount(txtRefund->text()).isPositive())
        return true;
    ui::messages().notify(tr("Refund should be >0"));
    return false;
}

void frmMRefund::writeDocument()
{
    const auto &globals = core::globals();
    IndoorRefund &refund = m_saved;
    // Emptied first, so that nothing of the refund saved before is carried into this one. The code
    // and year are not set here, yet askToPrint reads them from m_saved, so saveRefund has to fill
    // them in.
    refund = {};
    refund.patientCode = txtPatientCode->text();
    refund.date = dtpDate->date();
    refund.amount = Money::leadingAmount(txtRefund->text());
    refund.remark = txtRemark->text();
    // The loaded key is passed only for a change; without it the refund is stored as a new one,
    // even if another was shown earlier.
    saveRefund(db::connection(),
               refund,
               mode() == Modify ? loadedDocument() : std::nullopt,
               {globals.gstrUserCode, globals.gstrUserName, globals.gstrCurrentYear, isDesk()});
}

void frmMRefund::afterSave()
{
    if (isDesk())
        askToPrint(m_saved);
    ClearData();
    setFormMode(View);
    if (m_openFor.direct)
        kit::closeWindow(this);
}

// The refund slip of the refund saved, by its number and year.
void frmMRefund::askToPrint(const IndoorRefund &refund)
{
    // The edition decides only which answer is preselected; the slip is printed on a yes alone.
    const bool yesFirst = core::currentEdition().printsReceiptByDefault;
    if (ui::messages().question(
            tr("Print Refund"), {}, yesFirst ? ui::Answer::Yes : ui::Answer::No))
        reports::PrintDocument(206, {refund.patientCode, refund.code, refund.year}, this);
}

} // namespace indoor

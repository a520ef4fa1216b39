/*
 * Runs the four windows for discounts and refunds on outdoor and lab visits, all from one class
 * that differs by the AdjustmentBook it is given. A number leads to FindEntry(), an OPD No. to
 * takeOpdNo(), which fills in the patient and works out the amounts from the store. The loaded
 * document key is shared state: it decides what is left out of the sums, which buttons show and
 * whether a save rewrites a row. Saving starts at saveDocument(), with the checks in blnSave(),
 * the write in writeDocument() and the reset in afterSave().
 */
#include "adjustment_window.h"

#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <kit/entry/tab_order.h>
#include <kit/entry/window_placement.h>
#include <kit/number_box.h>
#include <outdoor/visit.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

#include <QCoreApplication>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <span>

using namespace Qt::StringLiterals;
using namespace platform;
using core::Money;

namespace outdoor {

namespace {

using kit::HeaderField;
using Kind = AdjustmentBook::Kind;

// The amounts of the payment frame, in the order of the sum, with the sign before each.
const kit::AmountBox refundPayment[] = {
    {u"txtReceipt", u"Receipt Amount:", u"Rs."},
    {u"txtDiscount", u"Discount:", u"Rs."},
    {u"txtPreviousRefund", u"Previous Refund:", u"- Rs."},
    {u"txtRefund", u"Refund Amount:", u"Rs."},
};

// Keep txtDiscount last: adjustmentFields() opens the last box for typing. The names are also the
// keys by which control<>() finds the boxes in the methods below.
const kit::AmountBox discountPayment[] = {
    {u"txtReceipt", u"Receipt Amount:", u"Rs."},
    {u"txtPreviousDiscount", u"Previous Discount:", u" - Rs."},
    {u"txtTotalReceipt", u"Total Receipt:", u"Rs."},
    {u"txtDiscount", u"Discount:", u"Rs."},
};

// The span points into the two static arrays above, so it stays valid as long as the program runs.
std::span<const kit::AmountBox> paymentOf(Kind kind)
{
    if (kind == Kind::Refund)
        return refundPayment;
    return discountPayment;
}

// For boxes filled by the program and not typed in. The constructor also takes the focus away from
// read-only boxes, so Tab passes them by.
HeaderField shownField(const QString &name, const QString &caption)
{
    HeaderField field = kit::textField(name, caption, 0);
    field.rules.readOnly = true;
    field.rules.selectsOnFocus = false;
    return field;
}

QList<HeaderField> adjustmentFields(Kind kind)
{
    QList<HeaderField> fields = kit::amountFields(paymentOf(kind));
    // The discount (the last box of its frame) is typed; every other amount, the refund too, is
    // shown only.
    if (kind == Kind::Discount) {
        // last() is the discount box only until txtRemark is appended below, so this has to come
        // first.
        kit::BoxRules &typed = fields.last().rules;
        typed.readOnly = false;
        typed.selectsOnFocus = true;
        typed.maxLength = 6;
        typed.numeric = true;
    }
    fields << kit::textField(u"txtRemark"_s, u"Remark:"_s, 100);
    return fields;
}

kit::DocumentDescription adjustmentDescription(const AdjustmentWindow &window)
{
    const Kind kind = window.book.kind;
    kit::DocumentDescription description;
    description.facility = window.facility;
    description.documentName = kind == Kind::Discount
                                   ? QCoreApplication::translate("outdoor", "discount")
                                   : QCoreApplication::translate("outdoor", "refund");
    HeaderField number = kit::textField(u"txtBillNo"_s, u"No.:"_s, 10);
    // A discount number is limited to numeric typing, a refund number is not. Either way the
    // lookup goes by its numeric value.
    number.rules.numeric = kind == Kind::Discount;
    number.onClear = HeaderField::OnClear::Keep;
    const HeaderField date = kit::dateField(u"dtpDate"_s, u"Date:"_s);
    HeaderField year = kit::textField(u"txtYear"_s, u"Year:"_s, 4);
    year.onClear = HeaderField::OnClear::Keep;
    HeaderField opdNo = kit::textField(u"txtOPDNo"_s, u"OPD No.:"_s, 10);
    opdNo.sameRow = true;
    description.frames = {
        {u"fraBill"_s, {number}},
        {u"fraDate"_s, {date}},
        {u"fraOPD"_s, {year, opdNo}},
        {u"fraPatient"_s,
         {shownField(u"txtName"_s, u"Name:"_s),
          shownField(u"txtFHName"_s, u"F/H Name:"_s),
          kit::hiddenField(u"txtPatientCode"_s)}},
        {u"fraPayment"_s, adjustmentFields(kind)},
    };
    // The refund windows open the patient's frame while editing; the discount windows keep it
    // closed, and open the discount box alone.
    QStringList editable{u"fraOPD"_s, u"txtRemark"_s};
    editable << (kind == Kind::Refund ? u"fraPatient"_s : u"txtDiscount"_s);
    kit::describeNumberedDocument(description,
                                  u"fraBill"_s,
                                  editable,
                                  editable + QStringList{u"fraPatient"_s},
                                  u"txtBillNo"_s);
    return description;
}

} // namespace

// One entry per window, each with its own form name, book and caption. The two refund windows
// share the code T03 and the two discount windows T02.
QList<AdjustmentWindow> adjustmentWindows()
{
    return {
        {u"frmOutDoorRefund"_s,
         AdjustmentBook::of(Kind::Refund, plainTables()),
         u"T03"_s,
         u"Refund - Out Door "_s},
        {u"frmLabRefund"_s,
         AdjustmentBook::of(Kind::Refund, labTables()),
         u"T03"_s,
         u"Refund - Lab"_s},
        {u"frmOutDoorDiscount"_s,
         AdjustmentBook::of(Kind::Discount, plainTables()),
         u"T02"_s,
         u"Out Door - Discount"_s},
        {u"frmLabDiscount"_s,
         AdjustmentBook::of(Kind::Discount, labTables()),
         u"T02"_s,
         u"Lab - Discount"_s},
    };
}

// The description goes to the base class first, and the member initialisers then look up the boxes
// by name. A box renamed in adjustmentDescription() must be renamed here as well.
OutDoorAdjustmentWindow::OutDoorAdjustmentWindow(const AdjustmentWindow &window, QWidget *parent)
    : kit::DocumentWindow(adjustmentDescription(window), parent)
    , m_window(window)
    , txtBillNo(control<QLineEdit>(u"txtBillNo"_s))
    , dtpDate(control<QDateEdit>(u"dtpDate"_s))
    , txtYear(control<QLineEdit>(u"txtYear"_s))
    , txtOPDNo(control<QLineEdit>(u"txtOPDNo"_s))
    , cmdOPDPrevious(button(u"<"_s, u"cmdOPDPrevious"_s))
    , cmdOPDNext(button(u">"_s, u"cmdOPDNext"_s))
    , txtName(control<QLineEdit>(u"txtName"_s))
    , txtFHName(control<QLineEdit>(u"txtFHName"_s))
    , txtPatientCode(control<QLineEdit>(u"txtPatientCode"_s))
    , txtReceipt(control<QLineEdit>(u"txtReceipt"_s))
    , txtRemark(control<QLineEdit>(u"txtRemark"_s))
{
    setObjectName(window.form);
    setWindowTitle(window.caption);
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        if (box->isReadOnly())
            box->setFocusPolicy(Qt::NoFocus);
        // Amounts are aligned right; the remark sits in the same frame but is text, so it is left
        // out.
        if (frame(u"fraPayment"_s)->isAncestorOf(box) && box != txtRemark)
            box->setAlignment(Qt::AlignRight);
    }
    layOutWindow();
    connectEvents();
    // Rights come before the first setFormMode(), because afterMode() asks modeRight() when it
    // decides on the Modify button.
    readRights();
    txtYear->setText(core::globals().gstrCurrentYear);
    dtpDate->setDate(core::globals().gdtmToday);
    ClearData();
    // Comes after ClearData(), which leaves the number box alone.
    proposeNext();
    setFormMode(View);
    // Work starts at the number: moving on from it to the date looks the entry up, see
    // dtpDate_GotFocus().
    txtBillNo->setFocus();
}

OutDoorAdjustmentWindow::~OutDoorAdjustmentWindow() = default;

void OutDoorAdjustmentWindow::layOutWindow()
{
    // The OPD arrows stand beside the OPD No.
    placeArrowsAfter(u"txtOPDNo"_s, {cmdOPDPrevious, cmdOPDNext});
    auto *grid = new QGridLayout;
    grid->addWidget(frame(u"fraBill"_s), 0, 0);
    grid->addWidget(frame(u"fraDate"_s), 0, 1);
    grid->addWidget(frame(u"fraOPD"_s), 1, 0, 1, 2);
    grid->addWidget(frame(u"fraPatient"_s), 2, 0, 1, 2);
    grid->addWidget(frame(u"fraPayment"_s), 3, 0, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(commandBar());
    // The tab order follows the layout, so this comes after everything has been placed.
    kit::followLayoutTabOrder(this);
}

// Wires buttons, focus events and the browse arrows. The visit is read when the OPD No. loses the
// focus, not at each key.
void OutDoorAdjustmentWindow::connectEvents()
{
    connect(commandButton(u"cmdSave"_s), &QPushButton::clicked, this, [this] { saveDocument(); });
    connect(commandButton(u"cmdModify"_s),
            &QPushButton::clicked,
            this,
            &OutDoorAdjustmentWindow::cmdModify_Click);
    connect(commandButton(u"cmdCancel"_s),
            &QPushButton::clicked,
            this,
            &OutDoorAdjustmentWindow::cmdCancel_Click);
    connect(commandButton(u"cmdClose"_s), &QPushButton::clicked, this, [this] {
        kit::closeWindow(this);
    });
    connect(cmdOPDPrevious, &QPushButton::clicked, this, [this] { stepOpd(false); });
    connect(cmdOPDNext, &QPushButton::clicked, this, [this] { stepOpd(true); });
    onGotFocus(dtpDate, [this] { dtpDate_GotFocus(); });
    // A blank box is passed over, so the patient and visit code of an earlier OPD No. stay in
    // place. blnSave() therefore tests the OPD No. itself as well as the visit code.
    onLostFocus(txtOPDNo, [this] {
        if (!txtOPDNo->text().trimmed().isEmpty())
            takeOpdNo();
    });
    // txtTotalReceipt exists in the discount frame alone, and its text sets the upper limit of the
    // discount.
    if (!isRefund()) {
        connect(control<QLineEdit>(u"txtTotalReceipt"_s),
                &QLineEdit::textChanged,
                this,
                &OutDoorAdjustmentWindow::totalChanged);
        totalChanged(); // before an OPD No. there is no total: only 0 and the point go in
    }
    // The browse functions capture a copy of the book, so they do not reach back into the window.
    const AdjustmentBook book = m_window.book;
    const auto numberOf = [book](const QString &year, AdjustmentStep step, double from = 0) {
        return adjustmentNo(db::connection(), book, year, step, from);
    };
    kit::DocumentBrowse browse;
    browse.first = [numberOf](const QString &year) {
        return numberOf(year, AdjustmentStep::First);
    };
    browse.last = [numberOf](const QString &year) { return numberOf(year, AdjustmentStep::Last); };
    // Past the last number comes the number a new entry would get.
    browse.next = [numberOf, book](const QString &year, double from) {
        // With 7 as the year's highest number, Next from 7 finds nothing and offers 8. Going back
        // from the first number has no such fallback and returns an empty text.
        const QString next = numberOf(year, AdjustmentStep::Next, from);
        return next.isEmpty() ? expectedAdjustmentNo(db::connection(), book, year) : next;
    };
    browse.previous = [numberOf](const QString &year, double from) {
        return numberOf(year, AdjustmentStep::Previous, from);
    };
    browse.stepsNeedANumber = true;
    setBrowse(browse);
}

// The box whose amount is saved. In a refund window txtDiscount is there too, but it shows the
// discounts granted on the visit.
QLineEdit *OutDoorAdjustmentWindow::amountBox() const
{
    return control<QLineEdit>(isRefund() ? u"txtRefund"_s : u"txtDiscount"_s);
}

// Proposes a number of the current year, whatever the Year box says: that box belongs to the
// visit, while a new entry is numbered in the current year.
void OutDoorAdjustmentWindow::proposeNext()
{
    ui::guard(isRefund() ? u"getMaxRefundCode"_s : u"getMaxDiscountDode"_s, [this] {
        proposeNumber(
            expectedAdjustmentNo(db::connection(), m_window.book, core::globals().gstrCurrentYear));
    });
}

// Forgets the loaded entry and empties the boxes, but not the number or the date, which the
// callers still need or set themselves.
void OutDoorAdjustmentWindow::ClearData()
{
    setLoaded(std::nullopt);
    for (QLineEdit *box : {txtOPDNo, txtName, txtFHName, txtPatientCode, txtRemark})
        box->clear();
    for (const kit::AmountBox &box : paymentOf(m_window.book.kind))
        control<QLineEdit>(QString::fromUtf16(box.name))->clear();
    // Refilled and not left empty, because takeOpdNo() and stepOpd() search by this year.
    txtYear->setText(core::globals().gstrCurrentYear);
}

// Shows the entry of that number in the current year. When there is none, the window stays cleared
// with nothing loaded, and callers can tell by isLoaded().
void OutDoorAdjustmentWindow::FindEntry(double number)
{
    std::optional<Adjustment> entry;
    ClearData();
    ui::guard(isRefund() ? u"FindRefund"_s : u"FindDiscount"_s, [&] {
        readingDocument();
        entry = findAdjustment(
            db::connection(), m_window.book, number, core::globals().gstrCurrentYear);
        // Has to be set before takeOpdNo() runs, which leaves the loaded entry out of its sums.
        if (entry)
            setLoaded(core::DocumentKey{entry->patientCode, entry->number, entry->year});
    });
    if (!entry)
        return;
    txtOPDNo->setText(entry->opdNo);
    takeOpdNo();
    // Follows takeOpdNo() on purpose: that call puts a computed refund into this box, or may cut
    // the discount to the total. Setting the stored amount last lets the entry show what was
    // saved.
    amountBox()->setText(entry->amount.toString());
    txtRemark->setText(entry->remark);
}

// The visit of the OPD No. in the year of the Year box and its amounts. An OPD No. that names
// no visit leaves no name and no visit code, so that nothing is saved against it.
void OutDoorAdjustmentWindow::takeOpdNo()
{
    const auto cn = db::connection();
    const AdjustmentBook &book = m_window.book;
    ui::guard(u"getOPDPatientDetail"_s, [&] {
        const auto visit =
            findAdjustedVisit(cn, book, core::Val(txtOPDNo->text()), txtYear->text());
        txtName->setText(visit ? visit->patient.name : QString());
        txtFHName->setText(visit ? visit->patient.fhName : QString());
        txtPatientCode->setText(visit ? visit->code : QString());
    });
    // Read back from the box, so the sums below use the same code that writeDocument() will save.
    const QString code = txtPatientCode->text();
    // The entry shown does not count against itself.
    const std::optional<core::DocumentKey> &shown = loadedDocument();
    Money receipt;
    Money discounts;
    Money refunds;
    ui::guard(u"getReceiptAmount"_s, [&] {
        // Without a visit nothing is queried and the amount keeps its starting value. An empty
        // code would otherwise match rows whose PatientCode is empty.
        if (!code.isEmpty())
            receipt = chargesOfVisit(cn, book, code);
    });
    txtReceipt->setText(receipt.toString());
    if (isRefund()) {
        ui::guard(u"getDiscountAmount"_s, [&] {
            if (!code.isEmpty())
                discounts = discountsOfVisit(cn, book, code);
        });
        ui::guard(u"getPreviousRefund"_s, [&] {
            // Only the refunds leave out the entry shown. The loaded key is that of a refund, and
            // a discount may carry the same number and year, so the discounts above are summed
            // without it.
            if (!code.isEmpty())
                refunds = refundsOfVisit(cn, book, code, shown);
        });
        control<QLineEdit>(u"txtDiscount"_s)->setText(discounts.toString());
        control<QLineEdit>(u"txtPreviousRefund"_s)->setText(refunds.toString());
        // What is still to be refunded: discounts of 500 with earlier refunds of 200 give 300.
        // When all has been paid back the result is 0, which blnSave() refuses.
        control<QLineEdit>(u"txtRefund"_s)->setText((discounts - refunds).toString());
        return;
    }
    ui::guard(u"getPreviousDiscount"_s, [&] {
        if (!code.isEmpty())
            discounts = discountsOfVisit(cn, book, code, shown);
    });
    control<QLineEdit>(u"txtPreviousDiscount"_s)->setText(discounts.toString());
    // Charges of 1000 with other discounts of 150 leave a total of 850. A changed text here runs
    // totalChanged(), which sets 850 as the new limit of the discount.
    control<QLineEdit>(u"txtTotalReceipt"_s)->setText((receipt - discounts).toString());
}

// The discount can be no more than the total receipt: keys are judged on the text they would
// make, and a discount above a new total is cut down to it. A total of 0 or less leaves nothing
// to discount.
void OutDoorAdjustmentWindow::totalChanged()
{
    QLineEdit *discount = amountBox();
    const Money total = Money::leadingAmount(control<QLineEdit>(u"txtTotalReceipt"_s)->text());
    // The validator judges typing, while setText() goes past it. That is why a discount already in
    // the box is compared and cut separately: with a new total of 500, a discount of 600 becomes
    // 500.
    discount->setValidator(new kit::NumberValidator(6, total.toDouble(), discount));
    if (!total.isPositive())
        discount->clear();
    else if (Money::leadingAmount(discount->text()) > total)
        discount->setText(total.toString());
}

// Sets the buttons for View. With an entry shown, Cancel takes the place of Close and Modify
// appears if the View right is there; without one, Close is offered. Escape goes with whichever of
// Cancel and Close is visible.
void OutDoorAdjustmentWindow::afterMode(int mode)
{
    if (mode != View)
        return;
    const bool shown = isLoaded();
    commandButton(u"cmdModify"_s)->setVisible(shown && modeRight(View));
    commandButton(u"cmdCancel"_s)->setVisible(shown);
    commandButton(u"cmdClose"_s)->setVisible(!shown);
    setEscapeButton(commandButton(shown ? u"cmdCancel"_s : u"cmdClose"_s));
}

// Reaching the date shows the entry of the number typed, or starts a new one under it. During an
// entry it changes nothing.
void OutDoorAdjustmentWindow::dtpDate_GotFocus()
{
    if (mode() != View)
        return;
    // Clears the window before it searches, which is why the mode is tested first: in the middle
    // of an entry this would wipe what had been typed.
    FindEntry(core::Val(txtBillNo->text()));
    readRights();
    if (isLoaded()) {
        setFormMode(View);
        if (modeRight(View))
            commandButton(u"cmdModify"_s)->setFocus();
        return;
    }
    // No entry has this number, so a new one begins under it if the user has the right; otherwise
    // the window stays in View.
    setFormMode(modeRight(NewEntry) ? NewEntry : View);
}

// Steps to a neighbouring OPD No. in the year of the Year box and loads that visit. At either end
// nothing is found, and the boxes stay as they are.
void OutDoorAdjustmentWindow::stepOpd(bool forward)
{
    QString found;
    ui::guard(forward ? u"getNextOPD"_s : u"getPreviousOPD"_s, [&] {
        found = steppedOpdNo(
            db::connection(), m_window.book, txtYear->text(), txtOPDNo->text(), forward);
    });
    if (found.trimmed().isEmpty())
        return;
    txtOPDNo->setText(found);
    // Called directly, since setting the text does not make the box lose the focus.
    takeOpdNo();
}

void OutDoorAdjustmentWindow::browseTo(const QString &number, const QString &year)
{
    // The year is not needed, as FindEntry() searches the current year.
    Q_UNUSED(year)
    txtBillNo->setText(number);
    FindEntry(core::Val(number));
    setFormMode(View);
}

void OutDoorAdjustmentWindow::cmdModify_Click()
{
    readRights();
    // The button shows by the View right; the right to modify is tested here, after the rights
    // have been read again.
    if (!isLoaded() || !modeRight(Modify))
        return;
    setFormMode(Modify);
    txtOPDNo->setFocus();
}

// Drops what was typed or shown without saving, and returns to an empty window with a freshly
// proposed number.
void OutDoorAdjustmentWindow::cmdCancel_Click()
{
    ClearData();
    proposeNext();
    setFormMode(View);
    txtBillNo->setFocus();
}

bool OutDoorAdjustmentWindow::blnSave()
{
    kit::SaveChecks checks = saveChecks();
    // Both tests are needed: an OPD No. that names no visit leaves the code empty, and an OPD No.
    // erased later leaves the old code behind.
    if (txtOPDNo->text().trimmed().isEmpty() || txtPatientCode->text().isEmpty())
        checks.fail(tr("No Out Door Patient "), txtOPDNo);
    // A typed discount is checked against the total again, because amounts set by the program do
    // not pass the validator. A stored discount of 300 is shown as it is even if the total has
    // since fallen to 200, and is refused here.
    const Money amount = Money::leadingAmount(amountBox()->text());
    if (!amount.isPositive())
        checks.fail(isRefund() ? tr("Refund Amount should be > 0") : tr("Discount should be > 0"),
                    amountBox());
    else if (!isRefund()
             && amount > Money::leadingAmount(control<QLineEdit>(u"txtTotalReceipt"_s)->text()))
        checks.fail(tr("Discount cannot be greater than Total Receipt Amount"), amountBox());
    return checks.report();
}

// Collects the boxes into an Adjustment and hands it to the store. The entry's year is left unset,
// since saveAdjustment() fills it in from the stored key or the current year.
void OutDoorAdjustmentWindow::writeDocument()
{
    const auto &globals = core::globals();
    Adjustment entry;
    entry.number = txtBillNo->text();
    entry.opdNo = txtOPDNo->text();
    entry.patientCode = txtPatientCode->text();
    entry.date = dtpDate->date();
    entry.amount = Money::leadingAmount(amountBox()->text());
    entry.remark = txtRemark->text();
    // Only in Modify mode is the loaded key passed on, which makes the store rewrite that row. In
    // other modes nullopt makes it insert a new one, where numberTyped() decides whether the
    // number in the box is to be kept.
    saveAdjustment(db::connection(),
                   m_window.book,
                   entry,
                   mode() == Modify ? loadedDocument() : std::nullopt,
                   numberTyped(),
                   {globals.gstrUserCode, globals.gstrUserName, globals.gstrCurrentYear});
    // By now entry.number holds the number really written, which may differ from the one in the
    // box.
    showDrawnNumber(entry.number, tr("The number shown was taken meanwhile: saved as No. %1."));
}

// The table this window writes: the discounts or the refunds, depending on its book.
QString OutDoorAdjustmentWindow::documentTable() const
{
    return m_window.book.written;
}

// Leaves an empty window with the next number proposed, ready for another entry.
void OutDoorAdjustmentWindow::afterSave()
{
    ClearData();
    proposeNext();
    setFormMode(View);
    txtBillNo->setFocus();
}

} // namespace outdoor

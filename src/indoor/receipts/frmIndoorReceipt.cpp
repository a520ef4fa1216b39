/*
 * Runs one entry window in several roles: taking receipts, giving discounts, and showing a
 * patient's final bill, where the amounts are hidden. The text fields hold the state:
 * getReceiptDetail or the bed handler fills them, and showOutStandingAmountDetail then reads them
 * to build the account statement, so it has to come second. Browsing, typing a number and an
 * opener's request all go through these two steps, followed by the choice of buttons. Saving
 * passes from blnSave through writeDocument to afterSave. m_bedChoice tells a bed picked by the
 * user from one set by the program, and m_lookupYear carries a receipt's year to the next lookup.
 */
#include "frmIndoorReceipt.h"

#include "AccountStatement.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <core/text/conversions.h>
#include <indoor/indoor_store.h>
#include <indoor/rooms/bed_store.h>
#include <kit/data_combo.h>
#include <kit/entry/tab_order.h>
#include <kit/entry/window_placement.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <reports/print_report.h>

#include <QCheckBox>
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

// Every mode but Discount counts as Receipt, so the final bill and the viewing of a stored entry
// are of the Receipt kind unless opened as a discount.
ReceiptKind kindOf(const core::OpenFor &openFor)
{
    return openFor.mode == core::OpenMode::Discount ? ReceiptKind::Discount : ReceiptKind::Receipt;
}

void takesNoFocus(QLineEdit *box)
{
    box->setFocusPolicy(Qt::NoFocus);
}

} // namespace

// The steps at the end depend on each other: the statement must exist before the layout takes it
// in, the handlers are connected before Form_Load fills the fields, and applyOpening comes last
// because it replaces the defaults that Form_Load has set.
frmIndoorReceipt::frmIndoorReceipt(ReceiptWindow window,
                                   const core::OpenFor &openFor,
                                   QWidget *parent)
    : kit::DocumentWindow(receiptDescription(kindOf(openFor), window), parent)
    , m_window(window)
    , m_kind(kindOf(openFor))
    , m_openFor(openFor)
    , txtNumber(control<QLineEdit>(u"txtFields(2)"_s))
    , dtpDate(control<QDateEdit>(u"dtpDate"_s))
    , dbcboBed(control<kit::DataCombo>(u"dbcboBed"_s))
    , txtPatientCode(control<QLineEdit>(u"txtFields(1)"_s))
    , txtName(control<QLineEdit>(u"txtName"_s))
    , txtFHName(control<QLineEdit>(u"txtFHName"_s))
    , txtBed(control<QLineEdit>(u"txtBed"_s))
    , txtOutStandingAmount(control<QLineEdit>(u"txtOutStandingAmount"_s))
    , txtAmount(control<QLineEdit>(u"txtFields(6)"_s))
    , txtDiscount(control<QLineEdit>(u"txtFields(7)"_s))
    , txtTransactionType(control<QLineEdit>(u"txtTransactionType"_s))
    , txtTransactionCode(control<QLineEdit>(u"txtTransactionCode"_s))
{
    setObjectName(u"frmIndoorReceipt"_s);
    setWindowTitle(tr("Indoor Receipt"));
    if (window == ReceiptWindow::ForPatient)
        core::setFormName(this, u"frmMIndoorReceipt"_s);
    AccountStatement::Options options;
    if (window == ReceiptWindow::ForPatient)
        options.doctorCaption = u"Dr. Visit"_s;
    if (isFinalBill()) {
        core::setFormName(this, u"frmViewFinalBill"_s);
        setWindowTitle(tr("Final Bill"));
        options.finalBill = true;
        options.updatesOpenStay = false;
        // No receipt is taken here: the amounts and the channel stay out of sight.
        for (const QString &name :
             {u"fraReceiptAmount"_s, u"fraDiscountAmount"_s, u"fraTransaction"_s})
            frame(name)->hide();
        // Stays checked and hidden. Its checked state makes dbcboBed_Change return at once, so on
        // the final bill a bed never brings in its present occupant in place of the patient shown.
        // In the other windows the pointer is tested for null there.
        chkOld = new QCheckBox(frame(u"fraPatient"_s));
        chkOld->setObjectName(u"chkOld"_s);
        chkOld->setChecked(true);
        chkOld->hide();
    }
    // Asked each time it is needed and not fixed at construction. Either the viewing or the
    // modifying right for room charges is enough, but the Desk window wants its Edit right as
    // well.
    options.mayOpenRoomCharges = [this] {
        const auto other = core::rights().other();
        const bool roomRight = other.ViewRoomCharge || other.ModifyRoomCharge;
        return roomRight && (m_window != ReceiptWindow::Desk || right(core::Right::Edit));
    };
    options.afterBill = [this] { dbcboBed_Change(); };
    m_statement = new AccountStatement(options, txtOutStandingAmount, this);
    for (QLineEdit *box : {txtName, txtFHName, txtOutStandingAmount})
        takesNoFocus(box);
    layOutWindow();
    connectEvents();
    Form_Load();
    applyOpening();
}

frmIndoorReceipt::~frmIndoorReceipt() = default;

// Works on a window that is already built, because the kind, the opener's right and m_amountFixed
// are read from it. A window of another class is refused, and so is one whose rights could not be
// read, as allowed starts out false.
bool frmIndoorReceipt::mayOpen(QWidget *window)
{
    auto *receipt = qobject_cast<frmIndoorReceipt *>(window);
    if (!receipt)
        return false;
    bool allowed = false;
    ui::guard(u"mayOpen"_s, [&] {
        allowed =
            core::rights().mayOpen(receiptFacility(receipt->m_kind), receipt->m_openFor.right);
    });
    if (!allowed)
        ui::messages().information(receipt->m_kind == ReceiptKind::Receipt
                                       ? tr("You have no right to take indoor receipts.")
                                       : tr("You have no right to give indoor discounts."));
    else if (receipt->m_amountFixed && receipt->m_openFor.stayChargedTo.isValid())
        ui::messages().notify(tr("The patient owes %1, to be received before the discharge: Save "
                                 "takes it all, Modify a part of it.")
                                  .arg(receipt->m_openFor.amount.toString()));
    return allowed;
}

void frmIndoorReceipt::layOutWindow()
{
    auto *grid = new QGridLayout;
    const auto place = [&](const char16_t *name, int row, int column, int columns = 1) {
        grid->addWidget(frame(QString::fromUtf16(name)), row, column, 1, columns);
    };
    place(u"fraBillNo", 0, 0);
    place(u"fraDate", 0, 1);
    place(u"fraRoomNo", 0, 2);
    place(u"fraPatient", 1, 0, 2);
    place(u"fraBalance", 1, 2);
    if (!isFinalBill())
        place(u"fraDiscountAmount", 2, 0);
    if (!isFinalBill()) {
        place(u"fraReceiptAmount", 2, 1);
        place(u"fraTransaction", 2, 2);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_statement, 1);
    layout->addLayout(commandBar());
    // The other windows keep their tab order as built; only the final bill is chained below.
    if (!isFinalBill())
        return;
    // Tab runs through the commands and the statement before the receipt block, so the window
    // opens on the first browsing button.
    QList<QWidget *> order;
    // The widgets are looked up by object name, the statement's grid among them, so this has to
    // follow the building of the statement, and a renamed widget trips the assertion.
    for (const char16_t *name : {u"cmdModify",
                                 u"cmdFirst",
                                 u"cmdPrevious",
                                 u"cmdNext",
                                 u"cmdLast",
                                 u"cmdRemoveRoomCharges",
                                 u"msgBillReceipt",
                                 u"cmdCancel",
                                 u"cmdSave",
                                 u"cmdClose",
                                 u"dtpDate",
                                 u"txtFields(2)",
                                 u"dbcboBed"}) {
        order << findChild<QWidget *>(QString::fromUtf16(name));
        Q_ASSERT(order.last());
    }
    kit::chainTabOrder(order);
}

void frmIndoorReceipt::connectEvents()
{
    const auto clicked = [this](const QString &name, void (frmIndoorReceipt::*handler)()) {
        connect(commandButton(name), &QPushButton::clicked, this, handler);
    };
    // The flag is cleared before saving, so that bed changes made by the program during and after
    // the save are not taken for a choice of the user.
    connect(commandButton(u"cmdSave"_s), &QPushButton::clicked, this, [this] {
        m_bedChoice = false;
        saveDocument();
    });
    clicked(u"cmdModify"_s, &frmIndoorReceipt::cmdModify_Click);
    clicked(u"cmdCancel"_s, &frmIndoorReceipt::cmdCancel_Click);
    clicked(u"cmdClose"_s, &frmIndoorReceipt::cmdClose_Click);
    clicked(u"cmdRemoveRoomCharges"_s, &frmIndoorReceipt::cmdRemoveRoomCharges_Click);
    // The print button is optional, hence the test for null.
    if (QPushButton *print = commandButton(u"cmdPrint"_s))
        connect(print, &QPushButton::clicked, this, &frmIndoorReceipt::cmdPrint_Click);
    connect(dbcboBed, &kit::DataCombo::boundChanged, this, &frmIndoorReceipt::dbcboBed_Change);
    onGotFocus(dtpDate, [this] { dtpDate_GotFocus(); });
    // From here until another of the fields below gets the focus, a change of bed counts as the
    // user's own. In the Desk window dbcboBed_Change needs this before it shows an occupant,
    // unless the window was opened directly for a patient.
    onGotFocus(dbcboBed, [this] { m_bedChoice = true; });
    for (QLineEdit *box : {txtAmount, txtDiscount})
        onGotFocus(box, [this] { m_bedChoice = false; });
    onGotFocus(txtNumber, [this] { m_bedChoice = false; });
    // Leaving the number shows the receipt of that number, or an empty entry under it.
    onLostFocus(txtNumber, [this] {
        // During an entry the number belongs to that entry, and a lookup would overwrite the
        // fields being filled.
        if (mode() != View)
            return;
        getReceiptDetail();
        showOutStandingAmountDetail();
        showLoadedButtons(true);
    });

    kit::DocumentBrowse browse;
    // The Desk window hands its own kind to the lookups, while the others hand over none and do
    // not narrow the browsing to receipts or discounts.
    const auto kind = m_window == ReceiptWindow::Desk ? std::optional(m_kind) : std::nullopt;
    browse.first = [kind](const QString &year) {
        return firstReceiptNo(db::connection(), year, kind);
    };
    browse.last = [kind](const QString &year) {
        return lastReceiptNo(db::connection(), year, kind);
    };
    browse.next = [kind](const QString &year, double from) {
        return nextReceiptNo(db::connection(), year, kind, from);
    };
    browse.previous = [kind](const QString &year, double from) {
        return previousReceiptNo(db::connection(), year, kind, from);
    };
    browse.previousFromNothingIsLast = false;
    setBrowse(browse);
    // Replaces the browsing set just above, which works within a given year.
    if (isFinalBill())
        setFinalBillBrowse();
}

// The final bill browses the receipts of every year, by number and then year; past the last
// comes the next free number of them all.
void frmIndoorReceipt::setFinalBillBrowse()
{
    // No starting number means starting from an end: forward then gives the first receipt,
    // backward the last. The year of the loaded receipt goes along because the same number can
    // occur in several years. The year found is left in m_lookupYear for getReceiptDetail, since
    // only the number is returned; with nothing found it is emptied.
    const auto step = [this](std::optional<double> from, bool forward) {
        const auto &loaded = loadedDocument();
        const auto found =
            receiptOfAllYears(db::connection(), from, loaded ? loaded->year : QString(), forward);
        m_lookupYear = found ? found->year : QString();
        return found ? found->number : QString();
    };
    kit::DocumentBrowse browse;
    browse.first = [step](const QString &) { return step(std::nullopt, true); };
    browse.last = [step](const QString &) { return step(std::nullopt, false); };
    browse.next = [step](const QString &, double from) {
        const QString found = step(from, true);
        // Past the last receipt step has emptied m_lookupYear, so the new number is looked up
        // without a year left over from the receipt before.
        return found.isEmpty() ? nextReceiptNoOfAllYears(db::connection()) : found;
    };
    browse.previous = [step](const QString &, double from) { return step(from, false); };
    browse.previousFromNothingIsLast = false;
    setBrowse(browse);
}

QString frmIndoorReceipt::nextNumber() const
{
    const auto cn = db::connection();
    return isFinalBill() ? nextReceiptNoOfAllYears(cn) : expectedReceiptNo(cn, currentYear());
}

// The date and the payment defaults are set outside the guarded block, so they are in place even
// if the beds or the next number could not be read.
void frmIndoorReceipt::Form_Load()
{
    readRights();
    ui::guard(u"Form_Load"_s, [this] {
        fillFullBed();
        fillPicks();
        proposeNumber(nextNumber());
    });
    dtpDate->setDate(core::globals().gdtmToday);
    txtTransactionCode->setText(u"1"_s);
    txtTransactionType->setText(u"Cash"_s);
    setFormMode(View);
}

// An opener's one entry: the bed (or the patient) and the date it gives, the amount it fixes.
void frmIndoorReceipt::applyOpening()
{
    if (isFinalBill()) {
        // The stay of the patient its opener gives, shown with his bed as it was.
        if (m_openFor.patientCode.isEmpty())
            return;
        ui::guard(u"getSavedPatientDetail"_s, [this] {
            const auto cn = db::connection();
            const auto names = stayPatient(cn, m_openFor.patientCode);
            const QString bed = bedOfPatient(cn, m_openFor.patientCode);
            // The bed is put in as the only row before it is bound, so that it can be shown by its
            // short name even when the list of beds does not contain it.
            if (!bed.isEmpty())
                dbcboBed->setRows({{bed, bedShortName(cn, bed)}});
            dbcboBed->setBoundText(bed);
            // Without a record of the names the code is still shown with blank names, which is
            // enough for the statement.
            showPatient(m_openFor.patientCode,
                        names ? names->name : QString(),
                        names ? names->fhName : QString());
        });
        if (m_openFor.date.isValid())
            dtpDate->setDate(m_openFor.date);
        showOutStandingAmountDetail();
        return;
    }
    if (!m_openFor.documentNo.isEmpty()) {
        // A stored receipt, from a statement's receipt line: shown by its number and year.
        txtNumber->setText(m_openFor.documentNo);
        // Must be set before getReceiptDetail, which uses it once and empties it. An empty year
        // there means the current one.
        m_lookupYear = m_openFor.year;
        getReceiptDetail();
        showOutStandingAmountDetail();
        showLoadedButtons(true);
        return;
    }
    if (!direct())
        return;
    const auto &globals = core::globals();
    dtpDate->setDate(m_openFor.date.isValid() ? m_openFor.date : globals.gdtmToday);
    if (!m_openFor.bedCode.isEmpty()) {
        dbcboBed->setBoundText(m_openFor.bedCode);
        // Called outright, so that the occupant and the statement appear without depending on a
        // change signal from the binding.
        dbcboBed_Change();
    }
    // The occupant of the bed comes first; the patient named by the opener is used only when the
    // bed brought nobody.
    if (txtPatientCode->text().trimmed().isEmpty() && !m_openFor.patientCode.isEmpty()) {
        ui::guard(u"getSavedPatientDetail"_s, [this] {
            const auto names = stayPatient(db::connection(), m_openFor.patientCode);
            showPatient(m_openFor.patientCode,
                        names ? names->name : QString(),
                        names ? names->fhName : QString());
        });
        showOutStandingAmountDetail();
    }
    if (!m_openFor.amount.isZero()) {
        // Set before the mode changes, because afterMode reads it to keep the amount closed and to
        // show Modify.
        m_amountFixed = true;
        txtAmount->setText(m_openFor.amount.toString());
    }
    setFormMode(NewEntry);
    frame(u"fraDate"_s)->setEnabled(false);
    QLineEdit *open = amountBoxOpen();
    // A box inside a disabled frame counts as disabled too, so this sees the frames that afterMode
    // has closed.
    if (open->isEnabled())
        open->setFocus();
    else if (m_amountFixed)
        commandButton(u"cmdModify"_s)->setFocus(); // the amount is opened by Modify
    else
        commandButton(u"cmdSave"_s)->setFocus();
}

QString frmIndoorReceipt::currentYear() const
{
    return core::globals().gstrCurrentYear;
}

// Replacing the rows can change the bound bed. The flag is put down meanwhile, so the Desk window
// does not take that for the user's choice, and is then restored for a user who is still at the
// list.
void frmIndoorReceipt::fillFullBed()
{
    QList<kit::DataCombo::Row> rows;
    for (const auto &bed : bedsByOccupancy(db::connection(), true))
        rows.append({bed.code, bed.shortName});
    const bool wasChoosing = m_bedChoice;
    m_bedChoice = false;
    dbcboBed->setRows(rows);
    m_bedChoice = wasChoosing;
}

void frmIndoorReceipt::showPatient(const QString &code, const QString &name, const QString &fhName)
{
    txtPatientCode->setText(code);
    txtName->setText(name);
    txtFHName->setText(fhName);
}

bool frmIndoorReceipt::modeRight(int mode) const
{
    if (mode == NewEntry && isFinalBill())
        return true; // an entry here takes nothing: its save is always refused
    if (mode == Modify && m_window != ReceiptWindow::Desk) {
        // The kind of the row shown decides whose right a change needs.
        const ReceiptKind rowKind = Money::leadingAmount(txtAmount->text()).isPositive()
                                        ? ReceiptKind::Receipt
                                        : ReceiptKind::Discount;
        return core::rights().may(receiptFacility(rowKind), core::Right::Edit);
    }
    return kit::DocumentWindow::modeRight(mode);
}

// Narrows the window after a mode is set. It does nothing in View or in a window not opened
// directly for a patient.
void frmIndoorReceipt::afterMode(int mode)
{
    if (mode == View || !direct())
        return;
    // Opened for one patient: only the amount its opener asked for, and the bed stays. An amount
    // the opener fixed (the balance due at a discharge) is opened by Modify, for a part of it.
    const bool receipt = m_kind == ReceiptKind::Receipt;
    frame(u"fraReceiptAmount"_s)->setEnabled(receipt && !m_amountFixed);
    frame(u"fraDiscountAmount"_s)->setEnabled(!receipt);
    frame(u"fraRoomNo"_s)->setEnabled(false);
    // In a new entry with a fixed amount this button does not change a stored receipt: it opens
    // the amount, as cmdModify_Click shows.
    commandButton(u"cmdModify"_s)->setVisible(mode == NewEntry && m_amountFixed);
}

QLineEdit *frmIndoorReceipt::amountBoxOpen() const
{
    return m_kind == ReceiptKind::Receipt ? txtAmount : txtDiscount;
}

// False for a discount met while browsing in a receipt window, and the other way round;
// showLoadedButtons then withholds Modify unless its caller allows any kind.
bool frmIndoorReceipt::shownIsOwnKind() const
{
    const QLineEdit *own = m_kind == ReceiptKind::Receipt ? txtAmount : txtDiscount;
    return Money::leadingAmount(own->text()).isPositive();
}

// The loaded key comes first, as its year may differ from the current one. Without it the key is
// put together from the fields and the current year.
core::DocumentKey frmIndoorReceipt::shownKey() const
{
    if (const auto &loaded = loadedDocument())
        return *loaded;
    return {txtPatientCode->text(), txtNumber->text(), currentYear()};
}

// Fills the fields from the receipt whose number is in txtNumber, or empties them when there is
// none, leaving the number itself in place. The statement and the buttons are left to the caller.
void frmIndoorReceipt::getReceiptDetail()
{
    ui::guard(u"getReceiptDetail"_s, [this] {
        const auto cn = db::connection();
        QString year = m_lookupYear;
        // Emptied as soon as it is taken, so a number typed later is not looked up in the year of
        // an earlier receipt.
        m_lookupYear.clear();
        if (year.isEmpty()) // the final bill finds a number in any year, the latest first
            year = isFinalBill() ? latestYearOfReceipt(cn, txtNumber->text()) : currentYear();
        readingDocument();
        const auto row = findReceipt(cn, txtNumber->text(), year);
        // The rows and the bound bed are set by the program from here on, so they must not count
        // as a choice.
        m_bedChoice = false;
        if (!row) {
            // With no receipt loaded the window is ready for an empty entry under the number, with
            // the payment defaults and today's date.
            setLoaded(std::nullopt);
            txtAmount->clear();
            txtDiscount->clear();
            showPatient({}, {}, {});
            txtTransactionCode->setText(u"1"_s);
            txtTransactionType->setText(u"Cash"_s);
            // A receipt shown earlier has left its single bed in the list, so the full list is
            // brought back.
            if (!isFinalBill())
                fillFullBed();
            dbcboBed->setBoundText({});
            txtBed->clear();
            txtOutStandingAmount->clear();
            dtpDate->setDate(core::globals().gdtmToday);
            return;
        }
        // Loaded first, so that the bed shown brings no other patient.
        setLoaded(core::DocumentKey{row->patientCode, row->receiptNo, row->year});
        txtAmount->setText(row->receiptAmount.toString());
        txtDiscount->setText(row->discountAmount.toString());
        txtTransactionCode->setText(row->transactionType);
        txtTransactionType->setText(bankName(cn, row->transactionType));
        const QString bed = bedOfPatient(cn, row->patientCode);
        // The receipt's bed replaces the whole list; clearReceipt or a failed lookup fills it
        // again.
        if (!bed.isEmpty())
            dbcboBed->setRows({{bed, bedShortName(cn, bed)}});
        dbcboBed->setBoundText(bed);
        // The final bill keeps the bed's code, the others its short name.
        txtBed->setText(isFinalBill() ? bed : bedShortName(cn, bed));
        const auto names = stayPatient(cn, row->patientCode);
        showPatient(
            row->patientCode, names ? names->name : QString(), names ? names->fhName : QString());
        dtpDate->setDate(row->date);
    });
}

// Takes its subject from the fields as they stand, so the patient, the number and the date have to
// be set before the call.
void frmIndoorReceipt::showOutStandingAmountDetail()
{
    AccountStatement::Subject subject;
    subject.patientCode = txtPatientCode->text();
    subject.name = txtName->text();
    subject.fhName = txtFHName->text();
    const auto &loaded = loadedDocument();
    if (isFinalBill()) // the receipts before the one shown, of every year
        subject.receiptsBelow = qint64(core::Val(txtNumber->text()));
    else
        subject.shownReceipt = core::AccountOptions::NumberInYear{
            loaded ? loaded->year : currentYear(), core::Val(txtNumber->text())};
    subject.asOf = dtpDate->date();
    subject.chargedTo = m_openFor.stayChargedTo;
    m_statement->showOutStandingAmountDetail(subject);
}

// The buttons over a receipt just shown: Modify for it (with the right), Cancel to leave it.
void frmIndoorReceipt::showLoadedButtons(bool anyKind)
{
    QPushButton *close = commandButton(u"cmdClose"_s);
    QPushButton *cancel = commandButton(u"cmdCancel"_s);
    QPushButton *modify = commandButton(u"cmdModify"_s);
    m_bedChoice = false;
    if (txtPatientCode->text().trimmed().isEmpty()) {
        modify->hide();
        cancel->hide();
        close->show();
        setEscapeButton(close);
        return;
    }
    close->hide();
    cancel->show();
    setEscapeButton(cancel);
    readRights();
    // A patient brought in by a bed has no stored receipt behind him, so Modify is not offered for
    // him. The rights are read again just before, so a change in them takes effect here.
    const bool offered = isLoaded() && modeRight(Modify) && (anyKind || shownIsOwnKind());
    modify->setVisible(offered);
    if (offered)
        modify->setFocus();
}

void frmIndoorReceipt::browseTo(const QString &number, const QString &year)
{
    // The year given is not used: getReceiptDetail takes the one left in m_lookupYear by the final
    // bill's browsing, or else works one out for itself.
    Q_UNUSED(year)
    m_bedChoice = false;
    txtNumber->setText(number);
    getReceiptDetail();
    showOutStandingAmountDetail();
    showLoadedButtons(m_window != ReceiptWindow::Desk);
    // With nothing found the user goes back to the number, to try another.
    if (txtPatientCode->text().trimmed().isEmpty() && txtNumber->isEnabled())
        txtNumber->setFocus();
}

// Reaching the date starts a new entry, or offers Modify on the receipt shown.
void frmIndoorReceipt::dtpDate_GotFocus()
{
    if (mode() != View)
        return;
    // With a patient on show no new entry is begun, and only the buttons are brought up to date.
    if (!txtPatientCode->text().trimmed().isEmpty()) {
        showLoadedButtons(m_window != ReceiptWindow::Desk);
        return;
    }
    readRights();
    if (!modeRight(NewEntry))
        return;
    // Needed before a bed is picked, because dbcboBed_Change ignores the bed while a receipt is
    // loaded.
    setLoaded(std::nullopt);
    setFormMode(NewEntry);
    // Giving the bed the focus also raises m_bedChoice through its focus handler, so the next
    // change of bed brings in its occupant.
    dbcboBed->setFocus();
}

void frmIndoorReceipt::dbcboBed_Change()
{
    if (chkOld && chkOld->isChecked())
        return;
    // A loaded receipt keeps its own patient whatever the bed says. In the Desk window a change
    // also has to come from the user, unless the window was opened directly for a patient.
    if (isLoaded() || (m_window == ReceiptWindow::Desk && !m_bedChoice && !direct()))
        return;
    ui::guard(u"getPatientDetail"_s, [this] {
        if (const auto occupant = occupantOfBed(db::connection(), dbcboBed->boundText()))
            showPatient(occupant->code, occupant->patient.name, occupant->patient.fhName);
    });
    showOutStandingAmountDetail();
}

void frmIndoorReceipt::cmdModify_Click()
{
    m_bedChoice = false;
    if (mode() == NewEntry && m_amountFixed) {
        // A part of the balance due: the amount opens, the entry stays a new receipt.
        m_amountFixed = false;
        afterMode(NewEntry);
        txtAmount->setFocus();
        txtAmount->selectAll();
        return;
    }
    readRights();
    if (!modeRight(Modify)) {
        ui::messages().information(tr("You have no right to modify this entry."));
        return;
    }
    setFormMode(Modify);
    // A ForPatient window that was not opened directly may show either kind, so the row decides: 0
    // and 200 lead to the discount box. Elsewhere the kind of the window decides.
    QLineEdit *box =
        m_window == ReceiptWindow::ForPatient && !direct()
            ? (Money::leadingAmount(txtAmount->text()).isPositive() ? txtAmount : txtDiscount)
            : amountBoxOpen();
    box->setFocus();
}

bool frmIndoorReceipt::blnSave()
{
    kit::SaveChecks checks = saveChecks();
    const Money amount = Money::leadingAmount(txtAmount->text());
    const Money discount = Money::leadingAmount(txtDiscount->text());
    // When the window's own box is closed, a failed check points to the receipt amount instead.
    QLineEdit *amountBox = amountBoxOpen()->isEnabled() ? amountBoxOpen() : txtAmount;
    if (txtPatientCode->text().trimmed().isEmpty())
        checks.fail(tr("Room No. cannot be blank"), dbcboBed);
    // On the final bill the amount boxes are hidden and stay empty in a new entry, so its save is
    // stopped here.
    if (amount.isZero() && discount.isZero())
        checks.fail(tr("Amount/Discount cannot be zero"), amountBox);
    // Only the Desk window refuses a row with both amounts; the others may store a receipt of 500
    // with a discount of 50 in one row.
    if (m_window == ReceiptWindow::Desk && amount.isPositive() && discount.isPositive())
        checks.fail(tr("Amount & Discount Both cannot be > zero"), amountBox);
    return checks.report();
}

void frmIndoorReceipt::writeDocument()
{
    const auto &globals = core::globals();
    IndoorReceipt receipt;
    receipt.patientCode = txtPatientCode->text();
    receipt.receiptNo = txtNumber->text();
    receipt.date = dtpDate->date();
    receipt.receiptAmount = Money::leadingAmount(txtAmount->text());
    receipt.discountAmount = Money::leadingAmount(txtDiscount->text());
    receipt.transactionType = txtTransactionCode->text();
    // Only Modify hands over the stored key; in any other mode the save makes a new receipt.
    const std::optional<core::DocumentKey> stored =
        mode() == Modify ? loadedDocument() : std::nullopt;
    saveReceipt(db::connection(),
                receipt,
                stored,
                numberTyped(),
                {globals.gstrUserCode, globals.gstrUserName, globals.gstrCurrentYear});
    // The number and the year are read back from the receipt after the save, since the number may
    // differ from the one proposed. Setting the key here lets askToPrint print the receipt just
    // stored.
    setLoaded(core::DocumentKey{receipt.patientCode, receipt.receiptNo, receipt.year});
    showDrawnNumber(receipt.receiptNo,
                    stored ? QString() : tr("The entry is saved under Receipt No. %1."));
}

// The printing question comes first, because clearReceipt drops the key that shownKey needs. A
// window opened directly for a patient has done its work after one entry and closes.
void frmIndoorReceipt::afterSave()
{
    askToPrint();
    setFormMode(View);
    if (direct()) {
        kit::closeWindow(this);
        return;
    }
    clearReceipt();
}

// Yes is the default answer outside the Desk window; at the Desk the edition decides.
void frmIndoorReceipt::askToPrint()
{
    const bool yesFirst =
        m_window != ReceiptWindow::Desk || core::currentEdition().printsReceiptByDefault;
    if (ui::messages().question(
            tr("Print Receipt"), {}, yesFirst ? ui::Answer::Yes : ui::Answer::No))
        reports::PrintDocument(32, shownKey(), this);
}

reports::DocumentFields frmIndoorReceipt::documentFields(int) const
{
    reports::DocumentFields fields;
    const core::DocumentKey key = shownKey();
    fields.key = key.number;
    fields.year = key.year;
    // The final bill browses both kinds, so the row decides there: 0 and 200 print as a discount,
    // 500 and 0 as a receipt, and so does a row with both amounts empty. Elsewhere the kind of the
    // window counts.
    fields.receipt = isFinalBill() ? Money::leadingAmount(txtAmount->text()).isPositive()
                                         || !Money::leadingAmount(txtDiscount->text()).isPositive()
                                   : m_kind == ReceiptKind::Receipt;
    return fields;
}

void frmIndoorReceipt::cmdPrint_Click()
{
    // Only a stored receipt is offered for printing, not an entry still being filled.
    if (isLoaded())
        askToPrint();
}

// Empties the window for the next number. The patient code has to be blank before
// showLoadedButtons runs, as that is how it knows to bring Close back and hide Modify and Cancel.
void frmIndoorReceipt::clearReceipt()
{
    m_bedChoice = false;
    setLoaded(std::nullopt);
    ui::guard(u"clearReceipt"_s, [this] {
        if (!isFinalBill())
            fillFullBed();
        proposeNumber(nextNumber());
    });
    dbcboBed->setBoundText({});
    showPatient({}, {}, {});
    txtBed->clear();
    txtTransactionCode->setText(u"1"_s);
    txtTransactionType->setText(u"Cash"_s);
    dtpDate->setDate(core::globals().gdtmToday);
    txtOutStandingAmount->clear();
    txtAmount->clear();
    txtDiscount->clear();
    m_statement->clear();
    showLoadedButtons(false);
    // A window that is not on screen is left without a change of focus.
    if (isVisible() && txtNumber->isEnabled())
        txtNumber->setFocus();
}

// Leaves the entry without saving. A window opened directly for a patient closes, while the others
// return to an empty View.
void frmIndoorReceipt::cmdCancel_Click()
{
    m_bedChoice = false;
    setFormMode(View);
    if (direct()) {
        kit::closeWindow(this);
        return;
    }
    clearReceipt();
}

// The final bill's totals must agree before it closes.
bool frmIndoorReceipt::totalsDiffer() const
{
    if (!isFinalBill())
        return false;
    // The two totals are found by object name among the children of the window, so those names
    // must be kept. They are compared as amounts and not as text.
    const auto total = [this](const QString &name) {
        return Money::leadingAmount(findChild<QLineEdit *>(name)->text());
    };
    if (total(u"txtBillTotal"_s) == total(u"txtReceiptTotal"_s))
        return false;
    ui::messages().notify(tr("Bill Total and Receipt Total are not equal"));
    return true;
}

// Works in two steps when an amount is on show: the first press clears the receipt and returns to
// View, the next one finds both amounts empty and closes the window. On the final bill unequal
// totals stop either step.
void frmIndoorReceipt::cmdClose_Click()
{
    m_bedChoice = false;
    if (totalsDiffer())
        return;
    const bool shown = Money::leadingAmount(txtAmount->text()).isPositive()
                       || Money::leadingAmount(txtDiscount->text()).isPositive();
    if (!shown) {
        kit::closeWindow(this);
        return;
    }
    clearReceipt();
    setFormMode(View);
}

void frmIndoorReceipt::cmdRemoveRoomCharges_Click()
{
    const QString patient = txtPatientCode->text().trimmed();
    // Room charges can be removed only during an entry or a change, and only with a patient shown.
    if (patient.isEmpty() || mode() == View)
        return;
    if (!core::rights().may(core::OtherRight::ModifyRoomCharge)) {
        ui::messages().information(tr("You have no right to modify room charges."));
        return;
    }
    if (!ui::messages().confirm(tr("Remove every room charge of %1?").arg(txtName->text()),
                                ui::Answer::No))
        return;
    // The statement is built again only after the removal has gone through, as its room charges
    // and balance are out of date by then.
    if (ui::guard(u"removeRoomCharges"_s, [&] { removeRoomCharges(db::connection(), patient); }))
        showOutStandingAmountDetail();
}

} // namespace indoor

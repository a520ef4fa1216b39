/*
 * Runs the form on which these receipts are entered, called up, changed, printed and deleted; the
 * form description decides which boxes and buttons it has. The constructor creates the controls,
 * lays them out, connects their events and then fills the lists, and each step relies on the one
 * before. m_storedNumber decides whether a save rewrites a receipt or adds one, and
 * m_blnOldPatient with m_patientNo decides the same for the patient row. On a save, blnSave checks
 * the form, writeDocument hands its contents to the store and keeps the resulting numbers in
 * m_saved, and afterSave prints from them and clears the form through startAfresh.
 */
#include "older_receipt_window.h"

#include <core/data/lookups.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <core/text/conversions.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/patient_block.h>
#include <kit/entry/tab_order.h>
#include <kit/entry/window_placement.h>
#include <kit/lines/charge_grid.h>
#include <kit/lines/entry_grid.h>
#include <kit/lines/offers_store.h>
#include <kit/pick/master_picker.h>
#include <platform/db/connection.h>
#include <platform/settings/clock.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/focus_moves.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>
#include <reports/print_report.h>

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

// The pick lists of the older forms: bold names on blue, as these forms have always shown them.
platform::ui::FlexGrid *olderPickList(QWidget *form, const QString &name)
{
    auto *list = kit::MasterPicker::makeList(form, name);
    list->setStyleSheet(u"QTableWidget { font: bold 9pt \"Arial\"; color: palette(base);"
                        " background: blue; } QTableWidget::item:selected { color: blue;"
                        " background: palette(base); }"_s);
    return list;
}

// Ties a name box to its pick list and to the box that receives the chosen code. writeDocument
// stores the code and not the name, so a name typed without a choice from the list is not enough
// to identify a doctor.
kit::MasterPicker *olderPicker(QWidget *form,
                               QLineEdit *nameBox,
                               QLineEdit *codeBox,
                               const QString &list,
                               const kit::PickSource &source)
{
    kit::typeInCapitals(nameBox);
    kit::selectWholeTextOnFocus(nameBox);
    auto *picker = new kit::MasterPicker(nameBox, olderPickList(form, list), {source});
    picker->writeCodeTo(codeBox);
    return picker;
}

} // namespace

OlderReceiptWindow::OlderReceiptWindow(const OlderForm &form, QWidget *parent)
    : kit::DocumentWindow(olderFormDescription(form), parent)
    , m_form(form)
    , txtNewSnoYear(control<QLineEdit>(u"txtNewSnoYear"_s))
    , txtYear(control<QLineEdit>(u"txtYear"_s))
    , txtMonth(control<QLineEdit>(u"txtMonth"_s))
    , dtpDate(control<QDateEdit>(u"dtpDate"_s))
    , txtRef(control<QLineEdit>(u"txtRef"_s))
    , txtRefCode(control<QLineEdit>(u"txtRefCode"_s))
    , txtRemarks(control<QLineEdit>(u"txtRemarks"_s))
    , cmdSave(commandButton(u"cmdSave"_s))
    , cmdCancel(commandButton(u"cmdCancel"_s))
    , cmdClose(commandButton(u"cmdClose"_s))
{
    setObjectName(form.form);
    core::setFormName(this, form.form);
    setWindowTitle(form.caption);
    // The order matters: buildWindow sets the pointers that the layout and the event connections
    // test, and Form_Load fills lists and boxes that have to exist by then.
    buildWindow();
    layOutWindow();
    connectEvents();
    Form_Load();
    (form.modify ? txtYear : txtNewSnoYear)->setFocus();
}

// Defined here rather than in the class, because the members held through smart pointers need
// their complete types, which this file includes, to be destroyed.
OlderReceiptWindow::~OlderReceiptWindow() = default;

void OlderReceiptWindow::buildWindow()
{
    // A form need not have all of these controls. The pointers of missing ones are null, which is
    // why later code tests mskTime, txtDiscount, txtTotalAmount and others before using them.
    mskTime = control<QLineEdit>(u"mskTime"_s);
    txtFirstSno = control<QLineEdit>(u"txtFirstSno"_s);
    txtConsultant = control<QLineEdit>(u"txtConsultant"_s);
    txtConCode = control<QLineEdit>(u"txtConCode"_s);
    txtRegFees = control<QLineEdit>(u"txtRegFees"_s);
    txtConsultantFees = control<QLineEdit>(u"txtConsultantFees"_s);
    txtDiscount = control<QLineEdit>(u"txtDiscount"_s);
    txtTotalAmount = control<QLineEdit>(u"txtTotalAmount"_s);
    txtTotal = control<QLineEdit>(u"txtTotal"_s);
    cmdModiy = commandButton(u"cmdModiy"_s);
    cmdDelete = commandButton(u"cmdDelete"_s);
    m_block = std::make_unique<kit::PatientBlock>(this);
    for (QLineEdit *amount :
         {txtRegFees, txtConsultantFees, txtDiscount, txtTotalAmount, txtTotal}) {
        if (amount)
            amount->setAlignment(Qt::AlignRight);
    }
    if (m_form.consultation()) {
        // The referring doctor of the consultation forms comes only with a loaded receipt.
        m_conHelp = olderPicker(this,
                                txtConsultant,
                                txtConCode,
                                u"msgHelpCon"_s,
                                {u"Doctor"_s, kit::consultantsOnly()});
        // Passes on how the choice was made, as eventFilter noted it, and then returns the note to
        // List, so that a later choice with the mouse is not taken for the earlier key.
        m_conHelp->picked = [this](const kit::Picked &choice) {
            txtConCode->setText(choice.code);
            consultantPicked(m_pickedBy);
            m_pickedBy = PickedBy::List;
        };
        // Qt calls the filter installed last first, so this line has to stay after the creation of
        // the picker.
        txtConsultant->installEventFilter(this); // sees the keys before the picker does
    } else {
        buildProcedureLines();
        m_refHelp = olderPicker(this, txtRef, txtRefCode, u"msgHelpRef"_s, {u"Doctor"_s});
    }
}

void OlderReceiptWindow::layOutWindow()
{
    auto *serials = new QHBoxLayout;
    for (const char16_t *name :
         {u"fraNewSerialNo", u"fraYearlySlNo", u"fraMonthlySlNo", u"fraDate"})
        serials->addWidget(frame(QString::fromUtf16(name)));
    serials->addStretch();
    if (m_form.modify)
        frame(u"fraNewSerialNo"_s)->hide(); // it only hands the receipt's number to the printout

    // Beside the patient: the fees of a consultation, or the procedures with their totals.
    auto *amounts = new QVBoxLayout;
    QFrame *fraProcedure = nullptr;
    if (msgProcedure) {
        fraProcedure = ui::named(new QFrame, u"fraProcedure"_s);
        fraProcedure->setFrameShape(QFrame::StyledPanel);
        amounts = new QVBoxLayout(fraProcedure);
        amounts->addWidget(msgProcedure, 1);
        msgProcedure->setMinimumHeight(150);
    }
    // The names cover the consultation and the procedure forms together; a frame that the form
    // does not have is passed over.
    for (const char16_t *name :
         {u"fraFees", u"fraConsultantFees", u"fraTotals", u"fraDiscount", u"fraTotal"}) {
        if (QFrame *amount = frame(QString::fromUtf16(name)))
            amounts->addWidget(amount);
    }
    auto *detailAndFees = new QHBoxLayout;
    detailAndFees->addWidget(frame(u"fraDetail"_s), 1);
    if (fraProcedure) {
        detailAndFees->addWidget(fraProcedure, 1);
    } else {
        amounts->addStretch();
        detailAndFees->addLayout(amounts);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(serials);
    layout->addLayout(detailAndFees, 1);
    layout->addWidget(frame(u"fraRemark"_s));
    layout->addLayout(commandBar());
    // The tab order is taken from the layout, so this call follows the placing of all the frames
    // and buttons.
    kit::followLayoutTabOrder(this);
    resize(760, 480);
}

void OlderReceiptWindow::connectEvents()
{
    m_block->followSalutation();
    // On a modify form the receipt is called up when the focus reaches the date box, so
    // enterDocumentMode can run the same step by calling dtpDate_GotFocus. The desk form instead
    // validates the two number boxes and gets the browse buttons.
    if (m_form.modify) {
        onGotFocus(dtpDate, [this] { dtpDate_GotFocus(); });
        connect(cmdDelete, &QPushButton::clicked, this, &OlderReceiptWindow::cmdDelete_Click);
    } else {
        onValidate(txtNewSnoYear, [this] { return txtNewSnoYear_Validate(); });
        if (m_form.consultation())
            onGotFocus(txtYear, [this] { txtYear_GotFocus(); });
        else
            onLostFocus(txtNewSnoYear, [this] { txtNewSnoYear_LostFocus(); });
        onValidate(txtYear, [this] { return txtYear_Validate(); });
        onLostFocus(dtpDate, [this] { dtpDate_LostFocus(); });
        connect(cmdModiy, &QPushButton::clicked, this, &OlderReceiptWindow::cmdModiy_Click);
        kit::DocumentBrowse browse;
        const OlderReceiptKind kind = m_form.kind;
        // These functions are stored and run long after this method has ended, so they hold the
        // kind and the step function by value. The connection is fetched anew at each step.
        const auto step = [kind](OlderStep which, double from) {
            return steppedOlderReceipt(db::connection(), kind, which, from);
        };
        browse.first = [step](const QString &) { return step(OlderStep::First, 0); };
        browse.last = [step](const QString &) { return step(OlderStep::Last, 0); };
        browse.next = [step](const QString &, double from) { return step(OlderStep::Next, from); };
        browse.previous = [step](const QString &, double from) {
            return step(OlderStep::Previous, from);
        };
        browse.stepsNeedANumber = true;
        setBrowse(browse);
    }
    if (mskTime)
        onValidate(mskTime, [this] { return mskTime_Validate(); });
    // The total follows the fee and the discount as they are typed.
    for (QLineEdit *amount : {txtConsultantFees, txtDiscount}) {
        // textEdited is sent for typing but not for setText, so code that fills these boxes has to
        // call calculateTotal itself. Leaving a box recalculates once more. The modify forms are
        // left out.
        if (amount && !m_form.modify) {
            connect(amount, &QLineEdit::textEdited, this, [this] { calculateTotal(); });
            onLostFocus(amount, [this] { calculateTotal(); });
        }
    }
    if (txtDiscount)
        onValidate(txtDiscount, [this] { return txtDiscount_Validate(); });
    if (m_form.consultation()) {
        // The filter is what lets eventFilter see, and swallow, the Enter key in these boxes.
        for (QLineEdit *amount : {txtConsultantFees, txtDiscount, txtTotalAmount}) {
            if (amount)
                amount->installEventFilter(this);
        }
    }
    connect(cmdSave, &QPushButton::clicked, this, [this] { saveDocument(); });
    connect(cmdCancel, &QPushButton::clicked, this, &OlderReceiptWindow::cmdCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &OlderReceiptWindow::cmdClose_Click);
}

void OlderReceiptWindow::Form_Load()
{
    ui::guard(u"Form_Load"_s, [this] {
        readRights();
        const auto cn = db::connection();
        m_block->fillLists(cn, {});
        if (m_conHelp)
            m_conHelp->fill(cn);
        if (m_refHelp)
            m_refHelp->fill(cn);
        if (m_entry)
            m_entry->fillLists(cn);
    });
    // The clearing stands outside the guarded part, so it does not depend on the rights and lists
    // having been read.
    m_blnOldPatient = false;
    clearForm();
    setFormMode(View);
}

// A modify form calls up a stored receipt, so it is offered the newest number in use; the desk
// form is offered the one after it. With 119 as the highest, they show 119 and 120. If the lookup
// fails, the number stays empty.
QString OlderReceiptWindow::nextSerial() const
{
    QString number;
    ui::guard(u"getMaxYearlySlNo"_s, [&] {
        const auto cn = db::connection();
        number = QString::number(m_form.modify ? newestOlderSerial(cn) : nextOlderSerial(cn));
    });
    return number;
}

void OlderReceiptWindow::showNextMonthly()
{
    ui::guard(u"getMaxMonthlySlNo"_s, [this] {
        txtMonth->setText(QString::number(nextOlderMonthly(db::connection(), dtpDate->date())));
    });
}

// Forgets the receipt, its patient and the loaded version together. A number left behind would
// make the next save rewrite the previous receipt. m_blnOldPatient is not touched here, so the
// caller has to reset it, as startAfresh does.
void OlderReceiptWindow::clearReceipt()
{
    m_storedNumber.clear();
    m_patientNo.clear();
    setLoaded(std::nullopt);
}

// Empties the boxes and offers a number, but leaves m_storedNumber and m_patientNo as they are;
// clearReceipt has to be called as well when the receipt itself is to be let go.
void OlderReceiptWindow::clearForm()
{
    clearFields();
    m_block->sexFollowsSalutation(); // the salutation the form clears to gives the sex
    if (m_conHelp)
        m_conHelp->hide();
    if (m_refHelp)
        m_refHelp->hide();
    txtMonth->clear();
    if (msgProcedure)
        clearLines();
    const QString number = nextSerial();
    // The number proposed and the number in the boxes come from one reading, so the later message
    // about a different drawn number refers to the one the clerk saw.
    proposeNumber(number);
    txtNewSnoYear->setText(number);
    txtYear->setText(number);
}

// Nothing on the form: the view of a cleared form, the focus in the number that chooses what
// comes next.
void OlderReceiptWindow::startAfresh()
{
    // The flag is reset before the mode is set, because modeRight answers for View by looking at
    // it.
    m_blnOldPatient = false;
    clearReceipt();
    setFormMode(View);
    clearForm();
    (m_form.modify ? txtYear : txtNewSnoYear)->setFocus();
}

// From here on a save rewrites this receipt. The key registered as loaded is blank, number, blank,
// the same shape that the store uses when it touches a patient's receipts; with another shape such
// a change would go unnoticed.
void OlderReceiptWindow::receiptLoaded(const QString &number)
{
    m_storedNumber = number;
    ui::guard(u"FindPatientToModify"_s, [&] { setLoaded(core::DocumentKey{{}, number, {}}); });
}

QString OlderReceiptWindow::documentTable() const
{
    return olderReceiptTable(m_form.kind);
}

bool OlderReceiptWindow::modeRight(int mode) const
{
    // A cleared form has no patient and so answers no for View even to a user who may edit. For
    // that reason enterDocumentMode compares just the mode when it is asked for View.
    if (mode == View)
        return right(core::Right::Edit) && m_blnOldPatient;
    return kit::DocumentWindow::modeRight(mode);
}

void OlderReceiptWindow::afterMode(int mode)
{
    // A stored receipt taken up at the desk keeps its patient: the patient's number is not typed
    // again.
    if (!m_form.modify && mode == NewEntry && !m_storedNumber.isEmpty())
        frame(u"fraYearlySlNo"_s)->setEnabled(false);
    // Which helpers exist depends on the form: a consultation form has m_conHelp, a procedure form
    // m_refHelp, so each is tested before it is hidden.
    if (mode == View) {
        if (m_entry)
            m_entry->hideBoxes();
        if (m_conHelp)
            m_conHelp->hide();
        if (m_refHelp)
            m_refHelp->hide();
    }
}

// The failed checks are collected, each with the box it concerns, and reported together further
// down, so one attempt can show the clerk several problems.
bool OlderReceiptWindow::blnSave()
{
    kit::SaveChecks checks = saveChecks();
    if (m_block->txtName->text().isEmpty())
        checks.fail(tr("Name cannot be blank"), m_block->txtName);
    if (m_block->txtAdd1->text().isEmpty())
        checks.fail(tr("Address cannot be blank"), m_block->txtAdd1);
    // The code is tested besides the name because the code is what gets stored; a name typed but
    // not picked leaves it empty.
    if (m_form.consultation() && (txtConsultant->text().isEmpty() || txtConCode->text().isEmpty()))
        checks.fail(tr("Consulting Doctor cannot be blank"), txtConsultant);
    // Only the desk form insists on a line. A modify form may save a receipt with none, and
    // writeDocument then asks the store to keep the header.
    if (!m_form.consultation() && !m_form.modify && !hasNamedLine())
        checks.fail(tr("No Procedure exists"), msgProcedure);
    if (const QString doctor = m_block->unpickedReferringDoctor(); !doctor.isEmpty())
        checks.fail(doctor, m_block->txtRef);
    // The discount is checked here again because the fees or the lines may have changed since the
    // discount box was left.
    if (const QString problem = discountProblem(); !problem.isEmpty())
        checks.fail(problem, txtDiscount);
    if (!checks.report())
        return false;
    // The modify forms store a receipt they called up, never a new one.
    if (m_form.modify && m_storedNumber.isEmpty()) {
        ui::messages().notify(tr("No receipt of this number is stored: nothing was saved."));
        return false;
    }
    return true;
}

void OlderReceiptWindow::writeDocument()
{
    OlderReceiptSave receipt;
    receipt.kind = m_form.kind;
    receipt.storedNumber = m_storedNumber;
    // An empty number tells the store to add a patient row, so m_patientNo is handed over just
    // when the form holds a patient already on record.
    receipt.patientNo = m_blnOldPatient ? m_patientNo : QString();
    receipt.date = dtpDate->date();
    receipt.patient = m_block->patient();
    receipt.refDr = txtRefCode->text();
    receipt.remarks = txtRemarks->text();
    if (msgProcedure)
        receipt.lines = namedLines();
    if (m_form.consultation()) {
        receipt.conDr = txtConCode->text();
        receipt.conFees = core::Money::leadingAmount(txtConsultantFees->text());
        receipt.regFees = core::Money::leadingAmount(txtRegFees->text());
    }
    // On a modify form the store keeps the stored discount and time, so the values set for them
    // below have no effect there.
    receipt.keepsDiscount = m_form.modify;
    if (txtDiscount)
        receipt.discount = core::Money::leadingAmount(txtDiscount->text());
    if (mskTime) {
        // A time that is not complete and valid leaves receipt.time empty, and at the desk the
        // store then writes 0:00, which reads back as no time.
        const QTime time = QTime::fromString(mskTime->text(), u"HH:mm"_s);
        if (time.isValid())
            receipt.time = time;
    }
    receipt.headerNeedsLines = !m_form.modify;
    // A stored receipt keeps its number, so just a new one can end up under another number than
    // the one shown: the form may have offered 120 and the save drawn 121.
    const bool added = m_storedNumber.isEmpty();
    m_saved = saveOlderReceipt(db::connection(), receipt, stampFromGlobals());
    if (added)
        showDrawnNumber(m_saved.snoYear,
                        tr("The receipt was saved as S.No. %1: another workstation took the "
                           "number shown meanwhile."));
}

void OlderReceiptWindow::afterSave()
{
    if (ui::messages().confirm(tr("Print Bill"), ui::Answer::No)) {
        // The printout reads the receipt's number where the forms have always kept it.
        txtNewSnoYear->setText(m_saved.snoYear);
        reports::PrintYearlessDocument(m_form.consultation() ? 1 : 2, m_saved.snoYear, this);
    }
    // Clearing comes after the printing, because it puts the next proposed number into the box
    // from which the printout reads.
    startAfresh();
}

void OlderReceiptWindow::cmdCancel_Click()
{
    const bool listShown =
        (m_conHelp && m_conHelp->isShown()) || (m_refHelp && m_refHelp->isShown());
    // An open pick list takes the first press: it closes and the entries stay. The form is cleared
    // by a press made when neither list is open.
    if (listShown) {
        if (m_conHelp)
            m_conHelp->hide();
        if (m_refHelp)
            m_refHelp->hide();
        return;
    }
    startAfresh();
}

void OlderReceiptWindow::cmdClose_Click()
{
    // Each press undoes one thing: first the help of the procedure lines, then an open doctor
    // list, and the window closes when none is open. Unlike Cancel, closing a doctor list here
    // also clears the name and code typed for it.
    if (m_entry && m_entry->isHelpShown()) {
        m_entry->hideBoxes();
        return;
    }
    if (m_conHelp && m_conHelp->isShown()) {
        m_conHelp->hide();
        txtConsultant->clear();
        txtConCode->clear();
        return;
    }
    if (m_refHelp && m_refHelp->isShown()) {
        m_refHelp->hide();
        txtRef->clear();
        txtRefCode->clear();
        return;
    }
    kit::closeFormWindow(this);
}

void OlderReceiptWindow::cmdModiy_Click()
{
    // The rights are read again at each click, so a change made since the form was opened counts.
    // Without a stored patient on the form there is nothing to modify, and the click does nothing.
    readRights();
    if (!m_blnOldPatient || !modeRight(Modify))
        return;
    setFormMode(Modify);
    m_block->cboSalutation->setFocus();
}

void OlderReceiptWindow::cmdDelete_Click()
{
    // With no receipt on the form the method ends before the right is asked for, so no message
    // about rights appears for an empty form.
    if (m_storedNumber.isEmpty() || !mayDo(core::Right::Delete, tr("You have no right to delete.")))
        return;
    if (!ui::messages().confirm(tr("Are you sure, Delete"), ui::Answer::No))
        return;
    const QString number = m_storedNumber;
    // When the deletion does not go through, the receipt stays on the form; clearing follows a
    // successful one.
    if (!deleteDocument(u"cmdDelete_Click"_s,
                        [&] { deleteOlderReceipt(db::connection(), m_form.kind, number); }))
        return;
    startAfresh();
}

void OlderReceiptWindow::browseTo(const QString &number, const QString &year)
{
    // The year plays no part, since these receipts all carry the same empty one. The number goes
    // through the box and FindPatientNo, as a typed number would, and View is set once the receipt
    // has been looked up.
    Q_UNUSED(year)
    txtNewSnoYear->setText(number);
    FindPatientNo();
    setFormMode(View);
}

// Brings the form into a mode by running the handlers that a clerk's own actions would run, and
// returns whether it got there with the right to it.
bool OlderReceiptWindow::enterDocumentMode(int mode)
{
    readRights();
    cmdCancel_Click();
    if (mode == View)
        return this->mode() == View;
    if (m_form.modify) {
        // The clerk types the number of the last receipt of the form's kind.
        ui::guard(u"enterDocumentMode"_s, [this] {
            txtYear->setText(steppedOlderReceipt(db::connection(), m_form.kind, OlderStep::Last));
        });
        dtpDate_GotFocus();
        return this->mode() == mode && modeRight(mode);
    }
    if (mode == NewEntry) {
        txtYear_GotFocus();
    } else {
        // Modify needs a receipt on the form, so the last one is loaded first. When there is none,
        // or the right is missing, cmdModiy_Click returns without changing the mode and the
        // comparison below gives false.
        commandButton(u"cmdLast"_s)->click();
        cmdModiy_Click();
    }
    return this->mode() == mode && modeRight(mode);
}

bool OlderReceiptWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtConsultant && txtConsultant) {
        // Notes how the consultant is about to be chosen before the picker handles the event; the
        // picked function set in buildWindow hands the note to consultantPicked. Any key other
        // than the arrows and Enter puts it back to List, so an old note does not linger while the
        // clerk types.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down)
                m_pickedBy = PickedBy::Arrow;
            else if (key == Qt::Key_Return || key == Qt::Key_Enter)
                m_pickedBy = PickedBy::EnterInBox;
            else
                m_pickedBy = PickedBy::List;
        } else if (ui::leftInItsWindow(watched, event)) {
            m_pickedBy = PickedBy::Leaving;
        }
    }
    // Enter does nothing in the consultation's fee, discount and total boxes.
    const bool amountBox =
        m_form.consultation()
        && (watched == txtConsultantFees || watched == txtDiscount || watched == txtTotalAmount);
    // Returning true ends the event here, so neither the box nor the base class gets the Enter.
    // Other keys go on as usual.
    if (amountBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return kit::DocumentWindow::eventFilter(watched, event);
}

// Returns the message for a discount that cannot be accepted, or an empty string when it can.
// Leaving the box and saving both ask here, so they apply one rule.
QString OlderReceiptWindow::discountProblem() const
{
    const QString typed = txtDiscount ? txtDiscount->text().trimmed() : QString();
    // A blank box, or a form without one, means no discount and passes.
    if (typed.isEmpty())
        return {};
    // Digits with at most one decimal point, as the fee boxes take them: no letters, no signs,
    // no thousands separators.
    static const QRegularExpression plain(u"^(\\d+\\.?\\d*|\\.\\d+)$"_s);
    // "12", "12." and ".5" pass; "-5", "1,200" and a lone "." do not. The check comes before the
    // amount is read, because leadingAmount would otherwise be given text with other characters in
    // it.
    if (!plain.match(typed).hasMatch())
        return tr("Enter the discount as a number.");
    core::Money total;
    if (m_form.consultation()) {
        // The registration fee counts towards the limit along with the consultation fee.
        total = core::Money::leadingAmount(txtConsultantFees->text())
                + core::Money::leadingAmount(txtRegFees->text());
    } else {
        total = shownLinesTotal();
    }
    // A discount equal to the total is accepted: with fees of 300 and 50, 350 passes and 351 is
    // refused.
    if (core::Money::leadingAmount(typed) > total)
        return tr("The discount cannot be more than the total.");
    return {};
}

bool OlderReceiptWindow::txtDiscount_Validate()
{
    const QString problem = discountProblem();
    if (problem.isEmpty())
        return true;
    ui::messages().notify(problem);
    return false;
}

// The total of the fees less the discount; on the procedure forms the total of the lines that
// name a procedure, and at the desk the grand total less the discount.
void OlderReceiptWindow::calculateTotal()
{
    // A box the form does not have counts as nothing, so the sums below need no test for each box.
    const auto amount = [](const QLineEdit *box) {
        return box ? core::Money::leadingAmount(box->text()) : core::Money();
    };
    if (m_form.consultation()) {
        // Fees of 300 and 50 with a discount of 20 show 330.
        if (txtTotalAmount)
            setAmount(txtTotalAmount,
                      amount(txtConsultantFees) + amount(txtRegFees) - amount(txtDiscount));
        return;
    }
    // Lines adding up to 500 with a discount of 50 show 500 as the total and 450 as the amount
    // after discount, the same subtraction that the store makes for BillFees.
    const core::Money total = shownLinesTotal();
    setAmount(txtTotal, total);
    if (txtTotalAmount)
        setAmount(txtTotalAmount, total - amount(txtDiscount));
}

} // namespace outdoor

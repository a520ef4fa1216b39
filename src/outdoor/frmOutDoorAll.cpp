/*
 * Runs the outdoor desk: one window that looks up, enters, charges, saves, prints and browses a
 * visit, as the plain, lab, cash receipt or consultation desk according to the edition's rules.
 * tables() picks the tables the lookups and the save work on. Focus moving through the serial,
 * year and registration boxes drives the lookups, which show a stored visit or begin a new entry,
 * possibly with a returning patient's particulars. The loaded document and m_blnFound carry that
 * outcome to writeDocument, which leaves the drawn numbers in m_saved for afterSave. setLoaded
 * must precede setFormMode(View), because the right to modify depends on a loaded visit.
 */
#include "frmOutDoorAll.h"

#include "charge_passes.h"
#include "consult_store.h"
#include "desk_layout.h"
#include "desk_store.h"
#include "numbering_store.h"
#include "patient_block.h"
#include "visit_store.h"

#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <core/text/conversions.h>
#include <platform/db/connection.h>
#include <platform/settings/clock.h>
#include <platform/ui/busy_cursor.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>
#include <reports/patient/frmRptPatientRecord1.h>
#include <reports/print_report.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <kit/entry/entry_helpers.h>
#include <kit/entry/save_checks.h>
#include <kit/entry/window_placement.h>
#include <kit/lines/charge_grid.h>
#include <kit/lines/entry_grid.h>
#include <kit/pick/frmHelpMasterList.h>
#include <kit/pick/master_picker.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

// Document numbers handed to reports::PrintDocument; printVisitBill takes the second one when
// m_lab is set.
constexpr int billDocument = 2;
constexpr int labBillDocument = 33;

// keyOf and identityOf are each other's inverse. Both fill their result by position and the parts
// are all text, so a swapped pair would still compile and would then look for the wrong visit.
kit::DocumentKey keyOf(const VisitIdentity &visit)
{
    return {visit.patientCode, visit.snoYear, visit.fYear};
}

VisitIdentity identityOf(const kit::DocumentKey &key)
{
    return {key.code, key.number, key.year};
}

// An invalid time gives an empty string. The pattern is the one mskTime_Validate and the visitTime
// callback read back, so the three must change together.
QString timeText(const QTime &time)
{
    return time.isValid() ? time.toString(u"HH:mm"_s) : QString();
}

// Takes the time from the platform clock rather than straight from Qt, so a new entry is stamped
// by the same clock module as the rest of the program.
QString nowText()
{
    return timeText(clock::now().time());
}

} // namespace

// Opens the desk with the rules of the running edition; the other constructor does the work and
// can be given any set of rules.
frmOutDoorAll::frmOutDoorAll(const core::OpenFor &openFor, QWidget *parent)
    : frmOutDoorAll(openFor, core::currentEdition().outdoor, parent)
{}

// The rules choose the window description before anything else is built. m_labOpened records that
// the lab asked for the desk, while m_lab also needs an edition with charge buttons and lab
// tables: opened by the lab without those, the desk still charges investigations only but stays on
// the tables of the other desks.
frmOutDoorAll::frmOutDoorAll(const core::OpenFor &openFor,
                             const core::OutdoorRules &deskRules,
                             QWidget *parent)
    : kit::DocumentWindow(deskRules.consultationVisits ? consultationDeskDescription()
                                                       : outdoorDeskDescription(deskRules),
                          parent)
    , m_rules(deskRules)
    , m_consult(deskRules.consultationVisits)
    , m_labOpened(openFor.mode == core::OpenMode::Lab)
    , m_lab(m_labOpened && deskRules.chargeButtons && deskRules.labTables)
{
    setObjectName(deskRules.formName.isEmpty() ? u"frmOutDoorAll"_s : deskRules.formName);
    if (!deskRules.formName.isEmpty())
        core::setFormName(this, deskRules.formName);
    // The order matters: the layout places widgets that buildWindow made, the handlers attach to
    // them, and Form_Load fills lists and sets a mode that shows or hides them.
    buildWindow();
    layOutWindow();
    connectEvents();
    Form_Load();
    // Form_Load has already put the current year in the box, so a request without a year searches
    // the current one.
    if (!openFor.documentNo.isEmpty() || !openFor.patientCode.isEmpty()) {
        if (!openFor.year.isEmpty())
            txtOldYear->setText(openFor.year);
        txtNewSnoYear->setText(openFor.documentNo);
        // Close stands for Cancel on the visit the search result showed; the next visit
        // brought to the desk shows Cancel again.
        m_fromSearch = openFor.direct;
        // A document number alone is searched as if it had been typed; with a patient code the
        // exact visit is loaded by its code, serial and year, and the mode is set again only when
        // it was found.
        if (openFor.patientCode.isEmpty())
            FindPatientToModify();
        else if (showStoredVisit({openFor.patientCode, openFor.documentNo, openFor.year}))
            setFormMode(View);
        m_fromSearch = false;
    }
}

frmOutDoorAll::~frmOutDoorAll() = default;

// The consultation desk is tested first, then the lab, so the cash receipt rule counts only when
// neither applies. It is worked out on every call and nothing is cached.
VisitTables frmOutDoorAll::tables() const
{
    if (m_consult)
        return consultationTables();
    if (m_lab)
        return labTables();
    return rules().cashReceiptSave ? cashReceiptTables() : plainTables();
}

// Fetches the controls the base window made from the desk description and creates the ones it
// lacks. Several are made without a parent and get one when layOutWindow puts them into a layout.
void frmOutDoorAll::buildWindow()
{
    txtPatientCode = control<QLineEdit>(u"txtPatientCode"_s);
    txtOldPatientCode = control<QLineEdit>(u"txtOldPatientCode"_s);
    txtOldYear = control<QLineEdit>(u"txtOldYear"_s);
    txtYear = control<QLineEdit>(u"txtYear"_s);
    txtNewSnoYear = control<QLineEdit>(u"txtNewSnoYear"_s);
    txtMonth = control<QLineEdit>(u"txtMonth"_s);
    dtpDate = control<QDateEdit>(u"dtpDate"_s);
    mskTime = control<QLineEdit>(u"mskTime"_s);
    txtTotal = control<QLineEdit>(u"txtTotal"_s);
    txtDiscount = control<QLineEdit>(u"txtDiscount"_s);
    txtTotalAmount = control<QLineEdit>(u"txtTotalAmount"_s);
    txtRemarks = control<QLineEdit>(u"txtRemarks"_s);
    lblRegNoCC = ui::named(new QLabel(tr("CC")), u"lblRegNoCC"_s);
    ui::named(new QLabel(tr("Name:"), this), u"lblName"_s)->hide();
    m_block = std::make_unique<PatientBlock>(this);
    txtPrintInterval = ui::named(new QLineEdit(u"2"_s), u"txtPrintInterval"_s);
    timerPrint = ui::named(new QTimer(this), u"timerPrint"_s);
    // Single shot, so one click prints one bill. The five seconds are a starting value only:
    // cmdPrint_Click passes its own time to start(), which replaces it.
    timerPrint->setSingleShot(true);
    timerPrint->setInterval(5000);

    msgProcedure = ui::named(new kit::ChargeGrid, u"msgProcedure"_s);
    cmdConsult = button(tr("Consult"), u"cmdConsult"_s);
    cmdProcedure = button(tr("Procedure"), u"cmdProcedure"_s);
    cmdInvestigation = button(tr("Investigation"), u"cmdInvestigation"_s);
    cmdVaccine = button(tr("Vaccine"), u"cmdVaccine"_s);
    cmdRemove = button(tr("&Remove"), u"cmdRemove"_s);
    cmdRemove->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    cmdSave = commandButton(u"cmdSave"_s);
    cmdCancel = commandButton(u"cmdCancel"_s);
    cmdClose = commandButton(u"cmdClose"_s);
    cmdModiy = commandButton(u"cmdModiy"_s);
    cmdAdmit = commandButton(u"cmdAdmit"_s);
    cmdLast = commandButton(u"cmdLast"_s);
    cmdPrint = commandButton(u"cmdPrint"_s);
    cmdRegistrationCard = commandButton(u"cmdRegistrationCard"_s);
    cmdPrescription = commandButton(u"cmdPrescription"_s);
    cmdQuestionairry = commandButton(u"cmdQuestionairry"_s);

    // The lab desk charges investigations only; an edition without them has no lab desk.
    const bool investigationsOnly = m_labOpened || rules().investigationsOnly;
    cmdConsult->setVisible(!investigationsOnly);
    cmdProcedure->setVisible(!investigationsOnly);
    cmdVaccine->setVisible(!investigationsOnly);
    cmdInvestigation->setVisible(true);
    cmdPrint->hide();
    cmdRegistrationCard->hide();
    cmdPrescription->hide();
    cmdQuestionairry->hide();
    lblRegNoCC->hide();
    m_block->cboClient->hide();

    m_refHelp = new kit::MasterPicker(
        m_block->txtRef, kit::MasterPicker::makeList(this, u"msgHelpRef"_s), {{u"Doctor"_s}});
    // The help list writes the chosen doctor's code into a box of its own beside the name, so
    // cmdClose_Click has to clear both when the choice is dropped.
    m_refHelp->writeCodeTo(m_block->txtRefCode);

    // The charge passes know the desk through these callbacks alone. Each one reads the boxes when
    // it is called, so a time, date or earlier serial changed after the window was built is still
    // the one used; the two fee flags are copied once.
    PassContext context;
    context.desk = this;
    context.tables = [this] { return tables(); };
    context.visitTime = [this] { return QTime::fromString(mskTime->text(), u"HH:mm"_s); };
    context.visitDate = [this] { return dtpDate->date(); };
    // A blank earlier serial means that the patient has no earlier visit. This is why
    // txtYear_LostFocus empties the box when the lookup finds nobody.
    context.earlierVisit = [this]() -> std::optional<EarlierSerial> {
        if (txtYear->text().trimmed().isEmpty())
            return std::nullopt;
        return EarlierSerial{txtYear->text(), lookupYear()};
    };
    context.calculateTotal = [this] {
        markTyped(); // the lines changed
        calculateTotal();
    };
    context.editing = [this] { return mode() != View; };
    context.typesFees = rules().typesFees;
    context.labDoctorFees = rules().labDoctorFees;
    // The consultation desk also hands over the patient code of the series and the code of the
    // loaded visit; the second is empty while a new visit is being entered.
    if (m_consult) {
        context.series = [this] {
            return VisitSeries{txtOldPatientCode->text(),
                               loadedDocument() ? loadedDocument()->code : QString()};
        };
    }
    m_passes = new ChargePasses(msgProcedure, context, this);
    m_entry = m_passes->entry();
    if (m_consult)
        buildConsultation();
}

// Puts the frames in place from top to bottom: serials and patient, charges with their totals,
// remark, command bar. What a desk does not use is hidden rather than left out, so other methods
// can go on reading and setting those boxes.
void frmOutDoorAll::layOutWindow()
{
    // The registration number with its prefix, and the patient block with the serial frames.
    auto *frame1 = frame(u"Frame1"_s);
    QFormLayout *top = frameLayout(u"Frame1"_s);
    if (QWidget *row = fieldRow(u"txtRegistrationNo"_s))
        static_cast<QHBoxLayout *>(row->layout())->insertWidget(0, lblRegNoCC);
    auto *serials = new QHBoxLayout;
    for (const char16_t *name :
         {u"fraNewSerialNo", u"fraYearlySlNo", u"fraMonthlySlNo", u"fraDate"}) {
        serials->addWidget(frame(QString::fromUtf16(name)));
        // The emergency box goes right after the new serial. The pointer is tested first because
        // not every desk has this box.
        if (chkEmergency && frame(QString::fromUtf16(name)) == frame(u"fraNewSerialNo"_s))
            serials->addWidget(chkEmergency);
    }
    top->addRow(serials);
    top->addRow(frame(u"fraDetail"_s));

    auto *fraProcedure = ui::named(new QFrame, u"fraProcedure"_s);
    fraProcedure->setFrameShape(QFrame::StyledPanel);
    auto *chargeButtons = new QHBoxLayout;
    for (auto *command : {cmdConsult, cmdProcedure, cmdInvestigation, cmdVaccine, cmdRemove})
        chargeButtons->addWidget(command);
    chargeButtons->addStretch();
    auto *totals = new QHBoxLayout;
    for (const char16_t *name : {u"fraReceipt", u"fraTotals", u"fraDiscount", u"fraTotal"})
        totals->addWidget(frame(QString::fromUtf16(name)));
    auto *charges = new QVBoxLayout(fraProcedure);
    charges->addLayout(chargeButtons);
    charges->addWidget(msgProcedure, 1);
    charges->addLayout(totals);
    msgProcedure->setMinimumHeight(150);

    QHBoxLayout *commands = commandBar();
    txtPrintInterval->setMaximumWidth(30);
    commands->addWidget(txtPrintInterval);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(fraProcedure, 1);
    layout->addWidget(frame(u"fraRemark"_s));
    layout->addLayout(commands);
    // Discount and total start hidden. The consultation desk shows them just below, and afterMode
    // shows them for editions whose rules open the discount.
    frame(u"fraDiscount"_s)->hide();
    frame(u"fraTotal"_s)->hide();
    // The total after discount is worked out by calculateTotal, so its frame stays closed to
    // typing.
    frame(u"fraTotal"_s)->setEnabled(false);
    if (m_consult) {
        frame(u"fraDiscount"_s)->show();
        frame(u"fraTotal"_s)->show();
        for (const char16_t *name : {u"fraReceipt", u"fraMonthlySlNo"})
            frame(QString::fromUtf16(name))->hide();
        txtPrintInterval->hide(); // the consultation desk prints at once
        for (QWidget *unused : {static_cast<QWidget *>(m_block->txtNationality),
                                static_cast<QWidget *>(m_block->cboDisease)})
            unused->hide();
    }
    resize(10500 / ui::twipsPerPixel, 8200 / ui::twipsPerPixel);
    // Has to follow the layouts: Qt links two widgets in the tab order only when both are in the
    // same window, and the grid and some other widgets had no parent until now.
    setTabOrder();
    if (rules().cashReceiptSave)
        layOutCashReceipt();
}

// Links each widget to the one before it, so the chain follows the list: a, b, c becomes a to b,
// then b to c. The calls name QWidget because this method hides the static one of the same name.
// The order is more than comfort, since several lookups start when focus leaves one box or reaches
// the next.
void frmOutDoorAll::setTabOrder()
{
    if (m_consult) {
        // The serials, the patient from top to bottom, the remark, then the charges.
        const QList<QWidget *> order{m_block->txtRegistrationNo,
                                     txtNewSnoYear,
                                     txtOldYear,
                                     txtYear,
                                     chkEmergency,
                                     dtpDate,
                                     mskTime,
                                     m_block->cboSalutation,
                                     m_block->txtName,
                                     m_block->txtAge,
                                     m_block->cboPeriod,
                                     m_block->cboSex,
                                     m_block->txtFHName,
                                     m_block->cboAddress,
                                     m_block->txtAdd2,
                                     m_block->txtAdd3,
                                     m_block->txtPhone,
                                     m_block->txtRef,
                                     txtRemarks,
                                     cmdConsult,
                                     msgProcedure,
                                     txtDiscount,
                                     cmdModiy,
                                     cmdSave,
                                     cmdCancel,
                                     cmdClose,
                                     cmdRemove,
                                     cmdCancelReceipt,
                                     cmdPrint,
                                     cmdPrintLetter};
        for (qsizetype i = 1; i < order.size(); ++i)
            QWidget::setTabOrder(order.at(i - 1), order.at(i));
        return;
    }
    // The serial first, then the earlier visit, then the patient from top to bottom.
    const QList<QWidget *> order{txtNewSnoYear,
                                 txtOldYear,
                                 txtYear,
                                 m_block->txtRegistrationNo,
                                 m_block->cboClient,
                                 m_block->cboSalutation,
                                 m_block->txtName,
                                 m_block->txtFHName,
                                 m_block->txtAge,
                                 m_block->cboPeriod,
                                 m_block->cboSex,
                                 m_block->cboAddress,
                                 m_block->txtAdd2,
                                 m_block->txtAdd3,
                                 m_block->txtPhone,
                                 m_block->txtNationality,
                                 m_block->cboDisease,
                                 m_block->txtRef,
                                 dtpDate,
                                 mskTime,
                                 cmdConsult,
                                 cmdProcedure,
                                 cmdInvestigation,
                                 cmdVaccine,
                                 cmdRemove,
                                 msgProcedure,
                                 m_block->txtReceiptByName,
                                 txtDiscount,
                                 txtRemarks,
                                 cmdSave,
                                 cmdCancel,
                                 cmdModiy,
                                 cmdAdmit,
                                 cmdPrint,
                                 cmdClose};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

// Ties focus changes and clicks to the methods below. The validate handlers answer whether the
// text is acceptable, while the focus handlers do the lookups and recalculations.
void frmOutDoorAll::connectEvents()
{
    onValidate(txtNewSnoYear, [this] { return txtNewSnoYear_Validate(); });
    onGotFocus(txtOldYear, [this] { txtOldYear_GotFocus(); });
    onValidate(txtYear, [this] { return txtYear_Validate(); });
    onLostFocus(txtYear, [this] { txtYear_LostFocus(); });
    // Remembers the number as it stood when the box was entered, so that
    // txtRegistrationNo_LostFocus can tell a typed number from one that was merely passed over.
    onGotFocus(m_block->txtRegistrationNo,
               [this] { m_registrationNoEntered = m_block->txtRegistrationNo->text(); });
    onLostFocus(m_block->txtRegistrationNo, [this] { txtRegistrationNo_LostFocus(); });
    // With this rule the lookup runs on leaving the serial box, and txtOldYear_GotFocus skips its
    // own so that the same serial is not searched twice.
    if (rules().findsTypedSerial)
        onLostFocus(txtNewSnoYear, [this] { FindPatientToModify(); });
    onLostFocus(m_block->cboAddress, [this] { m_block->cboAddress_LostFocus(); });
    onLostFocus(m_block->cboDisease, [this] { m_block->cboDisease_LostFocus(db::connection()); });
    onLostFocus(m_block->cboClient, [this] { m_block->cboClient_LostFocus(db::connection()); });
    onValidate(mskTime, [this] { return mskTime_Validate(); });
    onValidate(txtDiscount, [this] { return txtDiscount_Validate(); });
    onLostFocus(txtDiscount, [this] { calculateTotal(); });
    connect(cmdConsult, &QPushButton::clicked, m_passes, &ChargePasses::setDrVisitBill);
    connect(cmdProcedure, &QPushButton::clicked, m_passes, &ChargePasses::setProcedureBill);
    connect(cmdInvestigation, &QPushButton::clicked, m_passes, &ChargePasses::setInvestigationBill);
    connect(cmdVaccine, &QPushButton::clicked, m_passes, &ChargePasses::setVaccineBill);
    connect(cmdRemove, &QPushButton::clicked, m_passes, &ChargePasses::removeCurrentLine);
    kit::selectWholeTextOnFocus(txtOldYear);
    // The receipt name box is watched for key presses, which eventFilter turns into the pick list.
    m_block->txtReceiptByName->installEventFilter(this);

    connect(cmdSave, &QPushButton::clicked, this, &frmOutDoorAll::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmOutDoorAll::cmdPrint_Click);
    connect(timerPrint, &QTimer::timeout, this, &frmOutDoorAll::timerPrint_Timer);
    connect(cmdAdmit, &QPushButton::clicked, this, &frmOutDoorAll::cmdAdmit_Click);
    connect(cmdRegistrationCard,
            &QPushButton::clicked,
            this,
            &frmOutDoorAll::cmdRegistrationCard_Click);
    connect(cmdPrescription, &QPushButton::clicked, this, [this] {
        openForVisit(u"frmPrescriptionOrbelle"_s);
    });
    connect(cmdQuestionairry, &QPushButton::clicked, this, [this] {
        openForVisit(u"frmQuestionairre"_s);
    });
    connect(cmdModiy, &QPushButton::clicked, this, &frmOutDoorAll::cmdModiy_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOutDoorAll::cmdCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmOutDoorAll::cmdClose_Click);
    // The browse buttons step through the serials of bill headers, not of visits. The tables are
    // asked for at each step, and the number found comes back through browseTo.
    kit::DocumentBrowse browse;
    browse.first = [this](const QString &year) {
        return getFirstNo(db::connection(), tables(), year);
    };
    browse.last = [this](const QString &year) {
        return getLastNo(db::connection(), tables(), year);
    };
    browse.next = [this](const QString &year, double from) {
        return getNextNo(db::connection(), tables(), year, from);
    };
    browse.previous = [this](const QString &year, double from) {
        return getPreviousNo(db::connection(), tables(), year, from);
    };
    setBrowse(browse);
}

// Fills the lists and today's values, then puts the desk into its resting state.
void frmOutDoorAll::Form_Load()
{
    ui::guard(u"Form_Load"_s, [this] {
        applyEditionCaptions();
        readRights();
        const auto cn = db::connection();
        m_block->fillLists(cn);
        m_entry->fillLists(cn);
        m_refHelp->fill(cn);
        txtOldYear->setText(core::globals().gstrCurrentYear);
        dtpDate->setDate(core::globals().gdtmToday);
        // Nothing is loaded before the first setFormMode, so modeRight(View) is false and a visit
        // cannot be modified on an empty desk.
        setLoaded(std::nullopt);
        mskTime->setText(nowText());
    });
    // These two stand outside the guard, so the desk ends up in View with cleared fields even when
    // a list could not be read.
    setFormMode(View);
    clearForm();
    // Every box in the list gets ten points, but only the new serial and the amount after discount
    // turn bold.
    if (rules().largeFonts) {
        for (QWidget *control : m_block->enlarged()
                                    + QList<QWidget *>{txtRemarks,
                                                       txtTotal,
                                                       txtTotalAmount,
                                                       txtDiscount,
                                                       txtNewSnoYear,
                                                       msgProcedure,
                                                       dtpDate}) {
            QFont font = control->font();
            font.setPointSize(10);
            font.setBold(control == txtNewSnoYear || control == txtTotalAmount);
            control->setFont(font);
        }
    }
    // The flag keeps the lab rearrangement from being applied a second time if Form_Load runs
    // again.
    if (m_lab && !m_labLaidOut) {
        m_labLaidOut = true;
        m_block->layOutForLab(frameLayout(u"fraDetail"_s), fieldRow(u"txtName"_s));
    }
}

// The consultation desk takes its caption as it is, and its edition decides whether the date can
// be changed. Elsewhere a desk opened by the lab is titled as the lab if the edition has lab
// tables, unless the patient wording applies, which brings back the edition's own caption.
void frmOutDoorAll::applyEditionCaptions()
{
    if (m_consult) {
        setWindowTitle(rules().caption);
        frame(u"fraDate"_s)->setEnabled(core::currentEdition().consultation.dateOpen);
        return;
    }
    QString caption = m_labOpened && rules().labTables ? tr("Lab.") : rules().caption;
    if (rules().patientWording) {
        lblRegNoCC->show();
        caption = rules().caption;
    }
    setWindowTitle(caption);
}

// For View the question is whether the shown visit may be modified: that takes the Edit right and
// a loaded visit. The other modes follow the base window.
bool frmOutDoorAll::modeRight(int mode) const
{
    return mode == View ? right(core::Right::Edit) && isLoaded()
                        : kit::DocumentWindow::modeRight(mode);
}

// Sets the buttons after a change of mode. Later rules override earlier ones, so the order of the
// blocks counts: a button shown by one rule can be hidden again by a rule below it.
void frmOutDoorAll::afterMode(int mode)
{
    // A modifiable visit brought by a search shows Close in place of Cancel, and Escape follows
    // the visible one. m_fromSearch is set only while the constructor loads that visit, so the
    // next such change brings Cancel back.
    if (mode == View && modeRight(View)) {
        cmdClose->setVisible(m_fromSearch);
        cmdCancel->setVisible(!m_fromSearch);
        setEscapeButton(m_fromSearch ? cmdClose : cmdCancel);
    }
    // The consultation desk leaves here, so none of the edition rules below touch its buttons.
    if (m_consult) {
        for (auto *command : {cmdAdmit, cmdProcedure, cmdInvestigation, cmdVaccine})
            command->hide();
        if (mode == View)
            m_entry->hideBoxes();
        return;
    }
    if (rules().discountOpen) {
        frame(u"fraDiscount"_s)->show();
        frame(u"fraTotal"_s)->show();
        frame(u"fraDiscount"_s)->setEnabled(true);
    }
    if (!rules().chargeButtons) {
        for (auto *command : {cmdAdmit, cmdProcedure, cmdInvestigation, cmdVaccine})
            command->hide();
    }
    if (rules().prescriptionButtons) {
        cmdPrescription->show();
        cmdQuestionairry->show();
    }
    // Printing is offered while Save is hidden, that is, outside entry. isHidden() asks for the
    // button's own state; isVisible() would also be false while the window itself has not been
    // shown yet, as during construction.
    cmdPrint->setVisible(cmdSave->isHidden());
    cmdRegistrationCard->setVisible(cmdSave->isHidden());
    // Overrides the line above: here Print needs a loaded visit and the Edit right, not just a
    // hidden Save.
    if (rules().printNeedsVisit)
        cmdPrint->setVisible(mode == View && modeRight(View));
    if (!rules().visitButtons) {
        cmdAdmit->hide();
        cmdRegistrationCard->hide();
    }
    if (mode == View)
        m_entry->hideBoxes();
}

// Empties the desk for the next visit without touching the loaded document or m_blnFound; callers
// reset those themselves, as cmdCancel_Click does.
void frmOutDoorAll::clearForm()
{
    clearFields();
    m_entry->hideBoxes();
    msgProcedure->clearLines();
    // clearFields comes first, so the current year set here is what the next lookup finds in the
    // box.
    txtOldYear->setText(core::globals().gstrCurrentYear);
    if (rules().cashReceiptSave)
        clearCashReceipt();
    if (!m_consult)
        return;
    // A new consultation visit shows the numbers it is expected to get.
    chkEmergency->setChecked(false);
    ui::guard(u"clearForm"_s, [this] {
        // These numbers are a forecast and reserve nothing. writeDocument replaces them with the
        // ones the save returns.
        const auto cn = db::connection();
        const QString code = QString::number(getMaxPatientCode(cn, tables()));
        txtPatientCode->setText(code);
        txtOldPatientCode->setText(code);
        const QString serial =
            QString::number(getMaxYearlySlNo(cn, tables(), core::globals().gstrCurrentYear));
        txtYear->setText(serial);
        proposeNumber(serial);
    });
    // With no searched serial remembered, the next entry into the year box looks up whatever
    // serial the desk then shows.
    m_searchedSerial.clear();
}

// Adds up the lines and takes off the discount: lines of 500 with a discount of 50 show 500 and
// 450. It reads the grid and the discount box, so both must be filled before it is called.
void frmOutDoorAll::calculateTotal()
{
    const core::Money total = msgProcedure->total();
    txtTotal->setText(total.toString());
    txtTotalAmount->setText(
        (total - core::Money::fromDouble(core::Val(txtDiscount->text()))).toString());
}

// A discount equal to the total passes: on 500, a discount of 500 is accepted and 501 is not. Both
// sides are compared as Money, so the typed number is converted just as calculateTotal converts
// it.
bool frmOutDoorAll::discountFits()
{
    return core::Money::fromDouble(core::Val(txtDiscount->text())) <= msgProcedure->total();
}

// Checks the discount on leaving its box. Lines removed later can bring the total below it, which
// is why blnSave asks discountFits again.
bool frmOutDoorAll::txtDiscount_Validate()
{
    if (discountFits())
        return true;
    ui::messages().notify(tr("The discount cannot be more than the total."));
    return false;
}

// The patient block.

bool frmOutDoorAll::txtNewSnoYear_Validate()
{
    if (txtNewSnoYear->text().trimmed().isEmpty())
        return true;
    // Starts as true, so a lookup that fails with an error does not also reject the number typed.
    bool passes = true;
    ui::guard(u"txtNewSnoYear_Validate"_s, [this, &passes] {
        const qint64 next =
            getMaxYearlySlNo(db::connection(), tables(), core::globals().gstrCurrentYear);
        passes = core::Val(txtNewSnoYear->text()) <= double(next);
    });
    if (!passes)
        ui::messages().notify(tr("Invalid Yearly Serial No."));
    return passes;
}

// The year box follows the serial box in the tab order, so reaching it means that the serial has
// been entered and can be looked up. A blank serial on the plain desk starts a new entry at once.
void frmOutDoorAll::txtOldYear_GotFocus()
{
    if (m_consult) {
        // The serial typed is looked up once; the visit being entered stays.
        if (mode() != NewEntry || txtNewSnoYear->text() != m_searchedSerial)
            FindPatientToModify();
        kit::SelectWholeText(txtOldYear);
        return;
    }
    if (rules().findsTypedSerial) { // leaving the serial box has looked it up
        kit::SelectWholeText(txtOldYear);
        return;
    }
    if (!txtNewSnoYear->text().trimmed().isEmpty()) {
        FindPatientToModify();
    } else {
        // Both marks are dropped before the mode changes, or the new entry would be saved as a
        // continuation of the visit shown before.
        setLoaded(std::nullopt);
        m_blnFound = false;
        setFormMode(NewEntry);
    }
    kit::SelectWholeText(txtOldYear);
}

// The earlier serial may not be higher than the new one: with 120 as the new serial, 119 and 120
// pass and 121 is refused. With no new serial there is nothing to compare, and the box passes.
bool frmOutDoorAll::txtYear_Validate()
{
    if (txtNewSnoYear->text().trimmed().isEmpty()
        || core::Val(txtNewSnoYear->text()) >= core::Val(txtYear->text()))
        return true;
    ui::messages().notify(tr("Invalid Yearly Serial No."));
    return false;
}

// Leaving the earlier serial decides whether the patient is returning or new. When a patient has
// already been found nothing happens, so tabbing through the box again does not load the
// particulars over changes made since.
void frmOutDoorAll::txtYear_LostFocus()
{
    if (m_blnFound)
        return;
    if (m_consult) {
        consultationPatient();
        // A new consultation patient gets the present time and the monthly serial expected for the
        // visit date; a returning one keeps what consultationPatient has set.
        if (!m_blnFound) {
            mskTime->setText(nowText());
            ui::guard(u"getMaxMonthlySlNo"_s, [this] {
                txtMonth->setText(QString::number(getMaxMonthlySlNo(
                    db::connection(), tables(), core::globals().gstrCurrentYear, dtpDate->date())));
            });
        }
        return;
    }
    if (txtYear->text().trimmed().isEmpty()) {
        setFormMode(NewEntry);
    } else {
        FindPatient();
    }
    // Without a patient the typed serial is removed, since the charge passes would take it from
    // this box as an earlier visit.
    if (!m_blnFound) {
        mskTime->setText(nowText());
        txtMonth->clear();
        txtYear->clear();
    }
}

// Brings the patient who belongs to a typed registration number. One edition rule hands the whole
// task to txtRegistrationNo_Validate instead.
void frmOutDoorAll::txtRegistrationNo_LostFocus()
{
    if (rules().registrationFillsEmptyName) {
        txtRegistrationNo_Validate();
        return;
    }
    // A number typed for a new entry brings its patient; a shown visit keeps its own.
    if ((m_consult ? m_blnFound : mode() != NewEntry)
        || m_block->txtRegistrationNo->text().trimmed().isEmpty()
        || m_block->txtRegistrationNo->text() == m_registrationNoEntered)
        return;
    ui::guard(u"FindPatientDetailFromReg"_s, [this] {
        const RegisteredPatient found = FindPatientDetailFromReg(
            db::connection(), tables(), m_block->txtRegistrationNo->text());
        switch (found.found) {
        case RegisteredPatient::Found::Nothing:
            break;
        // The number is registered but has no visit. Outside the consultation desk both number and
        // code are emptied, so the entry goes on without that registration.
        case RegisteredPatient::Found::RegistrationOnly:
            if (m_consult) { // the patient keeps the registration: no second row
                m_block->txtRegistrationCode->setText(found.registrationCode);
                break;
            }
            m_block->txtRegistrationNo->clear();
            m_block->txtRegistrationCode->clear();
            break;
        case RegisteredPatient::Found::Visit:
            m_block->txtRegistrationCode->setText(found.registrationCode);
            txtOldYear->setText(found.fYear);
            txtYear->setText(found.snoYear);
            // The found visit is put into the earlier-visit boxes and handled as if it had been
            // typed there. The flag has to be cleared first, because txtYear_LostFocus returns at
            // once while it is set.
            m_blnFound = false;
            txtYear_LostFocus();
            break;
        }
    });
}

// The text has to be a real time of day in hours and minutes, so 23:59 passes while 24:00 and
// 12:60 are refused, as is an empty box.
bool frmOutDoorAll::mskTime_Validate()
{
    if (QTime::fromString(mskTime->text(), u"HH:mm"_s).isValid())
        return true;
    ui::messages().notify(tr("Invalid Time"));
    return false;
}

// Answers whether the key was used up. Enter and Escape go on to the box; the other keys passed in
// open the bank list, which fills code and name together.
bool frmOutDoorAll::txtReceiptByName_KeyPress(int keyAscii)
{
    if (keyAscii == kit::keyEnter || keyAscii == kit::keyEscape)
        return false;
    kit::ShowMasterPickList(
        keyAscii, u"Bank"_s, m_block->txtReceiptByCode, m_block->txtReceiptByName, nullptr);
    // An empty name after the list means no bank, so the code must go too, or the visit would keep
    // a bank that nobody sees.
    if (m_block->txtReceiptByName->text().isEmpty()) {
        m_block->txtReceiptByCode->clear();
        return true;
    }
    // The name is read again by the code, so the box shows the bank's stored name whatever text
    // was left in it.
    ui::guard(u"txtReceiptByName_KeyPress"_s, [this] {
        m_block->txtReceiptByName->setText(
            nameOfCode(db::connection(), u"Bank"_s, m_block->txtReceiptByCode->text()));
    });
    return true;
}

bool frmOutDoorAll::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_block->txtReceiptByName && event->type() == QEvent::KeyPress) {
        // Every key that types or deletes opens the pick list; the name is only ever chosen.
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keys without a character, such as the arrows, pass through. Delete is named separately
        // because it would change the name too. A true result stops the key before it reaches the
        // box.
        const int typed = kit::keyAscii(key);
        if (typed != 0 || key->key() == Qt::Key_Delete)
            return txtReceiptByName_KeyPress(typed);
    }
    return kit::DocumentWindow::eventFilter(watched, event);
}

// Loading visits.

QString frmOutDoorAll::lookupYear() const
{
    const QString typed = txtOldYear->text();
    return typed.trimmed().size() < 4 ? core::globals().gstrCurrentYear : typed.trimmed();
}

// Asked once no visit has been found, so the typed number must be exactly the next free one: with
// 120 next, an unused 118 is refused, although txtNewSnoYear_Validate let it pass. A blank box
// passes and leaves the numbering to the save.
bool frmOutDoorAll::numberIsNext()
{
    const QString typed = txtNewSnoYear->text();
    if (typed.trimmed().isEmpty())
        return true;
    const qint64 next =
        getMaxYearlySlNo(db::connection(), tables(), core::globals().gstrCurrentYear);
    if (core::Val(typed) == double(next))
        return true;
    ui::messages().notify(tr("Invalid Yearly Serial No"));
    return false;
}

// Starts a new visit for a returning patient: finds the visit typed as earlier, loads the
// patient's first visit and shows its particulars without its charges. When nobody is found it
// starts a visit for a new patient, provided the new serial is acceptable.
void frmOutDoorAll::FindPatient()
{
    if (m_consult) {
        consultationPatient();
        return;
    }
    m_blnFound = false;
    bool wrongNumber = false;
    ui::guard(u"FindPatient"_s, [this, &wrongNumber] {
        const auto cn = db::connection();
        const auto earlier = findEarlierVisit(cn, tables(), txtYear->text(), lookupYear());
        const auto first = earlier ? loadVisit(cn, tables(), earlier->firstVisit) : std::nullopt;
        if (first) {
            Visit patient = first->visit;
            // Only the copy is changed: the particulars are old, but the visit being entered is
            // today's.
            patient.date = core::globals().gdtmToday;
            m_block->show(patient, first->registrationNo, cn);
            txtMonth->setText(first->numbers.snoMonth);
            txtYear->setText(first->numbers.snoYear);
            // A first visit stored without a financial year shows the calendar year of its date,
            // so one dated 10 March 2023 puts 2023 in the box. findEarlierVisit searches by that
            // same year where the serials run over every year.
            txtOldYear->setText(first->numbers.fYear.isEmpty()
                                    ? QString::number(first->visit.date.year())
                                    : first->numbers.fYear);
            txtOldPatientCode->setText(first->numbers.oldPatientCode);
            msgProcedure->clearLines();
            // The remark comes from the bill of the visit typed, not from the first visit that
            // gave the particulars.
            txtRemarks->setText(earlier->remarks);
            calculateTotal();
            m_blnFound = true;
        } else {
            txtOldPatientCode->clear();
            wrongNumber = !numberIsNext();
        }
        // Leaves before the mode changes: the desk does not enter a new visit under a number it
        // cannot have, and the cursor goes back to it.
        if (wrongNumber) {
            txtNewSnoYear->setFocus();
            return;
        }
        // Shown only: the save draws the visit's code.
        txtPatientCode->setText(QString::number(getMaxPatientCode(cn, tables())));
        setFormMode(NewEntry);
    });
    // Stands after the guard, so the earlier serial is closed whichever way the lookup ended, and
    // after setFormMode, so that a change of mode does not undo it.
    frame(u"fraYearlySlNo"_s)->setEnabled(false);
}

// Looks up the serial in the new-serial box. A stored visit is shown in View, the next free number
// begins a new entry, and any other number sends the cursor back to the box.
void frmOutDoorAll::FindPatientToModify()
{
    if (m_consult) {
        consultationToModify();
        return;
    }
    m_blnFound = false;
    ui::guard(u"FindPatientToModify"_s, [this] {
        const auto cn = db::connection();
        std::optional<VisitIdentity> found;
        // The usual lookup compares numbers within the year in the box. Under the other rule the
        // text must match exactly, the year is the current one, and the visit needs a bill header
        // to count.
        if (!rules().findsTypedSerial) {
            found = visitByNumber(cn, tables(), core::Val(txtNewSnoYear->text()), lookupYear());
        } else if (const auto typed = visitBySerial(
                       cn, tables(), txtNewSnoYear->text(), core::globals().gstrCurrentYear);
                   typed && hasBillHeader(cn, tables(), *typed)) {
            found = typed; // "05" is not the visit numbered 5
        }
        if (!found) {
            if (rules().findsTypedSerial ? cashSerialIsNext() : numberIsNext()) {
                txtMonth->clear();
                setLoaded(std::nullopt);
                setFormMode(NewEntry);
            } else {
                txtNewSnoYear->setFocus();
            }
            return;
        }
        // The mode changes only after the visit has loaded, since showStoredVisit sets the
        // document that modeRight(View) asks for.
        if (showStoredVisit(*found))
            setFormMode(View);
    });
}

// Serves the browse buttons, so it begins no new entry. A serial without a patient code or bill
// header clears the form; this also happens when Next goes past the last header, as it then gives
// a serial no visit of the year has yet.
void frmOutDoorAll::FindPatientNo(const QString &year)
{
    m_blnFound = false;
    setLoaded(std::nullopt);
    ui::guard(u"FindPatientNo"_s, [this, &year] {
        const auto cn = db::connection();
        const QString serial = txtNewSnoYear->text();
        if (m_consult) {
            const auto header = findConsultationHeader(cn, tables(), serial, year);
            if (!header || !showStoredVisit(header->visit))
                clearForm();
            return;
        }
        const auto found = visitBySerial(cn, tables(), serial, year);
        if (!found || found->patientCode.trimmed().isEmpty()
            || !hasBillHeader(cn, tables(), *found)) {
            clearForm();
            return;
        }
        showStoredVisit(*found);
    });
}

// Puts a stored visit on the desk and marks it as loaded. When the visit cannot be read it answers
// false before changing anything, so what was shown stays. The caller sets the mode.
bool frmOutDoorAll::showStoredVisit(const VisitIdentity &identity)
{
    const auto stored = loadVisit(db::connection(), tables(), identity);
    if (!stored)
        return false;
    m_block->show(stored->visit, stored->registrationNo, db::connection());
    visitFields().show(*this, *stored);
    if (m_consult) { // the visit stays in its series
        // A first visit has no older serial and shows its own. A later one shows the serial its
        // series began with: visit 57 of a series begun by visit 12 shows 12, and writeDocument
        // stores that number again.
        txtYear->setText(stored->visit.oldSnoYear.isEmpty() ? stored->numbers.snoYear
                                                            : stored->visit.oldSnoYear);
        chkEmergency->setChecked(stored->visit.emergency);
    }
    showLines(stored->visit.lines);
    // Follows both the fields and the lines, because the amount depends on the discount box as
    // well as on the grid.
    calculateTotal();
    setLoaded(keyOf(stored->numbers.identity()));
    m_blnFound = true;
    return true;
}

void frmOutDoorAll::showLines(const QList<ChargeLine> &lines)
{
    msgProcedure->clearLines();
    int serial = 1;
    for (const ChargeLine &line : lines) {
        msgProcedure->appendLine(
            {line.description, line.amount, line.code, line.typeCode, line.diagCode, {}}, ++serial);
    }
}

// Saving and printing.

std::optional<VisitIdentity> frmOutDoorAll::identityOnDesk() const
{
    if (loadedDocument())
        return identityOf(*loadedDocument());
    if (txtNewSnoYear->text().trimmed().isEmpty())
        return std::nullopt;
    return VisitIdentity{{}, txtNewSnoYear->text(), core::globals().gstrCurrentYear};
}

// Gathers the reasons against saving, each with the box to go to. Nothing is written here.
bool frmOutDoorAll::blnSave()
{
    kit::SaveChecks findings;
    const bool checked = ui::guard(u"blnSave"_s, [this, &findings] {
        if (m_block->txtName->text().isEmpty())
            findings.fail(tr("Name cannot be blank"), m_block->txtName);
        // The text tested is in txtAdd1, but the cursor is sent to cboAddress, where the address
        // is chosen.
        if (rules().addressRequired && m_block->txtAdd1->text().isEmpty())
            findings.fail(tr("Address cannot be blank"), m_block->cboAddress);
        bool described = false;
        // Row 0 holds the headings, so the lines start at 1. A single line with a description that
        // is not blank is enough.
        for (int row = 1; row < msgProcedure->Rows(); ++row)
            described = described
                        || !msgProcedure->cell(row, kit::LineRole::Description).trimmed().isEmpty();
        if (!described)
            findings.fail(tr("No Procedure exists"), msgProcedure);
        if (!discountFits())
            findings.fail(tr("The discount cannot be more than the total."), txtDiscount);
    });
    // A check that failed to run refuses the save.
    return findings.report() && checked;
}

// Collects the visit from fields, patient block and grid, saves it by the rules of the desk, then
// shows the numbers that came back. The result stays in m_saved, which afterSave needs.
void frmOutDoorAll::writeDocument()
{
    // An entry box may still be open over the grid; it is closed before the lines are read.
    m_entry->hideBoxes();
    Visit visit = visitFields().read(*this).visit;
    // Carries the identity of the stored visit into the save; for a new visit it stays unset.
    if (loadedDocument())
        visit.loaded = identityOf(*loadedDocument());
    m_block->readInto(visit, m_lab);
    const bool cash = rules().cashReceiptSave;
    for (int row = 1; row < msgProcedure->Rows(); ++row) {
        const kit::ChargeGrid::Line line = msgProcedure->line(row);
        visit.lines.append({line.description,
                            line.amount,
                            line.code.trimmed(),
                            line.kind,
                            cash ? QString() : line.centre});
    }
    if (m_consult) {
        // A returning patient's visit, or a stored one, keeps its series' first serial; a first
        // visit carries its own, whatever numbers the desk showed.
        visit.emergency = chkEmergency->isChecked();
        // A serial left in the box counts only for a stored visit or a patient that was found. For
        // anyone else it is the number clearForm proposed, and storing it would tie a first visit
        // to a series.
        visit.oldSnoYear = loadedDocument() || m_blnFound ? txtYear->text() : QString();
        SaveRules consultRules;
        consultRules.headerNeedsLines = true;
        consultRules.firstVisitSerial = true;
        m_saved = SaveOutDoorProcedure(
            db::connection(), tables(), visit, stampFromGlobals(), consultRules);
    } else if (!cash) {
        m_saved = SaveOutDoorProcedure(db::connection(), tables(), visit, stampFromGlobals());
    } else {
        // A returning patient's visit, or a stored one, keeps the first visit's serial; a first
        // visit carries its own code and serial, whatever numbers the desk showed.
        const bool continues = loadedDocument() || m_blnFound;
        visit.oldSnoYear = continues ? txtYear->text() : QString();
        // The older patient code is dropped together with the older serial, so a first visit does
        // not point to another patient's code through either of them.
        if (!continues)
            visit.oldPatientCode.clear();
        SaveRules cashRules;
        cashRules.registersPatient = false;
        cashRules.headerNeedsLines = true;
        cashRules.firstVisitSerial = true;
        m_saved =
            SaveOutDoorProcedure(db::connection(), tables(), visit, stampFromGlobals(), cashRules);
    }
    // The desk shows the numbers the visit got.
    showDrawnNumber(m_saved.numbers.snoYear);
    txtMonth->setText(m_saved.numbers.snoMonth);
    txtPatientCode->setText(m_saved.numbers.patientCode);
    txtOldPatientCode->setText(m_saved.numbers.oldPatientCode);
    m_block->txtRegistrationCode->setText(m_saved.numbers.registrationCode);
    // A save that returns no registration number leaves the one on the desk alone.
    if (!m_saved.registrationNo.isEmpty())
        m_block->txtRegistrationNo->setText(m_saved.registrationNo);
    m_block->txtDisease->setText(m_saved.diseaseCode);
    // From here on the desk holds a stored visit, so identityOnDesk gives its full key to the
    // printing in afterSave.
    setLoaded(keyOf(m_saved.numbers.identity()));
}

void frmOutDoorAll::cmdSave_Click()
{
    saveDocument();
}

// Offers the print and clears the desk for the next patient. The receipt is printed from the desk
// and so has to come before the clearing; the registration card needs only the identity copied
// here and can follow it.
void frmOutDoorAll::afterSave()
{
    const VisitIdentity saved = m_saved.numbers.identity();
    if (m_consult) {
        if (ui::messages().confirm(tr("Print Bill"), ui::Answer::No)) {
            if (!core::currentEdition().consultation.printsLetter)
                printReceipt();
            else if (!txtNewSnoYear->text().trimmed().isEmpty())
                printLetter(); // the desk still shows the visit saved
        }
        // Cancel does the clearing, and with the document already saved nothing is lost by it.
        cmdCancel_Click();
        return;
    }
    if (!rules().printsCardAfterSave && ui::messages().confirm(tr("Print Bill"), ui::Answer::No))
        printReceipt();
    setLoaded(std::nullopt);
    m_blnFound = false;
    setFormMode(View);
    clearForm();
    txtNewSnoYear->setFocus();
    if (rules().printsCardAfterSave && ui::messages().confirm(tr("Print Bill"), ui::Answer::Yes))
        printRegistrationCard(saved);
}

// Gives the reports the particulars as they stand on the desk, including changes not yet saved.
// The same fields serve every document number, so the argument is unused.
reports::DocumentFields frmOutDoorAll::documentFields(int) const
{
    reports::DocumentFields fields;
    fields.key = txtNewSnoYear->text();
    if (const auto visit = identityOnDesk()) // a visit of an earlier year prints as its own
        fields.year = visit->fYear;
    fields.date = dtpDate->date();
    fields.referredBy = m_block->txtRef->text();
    fields.salutation = m_block->cboSalutation->currentText();
    fields.name = m_block->txtName->text();
    fields.fhName = m_block->txtFHName->text();
    fields.age = m_block->txtAge->text();
    fields.agePeriod = m_block->cboPeriod->currentText();
    fields.sex = m_block->cboSex->currentText();
    fields.regNo = m_block->txtRegistrationNo->text();
    fields.address1 = m_block->txtAdd1->text();
    fields.address2 = m_block->txtAdd2->text();
    fields.address3 = m_block->txtAdd3->text();
    return fields;
}

// Prints the visit on the desk; with neither a loaded visit nor a serial it does nothing. The flag
// tells printVisitReceipt that the desk shows this very visit.
void frmOutDoorAll::printReceipt()
{
    if (const auto visit = identityOnDesk())
        printVisitReceipt(*visit, true);
}

void frmOutDoorAll::printVisitBill(const VisitIdentity &visit, QWidget *desk) const
{
    reports::PrintDocument(m_lab ? labBillDocument : billDocument, keyOf(visit), desk);
}

// The consultation desk and the editions that need a visit print without asking, and do nothing
// when their boxes are blank. The others ask first and then print at once or after the interval
// typed beside the button.
void frmOutDoorAll::cmdPrint_Click()
{
    if (m_consult) {
        if (!txtNewSnoYear->text().trimmed().isEmpty())
            printReceipt();
        return;
    }
    if (rules().printNeedsVisit) {
        if (!txtNewSnoYear->text().trimmed().isEmpty()
            && !m_block->txtName->text().trimmed().isEmpty())
            printReceipt();
        return;
    }
    if (txtNewSnoYear->text().trimmed().isEmpty()) {
        ui::messages().notify(tr("Select Patient for bill"));
        return;
    }
    if (!ui::messages().confirm(tr("Print Bill"), ui::Answer::No))
        return;
    const ui::BusyCursor busy;
    // The interval is typed in seconds and the timer wants milliseconds: 2 waits 2000, 0.5 waits
    // 500, and 0 prints at once. The lab and the DOS printer do not wait either.
    const double seconds = core::Val(txtPrintInterval->text());
    if (m_lab || core::globals().gblnReceiptOnDOSPrinter || seconds <= 0) {
        printReceipt();
        return;
    }
    // The visit on the desk now is what prints, whatever the desk shows when the time is up.
    m_printing = identityOnDesk();
    timerPrint->start(int(seconds * 1000));
}

// The interval is read again when the time is up, so setting it to 0 meanwhile cancels the print.
// The remembered visit is dropped in either case.
void frmOutDoorAll::timerPrint_Timer()
{
    timerPrint->stop();
    if (core::Val(txtPrintInterval->text()) > 0)
        printVisit(m_printing);
    m_printing.reset();
}

// Prints the visit remembered at the click, even if the desk has moved on. Serial and year are
// compared but not the patient code, which is empty in an identity made from a typed serial.
void frmOutDoorAll::printVisit(const std::optional<VisitIdentity> &visit)
{
    if (!visit)
        return;
    const auto shown = identityOnDesk();
    // View is required as well: during a change the desk may hold unsaved text, and the bill must
    // then come from the stored visit.
    if (mode() == View && shown && shown->snoYear == visit->snoYear
        && shown->fYear == visit->fYear) {
        printReceipt();
        return;
    }
    // Another visit, or none, stands on the desk now: the bill is the stored visit's.
    printVisitReceipt(*visit, false);
}

void frmOutDoorAll::printRegistrationCard(const VisitIdentity &visit)
{
    reports::printRegistrationCard(visit.snoYear, visit.fYear);
}

void frmOutDoorAll::cmdRegistrationCard_Click()
{
    if (!txtNewSnoYear->text().trimmed().isEmpty())
        printDeskCard();
}

// Opens a form for the patient on the desk by code alone. The rule is tested here too, so the call
// has no effect in an edition without these buttons.
void frmOutDoorAll::openForVisit(const QString &form)
{
    if (!rules().prescriptionButtons || txtPatientCode->text().trimmed().isEmpty())
        return;
    core::OpenFor openFor;
    openFor.patientCode = txtPatientCode->text();
    core::openWindow(form, openFor);
}

void frmOutDoorAll::cmdAdmit_Click()
{
    // modeRight(View) makes sure that a visit is loaded and that the user may edit it, so the
    // admission starts from a stored visit.
    if (!modeRight(View) || !rules().chargeButtons)
        return;
    // The admission form takes the visit's patient; the desk keeps its visit.
    core::OpenFor openFor;
    openFor.patientCode = txtPatientCode->text();
    // The serial passed on is the one in the earlier-visit box, while the year is that of the
    // loaded visit.
    openFor.documentNo = txtYear->text();
    if (const auto &loaded = loadedDocument())
        openFor.year = loaded->year;
    openFor.mode = core::OpenMode::Outdoor;
    openFor.right = core::OpeningRight::Add; // an admission
    core::openWindow(u"frmIndoorPatient"_s, openFor);
}

void frmOutDoorAll::cmdModiy_Click()
{
    setFormMode(Modify);
    m_block->cboSalutation->setFocus();
}

// Drops the visit on the desk and makes it ready for the next one. The document is released before
// the mode is set, so View does not offer to modify a visit that is about to be cleared.
void frmOutDoorAll::cmdCancel_Click()
{
    setLoaded(std::nullopt);
    m_blnFound = false;
    setFormMode(View);
    clearForm();
    txtNewSnoYear->setFocus();
    m_blnAutoConsult = true;
}

// Closes the innermost thing first: an open help list of the charges, then the doctor list, and
// the window only when neither is open. Leaving the doctor list also empties name and code, so no
// half-made choice is saved.
void frmOutDoorAll::cmdClose_Click()
{
    if (m_entry->isHelpShown()) {
        m_entry->hideBoxes();
        msgProcedure->setFocus();
        return;
    }
    if (m_refHelp->isShown()) {
        m_refHelp->hide();
        m_block->txtRef->clear();
        m_block->txtRefCode->clear();
        return;
    }
    kit::closeFormWindow(this);
}

// The number has to be in the box before FindPatientNo, which reads it from there, and the mode is
// set last, once it is known whether a visit was loaded.
void frmOutDoorAll::browseTo(const QString &number, const QString &year)
{
    m_entry->hideBoxes();
    txtNewSnoYear->setText(number);
    FindPatientNo(year);
    setFormMode(View);
}

// Brings the desk into a mode asked for from outside, beginning from a cleared desk. The answer
// tells whether the mode was reached and the user has the right to it; for View reaching it is
// enough.
bool frmOutDoorAll::enterDocumentMode(int mode)
{
    cmdCancel_Click();
    if (mode == NewEntry) {
        if (rules().findsTypedSerial)
            FindPatientToModify(); // the serial shown is the next free one
        else
            txtOldYear_GotFocus();
    } else if (mode == Modify) {
        // Modify needs a visit, so the last one of the year is fetched first. click() runs its
        // handlers before it returns, so isLoaded() already knows the outcome; with no visit the
        // desk stays in View and the answer is false.
        cmdLast->click();
        if (isLoaded())
            cmdModiy_Click();
    }
    return this->mode() == mode && (mode == View || modeRight(mode));
}

} // namespace outdoor

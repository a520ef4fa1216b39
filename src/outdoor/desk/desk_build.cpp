// The outdoor desk's controls: found in the frames the kit made, laid out, put in Tab order
// and wired to their handlers.
#include "charge_passes.h"
#include "desk_steps.h"
#include "frmOutDoorAll.h"

#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <kit/data_combo.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/patient_block.h>
#include <kit/entry/tab_order.h>
#include <kit/lines/charge_grid.h>
#include <kit/lines/entry_grid.h>
#include <kit/pick/master_picker.h>
#include <outdoor/desk_store.h>
#include <platform/db/connection.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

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
    m_block = std::make_unique<kit::PatientBlock>(this);
    block = m_block.get();
    txtPrintInterval = ui::named(new QLineEdit(u"2"_s), u"txtPrintInterval"_s);
    timerPrint = ui::named(new QTimer(this), u"timerPrint"_s);
    timerPrint->setSingleShot(true);
    timerPrint->setInterval(5000);

    msgProcedure = ui::named(
        new kit::ChargeGrid(nullptr, kit::deskLines(rules().lineLetters, rules().descriptionWidth)),
        u"msgProcedure"_s);
    cmdCategory = button(tr("Cat&egory"), u"cmdCategory"_s);
    // The charges of every visit have letters no other control of a desk or the menus take.
    cmdConsult = button(tr("Cons&ult"), u"cmdConsult"_s);
    cmdProcedure = button(tr("Proce&dure"), u"cmdProcedure"_s);
    cmdInvestigation = button(tr("Investi&gation"), u"cmdInvestigation"_s);
    cmdVaccine = button(tr("Vacc&ine"), u"cmdVaccine"_s);
    cmdRemove = button(tr("&Remove"), u"cmdRemove"_s);
    cmdRemove->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    cmdSave = commandButton(u"cmdSave"_s);
    cmdCancel = commandButton(u"cmdCancel"_s);
    cmdClose = commandButton(u"cmdClose"_s);
    cmdModiy = commandButton(u"cmdModiy"_s);
    cmdAdmit = commandButton(u"cmdAdmit"_s);
    cmdLast = commandButton(u"cmdLast"_s);
    // The browsing buttons keep their arrows, with the digits 1 to 4 as their letters.
    const std::pair<const char16_t *, const char *> browsing[] = {
        {u"cmdFirst", QT_TR_NOOP("|< &1")},
        {u"cmdPrevious", QT_TR_NOOP("< &2")},
        {u"cmdNext", QT_TR_NOOP("> &3")},
        {u"cmdLast", QT_TR_NOOP(">| &4")}};
    for (const auto &[name, caption] : browsing) {
        if (QPushButton *step = commandButton(QString::fromUtf16(name)))
            step->setText(tr(caption));
    }
    cmdPrint = commandButton(u"cmdPrint"_s);
    cmdRegistrationCard = commandButton(u"cmdRegistrationCard"_s);
    cmdPrescription = commandButton(u"cmdPrescription"_s);
    cmdQuestionairry = commandButton(u"cmdQuestionairry"_s);
    chkPrescription = ui::named(new QCheckBox(tr("Prescription")), u"chkPrescription"_s);
    // Controls without a parent yet are only ever hidden here: one shown now would open as a
    // window of its own and take the activation from the program's main window.
    if (!rules().shownAlways.contains(chkPrescription->objectName()))
        chkPrescription->hide();
    txtRegNo = control<QLineEdit>(u"txtRegNo"_s);
    txtCardNo = control<QLineEdit>(u"txtCardNo"_s);
    dbcboCaste = control<kit::DataCombo>(u"dbcboCaste"_s);
    for (const QString &name : rules().closedFields) {
        if (auto *closed = control<QWidget>(name))
            closed->setEnabled(false);
    }

    // The lab desk charges investigations only; an edition without them has no lab desk.
    for (QPushButton *charge :
         {cmdCategory, cmdConsult, cmdProcedure, cmdInvestigation, cmdVaccine}) {
        const bool shown = rules().chargeCommands.contains(charge->objectName())
                           && (charge == cmdInvestigation || !m_labOpened);
        if (!shown)
            charge->hide();
    }
    cmdPrint->hide();
    cmdRegistrationCard->hide();
    cmdPrescription->hide();
    cmdQuestionairry->hide();
    lblRegNoCC->hide();
    m_block->cboClient->hide();

    m_refHelp = new kit::MasterPicker(
        m_block->txtRef, kit::MasterPicker::makeList(this, u"msgHelpRef"_s), {{u"Doctor"_s}});
    m_refHelp->writeCodeTo(m_block->txtRefCode);
    if (control<QLineEdit>(u"txtOrg"_s)) // where the desk takes the organisation
        buildOrganisation();
    if (rules().dateSkipped) { // shown, never typed: Tab passes it by
        dtpDate->setReadOnly(true);
        dtpDate->setFocusPolicy(Qt::NoFocus);
    }

    PassContext context;
    context.desk = this;
    context.tables = [this] { return tables(); };
    context.visitTime = [this] { return QTime::fromString(mskTime->text(), u"HH:mm"_s); };
    context.visitDate = [this] { return dtpDate->date(); };
    context.calculateTotal = [this] {
        markTyped(); // the lines changed
        calculateTotal();
    };
    context.editing = [this] { return mode() != View; };
    context.pricing = m_pricing.get();
    context.fees = m_fees.get();
    context.rules = rules();
    if (rules().doctorBoxes)
        buildDoctorBoxes();
    passes = new ChargePasses(msgProcedure, context, this);
    entry = passes->entry();
    m_arrangement->build(*this);
}

void frmOutDoorAll::layOutWindow()
{
    // Bands that fit a small screen: the serial frames with the date and time across the top,
    // by the registration number as the arrangement places them; the patient on the left beside
    // the charges; the remark and the commands along the bottom.
    auto *frame1 = frame(u"Frame1"_s);
    QFormLayout *top = frameLayout(u"Frame1"_s);
    if (QWidget *row = fieldRow(u"txtRegistrationNo"_s))
        static_cast<QHBoxLayout *>(row->layout())->insertWidget(0, lblRegNoCC);
    else
        lblRegNoCC->setParent(this); // a desk without the registration number

    auto *serials = new QHBoxLayout;
    for (const char16_t *name :
         {u"fraNewSerialNo", u"fraYearlySlNo", u"fraMonthlySlNo", u"fraDate"}) {
        serials->addWidget(frame(QString::fromUtf16(name)));
        if (chkEmergency && frame(QString::fromUtf16(name)) == frame(u"fraNewSerialNo"_s))
            serials->addWidget(chkEmergency);
    }
    serials->addWidget(chkPrescription);
    layOutOwnFrames(serials);
    m_arrangement->placeSerials(top, serials);

    auto *fraProcedure = ui::named(new QFrame, u"fraProcedure"_s);
    fraProcedure->setFrameShape(QFrame::StyledPanel);
    auto *chargeButtons = new QHBoxLayout;
    for (auto *command :
         {cmdCategory, cmdConsult, cmdProcedure, cmdInvestigation, cmdVaccine, cmdRemove})
        chargeButtons->addWidget(command);
    chargeButtons->addStretch();
    auto *totals = new QGridLayout;
    int column = 0;
    for (const char16_t *name : {u"fraReceipt", u"fraTotals", u"fraDiscount", u"fraTotal"})
        totals->addWidget(frame(QString::fromUtf16(name)), 0, column++);
    // The discount shows eight digits however little room the row leaves it.
    txtDiscount->setMinimumWidth(
        std::max(txtDiscount->minimumWidth(),
                 txtDiscount->fontMetrics().horizontalAdvance(QString(8, u'0')) + 12));
    auto *charges = new QVBoxLayout(fraProcedure);
    charges->addLayout(chargeButtons);
    charges->addWidget(msgProcedure, 1);
    if (rules().doctorBoxes)
        layOutDoctorBoxes(charges, chargeButtons);
    charges->addLayout(totals);
    msgProcedure->setMinimumHeight(150);

    QHBoxLayout *commands = commandBar();
    txtPrintInterval->setMaximumWidth(30);
    commands->addWidget(txtPrintInterval);

    auto *patientAndCharges = new QHBoxLayout;
    auto *patient = new QVBoxLayout;
    patient->addWidget(frame(u"fraDetail"_s), 1);
    if (QFrame *card = frame(u"fraCardNo"_s)) // under the patient, open in every mode
        patient->addWidget(card);
    // The remark with the patient, before the charges, as Tab goes; or under both.
    const bool remarkWithPatient = m_arrangement->remarkWithPatient();
    if (remarkWithPatient)
        patient->addWidget(frame(u"fraRemark"_s));
    patientAndCharges->addLayout(patient, 1);
    patientAndCharges->addWidget(fraProcedure, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addLayout(patientAndCharges, 1);
    if (!remarkWithPatient)
        layout->addWidget(frame(u"fraRemark"_s));
    layout->addLayout(commands);
    const bool discount = rules().discount != core::DiscountShown::Hidden;
    frame(u"fraDiscount"_s)->setVisible(discount);
    frame(u"fraTotal"_s)->setVisible(discount);
    frame(u"fraTotal"_s)->setEnabled(false);
    m_arrangement->laidOut(*this);
    resize(1100, 540);
    setTabOrder();
    foldTotals(totals);
}

// The receipt mode, the total, the discount and the grand total side by side are wider than
// the screen leaves the charges: beside the receipt mode, the discount and the grand total
// stand under the other two (a row that stays empty where they never show).
void frmOutDoorAll::foldTotals(QGridLayout *totals)
{
    QFrame *discount = frame(u"fraDiscount"_s);
    QFrame *grandTotal = frame(u"fraTotal"_s);
    if (!frame(u"fraReceipt"_s)->isVisibleTo(this))
        return;
    for (QFrame *moved : {discount, grandTotal})
        totals->removeWidget(moved);
    totals->addWidget(discount, 1, 0);
    totals->addWidget(grandTotal, 1, 1);
}

void frmOutDoorAll::setTabOrder()
{
    m_arrangement->tabOrder(*this);
}

void frmOutDoorAll::buildOrganisation()
{
    txtOrg = control<QLineEdit>(u"txtOrg"_s);
    txtOrgCode = control<QLineEdit>(u"txtOrgCode"_s);
    m_orgHelp = new kit::MasterPicker(
        txtOrg, kit::MasterPicker::makeList(this, u"msgHelpOrg"_s), {{u"Organisation"_s}});
    m_orgHelp->writeCodeTo(txtOrgCode);
}

void frmOutDoorAll::connectEvents()
{
    onValidate(txtNewSnoYear, [this] { return txtNewSnoYear_Validate(); });
    if (salutationClosed())
        m_block->followSex();
    else
        m_block->followSalutation();
    if (txtRegNo)
        onValidate(txtRegNo, [this] { return txtRegNo_Validate(); });
    const QList<std::pair<const char16_t *, void (frmOutDoorAll::*)()>> extra{
        {u"cmdGotoSN", &frmOutDoorAll::cmdGotoSN_Click},
        {u"cmdGoto", &frmOutDoorAll::cmdGoto_Click},
        {u"cmdPrintBill", &frmOutDoorAll::cmdPrintBill_Click},
        {u"cmdPrintFreeForm", &frmOutDoorAll::cmdPrintFreeForm_Click}};
    for (const auto &[name, handler] : extra) {
        if (QPushButton *command = commandButton(QString::fromUtf16(name)))
            connect(command, &QPushButton::clicked, this, handler);
    }
    onGotFocus(txtOldYear, [this] { txtOldYear_GotFocus(); });
    onValidate(txtYear, [this] { return txtYear_Validate(); });
    onLostFocus(txtYear, [this] { txtYear_LostFocus(); });
    onGotFocus(m_block->txtRegistrationNo,
               [this] { m_registrationNoEntered = m_block->txtRegistrationNo->text(); });
    onLostFocus(m_block->txtRegistrationNo, [this] { txtRegistrationNo_LostFocus(); });
    switch (rules().lookUpOn) {
    case core::VisitLookUp::LeavingSerial:
        onLostFocus(txtNewSnoYear, [this] { FindPatientToModify(); });
        break;
    case core::VisitLookUp::LeavingOldYear:
        onLostFocus(txtOldYear, [this] { FindPatientToModify(); });
        break;
    case core::VisitLookUp::EnteringOldYear:
        break; // txtOldYear_GotFocus
    }
    if (m_block->cboAddress)
        onLostFocus(m_block->cboAddress, [this] { m_block->cboAddress_LostFocus(); });
    if (m_block->cboDisease)
        onLostFocus(m_block->cboDisease,
                    [this] { m_block->cboDisease_LostFocus(db::connection()); });
    onLostFocus(m_block->cboClient, [this] { m_block->cboClient_LostFocus(db::connection()); });
    onGotFocus(mskTime, [this] {
        m_timeEntered = mskTime->text();
        m_wrongTime.clear();
    });
    onValidate(mskTime, [this] { return mskTime_Validate(); });
    // A new visit's monthly serial follows its date, looked at once the desk has done filling
    // its boxes, so that a visit it shows keeps its own.
    connect(dtpDate, &QDateEdit::dateChanged, this, [this] {
        QTimer::singleShot(0, this, [this] { monthlySerialFollowsDate(*this); });
    });
    // The totals follow the discount as it is typed; leaving it checks it.
    connect(txtDiscount, &QLineEdit::textEdited, this, [this] { calculateTotal(); });
    onValidate(txtDiscount, [this] { return txtDiscount_Validate(); });
    onLostFocus(txtDiscount, [this] { calculateTotal(); });
    connect(cmdCategory, &QPushButton::clicked, passes, &ChargePasses::setPatientCategory);
    connect(cmdConsult, &QPushButton::clicked, passes, &ChargePasses::setDrVisitBill);
    connect(cmdProcedure, &QPushButton::clicked, passes, &ChargePasses::setProcedureBill);
    connect(cmdInvestigation, &QPushButton::clicked, passes, &ChargePasses::setInvestigationBill);
    connect(cmdVaccine, &QPushButton::clicked, passes, &ChargePasses::setVaccineBill);
    connect(cmdRemove, &QPushButton::clicked, passes, &ChargePasses::removeCurrentLine);
    kit::selectWholeTextOnFocus(txtOldYear);
    m_block->txtReceiptByName->installEventFilter(this);
    if (m_arrangement->enterPicksReferringDoctor())
        m_block->txtRef->installEventFilter(this); // after the doctor list's own filter

    connect(cmdSave, &QPushButton::clicked, this, &frmOutDoorAll::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmOutDoorAll::cmdPrint_Click);
    connect(timerPrint, &QTimer::timeout, this, [this] { m_printing->timerElapsed(*this); });
    connect(cmdAdmit, &QPushButton::clicked, this, &frmOutDoorAll::cmdAdmit_Click);
    connect(cmdRegistrationCard,
            &QPushButton::clicked,
            this,
            &frmOutDoorAll::cmdRegistrationCard_Click);
    connect(cmdPrescription, &QPushButton::clicked, this, [this] {
        openForVisit(rules().prescriptionForm);
    });
    connect(cmdQuestionairry, &QPushButton::clicked, this, [this] {
        if (rules().shownAlways.contains(cmdQuestionairry->objectName()))
            openForVisit(u"frmQuestionairre"_s);
    });
    connect(cmdModiy, &QPushButton::clicked, this, &frmOutDoorAll::cmdModiy_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOutDoorAll::cmdCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmOutDoorAll::cmdClose_Click);
    setBrowse(m_finder->browsing(*this));
}

} // namespace outdoor

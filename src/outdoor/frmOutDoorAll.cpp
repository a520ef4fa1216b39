#include "frmOutDoorAll.h"

#include "desk_layout.h"
#include "desk_store.h"
#include "numbering_store.h"
#include "visit_store.h"

#include <core/entry/choice_lists.h>
#include <core/entry/entry_helpers.h>
#include <core/entry/save_checks.h>
#include <core/entry/window_placement.h>
#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <core/text/conversions.h>
#include <core/text/text_format.h>
#include <platform/db/connection.h>
#include <platform/settings/clock.h>
#include <platform/ui/busy_cursor.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>
#include <reports/print_report.h>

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

#include <kit/charge_grid.h>
#include <kit/entry_grid.h>
#include <kit/frmHelpMasterList.h>
#include <kit/type_ahead_box.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

constexpr int billDocument = 2;
constexpr int labBillDocument = 33;

const core::OutdoorRules &rules()
{
    return core::currentEdition().outdoor;
}

kit::DocumentKey keyOf(const VisitIdentity &visit)
{
    return {visit.patientCode, visit.snoYear, visit.fYear};
}

VisitIdentity identityOf(const kit::DocumentKey &key)
{
    return {key.code, key.number, key.year};
}

QString timeText(const QTime &time)
{
    return time.isValid() ? time.toString(u"HH:mm"_s) : QString();
}

QString nowText()
{
    return timeText(clock::now().time());
}

// The list entry equal to the text, case ignored; -1 when none is.
int entryOf(const QComboBox *box, const QString &text)
{
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// A typed name that differs from a list entry only in case takes the entry's text.
bool matchEntry(QComboBox *box)
{
    const int entry = entryOf(box, box->currentText());
    if (entry < 0)
        return false;
    box->setEditText(box->itemText(entry));
    return true;
}

void refill(QComboBox *box, const QStringList &items)
{
    box->clear();
    box->addItems(items);
    box->setEditText(QString());
}

} // namespace

frmOutDoorAll::frmOutDoorAll(const core::OpenFor &openFor, QWidget *parent)
    : kit::DocumentWindow(outdoorDeskDescription(rules()), parent)
    , m_labOpened(openFor.mode == u"lab")
    , m_lab(m_labOpened && rules().chargeButtons)
    , m_fromSearch(openFor.direct)
{
    setObjectName(u"frmOutDoorAll"_s);
    buildWindow();
    layOutWindow();
    connectEvents();
    Form_Load();
    if (!openFor.documentNo.isEmpty() || !openFor.patientCode.isEmpty()) {
        if (!openFor.year.isEmpty())
            txtOldYear->setText(openFor.year);
        txtNewSnoYear->setText(openFor.documentNo);
        if (openFor.patientCode.isEmpty())
            FindPatientToModify();
        else if (showStoredVisit({openFor.patientCode, openFor.documentNo, openFor.year}))
            setFormMode(View);
    }
}

frmOutDoorAll::~frmOutDoorAll() = default;

VisitTables frmOutDoorAll::tables() const
{
    return m_lab ? labTables() : plainTables();
}

void frmOutDoorAll::buildWindow()
{
    txtRegistrationNo = control<QLineEdit>(u"txtRegistrationNo"_s);
    txtRegistrationCode = control<QLineEdit>(u"txtRegistrationCode"_s);
    lblClient = control<QLabel>(u"lblClient"_s);
    cboSalutation = control<QComboBox>(u"cboSalutation"_s);
    txtName = control<QLineEdit>(u"txtName"_s);
    txtClient = control<QLineEdit>(u"txtClient"_s);
    txtFHName = control<QLineEdit>(u"txtFHName"_s);
    txtAge = control<QLineEdit>(u"txtAge"_s);
    cboPeriod = control<QComboBox>(u"cboPeriod"_s);
    cboSex = control<QComboBox>(u"cboSex"_s);
    cboAddress = control<QComboBox>(u"cboAddress"_s);
    txtAdd1 = control<QLineEdit>(u"txtAdd1"_s);
    txtAdd2 = control<QLineEdit>(u"txtAdd2"_s);
    txtAdd3 = control<QLineEdit>(u"txtAdd3"_s);
    txtPhone = control<QLineEdit>(u"txtPhone"_s);
    txtNationality = control<QLineEdit>(u"txtNationality"_s);
    cboDisease = control<QComboBox>(u"cboDisease"_s);
    txtDisease = control<QLineEdit>(u"txtDisease"_s);
    txtRef = control<QLineEdit>(u"txtRef"_s);
    txtRefCode = control<QLineEdit>(u"txtRefCode"_s);
    txtPatientCode = control<QLineEdit>(u"txtPatientCode"_s);
    txtOldPatientCode = control<QLineEdit>(u"txtOldPatientCode"_s);
    txtOldYear = control<QLineEdit>(u"txtOldYear"_s);
    txtYear = control<QLineEdit>(u"txtYear"_s);
    txtNewSnoYear = control<QLineEdit>(u"txtNewSnoYear"_s);
    txtMonth = control<QLineEdit>(u"txtMonth"_s);
    dtpDate = control<QDateEdit>(u"dtpDate"_s);
    mskTime = control<QLineEdit>(u"mskTime"_s);
    txtReceiptByName = control<QLineEdit>(u"txtReceiptByName"_s);
    txtReceiptByCode = control<QLineEdit>(u"txtReceiptByCode"_s);
    txtTotal = control<QLineEdit>(u"txtTotal"_s);
    txtDiscount = control<QLineEdit>(u"txtDiscount"_s);
    txtTotalAmount = control<QLineEdit>(u"txtTotalAmount"_s);
    txtRemarks = control<QLineEdit>(u"txtRemarks"_s);
    lblRegNoCC = ui::named(new QLabel(tr("CC")), u"lblRegNoCC"_s);
    lblName = ui::named(new QLabel(tr("Name:")), u"lblName"_s);
    txtPrintInterval = ui::named(new QLineEdit(u"2"_s), u"txtPrintInterval"_s);
    cboClient = ui::named(new QComboBox, u"cboClient"_s);
    cboClient->setEditable(true);
    cboClient->setInsertPolicy(QComboBox::NoInsert);
    cboClient->setCompleter(nullptr);
    kit::BoxRules clientRules;
    clientRules.maxLength = 40;
    clientRules.upperCase = true;
    kit::applyBoxRules(cboClient->lineEdit(), clientRules);
    timerPrint = ui::named(new QTimer(this), u"timerPrint"_s);
    timerPrint->setSingleShot(true);
    timerPrint->setInterval(5000);

    msgProcedure = ui::named(new kit::ChargeGrid, u"msgProcedure"_s);
    cmdConsult = button(tr("Consult"), u"cmdConsult"_s);
    cmdProcedure = button(tr("Procedure"), u"cmdProcedure"_s);
    cmdInvestigation = button(tr("Investigation"), u"cmdInvestigation"_s);
    cmdVaccine = button(tr("Vaccine"), u"cmdVaccine"_s);
    cmdRemove = button(tr("&Remove"), u"cmdRemove"_s);
    cmdSave = button(tr("&Save"), u"cmdSave"_s);
    cmdCancel = button(tr("&Cancel"), u"cmdCancel"_s);
    cmdClose = button(tr("&Close"), u"cmdClose"_s);
    cmdModiy = button(tr("&Modify"), u"cmdModiy"_s);
    cmdAdmit = button(tr("&Admit"), u"cmdAdmit"_s);
    cmdFirst = button(u"|<"_s, u"cmdFirst"_s);
    cmdPrevious = button(u"<"_s, u"cmdPrevious"_s);
    cmdNext = button(u">"_s, u"cmdNext"_s);
    cmdLast = button(u">|"_s, u"cmdLast"_s);
    cmdPrint = button(tr("&Print"), u"cmdPrint"_s);
    cmdRegistrationCard = button(tr("Reg. Card"), u"cmdRegistrationCard"_s);
    cmdPrescription = button(tr("&Prescription"), u"cmdPrescription"_s);
    cmdQuestionairry = button(tr("&Questionnaire"), u"cmdQuestionairry"_s);
    const std::pair<QPushButton *, QStyle::StandardPixmap> pictures[] = {
        {cmdAdmit, QStyle::SP_ArrowRight},
        {cmdCancel, QStyle::SP_DialogCancelButton},
        {cmdClose, QStyle::SP_DialogCloseButton},
        {cmdModiy, QStyle::SP_FileDialogDetailedView},
        {cmdSave, QStyle::SP_DialogSaveButton},
        {cmdRemove, QStyle::SP_TrashIcon},
    };
    for (const auto &[command, picture] : pictures)
        command->setIcon(style()->standardIcon(picture));

    // The lab desk charges investigations only; an edition without them has no lab desk.
    cmdConsult->setVisible(!m_labOpened);
    cmdProcedure->setVisible(!m_labOpened);
    cmdVaccine->setVisible(!m_labOpened);
    cmdInvestigation->setVisible(true);
    cmdPrint->hide();
    cmdRegistrationCard->hide();
    cmdPrescription->hide();
    cmdQuestionairry->hide();
    lblRegNoCC->hide();
    lblName->hide();
    cboClient->hide();

    m_entry = new kit::EntryGrid(
        this,
        msgProcedure,
        kit::ChargeGrid::Description,
        kit::ChargeGrid::Amount,
        {{kit::ChargeGrid::Description,
          kit::EntryColumn::Kind::Master,
          u"txtProcedure"_s,
          u"msgHelpProcedure"_s,
          u"HProc"_s,
          kit::ChargeGrid::Code,
          {},
          [this](int row) {
              Q_UNUSED(row)
              calculateTotal();
          }},
         {kit::ChargeGrid::Amount,
          kit::EntryColumn::Kind::Value,
          u"txtAmount"_s,
          {},
          {},
          -1,
          [this](int row) { return msgProcedure->TextMatrix(row, kit::ChargeGrid::Mark) == u"N"; },
          [this](int) { calculateTotal(); }}});
    m_refHelp = new kit::TypeAheadBox(txtRef, txtRefCode, u"msgHelpRef"_s);
}

void frmOutDoorAll::layOutWindow()
{
    // The registration number with its prefix, and the patient block with the serial frames.
    auto *frame1 = frame(u"Frame1"_s);
    QFormLayout *top = frameLayout(u"Frame1"_s);
    if (QWidget *row = fieldRow(u"txtRegistrationNo"_s))
        static_cast<QHBoxLayout *>(row->layout())->insertWidget(0, lblRegNoCC);
    auto *serials = new QHBoxLayout;
    for (const char16_t *name :
         {u"fraNewSerialNo", u"fraYearlySlNo", u"fraMonthlySlNo", u"fraDate"})
        serials->addWidget(frame(QString::fromUtf16(name)));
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

    auto *commands = new QHBoxLayout;
    for (auto *command : {cmdFirst, cmdPrevious, cmdNext, cmdLast})
        commands->addWidget(command);
    commands->addStretch();
    for (auto *command : {cmdPrescription,
                          cmdQuestionairry,
                          cmdRegistrationCard,
                          cmdPrint,
                          cmdAdmit,
                          cmdModiy,
                          cmdSave,
                          cmdCancel,
                          cmdClose})
        commands->addWidget(command);
    txtPrintInterval->setMaximumWidth(30);
    commands->addWidget(txtPrintInterval);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(fraProcedure, 1);
    layout->addWidget(frame(u"fraRemark"_s));
    layout->addLayout(commands);
    frame(u"fraDiscount"_s)->hide();
    frame(u"fraTotal"_s)->hide();
    frame(u"fraTotal"_s)->setEnabled(false);
    fieldRow(u"txtName"_s)->layout()->addWidget(cboClient);
    resize(10500 / ui::twipsPerPixel, 8200 / ui::twipsPerPixel);
    setTabOrder();
}

void frmOutDoorAll::setTabOrder()
{
    // The serial first, then the earlier visit, then the patient from top to bottom.
    const QList<QWidget *> order{txtNewSnoYear, txtOldYear,    txtYear,          txtRegistrationNo,
                                 cboClient,     cboSalutation, txtName,          txtFHName,
                                 txtAge,        cboPeriod,     cboSex,           cboAddress,
                                 txtAdd2,       txtAdd3,       txtPhone,         txtNationality,
                                 cboDisease,    txtRef,        dtpDate,          mskTime,
                                 cmdConsult,    cmdProcedure,  cmdInvestigation, cmdVaccine,
                                 cmdRemove,     msgProcedure,  txtReceiptByName, txtDiscount,
                                 txtRemarks,    cmdSave,       cmdCancel,        cmdModiy,
                                 cmdAdmit,      cmdPrint,      cmdClose};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void frmOutDoorAll::connectEvents()
{
    onValidate(txtNewSnoYear, [this] { return txtNewSnoYear_Validate(); });
    onGotFocus(txtOldYear, [this] { txtOldYear_GotFocus(); });
    onValidate(txtYear, [this] { return txtYear_Validate(); });
    onLostFocus(txtYear, [this] { txtYear_LostFocus(); });
    onGotFocus(txtRegistrationNo, [this] { m_registrationNoEntered = txtRegistrationNo->text(); });
    onLostFocus(txtRegistrationNo, [this] { txtRegistrationNo_LostFocus(); });
    onLostFocus(cboAddress, [this] { cboAddress_LostFocus(); });
    onLostFocus(cboDisease, [this] { cboDisease_LostFocus(); });
    onLostFocus(cboClient, [this] { cboClient_LostFocus(); });
    onValidate(mskTime, [this] { return mskTime_Validate(); });
    onLostFocus(txtDiscount, [this] { calculateTotal(); });
    core::selectWholeTextOnFocus(txtOldYear);
    txtReceiptByName->installEventFilter(this);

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
    connect(cmdFirst, &QPushButton::clicked, this, [this] {
        navigate([this] {
            return getFirstNo(db::connection(), tables(), core::globals().gstrCurrentYear);
        });
    });
    connect(cmdLast, &QPushButton::clicked, this, [this] {
        navigate([this] {
            return getLastNo(db::connection(), tables(), core::globals().gstrCurrentYear);
        });
    });
    connect(cmdNext, &QPushButton::clicked, this, [this] {
        const double from = core::Val(txtNewSnoYear->text());
        navigate([this, from] {
            return getNextNo(db::connection(), tables(), core::globals().gstrCurrentYear, from);
        });
    });
    connect(cmdPrevious, &QPushButton::clicked, this, &frmOutDoorAll::cmdPrevious_Click);
}

void frmOutDoorAll::Form_Load()
{
    ui::guard(u"Form_Load"_s, [this] {
        applyEditionCaptions();
        readRights();
        fillLists();
        txtOldYear->setText(core::globals().gstrCurrentYear);
        dtpDate->setDate(core::globals().gdtmToday);
        setLoaded(std::nullopt);
        mskTime->setText(nowText());
    });
    setFormMode(View);
    clearForm();
    applyLargeFonts();
    applyLabLayout();
}

void frmOutDoorAll::applyEditionCaptions()
{
    QString caption = m_labOpened ? tr("Lab.") : rules().caption;
    if (rules().patientWording) {
        lblRegNoCC->show();
        caption = rules().caption;
    }
    setWindowTitle(caption);
}

void frmOutDoorAll::fillLists()
{
    const auto cn = db::connection();
    for (auto *box : {cboSex, cboSalutation, cboPeriod})
        box->clear();
    core::fillSex(cboSex);
    core::fillSalutation(cboSalutation);
    core::fillPeriod(cboPeriod);
    refill(cboDisease, masterNames(cn, u"Disease"_s));
    refill(cboClient, masterNames(cn, u"Client"_s));
    refill(cboAddress, addressLines(cn));
    for (auto *box : {cboSex, cboSalutation, cboPeriod})
        box->setCurrentIndex(0);
    m_entry->fillHelp(cn);
    m_refHelp->fill(cn, u"Doctor"_s);
}

void frmOutDoorAll::applyLargeFonts()
{
    if (!rules().largeFonts)
        return;
    const QList<QWidget *> larger{txtName,
                                  txtFHName,
                                  txtPhone,
                                  txtAge,
                                  txtAdd1,
                                  txtAdd2,
                                  txtAdd3,
                                  cboAddress,
                                  cboDisease,
                                  cboClient,
                                  txtRef,
                                  txtRemarks,
                                  txtTotal,
                                  txtTotalAmount,
                                  txtDiscount,
                                  txtNewSnoYear,
                                  msgProcedure,
                                  dtpDate};
    for (QWidget *control : larger) {
        QFont font = control->font();
        font.setPointSize(10);
        font.setBold(control == txtNewSnoYear || control == txtTotalAmount);
        control->setFont(font);
    }
}

void frmOutDoorAll::applyLabLayout()
{
    if (!m_lab || m_labLaidOut)
        return;
    m_labLaidOut = true;
    // The first row picks the client; salutation and name move to a row of their own.
    auto *nameRow = fieldRow(u"txtName"_s);
    auto *clientRow = new QWidget;
    auto *clientLayout = new QHBoxLayout(clientRow);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    nameRow->layout()->removeWidget(cboClient);
    clientLayout->addWidget(cboClient);
    QFormLayout *detail = frameLayout(u"fraDetail"_s);
    int row = 0;
    QFormLayout::ItemRole role;
    detail->getWidgetPosition(nameRow, &row, &role);
    detail->insertRow(row, lblClient, clientRow);
    detail->setWidget(row + 1, QFormLayout::LabelRole, lblName);
    lblClient->setText(tr("Client : "));
    lblName->show();
    cboClient->show();
}

bool frmOutDoorAll::modeRight(int mode) const
{
    return mode == View ? right(core::Right::Edit) && isLoaded()
                        : kit::DocumentWindow::modeRight(mode);
}

void frmOutDoorAll::afterMode(int mode)
{
    if (mode == View && modeRight(View)) {
        cmdClose->setVisible(m_fromSearch);
        cmdCancel->setVisible(!m_fromSearch);
        setEscapeButton(m_fromSearch ? cmdClose : cmdCancel);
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
    cmdPrint->setVisible(cmdSave->isHidden());
    cmdRegistrationCard->setVisible(cmdSave->isHidden());
    if (mode == View)
        m_entry->hideBoxes();
}

void frmOutDoorAll::clearForm()
{
    for (QLineEdit *box : {txtPatientCode,
                           txtOldPatientCode,
                           txtMonth,
                           txtYear,
                           txtNewSnoYear,
                           txtName,
                           txtAge,
                           txtFHName,
                           txtPhone,
                           txtNationality,
                           txtAdd1,
                           txtAdd2,
                           txtAdd3,
                           txtRefCode,
                           txtRef,
                           txtDisease,
                           txtClient,
                           txtRegistrationNo,
                           txtRegistrationCode,
                           txtRemarks,
                           txtTotal,
                           txtDiscount,
                           txtTotalAmount,
                           txtReceiptByCode,
                           txtReceiptByName})
        box->clear();
    for (QComboBox *box : {cboAddress, cboDisease, cboClient})
        box->setEditText(QString());
    m_entry->hideBoxes();
    msgProcedure->clearLines();
    mskTime->setText(nowText());
    txtOldYear->setText(core::globals().gstrCurrentYear);
    dtpDate->setDate(core::globals().gdtmToday);
    for (QComboBox *box : {cboSex, cboPeriod, cboSalutation})
        box->setCurrentIndex(0);
}

void frmOutDoorAll::calculateTotal()
{
    const core::Money total = msgProcedure->total();
    txtTotal->setText(total.toString());
    txtTotalAmount->setText(
        (total - core::Money::fromDouble(core::Val(txtDiscount->text()))).toString());
}

// The patient block.

bool frmOutDoorAll::txtNewSnoYear_Validate()
{
    if (txtNewSnoYear->text().trimmed().isEmpty())
        return true;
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

void frmOutDoorAll::txtOldYear_GotFocus()
{
    if (!txtNewSnoYear->text().trimmed().isEmpty()) {
        FindPatientToModify();
    } else {
        setLoaded(std::nullopt);
        m_blnFound = false;
        setFormMode(NewEntry);
    }
    core::SelectWholeText(txtOldYear);
}

bool frmOutDoorAll::txtYear_Validate()
{
    if (txtNewSnoYear->text().trimmed().isEmpty()
        || core::Val(txtNewSnoYear->text()) >= core::Val(txtYear->text()))
        return true;
    ui::messages().notify(tr("Invalid Yearly Serial No."));
    return false;
}

void frmOutDoorAll::txtYear_LostFocus()
{
    if (m_blnFound)
        return;
    if (txtYear->text().trimmed().isEmpty()) {
        setFormMode(NewEntry);
    } else {
        FindPatient();
    }
    if (!m_blnFound) {
        mskTime->setText(nowText());
        txtMonth->clear();
        txtYear->clear();
    }
}

void frmOutDoorAll::txtRegistrationNo_LostFocus()
{
    // A number typed for a new entry brings its patient; a shown visit keeps its own.
    if (mode() != NewEntry || txtRegistrationNo->text().trimmed().isEmpty()
        || txtRegistrationNo->text() == m_registrationNoEntered)
        return;
    ui::guard(u"FindPatientDetailFromReg"_s, [this] {
        const RegisteredPatient found =
            FindPatientDetailFromReg(db::connection(), tables(), txtRegistrationNo->text());
        switch (found.found) {
        case RegisteredPatient::Found::Nothing:
            break;
        case RegisteredPatient::Found::RegistrationOnly:
            txtRegistrationNo->clear();
            txtRegistrationCode->clear();
            break;
        case RegisteredPatient::Found::Visit:
            txtRegistrationCode->setText(found.registrationCode);
            txtOldYear->setText(found.fYear);
            txtYear->setText(found.snoYear);
            m_blnFound = false;
            txtYear_LostFocus();
            break;
        }
    });
}

void frmOutDoorAll::cboAddress_LostFocus()
{
    matchEntry(cboAddress);
    txtAdd1->setText(cboAddress->currentText());
}

void frmOutDoorAll::cboDisease_LostFocus()
{
    // A disease the list does not hold is added with the visit when it is saved.
    txtDisease->clear();
    if (!matchEntry(cboDisease))
        return;
    ui::guard(u"cboDisease_Validate"_s, [this] {
        txtDisease->setText(codeOfName(db::connection(), u"Disease"_s, cboDisease->currentText()));
    });
}

void frmOutDoorAll::cboClient_LostFocus()
{
    txtClient->clear();
    if (!matchEntry(cboClient)) {
        cboClient->setEditText(QString()); // no client is made here
        return;
    }
    ui::guard(u"cboClient_Validate"_s, [this] {
        txtClient->setText(codeOfName(db::connection(), u"Client"_s, cboClient->currentText()));
    });
}

bool frmOutDoorAll::mskTime_Validate()
{
    if (QTime::fromString(mskTime->text(), u"HH:mm"_s).isValid())
        return true;
    ui::messages().notify(tr("Invalid Time"));
    return false;
}

bool frmOutDoorAll::txtReceiptByName_KeyPress(int keyAscii)
{
    if (keyAscii == core::keyEnter || keyAscii == core::keyEscape)
        return false;
    kit::ShowMasterPickList(keyAscii, u"Bank"_s, txtReceiptByCode, txtReceiptByName, nullptr);
    if (txtReceiptByName->text().isEmpty()) {
        txtReceiptByCode->clear();
        return true;
    }
    ui::guard(u"txtReceiptByName_KeyPress"_s, [this] {
        txtReceiptByName->setText(
            nameOfCode(db::connection(), u"Bank"_s, txtReceiptByCode->text()));
    });
    return true;
}

bool frmOutDoorAll::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtReceiptByName && event->type() == QEvent::KeyPress) {
        // Every key that types or deletes opens the pick list; the name is only ever chosen.
        const auto *key = static_cast<QKeyEvent *>(event);
        const int typed = core::keyAscii(key);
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

void frmOutDoorAll::FindPatient()
{
    m_blnFound = false;
    m_strLastDate.clear();
    bool wrongNumber = false;
    ui::guard(u"FindPatient"_s, [this, &wrongNumber] {
        const auto cn = db::connection();
        const auto earlier = findEarlierVisit(cn, tables(), txtYear->text(), lookupYear());
        const auto first = earlier ? loadVisit(cn, tables(), earlier->firstVisit) : std::nullopt;
        if (first) {
            Visit patient = first->visit;
            patient.date = core::globals().gdtmToday;
            showPatient(patient, first->registrationNo);
            txtMonth->setText(first->numbers.snoMonth);
            txtYear->setText(first->numbers.snoYear);
            txtOldYear->setText(first->numbers.fYear.isEmpty()
                                    ? QString::number(first->visit.date.year())
                                    : first->numbers.fYear);
            txtOldPatientCode->setText(first->numbers.oldPatientCode);
            msgProcedure->clearLines();
            txtRemarks->setText(earlier->remarks);
            calculateTotal();
            m_blnFound = true;
        } else {
            txtOldPatientCode->clear();
            wrongNumber = !numberIsNext();
        }
        if (wrongNumber) {
            txtNewSnoYear->setFocus();
            return;
        }
        // Shown only: the save draws the visit's code.
        txtPatientCode->setText(QString::number(getMaxPatientCode(cn, tables())));
        setFormMode(NewEntry);
    });
    frame(u"fraYearlySlNo"_s)->setEnabled(false);
}

void frmOutDoorAll::FindPatientToModify()
{
    m_blnFound = false;
    m_strLastDate.clear();
    ui::guard(u"FindPatientToModify"_s, [this] {
        const auto found = visitByNumber(
            db::connection(), tables(), core::Val(txtNewSnoYear->text()), lookupYear());
        if (!found) {
            if (numberIsNext()) {
                txtMonth->clear();
                setLoaded(std::nullopt);
                setFormMode(NewEntry);
            } else {
                txtNewSnoYear->setFocus();
            }
            return;
        }
        if (showStoredVisit(*found))
            setFormMode(View);
    });
}

void frmOutDoorAll::FindPatientNo()
{
    m_blnFound = false;
    m_strLastDate.clear();
    setLoaded(std::nullopt);
    ui::guard(u"FindPatientNo"_s, [this] {
        const auto cn = db::connection();
        const QString serial = txtNewSnoYear->text();
        const auto found = visitBySerial(cn, tables(), serial, core::globals().gstrCurrentYear);
        if (!found || found->patientCode.trimmed().isEmpty()
            || !hasBillHeader(cn, tables(), *found)) {
            clearForm();
            return;
        }
        showStoredVisit(*found);
    });
}

bool frmOutDoorAll::showStoredVisit(const VisitIdentity &identity)
{
    const auto stored = loadVisit(db::connection(), tables(), identity);
    if (!stored)
        return false;
    showPatient(stored->visit, stored->registrationNo);
    txtMonth->setText(stored->numbers.snoMonth);
    txtYear->setText(stored->numbers.snoYear);
    txtNewSnoYear->setText(stored->numbers.snoYear);
    txtPatientCode->setText(stored->numbers.patientCode);
    txtOldPatientCode->setText(stored->numbers.oldPatientCode);
    dtpDate->setDate(stored->visit.date.isValid() ? stored->visit.date : core::globals().gdtmToday);
    mskTime->setText(timeText(stored->visit.time));
    txtDiscount->setText(stored->visit.discount.toString());
    showLines(stored->visit.lines);
    calculateTotal();
    txtRemarks->setText(stored->visit.remarks);
    setLoaded(keyOf(stored->numbers.identity()));
    m_blnFound = true;
    return true;
}

void frmOutDoorAll::showPatient(const Visit &visit, const QString &registrationNo)
{
    const auto cn = db::connection();
    const Patient &patient = visit.patient;
    cboSalutation->setCurrentIndex(
        std::max(entryOf(cboSalutation, patient.salutation.trimmed()), 0));
    txtName->setText(patient.name);
    txtAge->setText(patient.age);
    const int period = entryOf(cboPeriod, patient.agePeriod);
    if (period >= 0)
        cboPeriod->setCurrentIndex(period);
    cboSex->setCurrentIndex(patient.sex == u"Female" ? 1 : 0);
    txtFHName->setText(patient.fhName);
    txtPhone->setText(patient.phoneNo);
    txtNationality->setText(patient.nationality);
    txtAdd1->setText(patient.add1);
    cboAddress->setEditText(patient.add1);
    txtAdd2->setText(patient.add2);
    txtAdd3->setText(patient.add3);
    txtDisease->setText(visit.diseaseCode);
    cboDisease->setEditText(nameOfCode(cn, u"Disease"_s, visit.diseaseCode));
    txtClient->setText(visit.clientCode);
    cboClient->setEditText(nameOfCode(cn, u"Client"_s, visit.clientCode));
    txtRefCode->setText(visit.refDr);
    txtRef->setText(nameOfCode(cn, u"Doctor"_s, visit.refDr));
    txtRegistrationCode->setText(visit.registrationCode);
    txtRegistrationNo->setText(visit.registrationCode.trimmed().isEmpty() ? QString()
                                                                          : registrationNo);
    txtReceiptByCode->setText(visit.receiptByCode);
    txtReceiptByName->setText(nameOfCode(cn, u"Bank"_s, visit.receiptByCode));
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

Visit frmOutDoorAll::visitOnDesk() const
{
    Visit visit;
    if (loadedDocument())
        visit.loaded = identityOf(*loadedDocument());
    visit.registrationCode = txtRegistrationCode->text();
    visit.oldPatientCode = txtOldPatientCode->text();
    visit.date = dtpDate->date();
    visit.time = QTime::fromString(mskTime->text(), u"HH:mm"_s);
    visit.patient = {cboSalutation->currentText(),
                     txtName->text(),
                     cboPeriod->currentText(),
                     txtAge->text(),
                     cboSex->currentText(),
                     txtFHName->text(),
                     txtPhone->text(),
                     txtNationality->text(),
                     txtAdd1->text(),
                     txtAdd2->text(),
                     txtAdd3->text()};
    visit.refDr = txtRefCode->text().trimmed();
    visit.diseaseCode = txtDisease->text().trimmed();
    if (visit.diseaseCode.isEmpty())
        visit.newDiseaseName = cboDisease->currentText().trimmed();
    visit.clientCode = m_lab ? txtClient->text().trimmed() : QString();
    visit.receiptByCode = txtReceiptByCode->text();
    visit.remarks = txtRemarks->text();
    visit.discount = core::Money::fromDouble(core::Val(txtDiscount->text()));
    for (int row = 1; row < msgProcedure->Rows(); ++row) {
        const kit::ChargeGrid::Line line = msgProcedure->line(row);
        visit.lines.append({line.description, line.amount, line.code, line.kind, line.centre});
    }
    return visit;
}

bool frmOutDoorAll::blnSave()
{
    core::SaveChecks findings;
    ui::guard(u"blnSave"_s, [this, &findings] {
        if (txtName->text().isEmpty())
            findings.fail(tr("Name cannot be blank"), txtName);
        if (rules().addressRequired && txtAdd1->text().isEmpty())
            findings.fail(tr("Address cannot be blank"), cboAddress);
        bool described = false;
        for (int row = 1; row < msgProcedure->Rows(); ++row)
            described =
                described
                || !msgProcedure->TextMatrix(row, kit::ChargeGrid::Description).trimmed().isEmpty();
        if (!described)
            findings.fail(tr("No Procedure exists"), msgProcedure);
    });
    return findings.report();
}

void frmOutDoorAll::writeDocument()
{
    m_entry->hideBoxes();
    const Visit visit = visitOnDesk();
    m_saved = SaveOutDoorProcedure(db::connection(), tables(), visit, stampFromGlobals());
    // The desk shows the numbers the visit got.
    txtNewSnoYear->setText(m_saved.numbers.snoYear);
    txtMonth->setText(m_saved.numbers.snoMonth);
    txtPatientCode->setText(m_saved.numbers.patientCode);
    txtOldPatientCode->setText(m_saved.numbers.oldPatientCode);
    txtRegistrationCode->setText(m_saved.numbers.registrationCode);
    if (!m_saved.registrationNo.isEmpty())
        txtRegistrationNo->setText(m_saved.registrationNo);
    txtDisease->setText(m_saved.diseaseCode);
    setLoaded(keyOf(m_saved.numbers.identity()));
}

void frmOutDoorAll::cmdSave_Click()
{
    saveDocument();
}

void frmOutDoorAll::afterSave()
{
    const VisitIdentity saved = m_saved.numbers.identity();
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

void frmOutDoorAll::printReceipt()
{
    reports::PrintReport(m_lab ? labBillDocument : billDocument, this);
}

void frmOutDoorAll::cmdPrint_Click()
{
    if (txtNewSnoYear->text().trimmed().isEmpty()) {
        ui::messages().notify(tr("Select Patient for bill"));
        return;
    }
    if (!ui::messages().confirm(tr("Print Bill"), ui::Answer::No))
        return;
    const ui::BusyCursor busy;
    const double seconds = core::Val(txtPrintInterval->text());
    if (m_lab || core::globals().gblnReceiptOnDOSPrinter || seconds <= 0) {
        printReceipt();
        return;
    }
    // The visit on the desk now is what prints, whatever the desk shows when the time is up.
    m_printing = identityOnDesk();
    timerPrint->start(int(seconds * 1000));
}

void frmOutDoorAll::timerPrint_Timer()
{
    timerPrint->stop();
    if (core::Val(txtPrintInterval->text()) > 0)
        printVisit(m_printing);
    m_printing.reset();
}

void frmOutDoorAll::printVisit(const std::optional<VisitIdentity> &visit)
{
    if (!visit)
        return;
    const auto shown = identityOnDesk();
    if (mode() == View && shown && shown->snoYear == visit->snoYear
        && shown->fYear == visit->fYear) {
        printReceipt();
        return;
    }
    // Another visit, or none, stands on the desk now: a desk of its own, never shown, holds
    // the visit for the printed document.
    core::OpenFor openFor;
    openFor.mode = m_lab ? u"lab"_s : QString();
    openFor.patientCode = visit->patientCode;
    openFor.documentNo = visit->snoYear;
    openFor.year = visit->fYear;
    frmOutDoorAll holder(openFor);
    holder.printReceipt();
}

void frmOutDoorAll::printRegistrationCard(const VisitIdentity &visit)
{
    core::OpenFor openFor;
    openFor.mode = m_lab ? u"lab"_s : QString();
    openFor.patientCode = visit.patientCode;
    openFor.documentNo = visit.snoYear;
    openFor.year = visit.fYear;
    core::openWindow(u"frmRptPatientRecord1"_s, openFor);
}

void frmOutDoorAll::cmdRegistrationCard_Click()
{
    if (const auto visit = identityOnDesk())
        printRegistrationCard(*visit);
}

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
    if (!modeRight(View) || !rules().chargeButtons)
        return;
    // The admission form takes the visit's patient; the desk keeps its visit.
    core::OpenFor openFor;
    openFor.patientCode = txtPatientCode->text();
    openFor.documentNo = txtYear->text();
    if (const auto &loaded = loadedDocument())
        openFor.year = loaded->year;
    openFor.mode = u"outdoor"_s;
    core::openWindow(u"frmIndoorPatient"_s, openFor);
}

void frmOutDoorAll::cmdModiy_Click()
{
    setFormMode(Modify);
    cboSalutation->setFocus();
}

void frmOutDoorAll::cmdCancel_Click()
{
    setLoaded(std::nullopt);
    m_blnFound = false;
    setFormMode(View);
    clearForm();
    txtNewSnoYear->setFocus();
}

void frmOutDoorAll::cmdClose_Click()
{
    if (m_entry->isHelpShown()) {
        m_entry->hideBoxes();
        msgProcedure->setFocus();
        return;
    }
    if (m_refHelp->isShown()) {
        m_refHelp->hide();
        txtRef->clear();
        txtRefCode->clear();
        return;
    }
    core::closeFormWindow(this);
}

void frmOutDoorAll::navigate(const std::function<QString()> &serial)
{
    if (!mayLeaveEntry())
        return;
    m_entry->hideBoxes();
    QString number;
    ui::guard(u"navigate"_s, [&] { number = serial(); });
    txtNewSnoYear->setText(number);
    FindPatientNo();
    setFormMode(View);
}

void frmOutDoorAll::cmdPrevious_Click()
{
    const double from = core::Val(txtNewSnoYear->text());
    if (from > 1) {
        navigate([this, from] {
            return getPreviousNo(db::connection(), tables(), core::globals().gstrCurrentYear, from);
        });
    } else if (txtNewSnoYear->text().trimmed().isEmpty()) {
        cmdLast->click();
    }
}

} // namespace outdoor

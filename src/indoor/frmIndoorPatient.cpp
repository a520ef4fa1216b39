#include "frmIndoorPatient.h"

#include "bed_store.h"
#include "settlement.h"

#include <core/calc/bed_events.h>
#include <core/data/lookups.h>
#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <core/text/conversions.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/settings/clock.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>
#include <reports/print_report.h>

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <kit/data_combo.h>
#include <kit/entry/choice_lists.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/save_checks.h>
#include <kit/entry/window_placement.h>
#include <kit/pick/master_picker.h>
#include <kit/save.h>
#include <kit/window_opening.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

const QString builtInUser = u"0000000000"_s;
const QString timeFormat = u"HH:mm"_s;

QFrame *frame(const QString &name)
{
    return ui::named(new QFrame, name);
}

QLineEdit *box(const QString &name, int maxLength = 0)
{
    auto *edit = ui::named(new QLineEdit, name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

QComboBox *combo(const QString &name, bool editable = false)
{
    auto *list = ui::named(new QComboBox, name);
    list->setEditable(editable);
    if (editable)
        list->setInsertPolicy(QComboBox::NoInsert);
    return list;
}

QDateEdit *datePicker(const QString &name)
{
    auto *picker = ui::named(new QDateEdit, name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(clock::dateFormat());
    return picker;
}

QLineEdit *timeBox(const QString &name)
{
    auto *edit = ui::named(new QLineEdit, name);
    edit->setInputMask(u"99:99;_"_s);
    return edit;
}

QString nameOf(const QString &table, const QString &code)
{
    if (code.trimmed().isEmpty())
        return {};
    return core::orEmpty::searchInConnection(table, db::connection(), u"Code"_s, code, u"Name"_s)
        .toString();
}

QFormLayout *formIn(QFrame *holder)
{
    auto *layout = new QFormLayout(holder);
    layout->setContentsMargins(2, 2, 2, 2);
    return layout;
}

// Two controls on one row; the one named grows.
QWidget *pair(QWidget *first, QWidget *second, bool secondGrows = false)
{
    auto *both = new QWidget;
    auto *row = new QHBoxLayout(both);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(first, secondGrows ? 0 : 1);
    row->addWidget(second, secondGrows ? 1 : 0);
    return both;
}

} // namespace

frmIndoorPatient::frmIndoorPatient(const core::OpenFor &openFor, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"frmIndoorPatient"_s);
    setWindowTitle(tr("Indoor Patient"));
    buildControls();
    Form_Load();
    applyOpening(openFor);
}

frmIndoorPatient::~frmIndoorPatient() = default;

void frmIndoorPatient::buildControls()
{
    fraYearlySlNo = frame(u"fraYearlySlNo"_s);
    txtYear = box(u"txtYear"_s, 4);
    txtRegNo = box(u"txtRegNo"_s, 10);
    fraNewSerialNo = frame(u"fraNewSerialNo"_s);
    txtIPDNo = box(u"txtIPDNo"_s, 10);
    fraMonthlySlNo = frame(u"fraMonthlySlNo"_s);
    fraDate = frame(u"fraDate"_s);
    dtpAdmDate = datePicker(u"dtpAdmDate"_s);
    fraAdmissionTime = frame(u"fraAdmissionTime"_s);
    mskAdmTime = timeBox(u"mskAdmTime"_s);
    fraDischarge = frame(u"fraDischarge"_s);
    txtDiscDate = box(u"txtDiscDate"_s);
    dtpDiscDate = datePicker(u"dtpDiscDate"_s);
    mskDiscTime = timeBox(u"mskDiscTime"_s);
    fraDetail = frame(u"fraDetail"_s);
    cboSalutation = combo(u"cboSalutation"_s);
    txtName = box(u"txtName"_s, 50);
    txtFHName = box(u"txtFHName"_s, 50);
    txtAge = box(u"txtAge"_s, 5);
    cboPeriod = combo(u"cboPeriod"_s);
    cboSex = combo(u"cboSex"_s);
    cboAddress = combo(u"cboAddress"_s, true);
    txtAdd1 = box(u"txtAdd1"_s);
    txtAdd2 = box(u"txtAdd2"_s, 40);
    txtAdd3 = box(u"txtAdd3"_s, 40);
    txtPin = box(u"txtPin"_s, 6);
    txtPhone = box(u"txtPhone"_s, 15);
    cboDisease = combo(u"cboDisease"_s, true);
    txtDisease = box(u"txtDisease"_s);
    fraDr = frame(u"fraDr"_s);
    txtConsultant = box(u"txtConsultant"_s);
    txtConCode = box(u"txtConCode"_s);
    txtRef = box(u"txtRef"_s);
    txtRefCode = box(u"txtRefCode"_s);
    fraWard = frame(u"fraWard"_s);
    dbcboWard = ui::named(new kit::DataCombo, u"dbcboWard"_s);
    dbcboBed = ui::named(new kit::DataCombo, u"dbcboBed"_s);
    fraDiagnosis = frame(u"fraDiagnosis"_s);
    txtCondition = box(u"txtCondition"_s);
    txtProvisionalDiagnosis = box(u"txtProvisionalDiagnosis"_s, 50);
    txtFinalDiagnosis = box(u"txtFinalDiagnosis"_s, 50);
    txtOperativeProcedure = box(u"txtOperativeProcedure"_s, 50);
    fraResult = frame(u"fraResult"_s);
    txtResult = box(u"txtResult"_s, 50);
    txtOutcomeDelivery = box(u"txtOutcomeDelivery"_s, 50);
    fraAdmitted = frame(u"fraAdmitted"_s);
    txtAdmittedBy = box(u"txtAdmittedBy"_s);
    txtAdmCode = box(u"txtAdmCode"_s);
    fraDischarged = frame(u"fraDischarged"_s);
    txtDischargedBy = box(u"txtDischargedBy"_s);
    txtDiscCode = box(u"txtDiscCode"_s);
    fraRemark = frame(u"fraRemark"_s);
    txtRemarks = box(u"txtRemarks"_s, 100);
    txtCode = box(u"txtCode"_s);
    fraPreviousNext = frame(u"fraPreviousNext"_s);
    cmdFirst = ui::commandButton(u"|<"_s, u"cmdFirst"_s);
    cmdPrevious = ui::commandButton(u"<"_s, u"cmdPrevious"_s);
    cmdNext = ui::commandButton(u">"_s, u"cmdNext"_s);
    cmdLast = ui::commandButton(u">|"_s, u"cmdLast"_s);
    msgHelpCon = kit::MasterPicker::makeList(this, u"msgHelpCon"_s);
    msgHelpRef = kit::MasterPicker::makeList(this, u"msgHelpRef"_s);
    msgHelpAdm = kit::MasterPicker::makeList(this, u"msgHelpAdm"_s);
    msgHelpDisc = kit::MasterPicker::makeList(this, u"msgHelpDisc"_s);
    cmdSave = ui::commandButton(tr("&Save"), u"cmdSave"_s, QStyle::SP_DialogSaveButton);
    cmdCancel = ui::commandButton(tr("&Cancel"), u"cmdCancel"_s, QStyle::SP_DialogCancelButton);
    cmdClose = ui::commandButton(tr("&Close"), u"cmdClose"_s, QStyle::SP_DialogCloseButton);
    cmdModify = ui::commandButton(tr("&Modify"), u"cmdModify"_s, QStyle::SP_FileDialogDetailedView);
    cmdDischarge = ui::commandButton(tr("&Discharge"), u"cmdDischarge"_s, QStyle::SP_ArrowRight);
    cmdTicket = ui::commandButton(tr("&Ticket"), u"cmdTicket"_s, QStyle::SP_FileIcon);
    cmdPrint = ui::commandButton(tr("&Print"), u"cmdPrint"_s, QStyle::SP_FileDialogContentsView);
    cmdFinalBill = ui::commandButton(
        tr("Print Final Bill"), u"cmdFinalBill"_s, QStyle::SP_FileDialogContentsView);
    cmdViewFinalBill = ui::commandButton(
        tr("View Final Bill"), u"cmdViewFinalBill"_s, QStyle::SP_FileDialogInfoView);

    for (QLineEdit *hidden :
         {txtCode, txtAdd1, txtDisease, txtConCode, txtRefCode, txtAdmCode, txtDiscCode})
        hidden->hide();
    for (auto *edit : {mskAdmTime,
                       txtName,
                       txtFHName,
                       txtAge,
                       txtAdd1,
                       txtAdd2,
                       txtAdd3,
                       txtPin,
                       txtPhone,
                       txtIPDNo,
                       txtCondition,
                       txtProvisionalDiagnosis,
                       txtFinalDiagnosis,
                       txtOperativeProcedure,
                       txtResult,
                       txtOutcomeDelivery,
                       txtRemarks})
        kit::selectWholeTextOnFocus(edit);

    auto *yearly = formIn(fraYearlySlNo);
    yearly->addRow(tr("Year:"), txtYear);
    yearly->addRow(tr("Reg. No.:"), txtRegNo);
    formIn(fraNewSerialNo)->addRow(tr("I.P.D. no.:"), txtIPDNo);
    formIn(fraDate)->addRow(tr("Adm. Date:"), dtpAdmDate);
    formIn(fraAdmissionTime)->addRow(tr("Time:"), mskAdmTime);
    auto *discharge = formIn(fraDischarge);
    discharge->addRow(tr("Disc. Date:"), pair(txtDiscDate, dtpDiscDate));
    discharge->addRow(tr("Time:"), mskDiscTime);
    auto *detail = formIn(fraDetail);
    detail->addRow(tr("Name:"), pair(cboSalutation, txtName, true));
    detail->addRow(tr("F/H Name:"), txtFHName);
    detail->addRow(tr("Age:"), pair(txtAge, cboPeriod));
    detail->addRow(tr("Sex:"), cboSex);
    detail->addRow(tr("Address:"), cboAddress);
    detail->addRow(QString(), txtAdd2);
    detail->addRow(QString(), txtAdd3);
    detail->addRow(tr("Pin:"), txtPin);
    detail->addRow(tr("Phone:"), txtPhone);
    detail->addRow(tr("Disease :"), cboDisease);
    auto *doctors = formIn(fraDr);
    doctors->addRow(tr("Consultant: Dr."), txtConsultant);
    doctors->addRow(tr("Ref.: Dr."), txtRef);
    auto *ward = formIn(fraWard);
    ward->addRow(tr("Ward:"), dbcboWard);
    ward->addRow(tr("Bed:"), dbcboBed);
    auto *diagnosis = formIn(fraDiagnosis);
    diagnosis->addRow(tr("Condition:"), txtCondition);
    diagnosis->addRow(tr("Prov. Diagnosis:"), txtProvisionalDiagnosis);
    diagnosis->addRow(tr("Final Diagnosis:"), txtFinalDiagnosis);
    diagnosis->addRow(tr("Op. Procedure:"), txtOperativeProcedure);
    auto *result = formIn(fraResult);
    result->addRow(tr("Result:"), txtResult);
    result->addRow(tr("Outcome of Delivery:"), txtOutcomeDelivery);
    formIn(fraAdmitted)->addRow(tr("Admitted by:"), txtAdmittedBy);
    formIn(fraDischarged)->addRow(tr("Discharged by:"), txtDischargedBy);
    fraRemark->setFrameShape(QFrame::StyledPanel);
    formIn(fraRemark)->addRow(tr("Remarks:"), txtRemarks);
    auto *navigation = new QHBoxLayout(fraPreviousNext);
    navigation->setContentsMargins(0, 0, 0, 0);
    for (auto *command : {cmdFirst, cmdPrevious, cmdNext, cmdLast})
        navigation->addWidget(command);

    auto *grid = new QGridLayout;
    grid->addWidget(fraYearlySlNo, 0, 0);
    grid->addWidget(fraNewSerialNo, 0, 1);
    grid->addWidget(fraDate, 1, 0);
    grid->addWidget(fraAdmissionTime, 1, 1);
    grid->addWidget(fraDischarge, 2, 0, 1, 2);
    grid->addWidget(fraDetail, 3, 0, 4, 1);
    grid->addWidget(fraDr, 3, 1);
    grid->addWidget(fraWard, 4, 1);
    grid->addWidget(fraDiagnosis, 5, 1);
    grid->addWidget(fraResult, 6, 1);
    grid->addWidget(fraAdmitted, 7, 0);
    grid->addWidget(fraDischarged, 7, 1);
    grid->addWidget(fraRemark, 8, 0, 1, 2);
    auto *commands = new QHBoxLayout;
    commands->addWidget(fraPreviousNext);
    commands->addStretch();
    for (auto *command : {cmdModify,
                          cmdDischarge,
                          cmdTicket,
                          cmdPrint,
                          cmdFinalBill,
                          cmdViewFinalBill,
                          cmdSave,
                          cmdCancel,
                          cmdClose})
        commands->addWidget(command);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(txtCode);
    layout->addWidget(txtAdd1);
    layout->addWidget(txtDisease);
    layout->addWidget(fraMonthlySlNo);
    for (auto *code : {txtConCode, txtRefCode, txtAdmCode, txtDiscCode})
        layout->addWidget(code);
    layout->addLayout(commands);

    // A name box choosing a row of a master: in capitals, its code in the hidden code box.
    const auto pick = [this](QLineEdit *name,
                             QLineEdit *code,
                             ui::FlexGrid *list,
                             kit::PickerOptions options,
                             int maxLength) {
        name->setMaxLength(maxLength);
        kit::typeInCapitals(name);
        kit::selectWholeTextOnFocus(name);
        code->hide();
        list->setStyleSheet(u"QTableWidget { font: bold 9pt \"Arial\"; color: palette(base);"
                            " background: blue; } QTableWidget::item:selected { color: blue;"
                            " background: palette(base); }"_s);
        auto *picker = new kit::MasterPicker(name, list, std::move(options));
        picker->writeCodeTo(code);
        m_pickers << picker;
    };
    const auto belowOrAbove = [](kit::PickSource source, bool above) {
        kit::PickerOptions options;
        options.source = std::move(source);
        options.opensAbove = above;
        options.keepsHighlightInView = !above;
        options.shownRows = 7;
        return options;
    };
    pick(txtConsultant,
         txtConCode,
         msgHelpCon,
         belowOrAbove({u"Doctor"_s, {u"Consultant = ?", {1}}}, false),
         50);
    pick(txtRef, txtRefCode, msgHelpRef, belowOrAbove({u"Doctor"_s}, false), 50);
    pick(txtAdmittedBy,
         txtAdmCode,
         msgHelpAdm,
         belowOrAbove({u"User"_s, {u"Code <> ?", {builtInUser}}}, true),
         40);
    pick(txtDischargedBy,
         txtDiscCode,
         msgHelpDisc,
         belowOrAbove({u"User"_s, {u"Code <> ?", {builtInUser}}}, true),
         40);

    connect(dbcboWard, &kit::DataCombo::boundChanged, this, &frmIndoorPatient::dbcboWard_Change);
    connect(cmdFirst, &QPushButton::clicked, this, &frmIndoorPatient::cmdFirst_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmIndoorPatient::cmdPrevious_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmIndoorPatient::cmdNext_Click);
    connect(cmdLast, &QPushButton::clicked, this, &frmIndoorPatient::cmdLast_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmIndoorPatient::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmIndoorPatient::cmdCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmIndoorPatient::closeWindow);
    connect(cmdModify, &QPushButton::clicked, this, &frmIndoorPatient::cmdModify_Click);
    connect(cmdDischarge, &QPushButton::clicked, this, &frmIndoorPatient::cmdDischarge_Click);
    connect(cmdTicket, &QPushButton::clicked, this, &frmIndoorPatient::cmdTicket_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmIndoorPatient::cmdPrint_Click);
    connect(cmdFinalBill, &QPushButton::clicked, this, &frmIndoorPatient::cmdFinalBill_Click);
    connect(
        cmdViewFinalBill, &QPushButton::clicked, this, &frmIndoorPatient::cmdViewFinalBill_Click);
    for (QObject *watched : {static_cast<QObject *>(this),
                             static_cast<QObject *>(dtpAdmDate),
                             static_cast<QObject *>(txtIPDNo),
                             static_cast<QObject *>(cboAddress),
                             static_cast<QObject *>(cboDisease)})
        watched->installEventFilter(this);
}

void frmIndoorPatient::Form_Load()
{
    ui::guard(u"Form_Load"_s, [this] {
        const auto &rights = core::rights();
        const auto inDoor = rights.facility(QString::fromLatin1(core::inDoorCode));
        m_blnRightEdit = inDoor.EditR;
        m_blnRightAdd = inDoor.AddR;
        const auto other = rights.other();
        m_blnRightDischarge = other.Discharge;
        m_blnRightDischargeTicket = other.DischargeTicket;
        m_blnRightViewFinalBill = other.ViewFinalBill;
        m_blnRightPrintFinalBill = other.PrintFinalBill;
        kit::fillSex(cboSex);
        kit::fillSalutation(cboSalutation);
        kit::fillPeriod(cboPeriod);
        fillDiseaseCombo();
        fillAddressCombo();
        const auto &globals = core::globals();
        txtYear->setText(globals.gstrCurrentYear);
        txtCode->setText(expectedPatientCode(db::connection()));
        txtIPDNo->setText(expectedIpdNo(db::connection(), globals.gstrCurrentYear));
        m_proposedIpdNo = txtIPDNo->text();
        dtpAdmDate->setDate(globals.gdtmToday);
        mskAdmTime->setText(clock::now().time().toString(timeFormat));
        QList<kit::DataCombo::Row> wards;
        for (const auto &row : wardChoices(db::connection()))
            wards.append({row.code, row.shortName});
        dbcboWard->setRows(wards);
        for (auto *field : std::as_const(m_pickers))
            field->fill(db::connection());
    });
    // What the discharge date shows before the first discharge.
    dtpDiscDate->hide();
    mskDiscTime->clear();
    m_blnFindOnFocus = true;
    m_blnAdmit = true;
    m_blnNewEntry = true;
    m_blnDischarge = false;
    setForm(false);
}

void frmIndoorPatient::fillDiseaseCombo()
{
    cboDisease->setCurrentText(QString());
    auto rows = db::run(db::connection(), u"SELECT Name FROM Disease ORDER BY Name"_s);
    while (rows.next())
        cboDisease->addItem(db::text(rows, 0));
    cboDisease->setCurrentIndex(-1);
}

void frmIndoorPatient::fillAddressCombo()
{
    cboAddress->setCurrentText(QString());
    auto rows = db::run(db::connection(), u"SELECT DISTINCT Add1 FROM Indoor ORDER BY Add1"_s);
    while (rows.next())
        cboAddress->addItem(db::text(rows, 0));
    cboAddress->setCurrentIndex(-1);
}

// The openers' routes: the bed map's Admit (ward and bed fixed), its Discharge (the stay in the
// bed, in discharge mode) and an outdoor desk's Admit (its visit and patient code).
void frmIndoorPatient::applyOpening(const core::OpenFor &openFor)
{
    const auto &globals = core::globals();
    if (openFor.mode == core::OpenMode::Discharge) {
        m_directIndoor = true;
        dbcboWard->setBoundText(openFor.ward);
        dbcboBed->setBoundText(openFor.bedCode);
        dtpAdmDate->setDate(globals.gdtmToday);
        txtIPDNo->setText(openFor.ipdNo);
        txtYear->setText(openFor.year);
        getStoredData();
        if (m_blnFound)
            cmdDischarge_Click();
        m_directIndoor = false;
        return;
    }
    if (openFor.mode == core::OpenMode::Outdoor) {
        txtRegNo->setText(openFor.documentNo);
        if (!openFor.year.isEmpty())
            txtYear->setText(openFor.year);
        dtpAdmDate->setDate(globals.gdtmToday);
        txtCode->setText(openFor.patientCode);
        m_deskCode = true;
        setForm(true);
        return;
    }
    if (openFor.direct && !openFor.bedCode.isEmpty()) {
        m_directAdmit = true;
        dbcboWard->setBoundText(openFor.ward);
        dbcboBed->setBoundText(openFor.bedCode);
        dtpAdmDate->setDate(globals.gdtmToday);
        setForm(true);
        txtRegNo->setFocus();
        fraPreviousNext->setEnabled(false);
    }
}

void frmIndoorPatient::reopenFor(const core::OpenFor &openFor)
{
    applyOpening(openFor);
}

void frmIndoorPatient::setForm(bool blnEnableVisible)
{
    ui::guard(u"setForm"_s, [&] {
        const QList<QFrame *> frames{fraYearlySlNo,
                                     fraNewSerialNo,
                                     fraDetail,
                                     fraDischarge,
                                     fraAdmissionTime,
                                     fraDate,
                                     fraDr,
                                     fraWard,
                                     fraDiagnosis,
                                     fraResult,
                                     fraAdmitted,
                                     fraDischarged};
        const auto enable = [](std::initializer_list<QFrame *> list, bool on) {
            for (auto *f : list)
                f->setEnabled(on);
        };
        if (blnEnableVisible) {
            if (m_blnAdmit && m_blnDischarged) {
                for (auto *f : frames)
                    f->setEnabled(f != fraNewSerialNo);
            } else if (m_blnAdmit) {
                enable(
                    {fraYearlySlNo, fraDetail, fraAdmissionTime, fraDr, fraDiagnosis, fraAdmitted},
                    true);
                enable({fraDischarge, fraDate, fraResult, fraDischarged}, false);
                enable({fraNewSerialNo, fraWard}, !m_directAdmit);
            } else if (m_blnDischarge) {
                enable({fraDischarge, fraDiagnosis, fraResult, fraDischarged}, true);
                enable({fraNewSerialNo,
                        fraDetail,
                        fraAdmissionTime,
                        fraDate,
                        fraDr,
                        fraWard,
                        fraAdmitted},
                       false);
                fraYearlySlNo->setEnabled(!m_directIndoor);
            }
        }
        fraRemark->setEnabled(blnEnableVisible);
        if (!blnEnableVisible) {
            for (auto *f : frames)
                f->setEnabled(f == fraYearlySlNo || f == fraNewSerialNo);
        }
        cmdSave->setVisible(blnEnableVisible);
        cmdCancel->setVisible(blnEnableVisible);
        cmdClose->setVisible(!blnEnableVisible);
        m_escapeButton = blnEnableVisible ? cmdCancel : cmdClose;
        if (m_blnNewEntry) {
            fraYearlySlNo->setEnabled(!m_directIndoor);
            fraDate->setEnabled(true);
        }
        const bool browsing = !blnEnableVisible && m_blnFound;
        if (!browsing) {
            for (auto *command :
                 {cmdModify, cmdDischarge, cmdTicket, cmdFinalBill, cmdViewFinalBill, cmdPrint})
                command->hide();
            return;
        }
        cmdModify->setVisible(m_blnRightEdit);
        cmdDischarge->setVisible(m_blnRightDischarge && !m_blnDischarged);
        cmdTicket->setVisible(m_blnRightDischargeTicket);
        cmdPrint->show();
        cmdCancel->show();
        cmdClose->hide();
        m_escapeButton = cmdCancel;
    });
}

void frmIndoorPatient::EmptyScreen()
{
    ui::guard(u"EmptyScreen"_s, [this] {
        const auto &globals = core::globals();
        txtCode->setText(expectedPatientCode(db::connection()));
        m_deskCode = false;
        txtRegNo->clear();
        txtIPDNo->setText(expectedIpdNo(db::connection(), globals.gstrCurrentYear));
        m_proposedIpdNo = txtIPDNo->text();
        dtpAdmDate->setDate(globals.gdtmToday);
        mskAdmTime->setText(clock::now().time().toString(timeFormat));
        dtpDiscDate->hide();
        txtDiscDate->show();
        txtDiscDate->clear();
        mskDiscTime->clear();
        for (auto *list : {cboSalutation, cboPeriod, cboSex})
            list->setCurrentIndex(-1);
        for (auto *edit : {txtName,
                           txtAge,
                           txtFHName,
                           txtAdd1,
                           txtAdd2,
                           txtAdd3,
                           txtPin,
                           txtPhone,
                           txtAdmCode,
                           txtAdmittedBy,
                           txtDiscCode,
                           txtDischargedBy,
                           txtDisease})
            edit->clear();
        cboAddress->setCurrentText(QString());
        cboDisease->setCurrentText(QString());
        if (!m_directAdmit) {
            dbcboWard->setBoundText(QString());
            dbcboBed->setBoundText(QString());
        }
        for (auto *edit : {txtConCode,
                           txtConsultant,
                           txtRef,
                           txtRefCode,
                           txtCondition,
                           txtProvisionalDiagnosis,
                           txtFinalDiagnosis,
                           txtOperativeProcedure,
                           txtResult,
                           txtOutcomeDelivery,
                           txtRemarks})
            edit->clear();
    });
}

void frmIndoorPatient::dbcboWard_Change()
{
    ui::guard(u"dbcboWard_Change"_s, [this] {
        QList<kit::DataCombo::Row> beds;
        if (!dbcboWard->boundText().isEmpty()) {
            for (const auto &bed : admissionBeds(db::connection(),
                                                 dbcboWard->boundText(),
                                                 m_directIndoor,
                                                 core::currentEdition().admissionBedsVisibleOnly,
                                                 m_strStoredBed))
                beds.append({bed.code, bed.shortName});
        }
        dbcboBed->setRows(beds);
    });
}

// A known place takes its known spelling; the box's text is the first address line.
void frmIndoorPatient::cboAddress_Validate()
{
    const QString typed = cboAddress->currentText();
    for (int i = 0; i < cboAddress->count(); ++i) {
        if (cboAddress->itemText(i).compare(typed, Qt::CaseInsensitive) == 0) {
            cboAddress->setCurrentText(cboAddress->itemText(i));
            break;
        }
    }
    txtAdd1->setText(cboAddress->currentText());
}

// Only a known disease stays, with its code.
void frmIndoorPatient::cboDisease_Validate()
{
    const QString typed = cboDisease->currentText();
    txtDisease->clear();
    for (int i = 0; i < cboDisease->count(); ++i) {
        if (cboDisease->itemText(i).compare(typed, Qt::CaseInsensitive) != 0)
            continue;
        cboDisease->setCurrentText(cboDisease->itemText(i));
        ui::guard(u"cboDisease_Validate"_s, [this] {
            auto rows = db::run(db::connection(),
                                u"SELECT Code FROM Disease WHERE Name = ? ORDER BY Name"_s,
                                {cboDisease->currentText()});
            while (rows.next())
                txtDisease->setText(db::text(rows, 0));
        });
        return;
    }
    cboDisease->setCurrentText(QString());
}

void frmIndoorPatient::showAdmission(const Admission &a)
{
    txtName->setText(a.name);
    txtAge->setText(a.age);
    cboSex->setCurrentIndex(kit::getSex(a.sex));
    cboSalutation->setCurrentIndex(kit::getSalutation(a.salutation));
    cboPeriod->setCurrentIndex(kit::getPeriod(a.agePeriod));
    txtFHName->setText(a.fhName);
    txtAdd1->setText(a.add1);
    cboAddress->setCurrentText(a.add1);
    txtAdd2->setText(a.add2);
    txtAdd3->setText(a.add3);
    txtPin->setText(a.pin);
    txtDisease->setText(a.diseaseCode);
    cboDisease->setCurrentText(nameOf(u"Disease"_s, a.diseaseCode));
    txtPhone->setText(a.phone);
    txtRemarks->setText(a.remark);
    txtCode->setText(a.code);
    txtIPDNo->setText(a.ipdNo);
    txtRegNo->setText(a.regNo);
    if (a.admDate.isValid())
        dtpAdmDate->setDate(a.admDate);
    if (a.discDate.isValid()) {
        dtpDiscDate->setDate(a.discDate);
        dtpDiscDate->show();
        txtDiscDate->hide();
        m_blnDischarged = true;
    } else {
        dtpDiscDate->hide();
        txtDiscDate->show();
    }
    cmdFinalBill->setVisible(m_blnDischarged && m_blnRightPrintFinalBill);
    cmdViewFinalBill->setVisible(m_blnDischarged && m_blnRightViewFinalBill);
    mskAdmTime->setText(a.admTime.toString(timeFormat));
    const bool discTime = a.discTime.isValid() && (a.discTime.hour() + a.discTime.minute()) > 0;
    mskDiscTime->setText(discTime ? a.discTime.toString(timeFormat) : QString());
    txtCondition->setText(a.admCondition);
    txtResult->setText(a.resultCondition);
    txtOutcomeDelivery->setText(a.outcomeDelivery);
    txtAdmittedBy->setText(nameOf(u"User"_s, a.admBy));
    txtDischargedBy->setText(nameOf(u"User"_s, a.discBy));
    txtDiscCode->setText(a.discBy);
    txtProvisionalDiagnosis->setText(a.provDiag);
    txtFinalDiagnosis->setText(a.finalDiag);
    txtOperativeProcedure->setText(a.operativeProcedure);
    m_strStoredBed = a.bed;
    if (!m_directIndoor) {
        dbcboWard->setBoundText(
            core::orEmpty::searchInConnection(
                u"Room"_s, db::connection(), u"Code"_s, a.room, u"RoomTypeCode"_s)
                .toString());
        dbcboWard_Change();
        dbcboBed->setBoundText(a.bed);
    }
    txtRef->setText(nameOf(u"Doctor"_s, a.refCode));
    txtRefCode->setText(a.refCode);
    txtConsultant->setText(nameOf(u"Doctor"_s, a.consultant));
    txtConCode->setText(a.consultant);
}

void frmIndoorPatient::getStoredData()
{
    m_strStoredBed.clear();
    m_blnDischarged = false;
    ui::guard(u"getStoredData"_s, [this] {
        const auto found =
            findAdmission(db::connection(), txtRegNo->text(), txtIPDNo->text(), txtYear->text());
        if (!found) {
            const QString typed = txtRegNo->text();
            EmptyScreen();
            txtRegNo->setText(typed);
            m_blnFound = false;
            return;
        }
        m_blnFound = true;
        m_loadedYear = found->year;
        showAdmission(*found);
    });
}

void frmIndoorPatient::getDataFromOutDoor()
{
    ui::guard(u"getDataFromOutDoor"_s, [this] {
        const auto visit = outdoorVisit(db::connection(), txtRegNo->text(), txtYear->text());
        if (visit) {
            txtName->setText(visit->name);
            txtAge->setText(visit->age);
            cboSex->setCurrentIndex(kit::getSex(visit->sex));
            cboSalutation->setCurrentIndex(kit::getSalutation(visit->salutation));
            cboPeriod->setCurrentIndex(kit::getPeriod(visit->agePeriod));
            txtFHName->setText(visit->fhName);
            txtAdd1->setText(visit->add1);
            cboAddress->setCurrentText(visit->add1);
            txtAdd2->setText(visit->add2);
            txtAdd3->setText(visit->add3);
            txtDisease->setText(visit->diseaseCode);
            cboDisease->setCurrentText(nameOf(u"Disease"_s, visit->diseaseCode));
            txtRegNo->setText(visit->regNo);
            txtYear->setText(visit->year);
            txtRefCode->setText(visit->refCode);
            txtRef->setText(nameOf(u"Doctor"_s, visit->refCode));
        }
        // The consultant of the visit's own patient.
        const QString consultant =
            outdoorConsultant(db::connection(), visit ? visit->code : txtCode->text());
        if (!consultant.isEmpty()) {
            txtConCode->setText(consultant);
            txtConsultant->setText(nameOf(u"Doctor"_s, consultant));
        }
    });
}

bool frmIndoorPatient::mayAdmit() const
{
    bool allowed = false;
    ui::guard(u"mayAdmit"_s, [&] {
        allowed = core::rights().may(QString::fromLatin1(core::inDoorCode), core::Right::Add);
    });
    if (!allowed)
        ui::messages().information(tr("You have no right to admit patients."));
    return allowed;
}

void frmIndoorPatient::dtpAdmDate_GotFocus()
{
    if (!m_blnFindOnFocus)
        return;
    const auto &edition = core::currentEdition();
    const auto startAdmission = [this] {
        if (!mayAdmit()) {
            setForm(false);
            return;
        }
        m_blnAdmit = true;
        setForm(true);
    };
    if (!txtRegNo->text().trimmed().isEmpty() || !txtIPDNo->text().trimmed().isEmpty()) {
        getStoredData();
        if (m_blnFound) {
            setForm(false);
            if (!m_directIndoor && m_blnRightEdit)
                cmdModify->setFocus();
        } else if (!txtRegNo->text().trimmed().isEmpty()) {
            getDataFromOutDoor();
            startAdmission();
        } else if (edition.lookUpAdmitsWithoutRegNo || core::globals().gblnAdmitPatientDirect) {
            startAdmission();
        } else {
            txtRegNo->setFocus();
        }
    } else if (m_directAdmit) {
        setForm(true);
    }
    m_blnFindOnFocus = false;
    fraDate->setEnabled(false);
}

bool frmIndoorPatient::blnSave()
{
    cboAddress_Validate();
    cboDisease_Validate();
    kit::SaveChecks checks;
    const auto fail = [&checks](const QString &message, QWidget *control) {
        // A blank line between the messages.
        checks.fail(checks.passed() ? message : u'\n' + message, control);
    };
    if (txtIPDNo->text().trimmed().isEmpty())
        fail(tr("IPD No. cannot be blank"), txtIPDNo);
    if (core::currentEdition().admissionNeedsRegNo && !core::globals().gblnAdmitPatientDirect
        && txtRegNo->text().isEmpty())
        fail(tr("Registration No. cannot be blank"), txtRegNo);
    if (txtName->text().isEmpty())
        fail(tr("Name cannot be blank"), txtName);
    if (txtAdd1->text().isEmpty())
        fail(tr("Address cannot be blank"), cboAddress);
    if (cboSex->currentIndex() < 0)
        fail(tr("Sex cannot be blank"), cboSex);
    if (dbcboBed->boundText().trimmed().isEmpty())
        fail(tr("Bed not selected"), dbcboBed);
    if (txtCondition->text().trimmed().isEmpty())
        fail(tr("Condition cannot be blank"), txtCondition);
    if (txtProvisionalDiagnosis->text().trimmed().isEmpty())
        fail(tr("Provisional Diagnosis cannot be blank"), txtProvisionalDiagnosis);
    return checks.report();
}

Admission frmIndoorPatient::onScreen() const
{
    Admission a;
    a.code = txtCode->text();
    a.ipdNo = txtIPDNo->text();
    a.year = m_loadedYear;
    a.regNo = txtRegNo->text();
    a.name = txtName->text();
    a.salutation = cboSalutation->currentText();
    a.fhName = txtFHName->text();
    a.age = txtAge->text();
    a.agePeriod = cboPeriod->currentText();
    a.sex = cboSex->currentText().left(1).toUpper();
    a.add1 = txtAdd1->text();
    a.add2 = txtAdd2->text();
    a.add3 = txtAdd3->text();
    a.pin = txtPin->text();
    a.phone = txtPhone->text();
    a.diseaseCode = txtDisease->text();
    a.admDate = dtpAdmDate->date();
    a.admTime = QTime::fromString(mskAdmTime->text(), timeFormat);
    if (m_blnDischarge) {
        a.discDate = dtpDiscDate->date();
        a.discTime = QTime::fromString(mskDiscTime->text(), timeFormat);
    }
    a.admCondition = txtCondition->text();
    a.provDiag = txtProvisionalDiagnosis->text();
    a.finalDiag = txtFinalDiagnosis->text();
    a.operativeProcedure = txtOperativeProcedure->text();
    a.resultCondition = txtResult->text();
    a.outcomeDelivery = txtOutcomeDelivery->text();
    a.consultant = txtConCode->text();
    a.refCode = txtRefCode->text();
    a.bed = dbcboBed->boundText();
    a.admBy = txtAdmCode->text();
    a.discBy = txtDiscCode->text();
    a.remark = txtRemarks->text();
    return a;
}

SavedBy frmIndoorPatient::savedBy() const
{
    const auto &globals = core::globals();
    return {
        globals.gstrUserCode, globals.gstrUserName, globals.gstrCurrentYear, globals.gintCoCode};
}

QDateTime frmIndoorPatient::dischargeMoment() const
{
    return {dtpDiscDate->date(), QTime::fromString(mskDiscTime->text(), timeFormat)};
}

// Writes the admission or the modification; false, with the reason told, when nothing was saved.
bool frmIndoorPatient::SaveIndoor()
{
    Admission admission = onScreen();
    if (!admission.admTime.isValid()) {
        ui::messages().notify(tr("Enter the time of admission as HH:MM."));
        mskAdmTime->setFocus();
        return false;
    }
    auto result = AdmitResult::NotFound;
    const bool adding = !m_blnFound;
    if (adding && !mayAdmit())
        return false;
    if (!adding && !core::rights().may(QString::fromLatin1(core::inDoorCode), core::Right::Edit)) {
        ui::messages().information(tr("You have no right to save here."));
        return false;
    }
    const QString shownIpdNo = admission.ipdNo;
    if (!kit::saveWith(u"SaveIndoor"_s, [&] {
            result = adding ? admitPatient(db::connection(),
                                           admission,
                                           m_deskCode,
                                           admission.ipdNo != m_proposedIpdNo,
                                           savedBy())
                            : modifyAdmission(db::connection(), admission, m_strOldBed, savedBy());
        }))
        return false;
    switch (result) {
    case AdmitResult::Admitted:
        break;
    case AdmitResult::BedTaken:
        ui::messages().notify(tr("Bed %1 was taken at another workstation meanwhile; nothing was "
                                 "saved. Choose another bed.")
                                  .arg(dbcboBed->currentText()));
        dbcboWard_Change();
        dbcboBed->setFocus();
        return false;
    case AdmitResult::IpdNoTaken:
        ui::messages().notify(tr("I.P.D. No. %1 is already given to another patient of the year; "
                                 "nothing was saved.")
                                  .arg(admission.ipdNo));
        txtIPDNo->setFocus();
        return false;
    case AdmitResult::NotFound:
        ui::messages().notify(tr("This admission is no longer stored; nothing was saved."));
        return false;
    }
    core::notifyBedsChanged();
    if (adding && admission.ipdNo != shownIpdNo)
        ui::messages().information(
            tr("The patient is admitted under I.P.D. No. %1.").arg(admission.ipdNo));
    // The advance receipt, taken at once when the receipt window is part of the program.
    core::OpenFor receipt;
    receipt.mode = core::OpenMode::Receipt;
    receipt.direct = true;
    receipt.closeAfterSave = true;
    receipt.bedCode = admission.bed;
    receipt.patientCode = admission.code;
    receipt.date = admission.admDate;
    receipt.right = core::OpeningRight::Add;
    kit::openWindowAndWait(u"frmIndoorReceipt"_s, receipt);
    return true;
}

bool frmIndoorPatient::saveDischarge()
{
    if (!blnSave())
        return false;
    if (!core::rights().may(core::OtherRight::Discharge)) {
        ui::messages().information(tr("You have no right to discharge patients."));
        return false;
    }
    const QDateTime discharge = dischargeMoment();
    if (!discharge.time().isValid()) {
        ui::messages().notify(tr("Enter the time of discharge as HH:MM."));
        mskDiscTime->setFocus();
        return false;
    }
    const Admission admission = onScreen();
    const auto &globals = core::globals();
    DischargeSettlement settlement(admission.code, admission.bed, discharge);
    bool dueBooked = false;
    if (globals.gblnDischargeWithoutClearingAccount) {
        const auto owed = settlement.balance();
        if (!owed)
            return false;
        if (owed->isPositive()
            && ui::messages().confirm(tr("Discharge Patient without clearing account"),
                                      ui::Answer::No)) {
            const auto due = settlement.balance();
            if (!due)
                return false;
            if (!kit::saveWith(u"cmdSave_Click"_s, [&] {
                    bookDueAfterDischarge(db::connection(), admission.code, *due, savedBy());
                }))
                return false;
            dueBooked = true;
        }
    }
    if (!settlement.settle(dueBooked))
        return false;
    const auto &edition = core::currentEdition();
    auto result = DischargeResult::NotFound;
    if (!kit::saveWith(u"SaveIndoor"_s, [&] {
            result = dischargePatient(
                db::connection(),
                admission,
                {globals.gblnPrepareFinalBillOnDischarge, edition.writesIncentiveAtDischarge},
                savedBy());
        }))
        return false;
    if (result == DischargeResult::NotFound) {
        ui::messages().notify(tr("This admission is no longer stored; nothing was saved."));
        return false;
    }
    if (result == DischargeResult::InvalidStay) {
        ui::messages().notify(tr("The patient's stay in his bed has no valid date or time of "
                                 "coming in. Nothing was saved."));
        return false;
    }
    core::notifyBedsChanged();
    if (edition.writesIncentiveAtDischarge
        && ui::messages().confirm(tr("Print Final Bill/Receipt"), ui::Answer::No))
        reports::PrintReport(edition.finalBillReport, this);
    return true;
}

// Back to an empty screen with the next numbers; a window opened by the bed map closes.
void frmIndoorPatient::afterSave()
{
    m_blnDischarge = false;
    m_blnFound = false;
    m_blnAdmit = true;
    m_blnFindOnFocus = true;
    m_blnNewEntry = true;
    EmptyScreen();
    setForm(false);
    txtYear->setText(core::globals().gstrCurrentYear);
    txtYear->setFocus();
    if (m_directAdmit || m_directIndoor)
        closeWindow();
}

void frmIndoorPatient::cmdSave_Click()
{
    if (m_blnDischarge) {
        if (saveDischarge())
            afterSave();
        return;
    }
    if (blnSave() && SaveIndoor())
        afterSave();
}

void frmIndoorPatient::cmdModify_Click()
{
    if (!m_blnFound)
        return;
    if (!core::rights().may(QString::fromLatin1(core::inDoorCode), core::Right::Edit)) {
        ui::messages().information(tr("You have no right to save here."));
        return;
    }
    m_blnFindOnFocus = false;
    m_blnAdmit = true;
    m_blnDischarge = m_blnDischarged;
    m_blnNewEntry = false;
    m_strOldBed = dbcboBed->boundText();
    setForm(true);
}

void frmIndoorPatient::cmdDischarge_Click()
{
    if (!core::rights().may(core::OtherRight::Discharge)) {
        ui::messages().information(tr("You have no right to discharge patients."));
        return;
    }
    m_blnDischarge = true;
    m_blnAdmit = false;
    m_blnFindOnFocus = false;
    m_blnNewEntry = false;
    setForm(true);
    txtDiscDate->hide();
    dtpDiscDate->show();
    dtpDiscDate->setDate(core::globals().gdtmToday);
    mskDiscTime->setText(clock::now().time().toString(timeFormat));
    if (!m_directIndoor)
        dtpDiscDate->setFocus();
}

void frmIndoorPatient::cmdCancel_Click()
{
    EmptyScreen();
    m_blnDischarge = false;
    m_blnFound = false;
    m_blnAdmit = false;
    m_blnFindOnFocus = true;
    setForm(false);
    fraYearlySlNo->setEnabled(true);
    fraDate->setEnabled(true);
    txtRegNo->setFocus();
    if (m_directAdmit || m_directIndoor)
        closeWindow();
}

void frmIndoorPatient::browseTo(const QString &ipdNo)
{
    txtIPDNo->setText(ipdNo);
    txtRegNo->clear();
    m_blnFindOnFocus = true;
    dtpAdmDate_GotFocus();
    if (!m_blnFound)
        setForm(false);
}

// The IPD number a browse button goes to; empty when the look-up failed.
QString
frmIndoorPatient::browseNumber(const QString &procedure,
                               QString (*find)(const QSqlDatabase &, const QString &, double))
{
    QString number;
    ui::guard(procedure, [&] {
        number =
            find(db::connection(), core::globals().gstrCurrentYear, core::Val(txtIPDNo->text()));
    });
    return number;
}

void frmIndoorPatient::cmdFirst_Click()
{
    browseTo(browseNumber(u"getFirstNo"_s, [](const QSqlDatabase &db, const QString &year, double) {
        return firstIpdNo(db, year);
    }));
}

void frmIndoorPatient::cmdLast_Click()
{
    browseTo(browseNumber(u"getLastNo"_s, [](const QSqlDatabase &db, const QString &year, double) {
        return lastIpdNo(db, year);
    }));
}

void frmIndoorPatient::cmdNext_Click()
{
    browseTo(browseNumber(u"getNextNo"_s, &nextIpdNo));
}

void frmIndoorPatient::cmdPrevious_Click()
{
    browseTo(browseNumber(u"getPreviousNo"_s, &previousIpdNo));
    if (txtIPDNo->text().trimmed().isEmpty())
        cmdFirst_Click();
}

void frmIndoorPatient::cmdPrint_Click()
{
    reports::PrintReport(10, this);
}

void frmIndoorPatient::cmdTicket_Click()
{
    core::OpenFor ticket;
    ticket.patientCode = txtCode->text();
    core::openWindow(u"frmIndoorTicket"_s, ticket);
}

void frmIndoorPatient::cmdFinalBill_Click()
{
    if (ui::messages().confirm(tr("Print Final Bill/Receipt"), ui::Answer::No))
        reports::PrintReport(core::currentEdition().finalBillReport, this);
}

void frmIndoorPatient::cmdViewFinalBill_Click()
{
    core::OpenFor bill;
    bill.patientCode = txtCode->text();
    core::openWindow(u"frmViewFinalBill"_s, bill);
}

void frmIndoorPatient::closeWindow()
{
    kit::closeWindow(this);
}

bool frmIndoorPatient::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == dtpAdmDate)
            dtpAdmDate_GotFocus();
        // With a registration number given, the IPD number is passed over.
        if (watched == txtIPDNo && !txtRegNo->text().trimmed().isEmpty() && fraDate->isEnabled())
            dtpAdmDate->setFocus();
    }
    if (event->type() == QEvent::FocusOut) {
        if (watched == cboAddress)
            cboAddress_Validate();
        if (watched == cboDisease)
            cboDisease_Validate();
    }
    if (watched == this && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && m_escapeButton
        && m_escapeButton->isVisible()) {
        m_escapeButton->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace indoor

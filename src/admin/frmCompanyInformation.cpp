/*
 * Shows the company record with its fees and switches, and lets an administrator change it. The
 * window alternates between View and Modify: setForm swaps the buttons and enables the fields, and
 * fillCompanyInfo loads them from the database. Save asks the right again, checks the texts,
 * writes the record, then reads it back into the globals so that the running program follows it.
 * Cancel reloads the stored values and returns to View. Four further buttons open windows for
 * rooms, room types, room setting and patient categories.
 */
#include "frmCompanyInformation.h"

#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <core/session/company_store.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <core/text/conversions.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/save_checks.h>
#include <kit/save.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

using namespace core;

namespace admin {

namespace {

QLineEdit *box(const QString &name)
{
    auto edit = ui::named(new QLineEdit, name);
    kit::selectWholeTextOnFocus(edit);
    return edit;
}

// The key filter is a help while typing; blnSave still reads the whole text and decides whether it
// is a number.
QLineEdit *amountBox(const QString &name)
{
    auto edit = box(name);
    kit::filterNumberKeys(edit);
    return edit;
}

QPushButton *button(const QString &text, const QString &name)
{
    return ui::named(new QPushButton(text), name);
}

// The layout is returned without a parent. The caller has to add it to another layout, which then
// takes ownership of it.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets)
{
    auto layout = new QHBoxLayout;
    for (auto widget : widgets)
        layout->addWidget(widget);
    return layout;
}

} // namespace

frmCompanyInformation::frmCompanyInformation(QWidget *parent)
    : QDialog(parent)
    , fraDetail(ui::named(new QGroupBox, u"fraDetail"_s))
    , txtName(box(u"txtName"_s))
    , txtAddress1(box(u"txtAddress1"_s))
    , txtAddress2(box(u"txtAddress2"_s))
    , txtAddress3(box(u"txtAddress3"_s))
    , txtPin(box(u"txtPin"_s))
    , txtPhone1(box(u"txtPhone1"_s))
    , txtPhone2(box(u"txtPhone2"_s))
    , txtFax(box(u"txtFax"_s))
    , txtEmail(box(u"txtEmail"_s))
    , chkChargeFileCharges(ui::named(new QCheckBox, u"chkChargeFileCharges"_s))
    , txtFileChargeAmount(amountBox(u"txtFileChargeAmount"_s))
    , chkChargeRegFeesForOutDoor(ui::named(new QCheckBox, u"chkChargeRegFeesForOutDoor"_s))
    , txtRegFees(amountBox(u"txtRegFees"_s))
    , txtRegFeesMorningEveningFees(amountBox(u"txtRegFeesMorningEveningFees"_s))
    , txtRegFeesNightFees(amountBox(u"txtRegFeesNightFees"_s))
    , txtRegFeesValidDays(amountBox(u"txtRegFeesValidDays"_s))
    , chkReceiptOnDOSPrinter(ui::named(new QCheckBox, u"chkReceiptOnDOSPrinter"_s))
    , chkReportsOnDOSPrinter(ui::named(new QCheckBox, u"chkReportsOnDOSPrinter"_s))
    , chkAdmitPatientDirect(ui::named(new QCheckBox, u"chkAdmitPatientDirect"_s))
    , cmdModify(button(tr("&Modify"), u"cmdModify"_s))
    , cmdSave(button(tr("&Save"), u"cmdSave"_s))
    , cmdCancel(button(tr("&Cancel"), u"cmdCancel"_s))
    , cmdClose(button(tr("&Close"), u"cmdClose"_s))
    , cmdRooms(button(tr("&Rooms"), u"cmdRooms"_s))
    , cmdRoomType(button(tr("Room &Type"), u"cmdRoomType"_s))
    , cmdSetRoom(button(tr("S&et Room"), u"cmdSetRoom"_s))
    , cmdCategory(button(tr("C&ategory"), u"cmdCategory"_s))
{
    setObjectName(u"frmCompanyInformation"_s);
    // The fields sit inside the group box, so setForm can enable or disable them together through
    // fraDetail.
    auto detail = new QFormLayout(fraDetail);
    detail->addRow(tr("Name:"), txtName);
    detail->addRow(tr("Address:"), txtAddress1);
    detail->addRow(QString(), txtAddress2);
    detail->addRow(QString(), txtAddress3);
    detail->addRow(tr("Pin:"), txtPin);
    detail->addRow(tr("Phone:"), row({txtPhone1, txtPhone2}));
    detail->addRow(tr("Fax:"), txtFax);
    detail->addRow(tr("E-mail:"), txtEmail);
    detail->addRow(tr("Charge File Charges:"), chkChargeFileCharges);
    detail->addRow(tr("File Charges:"), txtFileChargeAmount);
    detail->addRow(tr("Charge Reg. Charges:"), chkChargeRegFeesForOutDoor);
    detail->addRow(tr("Reg. Charges:"), txtRegFees);
    detail->addRow(tr("Morning / Evening:"), txtRegFeesMorningEveningFees);
    detail->addRow(tr("Night Charges:"), txtRegFeesNightFees);
    detail->addRow(tr("Valid for days:"), txtRegFeesValidDays);
    detail->addRow(tr("Receipts on DOT Matrix:"), chkReceiptOnDOSPrinter);
    detail->addRow(tr("Reports on DOT Matrix:"), chkReportsOnDOSPrinter);
    detail->addRow(tr("Direct Admission:"), chkAdmitPatientDirect);

    // The masters a new installation is set up with, each by a letter of its own.
    auto buttons = row({cmdRooms, cmdRoomType, cmdSetRoom, cmdCategory});
    // The button exists in every edition and is merely hidden where patients have no category, so
    // the rest of the code need not test for it.
    cmdCategory->setVisible(core::currentEdition().takesPatientCategories);
    buttons->addStretch();
    for (auto widget : {cmdModify, cmdSave, cmdCancel, cmdClose})
        buttons->addWidget(widget);
    auto layout = new QVBoxLayout(this);
    layout->addWidget(fraDetail);
    layout->addLayout(buttons);

    connect(cmdModify, &QPushButton::clicked, this, &frmCompanyInformation::cmdModify_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmCompanyInformation::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCompanyInformation::cmdCancel_Click);
    // Close goes through accept and so bypasses the reject override; setForm shows this button in
    // View only, when there is no edit to abandon.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    // The room master, the ward master and the bed-occupancy form, each a new modal window.
    connect(cmdRooms, &QPushButton::clicked, this, [] { core::openWindow(u"frmRoom"_s); });
    connect(cmdRoomType, &QPushButton::clicked, this, [] { core::openWindow(u"frmRoomType"_s); });
    connect(cmdSetRoom, &QPushButton::clicked, this, [] { core::openWindow(u"frmSetRoom"_s); });
    // The patient categories, in the editions whose desk and admission take one.
    connect(cmdCategory, &QPushButton::clicked, this, [] {
        core::openWindow(u"frmOutDoorCategory"_s);
    });

    // The fields are loaded before the window is put in View, the state it opens in.
    fillCompanyInfo();
    setForm(View);
}

void frmCompanyInformation::reject()
{
    // Esc arrives here. During an edit it acts as Cancel: the typed values are dropped and the
    // window stays open in View, so it takes a second Esc to close it.
    if (m_mode == Modify)
        cmdCancel_Click();
    else
        QDialog::reject();
}

void frmCompanyInformation::setForm(Mode mode)
{
    // m_mode is what reject consults, so the mode should be changed through this method and not by
    // showing or hiding buttons elsewhere.
    m_mode = mode;
    const bool editing = mode == Modify;
    setWindowTitle(tr("Company Information") + (editing ? u" -Edit"_s : u" -View"_s));
    fraDetail->setEnabled(editing);
    cmdModify->setVisible(!editing);
    cmdClose->setVisible(!editing);
    cmdSave->setVisible(editing);
    cmdCancel->setVisible(editing);
}

void frmCompanyInformation::fillCompanyInfo()
{
    ui::guard(u"fillCompanyInfo"_s, [this] {
        // Runs when the window is built and again on Cancel, so it has to set every field,
        // including those that come back empty, or an abandoned edit would remain on screen.
        const CompanyInfo info = readCompanyInfo(db::connection());
        txtName->setText(info.cName);
        txtAddress1->setText(info.Address1);
        txtAddress2->setText(info.Address2);
        txtAddress3->setText(info.Address3);
        txtPin->setText(info.Pin);
        txtPhone1->setText(info.Phone1);
        txtPhone2->setText(info.Phone2);
        txtFax->setText(info.Fax);
        txtEmail->setText(info.Email);
        chkChargeFileCharges->setChecked(info.ChargeFileCharges);
        // The file charge is held as text in the record and is shown as it stands, unlike the
        // registration fees below.
        txtFileChargeAmount->setText(info.FileChargeAmount);
        chkChargeRegFeesForOutDoor->setChecked(info.ChargeRegFeesForOutDoor);
        // Without a stored record the fees and the valid days are left blank, so that a missing
        // record does not look like one with fees of zero.
        txtRegFees->setText(info.found ? info.RegFees.toString() : QString());
        txtRegFeesMorningEveningFees->setText(info.found ? info.RegFeesMorningEveningFees.toString()
                                                         : QString());
        txtRegFeesNightFees->setText(info.found ? info.RegFeesNightFees.toString() : QString());
        txtRegFeesValidDays->setText(info.found ? generalFormat(info.RegFeesValidDays) : QString());
        chkReceiptOnDOSPrinter->setChecked(info.ReceiptOnDOSPrinter);
        chkReportsOnDOSPrinter->setChecked(info.ReportsOnDOSPrinter);
        chkAdmitPatientDirect->setChecked(info.AdmitPatientDirect);
    });
}

void frmCompanyInformation::cmdModify_Click()
{
    // Refused before the fields are unlocked, so a user without the right stays in View.
    if (!mayChange())
        return;
    setForm(Modify);
    txtName->setFocus();
}

bool frmCompanyInformation::blnSave()
{
    // The checks do not stop at the first failure: each one is noted with the box it belongs to,
    // and report gives the final answer.
    kit::SaveChecks checks;
    if (txtName->text().trimmed().isEmpty())
        checks.fail(tr("Company Name cannot be blank"), txtName);
    if (txtAddress1->text().trimmed().isEmpty())
        checks.fail(tr("Address Cannot be blank"), txtAddress1);
    const std::pair<QLineEdit *, QString> amounts[] = {
        {txtFileChargeAmount, tr("File Charges")},
        {txtRegFees, tr("Reg. Charges")},
        {txtRegFeesMorningEveningFees, tr("Morning / Evening")},
        {txtRegFeesNightFees, tr("Night Charges")},
    };
    // A blank amount passes, since saveCompanyInfo can store it without a number; text such as
    // "abc" fails. The label is put in front of the message, giving "Night Charges must be a
    // number".
    for (const auto &[box, label] : amounts) {
        if (!box->text().trimmed().isEmpty() && !Money::fromText(box->text()))
            checks.fail(label + tr(" must be a number"), box);
    }
    // Days are a plain number and not money, so they are read by readNumber, the same reader that
    // the save uses.
    if (!txtRegFeesValidDays->text().trimmed().isEmpty()
        && !readNumber(txtRegFeesValidDays->text()))
        checks.fail(tr("Valid for days") + tr(" must be a number"), txtRegFeesValidDays);
    return checks.report();
}

void frmCompanyInformation::saveCompanyInfo()
{
    // blnSave has already turned away text that is no number, so the fallback to zero serves the
    // blank boxes.
    const auto amount = [](const QLineEdit *box) {
        return Money::fromText(box->text()).value_or(Money());
    };
    // The members are filled by position, and many neighbours share a type: nine texts in a row,
    // then three fees, then five switches at the end. Two swapped lines would still compile and
    // would store values under the wrong heading, so this order must follow the declaration of
    // CompanyEdit. The file charge goes in as trimmed text, blank if left blank, whereas a blank
    // fee becomes zero.
    const CompanyEdit edit{txtName->text(),
                           txtAddress1->text(),
                           txtAddress2->text(),
                           txtAddress3->text(),
                           txtPin->text(),
                           txtPhone1->text(),
                           txtPhone2->text(),
                           txtFax->text(),
                           txtEmail->text(),
                           txtFileChargeAmount->text().trimmed(),
                           amount(txtRegFees),
                           amount(txtRegFeesMorningEveningFees),
                           amount(txtRegFeesNightFees),
                           readNumber(txtRegFeesValidDays->text()).value_or(0.0),
                           chkChargeFileCharges->isChecked(),
                           chkChargeRegFeesForOutDoor->isChecked(),
                           chkReceiptOnDOSPrinter->isChecked(),
                           chkReportsOnDOSPrinter->isChecked(),
                           chkAdmitPatientDirect->isChecked()};
    core::saveCompanyInfo(db::connection(), edit, globals().gintCoCode);
    // Every setting counts at once on this workstation, as the next start would read it: the
    // fees and switches as well as the header of reports and the caption.
    const int edition = globals().gintCoCode; // chosen when the database was made
    // The record is read back from the database, so the globals receive what was stored and not
    // what was typed. The edition code is put back afterwards, so that this reload cannot change
    // it during a run.
    applyCompanyInfo(readCompanyInfo(db::connection()));
    globals().gintCoCode = edition;
    // Comes last: it takes no argument, so the reloaded settings and the edition code must both be
    // in the globals before it runs.
    applyEditionOverrides();
}

// Every workstation shares the record: the administration right is asked again at each change.
bool frmCompanyInformation::mayChange() const
{
    // Called when an edit starts and again when it is saved, because a window may stand open in
    // Modify for a long time between the two.
    return mayAdminister(tr("You have no right to change the company information."));
}

void frmCompanyInformation::cmdSave_Click()
{
    // The right is tested before the fields, so a user who lacks it is not first asked to correct
    // them.
    if (!mayChange() || !blnSave())
        return;
    // View returns only after a successful save. Otherwise the window stays in Modify with the
    // typed values, ready for another attempt.
    if (kit::saveWith(u"saveCompanyInfo"_s, [this] { saveCompanyInfo(); }))
        setForm(View);
}

void frmCompanyInformation::cmdCancel_Click()
{
    // Reads the database again and keeps no copy from before the edit, so changes saved meanwhile
    // on another workstation show up as well.
    fillCompanyInfo();
    setForm(View);
}

} // namespace admin

/*
 * Gathers what the desk shows into the values of the printed receipt, the patient card and the
 * letter. A receipt starts at printVisitReceipt, which chooses the route and passes on a callback
 * that reads the boxes, the grid and the patient's refunds when called. Card and letter share
 * deskRecordMembers, whose flag decides the fields filled; one prints hidden, the other opens as a
 * window. Since the values come mostly from the widgets, these must still hold the visit being
 * printed.
 */
#include "desk_identity.h"
#include "frmOutDoorAll.h"
#include "printing/receipt_routes.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <core/text/patient_texts.h>
#include <kit/entry/patient_block.h>
#include <kit/lines/charge_grid.h>
#include <kit/window_opening.h>
#include <outdoor/visit.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <reports/documents/engine_receipts.h>
#include <reports/patient/frmRptPatientRecord1.h>
#include <reports/patient/patient_windows.h>
#include <reports/print_report.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;

// The desk's receipt printed by the report engine while receipts do not go to the raw printer.
namespace outdoor {

reports::DeskReceiptValues frmOutDoorAll::deskReceiptValues(const VisitIdentity &visit) const
{
    reports::DeskReceiptValues desk;
    desk.serial = txtNewSnoYear->text();
    desk.referredBy = m_block->txtRef->text();
    desk.patient = m_block->patient();
    desk.date = dtpDate->date();
    desk.time = mskTime->text();
    desk.registrationNo = m_block->txtRegistrationNo->text();
    // The lines as the save stores them: an empty row of the grid prints no line.
    QList<ChargeLine> lines;
    for (int row = 1; row < msgProcedure->Rows(); ++row) {
        const kit::ChargeGrid::Line line = msgProcedure->line(row);
        lines.append({line.description, line.amount, line.code, line.kind, line.centre});
    }
    for (const ChargeLine &line : storedLines(lines, saveRules().blankNames)) {
        // A line typed by name has no kind: it prints as a procedure.
        desk.lines.append({line.typeCode == 0 ? std::nullopt : std::optional(line.typeCode),
                           line.description,
                           line.amount});
    }
    // A blank box leaves the discount unset, while a typed 0 is passed on as an amount.
    if (!txtDiscount->text().trimmed().isEmpty())
        desk.discount = core::Money::leadingAmount(txtDiscount->text());
    desk.total = core::Money::leadingAmount(txtTotalAmount->text());
    // The visit's own code wins; one that is empty or only spaces falls back to the box. Refunds
    // are then looked up by patient code, not by the visit's serial.
    const QString code =
        visit.patientCode.trimmed().isEmpty() ? txtPatientCode->text() : visit.patientCode;
    desk.refunds = reports::visitRefunds(db::connection(), code);
    return desk;
}

core::ReceiptRoute frmOutDoorAll::receiptRoute() const
{
    // With m_lab set, the lab bill overrides whatever receipt the rules name.
    return m_lab ? core::ReceiptRoute::LabBill : rules().receipt;
}

void frmOutDoorAll::printVisitReceipt(const VisitIdentity &visit, bool onDesk)
{
    std::function<reports::DeskReceiptValues()> deskValues;
    // The callback holds visit by reference, so it must be run before this method returns and not
    // be stored. Without onDesk it stays empty, and no desk is passed either.
    if (onDesk)
        deskValues = [this, &visit] { return deskReceiptValues(visit); };
    outdoor::printVisitReceipt(receiptRoute(), visit, onDesk ? this : nullptr, deskValues);
}

reports::PatientRecordMembers frmOutDoorAll::deskRecordMembers(bool letter) const
{
    reports::PatientRecordMembers card;
    const QString registrationNo = m_block->txtRegistrationNo->text();
    card.strRegistrationNo = u"CC-"_s + registrationNo;
    card.strSlNo = txtNewSnoYear->text();
    reports::fillPatient(card,
                         m_block->patient(),
                         letter ? core::NameStyle::Relation::WithFHName
                                : core::NameStyle::Relation::None);
    core::Money charges;
    QString doctor;
    // Amounts add up while the name is overwritten: rows of 200 and 100 give charges of 300 and
    // the second row's doctor.
    for (int row = 1; row < msgProcedure->Rows(); ++row) {
        const kit::ChargeGrid::Line line = msgProcedure->line(row);
        charges += line.amount;
        doctor = u"Dr. "_s + line.description;
    }
    card.strDoctorName = doctor;
    card.strConsultationCharges = charges.toFixed2();
    card.strDate = dtpDate->date().toString(u"dd/MM/yyyy"_s);
    card.strTime = mskTime->text();
    card.strMonthlySlNo = txtMonth->text();
    if (letter) {
        card.strUHID = registrationNo;
    } else {
        card.strDiagnosis = m_block->txtDisease->text();
        card.strFHName = m_block->txtFHName->text();
    }
    return card;
}

void frmOutDoorAll::printDeskCard()
{
    reports::ReportWindow::printHidden(new reports::frmRptPatientRecord1(deskRecordMembers(false)));
}

void frmOutDoorAll::printLetter()
{
    // A blank serial ends the command silently, with no letter built.
    if (!txtNewSnoYear->text().trimmed().isEmpty())
        showDeskLetter();
}

void frmOutDoorAll::showDeskLetter()
{
    auto *letter = new reports::frmRptPatientRecord1(deskRecordMembers(true));
    // A letter that fails to build is never shown, so it must be deleted here.
    if (letter->build())
        kit::showWindow(letter);
    else
        delete letter;
}

} // namespace outdoor

#include "windows.h"

#include "frmPatientBillingFormat.h"
#include "frmPrintPass.h"
#include "frmShowReport.h"
#include "frmTodayTotal.h"

#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <reports/address_labels.h>
#include <reports/dialogs/frmSelPrinter.h>
#include <reports/dialogs/report_dialogs.h>
#include <reports/layouts/frmRptBill.h>
#include <reports/layouts/frmRptReceipt.h>
#include <reports/layouts/frmRptReceiptFinalBill.h>
#include <reports/layouts/frmRptcrptList.h>
#include <reports/patient/frmRptPatientRecord1.h>
#include <reports/patient/patient_windows.h>
#include <reports/registers/RegisterWindow.h>
#include <reports/registers/indoor_patient_register.h>

using namespace Qt::StringLiterals;

namespace reports {

void registerWindows(core::WindowRegistry &registry)
{
    // The day-collection panel; the main window makes it once and shows or hides it.
    registry.add(u"frmTodayTotal"_s, core::factory<frmTodayTotal>()).ownPosition();
    // The patient's record card: opened for a visit it prints at once and shows nothing.
    registry
        .add(u"frmRptPatientRecord1"_s,
             [](const core::OpenFor &openFor) -> QWidget * {
                 if (openFor.documentNo.trimmed().isEmpty())
                     return new frmRptPatientRecord1;
                 printRegistrationCard(openFor.documentNo, openFor.year);
                 return nullptr;
             })
        .readyWhen([](QWidget *window) { return window != nullptr; });
    // Report-engine documents: the feeders make them with their values and show or print them.
    registry.add(u"frmRptReceipt"_s, core::factory<frmRptReceipt>());
    registry.add(u"frmRptReceiptFinalBill"_s, core::factory<frmRptReceiptFinalBill>());
    registry.add(u"frmRptcrptList"_s, core::factory<frmRptcrptList>());
    // Printed at once, never shown.
    registry.add(u"frmRptBill"_s, core::factory<frmRptBill>());
    // The fixed-template patient documents, each for the visit or stay it is opened for (the
    // prescription is offered by the prescription pad after its save).
    registry
        .add(u"frmRptPrescription"_s,
             [](const core::OpenFor &openFor) { return frmRptPrescription(openFor.patientCode); })
        .modal();
    registry.add(u"frmRptDischargeTicket"_s, [](const core::OpenFor &openFor) {
        return frmRptDischargeTicket(openFor.patientCode);
    });
    registry
        .add(u"frmRptPatientRecord2"_s,
             [](const core::OpenFor &openFor) { return frmRptPatientRecord2(openFor.patientCode); })
        .modal();
    registry
        .add(u"frmRptQuestionairry"_s,
             [](const core::OpenFor &openFor) { return frmRptQuestionairry(openFor.patientCode); })
        .modal();
    // Printed at once by their feeders, never shown by them.
    // The visit of the serial in its year; opened without a year, in the current one.
    const auto visitYear = [](const core::OpenFor &openFor) {
        return openFor.year.isEmpty() ? core::globals().gstrCurrentYear : openFor.year;
    };
    registry.add(u"frmRptOutDoorReceiptBrisvane"_s, [visitYear](const core::OpenFor &openFor) {
        return frmRptOutDoorReceiptBrisvane(openFor.documentNo, visitYear(openFor));
    });
    registry.add(u"frmRptFreeDrugForm"_s, [visitYear](const core::OpenFor &openFor) {
        return frmRptFreeDrugForm(openFor.documentNo, visitYear(openFor));
    });
    registry.add(u"frmRptIndoorTicketBrisvane"_s,
                 [](const core::OpenFor &) { return frmRptIndoorTicketBrisvane({}); });
    registry.add(u"frmRptOutdoorRegister"_s, [](const core::OpenFor &) -> QWidget * {
        return new RegisterWindow(RegisterWindowKind::Register);
    });
    registry.add(u"frmRptOutdoorRegisterCategory"_s, [](const core::OpenFor &) -> QWidget * {
        return new RegisterWindow(RegisterWindowKind::Category);
    });
    // The indoor patient registers of a period (opened for the working day by name) and the
    // address labels (every address when opened by name).
    const auto today = [] {
        const QDate day = core::globals().gdtmToday;
        return IndoorRegisterMembers::fromPeriod({day, day});
    };
    registry.add(u"frmRptIndoorPatientRegister"_s,
                 [today](const core::OpenFor &) { return frmRptIndoorPatientRegister(today()); });
    registry.add(u"frmRptIndoorPatientRegisterBrisvane"_s, [today](const core::OpenFor &) {
        return frmRptIndoorPatientRegisterBrisvane(today());
    });
    registry.add(u"frmRptTrevascoRestaurant"_s, core::factory<frmRptTrevascoRestaurant>());
    // The preview of a text report; the output stage makes it with the report's text.
    registry.add(u"frmShowReport"_s, core::factory<frmShowReport>());
    // The parameter dialogs of the text reports, which the dispatcher shows.
    registerReportDialogs(registry);
    // Opened by no command.
    registry.add(u"frmSelPrinter"_s, core::factory<frmSelPrinter>()).modal();
    registry.add(u"frmPrintPass"_s, core::factory<frmPrintPass>());
    registry.add(u"frmPatientBillingFormat"_s, core::factory<frmPatientBillingFormat>()).modal();
}

} // namespace reports

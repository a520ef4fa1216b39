/*
 * Builds the table that maps an item's name to the function run for it, and looks names up in it.
 * Most commands come from open or openForEdition, which return a closure over a form and a default
 * mode; the opening value arrives only when the command runs. Reports, calls on the main window
 * and the incentive sequence have closures of their own. The table is filled once, by the add
 * functions in turn, and an insert under a name already present replaces the earlier command, so
 * the order of those calls matters if names ever overlap.
 */
#include "commands.h"

#include "menu_data.h"
#include "windows_report.h"

#include <accounts/frmCommScreen.h>
#include <app/frmMdiMain.h>
#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <indoor/side/frmIndoorCommission.h>
#include <kit/entry/window_placement.h>
#include <platform/ui/messages.h>
#include <reports/print_report.h>

#include <QHash>
#include <QPointer>

using namespace Qt::StringLiterals;
using core::OpenFor;
using core::OpenMode;

namespace app {

namespace {

using After = std::function<void(frmMdiMain &)>;

// The opening value a command was given, in the command's own mode unless it names one.
OpenFor withMode(const OpenFor &given, OpenMode mode)
{
    OpenFor openFor = given;
    // Plain counts as no mode asked for, so the command's default fills it in: mnuDirectReceipt
    // given a Plain value opens as Receipt, while a value that already says Discount stays
    // Discount. The bed and patient fields pass through unchanged.
    if (openFor.mode == OpenMode::Plain)
        openFor.mode = mode;
    return openFor;
}

// Carries a mode and nothing more: open and openForEdition read only the mode of the value they
// are built with, so other fields set here would have no effect.
OpenFor inMode(OpenMode mode)
{
    OpenFor openFor;
    openFor.mode = mode;
    return openFor;
}

// Opens the form with the opening value; `after` runs once the window has been shown (for a
// modal window, once it has closed).
Command open(const QString &form, const OpenFor &openFor = {}, const After &after = {})
{
    // Captures by copy, because the closure lives in the table long after the arguments, often
    // temporaries, are gone.
    return [=](frmMdiMain &main, const OpenFor &given) {
        // A null result from main.open skips `after`, and so does an empty `after`, which would
        // throw if it were called.
        if (main.open(form, withMode(given, openFor.mode)) && after)
            after(main);
    };
}

// Opens the form the installation's edition uses for a role (the edition table's column).
Command openForEdition(QString core::Edition::*form, const OpenFor &openFor = {})
{
    return [=](frmMdiMain &main, const OpenFor &given) {
        // The member pointer is applied when the command runs, not when the table is built, so the
        // form follows the edition current at that moment.
        main.open(core::currentEdition().*form, withMode(given, openFor.mode));
    };
}

// Keeps only the name and looks up the entry and the edition at each run. An unknown name does
// nothing.
Command reportCommand(const QString &name)
{
    return [name](frmMdiMain &main, const OpenFor &) {
        const MenuEntry *entry = findEntry(name);
        if (!entry)
            return;
        const int edition = core::globals().gintCoCode;
        if (const QString standIn = reportStandIn(*entry, edition); !standIn.isEmpty()) {
            main.run(standIn);
            return;
        }
        reports::PrintReport(reportNumber(*entry, edition));
    };
}

void addFile(QHash<QString, Command> &c)
{
    // Given to the company information and change-year commands, so that the main window's caption
    // is worked out again after them.
    const After caption = [](frmMdiMain &main) { main.rebuildCaption(); };
    c.insert(u"mnuFileUser"_s, open(u"frmUser"_s));
    c.insert(u"mnuFileUserRights"_s, open(u"frmUserRights"_s));
    c.insert(u"mnuFileChangePassword"_s, open(u"frmPassword"_s));
    c.insert(u"mnuFileCompanyInfo"_s, open(u"frmCompanyInformation"_s, {}, caption));
    // Backup and restore share one form, and the mode alone tells it which of the two it was
    // opened for.
    c.insert(u"mnuFileBackup"_s, open(u"frmBackup"_s, inMode(OpenMode::Backup)));
    c.insert(u"mnuFileRestore"_s, open(u"frmBackup"_s, inMode(OpenMode::Restore)));
    c.insert(u"mnuFileCorrectNull"_s,
             [](frmMdiMain &main, const OpenFor &) { main.mnuFileCorrectNull_Click(); });
    c.insert(u"mnuFileSetting"_s, open(u"frmSetting"_s));
    c.insert(u"mnuFileChangeYear"_s, open(u"frmChangeYear"_s, {}, caption));
    c.insert(u"mnuFileCreateNextYear"_s, open(u"frmCreateNextYear"_s));
    c.insert(u"mnuFileExit"_s, [](frmMdiMain &main, const OpenFor &) { main.close(); });
    c.insert(u"mnuContactUs"_s, open(u"frmContactUs"_s));
    c.insert(u"mnuOutdoor"_s, [](frmMdiMain &main, const OpenFor &) { main.mnuOutdoor_Click(); });
    c.insert(u"mnuIndoor"_s, [](frmMdiMain &main, const OpenFor &) { main.mnuIndoor_Click(); });
}

// Most masters differ only in item and form, so they are listed as pairs and registered in one
// loop. The names must match the menu data letter for letter, as with mnuMastersDailyCheckUp,
// which has an s its neighbours lack.
void addMaster(QHash<QString, Command> &c)
{
    // clang-format off
    const QList<QPair<QString, QString>> masters{
        {u"mnuMasterDoctor"_s, u"frmDoctor"_s},
        {u"mnuMasterProcedure"_s, u"frmProcedure"_s},
        {u"mnuMasterDisease"_s, u"frmDisease"_s},
        {u"mnuMasterOrganisation"_s, u"frmOrganisation"_s},
        {u"mnuMasterIncomeExpense"_s, u"frmIncomeExpense"_s},
        {u"mnuMasterVaccination"_s, u"frmVaccination"_s},
        {u"mnuMasterEquipment"_s, u"frmEquipment"_s},
        {u"mnuMasterInvestigation"_s, u"frmInvestigation"_s},
        {u"mnuMasterInvestigationCharges"_s, u"frmInvestigationCharges"_s},
        {u"mnuMasterDiagnosticCenter"_s, u"frmDiagnosticCenter"_s},
        {u"mnuMasterInvestigationCategory"_s, u"frmInvestigationCategory"_s},
        {u"mnuMasterMedicineMedicineType"_s, u"frmMedicineType"_s},
        {u"mnuMasterMedicineMedicine"_s, u"frmMedicineCompound"_s},
        {u"mnuMasterMedicineQtyMeasurement"_s, u"frmMedicineMQty"_s},
        {u"mnuMasterMedicineTiming"_s, u"frmMedicineTiming"_s},
        {u"mnuMasterMedicineHowToTake"_s, u"frmMedicineProcess"_s},
        {u"mnuMasterMedicineWhenToTake"_s, u"frmMedicineWhenToTake"_s},
        {u"mnuMastersDailyCheckUp"_s, u"frmDailyCheckupMaster"_s},
        {u"mnuMasterMedicineAdvice"_s, u"frmPrescriptionAdvice"_s},
        {u"mnuMasterMedicineDiagnosis"_s, u"frmMDiagnosis"_s},
        {u"mnuMasterMedicineCompound"_s, u"frmMCompound"_s},
        {u"mnuMasterMedicineCompoundQty"_s, u"frmMQty"_s},
        {u"mnuMasterExamination"_s, u"frmExaminationMaster"_s},
        {u"mnuMasterExaminationSub"_s, u"frmExaminationSubMaster"_s},
        {u"mnuMasterExaminationActual"_s, u"frmExaminationActual"_s},
        {u"mnuMasterExaminationFromWhen"_s, u"frmExaminationFromWhen"_s},
        {u"mnuMasterAddressBook"_s, u"frmAddress"_s},
        {u"mnuMasterAddressCategory"_s, u"frmCategory"_s},
        {u"mnuMasterAnaesthesia"_s, u"frmAnaesthesia"_s},
    };
    // clang-format on
    for (const auto &[command, form] : masters)
        c.insert(command, open(form));
    // Insurance companies are added and modified, never deleted, whatever the user's rights.
    c.insert(u"mnuMasterInsuranceCompany"_s, open(u"frmMaster"_s));
    c.insert(u"mnuMasterClient"_s, openForEdition(&core::Edition::clientForm));
}

void addOutdoor(QHash<QString, Command> &c)
{
    c.insert(u"mnuTransactionsDrConsult"_s, open(u"frmDrConsult"_s));
    c.insert(u"mnuTransactionsOutDoor"_s, openForEdition(&core::Edition::outdoorDesk));
    c.insert(u"mnuTransactionPrescription"_s, open(u"frmSelectPatient"_s));
    c.insert(u"mnuTransactionsOutDoorDiscount"_s, open(u"frmOutDoorDiscount"_s));
    c.insert(u"mnuTransactionOutDoorRefund"_s, open(u"frmOutDoorRefund"_s));
    c.insert(u"mnuTransactionOutdoorDisease"_s, open(u"frmEnterDiseaseCode"_s));
    c.insert(u"mnuTransactionOutdoorDiseaseSinglePatient"_s, open(u"frmDiseaseEntry"_s));
    // The dental desk is the Ostrevy desk in its dental mode ("Dental Care").
    c.insert(u"mnuTransactionDental"_s, open(u"frmOutDoorAllOstrevy"_s, inMode(OpenMode::Dental)));
    c.insert(u"mnuTransactionsLab"_s,
             openForEdition(&core::Edition::labDesk, inMode(OpenMode::Lab)));
    c.insert(u"mnuTransactionLabDiscount"_s, open(u"frmLabDiscount"_s));
    c.insert(u"mnuTransactionLabRefund"_s, open(u"frmLabRefund"_s));
    c.insert(u"mnuTransactionEnquiry"_s, open(u"frmSearchPatientBrisvane"_s));
    c.insert(u"mnuTransactionsOutDoorModify"_s, open(u"frmOutDoorConsultMod"_s));
    c.insert(u"mnuTransactionsProcedureModify"_s, open(u"frmOutDoorProcedureModify"_s));
}

// The doctors' incentive: the range chosen in the incentive dialog, then the incentive window
// on that range (both governed by T15).
void openIncentive(frmMdiMain &main)
{
    // The cast gives null both for no window and for one of another type, and the QPointer turns
    // null if the screen is destroyed, so the test below covers all three before the screen is
    // used.
    QPointer<accounts::frmCommScreen> screen =
        qobject_cast<accounts::frmCommScreen *>(main.open(u"frmCommScreen"_s));
    if (!screen || !screen->makesReport())
        return;
    // The second window is built here and not through main.open, so the right that governs it is
    // looked up by form name and checked at this point; a refusal beeps and opens nothing.
    const QString facility = core::governingFacility(u"frmIndoorCommission"_s);
    if (!core::rights().mayOpen(facility, core::OpeningRight::Any)) {
        platform::ui::messages().beep();
        return;
    }
    // Lives on the stack until exec returns, which is when the window has closed. The range has to
    // be handed over before exec, as nothing after it would reach the open window.
    indoor::frmIndoorCommission commission(&main);
    commission.setCommissionVariables(*screen);
    kit::CenterFormOnScreen(&commission);
    commission.exec();
}

void addIndoor(QHash<QString, Command> &c)
{
    c.insert(u"mnuTransactionIndoorBillWithoutAdmission"_s,
             open(u"frmIndoorBillWithoutAdmission"_s));
    c.insert(u"mnuTransactionInDoor"_s, openForEdition(&core::Edition::admissionForm));
    c.insert(u"mnuTransactionIndoorBill"_s, open(u"frmIndoorBill"_s));
    c.insert(u"mnuTransactionsEquipment"_s, open(u"frmEquipmentCharges"_s));
    // The receipt and discount items open the same form and differ only in mode; the bed popup
    // does likewise with frmMIndoorReceipt.
    c.insert(u"mnuTransactionsInDoorReceipt"_s,
             open(u"frmIndoorReceipt"_s, inMode(OpenMode::Receipt)));
    c.insert(u"mnuTransactionsIndoorDiscount"_s,
             open(u"frmIndoorReceipt"_s, inMode(OpenMode::Discount)));
    c.insert(u"mnuTransactionsRefundIndoor"_s, open(u"frmRefund"_s));
    c.insert(u"mnuTransactionChangeRoom"_s, open(u"frmChangeRoom"_s));
    c.insert(u"mnuTransactionsMedineDues"_s, open(u"frmMedicineDue"_s));
    c.insert(u"mnuTransactionMedicineReceive"_s, open(u"frmMedicineRecieve"_s));
    c.insert(u"mnuTransactionFinalBill"_s, open(u"frmFinalBill"_s));
    c.insert(u"mnuTransactionDoctorCommission"_s,
             [](frmMdiMain &main, const OpenFor &) { openIncentive(main); });
    // Hidden in every edition; nothing follows the dialog.
    c.insert(u"mnuTransactionsDoctorComm"_s, open(u"frmCommissionDoctorAll"_s));
}

void addOthers(QHash<QString, Command> &c)
{
    c.insert(u"mnuTransactionsIncome"_s, open(u"frmExpense"_s, inMode(OpenMode::Income)));
    c.insert(u"mnuTransactionsExpense"_s, open(u"frmExpense"_s, inMode(OpenMode::Expense)));
    c.insert(u"mnuTransactionsSearch"_s, open(u"frmSearchPatient"_s));
    c.insert(u"mnuTransactionNoticeBoard"_s, open(u"frmNoticeBoardMessage"_s));
    c.insert(u"mnuTransactionsInDoorReceiptAfterDischarge"_s, open(u"frmViewReceiptPayment"_s));

    c.insert(u"mnuViewBeds"_s, [](frmMdiMain &main, const OpenFor &) { main.mnuViewBeds_Click(); });
    c.insert(u"mnuViewCollectionToolbar"_s,
             [](frmMdiMain &main, const OpenFor &) { main.mnuViewCollectionToolbar_Click(); });
    c.insert(u"mnuViewPatient"_s,
             [](frmMdiMain &main, const OpenFor &) { main.mnuViewPatient_Click(); });
    c.insert(u"mnuViewMasterToolbar"_s,
             [](frmMdiMain &main, const OpenFor &) { main.mnuViewMasterToolbar_Click(); });
    c.insert(u"mnuViewTransactionToolbar"_s,
             [](frmMdiMain &main, const OpenFor &) { main.mnuViewTransactionToolbar_Click(); });
    c.insert(u"mnuViewNoticeBoard"_s,
             [](frmMdiMain &main, const OpenFor &) { main.mnuViewNoticeBoard_Click(); });
    c.insert(u"mnuViewClient"_s, open(u"frmViewClient"_s));
    c.insert(u"mnuViewPatientListForInvestigation"_s,
             open(u"frmViewPatientListForInvestigation"_s));

    // Every entry with a report number gets its print command under its own name, so a new report
    // needs only its line in the menu data. Entries with number 0 are passed over and keep the
    // commands inserted elsewhere.
    for (const MenuEntry &entry : menuEntries()) {
        if (entry.report != 0)
            c.insert(entry.name, reportCommand(entry.name));
    }
}

// The bed popup's items open their windows for the pressed bed's patient (the opening value
// the popup gives), each in the "direct" mode.
void addBedPopup(QHash<QString, Command> &c)
{
    // The names in this block are those the bed popup passes to main.run, so spellings such as
    // mnuDirecitAdmit and mnuDirectChangeRomm must stay the same here, in its name list and in the
    // menu data.
    c.insert(u"mnuDirecitAdmit"_s, openForEdition(&core::Edition::admissionForm));
    c.insert(u"mnuDirectDischarge"_s,
             openForEdition(&core::Edition::admissionForm, inMode(OpenMode::Discharge)));
    c.insert(u"mnuDirectDischargeTicket"_s, open(u"frmIndoorTicket"_s));
    c.insert(u"mnuDirectReceipt"_s, open(u"frmMIndoorReceipt"_s, inMode(OpenMode::Receipt)));
    c.insert(u"mnuDirectDiscount"_s, open(u"frmMIndoorReceipt"_s, inMode(OpenMode::Discount)));
    c.insert(u"mnuDirectEquipment"_s, open(u"frmMEquipmentCharges"_s));
    c.insert(u"mnuDirectBill"_s, open(u"frmIndoorBill"_s));
    c.insert(u"mnuDirectRefund"_s, open(u"frmMRefund"_s));
    c.insert(u"mnuDirectChangeRomm"_s, open(u"frmMChangeRoom"_s));
    c.insert(u"mnuDirectMedicineDue"_s, open(u"frmMMedicineDue"_s));
    c.insert(u"mnuDirectMedicineRecieve"_s, open(u"frmMMedicineRecieve"_s));
    c.insert(u"mnuDirectRoomCharges"_s, open(u"frmRoomCharges"_s));
}

QHash<QString, Command> buildCommands()
{
    QHash<QString, Command> c;
    addBedPopup(c);
    addFile(c);
    addMaster(c);
    addOutdoor(c);
    addIndoor(c);
    addOthers(c);
    addWindowsReportCommands(c);
    return c;
}

} // namespace

const Command *findCommand(const QString &name)
{
    // Built on the first call and never changed afterwards, so the returned pointer into the table
    // stays valid while the program runs.
    static const QHash<QString, Command> commands = buildCommands();
    const auto found = commands.constFind(name);
    return found == commands.cend() ? nullptr : &*found;
}

} // namespace app

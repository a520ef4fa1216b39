/*
 * Builds a hash from menu item name to a callable taking the main window, and hands out its
 * entries by name. Small factories produce the callables: they open a child window, reuse an open
 * one, show a modal one or choose by edition, and Prepare functions adjust the window that
 * results. The hash is filled once, at the first lookup, while the edition and the global flags
 * are read or changed each time a command runs. Some commands clear the direct flags before they
 * open a window, so that it does not start with the preset of a bed pressed earlier.
 */
#include "commands.h"

#include "frmMdiMain.h"
#include "menu_data.h"

#include <core/session/globals.h>
#include <core/session/years.h>
#include <masters/frmMaster.h>
#include <platform/ui/messages.h>

#include <QAbstractButton>
#include <QHash>
#include <QPair>
#include <QPushButton>

#include <admin/frmBackup.h>
#include <admin/frmCreateNextYear.h>

using namespace Qt::StringLiterals;

namespace app {

namespace {

using Prepare = std::function<void(QWidget *)>;

// Read when a command runs, not when the table is built, so the choice follows the current
// edition.
int edition()
{
    return core::globals().gintCoCode;
}

// A new child window of the main window each time, at the top left of its work area or where
// the window places itself.
Command child(const QString &form, Placement placement = Placement::TopLeft, Prepare prepare = {})
{
    // Captures by value, because the command lives in the table long after these arguments are
    // gone. Without a window, or with an empty prepare, the second step is skipped; calling an
    // empty std::function would throw.
    return [=](frmMdiMain &main) {
        if (QWidget *window = main.openChild(form, placement); window && prepare)
            prepare(window);
    };
}

// The open window of the form comes to the front; only when none is open does a new one open.
Command single(const QString &form, std::function<void()> beforeNew = {})
{
    return [=](frmMdiMain &main) {
        if (main.bringToFront(form))
            return;
        // Runs only when a new window is about to load. Clearing flags here therefore leaves an
        // open window's preset alone.
        if (beforeNew)
            beforeNew();
        main.openChild(form, Placement::TopLeft);
    };
}

// Opens a modal window: prepare adjusts it inside openModal's callback, and after runs once
// openModal has returned and reported the window as shown.
Command
modal(const QString &form, Prepare prepare = {}, std::function<void(frmMdiMain &)> after = {})
{
    return [=](frmMdiMain &main) {
        // The callback holds prepare by reference, which is valid only during this call, so
        // openModal must not keep it. Its result, always true here, lets the window open;
        // createNextYear uses the same result to refuse.
        const bool shown = main.openModal(form, [&prepare](QWidget *window) {
            if (prepare)
                prepare(window);
            return true;
        });
        if (shown && after)
            after(main);
    };
}

// The command of the edition, else the command of every other edition.
Command byEdition(const QList<QPair<int, Command>> &variants, const Command &other)
{
    // The first pair with the current number wins. For mnuMasterClient, edition 5 matches its pair
    // and opens frmClientModal, while edition 7 matches none and falls through to frmClient.
    return [=](frmMdiMain &main) {
        for (const auto &[number, command] : variants) {
            if (number == edition()) {
                command(main);
                return;
            }
        }
        other(main);
    };
}

// Controls are found by object name at any depth, and a name the window lacks is skipped. With
// disable set, a control that is later shown again still does not respond.
Prepare hide(const QStringList &controls, bool disable = false)
{
    return [=](QWidget *window) {
        for (const QString &name : controls) {
            if (auto control = window->findChild<QWidget *>(name)) {
                control->hide();
                if (disable)
                    control->setEnabled(false);
            }
        }
    };
}

Prepare caption(const QString &text)
{
    return [=](QWidget *window) { window->setWindowTitle(text); };
}

// Applies the two in order, so the second has the last word on anything both change. Neither may
// be empty, since they are called without a test.
Prepare both(const Prepare &first, const Prepare &second)
{
    return [=](QWidget *window) {
        first(window);
        second(window);
    };
}

// Backup and restore share one form and differ only in this mode. The cast gives null for any
// other class, so use this only with a form name that creates admin::frmBackup.
Prepare backupMode(admin::frmBackup::Mode mode)
{
    return [mode](QWidget *window) { qobject_cast<admin::frmBackup *>(window)->setMode(mode); };
}

// The next year is offered only when it does not exist yet.
void createNextYear(frmMdiMain &main)
{
    // getNextYear() decides inside the callback: false shows the message and makes the callback
    // return false, which keeps the window from opening.
    main.openModal(u"frmCreateNextYear"_s, [](QWidget *window) {
        if (qobject_cast<admin::frmCreateNextYear *>(window)->getNextYear())
            return true;
        platform::ui::messages().show(core::yearExistsText(),
                                      platform::ui::applicationTitle(),
                                      platform::ui::Icon::None,
                                      platform::ui::Buttons::Ok,
                                      platform::ui::Answer::Ok);
        return false;
    });
}

Command reportCommand(const QString &name)
{
    return [name](frmMdiMain &main) {
        const MenuEntry *entry = findEntry(name);
        if (!entry)
            return;
        if (const QString standIn = reportStandIn(*entry, edition()); !standIn.isEmpty()) {
            main.run(standIn);
            return;
        }
        PrintReport(reportNumber(*entry, edition()));
    };
}

void addFile(QHash<QString, Command> &c)
{
    c.insert(u"mnuFileUser"_s, child(u"frmUser"_s));
    c.insert(u"mnuFileUserRights"_s, modal(u"frmUserRights"_s));
    c.insert(u"mnuFileChangePassword"_s, modal(u"frmPassword"_s));
    // The caption is rebuilt after the modal window has closed, so that it picks up what was
    // changed there; the change of year below does the same.
    c.insert(u"mnuFileCompanyInfo"_s, modal(u"frmCompanyInformation"_s, {}, [](frmMdiMain &main) {
                 main.rebuildCaption();
             }));
    c.insert(u"mnuFileBackup"_s, modal(u"frmBackup"_s, backupMode(admin::frmBackup::Mode::Backup)));
    c.insert(u"mnuFileRestore"_s,
             modal(u"frmBackup"_s, backupMode(admin::frmBackup::Mode::Restore)));
    c.insert(u"mnuFileCorrectNull"_s, [](frmMdiMain &main) { main.mnuFileCorrectNull_Click(); });
    c.insert(u"mnuFileSetting"_s, modal(u"frmSetting"_s));
    c.insert(u"mnuFileChangeYear"_s,
             modal(u"frmChangeYear"_s, {}, [](frmMdiMain &main) { main.rebuildCaption(); }));
    c.insert(u"mnuFileCreateNextYear"_s, createNextYear);
    c.insert(u"mnuFileExit"_s, [](frmMdiMain &main) { main.close(); });
    c.insert(u"mnuContactUs"_s, child(u"frmContactUs"_s, Placement::OwnPosition));
    c.insert(u"mnuOutdoor"_s, [](frmMdiMain &main) { main.mnuOutdoor_Click(); });
    c.insert(u"mnuIndoor"_s, [](frmMdiMain &main) { main.mnuIndoor_Click(); });
}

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
    };
    // clang-format on
    for (const auto &[command, form] : masters)
        c.insert(command, child(form));
    // Insurance companies are added and modified, never deleted, whatever the user's rights.
    c.insert(u"mnuMasterInsuranceCompany"_s, [](frmMdiMain &main) {
        // This window takes its definition as a constructor argument, so it is created here
        // instead of being opened by form name like the masters above.
        main.showModalWindow(new masters::frmMaster(masters::frmMaster::insuranceCompany()));
    });
    c.insert(u"mnuMasterAnaesthesia"_s, child(u"frmAnaesthesia"_s, Placement::OwnPosition));
    c.insert(u"mnuMasterClient"_s,
             byEdition({{5, child(u"frmClientModal"_s, Placement::OwnPosition)}},
                       child(u"frmClient"_s)));
}

// The flags are given as member pointers, so one helper serves any mix of them. Call it from
// inside a command: during table building it would act once and never again.
void clearDirectFlags(std::initializer_list<bool core::Globals::*> flags)
{
    for (auto flag : flags)
        core::globals().*flag = false;
}

void addOutdoor(QHash<QString, Command> &c)
{
    c.insert(u"mnuTransactionsDrConsult"_s, child(u"frmDrConsult"_s));
    // Editions 7, 10 and 12 open a new window each time; the others return to the one already
    // open. The buttons hidden for edition 10 are also disabled.
    c.insert(
        u"mnuTransactionsOutDoor"_s,
        byEdition({{7, child(u"frmOutDoorAllMirvolan"_s)},
                   {10,
                    child(u"frmOutDoorAllOstrevy"_s,
                          Placement::TopLeft,
                          hide({u"cmdConsult"_s, u"cmdProcedure"_s, u"cmdInvestigation"_s}, true))},
                   {12, child(u"frmOutDoorBrisvane"_s)}},
                  single(u"frmOutDoorAll"_s)));
    c.insert(u"mnuTransactionPrescription"_s, child(u"frmSelectPatient"_s));
    c.insert(u"mnuTransactionsOutDoorDiscount"_s, child(u"frmOutDoorDiscount"_s));
    c.insert(u"mnuTransactionOutDoorRefund"_s, child(u"frmOutDoorRefund"_s));
    c.insert(u"mnuTransactionOutdoorDisease"_s,
             child(u"frmEnterDiseaseCode"_s, Placement::OwnPosition));
    c.insert(u"mnuTransactionOutdoorDiseaseSinglePatient"_s,
             child(u"frmDiseaseEntry"_s, Placement::OwnPosition));
    // Uses the same form as edition 10's out-door desk but hides other buttons. As child() makes a
    // new window each time, the two setups never meet in one instance.
    c.insert(
        u"mnuTransactionDental"_s,
        child(u"frmOutDoorAllOstrevy"_s,
              Placement::TopLeft,
              both(hide({u"cmdInvestigation"_s, u"cmdVaccine"_s}), caption(u"Dental Care"_s))));
    // The general desk in lab mode: only its Investigation button shows.
    const Prepare labMode = [](QWidget *window) {
        if (auto investigation = window->findChild<QWidget *>(u"cmdInvestigation"_s))
            investigation->show();
        // hide() only returns a function, so the second pair of parentheses is what applies it to
        // this window.
        hide({u"cmdConsult"_s, u"cmdProcedure"_s, u"cmdVaccine"_s})(window);
        window->setWindowTitle(u"Lab."_s);
    };
    // Outside edition 5 the lab shares frmOutDoorAll with the general desk. It is opened with
    // child(), not single(), because bringing an open general desk to the front would skip
    // labMode.
    c.insert(u"mnuTransactionsLab"_s,
             byEdition({{5, child(u"frmLabBill"_s)}},
                       child(u"frmOutDoorAll"_s, Placement::TopLeft, labMode)));
    c.insert(u"mnuTransactionLabDiscount"_s, child(u"frmLabDiscount"_s));
    c.insert(u"mnuTransactionLabRefund"_s, child(u"frmLabRefund"_s));
    c.insert(u"mnuTransactionEnquiry"_s, child(u"frmSearchPatientBrisvane"_s));
    c.insert(u"mnuTransactionsOutDoorModify"_s, child(u"frmOutDoorConsultMod"_s));
    c.insert(u"mnuTransactionsProcedureModify"_s, child(u"frmOutDoorProcedureModify"_s));
}

void addIndoor(QHash<QString, Command> &c)
{
    using core::Globals;
    c.insert(u"mnuTransactionIndoorBillWithoutAdmission"_s,
             child(u"frmIndoorBillWithoutAdmission"_s));
    // Editions 5 and 12 open a new window at each call; edition 7 and the rest reuse an open one.
    // Edition 7 shares its form with edition 5.
    const Command inDoor =
        byEdition({{5, child(u"frmIndoorPatientDirect"_s)},
                   {12, child(u"frmIndoorPatientBrisvane"_s)},
                   {7,
                    single(u"frmIndoorPatientDirect"_s,
                           [] { clearDirectFlags({&Globals::gblnDirectAdmit}); })}},
                  single(u"frmIndoorPatient"_s));
    c.insert(u"mnuTransactionInDoor"_s, [inDoor](frmMdiMain &main) {
        // Clears the flag even when an open window is merely brought forward. BedPopupMenu::run()
        // depends on this order: for Admit it runs this command first and raises the flag
        // afterwards.
        clearDirectFlags({&Globals::gblnDirectAdmit});
        inDoor(main);
    });
    // The flag is cleared only for a new window. A bill already open comes forward with
    // gblnDirectBill as it was.
    c.insert(u"mnuTransactionIndoorBill"_s,
             single(u"frmIndoorBill"_s, [] { clearDirectFlags({&Globals::gblnDirectBill}); }));
    c.insert(u"mnuTransactionsEquipment"_s, child(u"frmEquipmentCharges"_s));
    // Receipts and discounts share frmIndoorReceipt, and the tick of chkReceipt tells them apart.
    // The commands below copy this lambda, since they outlive the function.
    const auto receiptMode = [](bool receipt) {
        return [receipt](QWidget *window) {
            if (auto box = window->findChild<QAbstractButton *>(u"chkReceipt"_s))
                box->setChecked(receipt);
        };
    };
    c.insert(u"mnuTransactionsInDoorReceipt"_s, [receiptMode](frmMdiMain &main) {
        // The flags must be down before the window is created, as it reads them while loading; the
        // mode is applied after that.
        clearDirectFlags({&Globals::gblnDirectReceipt, &Globals::gblnDirectDiscount});
        child(u"frmIndoorReceipt"_s, Placement::TopLeft, receiptMode(true))(main);
    });
    c.insert(u"mnuTransactionsIndoorDiscount"_s, [receiptMode](frmMdiMain &main) {
        clearDirectFlags({&Globals::gblnDirectDiscount});
        child(u"frmIndoorReceipt"_s, Placement::TopLeft, receiptMode(false))(main);
    });
    c.insert(u"mnuTransactionsRefundIndoor"_s, child(u"frmRefund"_s));
    c.insert(u"mnuTransactionChangeRoom"_s, child(u"frmChangeRoom"_s));
    c.insert(u"mnuTransactionsMedineDues"_s, child(u"frmMedicineDue"_s));
    c.insert(u"mnuTransactionMedicineReceive"_s, child(u"frmMedicineRecieve"_s));
    c.insert(u"mnuTransactionFinalBill"_s, child(u"frmFinalBill"_s));
}

void addOthers(QHash<QString, Command> &c)
{
    // Income and expense share one form. Expense ticks chkExpense and keeps the form's own title;
    // income unticks it and changes the title.
    const auto expenseMode = [](bool expense) {
        return [expense](QWidget *window) {
            if (auto box = window->findChild<QAbstractButton *>(u"chkExpense"_s))
                box->setChecked(expense);
            if (!expense)
                window->setWindowTitle(u"Income"_s);
        };
    };
    c.insert(u"mnuTransactionsIncome"_s,
             child(u"frmExpense"_s, Placement::TopLeft, expenseMode(false)));
    c.insert(u"mnuTransactionsExpense"_s,
             child(u"frmExpense"_s, Placement::TopLeft, expenseMode(true)));
    c.insert(u"mnuTransactionsSearch"_s, child(u"frmSearchPatient"_s));
    c.insert(u"mnuTransactionNoticeBoard"_s,
             child(u"frmNoticeBoardMessage"_s, Placement::OwnPosition));
    c.insert(u"mnuTransactionsInDoorReceiptAfterDischarge"_s,
             child(u"frmViewReceiptPayment"_s, Placement::OwnPosition, [](QWidget *window) {
                 // Presses the button for the user, so the window starts with its result. click()
                 // does nothing on a disabled button.
                 if (auto refresh = window->findChild<QPushButton *>(u"cmdShow"_s))
                     refresh->click();
             }));

    c.insert(u"mnuViewBeds"_s, [](frmMdiMain &main) { main.mnuViewBeds_Click(); });
    c.insert(u"mnuViewCollectionToolbar"_s,
             [](frmMdiMain &main) { main.mnuViewCollectionToolbar_Click(); });
    c.insert(u"mnuViewPatient"_s, [](frmMdiMain &main) { main.mnuViewPatient_Click(); });
    c.insert(u"mnuViewMasterToolbar"_s,
             [](frmMdiMain &main) { main.mnuViewMasterToolbar_Click(); });
    c.insert(u"mnuViewTransactionToolbar"_s,
             [](frmMdiMain &main) { main.mnuViewTransactionToolbar_Click(); });
    c.insert(u"mnuViewNoticeBoard"_s, [](frmMdiMain &main) { main.mnuViewNoticeBoard_Click(); });
    c.insert(u"mnuViewClient"_s, child(u"frmViewClient"_s, Placement::OwnPosition));
    c.insert(u"mnuViewPatientListForInvestigation"_s,
             child(u"frmViewPatientListForInvestigation"_s, Placement::OwnPosition));

    // QHash::insert replaces an existing key, and this loop runs after all other inserts. A menu
    // entry with a report number therefore wins over a command registered above under the same
    // name.
    for (const MenuEntry &entry : menuEntries()) {
        if (entry.report != 0)
            c.insert(entry.name, reportCommand(entry.name));
    }
}

QHash<QString, Command> buildCommands()
{
    QHash<QString, Command> c;
    addFile(c);
    addMaster(c);
    addOutdoor(c);
    addIndoor(c);
    addOthers(c);
    return c;
}

} // namespace

const Command *findCommand(const QString &name)
{
    // Built at the first call and never changed afterwards, so the returned pointers stay valid
    // until the program ends. Names are compared exactly, including case.
    static const QHash<QString, Command> commands = buildCommands();
    const auto found = commands.constFind(name);
    return found == commands.cend() ? nullptr : &*found;
}

void PrintReport(int reportNumber)
{
    // The text report engine is not part of the program yet: no report opens.
    Q_UNUSED(reportNumber);
}

} // namespace app

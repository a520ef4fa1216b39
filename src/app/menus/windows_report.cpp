#include "windows_report.h"

#include <app/frmMdiMain.h>
#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <kit/window_opening.h>
#include <masters/investigations/frmViewInvestigationSummary.h>
#include <platform/db/connection.h>
#include <platform/ui/busy_cursor.h>
#include <platform/ui/guard.h>
#include <platform/ui/keys_back.h>
#include <reports/address_labels.h>
#include <reports/dialogs/CriteriaDialog.h>
#include <reports/dialogs/SelectionDialog.h>
#include <reports/dialogs/report_dialogs.h>
#include <reports/engine/request.h>
#include <reports/pick_lists.h>
#include <reports/registers/analysis_feeders.h>
#include <reports/registers/indoor_patient_register.h>
#include <reports/registers/investigation_summary.h>
#include <reports/registers/register_feeders.h>

#include <QPointer>

#include <optional>

using namespace Qt::StringLiterals;
using core::OpenFor;

namespace app {

namespace {

namespace db = platform::db;
namespace ui = platform::ui;
using reports::LabelKind;
using reports::RegisterFeeder;
using reports::RegisterPeriod;
using reports::ReportDialogFrame;
using reports::SummarySource;

// Shows the dialog modally and says whether Screen (or Printer) closed it; the dialog is still
// there to be read.
bool asked(const QPointer<ReportDialogFrame> &dialog)
{
    const ui::KeysBack keysBack; // closed, the dialog leaves the keys with no window
    dialog->exec();
    return dialog && dialog->makeReport();
}

// ---- The date dialog: a period, and in the editions that select by time the time of day at
// each end.

// What a command runs for the period once the user pressed Screen; the caption is the dialog's.
using PeriodAction =
    std::function<void(frmMdiMain &, const RegisterPeriod &, const QString &caption)>;

struct DateLaunch
{
    QString command;
    QString caption;
    bool times; // the time pickers, where the edition selects by time
    PeriodAction action;
};

PeriodAction feed(RegisterFeeder feeder, bool busy = false)
{
    return [feeder, busy](frmMdiMain &, const RegisterPeriod &period, const QString &) {
        std::optional<ui::BusyCursor> cursor;
        if (busy)
            cursor.emplace();
        reports::runRegisterFeeder(feeder, period);
    };
}

void indoorDetail(frmMdiMain &, const RegisterPeriod &period, const QString &)
{
    const auto members = reports::IndoorRegisterMembers::fromPeriod(period);
    kit::showWindow(core::currentEdition().registers.selectsByTime
                        ? reports::frmRptIndoorPatientRegisterBrisvane(members)
                        : reports::frmRptIndoorPatientRegister(members));
}

// The summary of the period in crptFields2, shown in a new summary view of the same period
// under the dialog's caption.
PeriodAction summary(SummarySource source, bool count)
{
    return [source, count](frmMdiMain &main, const RegisterPeriod &period, const QString &caption) {
        ui::BusyCursor busy;
        reports::fillInvestigationSummary(db::connection(), source, period.from, period.to, count);
        auto *view = qobject_cast<masters::frmViewInvestigationSummary *>(
            main.open(u"frmViewInvestigationSummary"_s));
        if (!view)
            return;
        view->setPeriod(period.from, period.to);
        view->fillData(count);
        view->setWindowTitle(caption);
    };
}

// clang-format off
QList<DateLaunch> dateLaunches()
{
    const QString outdoor = u"Day Wise Outdoor Register"_s;
    const QString indoor = u"Day Wise Indoor Register"_s;
    return {
        {u"mnuWindowsReportOutDoorRegister"_s, outdoor, true, feed(RegisterFeeder::Outdoor)},
        {u"mnuWindowsReportOutDoorRegisterReceiptMode"_s, u"Day Wise Outdoor Register : Receipt Mode"_s, true, feed(RegisterFeeder::ReceiptMode)},
        {u"mnuWindowsReportOutDoorRegisterLab"_s, u"Day Wise Outdoor Register (Lab)"_s, true, feed(RegisterFeeder::OutdoorLab)},
        {u"mnuWindowsReportOutDoorRegisterCategoryWise"_s, outdoor, true, feed(RegisterFeeder::OutdoorCategory, true)},
        {u"mnuWindowsReportOutDoorRegisterCategoryWiseLab"_s, u"Day Wise Outdoor Register Lab"_s, true, feed(RegisterFeeder::OutdoorCategoryLab)},
        {u"mnuWindowsReportIndoorRegister"_s, indoor, true, feed(RegisterFeeder::Indoor)},
        {u"mnuWindowsReportIndoorRegisterDetail"_s, indoor, true, indoorDetail},
        {u"mnuWindowsReportLabRegister"_s, u"Day Wise Lab Register"_s, false, feed(RegisterFeeder::Lab)},
        {u"mnuWindowsReportOutDoorRegisterCategoryWiseSummary"_s, u"Investigation Summary"_s, false, summary(SummarySource::OutdoorAndIndoor, false)},
        {u"mnuWindowsReportOutDoorRegisterCategoryWiseCount"_s, u"Investigation Summary Count"_s, false, summary(SummarySource::OutdoorAndIndoor, true)},
        {u"mnuWindowsReportOutDoorRegisterCategoryWiseSummaryLab"_s, u"Investigation Summary : Lab"_s, false, summary(SummarySource::Lab, false)},
        {u"mnuWindowsReportOutDoorRegisterCategoryWiseCountLab"_s, u"Investigation Summary Count : Lab"_s, false, summary(SummarySource::Lab, true)},
    };
}
// clang-format on

Command dateLaunch(const DateLaunch &row)
{
    return [row](frmMdiMain &main, const OpenFor &) {
        // A new dialog each time, so the time pickers never widen it twice.
        QPointer<ReportDialogFrame> dialog =
            reports::newReportDialog(u"frmRptDailyPatientList"_s, &main);
        dialog->setWindowTitle(row.caption);
        dialog->hidePrinter();
        if (row.times && core::currentEdition().registers.selectsByTime)
            static_cast<reports::CriteriaDialog *>(dialog.data())->showTimes();
        std::optional<RegisterPeriod> period;
        if (asked(dialog)) {
            reports::ReportRequest request;
            dialog->fill(request);
            period =
                RegisterPeriod{request.dateFrom, request.dateTo, request.timeFrom, request.timeTo};
        }
        delete dialog;
        if (period)
            row.action(main, *period, row.caption);
    };
}

// ---- The selection dialogs of the analyses: the rows of a table ticked for the report.

// The feeder of an analysis, given what its dialog was left with.
using AnalysisFeed = QWidget *(*)(const reports::ReportRequest &);

struct SelectionLaunch
{
    QString command;
    QString form;
    QString table; // the table listed; empty for a dialog without a list
    QString caption;
    AnalysisFeed feed;
    bool refillsAddresses = false; // the first address lines of the visits, listed afresh
};

// clang-format off
QList<SelectionLaunch> selectionLaunches()
{
    const QString analysis = u"frmRptAnalysis"_s;
    const QString referred = u"Dr. Referred by List"_s;
    const QString centres = u"Investigations of Diagnostic Center"_s;
    return {
        {u"mnuWindowsReportCategoryWiseInvestigation"_s, analysis, u"InvestigationCategory"_s, u"Category Wise Investigation"_s, reports::investigationsByCategory},
        {u"mnuWindowsReportCategoryWiseVaccination"_s, analysis, u"Vaccination"_s, u"Category Wise Vaccination"_s, reports::vaccinationsByVaccine},
        {u"mnuWindowsReportAnalysisDrRefferedBy"_s, analysis, u"Doctor"_s, referred, reports::referralsByDay},
        {u"mnuWindowsReportAnalysisDrRefferedBySummary"_s, analysis, u"Doctor"_s, referred, reports::referralsByDoctor},
        {u"mnuWindowsReportAnalysisAddress"_s, analysis, u"DataForAnalysisAddress"_s, u"Analysis Address Wise (Detail)"_s, reports::visitsByAddress, true},
        {u"mnuWindowsReportAnalysisAge"_s, u"frmRptAgeAnalysis"_s, {}, u"Analysis Age Wise (Detail)"_s, reports::visitsByAge},
        {u"mnuWindowsReportAnalysisDisease"_s, analysis, u"Disease"_s, u"Analysis Disease Wise (Detail)"_s, reports::visitsByDisease},
        {u"mnuWindowsReportAnalysisSex"_s, analysis, u"DataForAnalysisSex"_s, u"Analysis Sex Wise (Detail)"_s, reports::visitsBySex},
        {u"mnuWindowsReportDiagnosticCentersInvestigation"_s, analysis, u"Diagnostic"_s, centres, reports::centreInvestigations},
        {u"mnuWindowsReportLab"_s, analysis, u"Diagnostic"_s, centres, reports::centreLabInvestigations},
    };
}
// clang-format on

// The table is named before anything else of the dialog is touched; the analyses always go to
// the screen. The feeder is handed what the dialog was left with once the dialog has gone. A
// dialog whose list lost the connection to the server told it and does not show.
Command selectionLaunch(const SelectionLaunch &row)
{
    return [row](frmMdiMain &main, const OpenFor &) {
        if (row.refillsAddresses)
            reports::FillAnalysisAddress(db::connection());
        QPointer<ReportDialogFrame> dialog = ui::madeUnlessConnectionLost([&row, &main] {
            ReportDialogFrame *made = reports::newReportDialog(row.form, &main);
            if (auto *selection = qobject_cast<reports::SelectionDialog *>(made))
                selection->ShowForm(row.table);
            return made;
        });
        if (!dialog)
            return;
        dialog->setWindowTitle(row.caption);
        dialog->hidePrinter();
        std::optional<reports::ReportRequest> request;
        if (asked(dialog)) {
            request.emplace();
            request->currentYear = core::globals().gstrCurrentYear;
            dialog->fill(*request);
        }
        delete dialog;
        if (request)
            row.feed(*request);
    };
}

// ---- Address labels: every address, or those of the ticked rows of the kind's list.

Command labels(LabelKind kind)
{
    return [kind](frmMdiMain &main, const OpenFor &) {
        if (kind != LabelKind::All) {
            if (const auto column = reports::labelListColumn(kind))
                reports::refillAddressList(db::connection(), *column);
            // The kind's list, as the dialog's making: nothing shows once it lost the
            // connection to the server.
            QPointer<ReportDialogFrame> dialog = ui::madeUnlessConnectionLost([&main, kind] {
                auto *made = static_cast<reports::SelectionDialog *>(
                    reports::newReportDialog(u"frmRptList"_s, &main));
                made->ShowForm(reports::labelListTable(kind));
                return made;
            });
            if (!dialog)
                return;
            dialog->setWindowTitle(u"Generate Label"_s);
            // Screen and Printer both open the labels, whose viewer prints them.
            const bool run = asked(dialog);
            delete dialog;
            if (!run)
                return;
        }
        auto *window = new reports::frmRptTrevascoRestaurant;
        window->setForm(kind);
        kit::showWindow(window);
    };
}

} // namespace

void addWindowsReportCommands(QHash<QString, Command> &c)
{
    for (const DateLaunch &row : dateLaunches())
        c.insert(row.command, dateLaunch(row));
    for (const SelectionLaunch &row : selectionLaunches())
        c.insert(row.command, selectionLaunch(row));
    // The patient-record count has no dialog: it counts the current financial year at once.
    c.insert(u"mnuWindowsReportAnalysisPatientRecord"_s,
             [](frmMdiMain &, const OpenFor &) { reports::patientCountByMonth(); });
    c.insert(u"mnuWindowsReportVaccineChart"_s,
             [](frmMdiMain &main, const OpenFor &) { main.open(u"frmVaccinationChart"_s); });
    c.insert(u"mnuWindowsReportGenerateLabel"_s, labels(LabelKind::All));
    c.insert(u"mnuWindowsReportGenerateLabelCategory"_s, labels(LabelKind::Category));
    c.insert(u"mnuWindowsReportGenerateLabelArea"_s, labels(LabelKind::Area));
    c.insert(u"mnuWindowsReportGenerateLabelCity"_s, labels(LabelKind::City));
    c.insert(u"mnuWindowsReportGenerateLabelState"_s, labels(LabelKind::State));
}

} // namespace app

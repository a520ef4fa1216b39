/*
 * Turns catalogue entries and form names into report dialogs. Two tables, built once, describe the
 * selection lists and the criteria dialogs. registerReportDialogs puts their forms into the window
 * registry and installs askDialog for them; askDialog makes its dialog through makeReportDialog,
 * runs it modally and copies the choices into the request only when makeReport() says so. The tick
 * list belongs to neither table: it is registered as a window and made by newReportDialog, but
 * gets no askDialog.
 */
#include "report_dialogs.h"

#include "CriteriaDialog.h"
#include "SelectionDialog.h"

#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <platform/ui/guard.h>
#include <platform/ui/keys_back.h>
#include <reports/catalogue.h>
#include <reports/print_report.h>

#include <QPointer>

using namespace Qt::StringLiterals;
namespace ui = platform::ui;

namespace reports {

namespace {

using Dates = CriteriaForm::Dates;

const QString dateLabel = u"Date:"_s;
const QString dateFromLabel = u"Date From:"_s;

// clang-format off
QList<SelectionForm> selectionForms()
{
    // The values go by position: form, caption, table, listed rows, label of the first date. A {}
    // in the fourth place gives the enum's zero value, not the default written in the struct, so
    // the order of ListedRows matters here.
    SelectionForm diagnostic{u"frmRptDiagnostic"_s, u"Diagnostic Center"_s, u"Diagnostic"_s, {}, {}};
    diagnostic.printSelfRate = true;
    SelectionForm heads{u"frmRptIncomeExpense"_s, u"Income"_s, u"IncomeExpense"_s, {}, dateLabel};
    // The doctors' commission: every doctor ticked as it opens.
    SelectionForm commission{u"frmCommissionDoctorAll"_s, u"Doctor"_s, u"Doctor"_s, {}, dateFromLabel};
    commission.ticksAll = true;
    heads.expenseHeads = true;
    return {
        diagnostic,
        {u"frmRptRoomType"_s, u"Room Type"_s, u"RoomType"_s, {}, dateLabel},
        {u"frmRptDoctorAll"_s, u"Doctor"_s, u"Doctor"_s, {}, dateFromLabel},
        heads,
        commission,
        {u"frmRptProcedure"_s, u"Procedure"_s, u"HProc"_s, {}, dateFromLabel},
        {u"frmRptAnalysis"_s, u"Analysis"_s, {}, {}, dateFromLabel},
        // The built-in administrator is never listed.
        {u"frmRptUser"_s, u"User"_s, u"User"_s, ListedRows::Users, dateLabel},
        {u"frmRptDoctor"_s, u"Doctor"_s, u"Doctor"_s, ListedRows::Consultants, dateFromLabel},
    };
}

// The tick list of a table its opener names, without a period or a caption of its own.
SelectionForm tickList()
{
    SelectionForm list{u"frmRptList"_s, {}, {}, {}, {}};
    list.focusSearch = true;
    list.unselectCaption = u"unselect"_s;
    return list;
}

QList<CriteriaForm> criteriaForms()
{
    return {
        {u"frmRpt"_s, u"Report"_s, Dates::None, false, false, false},
        {u"frmRptDate"_s, u"Patient List"_s, Dates::From, false, false, false},
        {u"frmRptDailyPatientList"_s, u"Patient List"_s, Dates::Period, true, false, false},
        {u"frmRptDoctorList"_s, u"Doctor list"_s, Dates::None, false, true, false},
        {u"frmRptAgeAnalysis"_s, u"Age Analysis"_s, Dates::Period, false, false, true},
    };
}
// clang-format on

template<typename Form>
const Form *findForm(const QList<Form> &forms, const QString &name)
{
    // Names are compared exactly, case included. The result points into the list passed in, so
    // that list must outlive it; never pass a temporary.
    for (const Form &form : forms) {
        if (form.form == name)
            return &form;
    }
    return nullptr;
}

const QList<SelectionForm> &selections()
{
    // Built at the first call and kept until the program ends, which keeps the pointers from
    // findForm valid.
    static const QList<SelectionForm> forms = selectionForms();
    return forms;
}

const QList<CriteriaForm> &criteria()
{
    static const QList<CriteriaForm> forms = criteriaForms();
    return forms;
}

// The dispatcher's dialog: a new dialog for every request, shown modally, read when it hides.
// A dialog whose making (its lists) lost the connection to the server told it and does not show:
// nothing runs.
bool askDialog(const CatalogueEntry &entry, ReportRequest &request, QWidget *parent)
{
    // Closed and deleted, the dialog leaves the keys with no window: they go back to the one it
    // was opened from, where the report then shows.
    const ui::KeysBack keysBack;
    // The guarded pointer turns null if the dialog is destroyed while exec() runs, for example
    // together with its parent; hence the second test below before it is read.
    QPointer<ReportDialogFrame> dialog = ui::madeUnlessConnectionLost(
        [&entry, &request, parent] { return makeReportDialog(entry, request.edition, parent); });
    if (!dialog)
        return false;
    dialog->exec();
    const bool run = dialog && dialog->makeReport();
    if (run) {
        // The choices live in the dialog's controls, so they are read before the delete. The
        // destination comes from the global setting instead: the Printer value prints, any other
        // value shows on the screen.
        dialog->fill(request);
        request.destination = core::globals().gintReportDestination == int(Destination::Printer)
                                  ? Destination::Printer
                                  : Destination::Screen;
    }
    delete dialog;
    return run;
}

} // namespace

ReportDialogFrame *makeReportDialog(const CatalogueEntry &entry, int edition, QWidget *parent)
{
    ReportDialogFrame *dialog = nullptr;
    if (const SelectionForm *form = findForm(selections(), entry.dialog)) {
        // A copy, because the shared table must stay unchanged for later requests. An entry's
        // analysisTable replaces the form's own table; frmRptAnalysis names none itself and
        // depends on this.
        SelectionForm listed = *form;
        if (!entry.analysisTable.isEmpty())
            listed.table = entry.analysisTable;
        auto *selection = new SelectionDialog(listed, parent);
        selection->setExpense(entry.expenseHeads);
        dialog = selection;
    } else if (const CriteriaForm *form = findForm(criteria(), entry.dialog)) {
        auto *criteriaDialog = new CriteriaDialog(*form, parent);
        if (entry.showsTimePickers(edition))
            criteriaDialog->showTimes();
        dialog = criteriaDialog;
    }
    // Without a caption in the entry the title set by the form stays.
    if (dialog && !entry.caption.isEmpty())
        dialog->setWindowTitle(entry.caption);
    return dialog;
}

ReportDialogFrame *newReportDialog(const QString &form, QWidget *parent)
{
    // Tested apart because selections() does not hold the tick list, so findForm would miss it.
    if (form == tickList().form)
        return new SelectionDialog(tickList(), parent);
    if (const SelectionForm *selection = findForm(selections(), form))
        return new SelectionDialog(*selection, parent);
    if (const CriteriaForm *criteriaForm = findForm(criteria(), form))
        return new CriteriaDialog(*criteriaForm, parent);
    return nullptr;
}

QStringList reportDialogForms()
{
    QStringList forms;
    for (const SelectionForm &form : selections())
        forms << form.form;
    for (const CriteriaForm &form : criteria())
        forms << form.form;
    return forms;
}

void registerReportDialogs(core::WindowRegistry &registry)
{
    // Each factory captures its form by value, since it is called long after the loop variable and
    // the joined temporary list are gone.
    for (const SelectionForm &form : selections() + QList<SelectionForm>{tickList()}) {
        registry
            .add(form.form,
                 [form](const core::OpenFor &) -> QWidget * { return new SelectionDialog(form); })
            .modal();
    }
    for (const CriteriaForm &form : criteria()) {
        registry
            .add(form.form,
                 [form](const core::OpenFor &) -> QWidget * { return new CriteriaDialog(form); })
            .modal();
    }
    // Runs over the dispatcher's forms only, which leaves out frmRptList: that list has no fixed
    // table and is read by its opener.
    for (const QString &form : reportDialogForms())
        setReportDialog(form, askDialog);
}

} // namespace reports

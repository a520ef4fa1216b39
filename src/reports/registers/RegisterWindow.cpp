/*
 * Lays out and binds the outdoor register and its category variant. The kind, report type and
 * edition select a dispatch entry, whose layout then drives the titles, the grid, the groups and
 * the order of the rows. Rows either come ready through the constructor, normally from readRows(),
 * or are bound from the scratch tables during the build. readRows() and buildReport() work out the
 * layout separately, so the members and the edition must be the same for both, or the rows may not
 * fit the layout.
 */
#include "RegisterWindow.h"

#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <platform/db/transaction.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/scratch.h>
#include <reports/document_names.h>

using namespace Qt::StringLiterals;
using namespace platform::reportengine;

namespace reports {

namespace {

QString formOf(RegisterWindowKind kind)
{
    return kind == RegisterWindowKind::Register ? u"frmRptOutdoorRegister"_s
                                                : u"frmRptOutdoorRegisterCategory"_s;
}

QString templateOf(RegisterWindowKind kind)
{
    return kind == RegisterWindowKind::Register ? u"crptOutdoorRegister"_s
                                                : u"crptOutdoorRegisterCategory"_s;
}

// Takes "shown" and passes its opposite on, since the report objects know only whether they are
// suppressed.
void setShown(Report &report, const QStringList &names, bool shown)
{
    for (const auto &name : names)
        report.object(name).setSuppressed(!shown);
}

// The layout the window of the kind runs for the members in the session's edition.
RegisterLayout layoutFor(const RegisterDispatch &dispatch, const RegisterMembers &members)
{
    // Company name, year, edition and Hindi font are read from the session at each call, so a
    // layout reflects the session as it is then.
    const auto &globals = core::globals();
    const RegisterContext context{members.intReportType,
                                  members.strHeading,
                                  globals.gstrCName,
                                  globals.gstrCurrentYear,
                                  &core::currentEdition()};
    RegisterLayout layout = dispatch.layout(context);
    layout.grid.hindiFontName = globals.gstrHindiFontName;
    return layout;
}

// The order of the investigation summary's rows.
platform::db::SqlLiteral summaryOrder()
{
    return u"Col2, Col8";
}

} // namespace

RegisterWindow::RegisterWindow(RegisterWindowKind kind,
                               const RegisterMembers &members,
                               std::optional<RegisterRows> rows,
                               QWidget *parent)
    : ReportWindow(formOf(kind), templateOf(kind), parent)
    , m_kind(kind)
    , m_members(members)
    , m_rows(std::move(rows))
{
    core::setFormName(this, formOf(kind));
    setCaptionObject(u"txtTitleReport"_s);
}

std::optional<RegisterRows>
RegisterWindow::readRows(const QSqlDatabase &db,
                         RegisterWindowKind kind,
                         const RegisterMembers &members,
                         const std::optional<QList<platform::reportengine::ScratchLine>> &lines)
{
    const auto dispatch = registerDispatch(kind, members.intReportType, core::currentEdition());
    if (!dispatch)
        return std::nullopt;
    const RegisterLayout layout = layoutFor(*dispatch, members);
    // Lines that need no ordering are spooled directly in the order given, and crptFields is not
    // touched. The summary rows still come from their scratch table.
    if (lines && layout.orderBy.isBlank()) {
        RegisterRows rows{spoolLines(*lines), std::nullopt};
        if (layout.subreport)
            rows.fields2 = spoolScratch(db, ScratchTable::Fields2, summaryOrder());
        return rows;
    }
    // The layout wants an order, which the database supplies when the table is read back. The old
    // rows are emptied first so that they don't mix with these, and both steps share one
    // transaction.
    if (lines) {
        platform::db::Transaction transaction(db);
        emptyScratch(db, ScratchTable::Fields);
        appendScratch(db, ScratchTable::Fields, *lines);
        transaction.commit();
    }
    // Reached with the lines just written or, when none were given, with whatever the feeder left
    // in crptFields.
    RegisterRows rows{spoolScratch(db, ScratchTable::Fields, layout.orderBy), std::nullopt};
    if (layout.subreport)
        rows.fields2 = spoolScratch(db, ScratchTable::Fields2, summaryOrder());
    return rows;
}

void RegisterWindow::buildReport()
{
    const auto &globals = core::globals();
    const auto dispatch = registerDispatch(m_kind, m_members.intReportType, core::currentEdition());
    Report &report = this->report();
    // For a type without a layout nothing is changed or bound, and the document name is not set
    // either.
    if (!dispatch)
        return;
    // These titles are set before the layout is applied, so a companyTitle or reportTitle of the
    // layout, set in bindRows(), replaces them.
    if (!dispatch->title.isEmpty()) {
        report.object(u"txtTitleCompany"_s).setText(globals.gstrCName);
        report.object(u"txtTitleReport"_s)
            .setText(dispatch->title + (dispatch->joinsHeading ? m_members.strHeading : QString()));
    }
    applyLayout(layoutFor(*dispatch, m_members));
    // The name given by the caller wins, then the dispatch title unless it is blank, then the
    // title object's text. That text is read after applyLayout() so that it includes a title set
    // by the layout.
    const QString what = !m_name.what.isEmpty() ? m_name.what
                         : !dispatch->title.trimmed().isEmpty()
                             ? dispatch->title
                             : report.object(u"txtTitleReport"_s).text();
    report.setDocumentName(periodName(what, m_name.from, m_name.to));
}

// The layout's steps in the order every layout takes them; a layout that binds first does so
// before anything of the grid moves.
void RegisterWindow::applyLayout(const RegisterLayout &layout)
{
    Report &report = this->report();
    // The two bindFirst tests are opposites, so the rows are bound exactly once, either before or
    // after the grid.
    if (layout.bindFirst)
        bindRows(layout);
    // Both titles are made as wide as the grid's right edge, and only when the layout gives one.
    if (layout.titleWidths && layout.grid.right) {
        for (const QString &title : {u"txtTitleCompany"_s, u"txtTitleReport"_s})
            report.object(title).setWidth(*layout.grid.right);
    }
    // The logo needs the consent of both the layout and the edition; otherwise it stays as the
    // template has it.
    if (layout.logo && core::currentEdition().reportLayouts.showsLogo)
        report.object(u"picLogo"_s).setSuppressed(false);
    applyGrid(report, registerGridNames(), layout.grid);
    // An optional switch: absent leaves the four summary objects as the template has them, while a
    // present false hides them.
    if (layout.summaries) {
        setShown(report,
                 {u"txtSummary1"_s, u"txtSummary2"_s, u"fldSummary1"_s, u"fldSummary2"_s},
                 *layout.summaries);
    }
    if (!layout.bindFirst)
        bindRows(layout);
}

// The binding steps: the layout's own titles and orientation, the group key, then the rows of
// crptFields in the layout's order, and those of crptFields2 only where the investigation
// summary shows them, so that no register prints the summary rows another report left.
void RegisterWindow::bindRows(const RegisterLayout &layout)
{
    Report &report = this->report();
    if (layout.companyTitle)
        report.object(u"txtTitleCompany"_s).setText(*layout.companyTitle);
    if (layout.reportTitle)
        report.object(u"txtTitleReport"_s).setText(*layout.reportTitle);
    if (layout.orientation)
        report.setOrientation(*layout.orientation);
    if (layout.subreport)
        report.object(u"Subreport1"_s).setSuppressed(false);
    report.setGroups(layout.groups);
    // Rows read ahead are bound as they are, without going back to the scratch tables. If the
    // summary is shown but no summary rows were read, an empty table is bound in their place.
    if (m_rows) {
        report.bind(1, m_rows->fields);
        if (layout.subreport)
            report.bind(2, m_rows->fields2.value_or(Rows()));
        return;
    }
    // No rows were handed over, so the tables are bound here, with the same ordering that
    // readRows() uses.
    bindScratch(1, ScratchTable::Fields, layout.orderBy);
    if (layout.subreport)
        bindScratch(2, ScratchTable::Fields2, summaryOrder());
}

} // namespace reports

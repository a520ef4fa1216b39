#include "report_families.h"

#include "catalogue_rows.h"
#include "master_lists.h"
#include "page_headers.h"

#include <reports/documents/documents.h>
#include <reports/engine/runner.h>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

QString dateText(const QDate &date)
{
    return date.toString(u"dd/MM/yyyy"_s);
}

} // namespace

HeaderTexts noTexts(const ReportRequest &, const QSqlDatabase &)
{
    return {};
}

HeaderTexts periodTexts(const ReportRequest &request, const QSqlDatabase &)
{
    return {dateText(request.dateFrom), dateText(request.dateTo)};
}

HeaderTexts fromDateText(const ReportRequest &request, const QSqlDatabase &)
{
    return {dateText(request.dateFrom), {}};
}

ReportProcedure playing(int number,
                        const HeaderTextsOf &headerTexts,
                        const DefinitionOf &definition,
                        const QString &failureName)
{
    ReportProcedure procedure;
    procedure.number = number;
    procedure.headerTexts = headerTexts;
    procedure.run = [definition](RunContext &context) {
        play(definition(context), context.request, context.writer, context.db);
    };
    procedure.failureName = failureName;
    return procedure;
}

Families::Families(const QList<ReportFamily> &families)
{
    for (const ReportFamily &family : families) {
        for (const CatalogueEntry &entry : family.catalogue) {
            Q_ASSERT(!m_entries.contains(entry.number));
            m_entries.insert(entry.number, entry);
        }
        for (const auto &[number, header] : family.headers) {
            Q_ASSERT(!m_headers.contains(number));
            m_headers.insert(number, header);
        }
        for (const ReportProcedure &procedure : family.procedures)
            m_procedures.insert(procedure.number, procedure);
    }
}

const CatalogueEntry *Families::entry(int number) const
{
    const auto found = m_entries.constFind(number);
    return found == m_entries.cend() ? nullptr : &*found;
}

const HeaderEntry *Families::header(int number) const
{
    const auto found = m_headers.constFind(number);
    return found == m_headers.cend() ? nullptr : &*found;
}

const ReportProcedure *Families::procedure(int number) const
{
    const auto found = m_procedures.constFind(number);
    return found == m_procedures.cend() ? nullptr : &*found;
}

const Families &families()
{
    static const Families all(
        {masterLists(), pendingCatalogue(), pageHeaders(), printedDocuments()});
    return all;
}

PageSetup MakePageHeader(int reportNumber, const HeaderInput &input)
{
    const HeaderEntry *entry = families().header(reportNumber);
    return entry ? (*entry)(input) : PageSetup{};
}

} // namespace reports

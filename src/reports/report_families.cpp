/*
 * Collects the records of the report families into one registry keyed by number, and answers page
 * header requests from it. A family starts a record with record() and refines it through
 * withHeader, playing, running and failingAs, each of which returns a changed copy, so calls can
 * be chained and a shared base record stays as it was. The registry is built at the first call of
 * reportRegistry and is constant from then on.
 */
#include "report_families.h"

#include "catalogue_rows.h"
#include "master_lists.h"

#include <reports/collections/collection_reports.h>
#include <reports/documents/documents.h>
#include <reports/engine/runner.h>

#include <QSet>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

QString dateText(const QDate &date)
{
    return date.toString(u"dd/MM/yyyy"_s);
}

// The order matters when a number occurs twice, as the registry keeps the record it meets first.
QList<ReportFamily> allFamilies()
{
    return {masterLists(), collectionReports(), printedDocuments(), pendingReports()};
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

ReportRecord ReportRecord::withHeader(const HeaderEntry &pageHeader) const
{
    ReportRecord copy = *this;
    copy.header = pageHeader;
    return copy;
}

// The definition function is captured by value because the record outlives this call. It is asked
// anew at each run, so it can depend on the request and the database in the context.
ReportRecord ReportRecord::playing(const HeaderTextsOf &texts, const DefinitionOf &definition) const
{
    return running(texts, [definition](RunContext &context) {
        play(definition(context), context.request, context.writer, context.db, context.progress);
    });
}

ReportRecord ReportRecord::running(const HeaderTextsOf &texts,
                                   const std::function<void(RunContext &)> &procedure) const
{
    ReportRecord copy = *this;
    copy.headerTexts = texts;
    copy.run = procedure;
    return copy;
}

ReportRecord ReportRecord::failingAs(const QString &name) const
{
    ReportRecord copy = *this;
    copy.failureName = name;
    return copy;
}

ReportRecord record(const CatalogueEntry &entry, const HeaderEntry &header)
{
    ReportRecord made;
    made.entry = entry;
    made.header = header;
    return made;
}

DefinitionOf fixed(const ReportDefinition &definition)
{
    return [definition](const RunContext &) { return definition; };
}

bool ReportRegistry::add(const ReportRecord &record)
{
    if (m_records.contains(record.number()))
        return false;
    m_records.insert(record.number(), record);
    return true;
}

// The pointer leads into the hash, so a later add may invalidate it; those from reportRegistry()
// last, as nothing is added after it is built.
const ReportRecord *ReportRegistry::find(int number) const
{
    const auto found = m_records.constFind(number);
    return found == m_records.cend() ? nullptr : &*found;
}

QList<int> ReportRegistry::numbers() const
{
    // A QHash gives its keys in no set order.
    QList<int> all = m_records.keys();
    std::sort(all.begin(), all.end());
    return all;
}

const ReportRegistry &reportRegistry()
{
    static const ReportRegistry all = [] {
        ReportRegistry registry;
        for (const ReportFamily &family : allFamilies()) {
            for (const ReportRecord &record : family) {
                // The assertion vanishes in release builds, where a second record is silently left
                // out; the attribute avoids the unused variable warning there.
                [[maybe_unused]] const bool added = registry.add(record);
                Q_ASSERT_X(added, "reportRegistry", "a number with two records");
            }
        }
        return registry;
    }();
    return all;
}

// Walks the families themselves, since the registry has already dropped the repeats. A number
// listed three times is appended at its second occurrence only.
QList<int> repeatedNumbers()
{
    QSet<int> seen;
    QList<int> repeated;
    for (const ReportFamily &family : allFamilies()) {
        for (const ReportRecord &record : family) {
            if (seen.contains(record.number()) && !repeated.contains(record.number()))
                repeated.append(record.number());
            seen.insert(record.number());
        }
    }
    return repeated;
}

PageSetup MakePageHeader(int reportNumber, const HeaderInput &input)
{
    const ReportRecord *found = reportRegistry().find(reportNumber);
    // The header is tested before the call because calling an empty std::function throws.
    return found && found->header ? found->header(input) : PageSetup{};
}

} // namespace reports

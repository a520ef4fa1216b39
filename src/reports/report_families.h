#pragma once

#include "catalogue.h"

#include <reports/engine/definition.h>
#include <reports/engine/page_header.h>

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>

#include <functional>
#include <typeindex>

// The text reports and documents, one record per number: its catalogue entry, its page header
// and the texts the header shows, what produces its text and the parameters it reads. Each
// family lists its records once; the registry refuses a second record of a number.
namespace reports {

class PageWriter;

struct RunContext
{
    const ReportRequest &request;
    PageWriter &writer;
    QSqlDatabase db;
    std::function<void(qint64 rowsRead)> progress; // empty: none shown
};

// The two texts a number's page header shows.
struct HeaderTexts
{
    QString first;
    QString second;
};
using HeaderTextsOf = std::function<HeaderTexts(const ReportRequest &, const QSqlDatabase &)>;

HeaderTexts noTexts(const ReportRequest &, const QSqlDatabase &);
// The period of the dialog, each date as DD/MM/YYYY.
HeaderTexts periodTexts(const ReportRequest &request, const QSqlDatabase &);
// The first date of the dialog alone.
HeaderTexts fromDateText(const ReportRequest &request, const QSqlDatabase &);

using DefinitionOf = std::function<ReportDefinition(const RunContext &)>;

struct ReportRecord
{
    CatalogueEntry entry;
    HeaderEntry header; // empty: a page without header lines
    HeaderTextsOf headerTexts = noTexts;
    // What writes the text; empty while the report is not built ("Nothing to print").
    std::function<void(RunContext &)> run;
    // The name its failures are reported under; empty: the output stage's own.
    QString failureName;
    std::type_index parameters = typeid(void); // void: reads none

    int number() const { return entry.number; }
    ReportRecord withHeader(const HeaderEntry &pageHeader) const;
    // Plays the definition the run asks for.
    ReportRecord playing(const HeaderTextsOf &texts, const DefinitionOf &definition) const;
    ReportRecord running(const HeaderTextsOf &texts,
                         const std::function<void(RunContext &)> &procedure) const;
    ReportRecord failingAs(const QString &name) const;
    template<typename Parameters>
    ReportRecord reading() const
    {
        ReportRecord record = *this;
        record.parameters = typeid(Parameters);
        return record;
    }
};

ReportRecord record(const CatalogueEntry &entry, const HeaderEntry &header = {});
// A definition that does not depend on the run.
DefinitionOf fixed(const ReportDefinition &definition);

using ReportFamily = QList<ReportRecord>;

class ReportRegistry
{
public:
    // Adds a record; false (and nothing added) for a number that has one.
    bool add(const ReportRecord &record);
    const ReportRecord *find(int number) const;
    QList<int> numbers() const;

private:
    QHash<int, ReportRecord> m_records;
};

// Every report and document of the program.
const ReportRegistry &reportRegistry();
// The numbers listed twice over the families, each once; empty when every number is unique.
QList<int> repeatedNumbers();

// The page of a number for the texts; a number without a header entry gives an empty page
// (width 0, no rule, no header lines).
PageSetup MakePageHeader(int reportNumber, const HeaderInput &input);

} // namespace reports

#pragma once

#include "catalogue.h"

#include <reports/engine/definition.h>
#include <reports/engine/page_header.h>

#include <QHash>
#include <QList>
#include <QPair>
#include <QSqlDatabase>

#include <functional>

// The report families: each owns its numbers' catalogue rows, page headers and procedures, and
// is listed once in families(). The output stage finds a number's parts here.
namespace reports {

class PageWriter;

struct RunContext
{
    const ReportRequest &request;
    PageWriter &writer;
    QSqlDatabase db;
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

// What produces the text of a number.
struct ReportProcedure
{
    int number = 0;
    HeaderTextsOf headerTexts = noTexts;
    std::function<void(RunContext &)> run;
    // The name its failures are reported under; empty: the output stage's own.
    QString failureName;
};

using DefinitionOf = std::function<ReportDefinition(const RunContext &)>;
// A procedure that plays the definition the run asks for.
ReportProcedure playing(int number,
                        const HeaderTextsOf &headerTexts,
                        const DefinitionOf &definition,
                        const QString &failureName = {});

struct ReportFamily
{
    QList<CatalogueEntry> catalogue;
    QList<QPair<int, HeaderEntry>> headers;
    QList<ReportProcedure> procedures;
};

class Families
{
public:
    explicit Families(const QList<ReportFamily> &families);
    const CatalogueEntry *entry(int number) const;
    const HeaderEntry *header(int number) const;
    const ReportProcedure *procedure(int number) const;

private:
    QHash<int, CatalogueEntry> m_entries;
    QHash<int, HeaderEntry> m_headers;
    QHash<int, ReportProcedure> m_procedures;
};

const Families &families();

// The page of a number for the texts; a number without a header entry gives an empty page
// (width 0, no rule, no header lines).
PageSetup MakePageHeader(int reportNumber, const HeaderInput &input);

} // namespace reports

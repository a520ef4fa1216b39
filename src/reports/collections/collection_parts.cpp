/*
 * Small builders from which the collection reports are put together: feeders that turn a request
 * into a statement, columns and lines for the layout, and readers of a row's fields. The feeders
 * cut the request down to its period when they are called, not when they are built. The lines name
 * their fields by text, so the statement behind a report has to supply those names.
 */
#include "collection_parts.h"

#include <core/text/money_sql.h>
#include <core/text/text_format.h>
#include <reports/engine/page_writer.h>

using namespace Qt::StringLiterals;

namespace reports::collections {

CollectionPeriod periodOf(const ReportRequest &request)
{
    return {request.dateFrom, request.dateTo, request.currentYear};
}

Feeder periodFeeder(const std::function<FeederQuery(const CollectionPeriod &)> &query)
{
    // The query is captured by copy, as the feeder can be called after this function has returned.
    return [query](const ReportRequest &request) { return query(periodOf(request)); };
}

Feeder outdoorBillLines(const BillLineQuery &query)
{
    return periodFeeder(
        [query](const CollectionPeriod &period) { return outdoorBillLinesQuery(query, period); });
}

QVariant amountValue(core::Money amount)
{
    return amount.toFixed(4);
}

Column spaces(int width)
{
    return blank(width).noBar();
}

Column label(const QString &text, int width)
{
    return literal(text, width);
}

Line textLine(const QString &field)
{
    // Qualified because the parameter named field hides the function.
    return line({reports::field(field, 0, Form::Left).noBar()});
}

core::Money amountOf(const RunView &row, const QString &field)
{
    return core::storedAmount(row.value(field));
}

QString textOf(const RunView &row, const QString &field)
{
    const QVariant value = row.value(field);
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

Line centredLine(const QString &field)
{
    return line({computed(
                     [field](const RunView &row) {
                         // Centring waits for the row, since the page width comes from the writer
                         // of the running report.
                         return core::strCenter(
                             textOf(row, field), row.writer().pageWidth(), false);
                     },
                     0,
                     Form::Left)
                     .noBar()});
}

bool has(const RunView &row, const QString &field)
{
    const QVariant value = row.value(field);
    // Only an invalid or NULL value fails; a stored 0 still counts as a value.
    return value.isValid() && !value.isNull();
}

bool positive(const RunView &row, const QString &field)
{
    return core::storedAmount(row.value(field)).isPositive();
}

GroupLevel dayBlocks(const Line &dayTotal)
{
    GroupLevel days;
    days.keys = {u"DayKey"_s};
    // The group count already includes the day being opened: it is 1 on the first day, so the
    // empty line starts with the second.
    days.opening = {blankLine().onlyWhen([](const RunView &row) { return row.groups(0) > 1; }),
                    textLine(u"DateText"_s),
                    ruleLine()};
    days.closing = {ruleLine(), dayTotal, ruleLine()};
    days.restartsSerial = true;
    return days;
}

} // namespace reports::collections

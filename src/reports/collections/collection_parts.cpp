#include "collection_parts.h"

#include <core/text/money_sql.h>
#include <core/text/text_format.h>
#include <reports/engine/page_writer.h>

using namespace Qt::StringLiterals;

namespace reports::collections {

QString DateColumns::key(const QString &alias) const
{
    const QString prefix = alias.isEmpty() ? QString() : alias + u'.';
    return prefix + year + u"||"_s + prefix + month + u"||"_s + prefix + day;
}

QString DateColumns::text(const QString &alias) const
{
    const QString prefix = alias.isEmpty() ? QString() : alias + u'.';
    return prefix + day + u"||'/'||"_s + prefix + month + u"||'/'||"_s + prefix + year;
}

QString dayValue(const QDate &date)
{
    return date.toString(u"yyyyMMdd"_s);
}

QVariantList periodValues(const ReportRequest &request)
{
    return {dayValue(request.dateFrom), dayValue(request.dateTo)};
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
                         return core::strCenter(textOf(row, field), row.writer().pageWidth(), false);
                     },
                     0,
                     Form::Left)
                     .noBar()});
}

bool has(const RunView &row, const QString &field)
{
    const QVariant value = row.value(field);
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
    days.opening = {blankLine().onlyWhen([](const RunView &row) { return row.groups(0) > 1; }),
                    textLine(u"DateText"_s),
                    ruleLine()};
    days.closing = {ruleLine(), dayTotal, ruleLine()};
    days.restartsSerial = true;
    return days;
}

QString pairedVisitCode(const QString &alias,
                        const QString &serial,
                        const DateColumns &date,
                        const QString &visits)
{
    const QString row = alias + u'.';
    return u"COALESCE(NULLIF(%1PatientCode, ''),"
           " (SELECT o.PatientCode FROM %4 o WHERE VAL(o.SnoYear) = VAL(%1%2)"
           " AND o.FYear = NULLIF(%1FYear, '')),"
           " (SELECT o.PatientCode FROM %4 o WHERE o.SnoYear = %1%2"
           " AND o.Year||o.Month||o.Day <= %3"
           " ORDER BY o.Year||o.Month||o.Day DESC LIMIT 1))"_s.arg(row, serial, date.key(alias), visits);
}

} // namespace reports::collections

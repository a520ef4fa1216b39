#pragma once

#include <core/text/money.h>
#include <reports/engine/definition.h>

#include <QDate>
#include <QString>
#include <QVariant>

// Pieces the day-wise, user-wise and head-wise collection reports share: the date columns of a
// table in SQL, the period's bound values, the day blocks and the framed total lines.
namespace reports::collections {

// The three date columns of a table, as its date index joins them.
struct DateColumns
{
    QString year;
    QString month;
    QString day;

    // "YYYYMMDD" of the row, as the table's date index writes it (alias: the table's alias).
    QString key(const QString &alias) const;
    // "DD/MM/YYYY" of the row, the texts as stored.
    QString text(const QString &alias) const;
};

inline const DateColumns plainDate{
    QStringLiteral("Year"), QStringLiteral("Month"), QStringLiteral("Day")};

// A date as the date index compares it.
QString dayValue(const QDate &date);
// The bound values of a period condition "key BETWEEN ? AND ?".
QVariantList periodValues(const ReportRequest &request);

// An amount as a value of a computed column.
QVariant amountValue(core::Money amount);
// Blanks that run into the next column without a bar.
Column spaces(int width);
// A label padded to its width, followed by a bar.
Column label(const QString &text, int width);
// A text alone on its line, as it stands.
Line textLine(const QString &field);
// A text field alone on its line, centred in the page width.
Line centredLine(const QString &field);

// An amount field of the row; an empty value is 0.
core::Money amountOf(const RunView &row, const QString &field);
// A text field of the row; an empty value is an empty text.
QString textOf(const RunView &row, const QString &field);

// Whether the row's field holds a value (a joined row was found).
bool has(const RunView &row, const QString &field);
// Whether the row's amount is above 0.
bool positive(const RunView &row, const QString &field);

// The days of a detail report as they come (a date that returns opens a new block): an empty
// line before every day but the first, the date line and a rule; after the day a rule, its
// total line and a rule. The row counter starts again with each day.
GroupLevel dayBlocks(const Line &dayTotal);

// The code of the outdoor visit a row of another table belongs to: its own visit code when it
// has one, else the visit of its serial in its financial year, else the latest visit of its
// serial dated on or before the row. `alias` names the row's table, which has the columns
// PatientCode, FYear and the date columns; `serial` is its column holding the visit's serial;
// `visits` the table of the visits.
QString pairedVisitCode(const QString &alias,
                        const QString &serial,
                        const DateColumns &date,
                        const QString &visits = QStringLiteral("OutDoor"));

} // namespace reports::collections

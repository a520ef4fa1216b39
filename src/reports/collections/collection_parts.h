#pragma once

#include "collection_store.h"
#include "outdoor_store.h"

#include <core/text/money.h>
#include <reports/engine/definition.h>

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

// Pieces the day-wise, user-wise and head-wise collection reports share: the request's period,
// the day blocks and the framed total lines.
namespace reports::collections {

// The request's period and year, as the statements read them.
CollectionPeriod periodOf(const ReportRequest &request);
// A feeder whose statement reads the request's period (and year) alone.
Feeder periodFeeder(const std::function<FeederQuery(const CollectionPeriod &)> &query);

// The outdoor bill lines of the request's period (see outdoorBillLinesQuery).
Feeder outdoorBillLines(const BillLineQuery &query);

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

} // namespace reports::collections

#pragma once

#include "collection_parts.h"
#include "takings_store.h"

#include <reports/engine/definition.h>

// The user-wise reports of one day: the users the dialog showed ticked, each with the rows of a
// table that the user saved on the day.
namespace reports::collections {

// Every user ticked in the dialog (by name, the built-in user never) with the user's rows of
// the day, a user without rows once with empty row fields; nothing at all when the day has no
// row in the table, and one row without a user when it has rows but no user is ticked.
// Fields: MemberCode, MemberName, MemberLogin (the user's login name), RowUser, and the rows'.
Feeder usersWithRows(const DayRows &rows);

// Whether the row belongs to a listed user; whether it carries a row of the table.
bool listedUser(const RunView &row);
bool hasRow(const RunView &row);

// A detail report: per user an empty line and the name, then the user's lines, each with a
// rule after it and the first with a rule before it; then the user's closing lines.
ReportDefinition userDetail(const DayRows &rows,
                            const QList<Column> &columns,
                            const QList<Line> &userClosing,
                            const Line &total);

// A summary report: the user's line and a rule per listed user, then the total between rules.
ReportDefinition userSummary(const DayRows &rows, const Line &userLine, const Line &total);
// The user's number, name and total of the amount.
ReportDefinition userSummary(const DayRows &rows, const QString &amount, const Line &total);

} // namespace reports::collections

#pragma once

#include "day_totals.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace core {

// The ten totals of one day. The four outdoor-visit totals count only visits of the financial
// year `currentYear` (header and lines); the others every row dated that day.
DayTotals calculateDayTotals(const QSqlDatabase &db, const QDate &day, const QString &currentYear);

Money calculateTodayDrVisitColl(const QSqlDatabase &db,
                                const QDate &day,
                                const QString &currentYear);
Money calculateTodayProcedureColl(const QSqlDatabase &db,
                                  const QDate &day,
                                  const QString &currentYear);
Money calculateTodayInvestigationColl(const QSqlDatabase &db,
                                      const QDate &day,
                                      const QString &currentYear);
Money calculateTodayLabColl(const QSqlDatabase &db, const QDate &day, const QString &currentYear);
Money calculateTodayIndoorColl(const QSqlDatabase &db, const QDate &day);
Money calculateTodayOutdoorRefund(const QSqlDatabase &db, const QDate &day);
Money calculateTodayIndoorRefund(const QSqlDatabase &db, const QDate &day);
Money calculateTodayExpense(const QSqlDatabase &db, const QDate &day);
Money calculateTodayOtherIncome(const QSqlDatabase &db, const QDate &day);
Money calculateTodayMedicine(const QSqlDatabase &db, const QDate &day);

// The sources of the day's takings that the statements of a period read from the same tables
// as the panel, so that both agree.
enum class TakingsSource { Outdoor, Indoor, OtherIncome, Expense, IndoorRefund, OutdoorRefund };

// The amounts of a source over a period, in date order: a row for each of its rows (day
// "YYYYMMDD", the amount in whole ten-thousandths as moneyUnits makes it, Null for none), so
// that a day's sum adds them as the day totals do and a long period's rows come as they are read.
// Bound values: the first and last day as "YYYYMMDD", then, for the outdoor charge lines (those
// of the bills of the current year, lines and header), the year. `positiveOnly`: an amount not
// above 0 reads as 0.
QString dayAmountsSql(TakingsSource source, bool positiveOnly);

} // namespace core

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

} // namespace core

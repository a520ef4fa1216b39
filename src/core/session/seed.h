#pragma once

#include <QDate>
#include <QSqlDatabase>

namespace core {

// The edition a new installation takes unless it is told another.
inline constexpr int defaultEdition = 101;

// Writes the rows a new installation ships with: the facility list, the built-in user with every
// right, the company record of the edition, the financial year of today, the OPD units, the cash
// payment channel, the sex codes of the analyses and the items of the quality-of-life
// questionnaire. One transaction (it joins the caller's).
void seedNewDatabase(const QSqlDatabase &db, int edition = defaultEdition);

// First day (1 April) of the financial year that contains the day.
QDate financialYearStart(const QDate &day);

// The built-in user, present in every installation.
inline constexpr auto builtInUserCode = "0000000000";

} // namespace core

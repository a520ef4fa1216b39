#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// Financial years: the rules of opening a year and of creating the next one.
namespace core {

// One row of TakeYear, every part as stored.
struct FinancialYear
{
    QString YearOfOperation;
    QString StartDate;
    QString StartMonth;
    QString StartYear;
    QString EndDate;
    QString EndMonth;
    QString EndYear;

    friend bool operator==(const FinancialYear &, const FinancialYear &) = default;
};

// The date made of the numeric values of stored parts; a day or month beyond its range rolls
// over into the next month or year (day "32" of January is 1 February). Invalid without a year.
QDate dateFromParts(const QString &year, const QString &month, const QString &day);
QDate firstDay(const FinancialYear &year);
QDate lastDay(const FinancialYear &year);
// "2026 - 2027": the start year, " - ", the end year.
QString yearRange(const FinancialYear &year);
// The row of a year from its label and its first and last day ("DD", "MM", "YYYY").
FinancialYear makeYear(const QString &label, const QDate &start, const QDate &end);

// Makes the year the current one for the rest of the run: gstrYearRange, gstrCurrentYear,
// gdtmYearStart and gdtmYearEnd.
void applyYear(const FinancialYear &year);

// The label of the year after the current one: the current label (the year of its first day
// when the label is blank) plus one, as plain digits.
QString nextYearLabel(const QString &currentYear, const QDate &yearStart);

// The dates offered for the next year: those of the current year one calendar year on
// (29 February becomes 28 February).
QDate nextYearStart(const QDate &yearStart);
QDate nextYearEnd(const QDate &yearEnd);

// The checks of a new year's dates: the start must lie in the year after the current year's
// start year, the end in the year after its end year. Each failed rule gives its message.
struct NextYearCheck
{
    QStringList messages;
    bool startFailed = false;
    bool endFailed = false;

    bool ok() const { return messages.isEmpty(); }
};
NextYearCheck checkNextYearDates(const QDate &start,
                                 const QDate &end,
                                 const QDate &currentStart,
                                 const QDate &currentEnd);

// "This year already exists, ", a line break, "cannot create next year".
QString yearExistsText();

// The main window's caption: the hospital name, "  ( ", the first and last day of the current
// year in the short date format, " )".
QString
mainWindowCaption(const QString &hospitalName, const QDate &yearStart, const QDate &yearEnd);

} // namespace core

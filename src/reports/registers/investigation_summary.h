#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>

// The investigation summary in crptFields2: one row per investigation charged in a period,
// category by category, numbered within each day of each investigation. The register windows
// print it under the outdoor registers; the investigation summary view sums its amounts by the
// category text (Col2) and the day (Col9, "YYYYMMDD").
//
// Columns: Col1 number within the day, Col2 category (an indoor row adds 17 blanks and the bill
// date, so that the view's sums hold outdoor rows only), Col3 diagnostic centre, Col4 "O " and
// the visit's code or "I " and the bill number, Col5 name, col6 age, col7 sex, Col8
// investigation, Col9 day, Col10 "O" or "I", Col11 amount (1 when counting).
namespace reports {

enum class SummarySource {
    OutdoorAndIndoor, // the outdoor charge lines and the indoor bills
    Lab,              // the lab visits' charge lines alone
    ReceiptMode, // as OutdoorAndIndoor, the outdoor rows' category followed by the receipt mode
};

// Empties crptFields2 and fills it for the dates (both included). Counting writes 1 for every
// line; otherwise, where the edition takes the visits' discounts off their investigations, each
// outdoor bill's discount is spread over its visit's rows.
void fillInvestigationSummary(
    const QSqlDatabase &db, SummarySource source, const QDate &from, const QDate &to, bool count);

// The charge lines a category-wise statement lists: the investigation lines by their
// investigation's category, or the vaccination lines by their vaccine.
enum class StatementItem { Investigations, Vaccinations };

// Empties crptFields and fills it with the statement's lines of the ticked categories (or
// vaccines) for the dates (both included): the outdoor lines of the period whatever their
// financial year, and for the investigations the indoor bill lines of the period of the current
// financial year. The columns are the summary's, but Col2 of every row holds the category's (or
// vaccine's) name, 17 blanks and the date; Col1 numbers the rows as the summary's are numbered.
void fillCategoryStatement(const QSqlDatabase &db,
                           StatementItem item,
                           const QStringList &ticked,
                           const QDate &from,
                           const QDate &to);

} // namespace reports

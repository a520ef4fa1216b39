/*
 * Declares the table of heads and two voucher tables of one shared layout, so that income and
 * expense lines cannot drift apart.
 */
#include "tables.h"

#include <platform/db/schema.h>

using namespace Qt::StringLiterals;
using namespace platform::db;

namespace accounts {

namespace {

// Income and Expense hold the lines of the vouchers, numbered per financial year.
Table voucherLines(const QString &name)
{
    // A row is one line, so lines of a voucher share Code and FYear and differ in SlNo. Code is
    // text, where "10" sorts before "9"; the Serial index goes by its value instead. The Date
    // index joins year, month and day in that order, so two-digit parts sort by date.
    return {name,
            {
                text(u"Code"_s, 10),
                integer(u"SlNo"_s),
                text(u"Day"_s, 2),
                text(u"Month"_s, 2),
                text(u"Year"_s, 4),
                text(u"ExpenseCode"_s, 10),
                text(u"Description"_s),
                amount(u"Amount"_s),
                text(u"FYear"_s),
                text(u"UserCode"_s, 10),
                text(u"UserName"_s, 12),
            },
            {},
            {
                {u"Voucher"_s, {u"Code"_s, u"FYear"_s, u"SlNo"_s}, true},
                {u"Serial"_s, {u"FYear"_s, u"VAL(Code)"_s}},
                {u"Date"_s, {u"Year||Month||Day"_s}},
                {u"Head"_s, {u"ExpenseCode"_s}},
            }};
}

} // namespace

void declareTables()
{
    declare({
        {u"IncomeExpense"_s,
         {
             text(u"Code"_s, 10),
             text(u"Name"_s, 50),
             yesNo(u"Income"_s),
             yesNo(u"Expense"_s),
             yesNo(u"Tag"_s),
             text(u"UserCode"_s, 10),
             text(u"UserName"_s, 12),
         },
         {u"Code"_s}},
        voucherLines(u"Income"_s),
        voucherLines(u"Expense"_s),
    });
}

} // namespace accounts

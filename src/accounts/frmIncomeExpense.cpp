#include "frmIncomeExpense.h"

using namespace Qt::StringLiterals;
using namespace kit;

namespace accounts {

namespace {

constexpr int incomeFlag = 2;
constexpr int expenseFlag = 3;

MasterDescription heads()
{
    MasterDescription description;
    description.table = u"IncomeExpense"_s;
    description.caption = u"Income/Expense "_s;
    MasterField name = textField(1, u"Name"_s, frmIncomeExpense::tr("Name:"), 50);
    name.labelName = u"Label1"_s;
    description.fields = {
        hiddenText(0, u"Code"_s, 10),
        name,
        hiddenText(5, u"UserCode"_s, 10),
        hiddenText(6, u"UserName"_s, 12),
        hiddenCheck(incomeFlag, u"Income"_s),
        hiddenCheck(expenseFlag, u"Expense"_s),
        hiddenCheck(4, u"Tag"_s),
    };
    // A new head is an income head; one with both flags shows Expense, one with neither no
    // choice (and keeps both clear when saved without one).
    MasterOptions kind;
    kind.options = {{u"optFields(2)"_s, frmIncomeExpense::tr("Income"), incomeFlag},
                    {u"optFields(3)"_s, frmIncomeExpense::tr("Expense"), expenseFlag}};
    kind.lastFlagWins = true;
    description.options = kind;
    return description;
}

} // namespace

frmIncomeExpense::frmIncomeExpense(QWidget *parent)
    : MasterForm(heads(), parent)
{
    setObjectName(u"frmIncomeExpense"_s);
    Form_Load();
}

} // namespace accounts

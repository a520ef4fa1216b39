/*
 * Describes the category window, a code and a name with hidden bookkeeping fields, and leaves all
 * its behaviour to MasterForm.
 */
#include "frmInvestigationCategory.h"

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

namespace {

// The box numbers 0, 1, 4, 5 and 6 are labels with a gap, not positions in the list, so a new
// field needs an unused number.
MasterDescription investigationCategory()
{
    MasterDescription description;
    description.table = u"InvestigationCategory"_s;
    description.caption = u"Inv. Category "_s;
    description.fields = {
        hiddenText(0, u"Code"_s, 10),
        textField(1, u"Name"_s, frmInvestigationCategory::tr("Name:"), 50),
        hiddenCheck(4, u"Tag"_s),
        hiddenText(5, u"UserCode"_s, 10),
        hiddenText(6, u"UserName"_s, 12),
    };
    return description;
}

} // namespace

frmInvestigationCategory::frmInvestigationCategory(QWidget *parent)
    : MasterForm(investigationCategory(), parent)
{
    setObjectName(u"frmInvestigationCategory"_s);
    Form_Load();
}

} // namespace masters

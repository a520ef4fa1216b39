/*
 * Describes a code-list window and leaves the running of it to MasterForm: compoundQty() builds
 * the field list, and the constructor passes it to the base, names the window and then calls
 * Form_Load().
 */
#include "frmMQty.h"

#include <masters/code_lists.h>

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

namespace {

MasterDescription compoundQty()
{
    MasterField shortName = textField(2, u"ShortName"_s, frmMQty::tr("Short Name:"), 10);
    // The message must be set before shortName goes into the list below, which copies it.
    shortName.requiredMessage = frmMQty::tr("Short Name cannot be blank");
    return codeListDescription(u"frmMQty"_s,
                               {
                                   hiddenText(0, u"Code"_s, 10),
                                   codeListName(frmMQty::tr("Name:")),
                                   shortName,
                                   hiddenCheck(3, u"Tag"_s),
                                   hiddenText(4, u"UserCode"_s, 10),
                                   hiddenText(5, u"UserName"_s, 12),
                               });
}

} // namespace

frmMQty::frmMQty(QWidget *parent)
    : MasterForm(compoundQty(), parent)
{
    setObjectName(u"frmMQty"_s);
    Form_Load();
}

} // namespace masters

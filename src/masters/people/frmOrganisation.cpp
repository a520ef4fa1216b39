/*
 * Describes the Organisation table to the shared master form, with the name as its one visible
 * box. The code, the tag and the user columns are hidden fields, so they belong to the row without
 * being offered for typing.
 */
#include "frmOrganisation.h"

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

namespace {

MasterDescription organisation()
{
    MasterDescription description;
    description.table = u"Organisation"_s;
    description.caption = u"Organisation "_s;
    description.fields = {
        hiddenText(0, u"Code"_s, 10),
        textField(1, u"Name"_s, frmOrganisation::tr("Name:"), 50),
        hiddenCheck(2, u"Tag"_s),
        hiddenText(3, u"UserCode"_s, 10),
        hiddenText(4, u"UserName"_s, 12),
    };
    return description;
}

} // namespace

frmOrganisation::frmOrganisation(QWidget *parent)
    : MasterForm(organisation(), parent)
{
    setObjectName(u"frmOrganisation"_s);
    Form_Load();
}

} // namespace masters

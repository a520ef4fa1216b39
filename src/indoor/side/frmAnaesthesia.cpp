/*
 * Sets up a master form over the Anaesthesia table purely by a description: Name is the one field
 * the user sees, the others are hidden, and browsing and editing come from the base class once the
 * constructor calls Form_Load.
 */
#include "frmAnaesthesia.h"

using namespace Qt::StringLiterals;
using namespace kit;

namespace indoor {

namespace {

MasterDescription anaesthesia()
{
    MasterDescription description;
    description.table = u"Anaesthesia"_s;
    description.caption = u"Anaesthesia "_s;
    description.offersDelete = false;
    description.navigationBar = true;
    description.arrowsStopAfterAdd = true;
    description.fields = {
        hiddenText(0, u"Code"_s),
        textField(1, u"Name"_s, frmAnaesthesia::tr("Name:"), 50),
        hiddenCheck(2, u"Tag"_s),
        hiddenText(3, u"UserCode"_s),
        hiddenText(4, u"UserName"_s),
    };
    return description;
}

} // namespace

frmAnaesthesia::frmAnaesthesia(QWidget *parent)
    : MasterForm(anaesthesia(), parent)
{
    setObjectName(u"frmAnaesthesia"_s);
    Form_Load();
}

} // namespace indoor

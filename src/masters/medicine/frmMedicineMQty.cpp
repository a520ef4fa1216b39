/*
 * Sets up a code-list window by description alone: the constructor gives MasterForm the fields,
 * names the window and then calls Form_Load(). The fields do not stand in the order of their
 * numbers: Name comes first and Code, box 0, fourth, each field carrying its own number and
 * column.
 */
#include "frmMedicineMQty.h"

#include <masters/code_lists.h>

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

frmMedicineMQty::frmMedicineMQty(QWidget *parent)
    : MasterForm(codeListDescription(u"frmMedicineMQty"_s,
                                     {
                                         codeListName(tr("Name:")),
                                         textField(2, u"ShortName"_s, tr("Short Name:"), 10),
                                         hiddenCheck(3, u"Countable"_s),
                                         hiddenText(0, u"Code"_s, 10),
                                         hiddenText(5, u"UserCode"_s, 10),
                                         hiddenText(6, u"UserName"_s, 12),
                                         hiddenCheck(4, u"Tag"_s),
                                     }),
                 parent)
{
    setObjectName(u"frmMedicineMQty"_s);
    Form_Load();
}

} // namespace masters

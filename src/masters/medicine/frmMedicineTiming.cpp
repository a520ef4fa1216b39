/*
 * Hands MasterForm a field list, names the window and loads it. ViewOrder is described as a text
 * field of length 10, not as a number field, so nothing in this description holds the entry to
 * digits.
 */
#include "frmMedicineTiming.h"

#include <masters/code_lists.h>

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

frmMedicineTiming::frmMedicineTiming(QWidget *parent)
    : MasterForm(codeListDescription(u"frmMedicineTiming"_s,
                                     {
                                         hiddenText(0, u"Code"_s, 10),
                                         codeListName(tr("Name:")),
                                         textField(2, u"ViewOrder"_s, tr("Order:"), 10),
                                         hiddenCheck(3, u"Tag"_s),
                                         hiddenText(4, u"UserCode"_s, 10),
                                         hiddenText(5, u"UserName"_s, 12),
                                     }),
                 parent)
{
    setObjectName(u"frmMedicineTiming"_s);
    Form_Load();
}

} // namespace masters

#include "frmMCompound.h"

#include <masters/code_lists.h>

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

frmMCompound::frmMCompound(QWidget *parent)
    : MasterForm(codeListDescription(u"frmMCompound"_s,
                                     {
                                         hiddenText(0, u"Code"_s, 10),
                                         codeListName(tr("Name:")),
                                         hiddenCheck(2, u"Tag"_s),
                                         hiddenText(3, u"UserCode"_s, 10),
                                         hiddenText(4, u"UserName"_s, 12),
                                     }),
                 parent)
{
    setObjectName(u"frmMCompound"_s);
    Form_Load();
}

} // namespace masters

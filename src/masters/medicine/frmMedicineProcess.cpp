/*
 * Builds the window from one field list passed to MasterForm, with no behaviour of its own beyond
 * the constructor. The two instructions are memo fields, each given a length of 250. Form_Load()
 * comes last, once the base has its description and the window its name.
 */
#include "frmMedicineProcess.h"

#include <masters/code_lists.h>

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

frmMedicineProcess::frmMedicineProcess(QWidget *parent)
    : MasterForm(codeListDescription(u"frmMedicineProcess"_s,
                                     {
                                         codeListName(tr("Short:")),
                                         memoField(3, u"NameEnglish"_s, tr("English:"), 250),
                                         memoField(4, u"NameHindi"_s, tr("Hindi:"), 250),
                                         hiddenText(0, u"Code"_s, 10),
                                         hiddenText(5, u"UserCode"_s, 10),
                                         hiddenText(6, u"UserName"_s, 12),
                                         hiddenCheck(2, u"Tag"_s),
                                     }),
                 parent)
{
    setObjectName(u"frmMedicineProcess"_s);
    Form_Load();
}

} // namespace masters

/*
 * Opens the shared medicine description with its second argument false and medicineTypeList() for
 * the combo, then calls Form_Load().
 */
#include "frmMedicine.h"

#include <masters/code_lists.h>

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

frmMedicine::frmMedicine(QWidget *parent)
    : ComboMasterForm(medicineDescription(u"frmMedicine"_s, false), medicineTypeList(), parent)
{
    setObjectName(u"frmMedicine"_s);
    Form_Load();
}

} // namespace masters

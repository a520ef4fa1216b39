/*
 * Joins a code-list description with a combo whose choice is kept as a code in a hidden box.
 * medicineType() describes the boxes; the constructor adds the combo's name, caption, table, order
 * column and target box, then loads the window.
 */
#include "frmMedicineType.h"

#include <masters/code_lists.h>

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

namespace {

// Shared by the hidden QtyCode field and the combo's description; both must name the same box, or
// the code chosen would not reach its column.
constexpr int qtyCodeBox = 3;

MasterDescription medicineType()
{
    MasterField shortName = textField(2, u"ShortName"_s, frmMedicineType::tr("Short Name:"), 10);
    shortName.requiredMessage = frmMedicineType::tr("Short Name cannot be blank");
    return codeListDescription(u"frmMedicineType"_s,
                               {
                                   codeListName(frmMedicineType::tr("Name:")),
                                   shortName,
                                   hiddenText(qtyCodeBox, u"QtyCode"_s, 10),
                                   hiddenText(0, u"Code"_s, 10),
                                   hiddenText(5, u"UserCode"_s, 10),
                                   hiddenText(6, u"UserName"_s, 12),
                                   hiddenCheck(4, u"Tag"_s),
                               });
}

} // namespace

frmMedicineType::frmMedicineType(QWidget *parent)
    : ComboMasterForm(medicineType(),
                      {u"dbcboQtyMeasurement"_s,
                       tr("Qty Measurement:"),
                       u"MedicineQtyMeasurements"_s,
                       u"ShortName"_s,
                       qtyCodeBox},
                      parent)
{
    setObjectName(u"frmMedicineType"_s);
    Form_Load();
}

} // namespace masters

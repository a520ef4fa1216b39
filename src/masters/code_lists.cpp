/*
 * Builds the descriptions that the small code-list windows hand to their master form. A window
 * gives its form name; codeList finds the table and title for it, and codeListDescription joins
 * these to the fields and the shared options. medicineDescription goes the same way after choosing
 * the fields of a medicine window.
 */
#include "code_lists.h"

#include <core/registry/editions.h>

#include <QObject>

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

// The form name is the key, not the table: frmMCompound and frmMQty have a table each, while
// frmMedicineCompound and frmMedicine both use Medicine and differ in title.
const QList<CodeList> &codeLists()
{
    static const QList<CodeList> lists{
        {u"frmMCompound"_s, u"MCompound"_s, u"Compound"_s},
        {u"frmMQty"_s, u"MQty"_s, u"Compound Qty "_s},
        {u"frmMedicineCompound"_s, u"Medicine"_s, u"Medicine"_s},
        {u"frmMedicineType"_s, u"MedicineType"_s, u"Medicine Type "_s},
        {u"frmMedicineMQty"_s, u"MedicineQtyMeasurements"_s, u"Medicine Measurement Qty "_s},
        {u"frmMedicineProcess"_s, u"MedicineProcessToTake"_s, u"Medicine - How to take"_s},
        // The design caption lacks the dash; every mode's caption has it.
        {u"frmMedicineWhenToTake"_s, u"MedicineProcessWhen"_s, u"Medicine - When to take"_s},
        {u"frmMedicineTiming"_s, u"MedicineTimesToTake"_s, u"Medicine Times to take "_s},
        {u"frmMedicine"_s, u"Medicine"_s, u"Medicine "_s},
        {u"frmExaminationMaster"_s, u"ExaminationMaster"_s, u"Examination "_s},
        {u"frmExaminationFromWhen"_s, u"ExaminationFromWhen"_s, u"Examination From When"_s},
        {u"frmExaminationSubMaster"_s, u"ExaminationSubMaster"_s, u"Examination(SUB) "_s},
    };
    return lists;
}

const CodeList &codeList(const QString &form)
{
    for (const auto &list : codeLists()) {
        if (list.form == form)
            return list;
    }
    // Where asserts are compiled out, an unknown form falls through to an empty static entry, so
    // the returned reference stays valid but the description has no table or title.
    Q_ASSERT_X(false, "codeList", "not a code list");
    static const CodeList none;
    return none;
}

MasterDescription codeListDescription(const QString &form, const QList<MasterField> &fields)
{
    const CodeList &list = codeList(form);
    MasterDescription description;
    description.table = list.table;
    description.caption = list.title;
    description.offersDelete = false;
    description.arrowsStopAfterAdd = true;
    description.fields = fields;
    return description;
}

MasterField codeListName(const QString &caption)
{
    return textField(1, u"Name"_s, caption, 50);
}

// The master flag does two things: it lets Short Name stay blank, and it allows the Opening Qty
// field, which also needs the edition's consent. With master false, Short Name is required and
// Opening Qty is left out whatever the edition.
MasterDescription medicineDescription(const QString &form, bool master)
{
    MasterField shortName = textField(2, u"ShortName"_s, QObject::tr("Short Name:"), 10);
    if (!master)
        shortName.requiredMessage = QObject::tr("Short Name cannot be blank");
    QList<MasterField> fields{codeListName(QObject::tr("Name:")), shortName};
    if (master && core::currentEdition().entersMedicineOpeningQty) {
        MasterField openingQty = numberField(7, u"OpeningQty"_s, QObject::tr("Opening Qty :"), 10);
        openingQty.labelName = u"lblOpeningQty"_s;
        fields.append(openingQty);
    }
    fields += {
        hiddenText(3, u"MedicineTypeCode"_s, 10),
        hiddenText(0, u"Code"_s, 10),
        hiddenText(5, u"UserCode"_s, 10),
        hiddenText(6, u"UserName"_s, 12),
        hiddenCheck(4, u"Tag"_s),
    };
    return codeListDescription(form, fields);
}

// The final 3 is the box number of MedicineTypeCode in medicineDescription; the two must stay
// equal, or the list would write its code into another box.
ComboMasterForm::ComboList medicineTypeList()
{
    return {u"dbcboMedicineType"_s, QObject::tr("Medicine Type:"), u"MedicineType"_s, u"Name"_s, 3};
}

} // namespace masters

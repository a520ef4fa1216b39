/*
 * Describes the OutDoorCategory table to the shared master form: a unique name, a fee and three
 * marks that tell how patients of the category are handled. The form supplies the rest.
 */
#include "frmOutDoorCategory.h"

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

namespace {

MasterDescription outdoorCategory()
{
    MasterDescription description;
    description.table = u"OutDoorCategory"_s;
    description.caption = u"Patient Category "_s;
    description.uniqueName = UniqueNameRule{
        frmOutDoorCategory::tr("Name already exists"), u"blnCheckCategoryName"_s, false};

    // No message against zero is set here, unlike the fee of a procedure, so a category can stand
    // with a fee of 0, as one marked Free may.
    MasterField fees = numberField(2, u"Fees"_s, frmOutDoorCategory::tr("Fees:"), 10);
    fees.after = frmOutDoorCategory::tr("Rs.");
    description.fields = {
        hiddenText(0, u"Code"_s, 10),
        textField(1, u"Name"_s, frmOutDoorCategory::tr("Name:"), 50),
        fees,
        checkField(3, u"Free"_s, frmOutDoorCategory::tr("Free (charged nothing):")),
        checkField(4, u"CardNo"_s, frmOutDoorCategory::tr("Card No. needed:")),
        checkField(5, u"PrintFreeForm"_s, frmOutDoorCategory::tr("Print Free Drug Form:")),
    };
    return description;
}

} // namespace

frmOutDoorCategory::frmOutDoorCategory(QWidget *parent)
    : MasterForm(outdoorCategory(), parent)
{
    setObjectName(u"frmOutDoorCategory"_s);
    Form_Load();
}

} // namespace masters

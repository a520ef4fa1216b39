/*
 * Adds a category to the plain investigation row, which stores only the category's code. A visible
 * box outside the field list shows the name, and a hidden field carries the code. Showing a row
 * looks the name up from the code, the pick list is given both boxes to work on, and beforeWrite
 * drops the code when the name is blank.
 */
#include "frmInvestigation.h"

#include <core/data/lookups.h>
#include <core/session/rights.h>
#include <kit/data/master_source.h>
#include <kit/pick/frmHelpMasterList.h>
#include <masters/pick_list_box.h>
#include <platform/db/connection.h>
#include <platform/ui/named.h>

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;

using namespace kit;

namespace masters {

namespace {

constexpr int categoryCodeBox = 9;
const QString categoryTable = u"InvestigationCategory"_s;

MasterDescription investigation()
{
    MasterDescription description;
    description.table = u"Investigation"_s;
    description.caption = u"Investigation "_s;
    description.facility = core::governingFacility(u"frmInvestigation"_s);

    MasterField amount = numberField(2, u"Amount"_s, frmInvestigation::tr("Amount:"), 10);
    amount.before = frmInvestigation::tr("Rs.");
    // Zero is refused by its own message, apart from any rule about a blank box.
    amount.nonZeroMessage = frmInvestigation::tr("Amount cannot be zero");
    MasterField addedBy = textField(5, u"UserName"_s, {}, 12);
    addedBy.readOnly = true;

    description.fields = {
        hiddenText(0, u"Code"_s, 10),
        textField(1, u"Name"_s, frmInvestigation::tr("Name:"), 50),
        amount,
        checkField(6, u"Lab"_s, frmInvestigation::tr("Lab:")),
        checkField(7, u"ECG"_s, frmInvestigation::tr("ECG:")),
        checkField(8, u"Sonography"_s, frmInvestigation::tr("Sonography:")),
        hiddenText(categoryCodeBox, u"InvestigationCategoryCode"_s, 10),
        hiddenCheck(3, u"Tag"_s),
        hiddenText(4, u"UserCode"_s, 10),
        addedBy,
    };
    return description;
}

} // namespace

frmInvestigation::frmInvestigation(QWidget *parent)
    : MasterForm(investigation(), parent)
    , txtInvestigationCategory(ui::named(new QLineEdit, u"txtInvestigationCategory"_s))
{
    setObjectName(u"frmInvestigation"_s);
    new PickListBox(txtInvestigationCategory,
                    [this](int &keyAscii) { txtInvestigationCategory_KeyPress(keyAscii); });
    // Above the box of the user who added the row, the last one.
    detailLayout()->insertRow(
        detailLayout()->rowCount() - 1, new QLabel(tr("Category:")), txtInvestigationCategory);
    // Loading comes last because newRow and rowShown use the category box, which has to exist by
    // then.
    Form_Load();
}

void frmInvestigation::newRow()
{
    txtInvestigationCategory->clear();
}

// The category's name beside the row; a code that names no category shows nothing.
void frmInvestigation::rowShown()
{
    // Cleared before the code is examined, so a row without a category does not keep the name of
    // the row shown before it.
    txtInvestigationCategory->clear();
    const QString code = primary()->value(u"InvestigationCategoryCode"_s).toString();
    if (code.trimmed().isEmpty())
        return;
    txtInvestigationCategory->setText(
        core::orEmpty::searchInConnection(
            categoryTable, db::connection(), u"Code"_s, code, u"Name"_s)
            .toString());
}

void frmInvestigation::cancelRow()
{
    MasterForm::cancelRow();
    txtInvestigationCategory->clear();
}

// A category whose name was cleared is removed from the row.
void frmInvestigation::beforeWrite()
{
    if (txtInvestigationCategory->text().trimmed().isEmpty())
        txtField(categoryCodeBox)->clear();
}

// The key is passed on by reference, so what the pick list does to it is seen by the caller.
void frmInvestigation::txtInvestigationCategory_KeyPress(int &KeyAscii)
{
    kit::ShowMasterPickList(
        KeyAscii, categoryTable, txtField(categoryCodeBox), txtInvestigationCategory, nullptr);
}

} // namespace masters

/*
 * Builds the address-book entry window on the shared master form. The description supplies the
 * boxes, and the constructor ties a salutation picker and a category list to two of them, so both
 * can only be made once the base has its boxes. After that the overrides keep the two extra
 * controls in step with the row: cleared for a new one, refreshed when one is shown.
 */
#include "frmAddress.h"

#include "address_book.h"
#include "address_book_store.h"
#include "salutation_picker.h"

#include <masters/code_combo.h>
#include <platform/ui/named.h>

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;

namespace masters {

frmAddress::frmAddress(QWidget *parent)
    : MasterForm(addressBookDescription(u"Address"_s, u"Address "_s, true), parent)
    , m_salutation(new SalutationPicker(txtField(salutationBox), detailLayout(), txtField(1)))
    , datacboCategory(ui::named(new CodeCombo(txtField(categoryBox)), u"datacboCategory"_s))
{
    setObjectName(u"frmAddress"_s);
    // The category stands after the hospital or clinic.
    int row = -1;
    QFormLayout::ItemRole role{};
    // If box 11 were not in the layout, row would be -1 and the category would go in at row 0, the
    // top of the form.
    detailLayout()->getWidgetPosition(txtField(11), &row, &role);
    detailLayout()->insertRow(row + 1, tr("Category:"), datacboCategory);
    Form_Load();
}

void frmAddress::openSources(const QSqlDatabase &cn)
{
    MasterForm::openSources(cn);
    // The list holds the category names; a choice stores the name itself.
    QList<kit::CodeName> categories;
    for (const QString &name : categoryNames(cn))
        categories.append({name, name});
    datacboCategory->fill(categories);
}

void frmAddress::newRow()
{
    m_salutation->startNew();
    datacboCategory->clearChoice();
}

void frmAddress::rowShown()
{
    m_salutation->showBox();
    datacboCategory->showCode();
}

QWidget *frmAddress::entryStart() const
{
    return m_salutation->list();
}

} // namespace masters

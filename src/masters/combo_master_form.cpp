/*
 * Ties one CodeCombo to the hidden code box of a master row by overriding the base form's steps
 * for opening, adding, showing and cancelling.
 */
#include "combo_master_form.h"

#include "code_combo.h"

#include <masters/medicine/medicine_store.h>
#include <platform/ui/named.h>

#include <QFormLayout>

using namespace platform;

namespace masters {

// The base is constructed first, so txtField can already find the code box that the combo is
// given.
ComboMasterForm::ComboMasterForm(const kit::MasterDescription &description,
                                 const ComboList &list,
                                 QWidget *parent)
    : MasterForm(description, parent)
    , m_list(list)
    , m_combo(ui::named(new CodeCombo(txtField(list.codeBox)), list.name))
{
    detailLayout()->addRow(list.caption, m_combo);
}

void ComboMasterForm::openSources(const QSqlDatabase &cn)
{
    MasterForm::openSources(cn);
    m_combo->fill(readCodeNames(cn, m_list.table, m_list.order));
}

void ComboMasterForm::newRow()
{
    m_combo->clearChoice();
}

void ComboMasterForm::rowShown()
{
    m_combo->showCode();
}

// showCode reads the code box, so the base finishes its cancel first.
void ComboMasterForm::cancelRow()
{
    MasterForm::cancelRow();
    m_combo->showCode();
}

} // namespace masters

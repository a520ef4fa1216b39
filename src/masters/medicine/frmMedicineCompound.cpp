/*
 * Extends the combo master with a composition grid that follows the current record: emptied for a
 * new row, read from the database when a row is shown, checked and collected when it is saved. The
 * overridden hooks keep MedicineComposition in step with the base form, which runs the other
 * boxes.
 */
#include "frmMedicineCompound.h"

#include "medicine_composition.h"
#include "medicine_store.h"

#include <kit/data/master_source.h>
#include <masters/code_combo.h>
#include <masters/code_lists.h>
#include <platform/db/connection.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>

#include <QFrame>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace kit;

namespace masters {

frmMedicineCompound::frmMedicineCompound(QWidget *parent)
    : ComboMasterForm(
        medicineDescription(u"frmMedicineCompound"_s, true), medicineTypeList(), parent)
    , m_composition(new MedicineComposition(this, findChild<QFrame *>(u"fraName"_s)))
{
    setObjectName(u"frmMedicineCompound"_s);
    addBelowDetail(m_composition, 2);
    setTabOrder(combo(), m_composition->grid());
    // Comes after the grid is made and placed, since the hooks below work on m_composition.
    Form_Load();
    m_composition->watchKeys();
}

void frmMedicineCompound::openSources(const QSqlDatabase &cn)
{
    ComboMasterForm::openSources(cn);
    m_composition->fillLists(cn);
}

void frmMedicineCompound::newRow()
{
    ComboMasterForm::newRow();
    m_composition->setGrid();
}

void frmMedicineCompound::rowShown()
{
    // The row shown again while it is modified (a save refused) keeps the composition typed.
    if (mode() == Modify) {
        ComboMasterForm::rowShown();
        return;
    }
    // Reads by the code in box 0, so that box must already hold the row being shown.
    ui::guard(u"getMedicineCompound"_s, [this] {
        m_composition->getMedicineCompound(readComposition(db::connection(), txtField(0)->text()));
    });
    ComboMasterForm::rowShown();
}

void frmMedicineCompound::cancelRow()
{
    m_composition->setGrid(); // the grid is read again for the row the list returns to
    ComboMasterForm::cancelRow();
}

void frmMedicineCompound::checkOwnRules(Findings &findings)
{
    // Done first, so that text still in an open box is in its cell when the lines are checked.
    m_composition->closeEditor();
    if (const auto line = m_composition->lineWithoutCompound())
        findings.fail(tr("Compound of line %1 is not one of the list").arg(*line),
                      m_composition->grid());
}

// The medicine and its composition: both or neither.
void frmMedicineCompound::writeRow()
{
    const QList<CompositionLine> lines = m_composition->lines();
    // The lines are captured by reference, so the callback has to run before writeRow() returns;
    // the code is handed in by Update().
    primary()->Update(
        [&lines](const QString &code) { replaceComposition(db::connection(), code, lines); });
}

} // namespace masters

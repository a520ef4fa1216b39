/*
 * Lets a prescription's medicines be typed into a grid that stays in edit mode. The constructor
 * describes the medicine, instruction and days columns to one kit::EntryGrid, which calls back
 * with a row number when a column changes. A changed medicine passes through medicineTaken, which
 * completes the line and then asks for its total; a changed instruction or days goes straight to
 * getTotalMedicineTablet. Both work on the texts in the grid's cells, so a cell has to be written
 * before the step that reads it.
 */
#include "frmPrescriptionMedicine.h"

#include "prescription_grids.h"
#include "prescription_picks_store.h"

#include <core/clinical/checkup_values.h>
#include <core/text/conversions.h>
#include <kit/lines/entry_grid.h>
#include <platform/db/connection.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace clinical {

namespace {

// These are positions in the grid that setMedicineGrid lays out, from 0 for the serial to 6 for
// the instruction's code, so the order has to match that layout.
enum MedicineCol {
    colSerial,
    colMedicine,
    colWhen,
    colDays,
    colTotal,
    colMedicineCode,
    colWhenCode
};

// A list beside the column it serves, at a place given in twips from the grid's top left.
std::function<QRect()> besideColumn(ui::FlexGrid *grid, int left, int width)
{
    // The place is worked out on each call, so the list follows the grid when the layout moves it.
    // The grid is held by pointer and must outlive the function.
    return [grid, left, width] {
        constexpr int twips = ui::twipsPerPixel;
        return QRect(
            grid->x() + left / twips, grid->y() + 300 / twips, width / twips, 4335 / twips);
    };
}

} // namespace

frmPrescriptionMedicine::frmPrescriptionMedicine(QWidget *parent)
    : MedicineDialog(u"frmPrescriptionMedicine"_s, parent)
{
    msgPrescription->setFixedHeight(4695 / ui::twipsPerPixel);
    msgPrescription->setSelectionBehavior(QAbstractItemView::SelectItems);
    layOut({}, {txtPrescriptionDays, msgPrescription, cmdCancel, cmdOk, cmdHistory});

    kit::EntryColumn medicine;
    medicine.column = colMedicine;
    medicine.boxName = u"txtMedicine"_s;
    medicine.listName = u"msgHelpMedicine"_s;
    medicine.source.table = u"Medicine"_s;
    medicine.codeColumn = colMedicineCode;
    medicine.placeList = besideColumn(msgPrescription, 4125, 4335);
    medicine.changed = [this](int row) { medicineTaken(row); };
    kit::EntryColumn when;
    when.column = colWhen;
    when.boxName = u"txtWhen"_s;
    when.listName = u"msgHelpWhen"_s;
    when.source.table = u"MedicineProcessWhen"_s;
    when.codeColumn = colWhenCode;
    when.placeList = besideColumn(msgPrescription, 645, 3465);
    when.changed = [this](int row) { getTotalMedicineTablet(row); };
    kit::EntryColumn days;
    days.column = colDays;
    days.kind = kit::EntryColumn::Kind::Value;
    days.boxName = u"txtDays"_s;
    days.changed = [this](int row) { getTotalMedicineTablet(row); };
    m_entry =
        new kit::EntryGrid(this, msgPrescription, colMedicine, colDays, {medicine, when, days});
    m_entry->setAlwaysEditing(true);
    for (int col : {colMedicine, colWhen, colDays})
        m_entry->box(col)->setMaxLength(50);
    setPrescriptionGrid();
    ui::guard(u"Form_Load"_s, [this] { m_entry->fillLists(db::connection()); });
    msgPrescription->setCurrentCell(1, colMedicine);
}

void frmPrescriptionMedicine::setPrescriptionGrid()
{
    // Row 1 has to exist once this returns, as the constructor then puts the cursor there.
    ui::guard(u"setPrescriptionGrid"_s, [this] { setMedicineGrid(msgPrescription, 1); });
}

// A medicine taken on a line: the line's number, the prescription's days when it has none, and
// its total.
void frmPrescriptionMedicine::medicineTaken(int row)
{
    msgPrescription->setTextMatrix(row, colSerial, QString::number(row));
    // Days above zero stay when the medicine is changed; zero or negative days are replaced as
    // well as blank ones.
    if (!(core::Val(msgPrescription->TextMatrix(row, colDays)) > 0))
        msgPrescription->setTextMatrix(
            row, colDays, core::generalFormat(core::Val(txtPrescriptionDays->text())));
    // Comes last because the total is worked out from the Days cell filled just above.
    getTotalMedicineTablet(row);
}

double frmPrescriptionMedicine::getTotalMedicineTablet(int row)
{
    // Declared outside the guarded block so that 0 is returned when the block ends early; the Tot
    // cell then keeps its earlier text. An instruction of 1.5 a day over 5 days gives 7.5.
    double total = 0;
    ui::guard(u"getTotalMedicineTablet"_s, [&] {
        const double perDay =
            qtyInOneDay(db::connection(), msgPrescription->TextMatrix(row, colWhenCode));
        total = core::lineTotal(perDay, msgPrescription->TextMatrix(row, colDays));
        msgPrescription->setTextMatrix(row, colTotal, core::generalFormat(total));
    });
    return total;
}

} // namespace clinical

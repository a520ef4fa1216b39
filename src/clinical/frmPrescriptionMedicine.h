#pragma once

#include "medicine_dialog.h"

namespace kit {
class EntryGrid;
}

namespace clinical {

// The medicines of a prescription typed straight into the grid: the medicine and its
// when-to-take instruction picked by name from their masters, the days typed (a medicine
// without days takes the prescription's), and each line's total worked out unrounded from the
// days and the instruction's daily quantity.
class frmPrescriptionMedicine final : public MedicineDialog
{
    Q_OBJECT

public:
    explicit frmPrescriptionMedicine(QWidget *parent = nullptr);

private:
    void setPrescriptionGrid();
    void medicineTaken(int row);
    // Writes the line's total into its Tot cell and returns it.
    double getTotalMedicineTablet(int row);

    kit::EntryGrid *m_entry;
};

} // namespace clinical

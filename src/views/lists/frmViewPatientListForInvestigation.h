#pragma once

#include "RangeView.h"

namespace views {

// The outdoor visits over a range of days that carried one investigation, with the patient's
// particulars, the bill amount, all the visit's investigations and a total; copied into a
// spreadsheet.
class frmViewPatientListForInvestigation final : public RangeView
{
    Q_OBJECT

public:
    explicit frmViewPatientListForInvestigation(QWidget *parent = nullptr);

protected:
    std::optional<QList<ViewRow>> readRows(const QDate &from, const QDate &to) override;
    QString listLine() const override;
};

} // namespace views

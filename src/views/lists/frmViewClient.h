#pragma once

#include "RangeView.h"

class QCheckBox;

namespace views {

// The lab visits that one client sent over a range of days (every client's when none is
// chosen), with their investigations and total; printed through the list report and copied
// into a spreadsheet.
class frmViewClient final : public RangeView
{
    Q_OBJECT

public:
    explicit frmViewClient(QWidget *parent = nullptr);

protected:
    std::optional<QList<ViewRow>> readRows(const QDate &from, const QDate &to) override;
    QString listLine() const override;

private:
    void cmdPrint_Click();

    QCheckBox *chkOrderByClient;
    QPushButton *cmdPrint;
};

} // namespace views

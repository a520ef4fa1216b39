#pragma once

#include "incentive_store.h"

#include <kit/window_modes.h>

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kit {
class EntryGrid;
}

namespace platform::ui {
class FlexGrid;
}

namespace indoor {

// The doctors' incentive of discharged patients over a range of serial numbers or dates: the
// incentive actually paid ("Actual Inc.") is corrected row by row. Governed by the rights on
// T15, the code of the Incentive command.
class frmIndoorCommission final : public QDialog, public kit::WindowModes
{
    Q_OBJECT

public:
    explicit frmIndoorCommission(QWidget *parent = nullptr);
    ~frmIndoorCommission() override;

    // Takes the range the selection dialog chose and lists its rows.
    void setCommissionVariables(const core::IncentiveRangeSource &frm);

    // "view" and "edit".
    QStringList modeNames() const override;
    bool enterMode(const QString &name) override;

    void reject() override;

private:
    enum Mode { View = 1, Edit = 2 };

    void setGridHeader();
    void setDetailGrid();
    void setForm(int intMode, bool blnEnableVisible);
    void showData();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();

    platform::ui::FlexGrid *msgHeader;
    platform::ui::FlexGrid *msgName;
    QPushButton *cmdModify;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;
    QPushButton *cmdClose;
    kit::EntryGrid *m_entry;
    core::IncentiveRange m_range;
    QList<IncentiveRow> m_rows; // as listed
    int m_mode = View;
};

} // namespace indoor

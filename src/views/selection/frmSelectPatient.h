#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

namespace kit {
class DataCombo;
}

namespace platform::ui {
class FlexGrid;
}

namespace views {

// The doctor's waiting list: today's patients with a consultation line of the chosen doctor not
// yet shown to him, reloaded every minute while the window is the active one; a patient opens
// the edition's prescription pad, which marks the line shown when it is saved.
class frmSelectPatient final : public QWidget
{
    Q_OBJECT

public:
    explicit frmSelectPatient(QWidget *parent = nullptr);

    void showAllPatients(const QString &doctorCode);
    // The minute's reload: only while the window is the active one and a doctor is chosen.
    void Timer1_Timer();
    // Opens the pad for the patient of the current row.
    void msgPatient_DblClick();

private:
    void setGrid();
    void makeCurrentRow(const QString &visitCode);
    bool hasPatients() const;
    void cmdOpen_Click();

    QLabel *Label1;
    kit::DataCombo *dbcboDoctor;
    platform::ui::FlexGrid *msgPatient;
    QPushButton *cmdOpen;
    QPushButton *cmdClose;
    QTimer *Timer1;
};

} // namespace views

#pragma once

#include "stay_charges_store.h"

#include <QDialog>

class QFrame;
class QLineEdit;
class QPushButton;

namespace core {
struct OpenFor;
}

namespace platform::ui {
class FlexGrid;
}

namespace indoor {

// The stay rows of one admitted patient, a row per bed he has lain in, with their days, rate and
// amount; a user with the right to modify room charges corrects those three in the grid. A save
// never overwrites a row another workstation changed since the grid was filled.
class frmRoomCharges final : public QDialog
{
    Q_OBJECT

public:
    explicit frmRoomCharges(const core::OpenFor &openFor, QWidget *parent = nullptr);

    // Whether the user may open the window (either room-charge right); tells him when not.
    static bool mayOpen(QWidget *window);

    void fillRoomCharges(const QString &patientCode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum Column { Sl, Bed, Staying, Days, Rate, Amount, BedCode, SlNo, ColumnCount };

    void Form_Load();
    void setGrid();
    void setForm(bool modify);
    void showBox(int column);
    void calculateTotalAmount(int row);
    bool saveRoomCharge();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void msgRoom_EnterCell();
    QLineEdit *boxOf(int column) const;
    int columnOf(const QObject *box) const;
    bool boxKeyPress(QLineEdit *box, int key, Qt::KeyboardModifiers modifiers);
    void commitFormatted(QLineEdit *box, int column);
    void commitTrimmed(QLineEdit *box);
    void moveTo(int row, int column);
    int lastRow() const;

    QLineEdit *txtCode;
    QLineEdit *txtBedCode;
    QLineEdit *txtBedName;
    QLineEdit *txtName;
    QLineEdit *txtFHName;
    QFrame *fraRoom;
    platform::ui::FlexGrid *msgRoom;
    QLineEdit *txtDay;
    QLineEdit *txtRate;
    QLineEdit *txtAmount;
    QPushButton *cmdModify;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;
    QPushButton *cmdClose;

    bool m_modifyRight = false;
    int m_mode = 1;
    QList<StayCharge> m_loaded;
    QHash<const QObject *, bool> m_typed;
};

} // namespace indoor

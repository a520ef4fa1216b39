#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace indoor {

// Marks one bed occupied or free by hand; nothing else changes (no admission, stay row or
// patient). Opened from the company information window.
class frmSetRoom final : public QWidget
{
    Q_OBJECT

public:
    explicit frmSetRoom(QWidget *parent = nullptr);

private:
    void txtRoomName_KeyPress(int &KeyAscii);
    void setFull(bool full);

    QLineEdit *txtRoomName;
    QLineEdit *txtRoomCode;
    QPushButton *cmdMakeFull;
    QPushButton *cmdMakeEmpty;
    QPushButton *cmdClose;
};

} // namespace indoor

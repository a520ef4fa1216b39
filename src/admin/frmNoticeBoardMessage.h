#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace admin {

// Writes one notice-board message from the logged-in user to a user chosen from the list.
class frmNoticeBoardMessage final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maxMessageLength = 150;

    explicit frmNoticeBoardMessage(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void txtTo_KeyPress(int &KeyAscii);
    void txtMessage_Change();
    void cmdSave_Click();

    QLineEdit *txtTo;
    QLineEdit *txtToCode;
    QPlainTextEdit *txtMessage;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;
};

} // namespace admin

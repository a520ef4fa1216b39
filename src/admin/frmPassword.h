#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace admin {

// The logged-in user replaces their own password.
class frmPassword final : public QDialog
{
    Q_OBJECT

public:
    explicit frmPassword(QWidget *parent = nullptr);

    // After a login with the password every new user starts with (the login name): says so and
    // opens the window, modally; the program goes on only with a password of the user's own.
    // True when it was changed. Cancelled, the login ends: the user is logged out and false
    // returned, and the start-up ends the program.
    static bool askForNewPassword(QWidget *parent);

private:
    void cmdOK_Click();
    void refuse(const QString &text, const QString &title);
    void clearEntries();

    QLineEdit *txtPassword;
    QLineEdit *txtNewPassword;
    QLineEdit *txtConfirm;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
};

} // namespace admin

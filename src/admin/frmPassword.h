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

    // After a login with the password every new user starts with: says so and opens the
    // window, modally, so the user can choose another one now.
    static void askForNewPassword(QWidget *parent);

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

#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace admin {

// The login dialog of the start-up: who works at this workstation for the run.
class frmLogin final : public QDialog
{
    Q_OBJECT

public:
    explicit frmLogin(QWidget *parent = nullptr);

    // True from a successful login on; the start-up ends the program when it is False.
    bool OK = false;
    // The accepted password is still the login name, as every new user's is.
    bool usesDefaultPassword() const { return m_defaultPassword; }

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cmdOK_Click();
    void cmdCancel_Click();
    void refuse(const QString &text, QLineEdit *focus);
    static QString alreadyLoggedText();
    void readLoggedInMarks();
    void showFirstLoginHint();

    QLineEdit *txtUserName;
    QLineEdit *txtPassword;
    QCheckBox *chkAnyUserLoggedIn;
    QLabel *lblFirstLogin; // how to log in while the built-in password is unchanged
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    bool m_defaultPassword = false;
    // What could not be read as the window opened, read again at the login: the marks (unless
    // the clerk changed the box since) and the first login's hint.
    bool m_marksUnread = false;
    bool m_hintUnread = false;
};

} // namespace admin

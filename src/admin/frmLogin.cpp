#include "frmLogin.h"

#include <core/session/login.h>
#include <core/session/password.h>
#include <kit/entry/login_boxes.h>
#include <kit/entry/window_placement.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

using namespace core;

namespace admin {

frmLogin::frmLogin(QWidget *parent)
    : QDialog(parent)
    , txtUserName(ui::named(new QLineEdit, u"txtUserName"_s))
    , txtPassword(ui::named(new QLineEdit, u"txtPassword"_s))
    , chkAnyUserLoggedIn(ui::named(new QCheckBox, u"chkAnyUserLoggedIn"_s))
    , lblFirstLogin(ui::named(new QLabel, u"lblFirstLogin"_s))
    , cmdOK(ui::named(new QPushButton(tr("OK")), u"cmdOK"_s))
    , cmdCancel(ui::named(new QPushButton(tr("Cancel")), u"cmdCancel"_s))
{
    setObjectName(u"frmLogin"_s);
    setWindowTitle(tr("Login"));
    setModal(true);
    kit::setUpLoginBox(txtUserName, false);
    kit::setUpLoginBox(txtPassword, true);

    auto layout = new QFormLayout(this);
    // The window keeps the size that shows everything: made smaller, the wrapped hint would take
    // more lines than the height left to it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    lblFirstLogin->setWordWrap(true);
    layout->addRow(lblFirstLogin);
    layout->addRow(tr("User Name:"), txtUserName);
    layout->addRow(tr("Password:"), txtPassword);
    layout->addRow(tr("Any user already logged in:"), chkAnyUserLoggedIn);
    layout->addRow(ui::okCancelRow(cmdOK, cmdCancel));
    setTabOrder(txtUserName, txtPassword);

    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogin::cmdCancel_Click);
    // The box as the clerk leaves it is the clerk's, whatever the marks say.
    connect(chkAnyUserLoggedIn, &QCheckBox::toggled, this, [this] { m_marksUnread = false; });

    // The reads of the window's opening: a server out of reach is told once, at the first.
    const ui::GuardedSteps opening;
    readLoggedInMarks();
    showFirstLoginHint();
}

// The box comes up ticked exactly when somebody is marked logged in, and ticked when the marks
// could not be read: a failed read is never taken for nobody logged in, whose login would clear
// the marks of the workstations not connected at that moment (a server restart cuts them all).
void frmLogin::readLoggedInMarks()
{
    const int any = getWhetherAnyUserLogged();
    chkAnyUserLoggedIn->setChecked(any != 0);
    m_marksUnread = any < 0;
}

void frmLogin::showFirstLoginHint()
{
    bool first = false;
    QString login;
    m_hintUnread = !ui::guard(u"showFirstLoginHint"_s, [&] {
        first = builtInPasswordUnchanged(db::connection());
        login = builtInLoginName(db::connection());
    });
    lblFirstLogin->setVisible(first);
    if (first)
        lblFirstLogin->setText(tr("First login: user name %1, password %1. A new password is "
                                  "asked for next.")
                                   .arg(login));
}

void frmLogin::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    kit::CenterFormOnScreen(this);
    txtUserName->setFocus();
}

void frmLogin::cmdOK_Click()
{
    // The steps of one key: a server out of reach is told once, and the steps after it do not
    // run; every box they show is the login's, under its title. What the opening could not read
    // is read first, so that the login goes as it goes with the box filled from the marks.
    const ui::GuardedSteps loggingIn(ui::GuardedSteps::Titled{tr("Login")});
    if (m_hintUnread)
        showFirstLoginHint();
    if (m_marksUnread)
        readLoggedInMarks();
    QString password = kit::takeSecret(txtPassword);
    LoginResult result;
    const bool checked = ui::guard(u"cmdOK_Click"_s, [&] {
        result =
            logIn(db::connection(), txtUserName->text(), password, chkAnyUserLoggedIn->isChecked());
    });
    // A refusal keeps what was typed: OK again once the box is unticked, or the other
    // workstation has ended, needs no typing; the box selects it whole for typing over.
    if (!checked || result.outcome != LoginOutcome::Accepted)
        txtPassword->setText(password);
    wipe(password);
    if (!checked)
        return; // the error box was shown; the dialog stays open for another try

    switch (result.outcome) {
    case LoginOutcome::UnknownUser:
        refuse(tr("Invalid User, try again!"), txtUserName);
        return;
    case LoginOutcome::WrongPassword:
        refuse(tr("Invalid Password, try again!"), txtPassword);
        return;
    case LoginOutcome::AlreadyLoggedIn:
        refuse(alreadyLoggedText() + u'\n'
                   + tr("The user may be working at another workstation: leave the program there "
                        "with File > Exit first. If the program was closed without File > Exit "
                        "(a crash, a power cut), untick \"Any user already logged in\" and press "
                        "OK again: the password typed is kept."),
               txtPassword);
        return;
    case LoginOutcome::WorkingElsewhere:
        refuse(alreadyLoggedText() + u'\n'
                   + tr("The user is working at another workstation, which is still connected "
                        "to the database: leave the program there with File > Exit first."),
               txtPassword);
        return;
    case LoginOutcome::Accepted:
        break;
    }
    txtPassword->clear();
    m_defaultPassword = result.defaultPassword;
    OK = true;
    accept();
}

QString frmLogin::alreadyLoggedText()
{
    return tr("This user already logged, ") + u'\n' + tr("try again with different user!");
}

void frmLogin::refuse(const QString &text, QLineEdit *focus)
{
    ui::messages().notify(text, tr("Login"));
    focus->setFocus();
}

void frmLogin::cmdCancel_Click()
{
    reject();
}

void frmLogin::reject()
{
    OK = false;
    txtPassword->clear();
    QDialog::reject();
}

} // namespace admin

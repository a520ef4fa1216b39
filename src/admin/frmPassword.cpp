#include "frmPassword.h"

#include <core/entry/login_boxes.h>
#include <core/session/globals.h>
#include <core/session/password.h>
#include <core/session/user_store.h>
#include <platform/db/connection.h>
#include <platform/db/error.h>
#include <platform/ui/buttons.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

using namespace core;

namespace admin {

namespace {

constexpr int shortestPassword = 5;

} // namespace

frmPassword::frmPassword(QWidget *parent)
    : QDialog(parent)
    , txtPassword(ui::named(new QLineEdit, u"txtPassword"_s))
    , txtNewPassword(ui::named(new QLineEdit, u"txtNewPassword"_s))
    , txtConfirm(ui::named(new QLineEdit, u"txtConfirm"_s))
    , cmdOK(ui::named(new QPushButton(tr("OK")), u"cmdOK"_s))
    , cmdCancel(ui::named(new QPushButton(tr("Cancel")), u"cmdCancel"_s))
{
    setObjectName(u"frmPassword"_s);
    setWindowTitle(tr("Change Password"));
    setModal(true);
    for (QLineEdit *box : {txtPassword, txtNewPassword, txtConfirm})
        setUpLoginBox(box, true);

    auto layout = new QFormLayout(this);
    layout->addRow(tr("Password:"), txtPassword);
    layout->addRow(tr("New Password:"), txtNewPassword);
    layout->addRow(tr("Confirm:"), txtConfirm);
    layout->addRow(ui::okCancelRow(cmdOK, cmdCancel));
    setTabOrder(txtPassword, txtNewPassword);
    setTabOrder(txtNewPassword, txtConfirm);

    connect(cmdOK, &QPushButton::clicked, this, &frmPassword::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::finished, this, &frmPassword::clearEntries);
}

void frmPassword::askForNewPassword(QWidget *parent)
{
    ui::messages().information(tr("You are still using the password every new user starts with"
                                  " (your login name). Please choose a password of your own now."));
    frmPassword window(parent);
    window.exec();
}

void frmPassword::cmdOK_Click()
{
    QString present = txtPassword->text();
    QString chosen = txtNewPassword->text();
    QString confirmed = txtConfirm->text();
    const auto forget = [&] {
        wipe(present);
        wipe(chosen);
        wipe(confirmed);
    };
    if (chosen.compare(confirmed, Qt::CaseInsensitive) != 0) {
        forget();
        refuse(tr("New Password and Confirm do not match, Re-Enter"), ui::applicationTitle());
        return;
    }
    if (chosen.size() < shortestPassword) {
        forget();
        refuse(tr("New Password should be atleast 5 letters long, Re-Enter"),
               ui::applicationTitle());
        return;
    }

    enum class Outcome { NoUser, Wrong, Changed } outcome = Outcome::NoUser;
    const bool done = ui::guard(u"cmdOK_Click"_s, [&] {
        const auto db = db::connection();
        // The logged-in user is the one of the login's code, even if renamed since.
        const QString code = globals().gstrUserCode;
        const auto stored = readStoredPassword(db, code);
        if (!stored)
            return;
        if (!verifyPassword(*stored, present)) {
            outcome = Outcome::Wrong;
            return;
        }
        const QString hashed = hashPassword(chosen);
        if (hashed.isEmpty())
            throw db::Error(-1, tr("The new password could not be stored."));
        storePassword(db, code, hashed);
        outcome = Outcome::Changed;
    });
    forget();
    if (!done || outcome == Outcome::NoUser)
        return;
    if (outcome == Outcome::Wrong) {
        refuse(tr("Invalid Password, try again!"), tr("Login"));
        return;
    }
    accept();
}

void frmPassword::refuse(const QString &text, const QString &title)
{
    ui::messages().notify(text, title);
    clearEntries();
    txtPassword->setFocus();
}

void frmPassword::clearEntries()
{
    txtPassword->clear();
    txtNewPassword->clear();
    txtConfirm->clear();
}

} // namespace admin

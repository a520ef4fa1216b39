/*
 * Replaces the logged-in user's password after checking the present one. OK first compares the
 * entries with each other, which needs no database, then does the rest inside one guarded save
 * whose result is carried out in an outcome value. A refusal empties the boxes and leaves the
 * window open; only a stored password accepts it. askForNewPassword() wraps the same window for
 * the start-up and logs the user out when it is cancelled.
 */
#include "frmPassword.h"

#include <core/session/globals.h>
#include <core/session/login.h>
#include <core/session/password.h>
#include <core/session/user_store.h>
#include <kit/entry/login_boxes.h>
#include <kit/save.h>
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
using namespace kit;

namespace admin {

namespace {

// Counted in QString units: a password of 4 is refused, one of 5 passes.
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
    // finished comes after accepting and rejecting alike, so the typed passwords do not stay in
    // the boxes whichever way the window ends.
    connect(this, &QDialog::finished, this, &frmPassword::clearEntries);
}

bool frmPassword::askForNewPassword(QWidget *parent)
{
    ui::messages().information(tr("You are still using the password every new user starts with"
                                  " (your login name). Please choose a password of your own now;"
                                  " without one the program ends."));
    // Over the main window when it shows; at start-up, before it shows, in the middle of the
    // screen as the login before it.
    frmPassword window(parent && parent->isVisible() ? parent : nullptr);
    if (window.exec() == QDialog::Accepted)
        return true;
    // Guarded so that a log-out that fails still leads to false, and the start-up still ends the
    // program.
    ui::guard(u"askForNewPassword"_s, [] { logOut(db::connection()); });
    return false;
}

void frmPassword::cmdOK_Click()
{
    QString present = takeSecret(txtPassword);
    QString chosen = takeSecret(txtNewPassword);
    QString confirmed = takeSecret(txtConfirm);
    // The three local copies must be wiped on every way out, so each return below comes after a
    // call to this.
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
    // Two empty entries match each other and so pass the comparison above; this is the test that
    // stops them, as 0 < 5.
    if (chosen.size() < shortestPassword) {
        forget();
        refuse(tr("New Password should be atleast 5 letters long, Re-Enter"),
               ui::applicationTitle());
        return;
    }

    // A return inside the lambda ends only the lambda and is no failure to saveWith(), so the
    // reason has to travel in this variable. It starts as NoUser, the value left when no stored
    // password is found.
    enum class Outcome { NoUser, Wrong, LoginName, Changed } outcome = Outcome::NoUser;
    const bool done = kit::saveWith(u"cmdOK_Click"_s, [&] {
        const auto db = db::connection();
        // The logged-in user is the one of the login's code, even if renamed since.
        const QString code = globals().gstrUserCode;
        const auto stored = readStoredPassword(db, code);
        if (!stored)
            return;
        // Comes before the login-name test, so nothing about the new password is judged until the
        // present one is proved.
        if (!verifyPassword(*stored, present)) {
            outcome = Outcome::Wrong;
            return;
        }
        // The login name is the password every new user starts with: never one's own.
        if (chosen.compare(readLoginName(db, code).value_or(QString()), Qt::CaseInsensitive) == 0) {
            // Case makes no difference: a login name "meera" also rules out "MEERA". A login name
            // that is not found counts as empty, which a password of five or more can never equal.
            outcome = Outcome::LoginName;
            return;
        }
        const QString hashed = hashPassword(chosen);
        // An empty hash means that hashing failed. Throwing leaves the lambda before
        // storePassword(), so the old password stays in place.
        if (hashed.isEmpty())
            throw core::PasswordError(tr("The new password could not be stored."));
        storePassword(db, code, hashed);
        // Set only after the store has returned, so an exception on the way can never be taken for
        // a change.
        outcome = Outcome::Changed;
    });
    // Wiped before any refusal is shown, so the copies do not live on while a message waits for
    // the user.
    forget();
    if (!done || outcome == Outcome::NoUser)
        return;
    if (outcome == Outcome::Wrong) {
        refuse(tr("Invalid Password, try again!"), tr("Login"));
        return;
    }
    if (outcome == Outcome::LoginName) {
        refuse(tr("New Password cannot be your login name, Re-Enter"), ui::applicationTitle());
        return;
    }
    accept();
}

// All three boxes are emptied, so the focus returns to the first one for typing everything again.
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

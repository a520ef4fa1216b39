/*
 * Takes a backup of the database or restores one, in a single window whose mode decides the
 * labels, the visible button, the right that is asked and what the browse button picks. The folder
 * and the typed name are joined by chosenPath, which both actions go through first. The long work
 * runs in the background with a progress text, while questions and refusals are put from the
 * window. A restore goes through file check, other connections, other users, two questions and the
 * copy, and stops at the first that fails. The window closes only after success or on Cancel.
 */
#include "frmBackup.h"

#include <core/session/backup.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <core/session/user_store.h>
#include <kit/entry/entry_helpers.h>
#include <platform/db/backup.h>
#include <platform/db/connection.h>
#include <platform/db/restore_stamp.h>
#include <platform/settings/clock.h>
#include <platform/settings/home.h>
#include <platform/ui/background.h>
#include <platform/ui/buttons.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>
#include <platform/ui/read_only.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

using namespace core;

namespace admin {

namespace {

// One right for each mode, so a user may be allowed to take backups without being allowed to
// restore them. hasRight picks between them by m_mode.
const QString backupRight = u"F3"_s;
const QString restoreRight = u"F4"_s;

} // namespace

frmBackup::frmBackup(QWidget *parent)
    : QDialog(parent)
    , Label1(ui::named(new QLabel(tr("Destination:")), u"Label1"_s))
    , Dir1(ui::named(new QLineEdit, u"Dir1"_s))
    , cmdBrowse(ui::named(new QPushButton(u"..."_s), u"cmdBrowse"_s))
    , File1(ui::named(new QListWidget, u"File1"_s))
    , Label2(ui::named(new QLabel(tr("File:")), u"Label2"_s))
    , txtFile(ui::named(new QLineEdit, u"txtFile"_s))
    , cmdBackup(ui::named(new QPushButton(tr("&Backup")), u"cmdBackup"_s))
    , cmdRestore(ui::named(new QPushButton(tr("&Restore")), u"cmdRestore"_s))
    , cmdCancel(ui::named(new QPushButton(tr("&Cancel")), u"cmdCancel"_s))
{
    setObjectName(u"frmBackup"_s);
    setWindowTitle(tr("Back Up"));
    ui::showReadOnly(Dir1); // a folder comes from the folder dialog only
    kit::selectWholeTextOnFocus(txtFile);

    auto folder = new QHBoxLayout;
    folder->addWidget(Dir1);
    folder->addWidget(cmdBrowse);
    auto layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addLayout(folder, 0, 1);
    layout->addWidget(File1, 1, 1);
    layout->addWidget(Label2, 2, 0);
    layout->addWidget(txtFile, 2, 1);
    layout->addLayout(ui::buttonRow({cmdBackup, cmdRestore, cmdCancel}), 3, 0, 1, 2);

    connect(cmdBrowse, &QPushButton::clicked, this, &frmBackup::cmdBrowse_Click);
    connect(File1, &QListWidget::itemClicked, this, &frmBackup::File1_Click);
    connect(cmdBackup, &QPushButton::clicked, this, &frmBackup::cmdBackup_Click);
    connect(cmdRestore, &QPushButton::clicked, this, &frmBackup::cmdRestore_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Needs the widgets created above, since it fills the name, the folder and the list. The
    // window then stands in backup mode until its opener calls setMode.
    Form_Load();
    setMode(Mode::Backup);
}

void frmBackup::setMode(Mode mode)
{
    // Kept as well as shown, because hasRight, chosenPath and cmdBrowse_Click read it later.
    m_mode = mode;
    const bool restoring = mode == Mode::Restore;
    setWindowTitle(restoring ? tr("Restore") : tr("Back Up"));
    Label1->setText(restoring ? tr("Source:") : tr("Destination:"));
    cmdBackup->setVisible(!restoring);
    cmdRestore->setVisible(restoring);
}

void frmBackup::setFolder(const QString &folder)
{
    // m_folder keeps Qt's own form of the path for the file calls, while Dir1 shows the platform's
    // separators. The name in txtFile is left alone, so a suggested or typed name survives a
    // change of folder.
    m_folder = folder;
    Dir1->setText(QDir::toNativeSeparators(folder));
    File1->clear();
    File1->addItems(QDir(folder).entryList(QDir::Files, QDir::Name));
}

void frmBackup::Form_Load()
{
    // The suggested name is made from the program's current day in the globals and is also left
    // there.
    globals().gstrBackupFileName = backupFileName(globals().gdtmToday);
    txtFile->setText(globals().gstrBackupFileName);
    setFolder(settings::home());
}

void frmBackup::cmdBrowse_Click()
{
    // A backup needs just a folder and keeps the name already in the box. A restore picks an
    // existing file, which is split: D:/copies/a.db gives the folder D:/copies and the name a.db.
    // An empty answer means the dialog was cancelled and changes nothing.
    if (m_mode == Mode::Backup) {
        const QString folder = ui::messages().existingFolder(Label1->text(), m_folder);
        if (!folder.isEmpty())
            setFolder(folder);
        return;
    }
    const QString file = ui::messages().openFileName(
        Label1->text(), m_folder, tr("Backup files (*.db);;All files (*)"));
    if (file.isEmpty())
        return;
    const QFileInfo chosen(file);
    setFolder(chosen.absolutePath());
    txtFile->setText(chosen.fileName());
}

void frmBackup::File1_Click()
{
    if (const auto item = File1->currentItem())
        txtFile->setText(item->text());
}

QString frmBackup::chosenPath()
{
    // Each refusal is told here, so that callers can simply leave on an empty path. The right
    // comes first, before the name or the folder is looked at.
    if (!hasRight()) {
        tell(m_mode == Mode::Backup ? tr("You have no right to take a backup.")
                                    : tr("You have no right to restore a backup."));
        return {};
    }
    const QString name = txtFile->text();
    // QDir::filePath returns an absolute name as it stands, so without this test a typed path
    // could lead out of the folder shown.
    if (!isPlainFileName(name)) {
        tell(tr("Enter the name of a file, without a folder."));
        txtFile->setFocus();
        return {};
    }
    // Tested at the time of use, since a folder picked earlier may have been removed or unplugged.
    if (m_folder.isEmpty() || !QFileInfo(m_folder).isDir()) {
        tell(tr("Choose a folder that exists."));
        return {};
    }
    return QDir(m_folder).filePath(name);
}

// A backup asks this only when the file exists; a restore asks it before the fuller warning of
// lossConfirmed.
bool frmBackup::replaceConfirmed()
{
    return ui::messages().confirm(tr("File already exists, Replace"), ui::Answer::No);
}

bool frmBackup::lossConfirmed(const QDateTime &taken)
{
    // A backup whose moment cannot be read may still be restored: the question is put all the
    // same, with wording that says the moment is unknown.
    const QString when =
        taken.isValid()
            ? tr("on %1 at %2").arg(clock::formatDate(taken.date()), taken.toString(u"HH:mm"_s))
            : tr("at a moment that cannot be read from the file");
    return ui::messages().confirm(
        tr("The restore replaces the whole database, for every workstation, by the backup taken "
           "%1: every document saved after that moment (visits, admissions, bills, receipts, "
           "vouchers and all the rest) is removed, and the numbers they took will be given "
           "again. Restore this backup?")
            .arg(when),
        ui::Answer::No);
}

void frmBackup::tell(const QString &text)
{
    ui::messages().notify(text);
}

bool frmBackup::hasRight() const
{
    return rights().mayUse(m_mode == Mode::Backup ? backupRight : restoreRight);
}

namespace {

// A copy's progress as its notice tells it.
QString copiedText(const ui::Progress &progress)
{
    // Guards the division while the total is not known. Multiplying before dividing keeps the
    // whole-number percentage: 50 of 200 gives 5000 / 200 = 25, whereas 50 / 200 first would give
    // 0.
    if (progress.total() <= 0)
        return frmBackup::tr("Reading the file ...");
    return frmBackup::tr("Copied %1%").arg(progress.done() * 100 / progress.total());
}

// The check's progress, through the file's bytes.
QString checkedText(const ui::Progress &progress)
{
    // The same guard as in copiedText: a total of zero must not reach the division.
    if (progress.total() <= 0)
        return frmBackup::tr("Reading the file ...");
    return frmBackup::tr("Checked %1%").arg(progress.done() * 100 / progress.total());
}

// The returned function holds a reference to the progress object, so it must not be kept beyond
// the background call that supplied it.
db::CopyProgress reportTo(ui::Progress &progress)
{
    return [&progress](qint64 done, qint64 total) { progress.report(done, total); };
}

} // namespace

bool frmBackup::TakeBackup()
{
    // Stays false on every early way out of the guarded block: no path, a declined replacement or
    // an error.
    bool taken = false;
    ui::guard(u"TakeBackup"_s, [this, &taken] {
        // The replace question is reached only with a usable path that already exists.
        const QString path = chosenPath();
        if (path.isEmpty() || (QFileInfo::exists(path) && !replaceConfirmed()))
            return;
        // The copy runs off the window's thread, which goes on answering and shows its progress.
        taken = ui::runInBackground(
            windowTitle(), copiedText, [&path](const QSqlDatabase &db, ui::Progress &progress) {
                db::writeBackup(db, path, reportTo(progress));
            });
    });
    return taken;
}

bool frmBackup::RestoreBackup()
{
    bool restored = false;
    ui::guard(u"RestoreBackup"_s, [this, &restored] {
        const QString path = chosenPath();
        if (path.isEmpty())
            return;
        // The file's bytes are compared with the digest it carries before the question; its
        // pages are checked beside the copy, which keeps nothing unless they pass.
        db::BackupCheck check = db::BackupCheck::Missing;
        // When this returns false, check may still hold its starting value, so the method leaves
        // before the switch can report a missing file that was never looked for.
        if (!ui::runInBackground(
                windowTitle(), checkedText, [&](const QSqlDatabase &, ui::Progress &progress) {
                    check = db::checkBackup(path, false, reportTo(progress));
                }))
            return;
        const QString damaged = tr("The file is damaged, nothing is restored.");
        // Only Valid goes on. There is no default, which lets a compiler warn when a new outcome
        // is added and not handled.
        switch (check) {
        case db::BackupCheck::Valid:
            break;
        case db::BackupCheck::Missing:
            tell(tr("File not found, nothing is restored."));
            return;
        case db::BackupCheck::Damaged:
            tell(damaged);
            return;
        case db::BackupCheck::NotDatabase:
        case db::BackupCheck::Foreign:
            tell(tr("The file is not a database of this system, nothing is restored."));
            return;
        }
        const QString othersConnected =
            tr("Another workstation is connected to the database, nothing is restored. Close the "
               "program on every other workstation first.");
        const QString othersLoggedIn = tr("Other users are logged in, nothing is restored.");
        const QString userCode = globals().gstrUserCode;
        // Asked before the questions, so that the user is not made to confirm a restore that
        // cannot run. Things may change while the questions are open, which is why the result of
        // restoreDatabase is examined for the same two refusals.
        if (db::otherConnections(db::connection()) > 0) {
            tell(othersConnected);
            return;
        }
        if (otherUsersLoggedIn(db::connection(), userCode)) {
            tell(othersLoggedIn);
            return;
        }
        // Two separate consents, both No by default. The moment of the backup is read only once
        // the first has been given.
        if (!replaceConfirmed() || !lossConfirmed(db::backupMoment(path)))
            return;
        // Starts as a refusal, so that nothing but an explicit Restored leads past the switch
        // below.
        RestoreResult result = RestoreResult::OthersLoggedIn;
        if (!ui::runInBackground(
                windowTitle(), copiedText, [&](const QSqlDatabase &db, ui::Progress &progress) {
                    result = restoreDatabase(db, path, userCode, reportTo(progress));
                }))
            return;
        switch (result) {
        case RestoreResult::Restored:
            break;
        case RestoreResult::OthersConnected:
            tell(othersConnected);
            return;
        case RestoreResult::OthersLoggedIn:
            tell(othersLoggedIn);
            return;
        case RestoreResult::Damaged:
            tell(damaged);
            return;
        case RestoreResult::Stopped:
            tell(tr("The restore was stopped; nothing was restored."));
            return;
        }
        db::restoredHere(); // this workstation's connections were not restored under
        restored = true;
    });
    return restored;
}

void frmBackup::cmdBackup_Click()
{
    // The reason for a failure has been told by then, so the window just stays open for another
    // try.
    if (!TakeBackup())
        return;
    tell(tr("Backup taken "));
    accept();
}

void frmBackup::cmdRestore_Click()
{
    // As with a backup, a refused or stopped restore leaves the window open with its folder and
    // name.
    if (!RestoreBackup())
        return;
    tell(tr("Restored file "));
    accept();
}

} // namespace admin

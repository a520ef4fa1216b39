#pragma once

#include <QDialog>

class QDateTime;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace admin {

// Backs the database up into a dated file of a chosen folder, or restores it from a chosen
// backup file; the opening command sets the mode.
class frmBackup final : public QDialog
{
    Q_OBJECT

public:
    enum class Mode { Backup, Restore };

    explicit frmBackup(QWidget *parent = nullptr);

    void setMode(Mode mode);
    // The folder the lists show.
    void setFolder(const QString &folder);

private:
    void Form_Load();
    void cmdBrowse_Click();
    void File1_Click();
    void cmdBackup_Click();
    void cmdRestore_Click();
    bool TakeBackup();
    bool RestoreBackup();
    // The full path of the file named in the window; empty, after telling the user, when the
    // user lacks the mode's right or the folder and the name cannot make one.
    QString chosenPath();
    // Whether the logged-in user holds the right of the mode's facility code.
    bool hasRight() const;
    // "File already exists, Replace", No by default.
    bool replaceConfirmed();
    // Whether the user, told what a restore of the backup taken at the moment removes, still
    // wants it; No by default.
    bool lossConfirmed(const QDateTime &taken);
    void tell(const QString &text);

    Mode m_mode = Mode::Backup;
    QString m_folder;
    QLabel *Label1;
    QLineEdit *Dir1;
    QPushButton *cmdBrowse;
    QListWidget *File1;
    QLabel *Label2;
    QLineEdit *txtFile;
    QPushButton *cmdBackup;
    QPushButton *cmdRestore;
    QPushButton *cmdCancel;
};

} // namespace admin

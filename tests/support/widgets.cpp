#include "widgets.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>

namespace support {

void whenDialogShows(const QString &name, std::function<void(QDialog *)> script, int attempts)
{
    QTimer::singleShot(20, qApp, [name, script, attempts] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != name) {
            if (attempts > 0)
                whenDialogShows(name, script, attempts - 1);
            return;
        }
        // A dialog shown but not yet the active window takes no focus: wait for it a little.
        if (QApplication::activeWindow() != dialog && attempts > 0) {
            whenDialogShows(name, script, attempts - 1);
            return;
        }
        script(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

void whenPickListShows(std::function<void(QDialog *)> script)
{
    whenDialogShows(QStringLiteral("frmHelpMasterList"), std::move(script));
}

bool looksReadOnly(const QLineEdit *box)
{
    const QPalette &colours = box->palette();
    return box->isReadOnly() && !(box->focusPolicy() & Qt::TabFocus)
           && colours.color(QPalette::Base) == colours.color(QPalette::Window);
}

void keepForDocs(QWidget *window, const QString &fileName, const QString &printed)
{
    const QString folder = qEnvironmentVariable("HOSPITAL_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    const QString target = QDir(folder).filePath(fileName);
    QFile::remove(target);
    if (window ? !window->grab().save(target) : !QFile::copy(printed, target))
        qWarning("%s was not saved", qPrintable(fileName));
}

} // namespace support

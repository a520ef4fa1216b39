/*
 * Lets tests script modal dialogs, judge how controls and pictures look, and save screenshots. A
 * modal dialog blocks the code that opens it, so its script runs from a timer and must be
 * scheduled before the dialog is opened.
 */
#include "widgets.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace support {

void whenDialogShows(const QString &name, std::function<void(QDialog *)> script, int attempts)
{
    // Each look is a new 20 ms timer: the default 50 attempts give 51 looks, about a second. If
    // the dialog never shows, the script is dropped without a message; if it shows but never
    // becomes active, the last look runs the script anyway.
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

double luminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        // Undoes the sRGB curve: a channel of 10 (0.0392) takes the linear branch, 11 (0.0431) the
        // power.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel))
           + 0.0722 * channel(qBlue(pixel));
}

int pixelsApart(const QImage &marked, const QImage &unmarked)
{
    // Pictures of different sizes give 0, the same as identical ones.
    if (marked.size() != unmarked.size())
        return 0;
    int apart = 0;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            // The added 0.05 keeps the divisor above zero; white against black gives 1.05 / 0.05 =
            // 21.
            const double a = luminance(marked.pixel(x, y)) + 0.05;
            const double b = luminance(unmarked.pixel(x, y)) + 0.05;
            apart += std::max(a, b) / std::min(a, b) >= 3.0;
        }
    }
    return apart;
}

void keepForDocs(QWidget *window, const QString &fileName, const QString &printed)
{
    const QString folder = qEnvironmentVariable("HOSPITAL_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    const QString target = QDir(folder).filePath(fileName);
    // QFile::copy() does not overwrite, so an earlier picture has to go first.
    QFile::remove(target);
    if (window ? !window->grab().save(target) : !QFile::copy(printed, target))
        qWarning("%s was not saved", qPrintable(fileName));
}

} // namespace support

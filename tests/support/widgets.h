#pragma once

#include <QApplication>
#include <QList>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <functional>

class QDialog;
class QImage;
class QLineEdit;

// Reaching a form's controls and its modal dialogs from a test.
namespace support {

// The form's control of that name; a missing one ends the test program, naming it.
template<typename T>
T *child(QWidget &form, const QString &name)
{
    auto found = form.findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// The program's top-level windows of that class, shown or not.
template<typename T>
QList<T *> topLevels()
{
    QList<T *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<T *>(widget))
            found << window;
    return found;
}

// Runs the script on the modal dialog of that object name once it shows; a dialog the script
// leaves open is cancelled, so that no test blocks.
void whenDialogShows(const QString &name, std::function<void(QDialog *)> script, int attempts = 50);
// The same for the master pick list, frmHelpMasterList.
void whenPickListShows(std::function<void(QDialog *)> script);

// Whether a box plainly cannot be typed into: it takes no typing, Tab passes it by and it is
// drawn on the window's background rather than a box's.
bool looksReadOnly(const QLineEdit *box);

// The relative luminance of a pixel, as the readability guidelines reckon contrasts with it.
double luminance(QRgb pixel);
// The pixels that stand apart from what they are in the other picture by the contrast the
// guidelines ask of a focus mark (3 to 1): those a mark changes so that the eye sees it.
int pixelsApart(const QImage &marked, const QImage &unmarked);

// With HOSPITAL_SCREENSHOTS set, a picture of the window (or a copy of a printed file) in that
// folder, for the documentation.
void keepForDocs(QWidget *window, const QString &fileName, const QString &printed = {});

} // namespace support

#include "modal_windows.h"

#include "placement.h"

#include <platform/ui/focus_mark.h>
#include <platform/ui/keys_back.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace app {

QWidget *modalOwner(QWidget *main)
{
    QWidget *opener = QApplication::activeModalWidget();
    return opener && opener != main ? opener : main;
}

void runModal(QDialog *dialog, QWidget *main)
{
    const QPointer<QWidget> owner = modalOwner(main);
    dialog->setParent(owner, dialog->windowFlags() | Qt::Dialog);
    platform::ui::showFocusMark(dialog);
    dialog->exec();
    // Whatever the window system makes active next (after a progress notice or a message the
    // dialog showed, nothing at all), the keys go back to the window the dialog was opened from.
    if (owner && owner->isVisible())
        platform::ui::giveKeysBackTo(owner);
    dialog->deleteLater();
}

void showModal(QWidget *window, QWidget *main, const QSize &workArea)
{
    const QPointer<QWidget> opener = QApplication::activeWindow();
    QObject::connect(window, &QObject::destroyed, main, [main, opener] {
        QTimer::singleShot(0, main, [opener] { // once it has left the modal windows
            const QWidget *modal = QApplication::activeModalWidget();
            if (opener && opener->isVisible() && (!modal || modal == opener))
                platform::ui::giveKeysBackTo(opener);
        });
    });
    window->setParent(modalOwner(main), Qt::Window);
    platform::ui::showFocusMark(window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), window),
                     &QShortcut::activated,
                     window,
                     &QWidget::close);
    window->show();
    window->resize(window->size().boundedTo(workArea));
    window->move(modalPlace(
        window->frameGeometry().size(), main->geometry(), main->screen()->availableGeometry()));
}

} // namespace app

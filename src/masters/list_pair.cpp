#include "list_pair.h"

#include <core/entry/entry_helpers.h>
#include <core/entry/grid_helpers.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/named.h>

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

using namespace platform;

namespace masters::pairwindow {

QPushButton *button(const QString &text, const QString &name, QStyle::StandardPixmap picture)
{
    auto *command = ui::named(new QPushButton(text), name);
    command->setIcon(command->style()->standardIcon(picture));
    command->setAutoDefault(false);
    return command;
}

QLineEdit *findBox(const QString &name)
{
    auto *box = ui::named(new QLineEdit, name);
    box->setMaxLength(35);
    return box;
}

ui::FlexGrid *nameList(const QString &name)
{
    auto *grid = ui::named(new ui::FlexGrid, name);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    return grid;
}

QGroupBox *listFrame(const QString &title, const QString &name, QLineEdit *box, ui::FlexGrid *grid)
{
    auto *frame = ui::named(new QGroupBox(title), name);
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(box);
    layout->addWidget(grid);
    return frame;
}

QString currentCode(const ui::FlexGrid *grid)
{
    return grid->Row() < 0 ? QString() : grid->TextMatrix(grid->Row(), codeColumn);
}

void sizeNameColumn(ui::FlexGrid *grid)
{
    grid->setColWidth(nameColumn, grid->viewport()->width() * ui::twipsPerPixel - 50);
}

bool findBoxKey(const QKeyEvent *key,
                QLineEdit *box,
                ui::FlexGrid *grid,
                QString &findText,
                QTimer *timer,
                const std::function<void()> &onEnter)
{
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
        core::GoUpOrDownInMsg(grid, key->key());
        return true;
    }
    int keyAscii = core::keyAscii(key);
    if (keyAscii == core::keyEnter) {
        onEnter();
        return true;
    }
    if (keyAscii != core::keyBackspace && (keyAscii < 32 || !QChar(char16_t(keyAscii)).isPrint()))
        return false;
    findText = core::findInMaster(keyAscii, findText, box, timer, grid, nameColumn);
    return true;
}

bool windowEvent(QWidget *window,
                 QObject *watched,
                 QEvent *event,
                 const FindBoxes &boxes,
                 QPushButton *escape,
                 QString &findText,
                 QTimer *timer,
                 const std::function<void()> &onEnter)
{
    if ((watched == boxes.firstList || watched == boxes.secondList)
        && event->type() == QEvent::Resize)
        sizeNameColumn(static_cast<ui::FlexGrid *>(watched));
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Escape) {
        if (escape->isVisibleTo(window))
            escape->click();
        return true;
    }
    if (watched != boxes.first && watched != boxes.second)
        return false;
    auto *box = static_cast<QLineEdit *>(watched);
    return findBoxKey(key,
                      box,
                      box == boxes.first ? boxes.firstList : boxes.secondList,
                      findText,
                      timer,
                      onEnter);
}

void closeWindow(QWidget *window)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        frame->close();
    else
        window->close();
}

} // namespace masters::pairwindow

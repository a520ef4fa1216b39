#include "list_pair.h"

#include <kit/entry/entry_helpers.h>
#include <kit/entry/grid_helpers.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/named.h>

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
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
    grid->showFirstColumnOnly();
}

PairKeys::PairKeys(QWidget *window,
                   const FindBoxes &boxes,
                   std::function<QPushButton *()> escape,
                   std::function<void()> onEnter)
    : QObject(window)
    , m_window(window)
    , m_boxes(boxes)
    , m_escape(std::move(escape))
    , m_onEnter(std::move(onEnter))
    , Timer(ui::named(new QTimer(window), u"Timer"_s))
{
    Timer->setInterval(kit::TypeAhead::forgetAfterMs);
    connect(Timer, &QTimer::timeout, this, [this] {
        m_findText.clear();
        Timer->stop();
    });
}

void PairKeys::watch()
{
    for (auto *control : m_window->findChildren<QWidget *>())
        control->installEventFilter(this);
}

bool PairKeys::findBoxKey(const QKeyEvent *key, QLineEdit *box, ui::FlexGrid *list)
{
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
        kit::GoUpOrDownInMsg(list, key->key());
        return true;
    }
    int keyAscii = kit::keyAscii(key);
    if (keyAscii == kit::keyEnter) {
        m_onEnter();
        return true;
    }
    if (keyAscii != kit::keyBackspace && (keyAscii < 32 || !QChar(char16_t(keyAscii)).isPrint()))
        return false;
    // A search that moves the list shows its rows through the list's change.
    m_findText = kit::findInMaster(keyAscii, m_findText, box, Timer, list, nameColumn);
    return true;
}

bool PairKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Escape) {
        QPushButton *escape = m_escape();
        if (escape->isVisibleTo(m_window))
            escape->click();
        return true;
    }
    if (watched == m_boxes.first)
        return findBoxKey(key, m_boxes.first, m_boxes.firstList);
    if (watched == m_boxes.second)
        return findBoxKey(key, m_boxes.second, m_boxes.secondList);
    return false;
}

void closeWindow(QWidget *window)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        frame->close();
    else
        window->close();
}

} // namespace masters::pairwindow

/*
 * Filters the events of a line edit so that a key with a character code goes to a callback and
 * never to the box. The filter is a child of the box and goes with it, so the creator need not
 * keep or delete it.
 */
#include "pick_list_box.h"

#include <kit/entry/entry_helpers.h>

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>

namespace masters {

PickListBox::PickListBox(QLineEdit *box, std::function<void(int &keyAscii)> openList)
    : QObject(box)
    , m_openList(std::move(openList))
{
    // The standard context menu offers Paste, which the key filter would not see.
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setAcceptDrops(false);
    kit::selectWholeTextOnFocus(box);
    box->installEventFilter(this);
}

bool PickListBox::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        // The middle button pastes the selection on X11.
        return static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Tested before the character code, so the paste shortcut is swallowed without opening the
    // list.
    if (key->matches(QKeySequence::Paste))
        return true;
    // The callback may change this local copy; the key is swallowed whatever it leaves there.
    int keyAscii = kit::keyAscii(key);
    if (keyAscii == 0 || keyAscii == kit::keyEscape)
        return false;
    m_openList(keyAscii);
    return true;
}

} // namespace masters

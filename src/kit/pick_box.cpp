/*
 * Diverts typing in a line edit to a callback and shuts the other ways of putting text into it. An
 * event filter handles keys and the middle button, while the box's own settings turn off its
 * context menu and drops.
 */
#include "pick_box.h"

#include <core/entry/entry_helpers.h>

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>

namespace kit {

namespace {

class PickOnTyping final : public QObject
{
public:
    PickOnTyping(QLineEdit *box, std::function<void(int &)> pick)
        : QObject(box)
        , m_pick(std::move(pick))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Press and release are both swallowed for the middle button; the other buttons reach the
        // box as usual.
        if (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonRelease) {
            // The middle button pastes the selection on X11.
            return static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton;
        }
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        // Tested before the conversion to a character, so a paste shortcut neither reaches the box
        // nor calls the callback.
        if (key->matches(QKeySequence::Paste))
            return true;
        int keyAscii = core::keyAscii(key);
        if (keyAscii == 0 || keyAscii == core::keyEscape)
            return false;
        // The callback may change its argument, but the result is not read back: the key is
        // swallowed either way.
        m_pick(keyAscii);
        return true;
    }

private:
    std::function<void(int &)> m_pick;
};

} // namespace

void fillOnlyByPicking(QLineEdit *box, std::function<void(int &)> pick)
{
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setAcceptDrops(false);
    core::selectWholeTextOnFocus(box);
    // The box is the filter's parent and deletes it.
    box->installEventFilter(new PickOnTyping(box, std::move(pick)));
}

} // namespace kit

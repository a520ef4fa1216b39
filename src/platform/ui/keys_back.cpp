#include "keys_back.h"

#include "focus_mark.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace platform::ui {

namespace {

// The window a guard last handed the keys back to.
QPointer<QWidget> &handedBack()
{
    static QPointer<QWidget> window;
    return window;
}

// The button a control's letter is pressing, and the control the keys were in before it.
struct Lent
{
    QPointer<QWidget> button;
    QPointer<QWidget> from;
};

Lent &lent()
{
    static Lent keys;
    return keys;
}

// Whether a focus-in of a control marked as away (KeysAway) is the keys coming back: any but a
// move by the keys or the mouse.
bool comesBack(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::MouseFocusReason:
        return false;
    default:
        return true;
    }
}

// The mark of a control whose keys are away in a box of its window: its next focus-in tells
// whether they came back (comesBack). The mark goes with that focus-in, once every filter of the
// control has seen it.
class KeysAway final : public QObject
{
public:
    explicit KeysAway(QWidget *control)
        : QObject(control)
    {
        setObjectName(name());
        control->installEventFilter(this);
    }

    static QString name() { return u"keysAway"_s; }

    static KeysAway *of(const QWidget *control)
    {
        return control ? control->findChild<KeysAway *>(name(), Qt::FindDirectChildrenOnly)
                       : nullptr;
    }

    // Whether the focus-in brings the keys back: the control's first since the mark.
    bool bringsBack(const QFocusEvent *event) const
    {
        if (m_cameIn)
            return event == m_cameIn && comesBack(event->reason());
        return comesBack(event->reason());
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && !m_cameIn) {
            m_cameIn = static_cast<QFocusEvent *>(event);
            deleteLater();
        }
        return false;
    }

private:
    const QFocusEvent *m_cameIn = nullptr; // the first focus-in since the mark
};

// A control the window can give the keys to as it is: shown, enabled and taking them.
bool takesKeys(const QWidget *control, const QWidget *window)
{
    return control && control->isVisible() && control->isEnabled()
           && control->focusPolicy() != Qt::NoFocus && window->isAncestorOf(control);
}

} // namespace

KeysBack::KeysBack()
    : m_window(QApplication::activeWindow())
    , m_had(QApplication::focusWidget())
{
    if (!m_window && handedBack() && handedBack()->isVisible()) {
        m_window = handedBack();
        m_had = m_window->focusWidget();
    }
    m_control = m_had;
    // A button pressed by its letter holds the keys for the press alone.
    if (m_control && m_control == lent().button && lent().from)
        m_control = lent().from;
    if (!m_window || !m_window->isAncestorOf(m_control))
        m_control = nullptr;
    if (m_control && !KeysAway::of(m_control))
        new KeysAway(m_control);
    if (const auto *box = qobject_cast<const QLineEdit *>(m_control))
        m_typing = {box->text(),
                    box->cursorPosition(),
                    box->selectionStart(),
                    int(box->selectedText().size())};
}

KeysBack::~KeysBack()
{
    if (!m_window || !m_window->isVisible())
        return;
    m_window->activateWindow();
    handedBack() = m_window;
    // The window's own focus control: the one that has the keys once the window is active. One
    // the window moved them to meanwhile stands; the button of a press or a part of the window
    // that takes no keys gives way to the control that had them.
    QWidget *focused = m_window->focusWidget();
    const bool movedOn = focused != m_had && takesKeys(focused, m_window);
    if (movedOn || !m_control || !m_control->isVisible() || !m_control->isEnabled()) {
        if (focused != m_control)
            delete KeysAway::of(m_control); // the keys go elsewhere: no coming back to it
        return;
    }
    showFocusMark(m_window); // first, so that the control is painted with its mark
    // A box whose text was put in again meanwhile (its data link writing it back as the window
    // stopped being the active one) has its caret and selection as the keys left them.
    if (auto *box = qobject_cast<QLineEdit *>(m_control.data());
        box && box->text() == m_typing.text) {
        if (m_typing.selectionStart < 0)
            box->setCursorPosition(m_typing.caret);
        else if (m_typing.caret == m_typing.selectionStart)
            box->setSelection(m_typing.selectionStart + m_typing.selectionLength,
                              -m_typing.selectionLength);
        else
            box->setSelection(m_typing.selectionStart, m_typing.selectionLength);
    }
    if (focused != m_control)
        m_control->setFocus(Qt::ActiveWindowFocusReason); // back with its window
}

KeysLentForAPress::KeysLentForAPress(QWidget *button)
    : m_before(lent().button)
    , m_beforeFrom(lent().from)
{
    lent() = {button, QApplication::focusWidget()};
}

KeysLentForAPress::~KeysLentForAPress()
{
    lent() = {m_before, m_beforeFrom};
}

bool keysComeBack(const QWidget *control, const QFocusEvent *event)
{
    const KeysAway *away = KeysAway::of(control);
    return event->type() == QEvent::FocusIn && away && away->bringsBack(event);
}

} // namespace platform::ui

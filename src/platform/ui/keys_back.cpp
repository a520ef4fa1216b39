#include "keys_back.h"

#include "focus_mark.h"
#include "focus_moves.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QList>
#include <QMenuBar>

#include <algorithm>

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

// The control the menu bar last took the keys from (Alt alone, F10).
QPointer<QWidget> &leftForTheBar()
{
    static QPointer<QWidget> control;
    return control;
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

using Typing = KeysBack::Typing;

Typing typingOf(const QLineEdit *box)
{
    return {
        box->text(), box->cursorPosition(), box->selectionStart(), int(box->selectedText().size())};
}

// The box's caret and selection as they were; the caret at the end of the selection it stood at.
void putBack(QLineEdit *box, const Typing &typing)
{
    if (typing.selectionStart < 0)
        box->setCursorPosition(typing.caret);
    else if (typing.caret == typing.selectionStart)
        box->setSelection(typing.selectionStart + typing.selectionLength, -typing.selectionLength);
    else
        box->setSelection(typing.selectionStart, typing.selectionLength);
}

// The mark of a control whose keys are away from its window (a box it showed, a menu, another
// window): its next focus-in tells whether they came back (comesBack), and brings back the caret
// and the selection of the box as they left, once the box has had its own say on the focus-in (a
// date box selects its day there). The mark goes with that focus-in, once every filter of the
// control has seen it.
class KeysAway final : public QObject
{
public:
    explicit KeysAway(QWidget *control)
        : QObject(control)
        , m_control(control)
    {
        setObjectName(name());
        control->installEventFilter(this);
        marks().append(this);
        // Told once the control and its style have had the focus-in.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now == m_control && m_givesBack) {
                putTypingBack();
                m_givesBack = false;
            }
        });
    }

    ~KeysAway() override { marks().removeAll(this); }

    static QString name() { return u"keysAway"_s; }

    // The control's marks: one its focus-in has not come to yet, and those it is passing.
    static QList<KeysAway *> allOf(const QWidget *control)
    {
        return control ? control->findChildren<KeysAway *>(name(), Qt::FindDirectChildrenOnly)
                       : QList<KeysAway *>();
    }

    // The control's mark its focus-in has not come to yet.
    static KeysAway *of(const QWidget *control)
    {
        const auto marks = allOf(control);
        const auto away = std::find_if(
            marks.cbegin(), marks.cend(), [](const KeysAway *mark) { return !mark->m_cameIn; });
        return away != marks.cend() ? *away : nullptr;
    }

    // The marks of the controls of the window other than `control`.
    static QList<KeysAway *> othersIn(const QWidget *window, const QWidget *control)
    {
        QList<KeysAway *> others;
        for (KeysAway *away : std::as_const(marks())) {
            if (away->m_control != control && keysWindowOf(away->m_control) == window)
                others << away;
        }
        return others;
    }

    // The controls of the window other than `control` whose keys have not come back to them.
    static QList<QPointer<QWidget>> stillAwayIn(const QWidget *window, const QWidget *control)
    {
        QList<QPointer<QWidget>> away;
        for (const KeysAway *mark : othersIn(window, control)) {
            if (!mark->m_cameIn)
                away << mark->m_control;
        }
        return away;
    }

    // The box as the keys leave it.
    void keep(QWidget *control)
    {
        if (const QLineEdit *box = lineOf(control))
            m_typing = typingOf(box);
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
            if (bringsBack(m_cameIn))
                giveBack();
            deleteLater();
        }
        return false;
    }

private:
    static QList<KeysAway *> &marks()
    {
        static QList<KeysAway *> all;
        return all;
    }

    // A box as the keys left it but for the selection it dropped has its caret and selection
    // again, now and once its own focus-in has moved them (putTypingBack); one changed meanwhile
    // (its text, its caret, a selection of its own) stays as it is now.
    void giveBack()
    {
        showFocusMark(m_control);
        const QLineEdit *box = lineOf(m_control);
        m_givesBack = box && box->text() == m_typing.text && box->cursorPosition() == m_typing.caret
                      && (!box->hasSelectedText()
                          || (box->selectionStart() == m_typing.selectionStart
                              && box->selectedText().size() == m_typing.selectionLength));
        putTypingBack();
    }

    void putTypingBack()
    {
        QLineEdit *box = lineOf(m_control);
        if (box && m_givesBack && box->text() == m_typing.text)
            putBack(box, m_typing);
    }

    QWidget *m_control;
    Typing m_typing;
    const QFocusEvent *m_cameIn = nullptr; // the first focus-in since the mark
    bool m_givesBack = false;              // it brought the keys back to the box as it was
};

// The control the keys left its window from is left now, as a move of the keys inside the window
// leaves it: they came back to the window into another of its controls (a click there, Tab as the
// window is first given the keys), so that its leaving checks run as they would have, were it
// left for that control. A control hidden or disabled meanwhile is left as it is. True when it
// was left now.
bool leaveNow(QWidget *control, Qt::FocusReason reason)
{
    if (!control || !control->isVisible() || !control->isEnabled())
        return false;
    QFocusEvent out(QEvent::FocusOut, reason);
    QCoreApplication::sendEvent(control, &out);
    return true;
}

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
    // The menu bar holds them as lent from the control it took them from, theirs until they are
    // back there.
    if (qobject_cast<const QMenuBar *>(m_control.data()) && leftForTheBar()
        && KeysAway::of(leftForTheBar()))
        m_control = leftForTheBar();
    if (!m_window || !m_window->isAncestorOf(m_control))
        m_control = nullptr;
    if (m_control && !KeysAway::of(m_control))
        (new KeysAway(m_control))->keep(m_control);
    if (const QLineEdit *box = lineOf(m_control.data()))
        m_typing = typingOf(box);
}

KeysBack::~KeysBack()
{
    if (!m_window || !m_window->isVisible())
        return;
    giveKeysBackTo(m_window);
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
    // A box whose text is as the keys left it has its caret and selection as they were, whatever
    // moved them meanwhile (its text put in again, the window's own moves).
    if (QLineEdit *box = lineOf(m_control.data()); box && box->text() == m_typing.text)
        putBack(box, m_typing);
    if (focused != m_control)
        m_control->setFocus(Qt::ActiveWindowFocusReason); // back with its window
}

void giveKeysBackTo(QWidget *window)
{
    window->activateWindow();
    handedBack() = window;
}

KeysKept::KeysKept(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

KeysKept::~KeysKept()
{
    qApp->removeEventFilter(this);
}

bool KeysKept::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() != QEvent::FocusOut && event->type() != QEvent::FocusIn)
        || !watched->isWidgetType())
        return false;
    auto *control = static_cast<QWidget *>(watched);
    const QWidget *window = keysWindowOf(control);
    if (control == window)
        return false;
    const auto *focus = static_cast<const QFocusEvent *>(event);
    if (event->type() == QEvent::FocusOut) {
        if (keysLeaveTheWindow(control, focus)) {
            KeysAway *away = KeysAway::of(control);
            (away ? away : new KeysAway(control))->keep(control);
            if (focus->reason() == Qt::MenuBarFocusReason)
                leftForTheBar() = control;
        }
        return false;
    }
    // The keys in another control of the window: the one they left is no longer to take them
    // back. A part of the window that takes no keys (a frame handed them for a moment) is none.
    if (control->focusPolicy() == Qt::NoFocus)
        return false;
    const QList<QPointer<QWidget>> left = KeysAway::stillAwayIn(window, control);
    qDeleteAll(KeysAway::othersIn(window, control));
    if (!movesBetweenControls(control, focus))
        return false;
    // Moved into another control, the keys leave the one they left the window from; a check
    // that keeps them there has them, and this control is not entered.
    bool leftNow = false;
    for (const QPointer<QWidget> &away : left)
        leftNow = leaveNow(away, focus->reason()) || leftNow;
    return leftNow && QApplication::focusWidget() != control;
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

QLineEdit *lineOf(QWidget *control)
{
    if (auto *line = qobject_cast<QLineEdit *>(control))
        return line;
    if (const auto *combo = qobject_cast<QComboBox *>(control))
        return combo->lineEdit();
    if (qobject_cast<QAbstractSpinBox *>(control))
        return control->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

bool keysComeBack(const QWidget *control, const QFocusEvent *event)
{
    const auto marks = KeysAway::allOf(control);
    return event->type() == QEvent::FocusIn
           && std::any_of(marks.cbegin(), marks.cend(), [event](const KeysAway *away) {
                  return away->bringsBack(event);
              });
}

} // namespace platform::ui

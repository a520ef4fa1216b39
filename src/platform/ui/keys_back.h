#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QFocusEvent;
class QLineEdit;

namespace platform::ui {

// Hands the keys back to the window that had them when the guard was made, as the guard goes:
// a modal window shown meanwhile (a message box, a progress notice) has closed, and the window
// system may make no window active after it, or make it active only later. The window asks the
// window system to be made active, and its control that had the keys is made the one that takes
// them as it is, unless the window has moved them to another of its controls meanwhile; what the
// window does right after the box (a mode taken, the focus moved on) stands, as the focus a window
// is given while it is not active is the one it has once it is. A guard made while no window is
// active yet (a question asked right after another, before the window system has made the window
// the first handed the keys back to active again) hands them back to that window, to the control
// that is to take them there.
//
// The control that had the keys is the one the clerk was in: a button a control's letter is
// pressing holds them only for the press (KeysLentForAPress), the menu bar (Alt alone, F10) only
// as lent from the control it took them from (KeysKept tells which), and a part of the window
// that takes no keys (a frame handed them for a moment) is no control they were moved to. The
// keys come back to the control as they left it: its caret and selection as they were, its whole
// text not selected afresh (keysComeBack), its focus mark shown (showFocusMark).
class KeysBack
{
public:
    KeysBack();
    ~KeysBack();
    KeysBack(const KeysBack &) = delete;
    KeysBack &operator=(const KeysBack &) = delete;

    QWidget *window() const { return m_window; }

    // A box's text, caret and selection as the keys left it.
    struct Typing
    {
        QString text;
        int caret = 0;
        int selectionStart = -1;
        int selectionLength = 0;
    };

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_had;     // the focus as the guard was made
    QPointer<QWidget> m_control; // the control to take the keys back
    Typing m_typing;
};

// The keys go back to the window a modal window was opened from, as that window closes, whether
// or not the window system gives them back: the window asks to be made active, and a guard made
// before the window system has made it so (a question the window asks at once) hands them back
// to it.
void giveKeysBackTo(QWidget *window);

// A control's letter pressing a button: the button takes the keys for the press, lent from the
// control they were in, which a box the button's command shows hands them back to (a browse
// refused, a close answered No, leave the keys where the clerk was typing).
class KeysLentForAPress
{
public:
    explicit KeysLentForAPress(QWidget *button);
    ~KeysLentForAPress();
    KeysLentForAPress(const KeysLentForAPress &) = delete;
    KeysLentForAPress &operator=(const KeysLentForAPress &) = delete;

private:
    QPointer<QWidget> m_before; // the press this one came inside, if any
    QPointer<QWidget> m_beforeFrom;
};

// The keys of every window come back to it as they left it, from wherever they went: the menu bar
// or a menu, another program's window, a box or a dialog, another child window of the work area.
// The control they left (keysLeaveTheWindow) is marked as it loses them, before it or the data
// link behind it sees the loss; when it takes them back with its window, not by Tab, a click or
// its letter, it has its caret and selection as it had them (a box drops its selection as the
// keys leave for the menu bar or another child window, and a date box's own focus-in selects its
// day), a line box as a date box, an editable combo or a spin box, and the window shows its focus
// mark. The mark goes as the control has the keys again, or as another control of its window takes
// them; taken by a move there (a click on it, Tab), the control they left is left then, as that
// move would have left it. The control the menu bar takes them from (Alt alone, F10) is the one a
// question asked meanwhile gives them back to (KeysBack). The main window makes one for the whole
// program.
class KeysKept final : public QObject
{
public:
    explicit KeysKept(QObject *parent);
    ~KeysKept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The line a box holds its text, caret and selection in: a line box's own, an editable combo's,
// a spin box's or a date box's, which holds the keys itself; nothing for another control.
QLineEdit *lineOf(QWidget *control);

// Whether the focus event gives the control back the keys it had as they left its window (for a
// menu, another window or a box its window showed: a message, a question, a dialog): the control
// is not entered afresh (its whole text is not selected). A move by the keys or the mouse (Tab, a
// control's letter, a click) enters it as ever, and so does a window's first focus.
bool keysComeBack(const QWidget *control, const QFocusEvent *event);

} // namespace platform::ui

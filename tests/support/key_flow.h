#pragma once

#include <QChar>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

// Driving a window by the keyboard alone, as a clerk does: every step sends keys to the control
// that has the focus (Tab, Enter, Esc, Alt letters, typed text) and then checks which control
// has it. A key that opens a modal window (a pick list) is followed in that window: the steps
// run from the event loop, so the next step types into the window that just opened. What was
// stored is checked by the test once the flow has run.
namespace support {

class KeyFlow
{
public:
    // Keys as QKeySequence writes them, several a step ("Tab", "Alt+S", "Return", "Down, Down");
    // `focus` names the control that has the focus after them (empty: not checked).
    KeyFlow &press(const QString &keys, const QString &focus = {});
    // One key pressed again and again, as a clerk tabs on to a box, until the focus is on the
    // control named (at most `most` times).
    KeyFlow &pressUntil(const QString &key, const QString &focus, int most = 12);
    // Text typed a character at a time into whatever has the focus, each character a key of
    // its own, so that a character may open a pick list and the next ones go into it. A
    // character of another script comes as a keyboard laid out for it gives it: a key whose
    // text it is.
    KeyFlow &type(const QString &text, const QString &focus = {});
    // A check of the window between two steps; `what` says what was expected.
    KeyFlow &check(const QString &what, std::function<bool()> holds);
    // A wait for what the program does beside the keys (work run off the window's thread): the
    // flow goes on once `holds` is true, and fails when it is not so after `timeoutMs`.
    KeyFlow &waitUntil(const QString &what, std::function<bool()> holds, int timeoutMs = 20000);

    // Runs the steps; false at the first step whose focus or check was wrong, with the step
    // told in failure(). A modal window left open at the end is closed and counts as a fault.
    bool run();
    QString failure() const { return m_failure; }

    // The name a test knows the control by: its own, or, for the inner box of a combo or a
    // date box, that of the control it belongs to.
    static QString nameOf(const QWidget *control);
    // The control that has the keyboard focus, by that name ("nothing" when none has it).
    static QString focused();

private:
    struct Step
    {
        QString label;
        QKeyCombination key;
        QString focus;
        std::function<bool()> holds;
        QChar typed = {}; // a character typed, as the keyboard gives its text
        int waitMs = 0;   // a wait: how long `holds` may take to come true
        int repeats = 0;  // a key pressed until the focus is on `focus`: at most so many times
    };

    void advance();
    bool checkStep(const Step &step);
    void finish();

    QList<Step> m_steps;
    int m_current = -1;
    int m_waits = 0;
    // Whether a control had the focus as the last key was pressed: only then can a window that
    // closed have taken it away.
    bool m_hadFocus = false;
    QElapsedTimer m_stepClock; // since the current step began
    int m_pressed = 0;         // the times the current step's key was pressed
    bool m_done = false;
    QString m_failure;
    std::function<void()> m_quit;
    // The owner of the flow's timers: none outlives the flow.
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
};

// Whether the control with the keys shows them as its style draws it: the style is told that it
// has the focus and that the keys were moved to it, as after Tab.
bool keysShownOn(const QWidget *control);

} // namespace support

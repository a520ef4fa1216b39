#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

class QEvent;
class QWidget;

namespace platform::ui {

// The keys of a window go on to its next control in the tab order that is shown and enabled, as
// the program disables or hides the control that has them, or the part of the window that holds
// it (a frame, a group box, a panel): they are never left on nothing, nor on a control that cannot
// take them. Qt moves them on from a control disabled or hidden itself, but one whose frame is
// disabled loses them to nothing, and a window that is not active meanwhile (a box shown over it,
// another child window in front) keeps no control to give them to once it is active again: the
// main window then gives them to its first control, another child window's. The keys move once
// what disabled the control has ended, so that a window taking a mode, which may give the control
// back, and a focus the window gives itself stand; a child window not in front moves them as it
// comes to the front. The main window makes one for the whole program.
class KeysMoveOn final : public QObject
{
public:
    explicit KeysMoveOn(QObject *parent);
    ~KeysMoveOn() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The control takes the keys of its window.
    void held(QWidget *control);
    // A part of a window (a control, a frame) is disabled or hidden.
    void locked(QWidget *part);
    // The window's keys, left from the control, move on once what locked it has ended.
    void moveLater(QWidget *window, QWidget *from);
    void moveOn(QWidget *window, QWidget *from);

    QHash<const QObject *, QPointer<QWidget>> m_held; // each window's control with its keys
    QSet<const QObject *> m_moving;                   // the windows whose keys are to move on
};

} // namespace platform::ui

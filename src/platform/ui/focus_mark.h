#pragma once

#include <QObject>

class QWidget;

namespace platform::ui {

// The mark of the control that has the keys: a style draws it (a button's focus frame, the
// current cell of a grid) only in a window whose keys were moved by the keyboard, by Tab or a
// control's letter. A window the program gives the keys to (a child window brought to the front,
// a modal window opened) is marked so at once, so that a clerk at the keyboard sees where the keys
// went before any Tab; not when the user's last input was a press of the mouse, after which the
// style shows no mark, as on a control clicked. A mark once shown stays, as the one Tab sets does.
void showFocusMark(QWidget *window);

// Follows the user's input for showFocusMark, from the start of the program (no input yet) on:
// whether the last key or button pressed was a key or a button of the mouse. A window given the
// keys before it shows is marked as it shows, since its showing clears the mark.
class FocusMarks final : public QObject
{
public:
    explicit FocusMarks(QObject *parent);
    ~FocusMarks() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace platform::ui

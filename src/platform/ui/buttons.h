#pragma once

#include <QString>
#include <QStyle>

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QLayout;
class QPushButton;
class QWidget;

namespace platform::ui {

// A named command button that Enter in another control of a dialog never presses.
QPushButton *commandButton(const QString &text, const QString &name);
// The same with one of the style's standard pictures.
QPushButton *
commandButton(const QString &text, const QString &name, QStyle::StandardPixmap picture);

// A row of buttons kept to the right edge, in the order given.
QLayout *buttonRow(std::initializer_list<QAbstractButton *> buttons);

// The OK and Cancel row of a dialog: the standard icons, OK the default button. The row only
// lays the buttons out; the dialog connects their clicks.
QWidget *okCancelRow(QPushButton *ok, QPushButton *cancel);

// Esc in the window, whichever of its controls has the keys, runs `close`, as it presses the
// cancel button of a dialog; a control that answers Esc itself (an open list) keeps it.
void closeOnEscape(QWidget *window, const std::function<void()> &close);

} // namespace platform::ui

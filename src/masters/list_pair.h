#pragma once

#include <QString>
#include <QStyle>

#include <functional>

class QEvent;
class QGroupBox;
class QObject;
class QWidget;
class QKeyEvent;
class QTimer;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class FlexGrid;
}

// The pieces of the windows that keep one row per pair of two lists (a list, and beside it the
// list of the rows under its current row), each list with its own type-ahead find box.
namespace masters::pairwindow {

inline constexpr int nameColumn = 0;
inline constexpr int codeColumn = 1;

QPushButton *button(const QString &text, const QString &name, QStyle::StandardPixmap picture);
// A find box of at most 35 characters.
QLineEdit *findBox(const QString &name);
// A list of names with their codes out of sight; a click selects a row and the typing stays in
// the find box.
platform::ui::FlexGrid *nameList(const QString &name);
QGroupBox *
listFrame(const QString &title, const QString &name, QLineEdit *box, platform::ui::FlexGrid *grid);
// The code of the list's current row, empty when it has none.
QString currentCode(const platform::ui::FlexGrid *grid);
// The name fills the list; the code starts at its right edge.
void sizeNameColumn(platform::ui::FlexGrid *grid);

// A key pressed in a find box: Up and Down move its list one row, Enter runs onEnter, a typed
// character or Backspace searches the list with the find text shared by the window's boxes (the
// timer forgets it). True when the key was used.
bool findBoxKey(const QKeyEvent *key,
                QLineEdit *box,
                platform::ui::FlexGrid *grid,
                QString &findText,
                QTimer *timer,
                const std::function<void()> &onEnter);

// The find boxes of a window and the list each searches.
struct FindBoxes
{
    QLineEdit *first;
    platform::ui::FlexGrid *firstList;
    QLineEdit *second;
    platform::ui::FlexGrid *secondList;
};

// What such a window's event filter does: the lists keep their names as wide as they are, Esc
// presses the escape button when it shows, and the keys of the find boxes go to findBoxKey. True
// when the event was used.
bool windowEvent(QWidget *window,
                 QObject *watched,
                 QEvent *event,
                 const FindBoxes &boxes,
                 QPushButton *escape,
                 QString &findText,
                 QTimer *timer,
                 const std::function<void()> &onEnter);

// Closes the window, or its frame in the main window's work area.
void closeWindow(QWidget *window);

} // namespace masters::pairwindow

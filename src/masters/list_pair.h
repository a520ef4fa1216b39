#pragma once

#include <QObject>
#include <QString>
#include <QStyle>

#include <functional>

class QEvent;
class QGroupBox;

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
// The name fills the list; the code is kept with it out of sight.
void sizeNameColumn(platform::ui::FlexGrid *grid);

// The find boxes of a window and the list each searches.
struct FindBoxes
{
    QLineEdit *first;
    platform::ui::FlexGrid *firstList;
    QLineEdit *second;
    platform::ui::FlexGrid *secondList;
};

// The keys of such a window, seen before its controls: Esc presses the button escape() names
// when it shows; in a find box Up and Down move its list one row, Enter runs onEnter, and a typed
// character or Backspace searches the list with one find text for both boxes, which the timer
// "Timer" forgets two seconds after the last key.
class PairKeys final : public QObject
{
public:
    PairKeys(QWidget *window,
             const FindBoxes &boxes,
             std::function<QPushButton *()> escape,
             std::function<void()> onEnter);

    // Watches every control of the window; called once they all exist.
    void watch();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool findBoxKey(const QKeyEvent *key, QLineEdit *box, platform::ui::FlexGrid *list);

    QWidget *m_window;
    FindBoxes m_boxes;
    std::function<QPushButton *()> m_escape;
    std::function<void()> m_onEnter;
    QTimer *Timer;
    QString m_findText;
};

// Closes the window, or its frame in the main window's work area.
void closeWindow(QWidget *window);

} // namespace masters::pairwindow

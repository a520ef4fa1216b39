#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QEvent;
class QMdiSubWindow;
class QSqlDatabase;
class QWidget;

namespace app {
class frmMdiMain;
}

namespace support {
class KeyFlow;
}

// The keys to a window's box by its menu command, shared by the keyboard tests: the menus' own
// letters, the rows that open a window and type into one of its boxes, and what the box holds.
namespace boxkeys {

QMdiSubWindow *frameOf(const QWidget *window);

// The key of a menu of the menu bar (Alt and its letter), and of a command in its open menu.
QString menuKey(app::frmMdiMain &main, const QString &menu);
QString commandKey(app::frmMdiMain &main, const QString &command);

// The keys to a menu command: the menu bar's letter of the first menu, then Down to each entry of
// the path, Right into a submenu and Return on the command.
void throughTheMenus(support::KeyFlow &flow, app::frmMdiMain &main, const QStringList &path);

// The steps that run the report of its open dialog on the screen (Screen, Alt+S) and wait until
// it is the child window in front with the keys, the main window active; it is kept in `shown`.
// Run over a window (`over`, as the flow sets it), the report is not that window; `maximized`
// asks that it shows maximized.
void showTheReport(support::KeyFlow &flow,
                   app::frmMdiMain &main,
                   QPointer<QWidget> &shown,
                   const QPointer<QWidget> *over = nullptr,
                   bool maximized = false);

// Whether the control with the keys is inside `window` and shows it as its style draws it.
bool keysShownIn(const QWidget *window);

// The columns of a row that opens a window by its menu command and types into one of its boxes
// (reachTheRowsBox); the test adds its own after them.
void addBoxColumns();

// The doctor whose row the rows' masters show under Modify.
void storeTheRowsDoctor(const QSqlDatabase &db);

// The keys of the row (addBoxColumns) to its window's box: its menu command by the menu's letter
// and its own, then its keys (none: the keys it opens with), then Tab on until the box, then its
// typing. The window opened is kept in `window`; returns the box's name.
QString reachTheRowsBox(support::KeyFlow &flow, app::frmMdiMain &main, QPointer<QWidget> &window);

// The text of the box that has the keys.
QString typedInTheBox();

// Where the keys are and what their box holds, as a failure tells it.
QString keysAndTyping();

// A window of another program, with a box that takes the keys, which takes the activation from
// the program's window and gives it back, as a clerk's other program does.
class AnotherProgram
{
public:
    AnotherProgram();

    // The steps of the flow that activate this window and then the program's again, each waited
    // for.
    void takesTheKeysAndGivesThemBack(support::KeyFlow &flow, app::frmMdiMain &main);

private:
    QWidget m_window;
};

// The control a child window's letter reaches, the press itself held back.
class LetterRecorder final : public QObject
{
public:
    LetterRecorder();
    ~LetterRecorder() override;

    QPointer<QWidget> control;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace boxkeys

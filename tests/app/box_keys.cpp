/*
 * Turns menu names, command names and test rows into steps of a KeyFlow, and reads back where the
 * keyboard focus stands. Key texts are worked out while the steps are added, from the menus as
 * they are then, but the conditions run later, with the flow. Those conditions hold references to
 * the main window, the QPointers and the AnotherProgram handed in, so these must live until the
 * flow has run.
 */
#include "box_keys.h"

#include <app/frmMdiMain.h>
#include <app/menus/menu_data.h>
#include <platform/db/query.h>
#include <platform/ui/child_mnemonics.h>
#include <platform/ui/keys_back.h>
#include <support/key_flow.h>
#include <support/widgets.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSqlDatabase>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace boxkeys {

// QMdiArea makes its QMdiSubWindow the parent of the widget put in it; a null window, or one with
// another kind of parent, gives null.
QMdiSubWindow *frameOf(const QWidget *window)
{
    return window ? qobject_cast<QMdiSubWindow *>(window->parentWidget()) : nullptr;
}

// A title such as "&Master" gives "Alt+M"; one without a marked letter gives an empty text.
QString menuKey(app::frmMdiMain &main, const QString &menu)
{
    return QKeySequence::mnemonic(main.menu(menu)->title()).toString();
}

QString commandKey(app::frmMdiMain &main, const QString &command)
{
    return QKeySequence(ui::mnemonicKey(main.item(command)->text())).toString();
}

// Each level starts on its first entry, so only the visible, non-separator entries ahead of the
// wanted one cost a Down: two for the third such entry. The path needs at least one name; with
// just one, the menu is opened and nothing more.
void throughTheMenus(support::KeyFlow &flow, app::frmMdiMain &main, const QStringList &path)
{
    flow.press(menuKey(main, path.first()));
    for (qsizetype step = 1; step < path.size(); ++step) {
        for (const QAction *entry : main.menu(path.at(step - 1))->actions()) {
            if (entry->objectName() == path.at(step))
                break;
            if (entry->isVisible() && !entry->isSeparator())
                flow.press(u"Down"_s);
        }
        flow.press(step + 1 < path.size() ? u"Right"_s : u"Return"_s);
    }
}

void showTheReport(support::KeyFlow &flow,
                   app::frmMdiMain &main,
                   QPointer<QWidget> &shown,
                   const QPointer<QWidget> *over,
                   bool maximized)
{
    flow.check(u"the dialog"_s, [] { return QApplication::activeModalWidget() != nullptr; })
        .press(u"Alt+S"_s)
        .waitUntil(maximized ? u"the report in front, maximized, with the keys"_s
                             : u"the report in front, with the keys"_s,
                   [&main, &shown, over, maximized] {
                       // `shown` is set only once everything here holds. `over` points to a
                       // QPointer so that its window is read when the condition runs, not when the
                       // step is added.
                       const QMdiSubWindow *active = main.mdiArea()->activeSubWindow();
                       if (!active || (over && active->widget() == *over)
                           || (maximized && !active->isMaximized())
                           || QApplication::activeWindow() != &main
                           || !ui::isInside(QApplication::focusWidget(), active->widget()))
                           return false;
                       shown = active->widget();
                       return true;
                   });
}

bool keysShownIn(const QWidget *window)
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && ui::isInside(focus, window) && support::keysShownOn(focus);
}

void addBoxColumns()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("command");  // the menu command that opens the window
    QTest::addColumn<QString>("toTheBox"); // keys from the window opened to its box
    QTest::addColumn<bool>("tabOn");       // then Tab on until the box
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed"); // typed into it (the stored text is already there)
}

void storeTheRowsDoctor(const QSqlDatabase &db)
{
    db::run(db,
            u"INSERT INTO Doctor (Code, Name, Add1, Qualification)"
            u" VALUES ('1', 'RAO', 'MAIN ROAD', 'MBBS')"_s);
}

QString reachTheRowsBox(support::KeyFlow &flow, app::frmMdiMain &main, QPointer<QWidget> &window)
{
    // QFETCH reads the current row, so this works only inside a test function whose data has these
    // columns.
    QFETCH(QString, command);
    QFETCH(QString, toTheBox);
    QFETCH(bool, tabOn);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    flow.press(menuKey(main, app::findEntry(command)->parent))
        .press(commandKey(main, command))
        .check(u"the window opened"_s, [&main, &window] {
            const QMdiSubWindow *active = main.mdiArea()->activeSubWindow();
            window = active ? active->widget() : nullptr;
            return window;
        });
    // Keys that stop short of the box are pressed without its name, since the Tabs that follow are
    // what reach it.
    if (!toTheBox.isEmpty())
        flow.press(toTheBox, tabOn ? QString() : box);
    if (tabOn)
        flow.pressUntil(u"Tab"_s, box);
    if (!typed.isEmpty())
        flow.type(typed, box);
    return box;
}

QString typedInTheBox()
{
    const QLineEdit *line = ui::lineOf(QApplication::focusWidget());
    return line ? line->text() : QString();
}

QString keysAndTyping()
{
    // One arg call fills in both values, so a %1 or %2 typed into the box stays as it is.
    return u"; the keys on %1, holding \"%2\""_s.arg(support::KeyFlow::focused(), typedInTheBox());
}

AnotherProgram::AnotherProgram()
{
    m_window.setObjectName(u"otherProgram"_s);
    (new QVBoxLayout(&m_window))->addWidget(new QLineEdit); // which takes the keys
    m_window.resize(200, 100);
}

// The window system may grant an activation some time after it is asked for, so each request is
// followed by a wait. Both windows belong to this process, so QApplication::activeWindow can tell
// them apart.
void AnotherProgram::takesTheKeysAndGivesThemBack(support::KeyFlow &flow, app::frmMdiMain &main)
{
    flow.check(u"another program's window shown"_s,
               [this] {
                   m_window.show();
                   m_window.activateWindow();
                   return true;
               })
        .waitUntil(u"the other program active"_s,
                   [this] { return QApplication::activeWindow() == &m_window; })
        .check(u"the program's window activated again"_s,
               [&main] {
                   main.activateWindow();
                   return true;
               })
        .waitUntil(u"the program active again"_s,
                   [&main] { return QApplication::activeWindow() == &main; });
}

LetterRecorder::LetterRecorder()
{
    qApp->installEventFilter(this);
}

LetterRecorder::~LetterRecorder()
{
    qApp->removeEventFilter(this);
}

bool LetterRecorder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != ui::ChildMnemonics::pressEvent())
        return false;
    // A later press replaces the one recorded. Returning true below ends the delivery, so the
    // control does not act on its letter.
    control = qobject_cast<QWidget *>(watched);
    event->accept();
    return true;
}

} // namespace boxkeys

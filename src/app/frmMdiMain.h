#pragma once

#include <app/menus/edition_switches.h>
#include <core/registry/windows.h>

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class QAction;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace app {

class BedPopupMenu;
class Form2;

// The main window: the menus, the toolbars, the status line and an MDI area that holds every
// child window of the system. Every path to a command (menu, toolbar, bed popup, another
// window) goes through run(), which asks the rights service first; every window opens through
// open(), which asks it for the window's own facility code as well.
class frmMdiMain final : public QMainWindow, public core::WindowHost
{
    Q_OBJECT

public:
    explicit frmMdiMain(QWidget *parent = nullptr);
    ~frmMdiMain() override;

    QMdiArea *mdiArea() const { return m_mdi; }
    // A menu entry's action (a menu's own action for a menu) by control name.
    QAction *item(const QString &name) const { return m_actions.value(name); }
    QMenu *menu(const QString &name) const { return m_menus.value(name); }
    QToolBar *masterToolbar() const { return tblMain; }
    QDockWidget *transactionToolbar() const { return m_form2Dock; }

    // Runs a command by name, with the opening value of its window. A command governed by a
    // facility code the user may not use does nothing; one whose window is not part of the
    // program yet says so in one line.
    void run(const QString &command, const core::OpenFor &openFor = {});

    // Opens a registered window (core::openWindow): a child window of the work area at its
    // placement, the open one brought to the front for a single window, or a modal window.
    // nullptr when the form is unknown or not built yet (which is told), the user may not open
    // it, or it was not shown.
    QWidget *open(const QString &form, const core::OpenFor &openFor = {}) override;
    void adopt(QWidget *window) override;
    // Brings the first open window of the form (name compared ignoring case) to the front.
    bool bringToFront(const QString &form);
    QWidget *openedWindow(const QString &form) const;
    // A window of its own above the main window, modal for the whole program.
    void showModalWindow(QWidget *window);

    // The hospital name and the current year's first and last day.
    void rebuildCaption();
    // The hospital's name and the financial year's range.
    void setCaption(const QString &hospitalName);
    void showUser();
    void applyEditionSwitches(SwitchPoint point);
    // The bed map, the day-collection panel and their placement, in editions with a bed map.
    void loadCompanions();
    // Runs the View commands of the views the user left open at the last run.
    void reopenViews();
    // Puts the main window back as the start-up has it before the login: every window of the work
    // area closed at once, the companion windows too, asking nothing of typing not saved (for a
    // login again on a database restored under them: they are not its windows any more), and the
    // toolbars hidden. Only where no handler of those windows is under way.
    void closeForLogin();
    // Enables the commands of a menu (and of its sub-menus) by the user's rights.
    void refreshRights(const QString &menuName);
    void refreshToolbarRights();
    // Says in one line that the command being run has no window in this version yet.
    void tellNotBuilt(const QString &form = {});

    void mnuFileCorrectNull_Click();
    void mnuOutdoor_Click();
    void mnuIndoor_Click();
    void mnuViewBeds_Click();
    void mnuViewCollectionToolbar_Click();
    void mnuViewPatient_Click();
    void mnuViewMasterToolbar_Click();
    void mnuViewTransactionToolbar_Click();
    void mnuViewNoticeBoard_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildMasterToolbar();
    void buildTransactionToolbar();
    void connectMenus();
    void connectWindowKeys();
    void closeActiveChild();
    void activateNextChild(bool forward);
    // Whether the command and every menu above it show in the edition's menus.
    bool shownInMenus(const QString &command) const;
    void markTransactionLetters();
    void fillWindowMenu();
    QMdiSubWindow *addChild(QWidget *window);
    void placeWithin(QMdiSubWindow *sub);
    QWidget *openModal(QWidget *window);
    QMdiSubWindow *makeCompanion(const QString &form, const QString &viewCommand);
    QMdiSubWindow *companion(const QString &form) const;
    void flipCompanion(QMdiSubWindow *window, const QString &settingKey);
    void activate(QMdiSubWindow *window);
    void keepInFront(QMdiSubWindow *window);
    void settleFront();

    QMdiArea *m_mdi;
    QLabel *m_userPanel;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QToolBar *tblMain;
    Form2 *m_form2;
    QDockWidget *m_form2Dock;
    BedPopupMenu *m_bedPopup;
    QString m_caption;               // the main window's own caption, naming no child window
    QString m_runningCaption;        // the caption of the command being run, without its Alt letter
    QPointer<QMdiSubWindow> m_front; // a document just shown, until its opener's handler ends
};

} // namespace app

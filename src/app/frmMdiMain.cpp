#include "frmMdiMain.h"

#include <app/maintenance/maintenance_store.h>
#include <app/mdi/Form2.h>
#include <app/mdi/child_frames.h>
#include <app/mdi/main_placement.h>
#include <app/mdi/master_toolbar.h>
#include <app/mdi/modal_windows.h>
#include <app/mdi/placement.h>
#include <app/menus/bed_popup_menu.h>
#include <app/menus/commands.h>
#include <app/menus/menu_builder.h>
#include <app/menus/menu_data.h>
#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <core/session/login.h>
#include <core/session/rights.h>
#include <core/session/view_switches.h>
#include <core/session/years.h>
#include <kit/entry/unsaved_typing.h>
#include <platform/db/connection.h>
#include <platform/db/error.h>
#include <platform/db/query.h>
#include <platform/ui/child_mnemonics.h>
#include <platform/ui/focus_mark.h>
#include <platform/ui/guard.h>
#include <platform/ui/keys_back.h>
#include <platform/ui/keys_move_on.h>
#include <platform/ui/menu_bar_keys.h>
#include <platform/ui/menu_escape.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>
#include <platform/ui/titles_in_view.h>
#include <platform/ui/window_activation.h>
#include <reports/ReportWindow.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QShowEvent>
#include <QSqlDatabase>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;

namespace app {

namespace {

bool isForm(const QWidget *window, const QString &form)
{
    return window && core::formName(window).compare(form, Qt::CaseInsensitive) == 0;
}

// A window opened by any path is governed by the code of its form as well, with the right the
// opening needs.
bool mayOpen(const core::WindowEntry &entry, const core::OpenFor &openFor)
{
    return core::rights().mayOpen(entry.facility, openFor.right);
}

// A made window that is not to show (its check said why) is dropped.
bool readyToShow(const core::WindowEntry &entry, QWidget *window)
{
    if (!entry.ready || entry.ready(window))
        return true;
    delete window;
    return false;
}

// The window made and ready to show; nullptr when it is not. A window whose making loses the
// connection to the server (its lists, its number, its rights) tells that once, at the first
// step that lost it, and is not shown; its check is then not made.
QWidget *made(const core::WindowEntry &entry, const core::OpenFor &openFor)
{
    return ui::madeUnlessConnectionLost([&entry, &openFor]() -> QWidget * {
        QWidget *window = entry.create(openFor);
        return ui::stepsStopped() || readyToShow(entry, window) ? window : nullptr;
    });
}

// The exit's words when the logout gave up on a lock: the user stays marked logged in, which the
// next login is refused for while its box "Any user already logged in" is ticked.
QString logoutHeldText(const QSqlDatabase &db)
{
    if (db::isPostgres(db))
        return frmMdiMain::tr("The logout could not be recorded: another workstation holds the "
                              "users' data. The program ends all the same; at the next login, "
                              "untick \"Any user already logged in\" and press OK.");
    return frmMdiMain::tr("The logout could not be recorded: another program holds the database "
                          "file %1. The program ends all the same; at the next login, untick "
                          "\"Any user already logged in\" and press OK.")
        .arg(QDir::toNativeSeparators(db.databaseName()));
}

void store(const QString &key, bool value)
{
    core::saveViewSwitch(key, value);
}

using Frames = QList<QPointer<QMdiSubWindow>>;

// The windows of the work area that were active before a window, latest last, as its close
// begins: as the window goes, the focus passes to the next control of the focus chain, which
// may be in another window (the bed map, made first, comes first), and that window becomes
// active without the user having worked in it.
class ActiveBeforeClose final : public QObject
{
public:
    ActiveBeforeClose(QMdiSubWindow *frame, std::shared_ptr<Frames> before)
        : QObject(frame)
        , m_frame(frame)
        , m_before(std::move(before))
    {
        frame->installEventFilter(this);
        if (frame->widget())
            frame->widget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Close || !m_before->isEmpty())
            return false;
        const auto history = m_frame->mdiArea()->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (QMdiSubWindow *other : history) {
            if (other != m_frame)
                m_before->append(other);
        }
        // A close the window refuses leaves it in view: the next close looks again.
        QTimer::singleShot(0, this, [this] {
            if (m_frame->isVisible() && m_frame->widget() && m_frame->widget()->isVisible())
                m_before->clear();
        });
        return false;
    }

private:
    QMdiSubWindow *m_frame;
    std::shared_ptr<Frames> m_before;
};

} // namespace

frmMdiMain::frmMdiMain(QWidget *parent)
    : QMainWindow(parent)
    , m_mdi(ui::named(new QMdiArea, u"mdiArea"_s))
    , m_userPanel(ui::named(new QLabel, u"Panels(1)"_s))
    , tblMain(ui::named(new QToolBar(tr("Master")), u"tblMain"_s))
    , m_form2(new Form2)
    , m_form2Dock(ui::named(new QDockWidget, u"Form2Dock"_s))
    , m_bedPopup(nullptr)
{
    setObjectName(u"frmMdiMain"_s);
    setCentralWidget(m_mdi);
    // A window brought to the front keeps its own size: a maximised report does not maximise
    // the window the user goes back to.
    m_mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    statusBar()->setObjectName(u"StatusBar1"_s);
    statusBar()->addWidget(m_userPanel, 1);

    BuiltMenus built = buildMenus(menuBar());
    m_actions = std::move(built.actions);
    m_menus = std::move(built.menus);
    m_bedPopup = new BedPopupMenu(*this, menu(u"mnuDirectIndoor"_s));
    buildMasterToolbar();
    buildTransactionToolbar();
    connectMenus();
    new ui::ChildMnemonics(m_mdi);
    new ui::TitlesInView(this);
    new ui::FocusMarks(this);
    new ui::KeysKept(this);
    new ui::KeysMoveOn(this);
    new ui::ShownWindowsTakeTheKeys(this);
    connectWindowKeys();
    core::setWindowHost(this);
}

// Ctrl+F4 closes the active child window (a companion window hides, as its own close does);
// Ctrl+F10, Ctrl+F5 and Alt+- maximize, restore and open the window menu of the active child
// window; Alt alone and F10 put the focus on the menu bar, Esc takes it back, and one Esc out of
// a menu of the bar gives the keys back to the window at once.
void frmMdiMain::connectWindowKeys()
{
    new ui::MenuBarAltKey(menuBar());
    new ui::MenuEscape(menuBar());
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), this),
            &QShortcut::activated,
            this,
            &frmMdiMain::closeActiveChild);
    // Ctrl+Tab and Ctrl+F6 go to the next shown child window, with Shift to the one before; Tab
    // itself goes round the active window's own controls.
    for (const bool forward : {true, false}) {
        auto *next = new QShortcut(this);
        next->setKeys(
            forward ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Tab),
                                          QKeySequence(Qt::CTRL | Qt::Key_F6)}
                    : QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6)});
        connect(next, &QShortcut::activated, this, [this, forward] { activateNextChild(forward); });
    }
    connectFrameKeys(this, m_mdi);
    connectCaptionToTheActiveFrame(this, m_mdi, [this] { return m_caption; });
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, [this] {
        // The menu bar takes the focus as it does for Alt pressed and let go alone.
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &release);
    });
}

void frmMdiMain::closeActiveChild()
{
    QMdiSubWindow *active = m_mdi->activeSubWindow();
    if (!active)
        return;
    const core::Edition &edition = core::currentEdition();
    if (active == companion(edition.bedMapWindow))
        mnuViewBeds_Click();
    else if (active == companion(u"frmTodayTotal"_s))
        mnuViewCollectionToolbar_Click();
    else
        active->close();
}

void frmMdiMain::activateNextChild(bool forward)
{
    if (QMdiSubWindow *next = nextShownFrame(m_mdi, forward))
        activate(next);
}

frmMdiMain::~frmMdiMain()
{
    // The frames that hide as the window goes activate one another: nothing here answers that.
    disconnect(m_mdi, nullptr, this, nullptr);
    core::setBedPopupHandler({});
    core::setWindowHost(nullptr);
}

void frmMdiMain::buildMasterToolbar()
{
    tblMain->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tblMain->setMovable(false);
    fillMasterToolbar(tblMain, [this](const QString &command) { run(command); });
    addToolBar(Qt::TopToolBarArea, tblMain);
    tblMain->hide();
}

void frmMdiMain::buildTransactionToolbar()
{
    m_form2Dock->setWidget(m_form2);
    m_form2Dock->setTitleBarWidget(new QWidget(m_form2Dock));
    m_form2Dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    addDockWidget(Qt::LeftDockWidgetArea, m_form2Dock);
    m_form2Dock->hide();
    connect(m_form2, &Form2::commandChosen, this, [this](const QString &command) { run(command); });
}

void frmMdiMain::connectMenus()
{
    for (const MenuEntry &entry : menuEntries()) {
        if (entry.kind != EntryKind::Command || entry.parent == u"mnuDirectIndoor")
            continue;
        const QString name = entry.name;
        connect(item(name), &QAction::triggered, this, [this, name] { run(name); });
    }
    for (const QString &menuName : {u"mnuFile"_s,
                                    u"mnuMaster"_s,
                                    u"mnuTransactions"_s,
                                    u"mnuReport"_s,
                                    u"mnuWindowsReport"_s}) {
        connect(menu(menuName), &QMenu::aboutToShow, this, [this, menuName] {
            refreshRights(menuName);
        });
    }
    connect(menu(u"mnuWindow"_s), &QMenu::aboutToShow, this, &frmMdiMain::fillWindowMenu);
    connect(
        menu(u"mnuTransactions"_s), &QMenu::aboutToShow, this, &frmMdiMain::markTransactionLetters);
    // The window that comes to the front when another closes takes the focus with it.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow *sub) {
        if (sub && sub->widget() && sub->isVisible())
            focusInto(sub->widget());
    });
}

void frmMdiMain::run(const QString &command, const core::OpenFor &openFor)
{
    ui::guard(command + u"_Click"_s, [this, &command, &openFor] {
        const MenuEntry *entry = findEntry(command);
        if (entry && !core::rights().mayUse(entry->code)) {
            ui::messages().beep();
            return;
        }
        const QString before = m_runningCaption;
        m_runningCaption = entry ? shownCaption(entry->caption).trimmed() : QString();
        if (const Command *action = findCommand(command))
            (*action)(*this, openFor);
        m_runningCaption = before;
    });
}

// One line instead of silence, until the window is part of the program: the command and the
// window it would open, as far as they are known.
void frmMdiMain::tellNotBuilt(const QString &form)
{
    QString what = m_runningCaption;
    if (!form.isEmpty())
        what = what.isEmpty() ? tr("The window %1").arg(form)
                              : tr("%1 (the window %2)").arg(what, form);
    if (what.isEmpty())
        what = tr("This window");
    ui::messages().information(tr("%1 is not part of this version yet").arg(what));
}

QMdiSubWindow *frmMdiMain::addChild(QWidget *window)
{
    QMdiSubWindow *sub = addFrame(m_mdi, window);
    // A window that closes itself leaves the one the user worked in before it active, unless a
    // window it opened as it closed has come to the front.
    auto before = std::make_shared<Frames>();
    new ActiveBeforeClose(sub, before);
    connect(sub, &QObject::destroyed, this, [this, before] {
        QTimer::singleShot(0, this, [this, before] {
            QMdiSubWindow *active = m_mdi->activeSubWindow();
            if (active && !before->contains(active))
                return;
            Frames history = *before;
            if (history.isEmpty()) {
                const auto now = m_mdi->subWindowList(QMdiArea::ActivationHistoryOrder);
                history = Frames(now.cbegin(), now.cend());
            }
            for (auto sub = history.crbegin(); sub != history.crend(); ++sub) {
                if (*sub && (*sub)->isVisible()) {
                    if (*sub != active)
                        activate(*sub);
                    return;
                }
            }
        });
    });
    return sub;
}

QWidget *frmMdiMain::open(const QString &form, const core::OpenFor &openFor)
{
    const core::WindowEntry *entry = core::windowRegistry().find(form);
    if (!entry)
        return nullptr;
    if (!entry->built()) {
        tellNotBuilt(entry->form);
        return nullptr;
    }
    if (!mayOpen(*entry, openFor)) {
        ui::messages().beep();
        return nullptr;
    }
    // A window open once comes to the front; opened for something, it takes that when it can,
    // and otherwise another one opens for it.
    if (entry->isSingle()) {
        auto *reopens = dynamic_cast<core::ReopensFor *>(openedWindow(form));
        const bool plain = openFor == core::OpenFor{};
        if ((plain || reopens) && bringToFront(form)) {
            if (!plain)
                reopens->reopenFor(openFor);
            return openedWindow(form);
        }
    }
    QWidget *window = made(*entry, openFor);
    if (!window)
        return nullptr;
    if (entry->opening == core::Opening::Modal)
        return openModal(window);
    const ui::GuardedSteps showing; // the steps of its first showing, as those of its making
    QMdiSubWindow *sub = addChild(window);
    // A report takes the whole work area: its page is larger than the room under the menus.
    if (qobject_cast<reports::ReportWindow *>(window))
        sub->showMaximized();
    else
        sub->show();
    if (entry->placement == core::Placement::TopLeft && !sub->isMaximized())
        sub->move(0, 0);
    else if (!sub->isMaximized())
        placeWithin(sub);
    m_mdi->setActiveSubWindow(sub);
    focusInto(window);
    return window;
}

// A window that places itself stands where the work area puts it, moved left and up as far as
// it must to stand within the area; one larger than the area stands at its top left, and the
// area scrolls to the rest of it.
void frmMdiMain::placeWithin(QMdiSubWindow *sub)
{
    const QSize area = m_mdi->viewport()->size();
    QRect placed = keptWithin(sub->geometry(), area);
    if (placed.width() > area.width() || placed.height() > area.height())
        placed.moveTopLeft({0, 0});
    sub->move(placed.topLeft());
}

void frmMdiMain::adopt(QWidget *window)
{
    QMdiSubWindow *sub = addChild(window);
    sub->showMaximized();
    keepInFront(sub);
}

void frmMdiMain::activate(QMdiSubWindow *window)
{
    m_mdi->setActiveSubWindow(window);
    focusInto(window->widget());
}

// A document shown from a window's handler (a print question answered) stays in front of that
// window until the handler has ended. The window may take the focus back meanwhile (a box made
// ready for the next entry), and a modal window or a question box may close over the main window
// first (the receipt a discharge takes, then "Print Final Bill/Receipt"): a focus given while the
// main window is not active is the one it takes as it is active again, which would bring the
// window behind over the document. So the document is the active child again whenever the main
// window is active again, until the event loop comes round with the main window active and no
// modal window open.
void frmMdiMain::keepInFront(QMdiSubWindow *window)
{
    activate(window);
    m_front = window;
    settleFront();
}

void frmMdiMain::settleFront()
{
    QTimer::singleShot(0, m_front, [this] {
        if (!m_front)
            return;
        activate(m_front);
        // Not yet: the main window's next activation brings the document back and looks again.
        if (isActiveWindow() && !QApplication::activeModalWidget())
            m_front = nullptr;
    });
}

QWidget *frmMdiMain::openModal(QWidget *window)
{
    auto dialog = qobject_cast<QDialog *>(window);
    if (!dialog) { // a plain window: modal for the program, on its own
        showModalWindow(window);
        return window;
    }
    runModal(dialog, this);
    return dialog;
}

QWidget *frmMdiMain::openedWindow(const QString &form) const
{
    const auto windows = m_mdi->subWindowList();
    for (QMdiSubWindow *sub : windows) {
        if (isForm(sub->widget(), form))
            return sub->widget();
    }
    return nullptr;
}

bool frmMdiMain::bringToFront(const QString &form)
{
    QWidget *window = openedWindow(form);
    if (!window)
        return false;
    auto sub = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    sub->show();
    m_mdi->setActiveSubWindow(sub);
    focusInto(window);
    return true;
}

void frmMdiMain::showModalWindow(QWidget *window)
{
    showModal(window, this, m_mdi->size());
}

void frmMdiMain::rebuildCaption()
{
    setCaption(core::globals().gstrCName);
}

void frmMdiMain::setCaption(const QString &hospitalName)
{
    const auto &globals = core::globals();
    m_caption = core::mainWindowCaption(hospitalName, globals.gdtmYearStart, globals.gdtmYearEnd);
    setWindowTitle(m_caption);
}

void frmMdiMain::showUser()
{
    m_userPanel->setText(u"User : "_s + core::globals().gstrUserName);
}

void frmMdiMain::applyEditionSwitches(SwitchPoint point)
{
    const auto switches = editionSwitches(core::globals().gintCoCode, point);
    for (const MenuSwitch &change : switches) {
        QAction *action = item(change.item);
        if (!action)
            continue;
        switch (change.kind) {
        case MenuSwitch::Kind::Show:
            action->setVisible(true);
            break;
        case MenuSwitch::Kind::Hide:
            action->setVisible(false);
            break;
        case MenuSwitch::Kind::Caption:
            action->setText(change.caption);
            break;
        case MenuSwitch::Kind::HideUnder: // spelled out item by item by editionSwitches
            break;
        }
    }
    giveMenusUniqueLetters(menuBar());
    markTransactionLetters();
    // The commands of every other menu, the views' and the bed's among them, are chosen by a
    // letter of their own as well.
    for (auto menu = m_menus.cbegin(); menu != m_menus.cend(); ++menu) {
        if (menu.key() != u"mnuTransactions")
            giveItemsUniqueLetters(menu.value());
    }
    // The transaction toolbar offers what the edition's menus offer.
    m_form2->showCommands([this](const QString &command) { return shownInMenus(command); });
}

// The transaction toolbar's commands are reached from the keyboard through the Transactions
// menu: each marks a letter of its own there, before the menu's other commands.
void frmMdiMain::markTransactionLetters()
{
    QStringList first;
    for (const QAction *command : m_form2->commands())
        first << command->objectName();
    giveItemsUniqueLetters(menu(u"mnuTransactions"_s), first);
}

bool frmMdiMain::shownInMenus(const QString &command) const
{
    for (const MenuEntry *entry = findEntry(command); entry; entry = findEntry(entry->parent)) {
        const QAction *action = item(entry->name);
        if (!action || !action->isVisible())
            return false;
    }
    return true;
}

void frmMdiMain::refreshRights(const QString &menuName)
{
    ui::guard(menuName + u"_Click"_s, [this, &menuName] {
        QList<QAction *> actions;
        const auto names = entriesUnder(menuName);
        for (const QString &name : names)
            actions.append(item(name));
        core::rights().apply(actions);
    });
}

void frmMdiMain::refreshToolbarRights()
{
    ui::guard(u"refreshToolbarRights"_s,
              [this] { core::rights().apply(tblMain->actions() + m_form2->commands()); });
}

void frmMdiMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_front) {
        activate(m_front);
        settleFront();
    }
    // Rights changed in the rights editor count for the toolbars once the main window is back.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()
        && (!tblMain->isHidden() || !m_form2Dock->isHidden()) && db::connection().isOpen())
        refreshToolbarRights();
}

// On every change of its size the main window stays on its screen and is centred on it.
void frmMdiMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    keepMainWindowOnScreen(*this);
}

// Its frame is known once it shows on the screen: it is kept on the screen with it then.
void frmMdiMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        keepMainWindowOnScreenOnceFramed(*this);
}

QMdiSubWindow *frmMdiMain::companion(const QString &form) const
{
    if (form.isEmpty())
        return nullptr;
    if (QWidget *window = openedWindow(form))
        return qobject_cast<QMdiSubWindow *>(window->parentWidget());
    return nullptr;
}

// A companion window (the bed map, the day-collection panel) made hidden in the work area, with
// the caption of the View command that shows it, by which the Window menu lists it; nullptr when
// its form is not built.
QMdiSubWindow *frmMdiMain::makeCompanion(const QString &form, const QString &viewCommand)
{
    const core::WindowEntry *entry = core::windowRegistry().find(form);
    if (!entry || !entry->built())
        return nullptr;
    QWidget *companion = entry->create({});
    companion->setWindowTitle(shownCaption(item(viewCommand)->text()));
    QMdiSubWindow *window = addChild(companion);
    window->hide();
    return window;
}

void frmMdiMain::loadCompanions()
{
    QMdiSubWindow *map = makeCompanion(core::currentEdition().bedMapWindow, u"mnuViewBeds"_s);
    if (!map)
        return;
    map->show();
    // The main window is not shown yet: its work area takes its size from the window's only
    // once the window's layout has been laid out.
    if (layout())
        layout()->activate();
    const QSize area = m_mdi->contentsRect().size();
    const QPoint centred((area.width() - map->width()) / 2,
                         (area.height() - map->height()) / 2 - 700 / 15);
    map->move(keptWithin(QRect(centred, map->size()), area).topLeft());
    map->hide();
    if (QMdiSubWindow *totals = makeCompanion(u"frmTodayTotal"_s, u"mnuViewCollectionToolbar"_s)) {
        totals->show();
        totals->move(
            keptWithin(QRect({area.width() - totals->width(), map->y()}, totals->size()), area)
                .topLeft());
        totals->hide();
    }
}

void frmMdiMain::flipCompanion(QMdiSubWindow *window, const QString &settingKey)
{
    const bool show = window->isHidden();
    window->setVisible(show);
    window->widget()->setVisible(show);
    // Shown, it is in front with the keys, as a window opened is: the frame, shown before the
    // window in it, may have taken them itself, and answers no key.
    if (show)
        activate(window);
    if (!settingKey.isEmpty())
        store(settingKey, show);
}

void frmMdiMain::mnuViewBeds_Click()
{
    const core::Edition &edition = core::currentEdition();
    if (QMdiSubWindow *map = companion(edition.bedMapWindow))
        flipCompanion(map, edition.remembersBedMapView ? u"ViewBeds"_s : QString());
}

void frmMdiMain::mnuViewCollectionToolbar_Click()
{
    const QString form = u"frmTodayTotal"_s;
    QMdiSubWindow *totals = companion(form);
    if (!totals)
        totals = makeCompanion(form, u"mnuViewCollectionToolbar"_s);
    if (totals)
        flipCompanion(totals, u"ViewCollectionToolbar"_s);
}

void frmMdiMain::mnuViewPatient_Click()
{
    if (open(u"frmViewPatient"_s))
        store(u"ViewPatient"_s, true);
}

void frmMdiMain::mnuViewMasterToolbar_Click()
{
    const bool show = tblMain->isHidden();
    tblMain->setVisible(show);
    if (show)
        refreshToolbarRights();
    store(u"ViewMasterToolbar"_s, show);
}

void frmMdiMain::mnuViewTransactionToolbar_Click()
{
    const bool show = m_form2Dock->isHidden();
    m_form2Dock->setVisible(show);
    if (show)
        refreshToolbarRights();
    store(u"ViewTransactionToolbar"_s, show);
}

void frmMdiMain::mnuViewNoticeBoard_Click()
{
    if (open(u"frmViewNoticeBoard"_s))
        store(u"ViewNoticeBoard"_s, true);
}

void frmMdiMain::reopenViews()
{
    const std::pair<const char16_t *, void (frmMdiMain::*)()> views[] = {
        {u"ViewBeds", &frmMdiMain::mnuViewBeds_Click},
        {u"ViewCollectionToolbar", &frmMdiMain::mnuViewCollectionToolbar_Click},
        {u"ViewPatient", &frmMdiMain::mnuViewPatient_Click},
        {u"ViewMasterToolbar", &frmMdiMain::mnuViewMasterToolbar_Click},
        {u"ViewTransactionToolbar", &frmMdiMain::mnuViewTransactionToolbar_Click},
        {u"ViewNoticeBoard", &frmMdiMain::mnuViewNoticeBoard_Click},
    };
    for (const auto &[key, command] : views) {
        if (core::viewSwitch(QString::fromUtf16(key)))
            (this->*command)();
    }
}

void frmMdiMain::closeForLogin()
{
    m_front = nullptr;
    dropFrames(m_mdi);
    tblMain->hide();
    m_form2Dock->hide();
}

void frmMdiMain::mnuFileCorrectNull_Click()
{
    if (!core::mayAdminister(tr("You have no right to correct the database.")))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ui::guard(u"checkForNull"_s, [] { CheckForNull(db::connection()); });
    QApplication::restoreOverrideCursor();
}

void frmMdiMain::mnuOutdoor_Click()
{
    refreshRights(u"mnuTransactions"_s);
    if (item(u"mnuTransactionsOutDoor"_s)->isEnabled())
        run(u"mnuTransactionsOutDoor"_s);
}

void frmMdiMain::mnuIndoor_Click()
{
    refreshRights(u"mnuTransactions"_s);
    if (item(u"mnuTransactionInDoor"_s)->isEnabled())
        run(u"mnuTransactionInDoor"_s);
}

void frmMdiMain::fillWindowMenu()
{
    QMenu *windows = menu(u"mnuWindow"_s);
    windows->clear();
    windows->addAction(tr("&Cascade"), m_mdi, &QMdiArea::cascadeSubWindows);
    windows->addAction(tr("&Tile"), m_mdi, &QMdiArea::tileSubWindows);
    windows->addSeparator();
    const auto open = m_mdi->subWindowList();
    for (QMdiSubWindow *sub : open) {
        if (sub->isHidden())
            continue;
        QAction *entry = windows->addAction(sub->windowTitle());
        entry->setCheckable(true);
        entry->setChecked(sub == m_mdi->activeSubWindow());
        connect(entry, &QAction::triggered, this, [this, sub] { m_mdi->setActiveSubWindow(sub); });
    }
}

void frmMdiMain::closeEvent(QCloseEvent *event)
{
    // A window holding typing that was not saved asks first; "No" keeps everything open.
    const auto open = m_mdi->subWindowList();
    for (QMdiSubWindow *sub : open) {
        if (kit::hasUnsavedTyping(sub->widget()) && !sub->close()) {
            event->ignore();
            return;
        }
    }
    ui::guard(u"MDIForm_Unload"_s, [] {
        const QSqlDatabase db = db::connection();
        if (!db.isOpen())
            return;
        try {
            core::logOut(db);
        } catch (const db::Error &error) {
            if (!error.isLockGivenUp())
                throw;
            ui::messages().notify(logoutHeldText(db));
        }
    });
    rememberMainWindow(*this);
    event->accept();
}

} // namespace app

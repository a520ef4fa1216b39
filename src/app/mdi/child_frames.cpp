#include "child_frames.h"

#include "placement.h"

#include <platform/ui/child_mnemonics.h>
#include <platform/ui/focus_mark.h>
#include <platform/ui/focus_moves.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;
using namespace platform;

namespace app {

namespace {

// A child window that closes itself (its own Close or Cancel) takes its frame in the work area
// with it, so that no empty frame is left behind.
class FrameFollowsWindow final : public QObject
{
public:
    explicit FrameFollowsWindow(QMdiSubWindow *frame)
        : QObject(frame)
        , m_frame(frame)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_frame->widget())
            return false;
        // The close of the window itself, not a frame minimised or hidden: a close that the
        // window refuses hides nothing, and the mark is gone by the next event.
        if (event->type() == QEvent::Close) {
            m_closing = true;
            QTimer::singleShot(0, this, [this] { m_closing = false; });
        } else if (event->type() == QEvent::Hide && m_closing && m_frame->isVisible()) {
            m_closing = false;
            m_frame->close();
        } else if (event->type() == QEvent::LayoutRequest) {
            QTimer::singleShot(0, this, [this] { growToContents(); });
        }
        return false;
    }

private:
    // A window whose mode shows more than it showed when it opened (Save and Cancel beside
    // the commands of a view) grows to hold it, rather than lay its controls over one another;
    // kept within the work area where it can be.
    void growToContents()
    {
        if (m_frame->isMaximized() || m_frame->isMinimized() || !m_frame->isVisible())
            return;
        const QSize needed = m_frame->size().expandedTo(m_frame->minimumSizeHint());
        if (needed == m_frame->size())
            return;
        QRect frame(m_frame->pos(), needed);
        if (const QWidget *area = m_frame->parentWidget())
            frame = keptWithin(frame, area->size());
        m_frame->setGeometry(frame);
    }

    QMdiSubWindow *m_frame;
    bool m_closing = false;
};

// A window does not close while a dialog it opened runs (a line's dialog shown again for the next
// line, a pick list): the dialog, which belongs to the window, would go with it from under the
// command that runs it. Its close is refused, by whatever path it comes.
class StaysWhileItsDialogRuns final : public QObject
{
public:
    explicit StaysWhileItsDialogRuns(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window || event->type() != QEvent::Close || !runsADialog())
            return false;
        event->ignore();
        return true;
    }

private:
    bool runsADialog() const
    {
        const auto windows = QApplication::topLevelWidgets();
        return std::any_of(windows.cbegin(), windows.cend(), [this](const QWidget *shown) {
            return shown != m_window && shown->isVisible() && shown->isModal()
                   && ui::isInside(shown, m_window);
        });
    }

    QWidget *m_window;
};

// The shown frame the user worked in last, `leaving` left out; nullptr when none is shown.
QMdiSubWindow *frameInFront(const QMdiArea *area, const QMdiSubWindow *leaving)
{
    const auto history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto frame = history.crbegin(); frame != history.crend(); ++frame) {
        if (*frame != leaving && !(*frame)->isHidden())
            return *frame;
    }
    return nullptr;
}

// The keys go to the window now in front, or to the work area itself when none is shown.
void handKeysOn(QMdiArea *area, const QMdiSubWindow *leaving)
{
    if (QMdiSubWindow *next = frameInFront(area, leaving)) {
        area->setActiveSubWindow(next);
        focusInto(next->widget());
        return;
    }
    area->setActiveSubWindow(nullptr);
    area->setFocus(Qt::OtherFocusReason);
}

// What the frame's title bar offers, as its window menu does: a frame without a title bar (the
// bed map) or without the button offers nothing.
bool offers(const QMdiSubWindow *frame, Qt::WindowType hint)
{
    return frame && !(frame->windowFlags() & Qt::FramelessWindowHint)
           && (frame->windowFlags() & hint);
}

// A frame hidden while it has the keys (a companion window hidden by its X, Esc or its View
// command, a window as it closes) hands them on at once.
class KeysLeaveTheHiddenFrame final : public QObject
{
public:
    explicit KeysLeaveTheHiddenFrame(QMdiSubWindow *frame)
        : QObject(frame)
        , m_frame(frame)
    {
        setObjectName(name());
        frame->installEventFilter(this);
    }

    // Found by its name: the class has no meta-object of its own to be cast to.
    static QString name() { return u"keysLeaveTheHiddenFrame"_s; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Hidden itself, not with the main window. Qt moves the focus on only inside the frame
        // that hides, where nothing shows: it stays there or, when the window hid first (its own
        // close), nothing has it.
        if (watched == m_frame && event->type() == QEvent::Hide && m_frame->isHidden()) {
            QMdiArea *area = m_frame->mdiArea();
            const QWidget *focus = QApplication::focusWidget();
            if (area
                && (area->activeSubWindow() == m_frame || !focus || ui::isInside(focus, m_frame)))
                handKeysOn(area, m_frame);
        }
        return false;
    }

private:
    QMdiSubWindow *m_frame;
};

// The control of the frame's window that had the keys last. The window's own focus widget cannot
// tell it: the frame clears it as another frame becomes active.
class KeysLastInTheFrame final : public QObject
{
public:
    explicit KeysLastInTheFrame(QMdiSubWindow *frame)
        : QObject(frame)
    {
        setObjectName(name());
        const QPointer<QWidget> window = frame->widget();
        connect(qApp, &QApplication::focusChanged, this, [this, window](QWidget *, QWidget *now) {
            if (now && window && window->isAncestorOf(now))
                m_control = now;
        });
    }

    // Found by its name: the class has no meta-object of its own to be cast to.
    static QString name() { return u"keysLastInTheFrame"_s; }

    static QWidget *controlOf(const QWidget *window)
    {
        const QWidget *frame = window->parentWidget();
        const auto *keys = frame ? static_cast<KeysLastInTheFrame *>(
                               frame->findChild<QObject *>(name(), Qt::FindDirectChildrenOnly))
                                 : nullptr;
        return keys ? keys->m_control.data() : nullptr;
    }

private:
    QPointer<QWidget> m_control;
};

} // namespace

QMdiSubWindow *addFrame(QMdiArea *area, QWidget *window)
{
    QMdiSubWindow *sub = area->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The frame is no control: neither Tab nor the focus moved on from a control that hides (a
    // mode's buttons) stops on it. A frame that once took the keys so remembers it, and made the
    // active one again while no control has the keys (a report shown over it from its dialog,
    // then closed), it would move them on from its control to the next.
    sub->setFocusPolicy(Qt::FocusPolicy(sub->focusPolicy() & ~Qt::TabFocus));
    if (QMenu *frameMenu = sub->systemMenu()) {
        const auto items = frameMenu->actions();
        for (QAction *item : items) {
            if (item->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_F4))
                item->setShortcut({});
            // The one entry that ticks, Stay on Top, would keep a window over the one that has
            // the keys: the menu offers what a child window's menu offers on the desktop.
            if (item->isCheckable())
                frameMenu->removeAction(item);
        }
    }
    window->installEventFilter(new FrameFollowsWindow(sub));
    new StaysWhileItsDialogRuns(window);
    new KeysLeaveTheHiddenFrame(sub);
    new KeysLastInTheFrame(sub);
    return sub;
}

void connectFrameKeys(QWidget *mainWindow, QMdiArea *area)
{
    const auto onActive = [mainWindow, area](const QKeySequence &keys, auto act) {
        QObject::connect(new QShortcut(keys, mainWindow), &QShortcut::activated, area, [area, act] {
            if (QMdiSubWindow *frame = area->activeSubWindow(); frame && frame->isVisible())
                act(frame);
        });
    };
    onActive(QKeySequence(Qt::CTRL | Qt::Key_F10), [](QMdiSubWindow *frame) {
        if (offers(frame, Qt::WindowMaximizeButtonHint))
            frame->showMaximized();
    });
    onActive(QKeySequence(Qt::CTRL | Qt::Key_F5), [](QMdiSubWindow *frame) {
        if ((frame->isMaximized() || frame->isMinimized())
            && (offers(frame, Qt::WindowMaximizeButtonHint)
                || offers(frame, Qt::WindowMinimizeButtonHint)))
            frame->showNormal();
    });
    onActive(QKeySequence(Qt::ALT | Qt::Key_Minus), [](QMdiSubWindow *frame) {
        if (offers(frame, Qt::WindowSystemMenuHint) && frame->systemMenu())
            frame->showSystemMenu();
    });
}

void connectCaptionToTheActiveFrame(QMainWindow *mainWindow,
                                    QMdiArea *area,
                                    std::function<QString()> plainCaption)
{
    QObject::connect(
        area,
        &QMdiArea::subWindowActivated,
        mainWindow,
        [mainWindow, area, plainCaption = std::move(plainCaption)](QMdiSubWindow *active) {
            auto *bar = qobject_cast<QMenuBar *>(mainWindow->menuWidget());
            if (!active || !bar)
                return;
            if (active->isMaximized()) {
                // Qt names it after the caption it kept when the window was maximized: the
                // caption may have changed since, while another window was in front.
                const QString named = u"%1 - [%2]"_s.arg(plainCaption(), active->windowTitle());
                if (!active->windowTitle().isEmpty() && mainWindow->windowTitle() != named)
                    mainWindow->setWindowTitle(plainCaption());
                return;
            }
            bool behind = false;
            const auto frames = area->subWindowList();
            for (const QMdiSubWindow *frame : frames) {
                if (frame == active || !frame->isMaximized())
                    continue;
                // Taken out of the corners rather than only hidden: Qt then neither shows them
                // nor names the window in a caption set meanwhile, and puts them back as the
                // maximized window comes to the front again.
                for (const auto &[corner, buttons] :
                     {std::pair{Qt::TopRightCorner, frame->maximizedButtonsWidget()},
                      std::pair{Qt::TopLeftCorner, frame->maximizedSystemMenuIconWidget()}}) {
                    if (buttons && bar->cornerWidget(corner) == buttons) {
                        bar->setCornerWidget(nullptr, corner);
                        buttons->hide();
                        behind = true;
                    }
                }
            }
            if (behind)
                mainWindow->setWindowTitle(plainCaption());
        });
}

void dropFrames(QMdiArea *area)
{
    const auto frames = area->subWindowList();
    for (QMdiSubWindow *frame : frames) {
        delete frame->findChild<QObject *>(KeysLeaveTheHiddenFrame::name(),
                                           Qt::FindDirectChildrenOnly);
        frame->hide();
        delete frame;
    }
}

void focusInto(QWidget *window)
{
    ui::showFocusMark(window); // first, so that the control taking the keys is painted with it
    const QWidget *focus = QApplication::focusWidget();
    if (focus && ui::isInside(focus, window))
        return;
    QWidget *own = window->focusWidget();
    if (!own)
        own = KeysLastInTheFrame::controlOf(window);
    if (own && window->isAncestorOf(own) && own->isVisible() && own->isEnabled()) {
        own->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (QWidget *next = ui::nextTabStop(window, window))
        next->setFocus(Qt::TabFocusReason);
}

QMdiSubWindow *nextShownFrame(const QMdiArea *area, bool forward)
{
    QList<QMdiSubWindow *> shown = area->subWindowList();
    shown.removeIf([](const QMdiSubWindow *sub) { return sub->isHidden(); });
    if (shown.isEmpty())
        return nullptr;
    const qsizetype at = shown.indexOf(area->activeSubWindow());
    const qsizetype count = shown.size();
    return shown.at(at < 0 ? 0 : (at + (forward ? 1 : count - 1)) % count);
}

} // namespace app

#include "child_frames.h"

#include "placement.h"

#include <platform/ui/child_mnemonics.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>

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

} // namespace

QMdiSubWindow *addFrame(QMdiArea *area, QWidget *window)
{
    QMdiSubWindow *sub = area->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    if (QMenu *frameMenu = sub->systemMenu()) {
        const auto items = frameMenu->actions();
        for (QAction *item : items) {
            if (item->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_F4))
                item->setShortcut({});
        }
    }
    window->installEventFilter(new FrameFollowsWindow(sub));
    return sub;
}

void focusInto(QWidget *window)
{
    const QWidget *focus = QApplication::focusWidget();
    if (focus && ui::isInside(focus, window))
        return;
    if (QWidget *own = window->focusWidget(); own && own->isVisible() && own->isEnabled()) {
        own->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget *next = window->nextInFocusChain(); next != window;
         next = next->nextInFocusChain()) {
        if (window->isAncestorOf(next) && next->isVisible() && next->isEnabled()
            && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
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

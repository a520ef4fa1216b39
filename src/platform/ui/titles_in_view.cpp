#include "titles_in_view.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QStyle>

namespace platform::ui {

namespace {

bool hasTitleBar(const QWidget *widget)
{
    if (qobject_cast<const QMdiSubWindow *>(widget))
        return true;
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog)
           && !(widget->windowFlags() & Qt::FramelessWindowHint);
}

void widen(QWidget *widget, int by)
{
    if (widget->minimumWidth() == widget->maximumWidth())
        widget->setFixedWidth(widget->width() + by);
    else
        widget->resize(widget->width() + by, widget->height());
}

} // namespace

int titleWidth(const QWidget *window)
{
    QFont font = window->font();
    font.setBold(true);
    // A window manager's title bar is seldom lower than 24 pixels; its icon, its three buttons
    // and the margins take about five of its heights.
    const int bar =
        std::max(24, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
    return QFontMetrics(font).horizontalAdvance(window->windowTitle()) + 5 * bar;
}

void keepTitleInView(QWidget *window, bool keepMiddle)
{
    if (window->windowTitle().isEmpty())
        return;
    const int missing = titleWidth(window) - window->width();
    if (missing <= 0)
        return;
    auto *frame = qobject_cast<QMdiSubWindow *>(window);
    if (frame && frame->widget())
        widen(frame->widget(), missing);
    widen(window, missing);
    if (keepMiddle && window->isWindow())
        window->move(window->x() - missing / 2, window->y());
}

TitlesInView::TitlesInView(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

TitlesInView::~TitlesInView()
{
    qApp->removeEventFilter(this);
}

bool TitlesInView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show && event->type() != QEvent::WindowTitleChange)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // A window about to show is widened before it is placed (a dialog is centred after its
    // show event); one whose caption changes keeps its middle where it was.
    if (hasTitleBar(widget) && widget->isVisible())
        keepTitleInView(widget, event->type() == QEvent::WindowTitleChange);
    return false;
}

} // namespace platform::ui

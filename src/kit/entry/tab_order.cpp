/*
 * Works out the order in which Tab visits a window's controls by walking its layouts, and moves
 * the focus on when a part of the form is disabled. Two helpers call each other down through
 * nested layouts and add to one shared list, which is then returned or chained pair by pair with
 * Qt's tab order. The focus calls do not use that list; they read the focus as it stands when they
 * run.
 */
#include "tab_order.h"

#include <platform/ui/focus_moves.h>

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QWidget>

#include <algorithm>

namespace kit {

namespace {

void collectLayout(const QLayout *layout, QList<QWidget *> &controls);

void collectItem(QLayoutItem *item, QList<QWidget *> &controls)
{
    if (!item)
        return;
    if (const QLayout *inner = item->layout()) {
        collectLayout(inner, controls);
        return;
    }
    QWidget *widget = item->widget();
    if (!widget)
        return;
    // A form layout's spanning row is met once for each of its roles: each control counts once.
    if (controls.contains(widget))
        return;
    if (const QLayout *own = widget->layout()) {
        // A frame: its controls, and the frame itself only when it takes the focus.
        if (widget->focusPolicy() & Qt::TabFocus)
            controls << widget;
        collectLayout(own, controls);
        return;
    }
    // TabFocus is one bit of the policy: StrongFocus contains it and passes, ClickFocus does not.
    if (widget->focusPolicy() & Qt::TabFocus)
        controls << widget;
}

void collectLayout(const QLayout *layout, QList<QWidget *> &controls)
{
    if (const auto *form = qobject_cast<const QFormLayout *>(layout)) {
        for (int row = 0; row < form->rowCount(); ++row) {
            for (const auto role :
                 {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole})
                collectItem(form->itemAt(row, role), controls);
        }
        return;
    }
    if (const auto *grid = qobject_cast<const QGridLayout *>(layout)) {
        struct Placed
        {
            int row;
            int column;
            int index;
        };
        QList<Placed> placed;
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            placed.append({row, column, i});
        }
        // The grid counts its items in the order they were added. Items added at (1,0), (0,1),
        // (0,0) come out as (0,0), (0,1), (1,0); the stable sort keeps the added order within one
        // cell.
        std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
            return std::pair(a.row, a.column) < std::pair(b.row, b.column);
        });
        for (const Placed &item : std::as_const(placed))
            collectItem(grid->itemAt(item.index), controls);
        return;
    }
    for (int i = 0; i < layout->count(); ++i)
        collectItem(layout->itemAt(i), controls);
}

} // namespace

QList<QWidget *> controlsInLayoutOrder(QWidget *window)
{
    QList<QWidget *> controls;
    if (window->layout())
        collectLayout(window->layout(), controls);
    return controls;
}

void focusNextFrom(QWidget *from, QWidget *form)
{
    // With this reason a line edit selects its text, as it does when Tab itself reaches it.
    if (QWidget *next = platform::ui::nextTabStop(from, form))
        next->setFocus(Qt::TabFocusReason);
}

QWidget *keysOf(const QWidget *window)
{
    if (QWidget *focused = QApplication::focusWidget())
        return focused;
    return window->window()->focusWidget();
}

void disableKeepingFocus(QWidget *part, QWidget *form)
{
    // Read before disabling, because Qt takes the focus from a disabled widget and the starting
    // point would be lost.
    QWidget *held = keysOf(form);
    const bool inside = held && (held == part || part->isAncestorOf(held));
    part->setEnabled(false);
    const QWidget *now = keysOf(form);
    // When the focus is already on another control of the form, it stays there.
    if (inside && (!now || !form->isAncestorOf(now)))
        focusNextFrom(held, form);
}

void followLayoutTabOrder(QWidget *window)
{
    chainTabOrder(controlsInLayoutOrder(window));
}

void chainTabOrder(const QList<QWidget *> &controls)
{
    // Goes front to back, (a, b) and then (b, c), since each call puts its second control after
    // its first. A list of none or one changes nothing.
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i - 1), controls.at(i));
}

} // namespace kit

/*
 * Builds dialog buttons, lays them out and ties Esc to a closing function. The buttons start
 * without a parent, so the caller must place them in a layout or row that takes them over.
 */
#include "buttons.h"

#include "named.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

namespace platform::ui {

QPushButton *commandButton(const QString &text, const QString &name)
{
    auto *button = named(new QPushButton(text), name);
    // In a dialog a push button is auto-default unless told otherwise, and Enter could then press
    // it.
    button->setAutoDefault(false);
    return button;
}

QPushButton *commandButton(const QString &text, const QString &name, QStyle::StandardPixmap picture)
{
    auto *button = commandButton(text, name);
    button->setIcon(button->style()->standardIcon(picture));
    return button;
}

QLayout *buttonRow(std::initializer_list<QAbstractButton *> buttons)
{
    auto *row = new QHBoxLayout;
    // The stretch comes first and takes the spare width, which pushes the buttons right.
    row->addStretch();
    for (auto *button : buttons)
        row->addWidget(button);
    return row;
}

QWidget *okCancelRow(QPushButton *ok, QPushButton *cancel)
{
    ok->setIcon(ok->style()->standardIcon(QStyle::SP_DialogOkButton));
    cancel->setIcon(cancel->style()->standardIcon(QStyle::SP_DialogCancelButton));
    ok->setDefault(true);
    auto *row = new QDialogButtonBox;
    // The roles let the button box order the two by platform custom.
    row->addButton(ok, QDialogButtonBox::AcceptRole);
    row->addButton(cancel, QDialogButtonBox::RejectRole);
    return row;
}

void closeOnEscape(QWidget *window, const std::function<void()> &close)
{
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    // Reaches the window's child controls as well, but not other windows.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, window, close);
}

} // namespace platform::ui

/*
 * Keeps two flags, whether a record is being edited and whether the user has typed, and holds up
 * the form's close while both are set. Signals and event filters on the boxes raise the second
 * flag, and starting or ending the editing clears it.
 */
#include "unsaved_typing.h"

#include <platform/ui/messages.h>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kit {

UnsavedTyping::UnsavedTyping(QWidget *form)
    : QObject(form)
    , m_form(form)
{
    setObjectName(QStringLiteral("unsavedTyping"));
    form->installEventFilter(this);
    watch(form);
}

void UnsavedTyping::setEditing(bool editing)
{
    m_editing = editing;
    m_typed = false;
}

// findChildren looks below the widget and not at the widget itself, so for a box added later pass
// its container.
void UnsavedTyping::watch(QWidget *widget)
{
    const auto typed = [this] { m_typed = true; };
    // textEdited, activated and clicked follow the user's action; setText, setCurrentIndex and
    // setChecked do not send them.
    for (auto *box : widget->findChildren<QLineEdit *>())
        connect(box, &QLineEdit::textEdited, this, typed);
    for (auto *box : widget->findChildren<QComboBox *>())
        connect(box, &QComboBox::activated, this, typed);
    for (auto *button : widget->findChildren<QAbstractButton *>()) {
        if (button->isCheckable())
            connect(button, &QAbstractButton::clicked, this, typed);
    }
    // Multi-line boxes change their text for the form too; a key typed into them is the user's.
    for (auto *box : widget->findChildren<QPlainTextEdit *>())
        box->installEventFilter(this);
    for (auto *box : widget->findChildren<QTextEdit *>())
        box->installEventFilter(this);
}

bool UnsavedTyping::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_form) {
        if (event->type() == QEvent::KeyPress)
            m_typed = true;
        return false;
    }
    if (event->type() != QEvent::Close || !hasTyping())
        return false;
    const bool close = platform::ui::messages().question(
        tr("The typing in this window has not been saved. Close it anyway?"),
        m_form->windowTitle(),
        platform::ui::Answer::No);
    if (close) {
        // Cleared before the close goes on, so a second close event does not ask again.
        setEditing(false);
        return false;
    }
    // Ignoring the event keeps the window open; returning true keeps the event from the form's own
    // closeEvent.
    event->ignore();
    return true;
}

bool hasUnsavedTyping(const QWidget *window)
{
    if (!window)
        return false;
    const auto trackers = window->findChildren<UnsavedTyping *>();
    return std::any_of(trackers.cbegin(), trackers.cend(), [](const UnsavedTyping *tracker) {
        return tracker->hasTyping();
    });
}

} // namespace kit

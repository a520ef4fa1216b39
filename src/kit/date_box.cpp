#include "date_box.h"

#include <platform/ui/focus_moves.h>
#include <platform/ui/messages.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace kit {

namespace {

// A day, month and year of digits as the box shows them; nothing when the text is not one.
std::optional<QDate> typedDate(const QString &text)
{
    static const QRegularExpression whole(u"^(\\d\\d)/(\\d\\d)/(\\d\\d\\d\\d)$"_s);
    const auto match = whole.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

bool impossible(const QString &text)
{
    const auto date = typedDate(text);
    return date && !date->isValid();
}

} // namespace

DateBox::DateBox(QWidget *parent)
    : QDateEdit(parent)
{
    setDisplayFormat(u"dd/MM/yyyy"_s);
    lineEdit()->installEventFilter(this);
}

bool DateBox::holdsImpossibleDate() const
{
    return impossible(lineEdit()->text());
}

bool DateBox::checkDate()
{
    if (!holdsImpossibleDate() || m_telling)
        return true;
    m_telling = true;
    platform::ui::messages().notify(
        QCoreApplication::translate("kit", "%1 is not a date. Enter a date that exists.")
            .arg(lineEdit()->text()));
    m_telling = false;
    setFocus(Qt::OtherFocusReason);
    return false;
}

QValidator::State DateBox::validate(QString &input, int &pos) const
{
    if (impossible(input))
        return QValidator::Intermediate; // kept as typed, never made into another date
    return QDateEdit::validate(input, pos);
}

void DateBox::fixup(QString &input) const
{
    if (!impossible(input))
        QDateEdit::fixup(input);
}

// The text and the caret set without the box hearing of it: it would put its last date back
// over a text that makes none.
void DateBox::showTyped(const QString &text, int caret)
{
    QLineEdit *edit = lineEdit();
    const QSignalBlocker quiet(edit);
    edit->setText(text);
    edit->setCursorPosition(caret);
}

// A digit takes the place of the one at the caret (or at the start of the selection), over
// the separators, and the caret moves on; the date changes when the text makes one. While the
// text makes no date, the caret keys move the caret alone.
void DateBox::keyPressEvent(QKeyEvent *event)
{
    QLineEdit *edit = lineEdit();
    const QString text = edit->text();
    const QString typed = event->text();
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool digit = typed.size() == 1 && typed.at(0).isDigit() && modifiers == Qt::NoModifier;
    if (digit && typedDate(text)) {
        int at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        if (at < text.size() && text.at(at) == u'/')
            ++at;
        if (at < text.size()) {
            QString changed = text;
            changed[at] = typed.at(0);
            int next = at + 1;
            if (next < changed.size() && changed.at(next) == u'/')
                ++next;
            if (const auto date = typedDate(changed); date && date->isValid())
                setDate(*date);
            showTyped(changed, next);
        }
        event->accept();
        return;
    }
    if (holdsImpossibleDate() && modifiers == Qt::NoModifier) {
        const int caret = edit->cursorPosition();
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Backspace:
            showTyped(text, std::max(caret - 1, 0));
            event->accept();
            return;
        case Qt::Key_Right:
            showTyped(text, std::min(caret + 1, int(text.size())));
            event->accept();
            return;
        case Qt::Key_Home:
            showTyped(text, 0);
            event->accept();
            return;
        case Qt::Key_End:
            showTyped(text, int(text.size()));
            event->accept();
            return;
        default:
            break;
        }
    }
    QDateEdit::keyPressEvent(event);
}

void DateBox::focusInEvent(QFocusEvent *event)
{
    if (!holdsImpossibleDate()) {
        QDateEdit::focusInEvent(event);
        // Come back to by Shift+Tab, the typing starts at the day as it does after Tab.
        if (event->reason() == Qt::BacktabFocusReason)
            setSelectedSection(QDateTimeEdit::DaySection);
        return;
    }
    // Back in the box to put the date right: it keeps what was typed, which the box itself
    // would write over with its last date.
    const QString typed = lineEdit()->text();
    const int caret = lineEdit()->cursorPosition();
    {
        const QSignalBlocker quiet(lineEdit());
        QDateEdit::focusInEvent(event);
    }
    showTyped(typed, caret);
}

// One Tab leaves the box, whichever part the caret stands in: the digits typed fill the day, the
// month and the year in turn.
bool DateBox::focusNextPrevChild(bool next)
{
    if (!checkDate())
        return true; // Tab stays in the box until its date exists
    return QAbstractSpinBox::focusNextPrevChild(next);
}

bool DateBox::eventFilter(QObject *watched, QEvent *event)
{
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (watched == lineEdit() && press && holdsImpossibleDate()) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        showTyped(lineEdit()->text(), lineEdit()->cursorPositionAt(mouse->position().toPoint()));
        setFocus(Qt::MouseFocusReason);
        return true;
    }
    return QDateEdit::eventFilter(watched, event);
}

void DateBox::focusOutEvent(QFocusEvent *event)
{
    const bool leaving = platform::ui::movesBetweenControls(this, event);
    if (holdsImpossibleDate()) {
        if (leaving)
            checkDate();
        return; // the text stays as typed, to be put right
    }
    QDateEdit::focusOutEvent(event);
}

} // namespace kit

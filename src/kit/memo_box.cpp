/*
 * Filters text on its way into a box of several lines. Typed keys come through keyPressEvent and
 * pasted text through insertFromMimeData; both ask admissible() what may go in and then insert it.
 * Text set by code with setPlainText() passes neither and is not filtered.
 */
#include "memo_box.h"

#include <platform/ui/focus_moves.h>
#include <platform/ui/keys_back.h>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace kit {

MemoBox::MemoBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

QString MemoBox::admissible(const QString &text) const
{
    QString typed = m_upperCase ? text.toUpper() : text;
    if (m_limit <= 0)
        return typed;
    // Selected text will be replaced, so it counts as free room: with a limit of 10, a full box
    // and 3 characters selected, 3 may go in. Room is negative when code has put in a longer text,
    // hence the floor of 0.
    const qsizetype room = m_limit - (toPlainText().size() - textCursor().selectedText().size());
    return typed.left(qMax<qsizetype>(room, 0));
}

void MemoBox::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    // Ctrl and Alt combinations are left to the base class, which handles copy, paste and undo.
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint()
                           && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool newLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!printable && !newLine) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (printable && m_refused.contains(typed.at(0))) {
        event->accept();
        return;
    }
    // A new line counts as one character against the limit.
    const QString text = admissible(newLine ? QStringLiteral("\n") : typed);
    if (!text.isEmpty())
        insertPlainText(text);
    event->accept();
}

void MemoBox::insertFromMimeData(const QMimeData *source)
{
    if (source->hasText())
        insertPlainText(admissible(source->text()));
}

void MemoBox::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    // The keys back from a menu or another window find the text as they left it.
    if (!platform::ui::visitsAMenu(event) && !platform::ui::keysComeBack(this, event))
        selectAll();
}

} // namespace kit

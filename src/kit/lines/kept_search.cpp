/*
 * Keeps one search text in step with the keys of two kinds of box. Each key handler sorts out the
 * moving and deleting keys first, then appends a searched character as a capital; the remembered
 * row decides whether master typing starts afresh.
 */
#include "kept_search.h"

#include <kit/entry/entry_helpers.h>

#include <QKeyEvent>
#include <QLineEdit>

namespace kit {

namespace {

bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

Qt::KeyboardModifiers heldOf(const QKeyEvent &key)
{
    return key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

} // namespace

bool KeptSearch::searched(int keyAscii)
{
    return keyAscii >= 32 && keyAscii <= 122 && keyAscii != '&' && keyAscii != '.';
}

void KeptSearch::deleted(const QLineEdit &box)
{
    // Counts on the selection standing at the end: "BLOOD TEST" with " TEST" selected leaves
    // "BLOOD".
    m_text = box.text().left(box.text().size() - box.selectedText().size());
}

void KeptSearch::masterKey(const QKeyEvent &key, const QLineEdit &box, int row)
{
    const int code = key.key();
    if ((isEnterKey(code) && (heldOf(key) == Qt::NoModifier || heldOf(key) == Qt::ShiftModifier))
        || (code == Qt::Key_Left && heldOf(key) == Qt::ControlModifier)) {
        m_keyRow = row;
        return;
    }
    if (code == Qt::Key_Delete) {
        deleted(box);
        return;
    }
    if (code == Qt::Key_Backspace) {
        m_text.chop(1);
        return;
    }
    const int typed = keyAscii(&key);
    if (!searched(typed))
        return;
    // Typing begun on another line starts the search afresh, once: the letters that follow go
    // on from it.
    if (row != m_keyRow) {
        // With "AB" kept from row 0, "c" then "d" on row 1 give "C", then "CD".
        m_text.clear();
        m_keyRow = row;
    }
    m_text += QChar(char16_t(typed)).toUpper();
}

void KeptSearch::valueKey(const QKeyEvent &key, const QLineEdit &box, int row)
{
    const int code = key.key();
    if (code == Qt::Key_Up || code == Qt::Key_Down)
        return;
    if (code == Qt::Key_Delete) {
        deleted(box);
        return;
    }
    // Claims the row without clearing the text, so later master typing on this line goes on from
    // it.
    m_keyRow = row;
    if (code == Qt::Key_Backspace) {
        m_text.chop(1);
        return;
    }
    const int typed = keyAscii(&key);
    if (searched(typed))
        m_text += QChar(char16_t(typed)).toUpper();
}

} // namespace kit

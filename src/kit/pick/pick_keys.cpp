/*
 * Selects a pick list's current item on a plain Enter when the caller counts none ticked.
 */
#include "pick_keys.h"

#include <QKeyEvent>
#include <QListWidget>

namespace kit {

bool takeCurrentOnEnter(const QKeyEvent *key, QListWidget *list, int ticked)
{
    // The keypad's Enter carries KeypadModifier, which is masked out; Shift or Ctrl still
    // disqualifies the key.
    const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                       && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!enter || ticked > 0 || !list || !list->hasFocus())
        return false;
    QListWidgetItem *current = list->currentItem();
    if (!current)
        return false;
    current->setSelected(true);
    return true;
}

} // namespace kit

#pragma once

class QKeyEvent;
class QListWidget;

namespace kit {

// Enter in a pick list in which nothing is ticked takes the item the cursor stands on: a
// clerk who moved to a name and pressed Enter meant that name. True when it ticked one.
bool takeCurrentOnEnter(const QKeyEvent *key, QListWidget *list, int ticked);

} // namespace kit

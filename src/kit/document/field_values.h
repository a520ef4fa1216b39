#pragma once

#include <QVariant>

class QWidget;

namespace kit {

// The value a header control holds, as its field reads it: the text of a text box or of a list
// (what is typed into an editable one, the chosen entry of the other; a data list's code), the date
// of a date box, the time of a time box ("HH:MM", invalid when not whole), whether an option is
// chosen.
QVariant fieldValue(const QWidget *control);

// Puts a value into a header control: a text into a box; into a list without typing, the entry
// equal to it with case ignored (none chosen when no entry is), or the entry of a position given
// as a number; a date, or a time as "HH:MM"; an option chosen or not.
void setFieldValue(QWidget *control, const QVariant &value);

} // namespace kit

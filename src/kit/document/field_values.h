#pragma once

#include <QString>
#include <QVariant>

class QWidget;

namespace kit {

// The value a header control holds, as its field reads it: the text of a text box or of a list
// (what is typed into an editable one, the chosen entry of the other; a data list's code), the date
// of a date box, the time of a time box ("HH:MM", invalid when not whole), whether an option is
// chosen.
QVariant fieldValue(const QWidget *control);

// A text that a list without typing shows as it was stored (showStoredText) rather than only as
// one of its entries: a binding's getter gives storedText(text) where a blank or an unlisted text
// must read back as it was.
struct StoredText
{
    QString text;
};
QVariant storedText(const QString &text);

// Puts a value into a header control: a text into a box; into a list without typing, the entry
// equal to it with case ignored (none chosen when no entry is), or the entry of a position given
// as a number, or a StoredText as stored; a date, or a time as "HH:MM"; an option chosen or not.
void setFieldValue(QWidget *control, const QVariant &value);

} // namespace kit

Q_DECLARE_METATYPE(kit::StoredText)

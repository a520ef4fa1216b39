#pragma once

#include <QString>

class QKeyEvent;
class QLineEdit;

// What the entry forms do in their control events: numeric key filters, selecting the whole
// text on focus, and the next number of a serial held as text.
namespace kit {

inline constexpr int keyBackspace = 8;
inline constexpr int keyEnter = 13;
inline constexpr int keyEscape = 27;

// The character code a key press types (8 Backspace, 13 Enter, 27 Esc, or a printable
// character); 0 for keys that type nothing (arrows, function keys, Delete, Tab, Ctrl+key).
int keyAscii(const QKeyEvent *event);

// The code itself for "0123456789." and Backspace, otherwise 0 (the key is swallowed).
int checkForNumber(int keyAscii);
// As checkForNumber with "0123456789-+.".
int ValidNumeric(int keyAscii);

// The box takes only the characters checkForNumber (or, signed, ValidNumeric) lets through,
// typed or pasted.
void filterNumberKeys(QLineEdit *box);
void filterSignedNumberKeys(QLineEdit *box);

// Letters become capitals as they are typed or pasted; the caret stays where it was.
void typeInCapitals(QLineEdit *box);

void SelectWholeText(QLineEdit *box);
// The box selects its whole text each time it gains the focus.
void selectWholeTextOnFocus(QLineEdit *box);

// A time box "HH:MM", "_" for a missing digit, its whole text selected on focus. Only digits are
// typed into it: any other character is dropped and the time stays as it was (the mask would
// clear the selection for it, so that a name typed there by mistake erased the time).
void makeTimeBox(QLineEdit *box);

// The leading number of the text plus one, as text ("" -> "1", "007" -> "8", "12abc" -> "13").
QString getNextNumber(const QString &text);

} // namespace kit

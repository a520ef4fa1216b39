#pragma once

#include <QString>
#include <QVariant>

// Column work of the fixed-pitch reports: one character as it is read is one column (the marks
// combined with a letter take none, platform/print/columns.h), padding uses blanks,
// trimming removes blanks (and only blanks) at both ends. A routine handed a value it cannot
// work with shows the common error box under its own name and returns the empty text.
namespace core {

// The text without the blanks at either end; tabs and line breaks stay.
QString trimBlanks(const QString &text);

// The text centred in the width; an odd free column goes to the even-rounded side. With
// keepBlanks the blanks around the text count and stay, otherwise the trimmed text is centred.
// A text longer than the width comes back uncut, without margins.
QString strCenter(const QString &text, int width, bool keepBlanks);
// Exactly the width: blanks on the right, or cut on the right.
QString PadString(const QString &text, int width);
// A number (a number, or a text holding one) right-aligned in the width: kind "C" prints
// "##0.00", any other kind a whole number. A number wider than the width is printed whole, so
// the column widens rather than losing digits.
QString StrLen(const QVariant &value, int width, const QString &kind);
// Zeros in front until the trimmed text reaches the length.
QString prefixZero(const QString &text, int length);
// The value padded to the width: blanks in front for "R", behind for "L"; never cut.
QString StrAlign(const QVariant &value, int width, const QString &alignment);
// The text repeated count times, for rule lines.
QString strRepeatChar(const QString &text, int count);
// The line of a long text that starts at the position (from 1) and fits the width in characters
// as they are read (grapheme clusters), broken at a blank; a word longer than the width is
// broken at the last character that fits.
QString memoLine(const QString &text, int start, int width);
// Where the line after `line` (taken from `start`) starts: past the blank or carriage return it
// was broken at, if any.
int nextMemoStart(const QString &text, int start, const QString &line);
// The first line of a text (up to its first carriage return after the first character).
QString checkReturnKey(const QString &text);
// Blanks plus one in the trimmed text; 0 for an empty one.
double CountWords(const QString &text);
// The line widened by that many blanks, spread over its gaps from the left.
QString InsertSpaces(const QString &text, int blanks);
// The trimmed line justified to the width when it has two words or more and is shorter.
QString CorrectLengthOfString(const QString &text, int width);
// "January" .. "December"; empty for any other number.
QString getMonth(int month);

// The check mark a grid cell shows for a ticked row.
QString tickMark();

} // namespace core

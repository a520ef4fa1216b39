#pragma once

#include <QByteArray>
#include <QString>

namespace platform::print {

// The character table of the dot-matrix printer's raw jobs: the graphics table that ESC t 1
// selects, which is PC437 on the printers as they leave the factory (the letters of Western
// Europe, box drawing, a few Greek letters and signs). Codes 0 to 127 are ASCII and the printer
// codes; 128 to 255 the table's own characters.
//
// The bytes that start every raw job: ESC t 1 (that table) and ESC 6 (codes 128 to 159 print
// as characters, not as control codes), so that what a job sends prints as it was meant,
// whatever the job before left selected.
QByteArray rawJobStart();

// The text in the table's bytes. A character the table lacks becomes its closest ASCII: a dash
// "-", quotes ' and ", a letter with an accent the plain letter, the rupee sign "Rs.", Indian
// scripts their letters in the Latin alphabet ("राम" prints "Ram"). What has no such form
// becomes "?", and is added to `unprintable` (once each), so that the user can be told.
QByteArray toRawBytes(const QString &text, QString *unprintable = nullptr);

// The character of the table at a code from 128 to 255.
QChar tableCharacter(uchar code);

} // namespace platform::print

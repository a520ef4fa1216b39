#pragma once

#include <QString>

namespace platform::print {

// True for a code point of the nine Indian scripts laid out alike (Devanagari to Malayalam,
// U+0900 to U+0D7F).
bool isIndicLetter(char32_t codePoint);

// A run of text of those scripts in the Latin alphabet, word by word capitalised, as names are
// written in English ("रमेश कुमार" gives "Ramesh Kumar"). A letter with no Latin form gives
// '?' and is added to `unknown`.
QString latinLetters(const QList<char32_t> &run, QString *unknown);

} // namespace platform::print

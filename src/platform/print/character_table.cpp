/*
 * Turns Unicode text into printer bytes code point by code point, from the most exact form to the
 * loosest: ASCII as it is, the table's own code, Latin letters for a run of Indic ones, then the
 * closest ASCII. toRawBytes makes that choice and leaves the last case to appendClosest, which
 * writes '?' when nothing fits. Both report what was lost through noteUnprintable. tableCharacter
 * goes the other way, from code to character, over the same array.
 */
#include "character_table.h"

#include "indic_letters.h"

#include <QHash>
#include <QList>

#include <array>

using namespace Qt::StringLiterals;

namespace platform::print {

namespace {

// PC437, codes 128 to 255.
constexpr std::array<char16_t, 128> upperHalf{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// The reverse of upperHalf: a character's place in the array plus 128. é (U+00E9) stands at place
// 2, so its code is 130.
const QHash<char32_t, uchar> &tableCodes()
{
    // Built once and shared. Callers compare an iterator from one call with cend() from another,
    // which works only because both calls return the same hash.
    static const QHash<char32_t, uchar> codes = [] {
        QHash<char32_t, uchar> made;
        for (size_t i = 0; i < upperHalf.size(); ++i)
            made.insert(upperHalf[i], uchar(128 + i));
        return made;
    }();
    return codes;
}

// Characters whose closest form is not their decomposition: punctuation, spaces, signs.
const QHash<char32_t, QByteArray> &closestAscii()
{
    // Looked up before decomposition, which would lose some of these: ¾ decomposes to 3, U+2044
    // and 4, and U+2044 has no form here, so without its entry it would print as '?'.
    static const QHash<char32_t, QByteArray> closest{
        {0x2010, "-"},   {0x2011, "-"},   {0x2012, "-"},    {0x2013, "-"},   {0x2014, "-"},
        {0x2015, "-"},   {0x2212, "-"},   {0x2018, "'"},    {0x2019, "'"},   {0x201A, "'"},
        {0x201B, "'"},   {0x2032, "'"},   {0x201C, "\""},   {0x201D, "\""},  {0x201E, "\""},
        {0x201F, "\""},  {0x2033, "\""},  {0x2026, "..."},  {0x2022, "*"},   {0x20B9, "Rs."},
        {0x20AC, "EUR"}, {0x00A9, "(c)"}, {0x00AE, "(R)"},  {0x2122, "TM"},  {0x00D7, "x"},
        {0x00D8, "O"},   {0x00F8, "o"},   {0x0141, "L"},    {0x0142, "l"},   {0x0110, "D"},
        {0x0111, "d"},   {0x00D0, "D"},   {0x00F0, "d"},    {0x00DE, "Th"},  {0x00FE, "th"},
        {0x0152, "OE"},  {0x0153, "oe"},  {0x00A6, "|"},    {0x00A7, "S."},  {0x00B6, "P."},
        {0x00B8, ","},   {0x00B4, "'"},   {0x02BC, "'"},    {0x00BE, "3/4"}, {0x00B9, "1"},
        {0x00B3, "3"},   {0x2116, "No."}, {0x2030, "o/oo"}, {0x00A4, "*"},
    };
    return closest;
}

// The no-break space U+00A0 is not listed because the table has it, at code 255, and is searched
// first.
bool isSpace(char32_t c)
{
    return (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool leftOut(char32_t c)
{
    // Soft hyphen, zero-width characters, the byte-order mark and direction marks print nothing.
    return c == 0x00AD || (c >= 0x200B && c <= 0x200F) || c == 0x2060 || c == 0xFEFF;
}

// A null `unprintable` means the caller does not want the list.
void noteUnprintable(char32_t c, QString *unprintable)
{
    const QString character = QString::fromUcs4(&c, 1);
    if (unprintable && !unprintable->contains(character))
        *unprintable += character;
}

// One character that is neither ASCII nor in the table.
void appendClosest(QByteArray &bytes, char32_t c, QString *unprintable)
{
    if (leftOut(c))
        return;
    if (isSpace(c)) {
        bytes += ' ';
        return;
    }
    if (const auto found = closestAscii().constFind(c); found != closestAscii().cend()) {
        bytes += *found;
        return;
    }
    // The letter under its accents, or the letters a ligature or a compatibility form stands for.
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    QByteArray plain;
    // Goes by UTF-16 code units, so a part above U+FFFF arrives as two surrogates, which no lookup
    // holds, and the character ends as '?'.
    for (const QChar part : decomposed) {
        if (part.isMark())
            continue;
        if (part.unicode() < 128)
            plain += char(part.unicode());
        else if (const auto code = tableCodes().constFind(part.unicode());
                 code != tableCodes().cend())
            plain += char(*code);
        else if (const auto near = closestAscii().constFind(part.unicode());
                 near != closestAscii().cend())
            plain += *near;
        else {
            // All or nothing: ⅓ gives 1, U+2044 and 3, and since U+2044 has no form the 1 already
            // gathered is dropped, so that a misleading digit is not printed.
            plain.clear();
            break;
        }
    }
    if (!plain.isEmpty()) {
        bytes += plain;
        return;
    }
    bytes += '?';
    noteUnprintable(c, unprintable);
}

} // namespace

QByteArray rawJobStart()
{
    // The literal is split because a hex escape takes every hex digit after it: written together,
    // the 6 would be read as part of \x1b.
    return QByteArrayLiteral("\x1bt1\x1b"
                             "6");
}

QChar tableCharacter(uchar code)
{
    // A uchar ends at 255, so the index is at most 127, the array's last place.
    return code < 128 ? QChar(code) : QChar(upperHalf[code - 128]);
}

QByteArray toRawBytes(const QString &text, QString *unprintable)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // Code points rather than code units, so that a character above U+FFFF is looked up, and
    // reported, as one.
    QList<char32_t> codePoints;
    for (const uint codePoint : text.toUcs4())
        codePoints.append(char32_t(codePoint));
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        const char32_t c = codePoints.at(i);
        if (c < 128) {
            bytes += char(c);
        } else if (const auto code = tableCodes().constFind(c); code != tableCodes().cend()) {
            bytes += char(*code);
        } else if (isIndicLetter(c)) {
            // The run goes to latinLetters whole, with the zero-width joiners (U+200C, U+200D)
            // inside it, which would otherwise be dropped one by one and split the word.
            QList<char32_t> run;
            for (; i < codePoints.size()
                   && (isIndicLetter(codePoints.at(i)) || codePoints.at(i) == 0x200C
                       || codePoints.at(i) == 0x200D);
                 ++i)
                run.append(codePoints.at(i));
            // The inner loop stops on the first character after the run, and the outer ++i would
            // skip it. A run at places 3 to 5 leaves i at 6; it goes back to 5 and the outer loop
            // continues at 6.
            --i;
            QString unknown;
            // These bytes bypass the table, so the letters must be ASCII: a Latin-1 é is byte 233,
            // which the table prints as Θ.
            bytes += latinLetters(run, &unknown).toLatin1();
            for (const char32_t letter : unknown.toUcs4())
                noteUnprintable(letter, unprintable);
        } else {
            appendClosest(bytes, c, unprintable);
        }
    }
    return bytes;
}

} // namespace platform::print

#include "indic_letters.h"

#include <array>

using namespace Qt::StringLiterals;

namespace platform::print {

namespace {

// What a letter of the scripts' shared layout is, by its place in the script's block.
enum class Kind : char {
    None,      // no Latin form
    Consonant, // with the vowel "a" it carries unless a sign follows
    Vowel,     // a vowel written as a letter of its own
    VowelSign, // the vowel of the consonant before it
    Virama,    // the consonant before it has no vowel
    Nasal,     // candrabindu, anusvara, visarga: after the consonant's vowel
    Mark,      // nukta and the like: changes nothing in Latin letters
    Plain,     // anything else with a Latin form: digits, danda, om
};

struct Letter
{
    Kind kind = Kind::None;
    const char *latin = "";
};

constexpr char32_t firstBlock = 0x0900;
constexpr char32_t lastBlockEnd = 0x0D80;
constexpr char32_t zeroWidthNonJoiner = 0x200C;
constexpr char32_t zeroWidthJoiner = 0x200D;

// The layout the nine scripts share (ISCII's), by the offset in the 128 code points of a block.
// A script that lacks a letter leaves its place unassigned, so the shared row does no harm.
const std::array<Letter, 128> &sharedLayout()
{
    static const std::array<Letter, 128> layout = [] {
        std::array<Letter, 128> l{};
        const auto set = [&l](int from, Kind kind, std::initializer_list<const char *> latin) {
            for (const char *text : latin)
                l[size_t(from++)] = {kind, text};
        };
        set(0x01, Kind::Nasal, {"n", "n", "h"});
        set(0x05,
            Kind::Vowel,
            {"a", "a", "i", "i", "u", "u", "ri", "li", "e", "e", "e", "ai", "o", "o", "o", "au"});
        set(0x15, Kind::Consonant, {"k", "kh", "g",  "gh", "ng", "ch", "chh", "j", "jh", "ny",
                                    "t", "th", "d",  "dh", "n",  "t",  "th",  "d", "dh", "n",
                                    "n", "p",  "ph", "b",  "bh", "m",  "y",   "r", "r",  "l",
                                    "l", "l",  "v",  "sh", "sh", "s",  "h"});
        set(0x3C, Kind::Mark, {""});
        set(0x3D, Kind::Plain, {"'"});
        set(0x3E,
            Kind::VowelSign,
            {"a", "i", "i", "u", "u", "ri", "ri", "e", "e", "e", "ai", "o", "o", "o", "au"});
        set(0x4D, Kind::Virama, {""});
        set(0x4E, Kind::Plain, {"t"}); // Bengali khanda ta
        set(0x50, Kind::Plain, {"Om"});
        set(0x51, Kind::Mark, {"", "", "", ""});
        set(0x55, Kind::Mark, {"", "", ""}); // length marks
        set(0x58, Kind::Consonant, {"q", "kh", "gh", "z", "r", "rh", "f", "y"});
        set(0x60, Kind::Vowel, {"ri", "li"});
        set(0x62, Kind::VowelSign, {"li", "li"});
        set(0x64, Kind::Plain, {".", "."});
        set(0x66, Kind::Plain, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
        return l;
    }();
    return layout;
}

bool dropsLastVowel(char32_t block)
{
    // Hindi, Bengali, Punjabi, Gujarati and Oriya do not say a word's last "a"; the southern
    // scripts do.
    return block < 0x0B80;
}

// The letters where a script leaves the shared layout.
Letter letterOf(char32_t codePoint)
{
    const char32_t block = codePoint & ~char32_t(0x7F);
    const int offset = int(codePoint - block);
    if (block == 0x0A00) { // Gurmukhi
        if (offset == 0x70)
            return {Kind::Nasal, "n"};
        if (offset == 0x71 || offset == 0x72 || offset == 0x73)
            return {Kind::Mark, ""};
    }
    if (block == 0x0980 && (offset == 0x70 || offset == 0x71)) // Assamese ra and wa
        return {Kind::Consonant, offset == 0x70 ? "r" : "w"};
    if (block == 0x0D00 && offset >= 0x7A && offset <= 0x7F) { // Malayalam chillu letters
        static const char *const chillu[] = {"n", "n", "r", "l", "l", "k"};
        return {Kind::Plain, chillu[offset - 0x7A]};
    }
    return sharedLayout()[size_t(offset)];
}

} // namespace

bool isIndicLetter(char32_t codePoint)
{
    return codePoint >= firstBlock && codePoint < lastBlockEnd;
}

QString latinLetters(const QList<char32_t> &run, QString *unknown)
{
    QString latin;
    bool carriesA = false; // the last consonant still has its vowel "a" to come
    char32_t block = 0;
    const auto sayA = [&] {
        if (carriesA)
            latin += u'a';
        carriesA = false;
    };
    for (const char32_t codePoint : run) {
        if (codePoint == zeroWidthJoiner || codePoint == zeroWidthNonJoiner)
            continue;
        block = codePoint & ~char32_t(0x7F);
        const Letter letter = letterOf(codePoint);
        switch (letter.kind) {
        case Kind::Consonant:
            sayA();
            latin += QLatin1StringView(letter.latin);
            carriesA = true;
            break;
        case Kind::VowelSign:
        case Kind::Virama:
            carriesA = false;
            latin += QLatin1StringView(letter.latin);
            break;
        case Kind::Mark:
            break;
        case Kind::Nasal:
        case Kind::Vowel:
        case Kind::Plain:
            sayA();
            latin += QLatin1StringView(letter.latin);
            break;
        case Kind::None:
            sayA();
            latin += u'?';
            if (unknown && !unknown->contains(QString::fromUcs4(&codePoint, 1)))
                *unknown += QString::fromUcs4(&codePoint, 1);
            break;
        }
    }
    if (carriesA && !dropsLastVowel(block))
        latin += u'a';
    if (!latin.isEmpty())
        latin[0] = latin.at(0).toUpper();
    return latin;
}

} // namespace platform::print

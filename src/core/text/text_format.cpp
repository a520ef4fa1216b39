/*
 * Measures, pads, cuts and breaks text for fixed-pitch lines. Widths are mostly taken in display
 * columns through columns(), while StrLen, prefixZero and CorrectLengthOfString count characters
 * with size(). A long text is walked with memoLine and nextMemoStart in turn: a line, handed back
 * with the start it was taken from, gives the next start. Nothing is remembered between calls, and
 * an argument refused with a report gives an empty string.
 */
#include "text_format.h"

#include "conversions.h"
#include "runtime_errors.h"

#include <platform/print/columns.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace core {

namespace {

bool isNull(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

// A negative count gives no blanks; strCenter, StrLen and StrAlign rely on this when the text is
// wider than the width.
QString blanks(qsizetype count)
{
    return count > 0 ? QString(count, u' ') : QString();
}

qsizetype columns(const QString &text)
{
    return platform::print::textColumns(text);
}

} // namespace

QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

QString strCenter(const QString &text, int width, bool keepBlanks)
{
    const QString shown = keepBlanks ? text : trimBlanks(text);
    const qsizetype free = width - columns(shown);
    // Half to even settles an odd column: 5 free give 2.5, so 2 on the left and 3 on the right; 7
    // give 3.5, so 4 and 3. The right margin is the rest, which keeps the sum exact.
    const auto left = qsizetype(roundHalfEven(double(free) / 2.0));
    const qsizetype right = free - left;
    return blanks(left) + shown + blanks(right);
}

QString PadString(const QString &text, int width)
{
    if (width < 0) {
        runtime::report(runtime::invalidArgument, u"PadString"_s);
        return {};
    }
    const qsizetype taken = columns(text);
    if (taken >= width)
        return platform::print::leftColumns(text, width);
    return text + blanks(width - taken);
}

QString StrLen(const QVariant &value, int width, const QString &kind)
{
    if (isNull(value)) {
        runtime::report(runtime::invalidUseOfNull, u"StrLen"_s);
        return {};
    }
    std::optional<double> number;
    if (value.typeId() == QMetaType::QString) {
        number = readNumber(trimBlanks(value.toString()));
    } else {
        bool ok = false;
        const double read = value.toDouble(&ok);
        if (ok)
            number = read;
    }
    if (!number) {
        runtime::report(runtime::typeMismatch, u"StrLen"_s);
        return {};
    }
    // The width is tested last, so a null or unreadable value is reported as such even when the
    // width is negative too.
    if (width < 0) {
        runtime::report(runtime::invalidArgument, u"StrLen"_s);
        return {};
    }
    const QString formatted = kind == u"C" ? formatAmount(*number) : formatWhole(*number);
    return blanks(width - formatted.size()) + formatted;
}

QString prefixZero(const QString &text, int length)
{
    // The length is measured without the outer blanks, but the zeros go before them: " 5" at
    // length 3 becomes "0 5" after one zero.
    QString result = text;
    while (trimBlanks(result).size() < length) // a zero before a blank makes that blank count
        result.prepend(u'0');
    return result;
}

QString StrAlign(const QVariant &value, int width, const QString &alignment)
{
    if (isNull(value)) {
        runtime::report(runtime::invalidUseOfNull, u"StrAlign"_s);
        return {};
    }
    const QString text = value.toString();
    // The match is exact: an alignment other than "R" or "L", a lower-case letter included, gives
    // the empty text without a report.
    if (alignment == u"R")
        return blanks(width - columns(text)) + text;
    if (alignment == u"L")
        return text + blanks(width - columns(text));
    return {};
}

QString strRepeatChar(const QString &text, int count)
{
    return count > 0 ? text.repeated(count) : QString();
}

QString memoLine(const QString &text, int start, int width)
{
    if (start < 1) {
        runtime::report(runtime::invalidArgument, u"memoLine"_s);
        return {};
    }
    const QString rest = text.mid(start - 1);
    if (columns(rest) <= width)
        return rest;
    // The room of the line ends after its first `width` characters as they are read (a letter
    // with its vowel signs is one): the break is the last blank up to the character just after
    // the room, else the end of the room, so that no letter is cut and no text is lost.
    const QString room = platform::print::leftColumns(rest, width);
    // Index room.size() is the character just after the room, so a word ending exactly there stays
    // whole: "abc def ghi" breaks at index 7 for width 7, giving "abc def", and at index 3 for
    // width 6, giving "abc". The minimum keeps the index inside rest.
    const qsizetype reach = std::min(rest.size() - 1, room.size());
    for (qsizetype offset = reach; offset >= 0; --offset) {
        if (rest.at(offset) == u' ')
            return rest.left(offset);
    }
    return room;
}

int nextMemoStart(const QString &text, int start, const QString &line)
{
    // start counts from 1, at from 0. After "abc" from start 1 in "abc def", next is 4 and index 3
    // is a blank, so 5 is returned. Only one separator is passed.
    const int next = start + int(line.size());
    const qsizetype at = next - 1;
    const bool separator = at < text.size() && (text.at(at) == u' ' || text.at(at) == u'\r');
    return separator ? next + 1 : next;
}

QString checkReturnKey(const QString &text)
{
    const QString trimmed = trimBlanks(text);
    if (trimmed.isEmpty())
        return {};
    // Searching from index 1 keeps a leading carriage return from ending the line at once.
    const qsizetype cr = trimmed.indexOf(u'\r', 1);
    if (cr < 0)
        return trimmed;
    const QString candidate = trimmed.left(cr);
    return trimBlanks(candidate).isEmpty() ? trimmed : candidate;
}

double CountWords(const QString &text)
{
    const QString trimmed = trimBlanks(text);
    if (trimmed.isEmpty())
        return 0;
    return double(trimmed.count(u' ') + 1);
}

QString InsertSpaces(const QString &text, int blanks)
{
    QString result = text;
    const qsizetype length = text.size();
    int inserted = 0;
    bool afterBlank = false;
    while (inserted < blanks) {
        const int before = inserted;
        // position is shifted by the blanks put in so far, which keeps it inside the grown result.
        // afterBlank stops a run from growing again at its next blank: "a b c" with 3 gets one
        // blank in both gaps, then one more in the first, so the gaps end 3 and 2 wide.
        for (qsizetype k = 0; k < length && inserted < blanks; ++k) {
            const qsizetype position = k + inserted;
            const bool blank = result.at(position) == u' ';
            if (blank && !afterBlank) {
                result.insert(position + 1, u' ');
                ++inserted;
            }
            afterBlank = blank;
        }
        if (inserted == before) // a line without a gap cannot be widened
            break;
    }
    return result;
}

QString CorrectLengthOfString(const QString &text, int width)
{
    const QString trimmed = trimBlanks(text);
    if (trimmed.isEmpty())
        return {};
    // Two words or more means a blank inside, the gap InsertSpaces needs.
    if (CountWords(trimmed) >= 2 && trimmed.size() < width)
        return InsertSpaces(trimmed, int(width - trimmed.size()));
    return trimmed;
}

QString getMonth(int month)
{
    static const QString names[] = {u"January"_s,
                                    u"February"_s,
                                    u"March"_s,
                                    u"April"_s,
                                    u"May"_s,
                                    u"June"_s,
                                    u"July"_s,
                                    u"August"_s,
                                    u"September"_s,
                                    u"October"_s,
                                    u"November"_s,
                                    u"December"_s};
    return month >= 1 && month <= 12 ? names[month - 1] : QString();
}

QString tickMark()
{
    return QStringLiteral("\u2713");
}

} // namespace core

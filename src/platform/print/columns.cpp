/*
 * Measures and cuts text by the grapheme clusters Qt's boundary finder marks out. Text wholly
 * below U+0300 skips the finder and is counted in code units. midColumns is two calls of
 * leftColumns, so both cut at the same boundaries.
 */
#include "columns.h"

#include <QTextBoundaryFinder>

namespace platform::print {

namespace {

// Below the combining diacritical marks every code unit is a character of its own.
constexpr char16_t firstCombining = 0x0300;

bool oneColumnEach(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= firstCombining)
            return false;
    }
    return true;
}

} // namespace

qsizetype textColumns(QStringView text)
{
    if (oneColumnEach(text))
        return text.size();
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype columns = 0;
    while (clusters.toNextBoundary() > 0)
        ++columns;
    return columns;
}

QString leftColumns(const QString &text, qsizetype columns)
{
    // Must come first: QString::left returns the whole text for a negative count.
    if (columns <= 0)
        return {};
    if (oneColumnEach(text))
        return text.left(columns);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < columns; ++taken) {
        const qsizetype next = clusters.toNextBoundary();
        // No boundary is left, so the text has fewer columns than asked for.
        if (next < 0)
            return text;
        end = next;
    }
    return text.left(end);
}

QString midColumns(const QString &text, qsizetype from, qsizetype count)
{
    if (oneColumnEach(text))
        return text.mid(from, count);
    // Its size is in code units: with e, U+0301, b and `from` 1, two units are skipped and the
    // rest starts at b.
    const QString skipped = leftColumns(text, from);
    return leftColumns(text.mid(skipped.size()), count);
}

} // namespace platform::print

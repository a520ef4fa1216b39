/*
 * Builds the grid of results one value at a time, adding rows and columns as new codes and dates
 * turn up. Every row must hold exactly one cell per date, since the final write indexes the cells
 * by the date's position.
 */
#include "result_history.h"

namespace core {

namespace {

template<typename List, typename Key>
qsizetype indexIgnoringCase(const List &list, Key key, const QString &text)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (key(list.at(i)).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

void placeResult(ResultHistory &history,
                 const QString &code,
                 const QString &name,
                 const QString &date,
                 const QString &result)
{
    qsizetype row = indexIgnoringCase(
        history.rows, [](const ResultHistory::Row &r) { return r.code; }, code);
    qsizetype column = indexIgnoringCase(
        history.dates, [](const QString &d) { return d; }, date);
    if (column < 0) {
        history.dates << date;
        column = history.dates.size() - 1;
        // Existing rows are widened before a missing row is added; the new row is then made at
        // full width and needs no padding.
        for (ResultHistory::Row &each : history.rows)
            each.cells << QString();
    }
    if (row < 0) {
        history.rows.append({code, name, QStringList(history.dates.size())});
        row = history.rows.size() - 1;
    }
    history.rows[row].cells[column] = result;
}

} // namespace core

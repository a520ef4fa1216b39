#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The course of a patient's check-up or test results: a row per check-up or test, a column per
// date, each cell the result recorded on that date.
namespace core {

struct ResultHistory
{
    struct Row
    {
        QString code;
        QString name;
        QStringList cells; // one per date, empty where nothing was recorded
        bool operator==(const Row &) const = default;
    };
    QStringList dates; // the columns, in the order their dates were first met
    QList<Row> rows;   // in the order their codes were first met
};

// Puts one result in its place: the row of its code and the column of its date (each found
// ignoring letter case, else added at the end); a later result for the same code and date
// takes the place of the earlier one.
void placeResult(ResultHistory &history,
                 const QString &code,
                 const QString &name,
                 const QString &date,
                 const QString &result);

} // namespace core

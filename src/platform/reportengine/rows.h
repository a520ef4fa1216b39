#pragma once

#include "template.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class QSqlQuery;
class QThread;

namespace platform::reportengine {

class RowSpool;

// The rows of one report table: a copy taken when they are bound, so that a later change to
// their source changes nothing shown. Column names match without regard to case.
struct Rows
{
    QStringList columns;
    QList<QVariantList> values;
    // Or the rows kept in a temporary file rather than in `values` (spooledFromQuery), read back
    // a block at a time as they are asked for: a long report takes the same memory as a short one.
    std::shared_ptr<const RowSpool> spool = nullptr;

    int column(const QString &name) const; // -1 when there is none
    qsizetype size() const;
    QVariant value(qsizetype row, int column) const;
    // Hands the spool to another thread, which reads it from then on (called on the thread
    // that made the rows).
    void moveToThread(QThread *thread) const;
    // Every row of an executed query, in the order it returns them.
    static Rows fromQuery(QSqlQuery &query);
    // The same, spooled (in `values` where no temporary file can be made).
    static Rows spooledFromQuery(QSqlQuery &query);
    // Rows made in the program, spooled likewise.
    static Rows spooled(const QStringList &columns, const QList<QVariantList> &values);
};

// Sums are fixed-point: whole ten-thousandths of a unit, as money is kept.
inline constexpr qint64 fixedScale = 10000;

// A number, or a text that holds one, in ten-thousandths (halves away from zero); nothing for
// a Null, a blank or any other text.
std::optional<qint64> fixedUnits(const QVariant &value);
// The amount with that many decimals (rounded half away from zero), or with no trailing
// zeros for -1: "1500", "12.5", "-0.25".
QString formatFixed(qint64 units, int decimals);
// What a field prints for a value: texts as they stand unless they hold a number that the
// format rounds; Null prints nothing.
QString formatValue(const QVariant &value, const Format &format);

} // namespace platform::reportengine

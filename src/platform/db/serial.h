#pragma once

#include "condition.h"
#include "error.h"
#include "query.h"

#include <QSqlDatabase>
#include <QStringList>

namespace platform::db {

class Transaction;

// The next serial number of a column: the highest numeric value (VAL) within the scope plus 1,
// 1 when there is none. Must be called inside the saving transaction; it holds the draw of that
// table and column until the transaction ends, so two workstations never get the same number.
// The table and column are checked names; the scope is a condition with its values.
// On PostgreSQL the hold and the number go in one round trip.
qint64 nextSerial(const QSqlDatabase &db,
                  const QString &table,
                  const QString &column,
                  const Condition &scope = {});

// One number of a save, for drawing several at once.
struct SerialDraw
{
    QString table;
    QString column;
    Condition scope = {};
    bool hold = true; // false: only read, for a table that is no longer written
    // Tables whose highest value of the column within the scope counts too, read without a
    // hold of their own: the hold on `table` keeps the saves that write them apart.
    QStringList alsoOver = {};
};

// Draws several numbers as nextSerial draws each, holding them in the order given (every
// workstation must draw in one order), in one round trip on PostgreSQL however many they are.
// `first` are statements of the save that run in the same step, before the draws.
QList<qint64> nextSerials(const QSqlDatabase &db,
                          const QList<SerialDraw> &draws,
                          const QList<Statement> &first = {});

// A value of a statement given to commitWithNumbers: the number of the draw at that place in
// its draws, as the text the number columns keep.
QVariant drawnNumber(int draw);

// The end of a save whose rows are written under numbers it draws: draws the numbers as
// nextSerials does, runs the statements, in whose values drawnNumber(i) stands for the i-th
// number, and commits. On PostgreSQL the numbers are drawn on the server and everything, the
// transaction's BEGIN included when nothing went before, goes in one round trip; the holds end
// as soon as the rows can be seen (see markNumbersHeld). `first` are statements of the save that
// need no number: they run in the same step before the draws, so that the numbers are not held
// while they run. Returns the numbers drawn.
QList<qint64> commitWithNumbers(Transaction &transaction,
                                const QSqlDatabase &db,
                                const QList<SerialDraw> &draws,
                                const QList<Statement> &statements,
                                const QList<Statement> &first = {});

// Reads the same number without holding anything: the number a window shows before saving.
qint64 expectedSerial(const QSqlDatabase &db,
                      const QString &table,
                      const QString &column,
                      const Condition &scope = {});

// The next number kept as the column holds it: one above the highest numeric value, its
// fraction kept (7.5 is followed by 8.5), drawn and held as nextSerial draws.
double nextSerialValue(const QSqlDatabase &db,
                       const QString &table,
                       const QString &column,
                       const Condition &scope = {});
// The same number read without holding anything.
double expectedSerialValue(const QSqlDatabase &db,
                           const QString &table,
                           const QString &column,
                           const Condition &scope = {});

// Runs a whole save again when a unique index refused a number that another program took
// meanwhile. `save` opens and commits its own transaction.
template<typename Save>
auto retryOnDuplicate(Save save, int attempts = 5)
{
    for (int attempt = 1;; ++attempt) {
        try {
            return save();
        } catch (const Error &error) {
            if (!error.isUniqueViolation() || attempt >= attempts)
                throw;
        }
    }
}

} // namespace platform::db

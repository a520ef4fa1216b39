/*
 * Keeps the check-ups' serial numbers in step when one is moved or added, or when the whole list
 * is renumbered. The first two functions change only the other rows: the check-up named by code is
 * left out, and its own number is written by the caller.
 */
#include "checkup_store.h"

#include <platform/db/query.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace masters {

void shiftCheckups(const QSqlDatabase &db, const QString &code, double oldNo, double newNo)
{
    // From 2 to 4, the rows at 3 and 4 become 2 and 3; from 4 to 2, the rows at 2 and 3 become 3
    // and 4. Equal numbers match neither branch and nothing is written.
    if (newNo > oldNo)
        db::run(db,
                u"UPDATE DailyCheckup SET SlNo = SlNo - 1"
                u" WHERE SlNo > ? AND SlNo <= ? AND Code <> ?"_s,
                {oldNo, newNo, code});
    else if (newNo < oldNo)
        db::run(db,
                u"UPDATE DailyCheckup SET SlNo = SlNo + 1"
                u" WHERE SlNo >= ? AND SlNo < ? AND Code <> ?"_s,
                {newNo, oldNo, code});
}

void makeRoomForCheckup(const QSqlDatabase &db, const QString &code, double newNo)
{
    db::run(db,
            u"UPDATE DailyCheckup SET SlNo = SlNo + 1 WHERE SlNo >= ? AND Code <> ?"_s,
            {newNo, code});
}

void numberCheckups(const QSqlDatabase &db, const QStringList &codesInOrder)
{
    db::Transaction transaction(db);
    // One prepared statement serves the whole list; values bind by position, so the number goes
    // before the code.
    auto update = db::prepare(db, u"UPDATE DailyCheckup SET SlNo = ? WHERE Code = ?"_s);
    for (qsizetype i = 0; i < codesInOrder.size(); ++i) {
        update.addBindValue(int(i + 1));
        update.addBindValue(codesInOrder.at(i));
        db::exec(update);
    }
    transaction.commit();
}

} // namespace masters

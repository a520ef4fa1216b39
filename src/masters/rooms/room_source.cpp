/*
 * Saves changed room rows and the beds set by setBeds under one transaction. An exception from
 * generateBeds leaves the commit, the written flag and the notification unreached.
 */
#include "room_source.h"

#include <core/calc/bed_events.h>
#include <core/data/master_store.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace masters {

clsRoom::clsRoom(QObject *parent)
    : MasterTableSource(core::masterStatement, parent)
{
    // As the detail source of every master.
    m_moveToLastAfterAdd = true;
    m_requeryWhenNotFound = true;
}

QStringList clsRoom::write(const QList<core::MasterRowChange> &changes)
{
    db::Transaction transaction(database());
    const QStringList drawn = core::saveMasterRows(database(), u"Room"_s, u"Code"_s, true, changes);
    if (m_beds) {
        // A copy, so the drawn code goes into this write only and m_beds stays as it was set.
        RoomBeds beds = *m_beds;
        if (!drawn.isEmpty())
            beds.roomCode = drawn.constFirst();
        generateBeds(database(), beds);
    }
    transaction.commit();
    m_written = true;
    // Announced after the commit, so listeners that read the beds again find the saved state.
    core::notifyBedsChanged();
    return drawn;
}

} // namespace masters

/*
 * Deals rows out in turn by index; a malformed or out-of-range share takes every row.
 */
#include "shard.h"

#include <QByteArray>
#include <QList>

namespace support {

bool takesRow(qsizetype index)
{
    const QList<QByteArray> share = qgetenv("HOSPITAL_TEST_SHARD").split('/');
    if (share.size() != 2)
        return true;
    bool ok = false;
    const int part = share.at(0).toInt(&ok);
    const int parts = ok ? share.at(1).toInt(&ok) : 0;
    if (!ok || parts < 1 || part < 1 || part > parts)
        return true;
    // For "2/3" the remainder must be 1: rows 1, 4, 7.
    return index % parts == part - 1;
}

} // namespace support

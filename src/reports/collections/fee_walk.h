#pragma once

#include "fee_store.h"

#include <reports/engine/definition.h>

// The rows the doctors' statements print, made from the sources' rows: every member in the
// order of names, with his rows in order or his sums.
namespace reports::collections::fees {

// Every member in the order of names, each with his rows of the sources in the order of the
// fields K1 to K4 (a member without rows once with empty row fields), the sources read as they
// come and ordered here.
RowMaker
memberRows(const Members &members, const QList<Source> &starting, const QList<Source> &sources);

// Every member in the order of names, once, with his sums of the `summed` fields over his rows
// of the sources (MemberKey is Null for a member without rows).
RowMaker memberSums(const Members &members,
                    const QList<Source> &starting,
                    const QList<Source> &sources,
                    const QStringList &summed);

} // namespace reports::collections::fees

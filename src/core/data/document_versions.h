#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

namespace core {

// A write that changes documents another kind of window loads (a stay moved to another bed, the
// disease of a visit coded) gives them new versions at its transaction's commit, so that a window
// still showing one of them as it was cannot save over the change (platform/db/versions.h).
// `keys` selects each document's code, number and year, as its window loads them
// (core::DocumentKey); inside a transaction only.
void touchDocuments(const QSqlDatabase &db,
                    const QString &table,
                    const QString &keys,
                    const QVariantList &values);

} // namespace core

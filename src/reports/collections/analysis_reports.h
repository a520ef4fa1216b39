#pragma once

#include <QSqlDatabase>
#include <QString>

namespace reports::collections {

// Rebuilds the address list of the analyses from the visits: every first address line once,
// spellings that differ only in letter case as one (the first as stored), in order, numbered
// from 1 and unticked. One transaction: on a failure the list stays as it was.
void FillAnalysisAddress(const QSqlDatabase &db, const QString &source, const QString &target);

} // namespace reports::collections

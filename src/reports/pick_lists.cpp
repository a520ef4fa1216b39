/*
 * Forwards to the collections routine, fixing the outdoor source and the list it fills.
 */
#include "pick_lists.h"

#include "collections/analysis_reports.h"

using namespace Qt::StringLiterals;

namespace reports {

void FillAnalysisAddress(const QSqlDatabase &db)
{
    collections::FillAnalysisAddress(db, u"OutDoor"_s, u"DataForAnalysisAddress"_s);
}

} // namespace reports

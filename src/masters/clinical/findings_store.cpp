/*
 * Builds the conditions that limit a findings list to one sub-examination or to no row.
 */
#include "findings_store.h"

using namespace platform;

namespace masters {

db::Condition findingsUnder(const QString &subExaminationCode)
{
    return {u"ExaminationSubCode = ?", {subExaminationCode}};
}

db::Condition noFindings()
{
    return {u"1 = 0"};
}

} // namespace masters

#pragma once

#include <platform/db/condition.h>

#include <QString>

// Which findings of ExaminationActual the finding window's list shows.
namespace masters {

// The findings of one sub-examination.
platform::db::Condition findingsUnder(const QString &subExaminationCode);
// None: the list before a sub-examination is chosen.
platform::db::Condition noFindings();

} // namespace masters

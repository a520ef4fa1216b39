#pragma once

#include <kit/MasterForm.h>

namespace masters {

// The code-list description of an examination list: Code, Name, and hidden user boxes that Add
// empties (txtFields(2) UserName, txtFields(3) UserCode, of the lengths given), Tag as
// chkFields(4); names unique in the list. More fields may follow.
kit::MasterDescription examinationList(const QString &form,
                                       int userNameLength,
                                       int userCodeLength,
                                       const QList<kit::MasterField> &more = {});

} // namespace masters

#pragma once

#include <kit/MasterForm.h>

#include <QString>

namespace masters {

// Client and Address share their columns and their window: a name unique whatever its case,
// the first address line required, and the practitioner's particulars (salutation, registration
// number, degree, hospital or clinic, category) shown only by the address book.
kit::MasterDescription
addressBookDescription(const QString &table, const QString &caption, bool practitioner);

// The boxes of the practitioner's salutation and category, filled by their pickers.
inline constexpr int salutationBox = 15;
inline constexpr int categoryBox = 12;

} // namespace masters

#pragma once

#include <QStringList>

class QComboBox;

namespace support {

// The rows of a test that shows a stored age unit and stores it again by a modification that
// changes nothing, with the columns "stored" (the unit stored), "shown" (what the unit's list
// shows then, and what is stored again) and "entries" (the list's entries): one of the list's
// units, one in small letters, a blank one, and one the list lacks, which shows as an entry of
// its own beside the list's.
void addStoredAgeUnitRows();
// The entries the list holds, in order, as the "entries" column gives them.
QStringList entriesOf(const QComboBox *list);

} // namespace support

#pragma once

#include <QString>

// The year repairs and the refill from the medicine-stock database, as a user runs them: the
// rights check, the second connection, the messages. No menu offers them.
namespace app {

// The section of hospital.ini that names the medicine-stock database (keys as [database]).
inline constexpr auto medicineStockSection = "MedicineStock";

// The year repairs change or remove a whole year of every desk's work: only a user who may
// restore the database (File > Restore, F4) may run them. False when refused or failed.
bool correctFYear(const QString &wrongYear, const QString &rightYear);
bool removeDataOfFYear(const QString &year);

// Refills the medicine list and the quantity measurements from the medicine-stock database;
// says so when hospital.ini names none. False when nothing was copied.
bool updateFromStock();

} // namespace app

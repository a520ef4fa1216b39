#pragma once

#include <QDate>
#include <QSqlDatabase>

namespace support {

// The day of collectionDay in the financial year 2026: outdoor, lab, indoor, refunds,
// vouchers and medicine, with rows that must not count. Its totals: outdoor 201, procedure
// 255, investigation 400, lab 300, indoor 1000, other income 80.25, medicine 70, expense 120,
// refunds 40 (outdoor) and 50 (indoor); net total 1726.25.
inline const QDate collectionDay(2026, 6, 15);
void addCollectionDay(const QSqlDatabase &db);

} // namespace support

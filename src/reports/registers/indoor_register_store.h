#pragma once

#include <QSqlDatabase>

namespace platform::reportengine {
struct Rows;
}

// What the indoor patient register reads: the admissions of its period and what belongs to the
// listed stays.
namespace reports {

struct IndoorRegisterMembers;

// The register's tables, each read once: the admissions (INo, every column of Indoor and, by
// minutes, UnitName and WardName), and the beds, receipts, bills with discounts and refunds of
// the listed admissions only.
platform::reportengine::Rows
indoorRegisterAdmissions(const QSqlDatabase &db, const IndoorRegisterMembers &m, bool byMinutes);
platform::reportengine::Rows indoorRegisterBeds(const QSqlDatabase &db,
                                                const IndoorRegisterMembers &m);
platform::reportengine::Rows indoorRegisterReceipts(const QSqlDatabase &db,
                                                    const IndoorRegisterMembers &m);
platform::reportengine::Rows indoorRegisterBills(const QSqlDatabase &db,
                                                 const IndoorRegisterMembers &m);
platform::reportengine::Rows indoorRegisterRefunds(const QSqlDatabase &db,
                                                   const IndoorRegisterMembers &m);

} // namespace reports

#pragma once

#include <QSqlDatabase>

namespace support {

// The rows the printed documents are made from, in the financial year 2026: masters, an
// outdoor visit with its bill (15) and a long one (16), a refund, a lab and a dental visit, a
// consultation receipt (21), a visit of the doctor's desk (12), and an admission (P100) with
// its bill (7), receipts (3, 4), refund (2), equipment, stay rows and final bill (5).
void addDocumentRows(const QSqlDatabase &db);

} // namespace support

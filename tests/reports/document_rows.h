#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QVariantList>

namespace support {

// The rows the printed documents are made from, in the financial year 2026: masters, an
// outdoor visit with its bill (15) and a long one (16), a refund, a lab and a dental visit, a
// consultation receipt (21), a visit of the doctor's desk (12), and an admission (P100) with
// its bill (7), receipts (3, 4), refund (2), equipment, stay rows and final bill (5).
void addDocumentRows(const QSqlDatabase &db);

// A line of an indoor bill of 2026: serial, type, description, item, quantity, rate, amount.
void addBillLine(const QSqlDatabase &db, const QString &billNo, const QVariantList &line);
// Receipts of 2026: number, patient, day, month, year, receipt amount, discount amount.
void addReceipts(const QSqlDatabase &db, const QList<QVariantList> &receipts);
// Indoor refunds of 2026: number, patient, day, month, year, amount.
void addIndoorRefunds(const QSqlDatabase &db, const QList<QVariantList> &refunds);
// A stay settled at its discharge (P200, IPD 43, after the masters of addDocumentRows): bill 9
// of 560 (a dressing 300, OT charges 200, a dental filling 60) less its own discount of 60, room
// 3000 and nursing 400 over four days, and receipt 11 of 3900.
void addSettledStay(const QSqlDatabase &db);

} // namespace support

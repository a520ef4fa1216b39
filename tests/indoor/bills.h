#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QDialog;
class QWidget;

// What the tests of the indoor bill windows share: a hospital with a patient in a bed and a
// stored bill, the rows and the lines as text, and the dialogs of the line kinds answered.
namespace bills {

// Bed 1 (GEN01) holds ASHA (patient 7), bed 2 (GEN02) is free; procedures DRESSING (P1, 50) and
// INJECTION (P2, 20); CITY LAB (D1); X-RAY (I1).
void hospital(const QSqlDatabase &db);

// Bill `number` of the year for patient 7 by MEENA: an operative procedure typed "APPENDIX", a
// procedure, an investigation at CITY LAB and an other charge; a main doctor and an assistant.
void storeBill(const QString &number, const QString &year = QStringLiteral("2026"));

// The rows of a query, each as its cells joined by '|'.
QStringList rows(const QString &sql, const QVariantList &values = {});
// The stored lines of a bill: serial, centre, code, qty, rate, amount, type, description, user
// and year.
QStringList storedLines(const QString &billNo, const QString &year = QStringLiteral("2026"));
// The shown cells of the grid's lines: serial, type, centre, description, rate, qty, amount.
QStringList gridLines(QWidget &form);

QString text(QWidget &form, const QString &name);
void click(QWidget &form, const QString &name);

// Ticks and unticks items in the pick list, then presses OK or Cancel; the same when the pick
// list shows.
void tickAndClose(QDialog *dialog, const QStringList &tick, const QStringList &untick, bool ok);
void whenPicking(const QStringList &tick, const QStringList &untick, bool ok);
// The line editor of the name given, when it shows: its caption and lines are noted, the lines
// given replace its own ("description|amount"), then OK or Cancel.
void whenEditing(const QStringList &typed,
                 bool ok,
                 QString *caption = nullptr,
                 QStringList *shown = nullptr,
                 const QString &editor = QStringLiteral("frmBillOther"));

} // namespace bills

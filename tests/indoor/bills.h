#pragma once

#include <core/registry/windows.h>
#include <kit/lines/charge_grid.h>

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class QDialog;
class QWidget;

namespace support {
class Fixture;
}

// What the tests of the indoor bill windows share: a hospital with a patient in a bed and a
// stored bill, the masters lines are priced from, the lines as shown and as text, and the dialogs
// of the line kinds answered.
namespace bills {

// A fresh database with the hospital below, the current year 2026 and the bill's rights (add,
// edit and view on T05) for the administrator.
std::unique_ptr<support::Fixture> billFixture();

// Bed 1 (GEN01) holds ASHA (patient 7), bed 2 (GEN02) is free; procedures DRESSING (P1, 50) and
// INJECTION (P2, 20); CITY LAB (D1); X-RAY (I1).
void hospital(const QSqlDatabase &db);

// The bill opened as the bed map opens it, for the bed's patient.
core::OpenFor fromBed(const QString &bed);

// The masters the equipment, investigation and visit lines are priced from: OXYGEN (E1, 100)
// and MONITOR (E2, 250); APEX LAB (D2) beside CITY LAB (D1), BLOOD SUGAR (I2) beside X-RAY (I1),
// X-RAY at 150 in CITY LAB and 120 in APEX LAB, BLOOD SUGAR at 40 in CITY LAB; DR RAO (3, fee
// 150, a consultant) and DR SEN (4, fee 12.5).
void chargeMasters(const QSqlDatabase &db);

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

// A line of the kind with its rate, quantity and amount as shown.
kit::ChargeGrid::Line shownLine(const QString &name,
                                const QString &code,
                                int kind,
                                const QString &rate,
                                const QString &qty,
                                const QString &amount,
                                const QString &centre = {});
// The lines a cycle starts from: a line of the family, a blank row and an other charge.
kit::ChargeGrid *startingLines(QWidget &form, const kit::ChargeGrid::Line &first);
// The sum of the lines' amounts (the cells as gridLines gives them).
QString totalOf(const QStringList &lines);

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

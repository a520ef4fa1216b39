#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;

// The rows the view windows' tests list, and what they read back from a window's grid.
namespace viewrows {

// The working day of the fixture, the day the lists are read for.
inline const QDate day(2026, 6, 15);

void insert(const QSqlDatabase &db,
            const QString &table,
            const QStringList &columns,
            const QVariantList &values);

// One outdoor or lab visit, its bill header when `billFees` is given, and its lines as (type,
// code) pairs.
struct Visit
{
    QString snoYear;
    QString patientCode;
    QString oldPatientCode;
    QDate date;
    QString salutation;
    QString name;
    QString age = QStringLiteral("30");
    QString agePeriod = QStringLiteral("Years");
    QString add1;
    QVariant billFees;
    QList<std::pair<int, QString>> lines = {};
    QString clientCode = {};
    QString regNo = {};
    QString fhName = {};
    QString sex = QStringLiteral("M");
    QString add2 = {};
    QString add3 = {};
};
void addVisit(const QSqlDatabase &db, const Visit &visit, bool lab = false);

// A stay in bed GEN01 (when given) admitted on the day given and discharged on the other (none:
// still in).
void addStay(const QSqlDatabase &db,
             const QString &code,
             const QString &ipdNo,
             const QDate &admitted,
             const QDate &discharged = {});

// The masters every test lists by name: doctors MEHTA (D1) and SHAH (D2), investigations CBC
// (I1) and X-RAY (I2), clients APEX LAB (2) and CITY CLINIC (10), bed GEN01 (B1).
void addMasters(const QSqlDatabase &db);

// One day of every list of the patient day view: two visits (one with two doctors), an outdoor
// refund, discount and visits of other days; a stay in GEN01 with a bill, a receipt that is
// also a discount, a refund, and a bill of a stay that no longer exists.
void addDay(const QSqlDatabase &db);

// A sheet cell's address: column 0 is A ("A7" for column 0 of row 7).
QString cellAddress(qsizetype col, int row);

// The cells of the grid named msgOutdoor, a row a line with its cells joined by '|'.
QStringList gridRows(QWidget *window);

} // namespace viewrows

#pragma once

#include <core/data/patient.h>

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

// The equipment put on and taken off admitted patients (EquipmentCharges): the one place that
// writes its rows. A use is numbered within the patient (SLNo) and runs while its end date is
// empty; its rate is the master's amount at the start and never changes afterwards. The number
// of a removed use may be drawn again, so a use is found again by its number and its start.
namespace indoor {

// An item of the equipment master, as the windows offer it.
struct EquipmentItem
{
    QString code;
    QString name;
};

// One use of an item on a patient, as the windows list it: dates "DD/MM/YYYY" and times "H:M"
// as stored, empty where nothing is stored (the end while the use runs).
struct EquipmentUseRow
{
    QString equipmentCode;
    QString equipmentName; // empty when the master has no such item
    qint64 slNo = 0;
    QString startDate;
    QString startTime;
    QString endDate;
    QString endTime;
    QString started; // the start as stored, which the use is found again by

    bool running() const { return endDate.trimmed().isEmpty(); }
};

// The use a window picked, found again by its item, its number and its start as listed: a use
// started later under a removed use's number is another one.
struct EquipmentUseKey
{
    QString equipmentCode;
    qint64 slNo = 0;
    QString started; // EquipmentUseRow::started
};

// When a start or stop happens; no time for the windows that record the date alone.
struct EquipmentMoment
{
    QDate date;
    std::optional<QTime> time;
};

// Who starts or stops, and in which financial year.
struct EquipmentUser
{
    QString userCode;
    QString userName;
    QString financialYear;
};

// The patient of a stay, with his bed.
struct EquipmentPatient
{
    QString code;
    core::Patient patient;
    QString ipdNo;
    QString bedCode;      // empty when the stay has none
    QString bedShortName; // empty when the bed is not found
};

// The stay of that patient code, whether he is in or has left.
std::optional<EquipmentPatient> patientByCode(const QSqlDatabase &db, const QString &patientCode);
// The patient lying in the bed now (no discharge date).
std::optional<EquipmentPatient> patientInBed(const QSqlDatabase &db, const QString &bedCode);

// The master's items in the order they were entered.
QList<EquipmentItem> equipmentItems(const QSqlDatabase &db);

// Every use of the patient, all years, by SLNo.
QList<EquipmentUseRow> equipmentUses(const QSqlDatabase &db, const QString &patientCode);

// The patient's highest SLNo; 0 when he has none.
qint64 getslno(const QSqlDatabase &db, const QString &patientCode);

// Whether the uses (as a window last listed them) show the item running, code compared trimmed
// and without regard to case.
bool whetherAlreadyExist(const QList<EquipmentUseRow> &uses, const QString &equipmentCode);

struct StartResult
{
    QList<qint64> started;      // the numbers given, in the order of the items
    QStringList alreadyRunning; // items skipped: running on the patient (another workstation)
};

// Starts the items on the patient at the moment, in their order, numbered after his highest
// SLNo, each at the master's present amount (0 without one). An item already running on the
// patient is skipped. One transaction; the numbers are drawn inside it.
StartResult SaveEquipmentOnStart(const QSqlDatabase &db,
                                 const QString &patientCode,
                                 const QString &bedCode,
                                 const QStringList &equipmentCodes,
                                 const EquipmentMoment &moment,
                                 const EquipmentUser &user);

// Stops the uses at the moment (the end time only when the moment has one) and returns how
// many were stopped: a use stopped or removed meanwhile is left as it is, and so is a use that
// took its number since. One transaction.
int SaveEquipmentOnStop(const QSqlDatabase &db,
                        const QString &patientCode,
                        const QList<EquipmentUseKey> &uses,
                        const EquipmentMoment &moment,
                        const EquipmentUser &user);

// Removes the uses (running ones, found as a stop finds them); returns how many were removed. One
// transaction.
int removeEquipment(const QSqlDatabase &db,
                    const QString &patientCode,
                    const QList<EquipmentUseKey> &uses);

// At discharge every use of the patient not yet stopped ends on the discharge date (its end
// time stays empty: the rent takes the discharge time). Joins the caller's transaction.
void SaveEquipmentOnDischarge(const QSqlDatabase &db,
                              const QString &patientCode,
                              const QDate &discharge,
                              const EquipmentUser &user);

} // namespace indoor

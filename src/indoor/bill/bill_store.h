#pragma once

#include <core/data/document_key.h>
#include <core/text/money.h>

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The indoor bills of a stay: the header (IndoorBill), its lines (IndoorBillDetail) and the
// operating team's split of the operation fee (OperationDistribution), numbered per financial
// year.
namespace indoor {

// A line of a bill as it is stored.
struct BillLine
{
    int slNo = 0; // the line's place in the bill, from 1 (a blank row keeps its place)
    QString diagCode;
    QString invCode;
    double qty = 0;
    core::Money rate;
    core::Money amount;
    int typeCode = 0;
    QString description;
};

// A doctor of the operating team with his share.
struct TeamMember
{
    bool assistant = false;
    bool main = false;
    core::Money amount;
    QString doctorCode;
};

struct IndoorBill
{
    QString patientCode;
    QString billNo;
    QDate date;
    core::Money discount;
    core::Money total;
    core::Money grandTotal;
    QString userName; // who created the bill
    QString userCode;
    QString year;
    QList<BillLine> lines;
    QList<TeamMember> mainDoctors;
    QList<TeamMember> assistants;
};

// Who saves: the lines carry him; a new bill's header too.
struct BillSaver
{
    QString userName;
    QString userCode;
    QString currentYear;
};

// The number the next bill of the year is expected to get: the highest of the year plus 1.
QString expectedBillNo(const QSqlDatabase &db, const QString &year);

// Writes the bill in one transaction. A stored bill (`loaded`) keeps its number, year and
// creator and has its lines and team replaced. A new bill is saved under its number when that
// is still free in the year, else under the next free one; the number it got is returned.
QString saveIndoorBill(const QSqlDatabase &db,
                       const IndoorBill &bill,
                       const std::optional<core::DocumentKey> &loaded,
                       const BillSaver &saver);

// The bill of the number in the year, with its lines in line order and its team (main doctors
// and assistants in their order; a doctor marked as both is in both lists).
std::optional<IndoorBill> readIndoorBill(const QSqlDatabase &db,
                                         const QString &billNo,
                                         const QString &year);

// Browsing the bills of a year by the value of their numbers; empty when there is none. After
// the last bill comes the next free number.
QString firstBillNo(const QSqlDatabase &db, const QString &year);
QString lastBillNo(const QSqlDatabase &db, const QString &year);
QString nextBillNo(const QSqlDatabase &db, const QString &year, double after);
QString previousBillNo(const QSqlDatabase &db, const QString &year, double before);

// The bed of a stay (its code and short name); nothing when the stay or its bed is missing.
struct StayBed
{
    QString code;
    QString shortName;
};
std::optional<StayBed> stayBed(const QSqlDatabase &db, const QString &patientCode);

// What a line of the kind shows in the type column once stored and read back, and its
// description when the master names it: the master's current name for the code, empty when
// the code is gone.
QString getTypeOfBill(int typeCode);
QString getInvestigation(const QSqlDatabase &db, const QString &itemCode, const QString &typeCode);

} // namespace indoor

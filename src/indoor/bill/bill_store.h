#pragma once

#include <core/data/document_key.h>
#include <core/text/money.h>

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>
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
    bool withTeam = true; // the team is written; false leaves a stored bill's team as it is
};

// Which bills the numbers of a window run over: those of the financial year, or those of every
// year (the number after the highest of them all).
enum class BillScope { Year, AllYears };

// Who saves: the lines carry him; a new bill's header too.
struct BillSaver
{
    QString userName;
    QString userCode;
    QString currentYear;
    BillScope numbering = BillScope::Year; // how a new bill's number is drawn
};

// The number the next bill is expected to get: the highest of the year (or of every year) plus 1.
QString
expectedBillNo(const QSqlDatabase &db, const QString &year, BillScope scope = BillScope::Year);

// What a save writes first, inside its transaction (the patient a bill registers); it gives the
// patient code the bill is saved for, or an empty text to keep the bill's.
using BeforeBill = std::function<QString(const QSqlDatabase &db)>;

// Writes the bill in one transaction. A stored bill (`loaded`) keeps its number, year and
// creator and has its lines and team replaced. A new bill is saved under its number when that
// is still free in the current year, else under the next number its scope draws; the number it
// got is returned. A save refused by a number another workstation took is tried again whole.
QString saveIndoorBill(const QSqlDatabase &db,
                       const IndoorBill &bill,
                       const std::optional<core::DocumentKey> &loaded,
                       const BillSaver &saver,
                       const BeforeBill &before = {});

// The bill of the number in the year, with its lines in line order and its team (main doctors
// and assistants in their order; a doctor marked as both is in both lists).
std::optional<IndoorBill>
readIndoorBill(const QSqlDatabase &db, const QString &billNo, const QString &year);

// Browsing the bills of a year (or of every year) by the value of their numbers; empty when
// there is none. After the last bill comes the next free number.
QString firstBillNo(const QSqlDatabase &db, const QString &year, BillScope scope = BillScope::Year);
QString lastBillNo(const QSqlDatabase &db, const QString &year, BillScope scope = BillScope::Year);
QString nextBillNo(const QSqlDatabase &db,
                   const QString &year,
                   double after,
                   BillScope scope = BillScope::Year);
QString previousBillNo(const QSqlDatabase &db,
                       const QString &year,
                       double before,
                       BillScope scope = BillScope::Year);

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

#pragma once

#include "register_store.h"

#include <QSqlDatabase>
#include <QString>

namespace platform::reportengine {
struct Rows;
}

// The indoor patient register: the admissions of a period, one line each in order of the IPD
// number's value, with each stay's bed, receipts, bills and discounts, and refunds. The register
// of the editions that select by time lists the admissions of a range of minutes with each
// stay's OPD unit and ward instead.
namespace reports {

class ReportWindow;

// The period as the register windows are given it: day, month and year of each end with their
// leading zeros ("05", "03", "2026"), and hour and minute of each end ("09", "00").
struct IndoorRegisterMembers
{
    QString strAdmDate1, strAdmMonth1, strAdmYear1;
    QString strAdmDate2, strAdmMonth2, strAdmYear2;
    QString strTimeFromHr, strTimeFromMin;
    QString strTimeToHr, strTimeToMin;

    static IndoorRegisterMembers fromPeriod(const RegisterPeriod &period);
    // "YYYYMMDD" of the first and the last day, "YYYYMMDDHHNN" of the first and last minute.
    QString firstDay() const;
    QString lastDay() const;
    qint64 firstMinute() const;
    qint64 lastMinute() const;
    // The edition-12 title: "Indoor Patient Register (05/01/2005 09:00 To 06/01/2005 08:59)".
    QString titleWithRange() const;
};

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

// The two register windows, made for their period and built when first shown.
ReportWindow *frmRptIndoorPatientRegister(const IndoorRegisterMembers &members);
ReportWindow *frmRptIndoorPatientRegisterBrisvane(const IndoorRegisterMembers &members);

} // namespace reports

#pragma once

#include "indoor_register_store.h"
#include "register_store.h"

#include <QSqlDatabase>
#include <QString>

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

// The two register windows, made for their period and built when first shown.
ReportWindow *frmRptIndoorPatientRegister(const IndoorRegisterMembers &members);
ReportWindow *frmRptIndoorPatientRegisterBrisvane(const IndoorRegisterMembers &members);

} // namespace reports

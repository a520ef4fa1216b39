#pragma once

#include <core/text/money.h>
#include <reports/ReportWindow.h>

#include <QString>

namespace reports {

// What the printing of an outdoor bill hands over; what it leaves out stays empty.
struct BillMembers
{
    QString strYearlySlNo; // printed nowhere
    QString strDate;
    QString strTime;
    QString strSlNo;
    QString strRef; // printed nowhere
    QString strName;
    QString strAge;
    QString strSex;
    QString strAdd1;
    QString strAdd2;
    QString strAdd3;
    QString strUHID;
    core::Money dblTotalBill;
};

// The outdoor bill twice on one sheet (template crptBillA4HalfSingle): two copies, Subreport1
// and Subreport2, each with the heading, the patient, the lines of crptFields, the total in
// figures and in words and the user. Never shown: the callers print it with printHidden.
class frmRptBill final : public ReportWindow
{
    Q_OBJECT

public:
    explicit frmRptBill(const BillMembers &members = {}, QWidget *parent = nullptr);

protected:
    // Fills both copies and binds the lines.
    void buildReport() override;

private:
    const BillMembers m_members;
};

} // namespace reports

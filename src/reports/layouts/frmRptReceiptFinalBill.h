#pragma once

#include <reports/ReportWindow.h>

#include <QString>

namespace core {
struct ReportLayouts;
}

namespace reports {

// What the opener of the half-sheet final bill hands over; amounts come as the texts of
// numbers, and what it leaves out stays empty.
struct FinalBillMembers
{
    int intReportType = 0; // 52 final bill; 159 list of final bills
    QString strDate;       // admission date
    QString strTime;       // discharge date
    QString strSlNo;       // the IPD number; printed nowhere
    QString strRef;        // bed and ward
    QString strName;
    QString strAge;
    QString strSex;
    QString strUHID;
    QString strReference; // the consultant
    QString strOPDNo;
    QString strBedNo;
    QString strBillNo;
    QString strBillDate;
    QString strDiscount;
    QString strRefund;
    QString strReceipt;
    QString strBillAmount;
};

// Type 52 where the edition prints the net amount: the bill less the discount, in figures and
// in words, under a grid that ends at the amount column.
void layoutFinalBillGeneral(platform::reportengine::Report &report,
                            const FinalBillMembers &members,
                            const core::ReportLayouts &edition);
// Type 52 elsewhere: the bill amount as it stands and the balance (bill and refunds less
// receipts) in words.
void layoutFinalBillBalance(platform::reportengine::Report &report,
                            const FinalBillMembers &members,
                            const core::ReportLayouts &edition);
// Type 159: the list of final bills under the name and age moved up.
void layoutFinalBillListHalf(platform::reportengine::Report &report,
                             const FinalBillMembers &members,
                             const core::ReportLayouts &edition);

// The final bill of one stay on the half-sheet template crptReceiptFinalBillA4Half, laid out
// for the type and the edition and bound to the lines of crptFields once, when it first shows.
class frmRptReceiptFinalBill final : public ReportWindow
{
    Q_OBJECT

public:
    explicit frmRptReceiptFinalBill(const FinalBillMembers &members = {},
                                    QWidget *parent = nullptr);

protected:
    void buildReport() override;

private:
    const FinalBillMembers m_members;
};

} // namespace reports

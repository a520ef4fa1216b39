#pragma once

#include "receipt_layouts.h"

#include <reports/ReportWindow.h>

namespace reports {

// One receipt-like document on the template crptReceipt: outdoor and lab receipts, the indoor
// bill and receipt, the final bill, the vaccination chart and the list of final bills. The
// opener writes the lines into crptFields and hands over the header values; the window lays
// the template out for the type and the edition and binds the lines once, when it first shows
// or is printed.
class frmRptReceipt final : public ReportWindow
{
    Q_OBJECT

public:
    explicit frmRptReceipt(const ReceiptMembers &members = {}, QWidget *parent = nullptr);

protected:
    void buildReport() override;

private:
    const ReceiptMembers m_members;
};

} // namespace reports

/*
 * Prints the bill through the report engine, by the number and year the window shows. After a save
 * it asks first; the print command goes ahead without a question.
 */
#include "bill_host.h"
#include "bill_printing.h"

#include <platform/ui/messages.h>
#include <reports/documents/engine_receipts.h>

#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

// The bill stored under the number shown.
void printStoredBill(const BillHost &host)
{
    // The number is read from the box at the moment of printing, so the box must still show the
    // bill that is meant.
    reports::CrystalReportIndoorBill(billControl<QLineEdit>(host, u"txtBillNo"_s)->text().trimmed(),
                                     host.shownBillYear());
}

class PrintedByTheEngine final : public BillPrinting
{
public:
    void afterSave(BillHost &host) const override
    {
        if (ui::messages().confirm(billText("Print Indoor Bill"), ui::Answer::No))
            printStoredBill(host);
    }

    void printCommand(BillHost &host) const override
    {
        const auto typed = [&host](const QString &name) {
            return !billControl<QLineEdit>(host, name)->text().trimmed().isEmpty();
        };
        // With the number or the name blank, the command ends without a message.
        if (typed(u"txtBillNo"_s) && typed(u"txtName"_s))
            printStoredBill(host);
    }
};

} // namespace

std::shared_ptr<const BillPrinting> printedByTheEngine()
{
    return std::make_shared<PrintedByTheEngine>();
}

} // namespace indoor

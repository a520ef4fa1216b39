/*
 * Prints the bill as a report after a question. The print command first wants a bill number and
 * then takes the path used after a save, question included.
 */
#include "bill_host.h"
#include "bill_printing.h"

#include <core/registry/editions.h>
#include <platform/ui/messages.h>
#include <reports/print_report.h>

#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

class PrintedAsReport final : public BillPrinting
{
public:
    void afterSave(BillHost &host) const override
    {
        // The edition decides which answer is handed to confirm, not whether the question is put.
        const auto yes =
            core::currentEdition().indoorBillPrintsByDefault ? ui::Answer::Yes : ui::Answer::No;
        if (ui::messages().confirm(billText("Print Indoor Bill"), yes))
            reports::PrintReport(31, host.billWindow());
    }

    void printCommand(BillHost &host) const override
    {
        // Blanks alone count as no number and bring the notice.
        if (billControl<QLineEdit>(host, u"txtBillNo"_s)->text().trimmed().isEmpty()) {
            ui::messages().notify(billText("Select Indoor Bill to print"));
            return;
        }
        afterSave(host);
    }
};

} // namespace

std::shared_ptr<const BillPrinting> printedAsReport()
{
    return std::make_shared<PrintedAsReport>();
}

} // namespace indoor

// The lab's cash receipt desk (core::VisitNumbering::CashReceipt): the cleared desk shows the
// numbers a new visit expects; the save keeps the first visit's yearly serial, writes a header
// only with a line, stores a line named only by blanks and keeps no centre with the lines.
#include "year_numbering.h"

namespace outdoor {

namespace {

class CashReceiptNumbering final : public YearNumbering
{
public:
    bool showsExpectedNumbers() const override { return true; }
    void cleared(DeskHost &desk) const override { showExpectedNumbers(desk); }
    void prepare(DeskHost &desk, Visit &visit) const override
    {
        for (ChargeLine &line : visit.lines)
            line.diagCode.clear();
        keepSeries(desk, visit);
    }
    void saveRules(SaveRules &rules) const override
    {
        rules.headerNeedsLines = true;
        rules.firstVisitSerial = true;
        rules.blankNames = true;
    }
};

} // namespace

std::unique_ptr<DeskNumbering> cashReceiptNumbering()
{
    return std::make_unique<CashReceiptNumbering>();
}

} // namespace outdoor

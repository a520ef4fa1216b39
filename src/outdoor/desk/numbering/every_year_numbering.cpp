// The desks numbered over every year (core::VisitNumbering::EveryYear, and BillNumbers for the
// desk on which the registration number is typed): the cleared desk shows the numbers a new visit
// expects; the old serial's box holds the yearly serial of the patient's first visit, kept as the
// header's SnoOldYear (a first visit carries its own); a visit gets its bill header only with a
// line, and its lines keep its calendar year. Bill numbers are stored without a financial year.
#include "year_numbering.h"

namespace outdoor {

namespace {

class EveryYearNumbering final : public SeriesNumbering
{
public:
    explicit EveryYearNumbering(bool financialYear)
        : m_financialYear(financialYear)
    {}

    bool showsExpectedNumbers() const override { return true; }
    void cleared(DeskHost &desk) const override { showExpectedNumbers(desk); }
    void saveRules(SaveRules &rules) const override
    {
        rules.firstVisitSerial = true;
        rules.headerNeedsLines = true;
        rules.linesCarryYear = true;
        rules.financialYear = m_financialYear;
    }

private:
    const bool m_financialYear;
};

} // namespace

std::unique_ptr<DeskNumbering> everyYearNumbering()
{
    return std::make_unique<EveryYearNumbering>(true);
}

std::unique_ptr<DeskNumbering> billNumbering()
{
    return std::make_unique<EveryYearNumbering>(false);
}

} // namespace outdoor

// The Ostrevy and dental desks (core::VisitNumbering::FirstVisitSerial): a revisit's bill keeps
// the yearly serial of the series' first visit, which the old serial's box shows; an empty
// disease, consultant and bill number are stored as one blank.
#include "year_numbering.h"

namespace outdoor {

namespace {

class FirstVisitSerialNumbering final : public SeriesNumbering
{
public:
    void saveRules(SaveRules &rules) const override
    {
        rules.blankAsSpace = true;
        rules.firstVisitSerial = true;
    }
};

} // namespace

std::unique_ptr<DeskNumbering> firstVisitSerialNumbering()
{
    return std::make_unique<FirstVisitSerialNumbering>();
}

} // namespace outdoor

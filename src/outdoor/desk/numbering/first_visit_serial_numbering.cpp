// The Ostrevy and dental desks (core::VisitNumbering::FirstVisitSerial): a visit continues its
// patient's series by the first visit's code, which a serial typed in the old serial's box brings;
// a new visit's bill keeps its own yearly serial as the old one, and a stored visit the one it
// shows. A new visit shows the monthly serial its save gives, also a returning patient's. An empty
// disease, consultant and bill number are stored as one blank.
#include "year_numbering.h"

namespace outdoor {

namespace {

class FirstVisitSerialNumbering final : public SeriesNumbering
{
public:
    bool showsNextMonthly() const override { return true; }
    void saveRules(SaveRules &rules) const override
    {
        rules.blankAsSpace = true;
        rules.firstVisitSerial = true;
        rules.newVisitOwnSerial = true;
    }
};

} // namespace

std::unique_ptr<DeskNumbering> firstVisitSerialNumbering()
{
    return std::make_unique<FirstVisitSerialNumbering>();
}

} // namespace outdoor

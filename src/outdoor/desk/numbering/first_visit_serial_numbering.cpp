// The Ostrevy and dental desks (core::VisitNumbering::FirstVisitSerial): a visit continues its
// patient's series by the first visit's code, which a serial typed in the old serial's box brings;
// a new visit's bill keeps its own yearly serial as the old one, and a stored visit the one it
// shows. An empty disease, consultant and bill number are stored as one blank.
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
        rules.newVisitOwnSerial = true;
    }
};

} // namespace

std::unique_ptr<DeskNumbering> firstVisitSerialNumbering()
{
    return std::make_unique<FirstVisitSerialNumbering>();
}

} // namespace outdoor

// Finding on a desk that shows the numbers a new visit expects (core::VisitFinding::
// ExpectedSerial): by the yearly serial's number, as on the general desk, but a serial that names
// no visit starts a new entry only while the old serial's box holds the next free serial; a visit
// found shows its own monthly serial, which its save keeps. "<" needs a serial above 1.
#include "serial_finder.h"

#include <outdoor/desk/desk_steps.h>

namespace outdoor {

namespace {

class ExpectedSerialFinder final : public SerialFinder
{
public:
    kit::DocumentBrowse browsing(DeskHost &desk) const override
    {
        kit::DocumentBrowse browse = SerialFinder::browsing(desk);
        browse.previousNeedsANumber = true;
        return browse;
    }

protected:
    bool startsNewEntry(DeskHost &desk) const override { return expectedSerialIsNext(desk); }
};

} // namespace

std::unique_ptr<VisitFinder> expectedSerialFinder()
{
    return std::make_unique<ExpectedSerialFinder>();
}

} // namespace outdoor

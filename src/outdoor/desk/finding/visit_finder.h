#pragma once

#include <core/registry/outdoor_rules.h>
#include <kit/DocumentWindow.h>

#include <QString>

#include <memory>

namespace outdoor {

class DeskHost;

// How a serial typed at the outdoor desk finds its stored visit (the row's core::VisitFinding):
// the visit of the serial box shown, or a new entry opened for it; the visit a browsing step
// lands on; the browsing itself.
class VisitFinder
{
public:
    virtual ~VisitFinder() = default;

    // As the old-year box is entered, on a desk that looks a typed serial up then.
    virtual void oldYearEntered(DeskHost &desk) = 0;
    // The visit whose serial stands in the serial box, shown in view; where none is stored, a new
    // entry when the serial may start one, else the serial is told wrong and its box takes the
    // focus again (FindPatientToModify). False when the serial was told wrong.
    virtual bool findTyped(DeskHost &desk) = 0;
    // The visit the serial box names in the year given, shown; the desk cleared when there is
    // none (FindPatientNo).
    virtual void findNumber(DeskHost &desk, const QString &year) = 0;
    // How the browsing buttons walk the stored visits.
    virtual kit::DocumentBrowse browsing(DeskHost &desk) const = 0;
    // The desk was cleared for the next visit.
    virtual void cleared() {}
};

std::unique_ptr<VisitFinder> makeVisitFinder(core::VisitFinding finding);

// The implementations, one a way of finding.
std::unique_ptr<VisitFinder> yearSerialFinder();
std::unique_ptr<VisitFinder> expectedSerialFinder();
std::unique_ptr<VisitFinder> exactSerialFinder();
std::unique_ptr<VisitFinder> billChainFinder();
std::unique_ptr<VisitFinder> consultationFinder();

} // namespace outdoor

#pragma once

#include "desk_printing.h"

#include <optional>

namespace outdoor {

// The general desk's way (core::BillPrinting::Asked): Print shows where Save does not; it asks
// "Print Bill" and prints the visit on the desk once the print interval has passed (at once at the
// lab desk, on the raw printer or with no interval). A save asks "Print Bill" for its bill, a new
// visit with "Prescription" ticked going to the pad first; then the desk is cleared. The other
// ways change the steps they need.
class AskedPrinting : public DeskPrinting
{
public:
    void print(DeskHost &desk) override;
    void timerElapsed(DeskHost &desk) override;
    void afterMode(DeskHost &desk, int mode) const override;
    void afterSave(DeskHost &desk, const VisitIdentity &saved, bool newVisit) override;

protected:
    // The saved visit's bill, when the clerk asks for it.
    static void printSavedBill(DeskHost &desk, const VisitIdentity &saved);

private:
    std::optional<VisitIdentity> m_printing; // what the print timer prints
};

} // namespace outdoor

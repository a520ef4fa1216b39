#pragma once

#include <core/registry/outdoor_rules.h>
#include <outdoor/visit.h>

#include <memory>

namespace outdoor {

class DeskHost;

// What Print does at the outdoor desk and what a save prints (the row's core::BillPrinting); what
// a receipt is, is the row's receipt route.
class DeskPrinting
{
public:
    virtual ~DeskPrinting() = default;

    // Print pressed.
    virtual void print(DeskHost &desk) = 0;
    // The print timer ran out: the visit Print was pressed for prints.
    virtual void timerElapsed(DeskHost &desk) = 0;
    // After the steps of the mode's truth table: whether Print shows.
    virtual void afterMode(DeskHost &desk, int mode) const = 0;
    // After the save of the visit: what it prints, and the desk cleared for the next visit.
    virtual void afterSave(DeskHost &desk, const VisitIdentity &saved, bool newVisit) = 0;
};

std::unique_ptr<DeskPrinting> makeDeskPrinting(core::BillPrinting printing);

// The implementations, one a way of printing.
std::unique_ptr<DeskPrinting> askedPrinting();
std::unique_ptr<DeskPrinting> cardAfterSavePrinting();
std::unique_ptr<DeskPrinting> atOncePrinting();
std::unique_ptr<DeskPrinting> consultationPrinting();

} // namespace outdoor

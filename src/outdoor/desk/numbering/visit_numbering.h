#pragma once

#include <core/registry/outdoor_rules.h>
#include <outdoor/visit.h>

#include <memory>

namespace outdoor {

class DeskHost;

// How the outdoor desk numbers and saves a visit (the row's core::VisitNumbering): the numbers a
// cleared desk shows, the series a visit shown stays in, and what the save keeps.
class DeskNumbering
{
public:
    virtual ~DeskNumbering() = default;

    // Whether the cleared desk shows the numbers a new visit is expected to get.
    virtual bool showsExpectedNumbers() const = 0;
    // Whether a new patient's visit, once the patient is taken, shows the monthly serial its save
    // gives (a returning patient's visit always does).
    virtual bool showsNextMonthly() const { return showsExpectedNumbers(); }
    // As the desk is cleared for the next visit.
    virtual void cleared(DeskHost &desk) const = 0;
    // A stored visit shown on the desk.
    virtual void shown(DeskHost &desk, const StoredVisit &stored) const = 0;
    // The visit as the desk hands it to the save.
    virtual void prepare(DeskHost &desk, Visit &visit) const = 0;
    // What the save keeps.
    virtual void saveRules(SaveRules &rules) const = 0;
};

std::unique_ptr<DeskNumbering> makeDeskNumbering(core::VisitNumbering numbering);

// The implementations, one a way of numbering.
std::unique_ptr<DeskNumbering> yearNumbering();
std::unique_ptr<DeskNumbering> cashReceiptNumbering();
std::unique_ptr<DeskNumbering> firstVisitSerialNumbering();
std::unique_ptr<DeskNumbering> everyYearNumbering();
std::unique_ptr<DeskNumbering> billNumbering();
std::unique_ptr<DeskNumbering> blankNamesNumbering();
std::unique_ptr<DeskNumbering> consultationNumbering();

} // namespace outdoor

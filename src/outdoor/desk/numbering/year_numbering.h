#pragma once

#include "visit_numbering.h"

namespace outdoor {

// The general desk's way (core::VisitNumbering::OfYear): the save draws the visit's numbers within
// the financial year and keeps the visit's own yearly serial as its header's SnoOldYear; the
// cleared desk shows no numbers. The other ways change the steps they need.
class YearNumbering : public DeskNumbering
{
public:
    bool showsExpectedNumbers() const override { return false; }
    void cleared(DeskHost &desk) const override;
    void shown(DeskHost &desk, const StoredVisit &stored) const override;
    void prepare(DeskHost &desk, Visit &visit) const override;
    void saveRules(SaveRules &rules) const override;

protected:
    // The numbers the next visit expects shown on the cleared desk (its save draws its own).
    static void showExpectedNumbers(DeskHost &desk);
    // The visit shown stays in its series: the old serial's box shows the series' first serial.
    static void showSeries(DeskHost &desk, const StoredVisit &stored);
    // A returning patient's visit, or a stored one, keeps its series' first serial and code; a
    // first visit carries its own, drawn at the save, whatever numbers the desk showed.
    static void keepSeries(const DeskHost &desk, Visit &visit);
};

// The ways that keep a visit in its patient's series: the series' first yearly serial in the old
// serial's box and as a revisit's SnoOldYear.
class SeriesNumbering : public YearNumbering
{
public:
    void shown(DeskHost &desk, const StoredVisit &stored) const override
    {
        showSeries(desk, stored);
    }
    void prepare(DeskHost &desk, Visit &visit) const override { keepSeries(desk, visit); }
};

} // namespace outdoor

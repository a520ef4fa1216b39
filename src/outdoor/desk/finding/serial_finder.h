#pragma once

#include "visit_finder.h"

#include <outdoor/visit.h>

#include <QSqlDatabase>

#include <optional>

namespace outdoor {

// Finding by the yearly serial's number in the year of the year box (core::VisitFinding::OfYear):
// a serial that names no visit starts a new entry when it is the next free one of the current
// year; the browsing buttons walk the bill headers of the year. The other ways of finding a
// serial change the steps they need.
class SerialFinder : public VisitFinder
{
public:
    void oldYearEntered(DeskHost &desk) override;
    bool findTyped(DeskHost &desk) override;
    void findNumber(DeskHost &desk, const QString &year) override;
    kit::DocumentBrowse browsing(DeskHost &desk) const override;

protected:
    // The stored visit the serial box names; throws db::Error.
    virtual std::optional<VisitIdentity> typedVisit(DeskHost &desk, const QSqlDatabase &db) const;
    // Whether a serial that names no visit opens a new entry for it; throws db::Error.
    virtual bool startsNewEntry(DeskHost &desk) const;
    // After the visit found is shown, before the desk goes to view; throws db::Error.
    virtual void shown(DeskHost &desk) const;
};

} // namespace outdoor

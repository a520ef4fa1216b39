#pragma once

#include <QString>

#include <memory>

namespace core {
struct OpenFor;
}

namespace indoor {

class BillHost;

// How a bill window is opened: the financial year it works in, and the routes its openers may
// take. One implementation per way the windows differ.
class BillOpening
{
public:
    virtual ~BillOpening() = default;

    // The financial year the window numbers, browses and loads bills in; empty: the current one.
    virtual QString year(const core::OpenFor &openFor) const = 0;
    // The route an opener's request takes; a request the window has no route for leaves it as
    // the menu opens it.
    virtual void open(BillHost &host, const core::OpenFor &openFor) const = 0;
};

// From the menu, or by the bed map's Bill for the patient in a bed; in the current year.
std::shared_ptr<const BillOpening> openedFromTheMenuOrABed();
// By a statement's bill line, for that one bill of its year.
std::shared_ptr<const BillOpening> openedForOneBill();

} // namespace indoor

#pragma once

#include <memory>

namespace core {
struct OpenFor;
}

namespace indoor {

class AdmissionHost;

// How an admission window is opened: the routes its openers may take, and what the window keeps
// of them. One implementation per way the windows differ.
class AdmissionOpening
{
public:
    virtual ~AdmissionOpening() = default;

    // As the window loads, before any opening.
    virtual void setUp(AdmissionHost &) const {}
    // The route an opener's request takes; a request the window has no route for leaves it as
    // the menu opens it.
    virtual void open(AdmissionHost &window, const core::OpenFor &openFor) const = 0;
    // What emptying the screen does with the ward and the bed (where no bed was fixed).
    virtual void emptied(AdmissionHost &window) const = 0;
};

// Every route: the bed map's Discharge and Admit, an outdoor desk's Admit and a patient search's
// row.
std::shared_ptr<const AdmissionOpening> openedByEveryRoute();
// As from the menu, but for the bed map's Discharge.
std::shared_ptr<const AdmissionOpening> openedAsFromTheMenu();
// For the one stay a patient search found, for the window's whole life: the ward and bed stay
// as the stay has them.
std::shared_ptr<const AdmissionOpening> openedForOneStay();

} // namespace indoor

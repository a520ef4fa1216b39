#pragma once

#include <core/registry/outdoor_rules.h>
#include <kit/DocumentWindow.h>

#include <memory>

class QFormLayout;
class QLayout;

namespace outdoor {

class DeskHost;

// How the outdoor desk's window is arranged beyond its layout data (the row's
// core::DeskArrangement): the kit's description of its header, commands and modes, the controls
// and events of its own, where the serials and the remark stand, and its Tab order.
class WindowArrangement
{
public:
    virtual ~WindowArrangement() = default;

    // The kit's description of the window.
    virtual kit::DocumentDescription description(const core::OutdoorRules &rules) const = 0;
    // The arrangement's own controls and events, once the shared ones are made.
    virtual void build(DeskHost &desk) = 0;
    // The serial frames (with the date and the time) placed in the top frame.
    virtual void placeSerials(QFormLayout *top, QLayout *serials) const = 0;
    // Whether the remark stands with the patient, before the charges (else under both).
    virtual bool remarkWithPatient() const = 0;
    // What the arrangement shows and hides once the window is laid out.
    virtual void laidOut(DeskHost &desk) const = 0;
    virtual void tabOrder(DeskHost &desk) const = 0;
    // As the window loads.
    virtual void loaded(DeskHost &desk) const = 0;
    // Whether Enter in the referring doctor's box only chooses from the doctor list shown.
    virtual bool enterPicksReferringDoctor() const = 0;
    // The entry was cancelled, or the desk cleared after a save.
    virtual void entryCancelled() = 0;
};

std::unique_ptr<WindowArrangement> makeWindowArrangement(core::DeskArrangement arrangement);

// The implementations, one a way of arranging the window.
std::unique_ptr<WindowArrangement> outdoorArrangement();
std::unique_ptr<WindowArrangement> cashReceiptArrangement();
std::unique_ptr<WindowArrangement> consultationArrangement();

} // namespace outdoor

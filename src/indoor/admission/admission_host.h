#pragma once

#include <QString>

namespace core {
struct OpenFor;
}

namespace indoor {

// What the admission window does when its behaviours ask: the routes by which it opens, what
// emptying does with the ward and bed, and the steps of the admission a look-up that finds no
// stay begins.
class AdmissionHost
{
public:
    virtual ~AdmissionHost() = default;

    // The bed map's Discharge: the stay in the bed given, in discharge mode.
    virtual void dischargeFromBed(const core::OpenFor &openFor) = 0;
    // An outdoor desk's Admit: a new admission of its visit's patient, under its patient code.
    virtual void admitFromVisit(const core::OpenFor &openFor) = 0;
    // A row of a patient search: the stay of that IPD number in its own year, shown.
    virtual void showStayOfYear(const core::OpenFor &openFor) = 0;
    // The bed map's Admit: a new admission to the bed given, the ward and bed fixed.
    virtual void admitToBed(const core::OpenFor &openFor) = 0;
    // The stay a patient search found, by its patient code and year (else its IPD number).
    virtual void showFoundStay(const core::OpenFor &openFor) = 0;
    // For the whole life of the window, the conditions of a window opened for one admitted stay
    // hold.
    virtual void serveOneStay() = 0;

    virtual void emptyWardAndBed() = 0;

    // The registration number typed, as it stands.
    virtual QString typedRegNo() const = 0;
    // The patient of the outdoor visit the registration number names, copied into the window.
    virtual void copyVisit() = 0;
    // A new admission, where the user may admit.
    virtual void startAdmission() = 0;
    // Back to the registration number, for one to be typed.
    virtual void askForRegNo() = 0;
};

} // namespace indoor

#pragma once

#include <kit/DocumentWindow.h>

#include <memory>

class QWidget;

namespace indoor {

// Whether an admission window lets the admission date be changed: while a stay is admitted or
// changed, and once the look-up of the numbers typed has run. One implementation per way the
// windows differ.
class AdmissionDate
{
public:
    virtual ~AdmissionDate() = default;

    // The date frame while a stay is admitted or changed.
    virtual kit::ModeStep::State whileAdmitting() const = 0;
    // The look-up the date box runs as it gains the focus has run.
    virtual void lookedUp(QWidget *dateFrame, QWidget *window) const = 0;
};

// The date is the day the look-up ran on: it closes once the look-up ran, and a change keeps it.
std::shared_ptr<const AdmissionDate> dateFixedByTheLookUp();
// The date stays open while a stay is admitted or changed, and after the look-up.
std::shared_ptr<const AdmissionDate> dateLeftOpen();

} // namespace indoor

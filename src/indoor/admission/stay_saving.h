#pragma once

#include "admission_store.h"

#include <memory>

class QWidget;

namespace indoor {

// How an admission window saves a new stay: the name as it is stored, and what follows the save
// of an admission (or of the change of a stay still in). One implementation per way the windows
// differ.
class StaySaving
{
public:
    virtual ~StaySaving() = default;

    // The name of a patient admitted is stored in capitals; else as typed.
    virtual bool namesInCapitals() const = 0;
    // What follows the save of the stay shown in `window`; the bed maps learn of it first.
    virtual void followAdmission(const Admission &admission, const QWidget &window) const = 0;
};

// Names in capitals, and the advance receipt taken at once where the receipt window is part of
// the program.
std::shared_ptr<const StaySaving> savedWithAdvanceReceipt();
// Names as typed (in the Hindi font), and the question "Print Bill", whose Yes prints the
// edition-12 admission ticket with the category the window shows.
std::shared_ptr<const StaySaving> savedWithTicket();

} // namespace indoor

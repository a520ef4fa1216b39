#pragma once

#include <memory>

namespace indoor {

class BillHost;

// What a bill window prints: the question after a save, and its Print command. One
// implementation per way the windows differ.
class BillPrinting
{
public:
    virtual ~BillPrinting() = default;

    // After a save, before the window moves on, so that the bill just saved prints.
    virtual void afterSave(BillHost &host) const = 0;
    // The Print command, where the window's layout has one.
    virtual void printCommand(BillHost &host) const = 0;
};

// The bill as report 31, "Print Indoor Bill" answered Yes by default where the edition says so;
// Print asks the same question, once a bill number is given.
std::shared_ptr<const BillPrinting> printedAsReport();
// The stored bill by the report engine, "Print Indoor Bill" answered No by default; Print prints
// it at once when a number and a name are given.
std::shared_ptr<const BillPrinting> printedByTheEngine();

} // namespace indoor

/*
 * Turns a row's printing rule into the object that carries it out; Asked, like a value outside the
 * enumeration, ends at askedPrinting.
 */
#include "desk_printing.h"

namespace outdoor {

std::unique_ptr<DeskPrinting> makeDeskPrinting(core::BillPrinting printing)
{
    using core::BillPrinting;
    switch (printing) {
    case BillPrinting::CardAfterSave:
        return cardAfterSavePrinting();
    case BillPrinting::AtOnce:
        return atOncePrinting();
    case BillPrinting::Consultation:
        return consultationPrinting();
    case BillPrinting::Asked:
        break;
    }
    return askedPrinting();
}

} // namespace outdoor

/*
 * Turns the numbering a desk's rules name into the object that carries it out, which the caller
 * then owns.
 */
#include "visit_numbering.h"

namespace outdoor {

std::unique_ptr<DeskNumbering> makeDeskNumbering(core::VisitNumbering numbering)
{
    using core::VisitNumbering;
    switch (numbering) {
    case VisitNumbering::CashReceipt:
        return cashReceiptNumbering();
    case VisitNumbering::FirstVisitSerial:
        return firstVisitSerialNumbering();
    case VisitNumbering::EveryYear:
        return everyYearNumbering();
    case VisitNumbering::BillNumbers:
        return billNumbering();
    case VisitNumbering::BlankNames:
        return blankNamesNumbering();
    case VisitNumbering::Consultation:
        return consultationNumbering();
    // The plain yearly way also serves a value outside the enumerators, so the result is never
    // null.
    case VisitNumbering::OfYear:
        break;
    }
    return yearNumbering();
}

} // namespace outdoor

/*
 * Maps the type code of a bill line to the outdoor total it counts in; a missing code counts as a
 * procedure, an unlisted one nowhere.
 */
#include "day_totals.h"

namespace core {

OutdoorTotal outdoorTotalOf(std::optional<int> typeCode)
{
    if (!typeCode)
        return OutdoorTotal::Procedure;
    switch (*typeCode) {
    case 3: // doctor's visit
    case 7: // registration fee
        return OutdoorTotal::DrVisit;
    case 1:  // procedure
    case 10: // vaccination
        return OutdoorTotal::Procedure;
    case 4:
        return OutdoorTotal::Investigation;
    default:
        return OutdoorTotal::None;
    }
}

} // namespace core

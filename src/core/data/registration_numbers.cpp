/*
 * Names the table and the column from which each of the two registration numbers is drawn.
 */
#include "registration_numbers.h"

using namespace Qt::StringLiterals;

namespace core {

platform::db::SerialDraw registrationCodeDraw()
{
    return {u"Registration"_s, u"Code"_s};
}

platform::db::SerialDraw registrationNoDraw()
{
    return {u"Registration"_s, u"RegistrationNo"_s};
}

} // namespace core

/*
 * Both marks show only while the calling thread's gintCoCode is 1.
 */
#include "editions.h"

#include "globals.h"

namespace core {

bool showsDoctorSpecialityMarks()
{
    return globals().gintCoCode == 1;
}

bool showsProcedureFixedRate()
{
    return globals().gintCoCode == 1;
}

} // namespace core

#include "globals.h"

namespace core {

Globals &globals()
{
    static Globals state;
    return state;
}

} // namespace core

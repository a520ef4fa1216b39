#include "tables.h"

#include <platform/db/schema.h>

using namespace Qt::StringLiterals;

namespace masters {

void declareTables()
{
    using namespace platform::db;
    declare({});
}

} // namespace masters

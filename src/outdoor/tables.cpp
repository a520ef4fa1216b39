#include "tables.h"

#include <platform/db/schema.h>

using namespace Qt::StringLiterals;

namespace outdoor {

void declareTables()
{
    using namespace platform::db;
    declare({});
}

} // namespace outdoor

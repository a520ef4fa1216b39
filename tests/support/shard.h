#pragma once

#include <QtGlobal>

namespace support {

// A long test's rows may be run by several runs of its program side by side: CTest hands each
// run its share as HOSPITAL_TEST_SHARD, "k/n" (the k-th of n, from 1). Whether the row at this
// index (in the order the rows are made) is this run's; without a share every row is.
bool takesRow(qsizetype index);

} // namespace support

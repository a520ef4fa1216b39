#pragma once

#include "collection_store.h"

namespace reports {
struct FeederQuery;
}

// The statement of the investigation charges by diagnostic centre.
namespace reports::collections {

// Every diagnostic centre by name, each with its investigation lines of the period: the outdoor
// lines carrying its code (any type, any year), then the indoor investigation lines of the
// current year's bills. A line meets its bill by serial and year; a centre without lines comes
// once with empty line fields. Fields: CentreCode, CentreName, CentreKey, Section (1 outdoor,
// 2 indoor), K1 to K3 (the order within a section), BillText, DateText, Patient, Investigation,
// Amount.
FeederQuery centreLinesQuery(const CollectionPeriod &period);

} // namespace reports::collections

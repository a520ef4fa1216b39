#pragma once

#include "collection_store.h"

namespace reports {
struct FeederQuery;
}

// The statements of the indoor register and the day-wise indoor bill detail.
namespace reports::collections {

// The stays admitted in the period, whatever their year, each with what the patient has paid
// less refunds up to now (receipts above 0 less every refund): Serial, Name, DayKey, DateText,
// Age, AgePeriod, Address, DiseaseName, Fee; by day. Receipts and refunds are summed for the
// stays of the period by one grouped query each, planned to finish soonest.
FeederQuery indoorRegisterQuery(const CollectionPeriod &period);

// The stays admitted in the period with their ward: IPDNo, RegNo, Ward, Name, FHName, Address,
// Sex, DateText, AdmTimeHr, AdmTimeMin; by day and number.
FeederQuery indoorRegisterByUnitQuery(const CollectionPeriod &period);

// The bills of the period of the current year by number, each line split into charges: BillNo,
// DayKey, DateText, Patient, Registration, Bed, Theatre, Other, BillTotal.
FeederQuery indoorBillDetailQuery(const CollectionPeriod &period);

} // namespace reports::collections

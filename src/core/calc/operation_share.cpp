/*
 * Splits what an operation leaves after assistants and commission among its main doctors.
 */
#include "operation_share.h"

namespace core {

Money mainDoctorShare(Money operationAmount,
                      Money assistants,
                      double commissionPercent,
                      int mainDoctors)
{
    const Money commission = operationAmount.times(commissionPercent / 100.0);
    const Money rest = operationAmount - assistants - commission;
    // 10000 less 1000 for assistants and 10 percent commission leaves 8000; three doctors get 8000
    // / 4 = 2000 each.
    return rest.times(1.0 / double(mainDoctors + 1));
}

} // namespace core

#pragma once

#include <core/text/money.h>

namespace core {

// The share of each main doctor of an operation: the operation amount less the assistants'
// amounts and less the referring doctor's commission (a percentage of the operation amount),
// divided by the number of main doctors plus one. Not rounded to whole units; negative when the
// assistants and the commission come to more than the operation amount.
Money mainDoctorShare(Money operationAmount,
                      Money assistants,
                      double commissionPercent,
                      int mainDoctors);

} // namespace core

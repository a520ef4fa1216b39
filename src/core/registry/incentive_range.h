#pragma once

#include <QDate>

namespace core {

// The incentive rows a user chose to see: by serial number or by discharge date, both ends
// included.
struct IncentiveRange
{
    bool bySerial = false;
    bool byDate = false;
    double fromSlNo = 0;
    double toSlNo = 0;
    QDate fromDate;
    QDate toDate;
};

// What the incentive window is handed by the selection dialog that chose the range.
class IncentiveRangeSource
{
public:
    virtual ~IncentiveRangeSource() = default;
    virtual IncentiveRange incentiveRange() const = 0;
};

} // namespace core

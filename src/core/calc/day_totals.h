#pragma once

#include <core/text/money.h>

#include <optional>

namespace core {

// The money taken and paid out on one day, as the day-collection panel shows it.
struct DayTotals
{
    Money drVisit; // "Outdoor:"
    Money indoor;
    Money procedure;
    Money investigation;
    Money otherIncome;
    Money medicine;
    Money expense;
    Money outdoorRefund;
    Money indoorRefund;
    Money lab;

    // "Total:" (medicine and lab are not part of it).
    Money total() const { return drVisit + indoor + procedure + investigation + otherIncome; }
    // "(-) Refund:"
    Money refund() const { return outdoorRefund + indoorRefund; }
    // "Net Total:"
    Money netTotal() const { return total() - expense - refund(); }
};

// The outdoor total a charge line counts in, by its bill line type (nothing: an empty type,
// which the day panel and the procedure summary count as a procedure; the statements that
// select lines by their class read typed lines only).
enum class OutdoorTotal { DrVisit, Procedure, Investigation, None };
OutdoorTotal outdoorTotalOf(std::optional<int> typeCode);

} // namespace core

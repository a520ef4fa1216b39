/*
 * Works out bed numbers, bed names and the changes a new range means for a room's beds. Nothing
 * here touches the database: planBeds only returns a plan, which generateBeds carries out.
 */
#include "bed_generation.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace masters {

std::optional<int> bedNumber(double value)
{
    const double rounded = std::nearbyint(value); // the default rounding: halves to even
    // The limits are -32768 and 32767, tested after rounding: 32767.4 passes as 32767, while
    // 32767.5 becomes 32768 and is refused. NaN would pass both comparisons, hence isfinite.
    if (!std::isfinite(rounded) || rounded > highestBedNumber || rounded < -highestBedNumber - 1)
        return std::nullopt;
    return int(rounded);
}

QString bedName(const QString &roomName, int bedNo)
{
    // The sign is put before the padding: -7 in GEN gives "GEN-07".
    const QString number = QString::number(std::abs(bedNo)).rightJustified(2, u'0');
    return roomName + (bedNo < 0 ? u"-"_s : QString()) + number;
}

BedPlan planBeds(const QList<ExistingBed> &bedsByNumber, int first, int last)
{
    BedPlan plan;
    int next = first;
    // Beds are matched by position, not by their old number: beds 1, 2, 3 with the range 5 to 6
    // become 5, 6 and hidden. With first above last every bed is hidden and none is added.
    for (const auto &bed : bedsByNumber) {
        if (next <= last) {
            plan.kept.append({bed.code, next});
            ++next;
            continue;
        }
        plan.hidden.append(bed.code);
        if (bed.full)
            plan.occupiedHidden.append(bed.name);
    }
    for (; next <= last; ++next)
        plan.added.append(next);
    return plan;
}

} // namespace masters

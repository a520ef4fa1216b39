#include "bed_events.h"

namespace core {

BedEvents &bedEvents()
{
    static BedEvents events;
    return events;
}

void notifyBedsChanged()
{
    emit bedEvents().bedsChanged();
}

} // namespace core

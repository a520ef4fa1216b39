#pragma once

#include "bed_map_window.h"

namespace core {
struct BedMapLayout;
}

namespace indoor {

// The bed map of an edition with a ward layout of its own: the layout's frames and bed buttons,
// read from the layout data of the window's name.
class FixedBedMap final : public BedMapWindow
{
    Q_OBJECT

public:
    explicit FixedBedMap(const core::BedMapLayout &layout, QWidget *parent = nullptr);
};

} // namespace indoor

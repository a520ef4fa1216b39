/*
 * Builds a bed map from layout data: ward frames with their bed buttons, then the foot of the
 * panel and, where the layout has one, the close button. Painting and presses are left to
 * BedMapWindow.
 */
#include "fixed_bed_map.h"

#include <core/registry/bed_layouts.h>
#include <core/registry/windows.h>
#include <platform/ui/flexgrid.h>

#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace indoor {

namespace {

QGroupBox *wardFrame(const core::BedLayoutFrame &ward, QWidget *window)
{
    QGroupBox *frame =
        bedFrame(ward.caption, ward.colour, ward.captionColour, window, ward.boldCaption);
    // A frame captioned "Ward 1" is named "fraWard1"; the caption is copied because remove()
    // changes the string it works on.
    frame->setObjectName(u"fra"_s + QString(ward.caption).remove(u' '));
    frame->setGeometry(pixels(ward.place));
    frame->setVisible(ward.visible);
    return frame;
}

} // namespace

FixedBedMap::FixedBedMap(const core::BedMapLayout &layout, QWidget *parent)
    : BedMapWindow(parent)
{
    setObjectName(layout.window);
    core::setFormName(this, layout.window);
    setFixedSize(layout.client / platform::ui::twipsPerPixel);
    for (const auto &ward : layout.frames) {
        QGroupBox *frame = wardFrame(ward, this);
        for (const auto &bed : ward.buttons)
            addBedButton(frame, bed.array, bed.index, bed.caption, bed.place);
    }
    addToolTip(layout.tipFrame, layout.tipText);
    if (layout.closeButton)
        addCloseButton(*layout.closeButton);
    // Comes last, since it colours the buttons added above.
    FillEmptyFullPictureOnRoom();
}

} // namespace indoor

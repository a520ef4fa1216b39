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
    auto *frame = new QGroupBox(ward.caption, window);
    frame->setObjectName(u"fra"_s + QString(ward.caption).remove(u' '));
    frame->setGeometry(pixels(ward.place));
    frame->setStyleSheet(u"QGroupBox { background-color: %1; border: 1px solid %1; margin-top: 0px;"
                         " padding-top: 0px; } QGroupBox::title { color: %2; subcontrol-origin:"
                         " padding; left: 6px; top: 0px; %3 }"_s.arg(
                             ward.colour.name(),
                             ward.captionColour.name(),
                             ward.boldCaption ? u"font: bold 9.75pt;"_s : QString())
                         + bedButtonRules());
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
    FillEmptyFullPictureOnRoom();
}

} // namespace indoor

#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

// The fixed bed-map layouts of the editions, as data: the window named in the edition table's
// bedMapWindow column, its ward frames and the bed buttons in them. Positions and sizes are in
// twips: frames within the window's client area, buttons within their frame.
namespace core {

struct BedLayoutButton
{
    QString array; // the button array ("cmdNICU"); a button shows the bed the array's index finds
    int index = 0;
    QString caption;
    QRect place;
};

struct BedLayoutFrame
{
    QString caption;
    QRect place;
    QColor colour;
    QColor captionColour{0, 0, 255};
    bool boldCaption = false; // bold 9.75-point caption
    bool visible = true;
    QList<BedLayoutButton> buttons;
};

struct BedMapLayout
{
    QString window;
    QSize client;
    std::optional<QPoint> closeButton; // the "X" at the top right, where the layout has one
    QList<BedLayoutFrame> frames;
    QRect tipFrame;
    QRect tipText; // within tipFrame
};

// The fixed layout of a bed-map window; nullptr for a window without one (the general map).
const BedMapLayout *bedMapLayout(const QString &window);
QStringList fixedBedMapWindows();

} // namespace core

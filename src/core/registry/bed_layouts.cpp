/*
 * Holds the fixed bed maps as data, one per window name: coloured frames, the buttons inside them
 * and the place of the tip area. Each edition function builds one map with the helpers row, at and
 * frame, which place buttons by the frame's width and a common margin. layouts() collects the maps
 * in a table on first use; bedMapLayout and fixedBedMapWindows only read it. Buttons are placed
 * from the corner of their frame and frames from that of the window. An array name and an index
 * identify a button, and the caption is just the text on it.
 */
#include "bed_layouts.h"

#include <QHash>

#include <numeric>

using namespace Qt::StringLiterals;

namespace core {

namespace {

const QColor brown(128, 64, 0);
const QColor darkRed(192, 0, 0);
const QColor purple(128, 0, 128);
const QColor green(0, 128, 0);
const QColor lightBlue(128, 128, 255);
const QColor cyan(0, 255, 255);
const QColor red(255, 0, 0);
const QColor salmon(255, 128, 128);
const QColor lightGrey(224, 224, 224);

// The space kept free at both ends of a row. Each edition uses row, so a change here moves buttons
// in all of them.
constexpr int margin = 120;

struct Size
{
    int width;
    int height;
};
constexpr Size small{615, 375};
constexpr Size normal{975, 375};
constexpr Size narrow{855, 375};
constexpr Size tall{495, 735};

// A row of buttons at a top within a frame of a width, spread from edge to edge.
QList<BedLayoutButton> row(const QString &array,
                           int frameWidth,
                           int top,
                           const QList<std::pair<int, Size>> &buttons,
                           const QStringList &captions = {})
{
    const int total =
        std::accumulate(buttons.cbegin(), buttons.cend(), 0, [](int sum, const auto &b) {
            return sum + b.second.width;
        });
    const int count = int(buttons.size());
    // What the widths leave between the margins is shared equally among the gaps. Seven buttons of
    // 615 in a frame of 5895 leave 5895 - 240 - 4305 = 1350, so six gaps of 225: the first button
    // starts at 120 and the last ends at 5775. A lone button has no gap, and the test avoids
    // dividing by zero. Buttons too wide for the frame would get a negative gap and overlap.
    const int gap = count > 1 ? (frameWidth - 2 * margin - total) / (count - 1) : 0;
    QList<BedLayoutButton> placed;
    int left = margin;
    for (int i = 0; i < count; ++i) {
        const auto &[index, size] = buttons.at(i);
        // Captions go by position in the row, not by index. A position past the end of the list
        // shows the index, so the list may be left out or be shorter than the row.
        const QString caption = i < captions.size() ? captions.at(i) : QString::number(index);
        placed.append({array, index, caption, QRect(left, top, size.width, size.height)});
        left += size.width + gap;
    }
    return placed;
}

// Buttons from..to of one size in a row.
QList<BedLayoutButton>
row(const QString &array, int frameWidth, int top, int from, int to, Size size)
{
    // Both ends count, 1 to 7 giving seven buttons; a range that ends before it starts gives an
    // empty row. The placing is left to the other overload.
    QList<std::pair<int, Size>> buttons;
    for (int index = from; index <= to; ++index)
        buttons.append({index, size});
    return row(array, frameWidth, top, buttons);
}

// One button at a place of its own.
BedLayoutButton
at(const QString &array, int index, int left, int top, Size size, QString caption = {})
{
    if (caption.isEmpty())
        caption = QString::number(index);
    return {array, index, caption, QRect(left, top, size.width, size.height)};
}

// The left of a button standing at the right edge of a frame.
int rightOf(int frameWidth, Size size)
{
    // In a frame 2415 wide, a button of 495 starts at 1800 and ends at 2295, 120 short of the
    // edge.
    return frameWidth - margin - size.width;
}

// Leaves bold caption, caption colour and visibility at the defaults of BedLayoutFrame; editions
// that differ change them on the returned value.
BedLayoutFrame
frame(const QString &caption, QRect place, QColor colour, QList<BedLayoutButton> buttons)
{
    BedLayoutFrame f;
    f.caption = caption;
    f.place = place;
    f.colour = colour;
    f.buttons = std::move(buttons);
    return f;
}

BedLayoutFrame boldFrame(BedLayoutFrame f)
{
    f.boldCaption = true;
    return f;
}

// The text is 240 narrower than the tip area, which leaves 120 free on each side.
const QRect wideTip(240, 0, 5895, 1095);
const QRect wideTipText(120, 240, 5655, 735);

// Relies on wideTip having its top at 0, since translated adds to the old place: tipAt(4920) is
// {240, 4920, 5895, 1095}.
QRect tipAt(int top)
{
    return wideTip.translated(0, top);
}

// clang-format off
BedMapLayout edition1()
{
    // The SP buttons are cmdSP 1 to 6 but show SD1A to SD3B, so a caption does not tell which
    // array a button belongs to.
    BedMapLayout l{u"frmRoomFrontPage"_s, {6390, 7185}, QPoint(6120, 0), {}, tipAt(6000), wideTipText};
    l.frames << frame(u"NICU"_s, {240, 0, 5895, 1215}, brown,
                      row(u"cmdNICU"_s, 5895, 240, 1, 7, small) + row(u"cmdNICU"_s, 5895, 720, 8, 14, small))
             << frame(u"ICU"_s, {240, 1320, 5895, 1215}, darkRed,
                      row(u"cmdICU"_s, 5895, 240, 1, 4, small) + row(u"cmdICU"_s, 5895, 720, 5, 7, small))
             << frame(u"GW"_s, {240, 2640, 2655, 1695}, purple,
                      row(u"cmdGW"_s, 2655, 240, 1, 3, tall) + row(u"cmdGW"_s, 2655, 1200, 4, 5, normal))
             << frame(u"LR"_s, {3480, 2640, 2655, 1695}, purple, row(u"cmdLR"_s, 2655, 600, 1, 4, tall))
             << frame(u"SD"_s, {600, 4440, 5055, 735}, green, [] {
                    // row gives its buttons one array name, but these three are each index 1 of an
                    // array of their own. The second and third are therefore renamed afterwards,
                    // and captions are passed because the index would show 1 on all three.
                    auto buttons = row(u"cmdSD1"_s, 5055, 240, {{1, normal}, {1, narrow}, {1, normal}},
                                       {u"1"_s, u"2"_s, u"3"_s});
                    buttons[1].array = u"cmdSD2"_s;
                    buttons[2].array = u"cmdSD3"_s;
                    return buttons;
                }())
             << frame(u"SP"_s, {240, 5280, 5895, 735}, lightBlue,
                      row(u"cmdSP"_s, 5895, 240, {{1, small}, {2, small}, {3, small}, {4, small}, {5, small}, {6, small}},
                          {u"SD1A"_s, u"SD1B"_s, u"SD2A"_s, u"SD2B"_s, u"SD3A"_s, u"SD3B"_s}));
    return l;
}

// The second NICU row runs 5, 7, 6, 8 from left to right, which is why it lists its pairs instead
// of using a range. The tip area starts at 4920, 105 below the end of the lowest frames at 4815.
BedMapLayout edition2()
{
    BedMapLayout l{u"frmRoomFrontPageZobrakZazuvu"_s, {6390, 6180}, std::nullopt, {}, tipAt(4920), wideTipText};
    l.frames << frame(u"NICU"_s, {240, 0, 5895, 1215}, brown,
                      row(u"cmdNICU"_s, 5895, 240, 1, 4, normal)
                          + row(u"cmdNICU"_s, 5895, 720, {{5, normal}, {7, normal}, {6, normal}, {8, normal}}))
             << frame(u"ICU"_s, {240, 1320, 5895, 735}, darkRed, row(u"cmdICU"_s, 5895, 240, 1, 3, normal))
             << frame(u"Paed"_s, {240, 2160, 5895, 735}, lightBlue, row(u"cmdPaed"_s, 5895, 240, 1, 4, normal))
             << frame(u"Gyn"_s, {240, 3120, 5895, 855}, purple, row(u"cmdGyn"_s, 5895, 360, 1, 4, normal))
             << frame(u"SD"_s, {240, 4080, 2655, 735}, green, row(u"cmdSD"_s, 2655, 240, {{1, normal}, {2, narrow}}))
             << frame(u"Dlx"_s, {3480, 4080, 2655, 735}, cyan, row(u"cmdDlx"_s, 2655, 240, {{1, normal}, {2, narrow}}));
    return l;
}

// CCU uses a width of its own: six buttons of 735 take 4410 of the 5655 between the margins and
// leave gaps of 249.
BedMapLayout edition3()
{
    BedMapLayout l{u"frmRoomFrontPageCalvenorZadadi"_s, {6390, 5565}, std::nullopt, {}, tipAt(4320), wideTipText};
    l.frames << frame(u"PR"_s, {240, 120, 5895, 1215}, brown,
                      row(u"cmdPR"_s, 5895, 240, 1, 5, narrow) + row(u"cmdPR"_s, 5895, 720, 6, 10, narrow))
             << frame(u"GW"_s, {240, 1560, 5895, 735}, purple, row(u"cmdGW"_s, 5895, 240, 1, 4, normal))
             << frame(u"NC"_s, {600, 2520, 5175, 735}, green,
                      row(u"cmdNC"_s, 5175, 240, {{1, narrow}, {2, narrow}, {3, normal}}))
             << frame(u"CCU"_s, {240, 3480, 5895, 735}, lightBlue, row(u"cmdCCU"_s, 5895, 240, 1, 6, {735, 375}));
    return l;
}

BedMapLayout edition4()
{
    BedMapLayout l{u"frmRoomFrontPageWistrelHospitalAndResearchCenter"_s, {6390, 5640}, std::nullopt, {},
                   tipAt(4440), wideTipText};
    // FWI has four buttons where the other wards have three. Four of the small size would leave
    // gaps of only 25 in a frame of 2775; at 495 wide the gaps are 185.
    const Size slim{495, 375};
    l.frames << frame(u"Casualty"_s, {240, 0, 5895, 735}, brown, row(u"cmdCasualty"_s, 5895, 240, 1, 2, normal))
             << frame(u"ICU"_s, {240, 840, 5895, 735}, darkRed, row(u"cmdICU"_s, 5895, 240, 1, 3, normal))
             << frame(u"SD"_s, {240, 1680, 2655, 735}, green, row(u"cmdSD"_s, 2655, 240, {{1, normal}, {2, narrow}}))
             << frame(u"Dlx"_s, {3360, 1680, 2655, 735}, cyan, row(u"cmdDlx"_s, 2655, 240, {{1, normal}, {2, narrow}}))
             << frame(u"MWI"_s, {240, 2520, 2775, 855}, purple, row(u"cmdMWI"_s, 2775, 360, 1, 3, small))
             << frame(u"MWII"_s, {3360, 2520, 2775, 855}, red, row(u"cmdMWII"_s, 2775, 360, 1, 3, small))
             << frame(u"FWI"_s, {240, 3480, 2775, 855}, salmon, row(u"cmdFWI"_s, 2775, 360, 1, 4, slim))
             << frame(u"FWII"_s, {3360, 3480, 2775, 855}, QColor(0, 128, 128), row(u"cmdFWII"_s, 2775, 360, 1, 3, small));
    return l;
}

// Array names do not follow the captions: FGW holds cmdFWI, MGW holds cmdMWI, and cmdPVTI is
// spelled in another case than cmdPvtII to cmdPvtIV. Correcting one to fit the other would change
// the identity of its buttons.
BedMapLayout edition5()
{
    BedMapLayout l{u"frmRoomFrontPageRedidTolgarth"_s, {5760, 7200}, QPoint(5520, 0), {},
                   {240, 6000, 5295, 1095}, {120, 240, 5055, 735}};
    l.frames << frame(u"PVT I"_s, {240, 120, 1455, 735}, QColor(192, 255, 255), row(u"cmdPVTI"_s, 1455, 240, 1, 1, normal))
             << frame(u"PVT II"_s, {3000, 120, 2535, 735}, QColor(192, 64, 0), row(u"cmdPvtII"_s, 2535, 240, 1, 2, normal))
             << frame(u"PVT III"_s, {240, 960, 2535, 735}, QColor(255, 224, 192), row(u"cmdPvtIII"_s, 2535, 240, 1, 2, normal))
             << frame(u"PVT IV"_s, {3000, 960, 2535, 735}, QColor(192, 255, 192), row(u"cmdPvtIV"_s, 2535, 240, 1, 2, normal))
             << frame(u"FGW"_s, {240, 1800, 5295, 735}, salmon, row(u"cmdFWI"_s, 5295, 240, 1, 4, normal))
             << frame(u"MGW"_s, {240, 2640, 5295, 1215}, red,
                      row(u"cmdMWI"_s, 5295, 240, 1, 4, normal) + row(u"cmdMWI"_s, 5295, 720, 5, 7, normal))
             << frame(u"GW"_s, {240, 3960, 5295, 1215}, cyan,
                      row(u"cmdGW"_s, 5295, 240, 1, 3, normal) + row(u"cmdGW"_s, 5295, 720, 4, 6, normal))
             << frame(u"ICU"_s, {240, 5280, 5295, 735}, salmon, row(u"cmdICU"_s, 5295, 240, 1, 4, normal));
    return l;
}

BedMapLayout edition6()
{
    BedMapLayout l{u"frmRoomFrontPageYelmoraHospitalZazuvu"_s, {6390, 7440}, std::nullopt, {}, tipAt(6240), wideTipText};
    // Makes three buttons that are each index 1 of their own array, such as cmdDlx1, cmdDlx2 and
    // cmdDlx3, with captions 1 to 3. The widths 735, 855 and 855 leave two gaps of 105 in a frame
    // of 2895.
    const auto oneEach = [](const QString &prefix) {
        auto buttons = row(prefix + u'1', 2895, 240, {{1, {735, 375}}, {1, narrow}, {1, narrow}},
                           {u"1"_s, u"2"_s, u"3"_s});
        buttons[1].array = prefix + u'2';
        buttons[2].array = prefix + u'3';
        return buttons;
    };
    l.frames << frame(u"NICU"_s, {240, 0, 5895, 1215}, brown,
                      row(u"cmdNICU"_s, 5895, 240, 1, 5, narrow) + row(u"cmdNICU"_s, 5895, 720, 6, 10, narrow))
             << frame(u"PICU"_s, {240, 1320, 5895, 735}, darkRed, row(u"cmdPICU"_s, 5895, 240, 1, 3, narrow))
             << frame(u"CCW"_s, {240, 2160, 5895, 735}, purple, row(u"cmdCCW"_s, 5895, 240, 1, 5, narrow))
             << frame(u"Ward I"_s, {240, 3000, 5895, 735}, purple, row(u"cmdWardI"_s, 5895, 240, 1, 5, narrow))
             << frame(u"Ward II"_s, {240, 3840, 5895, 735}, purple, row(u"cmdWardII"_s, 5895, 240, 1, 4, narrow))
             << frame(u"Dlx"_s, {240, 4680, 2895, 735}, green, oneEach(u"cmdDlx"_s))
             << frame(u"Ac"_s, {3240, 4680, 2895, 735}, lightBlue, oneEach(u"cmdAC"_s))
             << frame(u"Nursery"_s, {240, 5520, 5895, 735}, purple, row(u"cmdNursery"_s, 5895, 240, 1, 5, narrow));
    return l;
}

BedMapLayout edition7()
{
    BedMapLayout l{u"frmRoomFrontPageMirvolanZazuvu"_s, {6510, 6150}, std::nullopt, {},
                   {0, 5040, 6495, 1095}, {120, 240, 6255, 735}};
    const Size upright{495, 855};
    // Beds 3 and 5 stand at the right edge, at 1800. Bed 4 is 615 further left, its width of 495
    // plus a space of 120, so it ends at 1680.
    auto maleWard = frame(u"Male Ward"_s, {0, 0, 2415, 2415}, purple,
                          {at(u"cmdMW"_s, 1, margin, 360, normal), at(u"cmdMW"_s, 2, margin, 960, normal),
                           at(u"cmdMW"_s, 3, rightOf(2415, upright), 480, upright),
                           at(u"cmdMW"_s, 4, rightOf(2415, upright) - 615, 1440, upright),
                           at(u"cmdMW"_s, 5, rightOf(2415, upright), 1440, upright)});
    maleWard.captionColour = lightGrey;
    auto observation = frame(u"Observation"_s, {2400, 0, 1455, 2415}, darkRed,
                             {at(u"cmdObservation"_s, 1, 240, 360, normal),
                              at(u"cmdObservation"_s, 2, 240, 1080, normal),
                              at(u"cmdObservation"_s, 3, 240, 1800, normal)});
    observation.captionColour = lightGrey;
    auto icu = frame(u"ICU"_s, {0, 3360, 2295, 1695}, QColor(0, 0, 255),
                     {at(u"cmdICU"_s, 1, margin, 240, normal), at(u"cmdICU"_s, 2, margin, 720, normal),
                      at(u"cmdICU"_s, 3, margin, 1200, normal),
                      at(u"cmdICU"_s, 4, rightOf(2295, upright), 240, upright),
                      at(u"cmdICU"_s, 5, rightOf(2295, normal), 1200, normal)});
    icu.captionColour = lightGrey;
    auto nicu = frame(u"NICU"_s, {5280, 2520, 1215, 2535}, brown,
                      {at(u"cmdNICU"_s, 1, margin, 240, normal), at(u"cmdNICU"_s, 2, margin, 840, normal),
                       at(u"cmdNICU"_s, 3, margin, 1440, normal), at(u"cmdNICU"_s, 4, margin, 2040, normal)});
    nicu.captionColour = lightGrey;
    // The four frames with a light caption are built beforehand because frame has no parameter for
    // that colour. Paed is numbered down its columns, 1 and 3 above 2 and 4. Deluxe shows 3 and 4
    // on cmdDeluxe 1 and 2, going on from the captions of Super Deluxe. In Female Ward, beds 2 and
    // 3 stand together at the right, at 1545 and 2280, and bed 1 alone at the left.
    l.frames << maleWard << observation
             << frame(u"Paed"_s, {3840, 0, 2655, 2415}, lightBlue,
                      row(u"cmdPaed"_s, 2655, 480, {{1, normal}, {3, normal}})
                          + row(u"cmdPaed"_s, 2655, 1680, {{2, normal}, {4, normal}}))
             << frame(u"Super Deluxe"_s, {0, 2520, 2295, 735}, green, row(u"cmdSD"_s, 2295, 240, {{1, normal}, {2, narrow}}))
             << frame(u"Deluxe"_s, {2280, 2520, 3015, 735}, cyan,
                      row(u"cmdDeluxe"_s, 3015, 240, {{1, normal}, {2, narrow}}, {u"3"_s, u"4"_s}))
             << icu
             << frame(u"Female Ward"_s, {2280, 3360, 3015, 1695}, QColor(192, 192, 192),
                      QList<BedLayoutButton>{at(u"cmdFW"_s, 1, margin, 240, small),
                                             at(u"cmdFW"_s, 2, rightOf(3015, small) - 735, 240, small),
                                             at(u"cmdFW"_s, 3, rightOf(3015, small), 240, small)}
                          + row(u"cmdFW"_s, 3015, 1200, 4, 7, small))
             << nicu;
    return l;
}

BedMapLayout edition8()
{
    BedMapLayout l{u"frmRoomFrontPagePelquist"_s, {6780, 4875}, QPoint(6480, 0), {},
                   {240, 3480, 6135, 1095}, {120, 240, 5895, 735}};
    auto nicu = boldFrame(frame(u"NICU"_s, {5760, 840, 1455, 1215}, brown,
                                {at(u"cmdNICU"_s, 1, margin, 240, {1215, 375}),
                                 at(u"cmdNICU"_s, 2, margin, 720, {1215, 375})}));
    // The hidden frame stays in the map with its two buttons. It spans 5760 to 7215, so shown at
    // this place it would overlap Warmer and Cradil, which reach to 6375.
    nicu.visible = false;
    l.frames << boldFrame(frame(u"Warmer"_s, {240, 120, 6135, 855}, green, row(u"cmdSD1"_s, 6135, 240, 1, 6, narrow)))
             << boldFrame(frame(u"Cradil"_s, {240, 1200, 6135, 735}, red, row(u"cmdPH"_s, 6135, 240, 1, 5, {1095, 375})))
             << boldFrame(frame(u"Ward"_s, {240, 2160, 6135, 1095}, purple, row(u"cmdGW"_s, 6135, 240, 1, 6, tall)))
             << nicu;
    return l;
}

BedMapLayout edition9()
{
    // The tip area lies inside the GW frame, in the space between its button columns: it spans
    // 1680 to 4695, while the left column ends at 1455 and the right one starts at 4920. Moving
    // those columns or the frame means checking this rectangle too.
    BedMapLayout l{u"frmRoomFrontPageDravmontRedid"_s, {6390, 6915}, QPoint(6120, 0), {},
                   {1680, 4560, 3015, 1815}, {120, 240, 2775, 1455}};
    const Size wide{1215, 375};
    // Each pair is an index and a top, so a column can be numbered upwards or downwards and have
    // uneven spaces.
    const auto column = [wide](const QString &array, int left, const QList<std::pair<int, int>> &tops) {
        QList<BedLayoutButton> buttons;
        for (const auto &[index, top] : tops)
            buttons.append(at(array, index, left, top, wide));
        return buttons;
    };
    // NICU is numbered from the bottom left: 1 and 2 rise below button 3, which begins the top row
    // up to 6. In GW, 1 to 3 go down the right side, 4 to 6 rise on the left, and 7 and 8 share
    // the top, 615 apart.
    l.frames << boldFrame(frame(u"NICU"_s, {120, 360, 6135, 1815}, brown,
                                row(u"cmdNICU"_s, 6135, 360, 3, 6, wide)
                                    + column(u"cmdNICU"_s, margin, {{2, 840}, {1, 1320}})))
             << boldFrame(frame(u"Cottage"_s, {240, 2280, 1455, 1815}, red,
                                column(u"cmdCottage"_s, margin, {{1, 360}, {2, 1320}})))
             << boldFrame(frame(u"ICU"_s, {2640, 2280, 1455, 1815}, red,
                                column(u"cmdICU"_s, margin, {{1, 360}, {2, 840}, {3, 1320}})))
             << boldFrame(frame(u"Pvt"_s, {4800, 2280, 1455, 1815}, green,
                                column(u"cmdPVT"_s, margin, {{1, 360}, {2, 840}, {3, 1320}})))
             << boldFrame(frame(u"GW"_s, {120, 4200, 6135, 2535}, purple,
                                QList<BedLayoutButton>{at(u"cmdGW"_s, 8, margin, 360, {495, 615}),
                                                       at(u"cmdGW"_s, 7, margin + 615, 360, {495, 615})}
                                    + column(u"cmdGW"_s, margin, {{6, 1080}, {5, 1560}, {4, 2040}})
                                    + column(u"cmdGW"_s, rightOf(6135, wide), {{1, 360}, {2, 1200}, {3, 2040}})));
    return l;
}

// This window is narrower than wideTip, so the tip area has its own size. The two rows of five
// tall buttons have gaps of 345.
BedMapLayout edition10()
{
    BedMapLayout l{u"frmRoomFrontPageOstrevyNursingHome"_s, {4290, 4530}, QPoint(3960, 0), {},
                   {240, 2760, 3975, 1455}, {120, 240, 3735, 1095}};
    l.frames << boldFrame(frame(u"Ward"_s, {120, 360, 4095, 2175}, purple,
                                row(u"cmdGW"_s, 4095, 240, 1, 5, tall) + row(u"cmdGW"_s, 4095, 1320, 6, 10, tall)));
    return l;
}

BedMapLayout edition11()
{
    BedMapLayout l{u"frmRoomFrontPageUlvestraRedid"_s, {6945, 6735}, QPoint(6480, 0), {},
                   {240, 5280, 6495, 1335}, {120, 240, 6255, 975}};
    const Size upright{495, 855};
    QList<BedLayoutButton> icu;
    // The first pair is written out because its type sets that of the whole list; the bare braces
    // after it could not be deduced alone.
    for (const auto &[index, top] : {std::pair(1, 360), {2, 1200}, {3, 2040}, {4, 2880}})
        icu.append(at(u"cmdICU"_s, index, margin, top, {1095, 375}));
    // Listed from the top down, so the numbers go down the left side to 4 and up the right side
    // from 5 to 7.
    for (const auto &[index, top] : {std::pair(7, 360), {6, 1440}, {5, 2520}})
        icu.append(at(u"cmdICU"_s, index, rightOf(1935, tall), top, tall));
    QList<BedLayoutButton> nicu;
    // Both NICU columns share these tops. The steps are 480 except for 840 between the third and
    // fourth, which splits each column into two groups of three.
    const int tops[] = {240, 720, 1200, 2040, 2520, 3000};
    for (int i = 0; i < 6; ++i) {
        // Each pass adds one row: the first puts 7 at the left and 1 at the right, the last 12 and
        // 6.
        nicu.append(at(u"cmdNICU"_s, 7 + i, margin, tops[i], {1215, 375}));
        nicu.append(at(u"cmdNICU"_s, 1 + i, rightOf(3495, {1215, 375}), tops[i], {1215, 375}));
    }
    // Two arrays are spread over two frames each: cmdPVT has 1 and 2 in Pvt(1) and 3 and 4 in
    // Pvt(2), and cmdCottage has 1 in the first Cottage and 2 to 4 in the second. Their indexes
    // must go on across the frames to stay distinct.
    l.frames << boldFrame(frame(u"Cottage"_s, {240, 360, 900, 1215}, red, {at(u"cmdCottage"_s, 1, margin, 240, upright)}))
             << boldFrame(frame(u"Pvt(1)"_s, {1245, 360, 1575, 1215}, green,
                                row(u"cmdPVT"_s, 1575, 240, {{1, upright}, {2, {735, 375}}})))
             << boldFrame(frame(u"GW"_s, {2925, 360, 2535, 1215}, purple, row(u"cmdGW"_s, 2535, 240, 1, 5, {375, 855})))
             << boldFrame(frame(u"Pvt(2)"_s, {5565, 360, 1335, 1215}, green, row(u"cmdPVT"_s, 1335, 240, 3, 4, upright)))
             << boldFrame(frame(u"ICU"_s, {240, 1680, 1935, 3495}, red, icu))
             << boldFrame(frame(u"NICU"_s, {2400, 1680, 3495, 3495}, brown, nicu))
             << boldFrame(frame(u"Cottage"_s, {6000, 1680, 900, 3495}, red,
                                {at(u"cmdCottage"_s, 2, margin, 240, {495, 975}),
                                 at(u"cmdCottage"_s, 3, margin, 1320, {495, 975}),
                                 at(u"cmdCottage"_s, 4, margin, 2400, {495, 975})}));
    return l;
}
// clang-format on

const QHash<QString, BedMapLayout> &layouts()
{
    // Built once, on the first call, and not changed afterwards; bedMapLayout relies on that when
    // it hands out pointers into the table.
    static const QHash<QString, BedMapLayout> table = [] {
        QHash<QString, BedMapLayout> rows;
        // A new edition has to be added here to be found. Its window name must differ from the
        // others, since insert replaces an entry with the same key.
        for (const auto &layout : {edition1(),
                                   edition2(),
                                   edition3(),
                                   edition4(),
                                   edition5(),
                                   edition6(),
                                   edition7(),
                                   edition8(),
                                   edition9(),
                                   edition10(),
                                   edition11()})
            rows.insert(layout.window, layout);
        return rows;
    }();
    return table;
}

} // namespace

// Matches the name exactly, letter case included, and returns null for a window without a fixed
// map. The pointer belongs to the table, so callers must not delete it.
const BedMapLayout *bedMapLayout(const QString &window)
{
    const auto found = layouts().constFind(window);
    return found == layouts().cend() ? nullptr : &*found;
}

QStringList fixedBedMapWindows()
{
    // A QHash gives its keys in no fixed order; sorting makes the list the same on each call and
    // in each run.
    QStringList windows = layouts().keys();
    windows.sort();
    return windows;
}

} // namespace core

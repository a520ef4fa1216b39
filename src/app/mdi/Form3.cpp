#include "Form3.h"

#include <platform/ui/flexgrid.h>
#include <platform/ui/named.h>

#include <QPushButton>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace app {

namespace {

// From the top of each column; the left column holds the buttons 0 to 12 downwards, the right
// one the buttons 25 to 13.
// clang-format off
const char16_t *const captions[] = {
    u"Out Door", u"Indoor", u"Bill", u"Medicine Due", u"Indoor Receipt", u"Equipment",
    u"Med. Recieve", u"Change Room", u"Indoor Refund", u"Income", u"Expense", u"Command1",
    u"Command1",
};
// clang-format on
constexpr int rows = int(std::size(captions));
constexpr int columnLeft[] = {120, 1680}; // twips
constexpr int buttonWidth = 1400;
constexpr int buttonHeight = 375;
constexpr int step = 480;
constexpr int margin = 120;

int twipsToPixels(int twips)
{
    return twips / platform::ui::twipsPerPixel;
}

} // namespace

Form3::Form3(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"Form3"_s);
    setWindowTitle(u"Form3"_s);
    // The buttons keep their places; they widen when the screen's font needs more room than
    // their designed width, and the right column moves over with them.
    int width = twipsToPixels(buttonWidth);
    for (const char16_t *caption : captions)
        width = std::max(width, QPushButton(QString::fromUtf16(caption)).sizeHint().width());
    const int gap = twipsToPixels(columnLeft[1] - columnLeft[0] - buttonWidth);
    const int left[] = {twipsToPixels(columnLeft[0]), twipsToPixels(columnLeft[0]) + width + gap};
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < rows; ++row) {
            const int index = column == 0 ? row : 2 * rows - 1 - row;
            auto *button =
                platform::ui::named(new QPushButton(QString::fromUtf16(captions[row]), this),
                                    u"CmdTransaction(%1)"_s.arg(index));
            button->setAutoDefault(false);
            button->setGeometry(left[column],
                                twipsToPixels(margin + row * step),
                                width,
                                twipsToPixels(buttonHeight));
        }
    }
    setFixedSize(left[1] + width + twipsToPixels(margin),
                 twipsToPixels(margin + (rows - 1) * step + buttonHeight + margin));
}

} // namespace app

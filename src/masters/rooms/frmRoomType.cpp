#include "frmRoomType.h"

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

namespace {

MasterDescription roomType()
{
    MasterDescription description;
    description.table = u"RoomType"_s;
    description.caption = u"Room Type "_s;

    // The short name takes only digits and the point; the rate takes any key and stores the
    // number it begins with.
    MasterField shortName = textField(2, u"ShortName"_s, frmRoomType::tr("Short Name:"), 6);
    shortName.numeric = true;
    MasterField rate = numberField(3, u"Rate"_s, frmRoomType::tr("Rate:"), 0);
    rate.numeric = false;

    description.fields = {
        hiddenText(0, u"Code"_s, 10),
        textField(1, u"Name"_s, frmRoomType::tr("Name:"), 40),
        shortName,
        rate,
        hiddenCheck(4, u"Tag"_s),
        hiddenText(5, u"UserCode"_s, 10),
        hiddenText(6, u"UserName"_s, 12),
    };
    return description;
}

} // namespace

frmRoomType::frmRoomType(QWidget *parent)
    : MasterForm(roomType(), parent)
{
    setObjectName(u"frmRoomType"_s);
    Form_Load();
}

} // namespace masters

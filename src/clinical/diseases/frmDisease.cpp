#include "frmDisease.h"

using namespace Qt::StringLiterals;
using namespace kit;

namespace clinical {

namespace {

constexpr int outdoorFlag = 3;
constexpr int indoorFlag = 7;

MasterDescription disease()
{
    MasterDescription description;
    description.table = u"Disease"_s;
    description.caption = u"Disease "_s;
    description.fields = {
        hiddenText(0, u"Code"_s),
        textField(1, u"Name"_s, frmDisease::tr("Name:"), 50),
        textField(2, u"DiseaseCode"_s, frmDisease::tr("Disease Code:"), 10),
        hiddenText(5, u"UserCode"_s, 10),
        hiddenText(6, u"UserName"_s, 12),
        hiddenCheck(outdoorFlag, u"Outdoor"_s),
        hiddenCheck(indoorFlag, u"Indoor"_s),
        hiddenCheck(4, u"Tag"_s),
    };
    // A row with both flags shows Outdoor; one with neither (added by a desk) shows no choice
    // and keeps both clear when saved without one.
    MasterOptions kind;
    kind.options = {{u"optOutDoor"_s, frmDisease::tr("Outdoor"), outdoorFlag},
                    {u"optIndoor"_s, frmDisease::tr("Indoor"), indoorFlag}};
    description.options = kind;
    return description;
}

} // namespace

frmDisease::frmDisease(QWidget *parent)
    : MasterForm(disease(), parent)
{
    setObjectName(u"frmDisease"_s);
    Form_Load();
}

} // namespace clinical

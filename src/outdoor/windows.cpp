#include "windows.h"

#include <core/registry/windows.h>

using namespace Qt::StringLiterals;
using namespace core;

namespace outdoor {

void registerWindows(WindowRegistry &registry)
{
    // Known by name and facility code; their windows are not part of the program yet.
    const std::pair<const char16_t *, const char16_t *> planned[] = {
        {u"frmOutDoorAllMirvolan", u"T01"},
        {u"frmOutDoorAllOstrevy", u"T01"},
        {u"frmOutDoorBrisvane", u"T01"},
        {u"frmLabBill", u"T01"},
        {u"frmDrConsult", u"T01"},
        {u"frmOutDoorConsult", u"T01"},
        {u"frmOutDoorDiscount", u"T02"},
        {u"frmLabDiscount", u"T02"},
        {u"frmOutDoor", u"T02"},
        {u"frmOutDoorRefund", u"T03"},
        {u"frmLabRefund", u"T03"},
        {u"frmOutDoorConsultMod", u"T3"},
        {u"frmOutDoorProcedureModify", u"T4"},
    };
    for (const auto &[form, code] : planned)
        registry.planned(QString::fromUtf16(form), QString::fromUtf16(code));
    registry.planned(u"frmOutDoorAll"_s, u"T01"_s).single();
}

} // namespace outdoor

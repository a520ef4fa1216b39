#include "windows.h"

#include "adjustments/adjustment_window.h"
#include "desk/frmAddItemConsultant.h"
#include "desk/frmOutDoorAll.h"
#include "older/older_receipt_window.h"

#include <core/registry/editions.h>
#include <core/registry/windows.h>

#include <utility>

using namespace Qt::StringLiterals;
using namespace core;

namespace outdoor {

void registerWindows(WindowRegistry &registry)
{
    // Out Door brings the open desk to the front; the Lab command makes a new lab desk.
    registry.add(u"frmOutDoorAll"_s, factory<frmOutDoorAll>(), u"T01"_s).single();
    // The outdoor desk configured by a row of rules, a new one each time: the lab edition's cash
    // receipt desk, edition 7's desk (numbered over every year, with the organisation that sends
    // the patient), the desk on which the registration number is typed (which no menu opens),
    // the Brisvane desk (edition 12's) and the doctor's consultation desk.
    using Rules = const OutdoorRules &(*)();
    const std::pair<const char16_t *, Rules> configured[] = {
        {u"frmLabBill", &labCashDesk},
        {u"frmOutDoorAllMirvolan",
         []() -> const OutdoorRules & { return editionDesk(u"frmOutDoorAllMirvolan"_s); }},
        {u"frmOutDoorAllWithRegNo", &typedRegistrationDesk},
        {u"frmOutDoorBrisvane",
         []() -> const OutdoorRules & { return editionDesk(u"frmOutDoorBrisvane"_s); }},
        {u"frmDrConsult", &consultationDesk},
    };
    for (const auto &desk : configured) {
        const Rules rules = desk.second;
        registry.add(
            QString::fromUtf16(desk.first),
            [rules](const OpenFor &openFor) -> QWidget * {
                return new frmOutDoorAll(openFor, rules());
            },
            u"T01"_s);
    }
    // The Ostrevy desk: edition 10's outdoor desk, or the dental desk when the Dental command
    // opens it; a new one each time.
    registry.add(
        u"frmOutDoorAllOstrevy"_s,
        [](const OpenFor &openFor) -> QWidget * {
            return new frmOutDoorAll(openFor,
                                     openFor.mode == OpenMode::Dental
                                         ? dentalDesk()
                                         : editionDesk(u"frmOutDoorAllOstrevy"_s));
        },
        u"T01"_s);
    // Discounts on outdoor and lab visits and the refunds that pay them back: one window over the
    // plain or the lab tables, a new one each time.
    for (const AdjustmentWindow &window : adjustmentWindows()) {
        registry.add(
            window.form,
            [window](const OpenFor &) -> QWidget * { return new OutDoorAdjustmentWindow(window); },
            window.facility);
    }
    registry.add(u"frmAddItemConsultant"_s, factory<frmAddItemConsultant>()).modal();
    // The older receipt forms, a new window each time; nothing on the menus opens them.
    for (const OlderForm &form : olderForms()) {
        WindowEntry &entry = registry.add(
            form.form,
            [form](const OpenFor &) -> QWidget * { return new OlderReceiptWindow(form); },
            form.facility);
        if (!form.topLeft)
            entry.ownPosition();
    }
}

} // namespace outdoor

/*
 * Describes the Equipment table to the shared master form: a rate, an optional extra charge for
 * the first day, and a choice between hourly and daily charging. The choice has no column of its
 * own; its two options stand for two hidden check fields of the same row.
 */
#include "frmEquipment.h"

#include <core/session/rights.h>

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

namespace {

// These two indexes are used both for the hidden check fields and for the options that stand for
// them. The two uses must agree, or an option would point at the wrong column.
constexpr int hourlyCharges = 11;
constexpr int dailyCharges = 12;

MasterDescription equipment()
{
    MasterDescription description;
    description.table = u"Equipment"_s;
    description.caption = u"Equipment "_s;
    description.facility = core::governingFacility(u"frmEquipment"_s);

    MasterField amount = numberField(3, u"Amount"_s, frmEquipment::tr("Amount:"), 10);
    amount.after = frmEquipment::tr("Rs.");
    // Only the main rate has a message against zero; the first-day amount below has none.
    amount.nonZeroMessage = frmEquipment::tr("Amount cannot be zero");
    MasterField extraCharge =
        checkField(13, u"FirstTimeExtraCharge"_s, frmEquipment::tr("First Day Extra Charge:"));
    // The mark and its amount share the same setting for a new row, so the pair is treated alike
    // when one is started.
    extraCharge.onAdd = MasterField::OnAdd::Keep;
    MasterField extraAmount =
        numberField(14, u"FirstTimeExtraAmount"_s, frmEquipment::tr("Amount(Rs.)"), 10);
    extraAmount.onAdd = MasterField::OnAdd::Keep;

    description.fields = {
        hiddenText(0, u"Code"_s, 10),
        textField(1, u"Name"_s, frmEquipment::tr("Name:"), 50),
        amount,
        extraCharge,
        extraAmount,
        hiddenCheck(2, u"Fixed"_s),
        hiddenText(7, u"SlNo"_s),
        hiddenCheck(8, u"Equipment"_s),
        hiddenCheck(9, u"DrVisit"_s),
        hiddenCheck(10, u"OperProcedure"_s),
        hiddenCheck(hourlyCharges, u"HourlyCharges"_s),
        hiddenCheck(dailyCharges, u"DailyCharges"_s),
        hiddenCheck(4, u"Tag"_s),
        hiddenText(5, u"UserCode"_s, 10),
        hiddenText(6, u"UserName"_s, 12),
    };
    // A row with both flags shows Hourly; a row with neither shows Daily.
    MasterOptions rule;
    rule.caption = frmEquipment::tr("Charges to take:");
    rule.row = 1;
    rule.options = {{u"optHourly"_s, frmEquipment::tr("Hourly"), hourlyCharges},
                    {u"optDaily"_s, frmEquipment::tr("Daily"), dailyCharges}};
    // Options count from 0, so 1 is Daily, both for a new row and for a row with neither flag.
    // Hourly comes first in the list and is the one shown when both flags are set.
    rule.onAdd = 1;
    rule.whenNone = 1;
    description.options = rule;
    return description;
}

} // namespace

frmEquipment::frmEquipment(QWidget *parent)
    : MasterForm(equipment(), parent)
{
    setObjectName(u"frmEquipment"_s);
    Form_Load();
}

} // namespace masters

#include "frmEquipment.h"

#include <core/session/rights.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace kit;
using namespace platform;

namespace masters {

namespace {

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
    amount.nonZeroMessage = frmEquipment::tr("Amount cannot be zero");
    MasterField extraCharge =
        checkField(13, u"FirstTimeExtraCharge"_s, frmEquipment::tr("First Day Extra Charge:"));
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
    return description;
}

} // namespace

frmEquipment::frmEquipment(QWidget *parent)
    : MasterForm(equipment(), parent)
    , optHourly(ui::named(new QRadioButton(tr("Hourly")), u"optHourly"_s))
    , optDaily(ui::named(new QRadioButton(tr("Daily")), u"optDaily"_s))
{
    setObjectName(u"frmEquipment"_s);
    auto *rule = new QFrame;
    auto *options = new QHBoxLayout(rule);
    options->setContentsMargins(0, 0, 0, 0);
    options->addWidget(optHourly);
    options->addWidget(optDaily);
    options->addStretch();
    optDaily->setChecked(true);
    detailLayout()->insertRow(1, tr("Charges to take:"), rule);
    Form_Load();
}

void frmEquipment::newRow()
{
    optDaily->setChecked(true);
}

void frmEquipment::rowShown()
{
    // A row with both flags shows Hourly; a row with neither shows Daily.
    if (chkField(hourlyCharges)->isChecked())
        optHourly->setChecked(true);
    else
        optDaily->setChecked(true);
}

void frmEquipment::beforeWrite()
{
    chkField(hourlyCharges)->setChecked(optHourly->isChecked());
    chkField(dailyCharges)->setChecked(optDaily->isChecked());
}

} // namespace masters

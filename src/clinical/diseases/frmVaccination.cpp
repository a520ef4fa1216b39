#include "frmVaccination.h"

using namespace Qt::StringLiterals;
using namespace kit;

namespace clinical {

namespace {

constexpr int daysFlag = 9;
constexpr int monthsFlag = 10;
constexpr int yearsFlag = 11;

MasterDescription vaccination()
{
    MasterDescription description;
    description.table = u"Vaccination"_s;
    description.caption = u"Vaccination Charges "_s;
    MasterField age = numberField(8, u"VaccineAge"_s, frmVaccination::tr("Due Age:"), 4);
    age.refused = u"."_s; // a whole number of its unit
    description.fields = {
        hiddenText(0, u"Code"_s),
        textField(1, u"Name"_s, frmVaccination::tr("Name:"), 50),
        numberField(2, u"Amount"_s, frmVaccination::tr("Charges :"), 10),
        textField(7, u"AgeCaption"_s, frmVaccination::tr("Age Caption:"), 15),
        age,
        hiddenText(5, u"UserCode"_s, 10),
        hiddenText(6, u"UserName"_s, 12),
        hiddenCheck(4, u"Tag"_s),
        hiddenCheck(daysFlag, u"AgePeriodDays"_s),
        hiddenCheck(monthsFlag, u"AgePeriodMonths"_s),
        hiddenCheck(yearsFlag, u"AgePeriodYears"_s),
    };
    // The due age counts in the first unit whose flag is set; a new vaccine has none until one
    // is chosen, and no due date while it has none.
    MasterOptions unit;
    unit.caption = frmVaccination::tr("Counted in:");
    unit.options = {{u"optDays"_s, frmVaccination::tr("Days"), daysFlag},
                    {u"optMonths"_s, frmVaccination::tr("Months"), monthsFlag},
                    {u"optYears"_s, frmVaccination::tr("Years"), yearsFlag}};
    unit.onAdd = -1;
    description.options = unit;
    return description;
}

} // namespace

frmVaccination::frmVaccination(QWidget *parent)
    : MasterForm(vaccination(), parent)
{
    setObjectName(u"frmVaccination"_s);
    Form_Load();
}

} // namespace clinical

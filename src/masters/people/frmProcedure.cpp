/*
 * Describes the HProc table to the shared master form: a unique name, an amount that may not be
 * zero and a fixed-rate mark. The governing facility and the current edition are read each time a
 * window is constructed.
 */
#include "frmProcedure.h"

#include <core/registry/editions.h>
#include <core/session/rights.h>

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

namespace {

MasterDescription procedure()
{
    MasterDescription description;
    description.table = u"HProc"_s;
    description.caption = u"Procedure "_s;
    description.facility = core::governingFacility(u"frmProcedure"_s);
    description.uniqueName =
        UniqueNameRule{frmProcedure::tr("Name already exists"), u"blnCheckProcedureName"_s, false};

    MasterField fees = numberField(2, u"Fees"_s, frmProcedure::tr("Amount:"), 10);
    fees.after = frmProcedure::tr("Rs.");
    fees.nonZeroMessage = frmProcedure::tr("Amount cannot be zero");
    MasterField fixedRate = checkField(4, u"FixedRate"_s, frmProcedure::tr("Fixed Rate:"));
    fixedRate.labelName = u"lblFixedRate"_s;
    fixedRate.visible = core::currentEdition().showsProcedureFixedRate;
    // Set whether or not the edition shows the box, so a new procedure starts with the fixed rate
    // ticked even where the user cannot see the mark.
    fixedRate.onAdd = MasterField::OnAdd::Tick;

    description.fields = {
        hiddenText(0, u"Code"_s, 10),
        textField(1, u"Name"_s, frmProcedure::tr("Name:"), 50),
        fees,
        fixedRate,
        hiddenCheck(3, u"Tag"_s),
        hiddenText(5, u"UserCode"_s, 10),
        hiddenText(6, u"UserName"_s, 12),
    };
    return description;
}

} // namespace

frmProcedure::frmProcedure(QWidget *parent)
    : MasterForm(procedure(), parent)
{
    setObjectName(u"frmProcedure"_s);
    Form_Load();
}

} // namespace masters

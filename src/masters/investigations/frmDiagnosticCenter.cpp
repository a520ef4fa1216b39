/*
 * Describes the diagnostic centre window for MasterForm and adds one rule of its own, that a short
 * name belongs to one centre. When the form checks a row, checkOwnRules passes the typed short
 * name to chkDuplicateShortName, which looks it up in the table and leaves out the row being
 * modified.
 */
#include "frmDiagnosticCenter.h"

#include <core/session/rights.h>
#include <kit/master_form_store.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>

#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;

using namespace kit;

namespace masters {

namespace {

// These are box numbers, not places in the field list: Short Name is box 4 yet stands second in
// the list.
constexpr int codeBox = 0;
constexpr int shortNameBox = 4;
const QString table = u"Diagnostic"_s;

MasterDescription diagnosticCenter()
{
    MasterDescription description;
    description.table = table;
    description.caption = u"Diagnostic Center "_s;
    description.facility = core::governingFacility(u"frmDiagnosticCenter"_s);

    MasterField shortName =
        textField(shortNameBox, u"ShortName"_s, frmDiagnosticCenter::tr("Short Name:"), 5);
    shortName.requiredMessage = frmDiagnosticCenter::tr("Short Name cannot be blank");
    MasterField discount =
        numberField(2, u"Discount"_s, frmDiagnosticCenter::tr("Discount Rate:"), 10);
    // The percent sign is only text beside the box; the value itself is held to at most 100.
    discount.before = frmDiagnosticCenter::tr("%.");
    discount.maximum = 100;

    description.fields = {
        hiddenText(codeBox, u"Code"_s, 10),
        textField(1, u"Name"_s, frmDiagnosticCenter::tr("Name:"), 50),
        shortName,
        discount,
        hiddenCheck(3, u"Tag"_s),
        hiddenText(5, u"UserCode"_s, 10),
        hiddenText(6, u"UserName"_s, 12),
    };
    return description;
}

} // namespace

frmDiagnosticCenter::frmDiagnosticCenter(QWidget *parent)
    : MasterForm(diagnosticCenter(), parent)
{
    setObjectName(u"frmDiagnosticCenter"_s);
    Form_Load();
}

// In Modify the row's own code is passed along, so a centre saved with its short name unchanged
// does not clash with itself. In other modes the code is empty and no row is left out.
bool frmDiagnosticCenter::chkDuplicateShortName(const QString &shortName)
{
    // Stays false if the lookup throws inside the guard, so a failed lookup does not block the
    // save at this point.
    bool taken = false;
    ui::guard(u"chkDuplicateShortName"_s, [&] {
        // A new centre has no row of its own yet.
        const QString own = mode() == Modify ? txtField(codeBox)->text() : QString();
        taken = valueTaken(db::connection(), table, u"ShortName"_s, shortName, own);
    });
    return taken;
}

void frmDiagnosticCenter::checkOwnRules(Findings &findings)
{
    // Also for a blank short name, after its own rule.
    if (chkDuplicateShortName(txtField(shortNameBox)->text()))
        findings.fail(tr("This Short Name already exists"), txtField(shortNameBox));
}

} // namespace masters

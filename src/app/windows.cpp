/*
 * Builds windows from a form name: a table pairs each name with a small function that makes that
 * form, createWindow looks the name up and runs it, and knowsWindow only tests for the key. Both
 * go through factories(), so they agree on which names exist. A new form needs its header here and
 * one row in the table, with a key that matches the caller's string exactly, case included.
 */
#include "windows.h"

#include "frmContactUs.h"
#include "frmSplash.h"

#include <masters/frmCategory.h>
#include <masters/frmDiagnosticCenter.h>
#include <masters/frmDoctor.h>
#include <masters/frmEquipment.h>
#include <masters/frmInvestigation.h>
#include <masters/frmInvestigationCategory.h>
#include <masters/frmInvestigationCharges.h>
#include <masters/frmOrganisation.h>
#include <masters/frmProcedure.h>

#include <QHash>

#include <admin/frmBackup.h>
#include <admin/frmChangeYear.h>
#include <admin/frmCompanyInformation.h>
#include <admin/frmCreateNextYear.h>
#include <admin/frmNoticeBoardMessage.h>
#include <admin/frmPassword.h>
#include <admin/frmSetting.h>
#include <admin/frmUser.h>
#include <admin/frmUserRights.h>
#include <admin/frmViewNoticeBoard.h>
#include <functional>

using namespace Qt::StringLiterals;

namespace app {

namespace {

using Factory = std::function<QWidget *()>;

// Wraps the construction in a lambda, so that filling the table builds no window; the form is made
// only when its entry is called. It gets no parent here, so the caller has to take ownership.
template<typename Form>
Factory make()
{
    return [] { return new Form; };
}

const QHash<QString, Factory> &factories()
{
    // Filled on the first call and kept for the rest of the run, so the two calls in createWindow
    // return the same table and their iterators can be compared.
    static const QHash<QString, Factory> windows{
        {u"frmUser"_s, make<admin::frmUser>()},
        {u"frmUserRights"_s, make<admin::frmUserRights>()},
        {u"frmPassword"_s, make<admin::frmPassword>()},
        {u"frmCompanyInformation"_s, make<admin::frmCompanyInformation>()},
        {u"frmBackup"_s, make<admin::frmBackup>()},
        {u"frmSetting"_s, make<admin::frmSetting>()},
        {u"frmChangeYear"_s, make<admin::frmChangeYear>()},
        {u"frmCreateNextYear"_s, make<admin::frmCreateNextYear>()},
        {u"frmNoticeBoardMessage"_s, make<admin::frmNoticeBoardMessage>()},
        {u"frmViewNoticeBoard"_s, make<admin::frmViewNoticeBoard>()},
        {u"frmDoctor"_s, make<masters::frmDoctor>()},
        {u"frmProcedure"_s, make<masters::frmProcedure>()},
        {u"frmOrganisation"_s, make<masters::frmOrganisation>()},
        {u"frmEquipment"_s, make<masters::frmEquipment>()},
        {u"frmCategory"_s, make<masters::frmCategory>()},
        {u"frmInvestigation"_s, make<masters::frmInvestigation>()},
        {u"frmInvestigationCharges"_s, make<masters::frmInvestigationCharges>()},
        {u"frmDiagnosticCenter"_s, make<masters::frmDiagnosticCenter>()},
        {u"frmInvestigationCategory"_s, make<masters::frmInvestigationCategory>()},
        {u"frmContactUs"_s, make<frmContactUs>()},
        {u"frmSplash"_s, make<frmSplash>()},
    };
    return windows;
}

} // namespace

QWidget *createWindow(const QString &formName)
{
    const auto found = factories().constFind(formName);
    return found == factories().cend() ? nullptr : (*found)();
}

bool knowsWindow(const QString &formName)
{
    return factories().contains(formName);
}

} // namespace app

#include "windows.h"

#include "frmContactUs.h"
#include "frmSplash.h"

#include <core/frmBackup.h>
#include <core/frmChangeYear.h>
#include <core/frmCompanyInformation.h>
#include <core/frmCreateNextYear.h>
#include <core/frmNoticeBoardMessage.h>
#include <core/frmPassword.h>
#include <core/frmSetting.h>
#include <core/frmUser.h>
#include <core/frmUserRights.h>
#include <core/frmViewNoticeBoard.h>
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

#include <functional>

using namespace Qt::StringLiterals;

namespace app {

namespace {

using Factory = std::function<QWidget *()>;

template<typename Form>
Factory make()
{
    return [] { return new Form; };
}

const QHash<QString, Factory> &factories()
{
    static const QHash<QString, Factory> windows{
        {u"frmUser"_s, make<core::frmUser>()},
        {u"frmUserRights"_s, make<core::frmUserRights>()},
        {u"frmPassword"_s, make<core::frmPassword>()},
        {u"frmCompanyInformation"_s, make<core::frmCompanyInformation>()},
        {u"frmBackup"_s, make<core::frmBackup>()},
        {u"frmSetting"_s, make<core::frmSetting>()},
        {u"frmChangeYear"_s, make<core::frmChangeYear>()},
        {u"frmCreateNextYear"_s, make<core::frmCreateNextYear>()},
        {u"frmNoticeBoardMessage"_s, make<core::frmNoticeBoardMessage>()},
        {u"frmViewNoticeBoard"_s, make<core::frmViewNoticeBoard>()},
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

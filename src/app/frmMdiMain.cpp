#include "frmMdiMain.h"

#include <core/frmPassword.h>
#include <core/frmUser.h>
#include <core/frmUserRights.h>
#include <core/rights.h>
#include <platform/ui/named.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace app {

namespace {

// A command governed by a facility code, on whatever path it is reached.
bool allowed(const QAction *command)
{
    return core::rights().mayUse(core::facilityCode(command));
}

} // namespace

frmMdiMain::frmMdiMain(QWidget *parent)
    : QMainWindow(parent)
    , m_mdi(platform::ui::named(new QMdiArea, u"mdiArea"_s))
    , mnuFile(platform::ui::named(menuBar()->addMenu(tr("&File")), u"mnuFile"_s))
    , mnuFileUser(platform::ui::named(mnuFile->addAction(tr("&User")), u"mnuFileUser"_s))
    , mnuFileUserRights(
          platform::ui::named(mnuFile->addAction(tr("User &Rights")), u"mnuFileUserRights"_s))
    , mnuFileChangePassword(platform::ui::named(mnuFile->addAction(tr("&Change Password")),
                                                u"mnuFileChangePassword"_s))
{
    setObjectName(u"frmMdiMain"_s);
    setCentralWidget(m_mdi);
    statusBar();
    resize(1024, 700);

    core::setFacilityCode(mnuFileUser, u"F1"_s);
    core::setFacilityCode(mnuFileUserRights, u"F2"_s);
    connect(
        mnuFile, &QMenu::aboutToShow, this, [this] { core::rights().apply(mnuFile->actions()); });
    connect(mnuFileUser, &QAction::triggered, this, &frmMdiMain::mnuFileUser_Click);
    connect(mnuFileUserRights, &QAction::triggered, this, &frmMdiMain::mnuFileUserRights_Click);
    connect(
        mnuFileChangePassword, &QAction::triggered, this, &frmMdiMain::mnuFileChangePassword_Click);
}

void frmMdiMain::mnuFileUser_Click()
{
    if (!allowed(mnuFileUser))
        return;
    auto window = new core::frmUser;
    m_mdi->addSubWindow(window)->show();
}

void frmMdiMain::mnuFileUserRights_Click()
{
    if (!allowed(mnuFileUserRights))
        return;
    core::frmUserRights window(this);
    window.exec();
}

void frmMdiMain::mnuFileChangePassword_Click()
{
    core::frmPassword window(this);
    window.exec();
}

} // namespace app

/*
 * Registers the module's windows by name with the application's registry, each with a way to
 * create it and the conditions under which it opens. Most are simply constructed; backup needs its
 * mode set first, and the next-year window is checked before it is shown.
 */
#include "windows.h"

#include "frmBackup.h"
#include "frmChangeYear.h"
#include "frmCompanyInformation.h"
#include "frmCreateNextYear.h"
#include "frmLogin.h"
#include "frmNoticeBoardMessage.h"
#include "frmPassword.h"
#include "frmSetting.h"
#include "frmUser.h"
#include "frmUserRights.h"
#include "frmViewNoticeBoard.h"

#include <core/registry/windows.h>
#include <core/session/rights.h>
#include <core/session/years.h>
#include <platform/ui/messages.h>

using namespace Qt::StringLiterals;
using namespace core;

namespace admin {

namespace {

// File > Backup and File > Restore: one window in two modes.
QWidget *backupWindow(const OpenFor &openFor)
{
    auto window = new frmBackup;
    // Any mode other than Restore opens the window for backup.
    window->setMode(openFor.mode == OpenMode::Restore ? frmBackup::Mode::Restore
                                                      : frmBackup::Mode::Backup);
    return window;
}

// The next year is offered only when it does not exist yet.
bool nextYearMissing(QWidget *window)
{
    // The cast result is used without a test, so this check may be attached only to
    // frmCreateNextYear.
    if (qobject_cast<frmCreateNextYear *>(window)->getNextYear())
        return true;
    using namespace platform::ui;
    messages().show(yearExistsText(), applicationTitle(), Icon::None, Buttons::Ok, Answer::Ok);
    return false;
}

} // namespace

void registerWindows(WindowRegistry &registry)
{
    registry.add(u"frmUser"_s, factory<frmUser>(), u"F1"_s);
    // This window moves itself in its constructor, hence ownPosition; the notice board likewise
    // centres itself when first shown.
    registry.add(u"frmUserRights"_s, factory<frmUserRights>(), u"F2"_s).modal().ownPosition();
    registry.add(u"frmPassword"_s, factory<frmPassword>()).modal();
    registry.add(u"frmLogin"_s, factory<frmLogin>()).modal().ownPosition(); // the screen's middle
    const QString administration = QString::fromLatin1(administrationCode);
    registry.add(u"frmCompanyInformation"_s, factory<frmCompanyInformation>(), administration)
        .modal();
    // Uses its own function instead of the plain factory because the window depends on the mode
    // asked for.
    registry.add(u"frmBackup"_s, backupWindow).modal();
    registry.add(u"frmSetting"_s, factory<frmSetting>()).modal();
    registry.add(u"frmChangeYear"_s, factory<frmChangeYear>()).modal();
    registry.add(u"frmCreateNextYear"_s, factory<frmCreateNextYear>(), administration)
        .modal()
        .readyWhen(nextYearMissing);
    registry.add(u"frmNoticeBoardMessage"_s, factory<frmNoticeBoardMessage>()).ownPosition();
    registry.add(u"frmViewNoticeBoard"_s, factory<frmViewNoticeBoard>()).ownPosition();
}

} // namespace admin

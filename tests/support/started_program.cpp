/*
 * Runs the application's own start-up on a test's database with the login and unit-and-shift steps
 * replaced, so that neither waits for an answer.
 */
#include "started_program.h"

#include "fixture.h"

#include <app/frmMdiMain.h>
#include <app/startup/startup.h>
#include <core/session/globals.h>
#include <core/session/seed.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/settings/home.h>

#include <QApplication>
#include <QMdiArea>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

namespace support {

app::Startup::Steps administratorLoggedIn()
{
    app::Startup::Steps steps;
    steps.login = [](app::frmMdiMain &) {
        core::globals().gstrUserCode = QString::fromLatin1(core::builtInUserCode);
        core::globals().gstrUserName = u"Administrator"_s;
        return true;
    };
    steps.unitAndShift = [](app::frmMdiMain &) {};
    return steps;
}

StartedProgram::StartedProgram(Fixture &fixture, int edition)
{
    db::run(fixture.db(), u"UPDATE CompInfo SET Co_Code = ?"_s, {edition});
    // When the configuration cannot be written no window is made: started() stays false and
    // window() has nothing to refer to, so a test checks started() first.
    if (!db::writeConfig(settings::iniPath(), fixture.config()))
        return;
    m_window = std::make_unique<app::frmMdiMain>();
    m_started =
        app::Startup(*m_window, administratorLoggedIn()).run() == app::Startup::Outcome::Started
        && QTest::qWaitForWindowActive(m_window.get());
}

StartedProgram::~StartedProgram()
{
    if (!m_window)
        return;
    // An open menu or list is a top-level popup outside the MDI area, so closeAllSubWindows()
    // would not reach it.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    m_window->mdiArea()->closeAllSubWindows();
}

} // namespace support

/*
 * Hands the schema work to waitWithNotice, which moves it to a worker thread where the program has
 * windows and rethrows here what it threw.
 */
#include "database_upgrade.h"

#include "start_waits.h"

#include <platform/db/connection.h>
#include <platform/db/schema.h>

#include <QCoreApplication>
#include <QScopeGuard>

using namespace Qt::StringLiterals;
using namespace platform;

namespace app {

void bringUpToDate(const db::Config &config)
{
    // Capturing config by reference holds because the wait returns only after the work has ended.
    waitWithNotice(QCoreApplication::translate(
                       "startup",
                       "The database is being made or brought up to this version of the program, "
                       "here or at another workstation.\n"
                       "This is done once; on a large database it takes a few minutes."),
                   [&config] {
                       // On a connection of its own, of the thread the upgrade runs on.
                       const QString name = u"hospital-upgrade"_s;
                       // Set before the opening, so the connection is closed on its own thread
                       // even when createMissing throws.
                       const auto closing = qScopeGuard([&name] { db::close(name); });
                       db::createMissing(db::open(config, name));
                   });
}

} // namespace app

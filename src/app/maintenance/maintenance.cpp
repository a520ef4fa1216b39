/*
 * Wraps the database repairs for a user to run them: each wrapper does its work inside ui::guard
 * and returns a flag set as the last step there, so leaving early for any reason reads as false.
 * The names differ from the store's by the first letter's case alone: correctFYear checks rights,
 * then calls CorrectFYear, which checks none.
 */
#include "maintenance.h"

#include "maintenance_store.h"

#include <core/session/rights.h>
#include <platform/db/connection.h>
#include <platform/settings/home.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using namespace platform;

namespace app {

namespace {

bool mayRepairYears()
{
    return core::mayAdminister(
        QCoreApplication::translate("maintenance", "You have no right to change a year's data."));
}

} // namespace

bool correctFYear(const QString &wrongYear, const QString &rightYear)
{
    // Stays false on a refusal as well as on an exception, so the caller can't tell the two apart
    // from the result.
    bool done = false;
    ui::guard(u"CorrectFYear"_s, [&] {
        if (!mayRepairYears())
            return;
        CorrectFYear(db::connection(), wrongYear, rightYear);
        done = true;
    });
    return done;
}

bool removeDataOfFYear(const QString &year)
{
    bool done = false;
    ui::guard(u"RemoveDataOfFYear"_s, [&] {
        if (!mayRepairYears())
            return;
        RemoveDataOfFYear(db::connection(), year);
        done = true;
    });
    return done;
}

bool updateFromStock()
{
    const QString section = QString::fromLatin1(medicineStockSection);
    const QString ini = settings::iniPath();
    // Checked before any connection is opened, so a missing section ends in a message and not in a
    // database error.
    if (!db::hasConfigSection(ini, section)) {
        ui::messages().information(QCoreApplication::translate(
            "maintenance",
            "No medicine-stock database is set up: name it in the [MedicineStock] section of "
            "hospital.ini."));
        return false;
    }
    bool done = false;
    const QString connection = u"MedicineStock"_s;
    ui::guard(u"UpdateFromStock"_s, [&] {
        // The section names the stock database as [database] names this one; a relative SQLite
        // path is taken from the home folder.
        const auto config = db::readConfig(ini, settings::homeFile(u"MedicineStock.db"_s), section);
        const auto stock = db::openForReading(config, connection);
        UpdateFromStock(db::connection(), stock);
        done = true;
    });
    // Runs whether or not the copy succeeded. The stock handle is local to the lambda and so is
    // already gone here; Qt wants no handle left in use when a named connection is removed.
    db::close(connection);
    return done;
}

} // namespace app

// Another workstation for the outdoor concurrency tests: saves visits as one clerk on the
// database named on its command line and prints each visit stored as new. With "die" it ends
// itself, without any clean-up, in the middle of its first save, after one charge line is
// written.

#include "visit_samples.h"

#include <app/database.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <support/backend.h>

#include <QCoreApplication>
#include <QSqlDriver>
#include <QTextStream>

#include <cstdlib>
#include <sqlite3.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

void dieNow(sqlite3_context *, int, sqlite3_value **)
{
    std::_Exit(3);
}

// The process ends as soon as the second charge line of a visit is written.
void dieAtSecondLine(const QSqlDatabase &conn)
{
    auto *handle = *static_cast<sqlite3 *const *>(conn.driver()->handle().data());
    sqlite3_create_function(handle, "DIE_NOW", 0, SQLITE_UTF8, nullptr, &dieNow, nullptr, nullptr);
    db::run(conn,
            u"CREATE TEMP TRIGGER die_at_second_line AFTER INSERT ON OutDoorProcBill"
            u" WHEN NEW.SlNo = 2 BEGIN SELECT DIE_NOW(); END"_s);
}

} // namespace

// outdoor_workstation <database file or name> <user code> <visits> [die]
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4)
        return 2;
    QTextStream out(stdout);
    try {
        app::declareAllTables();
        const auto conn = db::open(support::testDatabase(arguments.at(1)));
        if (arguments.size() > 4 && arguments.at(4) == u"die")
            dieAtSecondLine(conn);
        const outdoor::SaveStamp stamp{arguments.at(2), u"CLERK "_s + arguments.at(2), u"2026"_s};
        const auto saved = samples::runClerk(conn, stamp, arguments.at(3).toInt());
        for (const auto &visit : saved)
            out << (visit.lab ? "lab " : "plain ") << visit.patientCode << ' ' << visit.snoYear
                << ' ' << (visit.registrationNo.isEmpty() ? u"-"_s : visit.registrationNo) << '\n';
    } catch (const db::Error &error) {
        QTextStream(stderr) << error.description() << '\n';
        return 1;
    }
    return 0;
}

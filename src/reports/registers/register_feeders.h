#pragma once

#include "RegisterWindow.h"
#include "register_store.h"

#include <platform/reportengine/scratch.h>

#include <QSqlDatabase>

#include <functional>
#include <optional>

class QWidget;

// The register feeders: each writes the rows of its register for a period into crptFields
// (and, for the outdoor registers, the investigation summary into crptFields2) and opens a new
// register window over them. One feeder, configured by a row per register.
namespace reports {

enum class RegisterFeeder {
    Outdoor,            // the outdoor register
    OutdoorCategory,    // ... in the category-wise window
    OutdoorCategoryLab, // the lab visits in the category-wise window
    OutdoorLab,         // the lab visits' register
    ReceiptMode,        // the outdoor register with each visit's receipt mode
    Indoor,             // the admissions
    Lab,                // the lab register
};

// What the window is given after the rows are written.
struct FedRegister
{
    RegisterWindowKind window;
    RegisterMembers members;
    RegisterName name;
    // The lines of crptFields where the feed hands them over instead of writing them
    // (feedRegisterLines): the window binds them as they are (or writes them first where its
    // layout orders them).
    std::optional<QList<platform::reportengine::ScratchLine>> lines = std::nullopt;
};

// Hears how many rows a feed has read so far.
using FeedProgress = std::function<void(qint64 rowsRead)>;

// Writes the register's rows for the period, all of them or (on a failure, which throws) none;
// `progress`, when given, hears the rows read every few hundred rows (and may throw to stop).
FedRegister feedRegister(const QSqlDatabase &db,
                         RegisterFeeder feeder,
                         const RegisterPeriod &period,
                         const FeedProgress &progress = {});

// The query a feeder reads its visits with, as the edition prints them.
VisitQuery visitQueryOf(RegisterFeeder feeder);

// The name a feeder's failure is told under.
QString feederName(RegisterFeeder feeder);

// The same, except that crptFields is left as it was: its lines go with what the window is given,
// for a feed whose rows the window takes from it directly.
FedRegister feedRegisterLines(const QSqlDatabase &db,
                              RegisterFeeder feeder,
                              const RegisterPeriod &period,
                              const FeedProgress &progress = {});

using RegisterFeed = std::function<FedRegister(const QSqlDatabase &, const FeedProgress &)>;

// Runs the feed off the window's thread, on a connection of its own (platform::ui's
// runInBackground: the windows go on answering, and from the feed's first second a notice shows
// the rows read with Cancel), and shows a new window over the rows it wrote, read by that
// connection too. A failure is told in the common error box under the procedure's name, and no
// window opens, nor after a cancel; the window opened otherwise.
QWidget *showFedRegister(const QString &procedure, const RegisterFeed &feed);

// Feeds the register as showFedRegister does and shows a new window over its rows. A failure is
// told in the common error box under the feeder's name, and no window opens; the window opened
// otherwise.
QWidget *runRegisterFeeder(RegisterFeeder feeder, const RegisterPeriod &period);

// The menu commands' entry points.
QWidget *CrystalReportOutDoorRegister(const RegisterPeriod &period);
QWidget *CrystalReportOutDoorRegisterCategory(const RegisterPeriod &period);
QWidget *CrystalReportOutDoorRegisterCategoryLab(const RegisterPeriod &period);
QWidget *CrystalReportOutDoorRegisterLab(const RegisterPeriod &period);
QWidget *CrystalReportOutDoorRegisterReceiptMode(const RegisterPeriod &period);
QWidget *CrystalReportIndoorRegister(const RegisterPeriod &period);
QWidget *CrystalReportLabRegister(const RegisterPeriod &period);

} // namespace reports

#pragma once

#include "RegisterWindow.h"
#include "register_store.h"

#include <QSqlDatabase>

#include <functional>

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
};

// Writes the register's rows for the period, all of them or (on a failure, which throws) none.
FedRegister
feedRegister(const QSqlDatabase &db, RegisterFeeder feeder, const RegisterPeriod &period);

// The query a feeder reads its visits with, as the edition prints them.
VisitQuery visitQueryOf(RegisterFeeder feeder);

// The name a feeder's failure is told under.
QString feederName(RegisterFeeder feeder);

// Runs the feed on the program's connection and shows a new window over the rows it wrote. A
// failure is told in the common error box under the procedure's name, and no window opens; the
// window opened otherwise.
QWidget *showFedRegister(const QString &procedure,
                         const std::function<FedRegister(const QSqlDatabase &)> &feed);

// Feeds the register on the program's connection and shows a new window over its rows. A
// failure is told in the common error box under the feeder's name, and no window opens; the
// window opened otherwise.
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

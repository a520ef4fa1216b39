#pragma once

#include <QDate>
#include <QString>

namespace core {

// The state that start-up and login set for the whole run, under its given names.
struct Globals
{
    // Login
    QString gstrUserName;
    QString gstrUserCode;
    // Start-up
    QDate gdtmToday;
    QString gstrCurrentYear;
    QString gstrYearRange;
    QDate gdtmYearStart;
    QDate gdtmYearEnd;
    int gintCoCode = 0; // the edition
    QString gstrDatabasePath;
};

Globals &globals();

} // namespace core

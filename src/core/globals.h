#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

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
    // The day the day-collection panel shows.
    QDate gdtmTotalsDate;
    // Bed map: the slots garrRoomTypeBed1 to garrRoomTypeBed99 (slot N at index N - 1), filled
    // once at start-up, and the occupancy of the bed pressed last.
    QList<QStringList> garrRoomTypeBed;
    bool gblnBedFull = false;
};

Globals &globals();

} // namespace core

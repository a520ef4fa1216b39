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
    // Edition 12: the OPD unit and the shift chosen after the login
    QString gstrUnitCode;
    QString gstrUnitName;
    int gintShift = 0;
    // The bed pressed last on the bed map, for its popup menu
    QString gstrBedCode;
    QString gstrBedWard;
    bool gblnBedFull = false;
    // Set by the opener of a window for one patient; the window reads them as it loads
    bool gblnDirectAdmit = false;
    bool gblnDirectIndoor = false;
    bool gblnDirectBill = false;
    bool gblnDirectReceipt = false;
    bool gblnDirectDiscount = false;
    bool gblnDirectEquipment = false;
    bool gblnDirectRefund = false;
    bool gblnDirectChangeRoom = false;
    bool gblnDirectMedicineDue = false;
    bool gblnDirectMedicineReceive = false;
    bool gblnCommissionOnFullReceipt = true;
    // The day the day-collection panel shows
    QDate gdtmTotalsDate;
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

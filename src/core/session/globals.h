#pragma once

#include <core/text/money.h>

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
    // Edition 12: the OPD unit and the shift chosen after the login
    QString gstrUnitCode;
    QString gstrUnitName;
    int gintShift = 0;
    // The bed pressed last on the bed map, for its popup menu
    QString gstrBedCode;
    QString gstrBedWard; // its occupancy is gblnBedFull
    bool gblnCommissionOnFullReceipt = true;
    // Start-up
    QDate gdtmToday;
    QString gstrCurrentYear;
    QString gstrYearRange;
    QDate gdtmYearStart;
    QDate gdtmYearEnd;
    int gintCoCode = 0; // the edition
    QString gstrDatabasePath;
    // Company record, read at start-up; the company window refreshes the name to the e-mail
    QString gstrCName;
    QString gstrAddress1;
    QString gstrAddress2;
    QString gstrAddress3;
    QString gstrPhone1;
    QString gstrPhone2;
    QString gstrFax;
    QString gstrEmail;
    bool gblnChargeFileCharges = false;
    Money gdblFileChargeAmount;
    bool gblnChargeRegFeesForOutDoor = false;
    Money gdblRegFees;
    Money gdblRegFeesMorningEveningFees;
    Money gdblRegFeesNightFees;
    double gdblRegFeesValidDays = 0; // days, not an amount
    bool gblnReceiptOnDOSPrinter = false;
    bool gblnReportsOnDOSPrinter = false;
    bool gblnAdmitPatientDirect = false;
    QString gstrHindiFontName;
    bool gblnUseForLab = false;
    bool gblnPrintSingleBill = false;
    bool gblnDischargeWithoutClearingAccount = false;
    bool gblnPrepareFinalBillOnDischarge = false;
    bool gblnMakeIndoorBillDirect = false;
    bool gblnMakeIndoorProperBill = false;
    bool gblnInvestigationFeesSelf = false;
    bool gblnInvestigationFeesOfDiagnosticCenter = false;
    bool gblnChargeRegFeesForInDoor = false;
    // The name the backup window offers, set each time it opens
    QString gstrBackupFileName;
    // The day the day-collection panel shows.
    QDate gdtmTotalsDate;
    // Where the report asked for last goes: 1 the screen, 2 the printer (the report dialogs'
    // Screen and Printer set it).
    int gintReportDestination = 0;
    // Bed map: the slots garrRoomTypeBed1 to garrRoomTypeBed99 (slot N at index N - 1), filled
    // once at start-up, and the occupancy of the bed pressed last.
    QList<QStringList> garrRoomTypeBed;
    bool gblnBedFull = false;
};

// The globals of the calling thread: the one state of the run, or the copy a GlobalsSnapshot
// gave the thread.
Globals &globals();

// Gives the thread that makes it a copy of the globals for as long as it lives, so that work
// done off the window's thread reads the state its command began with, whatever the window's
// thread changes meanwhile (a login, a change of year).
class GlobalsSnapshot
{
public:
    explicit GlobalsSnapshot(const Globals &state);
    ~GlobalsSnapshot();
    GlobalsSnapshot(const GlobalsSnapshot &) = delete;
    GlobalsSnapshot &operator=(const GlobalsSnapshot &) = delete;

private:
    Globals m_state;
    Globals *m_before;
};

} // namespace core

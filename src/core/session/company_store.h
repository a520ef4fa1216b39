#pragma once

#include <core/text/money.h>

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The company record CompInfo: the installation's name, address block, fees and switches.
namespace core {

// What the company-information window edits; the amounts and days already read as numbers.
struct CompanyEdit
{
    QString cName;
    QString Address1;
    QString Address2;
    QString Address3;
    QString Pin;
    QString Phone1;
    QString Phone2;
    QString Fax;
    QString Email;
    QString FileChargeAmount; // kept as typed
    Money RegFees;
    Money RegFeesMorningEveningFees;
    Money RegFeesNightFees;
    double RegFeesValidDays = 0; // a number of days
    bool ChargeFileCharges = false;
    bool ChargeRegFeesForOutDoor = false;
    bool ReceiptOnDOSPrinter = false;
    bool ReportsOnDOSPrinter = false;
    bool AdmitPatientDirect = false;
};

// The first row of CompInfo as stored (Null reads as empty, 0 or No): the edited fields and
// the switches set elsewhere.
struct CompanyInfo : CompanyEdit
{
    bool found = false; // false when CompInfo has no row: everything else stays empty
    int Co_Code = 0;
    QString HindiFontName;
    bool UseForLab = false;
    bool PrintSingleBill = false;
    bool DischargeWithoutClearingAccount = false;
    bool PrepareFinalBillOnDischarge = false;
    bool MakeIndoorBillDirect = false;
    bool MakeIndoorProperBill = false;
    bool InvestigationFeesSelf = false;
    bool InvestigationFeesOfDiagnosticCenter = false;
    bool ChargeRegFeesForInDoor = false;
};

CompanyInfo readCompanyInfo(const QSqlDatabase &db);

// Puts the record into the global settings that start-up reads from it (gintCoCode, gstrCName
// ... gblnChargeRegFeesForInDoor; the file charge as the leading number of its text). Without a
// row every one of them becomes 0, No or empty. Edition overrides are left to the caller.
void applyCompanyInfo(const CompanyInfo &info);
// Puts over the company record's settings what the edition fixes (file charges off, admission
// without registration, a fixed name, the commission rule).
void applyEditionOverrides();
// Puts the name, address, phones, fax and e-mail into the globals of report headers and the
// caption (gstrCName ... gstrEmail).
void applyCompanyHeader(const CompanyEdit &company);

// Writes the edited fields to the company record in one statement; with no record it creates
// one of the given edition, so that what was typed is kept.
void saveCompanyInfo(const QSqlDatabase &db, const CompanyEdit &edit, int coCode);

// The font name of Hindi texts; nothing when CompInfo has no row.
std::optional<QString> readHindiFontName(const QSqlDatabase &db);
// Sets the font name, creating the company record when there is none.
void saveHindiFontName(const QSqlDatabase &db, const QString &fontName);

} // namespace core

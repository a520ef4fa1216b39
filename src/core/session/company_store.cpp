/*
 * Carries the hospital's settings between the CompInfo table and the program's globals. Reading
 * goes from readCompanyInfo() through applyCompanyInfo() into the globals, and
 * applyEditionOverrides() has to follow, as it replaces some of the values just set. The save
 * functions write to the table alone, so the globals keep their old values until something applies
 * the new ones. The statements carry no WHERE: the table is treated as holding one row, which the
 * save functions insert when it is missing.
 */
#include "company_store.h"

#include "globals.h"

#include <core/registry/editions.h>
#include <core/text/money_sql.h>
#include <platform/db/error.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

namespace {

// COUNT(*) yields a row even for an empty table, so there is a value to dereference.
bool hasCompanyRow(const QSqlDatabase &db)
{
    return db::scalar(db, u"SELECT COUNT(*) FROM CompInfo"_s)->toInt() > 0;
}

} // namespace

CompanyInfo readCompanyInfo(const QSqlDatabase &db)
{
    // The fields below are read by position, not by name. A new column must take the same place in
    // this list and in the reads, or the fields after it get their neighbours' values.
    auto row = db::run(db,
                       u"SELECT Co_Code, cName, Address1, Address2, Address3, Pin, Phone1, Phone2,"
                       u" Fax, Email, ChargeFileCharges, FileChargeAmount, ChargeRegFeesForOutDoor,"
                       u" RegFees, RegFeesMorningEveningFees, RegFeesNightFees, RegFeesValidDays,"
                       u" ReceiptOnDOSPrinter, ReportsOnDOSPrinter, AdmitPatientDirect,"
                       u" HindiFontName, UseForLab, PrintSingleBill,"
                       u" DischargeWithoutClearingAccount, PrepareFinalBillOnDischarge,"
                       u" MakeIndoorBillDirect, MakeIndoorProperBill, InvestigationFeesSelf,"
                       u" InvestigationFeesOfDiagnosticCenter, ChargeRegFeesForInDoor"
                       u" FROM CompInfo"_s);
    CompanyInfo info;
    // Without a row the info goes back as constructed; found is set to true only past this point.
    if (!row.next())
        return info;
    int at = 0;
    // Each call reads the column at the counter and moves it on, so the order of the assignments
    // matters: Co_Code takes 0, cName 1, and ChargeFileCharges 10.
    const auto text = [&] { return db::text(row, at++); };
    const auto yes = [&] { return db::yesNo(row, at++); };
    info.found = true;
    info.Co_Code = int(db::integer(row, at++));
    info.cName = text();
    info.Address1 = text();
    info.Address2 = text();
    info.Address3 = text();
    info.Pin = text();
    info.Phone1 = text();
    info.Phone2 = text();
    info.Fax = text();
    info.Email = text();
    info.ChargeFileCharges = yes();
    info.FileChargeAmount = text();
    info.ChargeRegFeesForOutDoor = yes();
    info.RegFees = moneyOrZero(row, at++);
    info.RegFeesMorningEveningFees = moneyOrZero(row, at++);
    info.RegFeesNightFees = moneyOrZero(row, at++);
    info.RegFeesValidDays = db::number(row, at++);
    info.ReceiptOnDOSPrinter = yes();
    info.ReportsOnDOSPrinter = yes();
    info.AdmitPatientDirect = yes();
    info.HindiFontName = text();
    info.UseForLab = yes();
    info.PrintSingleBill = yes();
    info.DischargeWithoutClearingAccount = yes();
    info.PrepareFinalBillOnDischarge = yes();
    info.MakeIndoorBillDirect = yes();
    info.MakeIndoorProperBill = yes();
    info.InvestigationFeesSelf = yes();
    info.InvestigationFeesOfDiagnosticCenter = yes();
    info.ChargeRegFeesForInDoor = yes();
    return info;
}

void applyCompanyInfo(const CompanyInfo &info)
{
    applyCompanyHeader(info);
    auto &g = globals();
    g.gintCoCode = info.Co_Code;
    g.gblnChargeFileCharges = info.ChargeFileCharges;
    // The file charge is the one amount carried as text, as the user typed it, and becomes money
    // only here; the registration fees are already Money when read.
    g.gdblFileChargeAmount = Money::leadingAmount(info.FileChargeAmount);
    g.gblnChargeRegFeesForOutDoor = info.ChargeRegFeesForOutDoor;
    g.gdblRegFees = info.RegFees;
    g.gdblRegFeesMorningEveningFees = info.RegFeesMorningEveningFees;
    g.gdblRegFeesNightFees = info.RegFeesNightFees;
    g.gdblRegFeesValidDays = info.RegFeesValidDays;
    g.gblnReceiptOnDOSPrinter = info.ReceiptOnDOSPrinter;
    g.gblnReportsOnDOSPrinter = info.ReportsOnDOSPrinter;
    g.gblnAdmitPatientDirect = info.AdmitPatientDirect;
    g.gstrHindiFontName = info.HindiFontName;
    g.gblnUseForLab = info.UseForLab;
    g.gblnPrintSingleBill = info.PrintSingleBill;
    g.gblnDischargeWithoutClearingAccount = info.DischargeWithoutClearingAccount;
    g.gblnPrepareFinalBillOnDischarge = info.PrepareFinalBillOnDischarge;
    g.gblnMakeIndoorBillDirect = info.MakeIndoorBillDirect;
    g.gblnMakeIndoorProperBill = info.MakeIndoorProperBill;
    g.gblnInvestigationFeesSelf = info.InvestigationFeesSelf;
    g.gblnInvestigationFeesOfDiagnosticCenter = info.InvestigationFeesOfDiagnosticCenter;
    g.gblnChargeRegFeesForInDoor = info.ChargeRegFeesForInDoor;
}

// Runs after applyCompanyInfo(), which would otherwise put the row's values back. The commission
// flag is assigned either way, but the other settings are changed only when the edition asks for
// it, so the hospital's own choice stands elsewhere. applyCompanyHeader() also writes the name, so
// a fixed hospital name holds only if this runs after it.
void applyEditionOverrides()
{
    auto &g = globals();
    const Edition &edition = currentEdition();
    g.gblnCommissionOnFullReceipt = edition.commissionOnFullReceipt;
    if (edition.switchesFileChargesOff) {
        g.gblnChargeFileCharges = false;
        // The amount goes to zero along with the flag, so a sum that adds it without asking the
        // flag stays unchanged.
        g.gdblFileChargeAmount = Money();
    }
    if (edition.admitsWithoutRegistration)
        g.gblnAdmitPatientDirect = true;
    if (const QString name = edition.fixedHospitalName; !name.isEmpty())
        g.gstrCName = name;
}

// Sets the name, address and contact globals alone; charges, printer and admission settings stay
// as they are. The Pin is not copied to a global.
void applyCompanyHeader(const CompanyEdit &company)
{
    auto &g = globals();
    g.gstrCName = company.cName;
    g.gstrAddress1 = company.Address1;
    g.gstrAddress2 = company.Address2;
    g.gstrAddress3 = company.Address3;
    g.gstrPhone1 = company.Phone1;
    g.gstrPhone2 = company.Phone2;
    g.gstrFax = company.Fax;
    g.gstrEmail = company.Email;
}

// The file charge is checked before the transaction opens, so a refused value leaves the table
// untouched. A blank one passes. The coCode serves only a newly inserted row; an existing row
// keeps its code.
void saveCompanyInfo(const QSqlDatabase &db, const CompanyEdit &edit, int coCode)
{
    // Kept as typed, it is read as an amount at every start: a text that is none would count 0.
    if (!edit.FileChargeAmount.trimmed().isEmpty() && !Money::fromText(edit.FileChargeAmount))
        throw db::Error::refusedValue(
            QCoreApplication::translate("core", "File Charges must be a number"));
    // The insert and the update share one transaction, so a failing update does not leave behind a
    // row with nothing but its code.
    db::Transaction transaction(db);
    if (!hasCompanyRow(db))
        db::run(db, u"INSERT INTO CompInfo (Co_Code) VALUES (?)"_s, {coCode});
    // The values are bound by position and must follow the order of the SET list, where the yes/no
    // columns come last. Columns not named here, such as HindiFontName and UseForLab, keep what
    // they hold.
    db::run(db,
            u"UPDATE CompInfo SET cName = ?, Address1 = ?, Address2 = ?, Address3 = ?, Pin = ?,"
            u" Phone1 = ?, Phone2 = ?, Fax = ?, Email = ?, FileChargeAmount = ?, RegFees = ?,"
            u" RegFeesMorningEveningFees = ?, RegFeesNightFees = ?, RegFeesValidDays = ?,"
            u" ChargeFileCharges = ?, ChargeRegFeesForOutDoor = ?, ReceiptOnDOSPrinter = ?,"
            u" ReportsOnDOSPrinter = ?, AdmitPatientDirect = ?"_s,
            {edit.cName,
             edit.Address1,
             edit.Address2,
             edit.Address3,
             edit.Pin,
             edit.Phone1,
             edit.Phone2,
             edit.Fax,
             edit.Email,
             edit.FileChargeAmount,
             moneyValue(edit.RegFees),
             moneyValue(edit.RegFeesMorningEveningFees),
             moneyValue(edit.RegFeesNightFees),
             edit.RegFeesValidDays,
             db::yn(edit.ChargeFileCharges),
             db::yn(edit.ChargeRegFeesForOutDoor),
             db::yn(edit.ReceiptOnDOSPrinter),
             db::yn(edit.ReportsOnDOSPrinter),
             db::yn(edit.AdmitPatientDirect)});
    transaction.commit();
}

// No value means there is no company row; a row with an empty font name still returns a string.
std::optional<QString> readHindiFontName(const QSqlDatabase &db)
{
    auto row = db::run(db, u"SELECT HindiFontName FROM CompInfo"_s);
    if (!row.next())
        return std::nullopt;
    return db::text(row, 0);
}

void saveHindiFontName(const QSqlDatabase &db, const QString &fontName)
{
    db::Transaction transaction(db);
    if (hasCompanyRow(db))
        db::run(db, u"UPDATE CompInfo SET HindiFontName = ?"_s, {fontName});
    else
        db::run(db, u"INSERT INTO CompInfo (HindiFontName) VALUES (?)"_s, {fontName});
    transaction.commit();
}

} // namespace core

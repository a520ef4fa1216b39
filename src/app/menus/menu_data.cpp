/*
 * Holds the whole menu tree as one flat list of entries, filled by functions that each append one
 * part of it, and answers lookups on that list. The list is built once, on first use, and its
 * order counts twice: items appear in the order they were appended, and a menu must stand before
 * its children, because buildMenus and entriesUnder resolve parents in a single forward pass. The
 * names are the keys shared with the command table, the edition switches and the bed popup, so
 * renaming an entry means renaming it there too. The edition decides at run time whether a report
 * entry prints its own number, another one, or gives way to another command.
 */
#include "menu_data.h"

#include <core/registry/editions.h>
#include <core/session/rights.h>

#include <QHash>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace app {

namespace {

// Left unscoped so that the calls below can write a bare hidden; the builder turns it into the
// bool that buildMenus hands to setVisible.
enum Visibility { shown, hidden };

// Gathers entries in call order and takes names as given. The calls themselves must see to it that
// each name is used once and that a parent is a menu appended earlier.
class Builder
{
public:
    // The visibility comes before the code here, while command and report take it last. Only the
    // Windows Report analysis menu passes a code, and so has to write out shown as well.
    void menu(const QString &parent,
              const QString &name,
              const QString &caption,
              Visibility v = shown,
              const QString &code = {})
    {
        entries.append({parent, name, caption, EntryKind::Menu, code, v == shown});
    }
    // With an empty code buildMenus attaches no facility code to the action. A hidden command
    // without a code therefore passes {} in the code's place before hidden.
    void command(const QString &parent,
                 const QString &name,
                 const QString &caption,
                 const QString &code = {},
                 Visibility v = shown)
    {
        entries.append({parent, name, caption, EntryKind::Command, code, v == shown});
    }
    // The parent must name a menu, since buildMenus calls addSeparator on it with no fallback to
    // the bar. The dash is not displayed; the name lets a separator be found, shown or hidden like
    // any other entry.
    void separator(const QString &parent, const QString &name, Visibility v = shown)
    {
        entries.append({parent, name, u"-"_s, EntryKind::Separator, {}, v == shown});
    }
    // To the menu this is an ordinary command; the number is what sets it apart. It must not be 0,
    // because addOthers registers a print command only for entries whose number differs from 0.
    void report(const QString &parent,
                const QString &name,
                const QString &caption,
                const QString &code,
                int number,
                Visibility v = shown)
    {
        entries.append({parent, name, caption, EntryKind::Command, code, v == shown, number});
    }

    QList<MenuEntry> entries;
};

// clang-format off
void fileMenu(Builder &b)
{
    const QString m = u"mnuFile"_s;
    // Shared data without a code of its own goes with the administration right (Restore).
    const QString admin = QString::fromLatin1(core::administrationCode);
    b.command(m, u"mnuFileUser"_s, u"&User"_s, u"F1"_s);
    b.command(m, u"mnuFileUserRights"_s, u"User &Rights"_s, u"F2"_s);
    b.command(m, u"mnuFileChangePassword"_s, u"&Change Password"_s);
    b.separator(m, u"mnuFileBar1"_s);
    // A caption need not mark a letter: giveItemsUniqueLetters picks a free one for a shown entry
    // that marks none, or that marks one an earlier entry already has.
    b.command(m, u"mnuFileCompanyInfo"_s, u"Company Info"_s, admin);
    b.command(m, u"mnuFileBackup"_s, u"Backup"_s, u"F3"_s);
    b.command(m, u"mnuFileRestore"_s, u"Restore"_s, u"F4"_s);
    b.command(m, u"mnuFileCorrectNull"_s, u"Correct Null"_s, admin);
    b.command(m, u"mnuFileSetting"_s, u"&Setting"_s);
    b.command(m, u"mnuFileChangeYear"_s, u"Change Year"_s);
    b.command(m, u"mnuFileCreateNextYear"_s, u"Create Next Year"_s, admin);
    b.separator(m, u"mnuFileSeparator3"_s);
    b.command(m, u"mnuFileExit"_s, u"E&xit"_s);
}

void masterMenu(Builder &b)
{
    const QString m = u"mnuMaster"_s;
    b.command(m, u"mnuMasterDoctor"_s, u"&Doctor"_s, u"M1"_s);
    b.command(m, u"mnuMasterProcedure"_s, u"&Procedure"_s, u"M2"_s);
    b.command(m, u"mnuMasterDisease"_s, u"Disease"_s);
    // A hidden entry still gets its action, with the visibility off, and this one keeps its
    // command in the table, so making the action visible is enough to bring it into use.
    b.command(m, u"mnuMasterOrganisation"_s, u"&Organisation"_s, {}, hidden);
    b.command(m, u"mnuMasterIncomeExpense"_s, u"&Income/Expense"_s, u"M3"_s);
    b.command(m, u"mnuMasterVaccination"_s, u"&Vaccination"_s);
    b.command(m, u"mnuMasterInsuranceCompany"_s, u"Insurance &Company"_s);
    b.separator(m, u"mnuMasterBar1"_s);
    b.command(m, u"mnuMasterEquipment"_s, u"Equipment"_s, u"M4"_s);
    b.command(m, u"mnuMasterInvestigation"_s, u"Investigation"_s, u"M5"_s);
    b.command(m, u"mnuMasterInvestigationCharges"_s, u"Investigation Charges"_s, u"M6"_s);
    b.command(m, u"mnuMasterDiagnosticCenter"_s, u"Diagnostic Center"_s, u"M7"_s);
    b.command(m, u"mnuMasterInvestigationCategory"_s, u"Investigation Category"_s);
    b.command(m, u"mnuMasterAnaesthesia"_s, u"Anaesthesia"_s, {}, hidden);
    // A plain command despite the entries that follow: they hang directly under mnuMaster, so
    // showing or hiding this one leaves them as they are, and entriesUnder finds nothing beneath
    // it.
    b.command(m, u"mnuMasterMedicine"_s, u"Medicine"_s, {}, hidden);
    // The capitals are part of the key. Names are compared with case, so a switch or lookup has to
    // spell this one in the same way.
    b.separator(m, u"MNUMasterBar4"_s, hidden);
    b.command(m, u"mnuMasterMedicineMedicineType"_s, u"Medicine Type"_s, {}, hidden);
    b.command(m, u"mnuMasterMedicineMedicine"_s, u"Medicine"_s, {}, hidden);
    b.command(m, u"mnuMasterMedicineQtyMeasurement"_s, u"Qty Measurement"_s, {}, hidden);
    b.command(m, u"mnuMasterMedicineTiming"_s, u"Medicine Timing"_s, {}, hidden);
    b.command(m, u"mnuMasterMedicineHowToTake"_s, u"How to take"_s, {}, hidden);
    b.command(m, u"mnuMasterMedicineWhenToTake"_s, u"When To Take"_s, {}, hidden);
    b.command(m, u"mnuMastersDailyCheckUp"_s, u"Daily Checkup"_s, {}, hidden);
    b.command(m, u"mnuMasterMedicineAdvice"_s, u"&Advice"_s, {}, hidden);
    b.command(m, u"mnuMasterMedicineDiagnosis"_s, u"&Diagnosis"_s, {}, hidden);
    b.separator(m, u"mnuMasterMedicineBar1"_s, hidden);
    b.command(m, u"mnuMasterMedicineCompound"_s, u"Compound"_s, {}, hidden);
    b.command(m, u"mnuMasterMedicineCompoundQty"_s, u"Compound Qty"_s, {}, hidden);
    b.command(m, u"mnuMasterMedicineMedicineCompound"_s, u"Medicine Compound"_s, {}, hidden);
    b.command(m, u"mnuMasterExamination"_s, u"Examination"_s, {}, hidden);
    b.command(m, u"mnuMasterExaminationSub"_s, u"Examination - sub"_s, {}, hidden);
    b.command(m, u"mnuMasterExaminationActual"_s, u"Examination - Actual"_s, {}, hidden);
    b.command(m, u"mnuMasterExaminationFromWhen"_s, u"Examination - From When"_s, {}, hidden);
    b.separator(m, u"mnuMasterAddressSeprator01"_s);
    b.command(m, u"mnuMasterAddressBook"_s, u"Address Book"_s);
    b.command(m, u"mnuMasterAddressCategory"_s, u"Category (Address)"_s);
    b.command(m, u"mnuMasterClient"_s, u"Client"_s);
}

void transactionsMenu(Builder &b)
{
    const QString m = u"mnuTransactions"_s;
    b.command(m, u"mnuTransactionsDrConsult"_s, u"&Dr. Consult"_s, {}, hidden);
    b.command(m, u"mnuTransactionsOutDoor"_s, u"&Out Door"_s, u"T01"_s);
    b.command(m, u"mnuTransactionPrescription"_s, u"Prescription"_s, {}, hidden);
    b.command(m, u"mnuTransactionsProcedure"_s, u"&Procedure"_s, {}, hidden);
    b.command(m, u"mnuTransactionsOutDoorDiscount"_s, u"Out Door Discount"_s, u"T02"_s);
    b.command(m, u"mnuTransactionOutDoorRefund"_s, u"Refund (Out Door)"_s, u"T03"_s);
    b.command(m, u"mnuTransactionOutdoorDisease"_s, u"Out Door Disease"_s);
    b.command(m, u"mnuTransactionOutdoorDiseaseSinglePatient"_s, u"Out Door Disease - Single Patient"_s);
    b.separator(m, u"mnuTransactionLabSeprator"_s);
    b.command(m, u"mnuTransactionDental"_s, u"Dental"_s, {}, hidden);
    b.command(m, u"mnuTransactionsLab"_s, u"&Lab"_s);
    b.command(m, u"mnuTransactionLabDiscount"_s, u"Lab Discount"_s);
    b.command(m, u"mnuTransactionLabRefund"_s, u"Lab Refund"_s);
    b.separator(m, u"mnuTransactionBar2"_s);
    b.command(m, u"mnuTransactionEnquiry"_s, u"Enquiry"_s);
    b.command(m, u"mnuTransactionIndoorBillWithoutAdmission"_s, u"Indoor &Bill - Direct"_s, {}, hidden);
    b.command(m, u"mnuTransactionInDoor"_s, u"&In Door"_s, u"T04"_s);
    b.command(m, u"mnuTransactionIndoorBill"_s, u"In Door Bill"_s, u"T05"_s);
    b.command(m, u"mnuTransactionsEquipment"_s, u"Equipment"_s, u"T14"_s);
    b.command(m, u"mnuTransactionsInDoorReceipt"_s, u"In Door Receipt"_s, u"T07"_s);
    b.command(m, u"mnuTransactionsIndoorDiscount"_s, u"In Door Discount"_s, u"T08"_s);
    b.command(m, u"mnuTransactionsRefundIndoor"_s, u"Refund (Indoor)"_s, u"T11"_s);
    b.command(m, u"mnuTransactionChangeRoom"_s, u"Change Room"_s, u"T10"_s);
    b.command(m, u"mnuTransactionsMedineDues"_s, u"Medicine Dues"_s, u"T06"_s);
    b.command(m, u"mnuTransactionMedicineReceive"_s, u"Medicine Receive"_s, u"T09"_s);
    b.command(m, u"mnuTransactionsDoctorComm"_s, u"Doctor Comm"_s, {}, hidden);
    b.command(m, u"mnuTransactionsInDoorReceiptAfterDischarge"_s, u"Indoor Receipt - After Discharge"_s);
    b.separator(m, u"mnuTransactionBar3"_s);
    // Three shown entries of this menu mark I. giveItemsUniqueLetters leaves it to the first, In
    // Door, and looks for other free letters in the captions of this one and Incentive.
    b.command(m, u"mnuTransactionsIncome"_s, u"&Income"_s, u"T12"_s);
    b.command(m, u"mnuTransactionsExpense"_s, u"&Expense"_s, u"T13"_s);
    b.command(m, u"mnuTransactionDoctorCommission"_s, u"&Incentive"_s, u"T15"_s);
    b.separator(m, u"mnuTransactionBar4"_s);
    b.command(m, u"mnuTransactionFinalBill"_s, u"&Final Billl"_s, u"T16"_s);
    b.command(m, u"mnuTransactionsSearch"_s, u"Search"_s, u"T17"_s);
    b.command(m, u"mnuTransactionNoticeBoard"_s, u"Notice Board "_s);
}

void reportMasterAndSummary(Builder &b)
{
    const QString r = u"mnuReport"_s;
    b.menu(r, u"mnuReportMaster"_s, u"&Master"_s);
    // The parent of the calls that follow, pointed at the next submenu further down. The separator
    // between the two submenus goes to r, as it belongs to the Report menu itself.
    QString m = u"mnuReportMaster"_s;
    b.report(m, u"mnuReportDoctorList"_s, u"Doctor"_s, u"RM1"_s, 4);
    b.report(m, u"mnuReportProcedureList"_s, u"Procedure"_s, u"RM2"_s, 5);
    b.report(m, u"mnuReportMasterInvestigaitonList"_s, u"Investigation List"_s, u"RM3"_s, 38);
    b.report(m, u"mnuReportMasterVaccinationList"_s, u"Vaccination List"_s, {}, 30);
    b.report(m, u"mnuReportEquipmentList"_s, u"Equipment List"_s, u"RM4"_s, 37);
    b.report(m, u"mnuReportDiagnosticCenterList"_s, u"Diagnostic Center List"_s, u"RM5"_s, 39);
    b.report(m, u"mnuReportInvestigationRateList"_s, u"Investigation Rate List"_s, u"RM6"_s, 40);
    b.report(m, u"mnuReportMasterIncomeList"_s, u"Income List"_s, {}, 70);
    b.report(m, u"mnuReportMasterExpenseList"_s, u"Expense List"_s, {}, 71);
    b.report(m, u"mnuReportUserList"_s, u"User"_s, u"RM7"_s, 6);
    b.separator(r, u"mnuReportBar1"_s);
    b.menu(r, u"mnuReportSummary"_s, u"&Summary"_s);
    m = u"mnuReportSummary"_s;
    b.report(m, u"mnuReportSummaryDayWiseFeesCollectionDental"_s, u"Day Wise Fees Collection - Dental"_s, {}, 212, hidden);
    b.report(m, u"mnuReportSummaryDayWiseFeesCollectionOutDoor"_s, u"Day Wise Fees Collection - Out Door"_s, u"RS01"_s, 21);
    b.report(m, u"mnuReportSummaryDayWiseFeesCollectionProcedure"_s, u"Day Wise Fees Collection - Procedure"_s, u"RS02"_s, 20);
    // The doubled ampersand shows as a single one; written once, it would be read as the mark of a
    // shortcut letter.
    b.report(m, u"mnuReportSummaryDayWiseFeesCollectionConsultingRegistration"_s, u"Day Wise Fees Collection - Consulting && Registration"_s, u"RS03"_s, 22);
    b.report(m, u"mnuReportSummaryDayWiseFeesCollectionInvestigation"_s, u"Day Wise Fees Collection - Investigation"_s, u"RS04"_s, 23);
    b.report(m, u"mnuReportSummaryDayWiseIPDSummary"_s, u"Day Wise IPD Summary"_s, {}, 302, hidden);
    b.report(m, u"mnuReportSummaryDayWiseUnitWiseIPDSummary"_s, u"Day Wise Unit Wise IPD Summary"_s, {}, 303, hidden);
    b.report(m, u"mnuReportSummaryDayWiseFeesCollectionInDoor"_s, u"Day Wise Receipts - In Door"_s, u"RS05"_s, 42);
    b.report(m, u"mnuReportSummaryOtherIncome"_s, u"Day Wise Other Income"_s, u"RS06"_s, 46);
    b.report(m, u"mnuReportSummaryDayWiseExpense"_s, u"Day Wise Expense"_s, u"RS07"_s, 47);
    b.report(m, u"mnuReportSummaryRefund"_s, u"Day Wise Refund(Indoor)"_s, u"RS08"_s, 54);
    b.report(m, u"mnuReportSummaryDayWiseRefundOutdoor"_s, u"Day Wise Refund(Outdoor)"_s, u"RS09"_s, 66);
    b.report(m, u"mnuReportSummaryDayWiseRefundLab"_s, u"Day Wise Refund(Lab)"_s, {}, 155);
    b.separator(m, u"mnuReportSummaryBar1"_s);
    b.report(m, u"mnuReportSummaryHeadWiseIncome"_s, u"Head Wise Income"_s, {}, 72);
    b.report(m, u"mnuReportSummaryHeadWiseExpense"_s, u"Head Wise Expense"_s, {}, 73);
    b.separator(m, u"mnuReportSummaryBar2"_s);
    b.report(m, u"mnuReportSummaryCollectionOutDoor"_s, u"Fees Collection - Out Door"_s, u"RS10"_s, 15);
    b.report(m, u"mnuReportSummaryReceiptsIndoor"_s, u"Receipts Collection - Indoor "_s, u"RS11"_s, 43);
    b.report(m, u"mnuReportSummaryCollectionOtherIncome"_s, u"Collection - Other Income"_s, u"RS12"_s, 50);
    b.report(m, u"mnuReportSummaryUserExpense"_s, u"User Expenses"_s, u"RS13"_s, 51);
    b.report(m, u"mnuReportSummaryUserRefund"_s, u"User Refund(Indoor)"_s, u"RS14"_s, 56);
    b.report(m, u"mnuReportSummaryUserRefundOutdoor"_s, u"User Refund(Outdoor)"_s, u"RS15"_s, 68);
    b.report(m, u"mnuReportSummaryUserRefundLab"_s, u"User Refund(Lab)"_s, {}, 157);
    b.separator(m, u"mnuReportSummaryBar3"_s);
    b.report(m, u"mnuReportSummaryFeesCollectionConsultant"_s, u"Doctor's Visit Collection"_s, u"RS16"_s, 8);
    b.report(m, u"mnuReportSummaryDoctorsCommissionProcedure"_s, u"Doctor's Commission - Procedure"_s, {}, 18, hidden);
    b.report(m, u"mnuReportSummaryDoctorsCommissionIndoor"_s, u"Incentive"_s, u"RS17"_s, 63);
    // This key has no mnu prefix, and neither has its counterpart in the Detail menu; lookups must
    // use both names exactly so.
    b.report(m, u"ReportSummaryDiagnosticCollection"_s, u"Diagnostic Center's Collection"_s, u"RS18"_s, 208);
}

void reportDetail(Builder &b)
{
    // Many captions repeat those of the Summary menu, so a caption does not identify a report. Day
    // Wise Expense, for example, prints 47 from there under the code RS07, and 45 from here under
    // RD07.
    b.menu(u"mnuReport"_s, u"mnuReportDetail"_s, u"&Detail"_s);
    const QString m = u"mnuReportDetail"_s;
    b.report(m, u"mnuReportDetailDayWiseFeesCollectionDental"_s, u"Day Wise Fees Collection - Denal"_s, {}, 213, hidden);
    b.report(m, u"mnuReportDetailDayWiseFeesCollectionOutDoor"_s, u"Day Wise Fees Collection - Out Door"_s, u"RD01"_s, 25);
    b.report(m, u"mnuReportDetailDayWiseFeesCollectionProcedure"_s, u"Day Wise Fees Collection - Procedure"_s, u"RD02"_s, 24);
    // The number 26 is only the usual case: reportNumber gives 202 instead in editions that set
    // consultingDetailIsOwnReport. It finds this entry by name, so a rename must be made there as
    // well.
    b.report(m, u"mnuReportDetailDayWiseFeesCollectionConsultingRegistration"_s, u"Day Wise Fees Collection - Consulting && Registration"_s, u"RD03"_s, 26);
    b.report(m, u"mnuReportDetailDayWiseFeesCollectionInvestigation"_s, u"Day Wise Fees Collection - Investigation"_s, u"RD04"_s, 27);
    b.report(m, u"mnuReportDayWiseFeesCollectionLab"_s, u"Day Wise Fees Collection - Lab"_s, {}, 203);
    b.report(m, u"mnuReportDayWiseFeesCollectionECG"_s, u"Day Wise Fees Collection - ECG"_s, {}, 204);
    b.report(m, u"mnuReportDayWiseFeesCollectionSonography"_s, u"Day Wise Fees Collection - Sonography"_s, {}, 205);
    b.report(m, u"mnuReportDetailDayWiseFeesCollectionProcedureWise"_s, u"Day Wise Fees Collection - Procedure Wise"_s, {}, 29);
    b.report(m, u"mnuReportDetailDayWiseFeesCollectionInDoor"_s, u"Day Wise Receipts - In Door"_s, u"RD05"_s, 41);
    b.report(m, u"mnuReportDetailDayWiseBillDetailIndoor"_s, u"Day Wise Bill detail - Indoor"_s, {}, 207);
    b.report(m, u"mnuReportDetailOtherIncome"_s, u"Day Wise Other Income"_s, u"RD06"_s, 44);
    b.report(m, u"mnuReportDetailDayWiseExpense"_s, u"Day Wise Expense"_s, u"RD07"_s, 45);
    b.report(m, u"mnuReportDetailDayWiseRefund"_s, u"Day Wise Refund(Indoor)"_s, u"RD08"_s, 53);
    b.report(m, u"mnuReportDetailDayWiseRefundOutDoor"_s, u"Day Wise Refund(Outdoor)"_s, u"RD09"_s, 65);
    b.report(m, u"mnuReportDetailDayWiseRefundLab"_s, u"Day Wise Refund(Lab)"_s, {}, 154);
    b.separator(m, u"mnuReportDetailBar1"_s);
    b.report(m, u"mnuReportDetailHeadWiseIncome"_s, u"Head Wise Income"_s, {}, 74);
    b.report(m, u"mnuReportDetailHeadWiseExpense"_s, u"Head Wise Expense"_s, {}, 75);
    b.separator(m, u"mnuReportDetailBar2"_s);
    b.report(m, u"mnuReportDetailCollectionOutDoor"_s, u"Fees Collection - Out Door"_s, u"RD10"_s, 13);
    b.report(m, u"mnuReportDetailReceiptsIndoor"_s, u"Receipts Collection - Indoor "_s, u"RD11"_s, 34);
    b.report(m, u"mnuReportDetailCollectionOtherIncome"_s, u"Collection - Other Income"_s, u"RD12"_s, 48);
    b.report(m, u"mnuReportDetailUserExpense"_s, u"User Expenses"_s, u"RD13"_s, 49);
    b.report(m, u"mnuReportDetailUserRefund"_s, u"User Refund (Indoor)"_s, u"RD14"_s, 55);
    b.report(m, u"mnuReportDetailUserRefundOutdoor"_s, u"User Refund(Outdoor)"_s, u"RD15"_s, 67);
    b.report(m, u"mnuReportDetailUserRefundLab"_s, u"User Refund(Lab)"_s, {}, 156);
    b.separator(m, u"mnuReportDetailBar3"_s);
    b.report(m, u"mnuReportDoctorVisitCollection"_s, u"Doctor's Visit Collection"_s, u"RD16"_s, 7);
    b.report(m, u"mnuReportDetailDoctorsCommissionProcedure"_s, u"Doctor's Commission - Procedure"_s, {}, 12, hidden);
    b.report(m, u"mnuReportDetailDoctorsCommissionIndoor"_s, u"Incentive"_s, u"RD17"_s, 64);
    b.report(m, u"ReportDetailDiagnosticCollection"_s, u"Diagnostic Center's Collection"_s, u"RD18"_s, 36);
}

void reportRest(Builder &b)
{
    const QString r = u"mnuReport"_s;
    // Carries on the Report menu below the Summary and Detail submenus, so build has to call this
    // function after the two that add them.
    b.separator(r, u"mnuReportBar2"_s);
    b.menu(r, u"mnuReportConsolidatedSummary"_s, u"Consolidated Summary"_s);
    QString m = u"mnuReportConsolidatedSummary"_s;
    b.report(m, u"mnuReportConsolidatedSummaryDayWiseCollection"_s, u"Day Wise Collection"_s, u"RC01"_s, 57);
    b.report(m, u"mnuReportConsolidatedSummaryCollectionSummary"_s, u"Collection Summary"_s, {}, 158);
    // The code belongs to the report and not to its place in the menu: RC03 stands before RC02
    // here.
    b.report(m, u"mnuReportConsolidatedSummaryUserCollection"_s, u"User Collection"_s, u"RC03"_s, 58);
    b.report(m, u"mnuReportConsolidatedSummaryDoctorCollection"_s, u"Doctor Collection"_s, u"RC02"_s, 59);
    // Hiding the submenu leaves its items' own visibility alone. If it is shown, Day Wise
    // Collection and User Collection appear with it, while Doctor Collection stays hidden by its
    // own flag.
    b.menu(r, u"mnuReportConsolidatedDetail"_s, u"Consolidated Detail"_s, hidden);
    m = u"mnuReportConsolidatedDetail"_s;
    b.report(m, u"mnuReportConsolidatedDetailDayWiseCollection"_s, u"Day Wise Collection"_s, {}, 60);
    b.report(m, u"mnuReportConsolidatedDetailUserCollection"_s, u"User Collection"_s, {}, 61);
    b.report(m, u"mnuReportConsolidatedDetailDoctorCollection"_s, u"Doctor Collection"_s, {}, 62, hidden);
    b.menu(r, u"mnuReportRegister"_s, u"Register"_s);
    m = u"mnuReportRegister"_s;
    // In editions that set outdoorRegisterByReportEngine, report 151 is not printed; reportStandIn
    // sends the command to mnuWindowsReportOutDoorRegister.
    b.report(m, u"mnuReportRegisterOutdoor"_s, u"Outdoor"_s, {}, 151);
    b.report(m, u"mnuReportRegisterIndoor"_s, u"Indoor"_s, {}, 150);
    b.report(m, u"mnuReportRegisterLab"_s, u"Lab"_s, {}, 153);
    b.menu(r, u"mnuReportAnalysis"_s, u"&Analysis"_s);
    m = u"mnuReportAnalysis"_s;
    b.report(m, u"mnuReportAnalysisRoomType"_s, u"Income from Room"_s, {}, 101, hidden);
    b.report(m, u"mnuReportAnalysisDisease"_s, u"Disease"_s, {}, 102);
    b.report(m, u"mnuReportAnalysisAge"_s, u"Age"_s, {}, 103);
    b.report(m, u"mnuReportAnalysisSex"_s, u"Sex"_s, {}, 104);
    b.report(m, u"mnuReportAnalysisAddress"_s, u"Address"_s, {}, 105);
}

void viewMenu(Builder &b)
{
    const QString m = u"mnuView"_s;
    // None of the View items carries a code. In the command table the six down to the notice board
    // call methods of the main window, and the last two open forms.
    b.command(m, u"mnuViewBeds"_s, u"Beds"_s);
    b.command(m, u"mnuViewCollectionToolbar"_s, u"Colletion Toolbar"_s);
    b.command(m, u"mnuViewPatient"_s, u"Paitent"_s);
    b.command(m, u"mnuViewMasterToolbar"_s, u"Master Toolbar"_s);
    b.command(m, u"mnuViewTransactionToolbar"_s, u"Transaction Toolbar"_s);
    b.command(m, u"mnuViewNoticeBoard"_s, u"Notice Board"_s);
    b.command(m, u"mnuViewClient"_s, u"Client"_s);
    b.command(m, u"mnuViewPatientListForInvestigation"_s, u"Patient List for Inv."_s);
}

void windowsReportMenu(Builder &b)
{
    // These are plain commands and not report entries: they have no report number, and addOthers
    // does not register them.
    const QString m = u"mnuWindowsReport"_s;
    b.command(m, u"mnuWindowsReportOutDoorRegister"_s, u"OutDoor Register"_s, u"WR1"_s);
    // The receipt-mode register is the outdoor register's, with the same right.
    b.command(m, u"mnuWindowsReportOutDoorRegisterReceiptMode"_s, u"OutDoor Register : Receipt Mode"_s, u"WR1"_s);
    b.command(m, u"mnuWindowsReportOutDoorRegisterLab"_s, u"OutDoor Register : Lab"_s, u"WR2"_s);
    b.command(m, u"mnuWindowsReportOutDoorRegisterCategoryWise"_s, u"OutDoor Register - Category Wise"_s, u"WR3"_s);
    b.command(m, u"mnuWindowsReportOutDoorRegisterCategoryWiseLab"_s, u"OutDoor Register - Category Wise : Lab"_s, u"WR4"_s);
    b.command(m, u"mnuWindowsReportOutDoorRegisterCategoryWiseSummary"_s, u"Investigation - Category Wise Summary"_s, u"WR5"_s);
    b.command(m, u"mnuWindowsReportOutDoorRegisterCategoryWiseCount"_s, u"Investigation - Category Wise Count"_s, u"WR6"_s);
    b.command(m, u"mnuWindowsReportOutDoorRegisterCategoryWiseSummaryLab"_s, u"Investigation - Category Wise Summary : Lab"_s, u"WR7"_s);
    b.command(m, u"mnuWindowsReportOutDoorRegisterCategoryWiseCountLab"_s, u"Investigation - Category Wise Count : Lab"_s, u"WR8"_s);
    b.command(m, u"mnuWindowsReportIndoorRegister"_s, u"Indoor Register - Summary"_s, u"WR9"_s);
    b.command(m, u"mnuWindowsReportIndoorRegisterDetail"_s, u"Indoor Register - Detail"_s, u"WR10"_s);
    b.command(m, u"mnuWindowsReportCategoryWiseInvestigation"_s, u"Category Wise Investigation"_s, u"WR11"_s);
    b.command(m, u"mnuWindowsReportCategoryWiseVaccination"_s, u"Category Wise Vaccination"_s, u"WR12"_s);
    // The analyses go with the right of their menu, on every path.
    const QString analysis = u"WR13"_s;
    b.menu(m, u"mnuWindowsReportAnalysis"_s, u"Analysis"_s, shown, analysis);
    const QString a = u"mnuWindowsReportAnalysis"_s;
    // A code is not inherited from the parent menu, as buildMenus looks only at the entry's own,
    // so each analysis passes it again.
    b.command(a, u"mnuWindowsReportAnalysisDrRefferedBy"_s, u"Dr. Reffered By"_s, analysis);
    b.command(a, u"mnuWindowsReportAnalysisDrRefferedBySummary"_s, u"Dr. Reffered By - Summary"_s, analysis);
    b.command(a, u"mnuWindowsReportAnalysisAddress"_s, u"Address"_s, analysis);
    b.command(a, u"mnuWindowsReportAnalysisAge"_s, u"Age"_s, analysis);
    b.command(a, u"mnuWindowsReportAnalysisDisease"_s, u"Disease"_s, analysis);
    b.command(a, u"mnuWindowsReportAnalysisSex"_s, u"Sex"_s, analysis);
    b.command(a, u"mnuWindowsReportAnalysisPatientRecord"_s, u"Patient Record"_s, analysis);
    // Back to m as parent: the item lands in the Windows Report menu itself, right after the
    // Analysis submenu.
    b.command(m, u"mnuWindowsReportDiagnosticCentersInvestigation"_s, u"Diagnostic Center's Investigation"_s, u"WR14"_s);
    b.command(m, u"mnuWindowsReportLabRegister"_s, u"Lab Register"_s, u"WR15"_s);
    b.command(m, u"mnuWindowsReportLab"_s, u"Diagnostic Center's Investigation (Lab)"_s, u"WR16"_s);
    b.command(m, u"mnuWindowsReportVaccineChart"_s, u"Vaccine Chart"_s, u"WR17"_s);
    b.separator(m, u"mnuWindowsReportSeprator01"_s);
    b.command(m, u"mnuWindowsReportGenerateLabel"_s, u"Generate Label"_s, u"WR18"_s);
    b.command(m, u"mnuWindowsReportGenerateLabelCategory"_s, u"Generate Label - Category"_s, u"WR19"_s);
    b.command(m, u"mnuWindowsReportGenerateLabelArea"_s, u"Generate Label - Area"_s, u"WR20"_s);
    b.command(m, u"mnuWindowsReportGenerateLabelCity"_s, u"Generate Label - City"_s, u"WR21"_s);
    b.command(m, u"mnuWindowsReportGenerateLabelState"_s, u"Generate Label - State"_s, u"WR22"_s);
}

// The bed popup: never in the menu bar, shown by the bed map as a context menu. Its items are
// governed by their own rule (bedPopupEnabled), so they carry no code here.
void bedPopup(Builder &b)
{
    // BedPopupMenu finds these twelve actions by name, not by position, so their order here only
    // sets how the popup looks. A name changed here alone would leave the popup's enabling and its
    // command without their item.
    const QString m = u"mnuDirectIndoor"_s;
    b.command(m, u"mnuDirecitAdmit"_s, u"Admit"_s);
    b.command(m, u"mnuDirectDischarge"_s, u"Discharge"_s);
    b.command(m, u"mnuDirectDischargeTicket"_s, u"Discharge Ticket"_s);
    b.command(m, u"mnuDirectReceipt"_s, u"Receipt"_s);
    b.command(m, u"mnuDirectDiscount"_s, u"Discount"_s);
    b.command(m, u"mnuDirectEquipment"_s, u"Equipment"_s);
    b.command(m, u"mnuDirectBill"_s, u"Bill"_s);
    b.command(m, u"mnuDirectRefund"_s, u"Refund"_s);
    b.command(m, u"mnuDirectChangeRomm"_s, u"Change Room"_s);
    b.command(m, u"mnuDirectMedicineDue"_s, u"Medicine Due"_s);
    b.command(m, u"mnuDirectMedicineRecieve"_s, u"Medicine Recieve"_s);
    b.command(m, u"mnuDirectRoomCharges"_s, u"Room Charges"_s);
}
// clang-format on

QList<MenuEntry> build()
{
    Builder b;
    // The top-level entries come first, which fixes the order of the bar and puts every one of
    // these menus ahead of the functions that add items to it. An empty parent means the bar
    // itself.
    b.menu({}, u"mnuFile"_s, u"&File"_s);
    b.menu({}, u"mnuMaster"_s, u"&Master"_s);
    b.menu({}, u"mnuTransactions"_s, u"&Transactions"_s);
    b.menu({}, u"mnuReport"_s, u"Report"_s);
    b.menu({}, u"mnuView"_s, u"View"_s);
    b.menu({}, u"mnuWindowsReport"_s, u"Windows Report"_s);
    // A command directly on the bar: with no parent, buildMenus adds the action to the bar instead
    // of to a menu.
    b.command({}, u"mnuOutdoor"_s, u"Outdoor"_s);
    b.command({}, u"mnuIndoor"_s, u"Indoor"_s);
    // No entry in this list names mnuWindow as its parent, so entriesUnder returns an empty list
    // for it.
    b.menu({}, u"mnuWindow"_s, u"Window"_s);
    b.command({}, u"mnuContactUs"_s, u"Contact Us"_s);
    // Hidden on the bar, but still built as a real QMenu, because buildMenus needs one to add the
    // popup's items to.
    b.menu({}, u"mnuDirectIndoor"_s, u"Direct"_s, hidden);
    fileMenu(b);
    masterMenu(b);
    transactionsMenu(b);
    reportMasterAndSummary(b);
    reportDetail(b);
    reportRest(b);
    viewMenu(b);
    windowsReportMenu(b);
    bedPopup(b);
    return b.entries;
}

} // namespace

const QList<MenuEntry> &menuEntries()
{
    // Built on the first call and kept unchanged until the program ends, so the references
    // returned here and the pointers from findEntry stay valid.
    static const QList<MenuEntry> entries = build();
    return entries;
}

const MenuEntry *findEntry(const QString &name)
{
    // Maps each name to its position in the list, built once from the finished entries. If a name
    // occurred twice, the later entry would be the one found, since insert replaces the value.
    static const QHash<QString, qsizetype> byName = [] {
        QHash<QString, qsizetype> index;
        const auto &entries = menuEntries();
        for (qsizetype i = 0; i < entries.size(); ++i)
            index.insert(entries.at(i).name, i);
        return index;
    }();
    const auto found = byName.constFind(name);
    // An unknown name gives nullptr, which callers have to test for, as reportCommand does.
    return found == byName.cend() ? nullptr : &menuEntries().at(*found);
}

// Collects all descendants of a menu in one forward pass: the parents start with the given menu
// and grow by each submenu met, which works because a submenu stands before its items. For
// mnuWindowsReport the pass reaches mnuWindowsReportAnalysis, lists it, adds it to the parents and
// so also takes in the seven analyses after it. Separators and hidden entries are included, the
// given menu itself is not, and a name that is nobody's parent gives an empty list.
QStringList entriesUnder(const QString &menu)
{
    QStringList names;
    QStringList parents{menu};
    for (const MenuEntry &entry : menuEntries()) {
        if (parents.contains(entry.parent)) {
            names.append(entry.name);
            if (entry.kind == EntryKind::Menu)
                parents.append(entry.name);
        }
    }
    return names;
}

// Decides in a fixed order: 0 when another command stands in, then the edition's special case,
// then the number from the table. The consulting and registration detail thus gives 202 where
// consultingDetailIsOwnReport is set and 26 elsewhere, while the outdoor register gives 0 or 151.
int reportNumber(const MenuEntry &entry, int edition)
{
    if (!reportStandIn(entry, edition).isEmpty())
        return 0;
    if (entry.name == u"mnuReportDetailDayWiseFeesCollectionConsultingRegistration"
        && core::edition(edition).consultingDetailIsOwnReport)
        return 202;
    return entry.report;
}

QString reportStandIn(const MenuEntry &entry, int edition)
{
    if (entry.name == u"mnuReportRegisterOutdoor"
        && core::edition(edition).outdoorRegisterByReportEngine)
        return u"mnuWindowsReportOutDoorRegister"_s;
    return {};
}

} // namespace app

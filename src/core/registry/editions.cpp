/*
 * Holds, as rows assembled in code, what differs between the numbered editions: menu switches,
 * desk rules, printed documents, reports, bed maps and stay rules. Each row starts as the common
 * row from otherEditions(), and one small function per edition changes the fields that differ. The
 * table is built at the first lookup and then only read, through edition(), currentEdition() and
 * editionDesk(). Shared desk rules come from functions that return a copy, so callers copy first
 * and adjust afterwards. The lab cash, consultation, dental and typed-registration desks stand
 * outside the table and do not depend on the edition.
 */
#include "editions.h"

#include <core/session/globals.h>

#include <QHash>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace core {

namespace {

using Kind = MenuSwitch::Kind;

// One switch per item, in the order of the list. Caption and exceptions stay empty, so this suits
// kinds that need neither, such as Show and Hide. An empty list gives an empty result.
QList<MenuSwitch> all(Kind kind, const QStringList &items)
{
    QList<MenuSwitch> switches;
    for (const QString &item : items)
        switches.append({item, kind, {}, {}});
    return switches;
}

// Each pair is the item first and the caption second. Both are strings, so a swapped pair would
// compile and address a menu item by its caption.
QList<MenuSwitch> captions(const QList<std::pair<QString, QString>> &items)
{
    QList<MenuSwitch> switches;
    for (const auto &[item, caption] : items)
        switches.append({item, Kind::Caption, caption, {}});
    return switches;
}

// One switch stands for a whole submenu: the menu's name takes the place of the item and the
// exceptions travel with it, so the entries to hide need not be known here.
QList<MenuSwitch> hideUnder(const QString &menu, const QStringList &except)
{
    return {{menu, Kind::HideUnder, {}, except}};
}

// clang-format off
const QStringList labFamily{
    u"mnuTransactionsLab"_s, u"mnuTransactionLabSeprator"_s, u"mnuTransactionLabDiscount"_s,
    u"mnuTransactionLabRefund"_s, u"mnuReportRegisterLab"_s, u"mnuReportSummaryDayWiseRefundLab"_s,
    u"mnuReportSummaryUserRefundLab"_s, u"mnuReportDetailDayWiseRefundLab"_s,
    u"mnuReportDetailUserRefundLab"_s, u"mnuWindowsReportLabRegister"_s, u"mnuWindowsReportLab"_s,
};

// The lab items whose captions name the diagnostic centre in editions 9 and 13.
QList<MenuSwitch> labCaptions(const QString &centre)
{
    // The centre is appended exactly as passed, so the caller supplies any brackets, and the fixed
    // words end in a space to part the two. The summary and detail items of a pair get the same
    // words and are told apart by item name only.
    return captions({
        {u"mnuTransactionsLab"_s, u"Lab "_s + centre},
        {u"mnuTransactionLabDiscount"_s, u"Lab Discount "_s + centre},
        {u"mnuTransactionLabRefund"_s, u"Lab Refund "_s + centre},
        {u"mnuReportSummaryDayWiseRefundLab"_s, u"Day Wise Refund (Lab) "_s + centre},
        {u"mnuReportDetailDayWiseRefundLab"_s, u"Day Wise Refund (Lab) "_s + centre},
        {u"mnuReportSummaryUserRefundLab"_s, u"User Refund (Lab) "_s + centre},
        {u"mnuReportDetailUserRefundLab"_s, u"User Refund (Lab) "_s + centre},
        {u"mnuWindowsReportLabRegister"_s, u"Lab Register "_s + centre},
        {u"mnuWindowsReportLab"_s, u"Diagnostic Centre's Inv. (Lab) "_s + centre},
    });
}

// The prescription and its masters: shown (S) or hidden (H) in editions 9, 10, 11 and 101.
struct ClinicalItem
{
    // A pointer to a literal keeps the table plain constant data; a QString is made only when
    // clinicalColumn() or clinicalMasters() converts the item.
    const char16_t *item;
    // Needs all four letters. With three, column 3 would read the terminating null, which is not
    // an S, and the item would be hidden in edition 101 without any error.
    const char *columns; // one letter per edition: 9, 10, 11, 101
};
// Read a row by position: "SHSH" for mnuMasterMedicineCompound shows the item in edition 9, hides
// it in 10, shows it in 11 and hides it in 101. Editions that do not ask for a column get no
// switch from this table.
const ClinicalItem clinicalFamily[] = {
    {u"mnuTransactionPrescription", "SSSS"},
    {u"mnuMasterExamination", "SSSS"},
    {u"mnuMasterExaminationSub", "SSSS"},
    {u"mnuMasterExaminationActual", "SSSS"},
    {u"mnuMasterExaminationFromWhen", "SSSS"},
    {u"MNUMasterBar4", "SSSS"},
    {u"mnuMasterMedicineMedicineType", "SHSS"},
    {u"mnuMasterMedicineMedicine", "SHSS"},
    {u"mnuMasterMedicineQtyMeasurement", "SHSS"},
    {u"mnuMasterMedicineTiming", "HHHH"},
    {u"mnuMasterMedicineHowToTake", "HHHH"},
    {u"mnuMasterMedicineWhenToTake", "SSSS"},
    {u"mnuMastersDailyCheckUp", "SSSS"},
    {u"mnuMasterMedicineAdvice", "SSSS"},
    {u"mnuMasterMedicineDiagnosis", "SSSS"},
    {u"mnuMasterMedicineBar1", "SHSS"},
    {u"mnuMasterMedicineCompound", "SHSH"},
    {u"mnuMasterMedicineCompoundQty", "HHHH"},
    {u"mnuMasterMedicineMedicineCompound", "HHHH"},
};
// clang-format on

QList<MenuSwitch> clinicalColumn(int column)
{
    // The column is the position of the letter, not the edition number: 0 for edition 9, 1 for 10,
    // 2 for 11 and 3 for 101. It is not range checked, so pass 0 to 3 only. Anything but a capital
    // S hides the item.
    QList<MenuSwitch> switches;
    for (const auto &[item, columns] : clinicalFamily)
        switches.append(
            {QString::fromUtf16(item), columns[column] == 'S' ? Kind::Show : Kind::Hide, {}, {}});
    return switches;
}

// The clinical family without the prescription itself. orbelle() hides these masters but shows
// mnuTransactionPrescription; with the whole family that item would get both a Show and a Hide
// switch.
QStringList clinicalMasters()
{
    QStringList items;
    for (const auto &[item, columns] : clinicalFamily) {
        // The view makes this a comparison of the text; two bare char16_t pointers would compare
        // addresses instead.
        if (QStringView(item) != u"mnuTransactionPrescription")
            items.append(QString::fromUtf16(item));
    }
    return items;
}

// The Orbelle edition keeps out-patient work only.
QList<MenuSwitch> orbelle()
{
    // The renamed items are the out-patient ones that stay. Those that sit under the menus passed
    // to hideUnder() below have to be named again as exceptions there, or they would be renamed
    // here and then hidden with their neighbours.
    QList<MenuSwitch> switches = captions({
        {u"mnuOutdoor"_s, u"Out Patient"_s},
        {u"mnuTransactionsOutDoor"_s, u"Out Patient"_s},
        {u"mnuReportSummaryDayWiseFeesCollectionOutDoor"_s,
         u"Day Wise Fees Collection - Out Patient"_s},
        {u"mnuReportDetailDayWiseFeesCollectionOutDoor"_s,
         u"Day Wise Fees Collection - Out Patient"_s},
        {u"mnuReportSummaryCollectionOutDoor"_s, u"Fees Collection - Out Patient"_s},
        {u"mnuReportDetailCollectionOutDoor"_s, u"Fees Collection - Out Patient"_s},
        {u"mnuReportRegisterOutdoor"_s, u"Out Patient"_s},
    });
    switches +=
        all(Kind::Show, {u"mnuTransactionPrescription"_s, u"mnuView"_s, u"mnuViewPatient"_s});
    // Names are gathered first and turned into Hide switches in one go further down, which lets
    // the plain name list from clinicalMasters() join the rest.
    QStringList hidden{u"mnuFileUser"_s, u"mnuFileUserRights"_s};
    hidden += QStringList{u"mnuMasterProcedure"_s,
                          u"mnuMasterDisease"_s,
                          u"mnuMasterOrganisation"_s,
                          u"mnuMasterIncomeExpense"_s,
                          u"mnuMasterVaccination"_s,
                          u"mnuMasterInsuranceCompany"_s,
                          u"mnuMasterBar1"_s,
                          u"mnuMasterEquipment"_s,
                          u"mnuMasterInvestigation"_s,
                          u"mnuMasterInvestigationCharges"_s,
                          u"mnuMasterDiagnosticCenter"_s,
                          u"mnuMasterInvestigationCategory"_s,
                          u"mnuMasterAnaesthesia"_s,
                          u"mnuMasterMedicine"_s};
    hidden += clinicalMasters();
    hidden += QStringList{
        u"mnuMasterAddressSeprator01"_s, u"mnuMasterAddressBook"_s, u"mnuMasterAddressCategory"_s};
    hidden += u"mnuReportBar1"_s;
    hidden += QStringList{u"mnuReportBar2"_s,
                          u"mnuReportConsolidatedSummaryDoctorCollection"_s,
                          u"mnuReportRegisterIndoor"_s,
                          u"mnuReportRegisterLab"_s,
                          u"mnuReportAnalysis"_s};
    hidden += QStringList{u"mnuViewBeds"_s,
                          u"mnuViewCollectionToolbar"_s,
                          u"mnuViewMasterToolbar"_s,
                          u"mnuViewTransactionToolbar"_s,
                          u"mnuViewNoticeBoard"_s};
    hidden += u"mnuWindowsReport"_s;
    hidden += QStringList{u"mnuDirectIndoor"_s, u"mnuWindow"_s, u"mnuIndoor"_s, u"mnuContactUs"_s};
    switches += all(Kind::Hide, hidden);
    // From here on the lists name what stays, not what goes. An entry added under one of these
    // menus later is therefore covered by the hiding until it is listed as an exception.
    switches += hideUnder(
        u"mnuTransactions"_s,
        {u"mnuTransactionsOutDoor"_s, u"mnuTransactionPrescription"_s, u"mnuTransactionsSearch"_s});
    switches += hideUnder(u"mnuReportMaster"_s, {u"mnuReportDoctorList"_s, u"mnuReportUserList"_s});
    switches += hideUnder(u"mnuReportSummary"_s,
                          {u"mnuReportSummaryDayWiseFeesCollectionOutDoor"_s,
                           u"mnuReportSummaryCollectionOutDoor"_s});
    switches += hideUnder(
        u"mnuReportDetail"_s,
        {u"mnuReportDetailDayWiseFeesCollectionOutDoor"_s, u"mnuReportDetailCollectionOutDoor"_s});
    // No exceptions: the menu itself is already among the hidden names, and this switch covers
    // what stands under it.
    switches += hideUnder(u"mnuWindowsReport"_s, {});
    return switches;
}

// What the edition-10 desk and the dental desk share: the Ostrevy desk, known by its own form,
// with no registration, print interval, registration card or receipt mode, looking a typed serial
// up as the old year is left, modifiable from a new entry, keeping typed lines through the pick
// lists, with the doctor boxes.
OutdoorRules ostrevyDesk()
{
    // Edition 10 and dentalDesk() each alter their own copy. Neither changes formName, so both
    // carry the same form name. visitTables and receipt are not set here because the two desks
    // differ in them, and each caller has to choose its own.
    OutdoorRules r;
    r.formName = u"frmOutDoorAllOstrevy"_s;
    r.lookUpOn = VisitLookUp::LeavingOldYear;
    r.modifyWithoutAdd = true;
    r.patients = PatientTaking::TypedVisit;
    r.numbering = VisitNumbering::FirstVisitSerial;
    r.typedLines = TypedLines::Kept;
    r.cancelledPick = CancelledPick::PlacesAgain;
    r.addressInCapitals = false; // the first address line as typed
    r.pricing = ChargePricing::OwnAmounts;
    r.doctorBoxes = true;
    // Both callers extend this list with +=; assigning a new one would drop these seven names.
    // Edition 10 adds three commands, which makes ten, and the dental desk adds two, which makes
    // nine.
    r.leftOut = {u"txtRegistrationNo"_s,
                 u"txtPhone"_s,
                 u"txtNationality"_s,
                 u"fraReceipt"_s,
                 u"txtPrintInterval"_s,
                 u"cmdPrint"_s,
                 u"cmdRegistrationCard"_s};
    return r;
}

// What the edition-7 desk and the desk with a typed registration number share: the plain tables
// numbered over every year, a typed serial looked up as its box is left, the numbers a new visit
// expects shown, no registration made, the old serial's box keeping the patient's first visit,
// a bill header with the lines only, the lines with their calendar year (shown again with their
// serial column empty), the consultation fee of the hour every time, investigations at their own
// Amount, the letters up to "R", the address in three boxes, the time typed with the patient and
// the text bill printed.
OutdoorRules allYearsDesk()
{
    // formName and cancelledPick are left to the callers, and both set them.
    // typedRegistrationDesk() also replaces patients, numbering, finding and fees, so a change to
    // one of those four here reaches edition 7 only, while a change to the other settings reaches
    // both desks.
    OutdoorRules r;
    r.visitTables = VisitTableSet::AllYears;
    r.lookUpOn = VisitLookUp::LeavingSerial;
    r.closeWhileAdding = true;
    r.patients = PatientTaking::Unregistered;
    r.numbering = VisitNumbering::EveryYear;
    r.fees = FeeCounting::EveryVisitCharged;
    r.pricing = ChargePricing::OwnAmounts;
    r.lineLetters = {{10, QString()}};
    r.descriptionWidth = 2500;
    r.backsUpItems = true;
    r.loadedLinesUnnumbered = true;
    r.finding = VisitFinding::ExpectedSerial;
    r.addressBoxes = true;
    r.timeWithDetail = true;
    r.receipt = ReceiptRoute::TextBill;
    r.leftOut = {u"txtRegistrationNo"_s,
                 u"txtPhone"_s,
                 u"txtNationality"_s,
                 u"cboDisease"_s,
                 u"fraReceipt"_s,
                 u"txtPrintInterval"_s,
                 u"cmdPrint"_s,
                 u"cmdRegistrationCard"_s,
                 u"cmdVaccine"_s};
    return r;
}

// The Brisvane desk (edition 12's column): patients numbered afresh in every financial year, a
// religion, a card number and the OPD unit with every visit, the serial looked up as it is left,
// numbered over the year's headers and older receipts, no registration, disease or receipt
// mode beyond those, its ticket and free drug form printed. Its lines come from the category
// list ("C"), nothing typed; Cancel places again, an investigation costs its own amount.
OutdoorRules brisvaneDesk()
{
    // Used by edition 12 alone, which stores the result as it is. A change here is therefore a
    // change to that one row.
    OutdoorRules r;
    r.formName = u"frmOutDoorBrisvane"_s;
    r.lookUpOn = VisitLookUp::LeavingSerial;
    r.visitTables = VisitTableSet::EveryOfYear;
    r.receipt = ReceiptRoute::TicketAndDrugForm;
    r.patients = PatientTaking::YearlyNumber;
    r.cardAndReligion = true;
    r.hindiFont = true;
    r.namesInCapitals = false;
    r.addressInCapitals = false;
    r.addressRequired = false;
    r.modifyWithoutAdd = true;
    r.discount = DiscountShown::ToModify;
    r.closedFields = {u"cboSalutation"_s};
    r.cancelledPick = CancelledPick::PlacesAgain;
    r.loadedLinesUnnumbered = true;
    r.numbering = VisitNumbering::BlankNames;
    r.pricing = ChargePricing::OwnAmounts;
    r.fees = FeeCounting::YearlyPatient;
    // This is the desk's single charge command and typesProcedures is off below, so lines come
    // from the category list only. That is why noLinesMessage sends the user to Category; change
    // the two together.
    r.chargeCommands = {u"cmdCategory"_s};
    r.noLinesMessage = u"No patient category chosen: choose it with Category"_s;
    r.lineLetters = {{11, u"C"_s}};
    r.typesProcedures = false;
    r.extraCommands = {u"cmdGotoSN"_s, u"cmdGoto"_s, u"cmdPrintBill"_s, u"cmdPrintFreeForm"_s};
    r.leftOut = {u"txtRegistrationNo"_s,
                 u"txtPhone"_s,
                 u"txtNationality"_s,
                 u"fraReceipt"_s,
                 u"fraMonthlySlNo"_s,
                 u"fraDate"_s,
                 u"fraTotals"_s,
                 u"fraTotal"_s,
                 u"txtPrintInterval"_s,
                 u"cmdPrint"_s,
                 u"cmdRegistrationCard"_s};
    return r;
}

// The row of every edition without one of its own. Company Info shows in every edition: a new
// installation's administrator sets up the company record, the wards, rooms and beds there.
Edition otherEditions(int number)
{
    // This is the starting point of every listed row as well as the whole answer for an unlisted
    // number, so a change here reaches all editions. The exception is a menu group that a row
    // assigns afresh: the first group in editions 9 and 13, the second in 15 and 101.
    Edition row;
    row.number = number;
    row.menus = {all(Kind::Show, {u"mnuFileCompanyInfo"_s}), all(Kind::Hide, labFamily), {}};
    return row;
}

// clang-format off
QHash<int, Edition> editionRows()
{
    QHash<int, Edition> rows;
    // Seeds the row with the common one before fill runs, so each function below states
    // differences only and a field it leaves out keeps its default. The key and row.number come
    // from the same argument and agree. insert() replaces an existing entry, so of two rows added
    // under one number the later would win.
    const auto add = [&rows](int number, const std::function<void(Edition &)> &fill) {
        Edition row = otherEditions(number);
        fill(row);
        rows.insert(number, row);
    };
    add(1, [](Edition &e) {
        // Twice the default of 5 lines a page: a bill of eight lines fits on one page here and
        // would need two with the default.
        e.documents.outdoorBillLinesPerPage = 10;
        e.documents.itemisedBillCompanyBlock = true;
        e.reportLayouts.outdoorReceipt = {7020, 1500};
        e.reportLayouts.indoorBill.itemWidth = 6725;
        e.reportLayouts.finalBill = {7350, 1200};
        e.reportLayouts.indoorReceiptWidth = 7600;
        e.bedMapWindow = u"frmRoomFrontPage"_s;
        e.remembersBedMapView = true;
        e.finalBillReport = 520;
        // The key repeats the number given to finalBillReport just above. If the final bill moves
        // to another report, move the key too, or the 35 lines a page stay with report 520.
        e.catalogue.pageLengths = {{520, 35}};
        e.showsDoctorSpecialityMarks = true;
        e.showsProcedureFixedRate = true;
        e.outdoor.registrationFee = RegistrationFeeRule::TimeBands;
        e.consultation.registrationFee = RegistrationFeeRule::TimeBands;
        e.stayRules = {AdmissionPart::EarlyMorning, EndPart::QuarterScale};
        e.bedSlots = BedSlots::WardsThird;
        // Each entry ends in the name of a button array on the bed map. Where entries share their
        // first number, the second tells them apart: the three that begin with 3 carry 1, 2 and 3
        // for cmdSD1, cmdSD2 and cmdSD3. An entry whose first number occurs once carries 0.
        e.bedLayout = {{1, 0, u"cmdNICU"_s}, {2, 0, u"cmdICU"_s}, {3, 1, u"cmdSD1"_s},
                       {3, 2, u"cmdSD2"_s}, {3, 3, u"cmdSD3"_s}, {4, 0, u"cmdGW"_s},
                       {5, 0, u"cmdSP"_s}, {6, 0, u"cmdLR"_s}};
    });
    add(2, [](Edition &e) {
        e.bedMapWindow = u"frmRoomFrontPageZobrakZazuvu"_s;
        e.admissionNeedsRegNo = false;
        // A setting apart from admissionNeedsRegNo: edition 5 turns that one off as well but
        // leaves this one at its default.
        e.lookUpAdmitsWithoutRegNo = true;
        e.bedLayout = {{1, 0, u"cmdNICU"_s}, {2, 0, u"cmdICU"_s}, {3, 0, u"cmdSD"_s},
                       {4, 0, u"cmdDlx"_s}, {5, 0, u"cmdPaed"_s}, {6, 0, u"cmdGyn"_s}};
    });
    add(3, [](Edition &e) {
        e.bedMapWindow = u"frmRoomFrontPageCalvenorZadadi"_s;
        e.bedLayout = {{1, 0, u"cmdPR"_s}, {2, 0, u"cmdGW"_s}, {3, 0, u"cmdNC"_s},
                       {4, 0, u"cmdCCU"_s}};
    });
    add(4, [](Edition &e) {
        e.bedMapWindow = u"frmRoomFrontPageWistrelHospitalAndResearchCenter"_s;
        e.bedLayout = {{1, 0, u"cmdCasualty"_s}, {2, 0, u"cmdICU"_s}, {3, 0, u"cmdSD"_s},
                       {4, 0, u"cmdDlx"_s}, {5, 0, u"cmdMWI"_s}, {6, 0, u"cmdMWII"_s},
                       {7, 0, u"cmdFWI"_s}, {8, 0, u"cmdFWII"_s}};
    });
    add(5, [](Edition &e) {
        e.reportLayouts.receiptRowsPadTo = 9;
        e.reportLayouts.outdoorReceiptSingleBill = true;
        e.reportLayouts.indoorBillRoomWard = true;
        e.reportLayouts.indoorBillAgeForConsultant = true;
        e.reportLayouts.patientRecordTemplate = u"crptLetterHeadTolgarth"_s;
        e.consultation.dateOpen = true;
        e.consultation.printsLetter = true;
        e.printsReceiptByDefault = true;
        e.documents.cashBillPatient = DocumentLayouts::PatientLines::NameAge;
        e.documents.cashBillSignature = DocumentLayouts::Signature::Right;
        e.documents.signsForHospital = true;
        e.documents.dentalClosingFeed = true;
        e.documents.indoorCashBill = true;
        e.documents.receiptStyle = DocumentLayouts::ReceiptStyle::SignedForHospital;
        e.documents.refundSlipCompanyBlock = true;
        e.reportHeadings.outdoorBillTitle = u"CASH RECEIPT"_s;
        e.reportHeadings.dentalReceiptTitle = u"DENTAL CASH RECEIPT"_s;
        e.reportHeadings.indoorBillTitle = u"CASH BILL"_s;
        // The two lists are independent. Documents 2 and 31 have both a page length of 49 lines
        // and the screen as their target, 211 has only the page length, and 201 only goes to the
        // screen.
        e.catalogue.pageLengths = {{2, 49}, {31, 49}, {211, 49}};
        e.catalogue.onScreen = {2, 31, 201};
        e.reportLayouts.receiptPatientAddress = true;
        e.reportLayouts.indoorBillQuantity = false;
        // Filled by position, so the bare true and false values take their meaning from the member
        // order of CompanyBlockRule. Swapping two of its bools there would still compile and would
        // change this rule and the same line in the other rows.
        e.reportPage.companyBlock = {true, false, true, CompanyBlockRule::Time::None, true};
        e.bedMapWindow = u"frmRoomFrontPageRedidTolgarth"_s;
        e.admissionNeedsRegNo = false;
        e.writesIncentiveAtDischarge = false;
        e.labDesk = u"frmLabBill"_s;
        e.admissionForm = u"frmIndoorPatientDirect"_s;
        e.clientForm = u"frmClientModal"_s;
        e.indoorBillChargesOnly = true;
        e.indoorBillPrintsByDefault = true;
        e.directBillOtLines = {u"O.T. Charges"_s, u"Surgeon Charges"_s, u"Anesthetist Charges"_s};
        e.directBillDateInModify = true;
        e.consultingDetailIsOwnReport = true;
        e.bedLayout = {{1, 0, u"cmdPVTI"_s}, {2, 0, u"cmdPvtII"_s}, {3, 0, u"cmdPvtIII"_s},
                       {4, 0, u"cmdPvtIV"_s}, {5, 0, u"cmdFWI"_s}, {6, 0, u"cmdMWI"_s},
                       {7, 0, u"cmdGW"_s}, {8, 0, u"cmdICU"_s}};
        // Appended, so the starting entries stay. mnuTransactionsLab is also in labFamily, which
        // the common row hides, so this edition holds both a Hide and a Show for it, and the order
        // in which the switches take effect matters. The other lab items stay hidden.
        e.menus.firstGroup += all(Kind::Show,
                                  {u"mnuTransactionIndoorBillWithoutAdmission"_s,
                                   u"mnuTransactionsDrConsult"_s,
                                   u"mnuTransactionsLab"_s,
                                   u"mnuTransactionDental"_s,
                                   u"mnuReportSummaryDayWiseFeesCollectionDental"_s,
                                   u"mnuReportDetailDayWiseFeesCollectionDental"_s});
    });
    add(6, [](Edition &e) {
        e.bedMapWindow = u"frmRoomFrontPageYelmoraHospitalZazuvu"_s;
        e.bedLayout = {{1, 0, u"cmdNICU"_s}, {2, 0, u"cmdPICU"_s}, {3, 0, u"cmdCCW"_s},
                       {4, 0, u"cmdWardI"_s}, {5, 0, u"cmdWardII"_s}, {6, 1, u"cmdDlx1"_s},
                       {6, 2, u"cmdDlx2"_s}, {6, 3, u"cmdDlx3"_s}, {7, 1, u"cmdAC1"_s},
                       {7, 2, u"cmdAC2"_s}, {7, 3, u"cmdAC3"_s}, {8, 0, u"cmdNursery"_s}};
    });
    add(7, [](Edition &e) {
        e.indoorBillVisitsByDialog = true;
        e.bedMapWindow = u"frmRoomFrontPageMirvolanZazuvu"_s;
        e.outdoorDesk = u"frmOutDoorAllMirvolan"_s;
        // Replaces the whole desk, so it has to come before the other outdoor lines; a setting
        // made above it would be lost.
        e.outdoor = allYearsDesk();
        e.outdoor.formName = u"frmOutDoorAllMirvolan"_s;
        e.outdoor.organisation = true;
        e.outdoor.dateClosed = true;
        e.outdoor.typesProcedures = false;
        e.outdoor.cancelledPick = CancelledPick::PlacesAgain;
        // The pairs link txtRemarks to txtOrg and txtOrg to txtRef, which fits the organisation
        // box into the order. typedRegistrationDesk(), which does not turn organisation on, links
        // txtRemarks straight to txtRef.
        e.outdoor.tabMoves = {{u"txtOrg"_s, u"txtRef"_s}, {u"txtRemarks"_s, u"txtOrg"_s}};
        e.admissionForm = u"frmIndoorPatientDirect"_s;
        e.reusesOpenAdmission = true;
        e.commissionOnFullReceipt = false;
        e.indoorBillOperatingTeam = true;
        e.bedLayout = {{1, 0, u"cmdMW"_s}, {2, 0, u"cmdObservation"_s}, {3, 0, u"cmdPaed"_s},
                       {4, 0, u"cmdSD"_s}, {5, 0, u"cmdDeluxe"_s}, {6, 0, u"cmdICU"_s},
                       {7, 0, u"cmdFW"_s}, {8, 0, u"cmdNICU"_s}};
    });
    add(8, [](Edition &e) {
        e.reportLayouts.patientRecordTemplate = u"crptPatientRecord1"_s;
        e.reportLayouts.showsLogo = true;
        e.registers.dailyAndYearlyHeadings = true;
        e.bedMapWindow = u"frmRoomFrontPagePelquist"_s;
        e.switchesFileChargesOff = true;
        e.outdoor.printing = BillPrinting::CardAfterSave;
        // The same pair of rules as in editions 9 and 10; edition 11 shares only the second of
        // them.
        e.stayRules = {AdmissionPart::BeforeEleven, EndPart::AfternoonDay};
        e.bedLayout = {{1, 0, u"cmdNICU"_s}, {2, 0, u"cmdGW"_s}, {3, 0, u"cmdSD1"_s},
                       {4, 0, u"cmdPH"_s}};
    });
    add(9, [](Edition &e) {
        // OneLine also repeats the patient on every page, which counts here because
        // outdoorBillLinesPerPage is only 2: a bill of five lines runs over three pages.
        e.documents.cashBillPatient = DocumentLayouts::PatientLines::OneLine;
        e.documents.cashBillInWords = false;
        e.documents.cashBillSignature = DocumentLayouts::Signature::None;
        e.documents.cashBillClosingRule = false;
        e.documents.outdoorBillLinesPerPage = 2;
        e.documents.outdoorBillFeed = DocumentLayouts::Feed::Back;
        e.documents.labBillLinesPerPage = 30;
        // Four lines are filled up to six, and seven up to nine. The 30 lines a page set above are
        // a multiple of 3 themselves, so a full page needs no filling; keep that if either number
        // changes.
        e.documents.labBillFillTo = 3;
        e.documents.labName = u"QUILLET DIAGNOSTIC CENTRE"_s;
        e.documents.reverseFeedsSlips = true;
        e.documents.indoorBillOpening = DocumentLayouts::Opening::CompanyBlock;
        e.documents.receiptStyle = DocumentLayouts::ReceiptStyle::Compact;
        e.reportHeadings.receiptClosingRule = false;
        e.reportHeadings.outdoorBillTitle = u"OutDoor Receipt"_s;
        e.reportHeadings.dentalReceiptTitle = u"OutDoor Receipt"_s;
        e.showsLabCollection = true;
        e.reportPage.companyBlock = {false, true, true, CompanyBlockRule::Time::Narrow, true};
        e.reportPage.feedsShortPageOnEmpty = true;
        e.bedMapWindow = u"frmRoomFrontPageDravmontRedid"_s;
        e.switchesFileChargesOff = true;
        e.fixedHospitalName = u"Dravmont Children Hospital"_s;
        e.registers.outdoor = RegisterLayouts::Outdoor::Narrow;
        e.registers.labCompanyLine = u"Quillet Diagnostic Centre"_s;
        e.ticketHead = {u"Dravmont Children Hospital"_s,
                        {},
                        10,
                        u"Out door timing Morning 8 AM to 2 PM, Evening 4 PM to 8 PM"_s,
                        u"Station Road, Dravmont 440 012"_s,
                        {u"(0712) 255 0142"_s},
                        u"care@dravmont.example"_s};
        e.stayRules = {AdmissionPart::BeforeEleven, EndPart::AfternoonDay};
        e.bedLayout = {{1, 0, u"cmdNICU"_s}, {2, 0, u"cmdGW"_s}, {3, 0, u"cmdICU"_s},
                       {4, 0, u"cmdPVT"_s}, {5, 0, u"cmdCottage"_s}};
        // Assigned, not appended, so nothing of the starting first group is left. The lab items
        // are listed as shown and then given their captions, and column 0 of the clinical table is
        // the one for edition 9.
        e.menus.firstGroup =
            all(Kind::Show, labFamily) + labCaptions(u"(Quillet Diag. Centre)"_s) + clinicalColumn(0);
    });
    add(10, [](Edition &e) {
        e.reportHeadings.collectionWithoutExpenses = true;
        e.bedMapWindow = u"frmRoomFrontPageOstrevyNursingHome"_s;
        e.outdoorDesk = u"frmOutDoorAllOstrevy"_s;
        e.entersMedicineOpeningQty = true;
        e.typesExamination = true;
        e.givesMedicine = true;
        e.typesMedicineTotal = true;
        e.switchesFileChargesOff = true;
        e.admitsWithoutRegistration = true;
        // The shared desk comes first and the lines below adjust the copy. visitTables and receipt
        // have to follow, since ostrevyDesk() leaves them open.
        e.outdoor = ostrevyDesk();
        e.outdoor.caption = u"Out Door Ostrevy"_s;
        e.outdoor.leftOut += QStringList{u"cmdConsult"_s, u"cmdProcedure"_s, u"cmdInvestigation"_s};
        e.outdoor.visitTables = VisitTableSet::EveryOfYear;
        e.outdoor.receipt = ReceiptRoute::OutdoorReceipt;
        e.outdoor.prescriptionForm = u"frmPrescription"_s;
        e.outdoor.shownAlways = {u"chkPrescription"_s};
        e.views.prescriptionForm = u"frmRptPrescription"_s;
        e.outdoor.visitCommands = {u"cmdAdmit"_s, u"cmdPrescription"_s};
        e.outdoor.dateInModifyOnly = true;
        e.outdoor.repricedLetter = u"D"_s;
        e.outdoor.repricePrompt = u"Enter consultation Charges"_s;
        e.outdoor.consultationHours.hours = {{9, 22}};
        e.stayRules = {AdmissionPart::BeforeEleven, EndPart::AfternoonDay};
        e.bedLayout = {{1, 0, u"cmdGW"_s}};
        // Appended to the starting first group, unlike edition 9. Column 1 holds the H of each
        // "SHSS" row, so the medicine, its type and its quantity measurement are hidden here,
        // while editions 9, 11 and 101 show them.
        e.menus.firstGroup += clinicalColumn(1);
    });
    add(11, [](Edition &e) {
        e.documents.indoorBillOpening = DocumentLayouts::Opening::TwoCopyNames;
        e.reportHeadings.twoCopies = true;
        e.reportHeadings.outdoorBillTitle = u"OutDoor Receipt"_s;
        e.reportPage.companyBlock = {false, false, true, CompanyBlockRule::Time::None, true};
        e.bedMapWindow = u"frmRoomFrontPageUlvestraRedid"_s;
        e.switchesFileChargesOff = true;
        e.admitsWithoutRegistration = true;
        e.outdoor.consultationHours.hours = {{8, 22}};
        e.stayRules = {AdmissionPart::None, EndPart::AfternoonDay};
        e.bedLayout = {{1, 0, u"cmdNICU"_s}, {2, 0, u"cmdGW"_s}, {3, 0, u"cmdICU"_s},
                       {4, 0, u"cmdPVT"_s}, {5, 0, u"cmdCottage"_s}};
        e.menus.firstGroup += clinicalColumn(2);
    });
    add(12, [](Edition &e) {
        e.enquiryFindsStaysOnly = true;
        e.searchResultWards = true;
        e.reportHeadings.unitReportLayouts = true;
        e.reportLayouts.registerTitleWithRange = true;
        e.registers.registrationColumns = true;
        // The text stops after an open bracket, so it is only the first part of a title and not
        // one to print alone. Edition 15 follows the same pattern.
        e.registers.outdoorTitleWithPeriod = u"Outdoor Patient Register ("_s;
        e.registers.selectsByTime = true;
        e.catalogue.timePickers = {302};
        e.reportPage.companyBlock = {false, true, true, CompanyBlockRule::Time::None, true};
        e.reportPage.generalPageLength = 65;
        e.reportPage.bottomMargin = 7;
        // Has to equal the formName that brisvaneDesk() sets. editionDesk() compares this field
        // and returns the rules next to it, so a change to one name alone would hand a form rules
        // that name another form.
        e.outdoorDesk = u"frmOutDoorBrisvane"_s;
        e.outdoor = brisvaneDesk();
        e.admissionForm = u"frmIndoorPatientBrisvane"_s;
        e.takesPatientCategories = true;
        e.asksUnitAndShift = true;
        e.admitsWithoutRegistration = true;
        e.views.listsRegNo = true;
        e.views.indoorAdmittedOnDay = true;
        e.stayRules = {AdmissionPart::None, EndPart::WholeFromQuarter};
        e.menus.firstGroup += all(Kind::Show,
                                  {u"mnuReportSummaryDayWiseIPDSummary"_s,
                                   u"mnuReportSummaryDayWiseUnitWiseIPDSummary"_s});
    });
    add(13, [](Edition &e) {
        e.documents.outdoorBillFromDesk = true;
        e.reportHeadings.outdoorBillTitle = u"Cash Receipt"_s;
        e.reportHeadings.outdoorBillWidth = 78;
        e.reportHeadings.outdoorBillSerialWidth = 30;
        e.reportPage.companyBlock = {false, false, true, CompanyBlockRule::Time::Wide, false};
        e.reportPage.condensesWideLines = false;
        // This row and editions 14 and 15 adjust the default desk field by field and leave
        // outdoorDesk alone, whereas editions 7, 10 and 12 put a prepared desk in place and name
        // its form.
        e.outdoor.largeFonts = true;
        e.outdoor.discount = DiscountShown::AlwaysOpen;
        e.outdoor.addressRequired = false;
        e.outdoor.repricedLetter = u"I"_s;
        e.registers.outdoor = RegisterLayouts::Outdoor::Investigations;
        e.outdoor.repricePrompt = u"Enter Charges"_s;
        // Assigned like edition 9's, so the starting first group is replaced, but without a
        // clinical column.
        e.menus.firstGroup = all(Kind::Show, labFamily) + labCaptions(QString());
    });
    add(14, [](Edition &e) {
        e.outdoor.consultationHours.hours = {{9, 13}, {16, 18}};
        // The morning span from 9 to 13 is the same in both lists; only the later one moves by an
        // hour, from 16 to 18 to 17 to 19. A change to the morning has to be made in both.
        e.outdoor.consultationHours.summerHours = {{9, 13}, {17, 19}};
    });
    add(15, [](Edition &e) {
        e.reportHeadings.consolidatedOutdoorLabel = u"Out Patient"_s;
        e.outdoorRegisterByReportEngine = true;
        e.registers.outdoorTitleWithPeriod = u"Out Patient Register ("_s;
        e.registers.periodWithoutTimes = true;
        e.reportLayouts.outdoorReceiptTitle = u"Patient Receipt"_s;
        e.reportLayouts.receiptNumberPrefix = u"CC "_s;
        e.outdoor.caption = u"Out Patient"_s;
        // The serials read "Sr. No", the registration number carries the "CC" prefix; no
        // charge button but Consult, no Admit (opened for the lab, the desk keeps to the plain
        // tables); Prescription and Questionnaire in every mode, where Print and Remove stand
        // beside Prescription and take its P and R.
        e.outdoor.captions = {{u"txtOldYear"_s, u"Year (Old Sr. No)"_s},
                              {u"txtYear"_s, u"Sr. No(Yearly)(Old)"_s},
                              {u"txtNewSnoYear"_s, u"Sr. No (Yearly)"_s},
                              {u"txtMonth"_s, u"Sr. No (Monthly)"_s},
                              {u"cmdPrescription"_s, u"Pr&escription"_s}};
        e.outdoor.shownAlways = {u"lblRegNoCC"_s, u"cmdPrescription"_s, u"cmdQuestionairry"_s};
        e.outdoor.chargeCommands = {u"cmdConsult"_s};
        // Emptying the list drops whatever commands the default desk brings along. cmdAdmit is
        // also named in leftOut on the next line.
        e.outdoor.visitCommands.clear();
        e.outdoor.leftOut = {u"cmdAdmit"_s};
        e.outdoor.labTables = false;
        e.outdoor.prescriptionForm = u"frmPrescriptionOrbelle"_s;
        // The same form is named in three fields: the desk's prescriptionForm, this one and the
        // one in views. Change them together, or the edition would use different prescription
        // forms in different places.
        e.prescriptionPad = u"frmPrescriptionOrbelle"_s;
        e.searchResultHidesIpd = true;
        e.takesQuestionnaire = true;
        e.views.prescriptionForm = u"frmPrescriptionOrbelle"_s;
        e.views.outdoorListOnly = true;
        e.views.clientPrintSubheading = false;
        e.outdoor.repricedLetter = u"P"_s;
        e.outdoor.repricePrompt = u"Enter Charges"_s;
        e.outdoor.registrationFee = RegistrationFeeRule::Normal;
        // Replaces the second group only; the first keeps what the common row put there.
        e.menus.secondGroup = orbelle();
    });
    add(101, [](Edition &e) {
        e.views.prescriptionForm = u"frmRptPrescription"_s;
        e.reportLayouts.finalBillHalfSheet = true;
        e.documents.outdoorBillLinesPerPage = 8;
        e.documents.outdoorBillFeed = DocumentLayouts::Feed::BackAndBlank;
        e.documents.dentalLinesPerPage = 8;
        e.documents.indoorBillLinesPerPage = 8;
        e.documents.indoorBillFeed = DocumentLayouts::Feed::BackAndBlank;
        e.documents.indoorBillOpening = DocumentLayouts::Opening::CompanyAndPageHeader;
        // Padded with spaces to nine characters, the length of the default "IPD No. :", so the
        // colon stays in the same column where the type has a fixed pitch.
        e.documents.finalBillIpdLabel = u"UHID    :"_s;
        e.documents.finalBillShowsBillNo = true;
        e.documents.itemisedBillCompanyBlock = true;
        e.reportLayouts.finalBill.itemWidth = 8550;
        e.reportLayouts.finalBillNetOfDiscount = true;
        e.reportHeadings.outdoorBillSerialLabel = u"UHID  :"_s;
        e.reportHeadings.advanceReceiptTitle = u"Receipt"_s;
        e.reportPage.companyBlock = {false, true, true, CompanyBlockRule::Time::Narrow, true};
        e.reportPage.reverseFeedLines = 10;
        e.bedMapWindow = u"frmRoomFrontPageGeneral"_s;
        e.admissionBedsVisibleOnly = true;
        e.remembersBedMapView = true;
        e.outdoor.registrationFee = RegistrationFeeRule::TimeBands;
        e.consultation.registrationFee = RegistrationFeeRule::TimeBands;
        e.outdoor.consultationHours.hours = {{8, 16}};
        e.stayRules = {AdmissionPart::EarlyMorning, EndPart::QuarterScale};
        e.bedSlots = BedSlots::Rooms;
        // Column 3 is the fourth letter of the clinical table, the one for edition 101. It goes
        // into the second group, whereas editions 9, 10 and 11 put theirs into the first.
        e.menus.secondGroup = clinicalColumn(3);
    });
    return rows;
}
// clang-format on

const QHash<int, Edition> &table()
{
    // Built once, at the first call, and constant from then on. editionRows() reads labFamily, a
    // global object of this source file, so an edition must not be looked up from the initialiser
    // of a global elsewhere, which may run before labFamily exists.
    static const QHash<int, Edition> rows = editionRows();
    return rows;
}

} // namespace

// Starts from the default rules and not from the current edition's row, so what an edition changes
// in its own outdoor member does not reach this desk. The form name is the one edition 5 gives as
// its labDesk.
const OutdoorRules &labCashDesk()
{
    // The lambda is called on the spot, at the first use only. It allows the rules to be set line
    // by line and still be stored as a constant that every caller shares.
    static const OutdoorRules rules = [] {
        OutdoorRules r;
        r.caption = u"Cash Receipt"_s;
        r.formName = u"frmLabBill"_s;
        r.labTables = false;
        r.chargeCommands = {u"cmdInvestigation"_s};
        r.leftOut = {u"cmdAdmit"_s, u"cmdRegistrationCard"_s};
        r.closeWhileAdding = true;
        r.printing = BillPrinting::AtOnce;
        r.discount = DiscountShown::ToModify;
        r.numbering = VisitNumbering::CashReceipt;
        r.arrangement = DeskArrangement::CashReceipt;
        r.finding = VisitFinding::ExactSerial;
        r.lookUpOn = VisitLookUp::LeavingSerial;
        r.visitTables = VisitTableSet::EveryOfYear;
        r.receipt = ReceiptRoute::OutdoorReceipt;
        r.patients = PatientTaking::RegistrationLookUp;
        r.pricing = ChargePricing::TypedFees;
        r.typedLines = TypedLines::Kept;
        r.cancelledPick = CancelledPick::PlacesAgain;
        r.addressInCapitals = false;
        return r;
    }();
    return rules;
}

// Not the same as an edition's own consultation member, which rows 1, 5 and 101 adjust. These
// rules hold in every edition, and a difference between editions belongs in that member.
const OutdoorRules &consultationDesk()
{
    static const OutdoorRules rules = [] {
        OutdoorRules r;
        r.caption = u"Consult"_s;
        r.formName = u"frmDrConsult"_s;
        r.labTables = false;
        r.leftOut = {u"cmdAdmit"_s, u"cmdRegistrationCard"_s};
        r.discount = DiscountShown::ToModify;
        // Numbering, arrangement, printing, pricing, tables, finding, patients and receipt all
        // take their consultation variant. Check the others before changing one, since the
        // numbering and the search, for instance, concern the same visits.
        r.numbering = VisitNumbering::Consultation;
        r.arrangement = DeskArrangement::Consultation;
        r.printing = BillPrinting::Consultation;
        r.pricing = ChargePricing::Consultation;
        r.fees = FeeCounting::Series;
        r.typedLines = TypedLines::Kept;
        r.cancelledPick = CancelledPick::PlacesAgain;
        r.chargeCommands = {u"cmdConsult"_s};
        r.visitTables = VisitTableSet::Consultation;
        r.finding = VisitFinding::Consultation;
        r.patients = PatientTaking::Consultation;
        r.receipt = ReceiptRoute::ConsultationReceipt;
        r.addressInCapitals = false;
        return r;
    }();
    return rules;
}

const OutdoorRules &dentalDesk()
{
    static const OutdoorRules rules = [] {
        // A change to ostrevyDesk() reaches this desk too, unless it is one of the settings
        // replaced below. The form name is kept, so this desk is told from the edition-10 desk by
        // its caption and tables, not by formName.
        OutdoorRules r = ostrevyDesk();
        r.caption = u"Dental Care"_s;
        r.leftOut += QStringList{u"cmdInvestigation"_s, u"cmdVaccine"_s};
        r.visitTables = VisitTableSet::Dental;
        r.receipt = ReceiptRoute::DentalBill;
        // The dental desk offers no visit commands, where edition 10 sets cmdAdmit and
        // cmdPrescription for itself.
        r.visitCommands.clear();
        return r;
    }();
    return rules;
}

const OutdoorRules &typedRegistrationDesk()
{
    static const OutdoorRules rules = [] {
        // Copy first, then override: patients, numbering, finding and fees were already set by
        // allYearsDesk() and take new values below. The tables of every year, the text bill and
        // the list of left-out boxes are kept.
        OutdoorRules r = allYearsDesk();
        r.formName = u"frmOutDoorAllWithRegNo"_s;
        r.patients = PatientTaking::TypedNumber;
        r.numbering = VisitNumbering::BillNumbers;
        r.finding = VisitFinding::BillChain;
        r.dateSkipped = true;
        r.discount = DiscountShown::ToModify;
        r.cancelledPick = CancelledPick::PlacesAgain;
        r.fees = FeeCounting::ConsultationBands;
        r.captions = {{u"txtNewSnoYear"_s, u"Bill No.:"_s}, {u"txtYear"_s, u"Old Reg. No.:"_s}};
        r.tabMoves = {{u"txtRemarks"_s, u"txtRef"_s}, {u"txtYear"_s, {}}};
        return r;
    }();
    return rules;
}

// An unknown number is not an error. edition(16) finds no row in the table, builds the common row
// with number 16 at the first call and finds that one again at the next. Test the row's fields,
// not whether a row was found, to learn what an edition does.
const Edition &edition(int number)
{
    if (const auto found = table().constFind(number); found != table().cend())
        return *found;
    // Editions without a row of their own, each kept once for the run.
    static QHash<int, Edition> others;
    // Searched before inserting, so the common row is built only the first time a number is asked
    // for.
    auto other = others.find(number);
    if (other == others.end())
        other = others.insert(number, otherEditions(number));
    return *other;
}

// The code is read from the globals at every call, so a changed gintCoCode shows at the next call.
// A reference kept from before still points to the earlier edition's row.
const Edition &currentEdition()
{
    return edition(globals().gintCoCode);
}

// The hash keeps its keys in no dependable order, so they are sorted here: 1 to 15, then 101.
// keys() returns a copy, and the sorting leaves the table alone. Numbers served from the common
// row do not appear.
QList<int> editionNumbers()
{
    QList<int> numbers = table().keys();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Finds desk rules by form name, whatever edition is current: "frmOutDoorBrisvane" passes over the
// rows below 12 and returns the rules of edition 12. Rows may share a form name, and then the
// lowest number answers, which is dependable only because editionNumbers() is sorted. The desks
// outside the table, such as dentalDesk(), are not searched.
const OutdoorRules &editionDesk(const QString &form)
{
    for (const int number : editionNumbers()) {
        const Edition &row = *table().constFind(number);
        if (row.outdoorDesk == form)
            return row.outdoor;
    }
    // Callers have to pass a form that some row names. A debug build stops here with the form's
    // name; with assertions off, the call goes on to the default desk, since number 0 has no row
    // of its own.
    Q_ASSERT_X(false, "editionDesk", qPrintable(form));
    return edition(0).outdoor;
}

} // namespace core

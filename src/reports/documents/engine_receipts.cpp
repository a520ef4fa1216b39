/*
 * Prepares receipts and bills for the report windows. For each kind, one function reads the stored
 * rows and returns them with the window's members, touching no window; a second one then writes
 * the rows to the scratch table and builds, shows or prints the window that reads them. The
 * scratch table is shared, so rows must be written immediately before their window is built.
 * deskReceipt works from values handed to it, and storedDeskReceipt rebuilds such values from the
 * database. installEngineReceipts connects documents 1, 31, 32 and 52 of the report engine to
 * these functions.
 */
#include "engine_receipts.h"

#include "admission_store.h"
#include "cash_bill_store.h"
#include "document_fields.h"
#include "document_text.h"
#include "final_bill_store.h"
#include "final_bills.h"
#include "indoor_store.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <core/text/amount_words.h>
#include <core/text/conversions.h>
#include <core/text/date_parts.h>
#include <core/text/money_sql.h>
#include <core/text/patient_texts.h>
#include <kit/window_opening.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/ui/guard.h>
#include <reports/engine/request.h>
#include <reports/layouts/frmRptReceipt.h>
#include <reports/print_report.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

namespace db = platform::db;
using platform::reportengine::ScratchTable;
using Relation = core::NameStyle::Relation;

QList<ReceiptLine> receiptLines(const QList<CashBillLine> &lines)
{
    QList<ReceiptLine> made;
    for (const CashBillLine &line : lines)
        made.append({line.typeCode, line.name, line.fees});
    return made;
}

QString visitDate(const CashBillVisit &visit)
{
    return doc::joinedDate(visit.day, visit.month, visit.year);
}

QString roundedAge(const CashBillVisit &visit)
{
    return core::ageText(visit.patient, core::AgeStyle::Rounded);
}

// The half-sheet bill's address: the first line, and the second after ", " when it is not blank.
QString billAddress(const QString &first, const QString &second)
{
    return second.trimmed().isEmpty() ? first : first + u", "_s + second;
}

// The values a receipt of the receipt window shows of a visit.
void fillFromVisit(ReceiptMembers &members, const CashBillVisit &visit, const core::NameStyle &name)
{
    members.strDate = visitDate(visit);
    members.strRef = visit.referredBy;
    members.strName = core::patientName(visit.patient, name);
    members.strAge = roundedAge(visit);
}

// The patient's address lines in the receipt's three address places.
void showAddress(ReceiptMembers &members, const core::Patient &patient)
{
    members.strPatientAddress = patient.add1;
    members.strPatientAdd2 = patient.add2;
    members.strPatientAdd3 = patient.add3;
}

// Also the start of a receipt whose visit is found: type and serial stand from here, and the age
// place is filled from empty values until fillFromVisit replaces it and sets the rest.
ReceiptMembers noVisit(int type, const QString &serial)
{
    ReceiptMembers members;
    members.intReportType = type;
    members.strSlNo = serial;
    members.strAge = core::ageText({}, {}, core::AgeStyle::Rounded);
    return members;
}

// A receipt of the lab and consultation bills: the lines padded to nine rows.
EngineReceipt
cashReceipt(const std::optional<CashBill> &bill, const QString &serial, const core::NameStyle &name)
{
    EngineReceipt receipt{{}, noVisit(2, serial)};
    // Three outcomes: no bill gives just the members of noVisit and no rows; a bill without its
    // visit gives the rows but no patient; a full bill gives both.
    if (!bill)
        return receipt;
    ReceiptRowOptions options;
    options.padTo = 9;
    receipt.rows = receiptRows(receiptLines(bill->lines), bill->discount, {}, options);
    if (!bill->visit.found)
        return receipt;
    fillFromVisit(receipt.members, bill->visit, name);
    receipt.members.strTime = core::timeText(bill->visit.hour, bill->visit.minute);
    return receipt;
}

// The stored text of an amount: the plain number.
QString plain(core::Money amount)
{
    return amount.toString();
}

void writeRows(const QList<ScratchLine> &rows)
{
    const QSqlDatabase conn = db::connection();
    // Emptied first, since the table holds one receipt at a time and rows of the last one would
    // otherwise print with this one.
    platform::reportengine::emptyScratch(conn, ScratchTable::Fields);
    platform::reportengine::appendScratch(conn, ScratchTable::Fields, rows);
}

// Builds the window now, from the rows just written, and shows it.
bool show(ReportWindow *window)
{
    // A window that fails to build is deleted here instead of being shown, and the caller gets
    // false.
    if (!window->build()) {
        delete window;
        return false;
    }
    kit::showWindow(window);
    return true;
}

} // namespace

OutdoorReceipt
outdoorReceipt(const QSqlDatabase &conn, const QString &serial, const QString &year, int edition)
{
    OutdoorReceipt receipt;
    receipt.receipt = noVisit(33, serial);
    receipt.bill.strYearlySlNo = serial;
    receipt.bill.strSlNo = serial;
    const std::optional<CashBill> bill =
        readCashBill(conn, outdoorReceiptTables(), core::Val(serial), year);
    if (!bill)
        return receipt;
    // found and visitFound are kept apart so that present() can tell a missing bill from a missing
    // visit; on either early return the members filled so far still make a receipt window.
    receipt.found = true;
    ReceiptRowOptions options;
    options.padTo = core::edition(edition).reportLayouts.receiptRowsPadTo;
    receipt.rows = receiptRows(receiptLines(bill->lines), bill->discount, {}, options);
    const CashBillVisit &visit = bill->visit;
    if (!visit.found)
        return receipt;
    receipt.visitFound = true;
    ReceiptMembers &members = receipt.receipt;
    fillFromVisit(members, visit, {false, Relation::Always});
    members.strTime = core::timeText(visit.hour, visit.minute);
    showAddress(members, visit.patient);
    members.strUHID = visit.registrationNo;
    BillMembers &printed = receipt.bill;
    printed.strDate = members.strDate;
    printed.strTime = members.strTime;
    printed.strRef = members.strRef;
    printed.strName = members.strName;
    printed.strAge = members.strAge;
    printed.strSex = visit.patient.sex;
    printed.strAdd1 = billAddress(visit.patient.add1, visit.patient.add2);
    // Without stored bill fees the total is zero; it is not summed from the lines.
    printed.dblTotalBill = bill->billFees.value_or(core::Money());
    return receipt;
}

EngineReceipt labReceipt(const QSqlDatabase &conn, const QString &serial, const QString &year)
{
    return cashReceipt(readCashBill(conn, labBillTables(), core::Val(serial), year),
                       serial,
                       {false, Relation::None});
}

EngineReceipt
consultationReceipt(const QSqlDatabase &conn, const QString &serial, const QString &year)
{
    const auto bill = readCashBill(conn, consultationBillTables(), core::Val(serial), year);
    EngineReceipt receipt = cashReceipt(bill, serial, {false, Relation::WithFHName});
    // cashReceipt has already handled both missing cases; the visit is read only past this test,
    // since bill may be empty.
    if (!bill || !bill->visit.found)
        return receipt;
    const CashBillVisit &visit = bill->visit;
    ReceiptMembers &members = receipt.members;
    showAddress(members, visit.patient);
    members.strUHID = visit.registrationNo;
    members.blnIsEmergency = visit.emergency;
    return receipt;
}

EngineReceipt
indoorBillReceipt(const QSqlDatabase &conn, const QString &billNo, const QString &year, int edition)
{
    EngineReceipt receipt;
    receipt.members.intReportType = 31;
    receipt.members.strSlNo = billNo;
    const std::optional<IndoorBillRows> bill = readIndoorBill(conn, core::Val(billNo), year);
    if (!bill)
        return receipt;
    // A missing stay does not stop the bill: an empty Admission leaves the patient's places
    // without data while the lines still print. indoorReceipt throws in the same case.
    const Admission stay = readAdmission(conn, bill->patientCode).value_or(Admission{});
    int counter = 0;
    for (const IndoorBillLine &line : bill->lines) {
        ++counter;
        QString text = particularOf(line);
        // Only type code 9 names the ward, and only in editions that ask for it: a line "Room" in
        // ward "A" reads "Room ( A )".
        if (line.typeCode == 9 && core::edition(edition).reportLayouts.indoorBillRoomWard)
            text += u" ( "_s + stay.wardName + u" )"_s;
        receipt.rows.append({{QString::number(counter), text, core::generalFormat(line.qty)},
                             line.amount.toDouble()});
    }
    // The bill's own discount, so that the total under the lines is what the bill asks.
    if (bill->discount.isPositive()) {
        // The discount row takes a place in the box too: four lines and a discount make 5, and the
        // padding to 10 goes on from there.
        ++counter;
        receipt.rows.append(summaryRow(u"Discount"_s, -bill->discount));
    }
    // The blank rows fill the box without an amount: nothing is printed in them.
    padRows(receipt.rows, counter, 10, {{QString(), QString(), QString()}, std::nullopt});
    ReceiptMembers &members = receipt.members;
    // Several places hold something other than their member names say: strDate is the admission
    // date, strTime the ward and strRef the stay's number, while the bill's own date goes into
    // documentDate.
    members.strDate = stay.admissionDate();
    members.documentDate = doc::joinedDate(bill->billDay, bill->billMonth, bill->billYear);
    members.strTime = stay.wardName;
    members.strRef = stay.ipdTolgarth.trimmed().isEmpty() ? stay.ipdNo : stay.ipdTolgarth;
    members.strName = core::patientName(stay.patient, {true, Relation::Always});
    // The place is captioned "Consult": the stay's consultant, or the age where the edition says.
    members.strAge = core::edition(edition).reportLayouts.indoorBillAgeForConsultant
                         ? core::ageText(stay.patient, core::AgeStyle::AsStored)
                         : stay.consultantName;
    showAddress(members, stay.patient);
    members.strUHID = stay.regNo;
    return receipt;
}

EngineReceipt indoorReceipt(const QSqlDatabase &conn,
                            const QString &receiptNo,
                            const QString &year,
                            bool asReceipt)
{
    EngineReceipt receipt;
    receipt.members.intReportType = 32;
    receipt.members.strSlNo = receiptNo;
    const std::optional<IndoorReceiptRow> row = readIndoorReceipt(conn, core::Val(receiptNo), year);
    if (!row)
        return receipt;
    // A receipt names the patient it was taken from: without his stay it is not printed.
    const std::optional<Admission> found = readAdmission(conn, row->patientCode);
    // Thrown while the receipt is still being made, so showReceipt has not yet touched the scratch
    // rows.
    if (!found)
        throw std::runtime_error("The stay of that receipt is not in the database.");
    const Admission &stay = *found;
    // asReceipt switches figure and wording together, so the two cannot disagree. For 500 the
    // receipt's first row starts "Received: Rs." and the second spells the same amount in words.
    const core::Money amount = asReceipt ? row->amount : row->discount;
    const QString first = asReceipt ? u"Received: Rs."_s : u"Discount of : Rs."_s;
    // The amount stands in the text, so both rows carry 0.0 and add nothing to a total.
    receipt.rows = {
        {{u" "_s, first + plain(amount)}, 0.0},
        {{u" "_s, u"(In words) Rupees "_s + core::NumberToWords(amount) + u" Only"_s}, 0.0}};
    ReceiptMembers &members = receipt.members;
    members.strDate = doc::joinedDate(row->day, row->month, row->year);
    members.strTime = stay.wardName;
    members.strRef = stay.ipdNo;
    members.strName = core::patientName(stay.patient, {true, Relation::None});
    members.strAge = core::ageText(stay.patient, core::AgeStyle::AsStored);
    return receipt;
}

FinalBillReceipt finalBillReceipt(const QSqlDatabase &conn,
                                  const QString &patientCode,
                                  int edition,
                                  const QDate &workingDate)
{
    FinalBillReceipt made;
    made.receipt.intReportType = 52;
    made.halfSheet.intReportType = 52;
    // These amounts are texts, so they are set to zero before the early returns; a stay that is
    // not found then shows zeros rather than blanks.
    const auto zero = plain(core::Money());
    made.halfSheet.strDiscount = made.halfSheet.strRefund = made.halfSheet.strReceipt =
        made.halfSheet.strBillAmount = zero;
    const std::optional<Admission> found = readAdmission(conn, patientCode);
    if (!found)
        return made;
    const Admission &stay = *found;
    // An open stay prices its running equipment up to the working date.
    const std::optional<FinalBillData> data =
        readFinalBill(conn,
                      patientCode,
                      core::storedDate(stay.dischargeYear, stay.dischargeMonth, stay.dischargeDay),
                      workingDate);
    if (!data)
        return made;
    const StayFigures figures = stayFigures(*data);
    QList<ScratchLine> &rows = made.rows;
    int counter = 0;
    for (const StayBillLine &line : figures.ownLines) {
        // A line of type code 6 is dropped when its amount is zero; a zero line of another type
        // still prints. The counter moves only for printed lines, so the numbers have no gaps.
        if (line.typeCode != 6 || !line.amount.isZero())
            rows.append(numberedRow(++counter, line.description.toUpper(), line.amount));
    }
    // Charges that are zero or negative get no row and no number: after two own lines, procedures
    // of 0 and visits of 300, "Dr VISIT CHARGES" is row 3.
    const auto summary = [&rows, &counter](const QString &text, core::Money amount) {
        if (amount.isPositive())
            rows.append(numberedRow(++counter, text, amount));
    };
    summary(u"PROCEDURE"_s, figures.procedures);
    summary(u"Dr VISIT CHARGES"_s, figures.visits);
    summary(u"INVESTIGATION"_s, figures.investigations);
    summary(u"REG FEES"_s, figures.registration);
    summary(u"EQUIPMENT"_s, figures.equipment);
    summary(u"ROOM CHARGES"_s, figures.room);
    summary(u"NURSING CHARGES"_s, figures.nursing);
    summary(u"DOCTOR CHARGES"_s, figures.doctor);
    // No numbered row follows, so from here the counter only steers the padding of the full
    // receipt to 25.
    counter += figures.receiptCount;
    if (!core::edition(edition).reportLayouts.finalBillHalfSheet) {
        // Receipts and discounts go in negative and refunds positive, so the rows add up to the
        // balance: charges of 1000, receipts of 600, a discount of 100 and a refund of 50 leave
        // 350. The half-sheet bill has members of its own for these sums, so its rows leave them
        // out.
        rows.append(summaryRow(u"RECEIPTS"_s, -figures.receipts));
        rows.append(summaryRow(u"DISCOUNT"_s, -figures.discounts));
        rows.append(summaryRow(u"REFUND AMOUNT"_s, figures.refunds));
        padRows(rows, counter, 25, {{QString(), QString()}, std::nullopt});
    }
    // The final receipt uses the time place for the discharge date and the reference place for bed
    // and ward.
    ReceiptMembers &members = made.receipt;
    members.strDate = stay.admissionDate();
    members.strTime = stay.dischargeDate();
    members.strSlNo = stay.ipdNo;
    members.strRef = stay.bedShortName + u' ' + stay.wardName;
    members.strName = stay.patientName();
    members.strAge = core::ageText(stay.patient, core::AgeStyle::AsStored);
    FinalBillMembers &half = made.halfSheet;
    half.strDate = members.strDate;
    half.strTime = members.strTime;
    half.strSlNo = members.strSlNo;
    half.strRef = members.strRef;
    half.strName = members.strName;
    half.strAge = members.strAge;
    half.strSex = stay.patient.sex;
    half.strUHID = stay.ipdNo;
    half.strReference = stay.consultantName;
    half.strOPDNo = stay.regNo;
    half.strBedNo = stay.bedShortName;
    // Only the first bill gives date and number when the stay has several; with none, both stay as
    // they were made.
    if (!data->bills.isEmpty()) {
        const StayBill &first = data->bills.constFirst();
        half.strBillDate = doc::joinedDate(first.day, first.month, first.year);
        half.strBillNo = first.billNo;
    }
    half.strDiscount = plain(figures.discounts);
    half.strRefund = plain(figures.refunds);
    half.strReceipt = plain(figures.receipts);
    half.strBillAmount = plain(figures.billAmount);
    return made;
}

OutdoorReceipt deskReceipt(const DeskReceiptValues &desk, int edition)
{
    OutdoorReceipt receipt;
    // The values come straight from the caller, with no lookup that could fail, so both flags are
    // set and present() lets the half-sheet bill through.
    receipt.found = true;
    receipt.visitFound = true;
    ReceiptRowOptions options;
    options.padTo = core::edition(edition).reportLayouts.receiptRowsPadTo;
    receipt.rows = receiptRows(desk.lines, desk.discount, desk.refunds, options);
    // Expects desk.total with the discount already taken off, as storedDeskReceipt leaves it, so
    // only refunds are subtracted: lines of 500 less a discount of 50 come in as 450, and a refund
    // of 100 makes 350.
    core::Money total = desk.total;
    for (const core::Money &refund : desk.refunds)
        total -= refund;
    const QString name = core::patientName(desk.patient, {false, Relation::Slash});
    const QString age = core::ageText(desk.patient, core::AgeStyle::Rounded);
    const QString date = desk.date.toString(u"dd/MM/yyyy"_s);
    ReceiptMembers &members = receipt.receipt;
    members.intReportType = 2;
    members.strUHID = desk.registrationNo;
    members.strDate = date;
    members.strTime = desk.time;
    members.strSlNo = desk.serial;
    members.strRef = desk.referredBy;
    members.strName = name;
    members.strAge = age;
    showAddress(members, desk.patient);
    BillMembers &bill = receipt.bill;
    bill.strDate = date;
    bill.strYearlySlNo = desk.serial;
    bill.strSlNo = desk.serial;
    bill.strTime = desk.time;
    bill.strRef = desk.referredBy;
    bill.strName = name;
    bill.strAge = age;
    bill.strSex = desk.patient.sex;
    bill.strAdd1 = desk.patient.add1;
    bill.strAdd2 = desk.patient.add2;
    bill.strAdd3 = desk.patient.add3;
    bill.dblTotalBill = total;
    bill.strUHID = desk.registrationNo;
    return receipt;
}

std::optional<DeskReceiptValues>
storedDeskReceipt(const QSqlDatabase &conn, const QString &serial, const QString &year)
{
    const std::optional<CashBill> bill =
        readCashBill(conn, outdoorReceiptTables(), core::Val(serial), year);
    if (!bill)
        return std::nullopt;
    const CashBillVisit &visit = bill->visit;
    DeskReceiptValues desk;
    desk.serial = serial;
    desk.referredBy = visit.referredBy;
    desk.patient = visit.patient;
    desk.date = visit.date;
    // Pads the hour to two digits: "9" becomes "009" and then "09", "14" becomes "0014" and then
    // "14".
    desk.time = core::timeText((u"00"_s + visit.hour).right(2), visit.minute);
    desk.registrationNo = visit.registrationNo;
    desk.lines = receiptLines(bill->lines);
    for (const ReceiptLine &line : std::as_const(desk.lines))
        desk.total += line.amount;
    desk.discount = bill->discount;
    // The discount may be absent, and a zero or negative one is left out of the total, though
    // desk.discount passes it on as stored.
    if (bill->discount && bill->discount->isPositive())
        desk.total -= *bill->discount;
    // Handed on without lowering the total; deskReceipt subtracts them, and doing it here too
    // would count them twice.
    desk.refunds = visitRefunds(conn, bill->patientCode);
    return desk;
}

namespace {

// The receipt window, or the half-sheet bill printed at once.
bool present(const OutdoorReceipt &receipt, bool onScreen, bool printReceipt)
{
    writeRows(receipt.rows);
    // printReceipt is tested before onScreen, so it wins when both are set. Only the half-sheet
    // bill insists on a stored bill and visit; the receipt window takes whatever was found.
    if (printReceipt)
        return ReportWindow::printHidden(new frmRptReceipt(receipt.receipt));
    if (onScreen)
        return show(new frmRptReceipt(receipt.receipt));
    if (!receipt.found)
        throw std::runtime_error("There is no bill of that serial number in the year.");
    if (!receipt.visitFound)
        throw std::runtime_error("The visit of that bill is not in the database.");
    return ReportWindow::printHidden(new frmRptBill(receipt.bill));
}

bool showReceipt(const QString &feeder, const std::function<EngineReceipt()> &make)
{
    // Assigned last in the guarded block, so an error on the way or a failed build leaves it
    // false.
    bool shown = false;
    platform::ui::guard(feeder, [&] {
        const EngineReceipt receipt = make();
        writeRows(receipt.rows);
        shown = show(new frmRptReceipt(receipt.members));
    });
    return shown;
}

} // namespace

bool CrystalReportOutdoorReceipt(const QString &serial, const QString &year)
{
    bool done = false;
    platform::ui::guard(u"CrystalReportOutdoorReceipt"_s, [&] {
        const auto &globals = core::globals();
        const OutdoorReceipt receipt =
            outdoorReceipt(db::connection(), serial, year, globals.gintCoCode);
        // Editions with the single bill setting, or the global switch, get the receipt on screen;
        // the others print the half-sheet bill at once. The hidden receipt is not used from here.
        done = present(receipt,
                       core::currentEdition().reportLayouts.outdoorReceiptSingleBill
                           || globals.gblnPrintSingleBill,
                       false);
    });
    return done;
}

bool CrystalReportLabBill(const QString &serial, const QString &year)
{
    return showReceipt(u"CrystalReportLabBill"_s,
                       [&] { return labReceipt(db::connection(), serial, year); });
}

bool CrystalReportDrConsultReceipt(const QString &serial, const QString &year)
{
    return showReceipt(u"CrystalReportDrConsultReceipt"_s,
                       [&] { return consultationReceipt(db::connection(), serial, year); });
}

bool CrystalReportIndoorBill(const QString &billNo, const QString &year)
{
    return showReceipt(u"CrystalReportIndoorBill"_s, [&] {
        return indoorBillReceipt(db::connection(), billNo, year, core::globals().gintCoCode);
    });
}

bool CrystalReportIndoorReceipt(const QString &receiptNo, const QString &year, bool asReceipt)
{
    return showReceipt(u"CrystalReportIndoorReceipt"_s,
                       [&] { return indoorReceipt(db::connection(), receiptNo, year, asReceipt); });
}

bool CrystalReportFinalBill(const QString &patientCode)
{
    bool shown = false;
    platform::ui::guard(u"CrystalReportFinalBill"_s, [&] {
        const auto &globals = core::globals();
        const FinalBillReceipt bill =
            finalBillReceipt(db::connection(), patientCode, globals.gintCoCode, globals.gdtmToday);
        writeRows(bill.rows);
        // The same edition setting decided which rows finalBillReceipt made, so window and rows
        // have to follow one edition: half-sheet rows lack receipts, discount and refund.
        shown = core::currentEdition().reportLayouts.finalBillHalfSheet
                    ? show(new frmRptReceiptFinalBill(bill.halfSheet))
                    : show(new frmRptReceipt(bill.receipt));
    });
    return shown;
}

void installEngineReceipts()
{
    setEngineDocuments([](const ReportRequest &request) {
        // Resolved before the functions below enter their guard, so an exception for a missing
        // window goes to the engine.
        const DocumentTarget target = documentTarget(request);
        const QString &key = target.fields.key;
        switch (request.number) {
        case 1:
            CrystalReportOutdoorReceipt(key, target.year);
            break;
        case 31:
            CrystalReportIndoorBill(key, target.year);
            break;
        case 32:
            // Without a window, fields.receipt keeps its default of true and the receipt of the
            // amount is shown, not that of the discount.
            CrystalReportIndoorReceipt(key, target.year, target.fields.receipt);
            break;
        case 52:
            CrystalReportFinalBill(key);
            break;
        default:
            break;
        }
    });
}

bool printDeskReceipt(const DeskReceiptValues &desk)
{
    bool done = false;
    platform::ui::guard(u"CrystalReportOutdoorReceipt"_s, [&] {
        const auto &globals = core::globals();
        // The same setting as in CrystalReportOutdoorReceipt, but here it picks the paper to
        // print: the receipt when set, otherwise the half-sheet bill. onScreen is passed as false,
        // so no window is shown.
        const bool receiptForm = core::currentEdition().reportLayouts.outdoorReceiptSingleBill
                                 || globals.gblnPrintSingleBill;
        done = present(deskReceipt(desk, globals.gintCoCode), false, receiptForm);
    });
    return done;
}

} // namespace reports

/*
 * Makes the catalogue records of the printed patient documents, each with its header texts and a
 * print step. When a document runs, its step first resolves the request into a key, year and
 * window fields, then reads the stored rows and hands them to the layout procedure for that
 * document. Cash bills, slips and final bills share small readers here, and the edition's layouts
 * choose between two procedures for the outdoor and indoor bills. printedDocuments() adds the page
 * headers to the finished records by document number.
 */
#include "documents.h"

#include "admission_sheet.h"
#include "admission_store.h"
#include "cash_bill_store.h"
#include "consultation_receipts.h"
#include "document_fields.h"
#include "document_text.h"
#include "final_bills.h"
#include "indoor_bill.h"
#include "indoor_slips.h"
#include "lab_bill.h"
#include "outdoor_bill.h"
#include "patient_forms.h"

#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <core/text/date_parts.h>
#include <platform/settings/clock.h>
#include <reports/engine/page_writer.h>
#include <reports/page_headers.h>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

using DocumentFor = DocumentTarget;

DocumentFor documentFor(const ReportRequest &request)
{
    return documentTarget(request);
}

// The cash bill tables of an outdoor, lab or dental bill.
std::optional<CashBillTables> cashBillTables(int number)
{
    // Only these three numbers are read as cash bills here; every other number gives nullopt,
    // which sends printedDate on to its next case.
    switch (number) {
    case 2:
        return outdoorBillTables();
    case 33:
        return labBillTables();
    case 211:
        return dentalBillTables();
    default:
        return std::nullopt;
    }
}

// The date a document prints when no window gave it: its visit's, or the discharge date.
QDate printedDate(const QSqlDatabase &db, int number, const DocumentFor &document)
{
    // A bill that is not found gives a null date, as does any number outside 2, 33, 211, 52 and
    // 520.
    if (const auto tables = cashBillTables(number)) {
        const auto bill = readCashBill(db, *tables, core::Val(document.fields.key), document.year);
        return bill ? bill->visit.date : QDate();
    }
    if (number == 52 || number == 520) {
        const auto admission = readAdmission(db, document.fields.key);
        return admission ? core::storedDate(
                   admission->dischargeYear, admission->dischargeMonth, admission->dischargeDay)
                         : QDate();
    }
    return {};
}

DocumentFor documentFor(const ReportRequest &request, const QSqlDatabase &db)
{
    DocumentFor document = documentFor(request);
    // The date a window gives is kept even when it is null. The database is asked only when the
    // request came without a window, and the key and year must be resolved by then because the
    // lookup uses them.
    if (!document.fromWindow)
        document.fields.date = printedDate(db, request.number, document);
    return document;
}

// What a document's print reads: the run and the fields of the window that asked.
struct DocumentRun
{
    // A reference to the engine's run, so a DocumentRun must not outlive the print call it is made
    // for.
    RunContext &context;
    DocumentFor document;

    PageWriter &writer() const { return context.writer; }
    const QSqlDatabase &db() const { return context.db; }
    const DocumentFields &fields() const { return document.fields; }
    // The number form of the key, for the readers that look up a serial or bill number. Documents
    // keyed by patient code (10, 52, 170, 520) pass fields().key as text instead.
    double key() const { return core::Val(document.fields.key); }
    const QString &year() const { return document.year; }
};

using Print = std::function<void(const DocumentRun &)>;

HeaderTexts keyText(const ReportRequest &request, const QSqlDatabase &)
{
    // No date is needed here, so the overload without the database is enough and saves a lookup.
    return {documentFor(request).fields.key, {}};
}

HeaderTexts keyAndDate(const ReportRequest &request, const QSqlDatabase &db)
{
    const DocumentFields fields = documentFor(request, db).fields;
    return {fields.key, platform::clock::formatDate(fields.date)};
}

ReportRecord printing(const CatalogueEntry &entry,
                      const HeaderTextsOf &texts,
                      const Print &print,
                      const QString &failureName = {})
{
    return record(entry)
        .running(texts,
                 [print](RunContext &context) {
                     // The target is resolved afresh at print time, apart from the one the header
                     // texts made, and print is captured by value because the record outlives this
                     // call.
                     print(DocumentRun{context, documentFor(context.request, context.db)});
                 })
        .failingAs(failureName);
}

void outdoorBill(const DocumentRun &run)
{
    const std::optional<CashBill> bill =
        readCashBill(run.db(), outdoorBillTables(), run.key(), run.year());
    if (doc::layouts(run.writer()).outdoorBillFromDesk) {
        // Printed without the desk: the visit as stored.
        DocumentFields desk = run.fields();
        // With a window, its referrer and patient are printed even where the stored visit differs;
        // without a stored bill there is nothing to copy and desk stays as the request made it.
        if (!run.document.fromWindow && bill) {
            desk.referredBy = bill->visit.referredBy;
            desk.patient = bill->visit.patient;
        }
        PrintOutDoorProcBillFromForm(run.writer(), bill, desk);
    } else
        PrintOutDoorProcBill(run.writer(), bill);
}

void indoorBill(const DocumentRun &run)
{
    IndoorBillPrint values{run.fields().key, readIndoorBill(run.db(), run.key(), run.year()), {}};
    // The stay is found through the patient code stored on the bill, so without a bill there is no
    // admission either and the layout gets both as empty.
    if (values.bill)
        values.admission = readAdmission(run.db(), values.bill->patientCode);
    if (doc::layouts(run.writer()).indoorCashBill)
        PrintIndoorBillRedidTolgarth(run.writer(), values);
    else
        PrintIndoorBill(run.writer(), values);
}

template<typename Row>
SlipPrint<Row> slip(const DocumentRun &run, const std::optional<Row> &row)
{
    // Row may be any row type with a patientCode; records() uses this for the indoor receipt (32)
    // and the refund (206). The key goes along as text, so the layout has it even when the row is
    // missing.
    SlipPrint<Row> values{run.fields().key, row, {}};
    if (row)
        values.admission = readAdmission(run.db(), row->patientCode);
    return values;
}

std::optional<FinalBillData> finalBill(const DocumentRun &run)
{
    // Shared by documents 52 and 520. For an open stay the working date is the day its running
    // equipment is priced up to.
    return readFinalBill(run.db(), run.fields().key, run.fields().date, core::globals().gdtmToday);
}

ReportFamily records()
{
    return {
        printing(document(1, u"ODBill.txt"_s, 35).withEngineTwin(),
                 keyText,
                 [](const DocumentRun &run) {
                     PrintOutDoorBill(run.writer(),
                                      readConsultationBill(run.db(), run.key(), run.year()));
                 }),
        printing(document(2, u"ODPBill.txt"_s, 17), keyAndDate, outdoorBill),
        printing(
            document(10, u"ipd.txt"_s, 35),
            noTexts,
            [](const DocumentRun &run) {
                PrintIndoorPatientDetail(run.writer(),
                                         readAdmission(run.db(), run.fields().key),
                                         core::globals().gdtmToday);
            },
            u"PrintIndoorPatientDetail"_s),
        printing(document(31, u"IDBill.txt"_s, 35).hidingCaller().withEngineTwin(),
                 keyText,
                 indoorBill,
                 u"PrintIndoorBill"_s),
        printing(
            document(32, u"irc.txt"_s, 17).hidingCaller().withEngineTwin(),
            keyText,
            [](const DocumentRun &run) {
                PrintIndoorReceipt(run.writer(),
                                   slip(run, readIndoorReceipt(run.db(), run.key(), run.year())));
            },
            u"PrintIndoorReceipt"_s),
        printing(document(33, u"ODPLBill.txt"_s, 17),
                 keyAndDate,
                 [](const DocumentRun &run) {
                     PrintLabBill(run.writer(),
                                  readCashBill(run.db(), labBillTables(), run.key(), run.year()));
                 }),
        printing(
            document(52, u"frb.txt"_s, 35).hidingCaller().withEngineTwin(),
            noTexts,
            [](const DocumentRun &run) {
                PrintFinalReceiptBill_Gelvasta(run.writer(), finalBill(run));
            },
            u"PrintFinalReceiptBill_Gelvasta"_s),
        printing(document(170, u"ISlip.txt"_s, 0),
                 noTexts,
                 [](const DocumentRun &run) {
                     PrintEntryPass(
                         run.writer(), run.fields(), readAdmission(run.db(), run.fields().key));
                 }),
        printing(
            document(201, u"DRCPT.txt"_s, 44),
            keyText,
            [](const DocumentRun &run) {
                std::optional<DoctorReceipt> receipt =
                    readDoctorReceipt(run.db(), run.key(), run.year());
                // The reader gets the serial only as a number, so the text as typed is put back
                // for printing: a typed "0012" stays "0012".
                if (receipt)
                    receipt->serial = run.fields().key;
                PrintDrBill(run.writer(), receipt);
            },
            u"PrintDrBill"_s),
        printing(
            document(206, u"rir.txt"_s, 17),
            noTexts,
            [](const DocumentRun &run) {
                PrintIndoorRefund(run.writer(),
                                  slip(run, readIndoorRefund(run.db(), run.key(), run.year())));
            },
            u"PrintIndoorRefund"_s),
        printing(document(211, u"ODPDenBill.txt"_s, 17),
                 keyAndDate,
                 [](const DocumentRun &run) {
                     PrintDentalBill(
                         run.writer(),
                         readCashBill(run.db(), dentalBillTables(), run.key(), run.year()));
                 }),
        printing(
            document(301, u"FreeForm.txt"_s, 65),
            noTexts,
            [](const DocumentRun &run) {
                ReportRequisitionForFreeMedicine(
                    run.writer(), run.fields(), readVisitUnit(run.db(), run.key(), run.year()));
            },
            u"ReportRequisitionForFreeMedicine"_s),
        printing(
            document(520, u"frb.txt"_s, 70).onScreen().hidingCaller(),
            noTexts,
            [](const DocumentRun &run) {
                // Takes the same data as document 52; the two differ in layout and in that this
                // one is set to go on screen.
                PrintFinalReceiptBillDetail_Gelvasta(run.writer(), finalBill(run));
            },
            u"PrintFinalReceiptBillDetail_Gelvasta"_s),
    };
}

} // namespace

ReportFamily printedDocuments()
{
    QHash<int, HeaderEntry> headers;
    // Should a number appear twice in documentHeaders(), the later entry replaces the earlier.
    for (const auto &[number, header] : documentHeaders())
        headers.insert(number, header);
    ReportFamily family = records();
    // A document without an entry gets a default-made header rather than an error.
    for (ReportRecord &document : family)
        document.header = headers.value(document.number());
    return family;
}

} // namespace reports

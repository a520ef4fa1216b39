/*
 * Turns the stored rows of a visit or stay into the texts its printed documents show. Rows come
 * from the readers of patient_store, codes in them are resolved to names by table lookups, and the
 * results leave as ordered pairs of object name and text or as small structs. dischargeTicketTexts
 * only arranges what dischargeParticulars gathered, and patientRecordTexts extends the list that
 * visitBlockTexts starts. An absent row is handled per document: the discharge particulars throw,
 * the ticket structs come back with found false, and the text lists and document names fall back
 * to defaults. fillReportPrescription differs in that it also rewrites the scratch table
 * ReportPrescription.
 */
#include "patient_documents.h"

#include <core/clinical/patient_visits.h>
#include <core/data/lookups.h>
#include <core/registry/editions.h>
#include <core/text/conversions.h>
#include <core/text/date_parts.h>
#include <core/text/patient_texts.h>
#include <platform/db/error.h>
#include <reports/document_names.h>

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

namespace db = platform::db;

// The name a lookup finds; empty when no row matches or the lookup failed (the failure is
// told in the common error box under the lookup's name).
QString masterName(const QSqlDatabase &conn, const QString &table, const QString &code)
{
    return core::orEmpty::SearchInMaster(conn, u"PrimaryKey"_s, table, code, u"Name"_s).toString();
}

// Matches on the Code column, whereas masterName matches on PrimaryKey, so the two cannot be
// swapped for the same table. The field argument picks the column that is returned.
QString lookedUp(const QSqlDatabase &conn,
                 const QString &table,
                 const QString &code,
                 const QString &field = u"Name"_s)
{
    return core::orEmpty::searchInConnection(table, conn, u"Code"_s, code, field).toString();
}

// Gives either the typed text or a three-level outline, depending on the edition. With the names
// A, B and C and a fromWhen of "2 days", the outline is "*A", then "  B", then "    C 2 days",
// parted by bare carriage returns.
QString examinationText(const QSqlDatabase &conn, const PrescribedExamination &row, int coCode)
{
    if (core::edition(coCode).typesExamination) {
        // Nothing written prints as one blank.
        return row.examinationText.isEmpty() ? u" "_s : row.examinationText;
    }
    // A name that is not found leaves its level in place with just the star or the indentation, so
    // the outline keeps its three lines.
    return u"*"_s + masterName(conn, u"ExaminationMaster"_s, row.exMainCode) + u"\r  "_s
           + masterName(conn, u"ExaminationSubMaster"_s, row.exSubCode) + u"\r    "_s
           + masterName(conn, u"ExaminationActual"_s, row.examinationCode) + u' ' + row.fromWhen;
}

// A lookup by a code that may be Null: Null gives the empty text without a lookup.
QString nameOrEmpty(const QSqlDatabase &conn,
                    const std::optional<QString> &code,
                    const QString &table,
                    const QString &field)
{
    // Only Null skips the lookup; a code stored as empty text is still searched for.
    return code ? lookedUp(conn, table, *code, field) : QString();
}

bool categoryIsFree(const QSqlDatabase &conn, const QString &code)
{
    // An empty result converts to false, so a category whose lookup finds nothing is handled as
    // one that pays.
    return core::orEmpty::searchInConnection(u"OutDoorCategory"_s, conn, u"Code"_s, code, u"Free"_s)
        .toBool();
}

} // namespace

// Works in step with the scratch table: the returned list holds the same lines in the same order
// as they were inserted. The clear at the start removes the lines of other patients too, so
// afterwards the table describes this visit alone.
QList<PrescriptionLine>
fillReportPrescription(const QSqlDatabase &conn, const QString &patientCode, int coCode)
{
    clearReportPrescription(conn);
    QList<PrescriptionLine> lines;
    const auto add = [&](PrescriptionLine line) {
        // The insert must come before the move below, which leaves the line's strings in an
        // unspecified state.
        addReportPrescription(conn, patientCode, line);
        lines << std::move(line);
    };

    // Two examinations, two medicines and one piece of advice are numbered 0, 0, 1, 2, 1. The
    // number therefore cannot restore the order of the lines, and reportPrescriptionRows sorts by
    // Ordinal instead.
    for (const PrescribedExamination &examination : prescribedExaminations(conn, patientCode))
        add({0, u"Examination :"_s, examinationText(conn, examination, coCode), u" "_s, u" "_s});

    int counter = 0;
    // A medicine without a code still takes a number and prints a line with an empty name. Zero
    // days are printed like any other count; only Null leaves that text out. The null texts made
    // here stay null in the returned list but are stored as empty ones.
    for (const PrescribedMedicine &medicine : prescribedMedicines(conn, patientCode))
        add({++counter,
             u"Treatment Advised :"_s,
             nameOrEmpty(conn, medicine.medicineCode, u"Medicine"_s, u"Name"_s),
             nameOrEmpty(conn, medicine.whenToTakeCode, u"MedicineProcessWhen"_s, u"NameEnglish"_s),
             medicine.days ? core::generalFormat(*medicine.days) + u" Days"_s : QString()});

    counter = 0;
    for (const QString &code : core::visitAdviceCodes(conn, patientCode))
        add({++counter,
             u"Advice :"_s,
             lookedUp(conn, u"Advice"_s, code, u"NameEnglish"_s),
             u" "_s,
             u" "_s});
    return lines;
}

// Needs two rows, the ticket and the stay. The ticket is checked first, so its message is the one
// thrown when both are absent.
DischargeParticulars
dischargeParticulars(const QSqlDatabase &conn, const QString &patientCode, const QDate &today)
{
    const std::optional<DischargeTicketRow> ticket = dischargeTicketRow(conn, patientCode);
    if (!ticket)
        throw db::Error(0,
                        QCoreApplication::translate("reports",
                                                    "No discharge ticket is stored for the "
                                                    "patient."));
    const std::optional<DischargeStay> stay = dischargeStay(conn, patientCode);
    if (!stay)
        throw db::Error(0, QCoreApplication::translate("reports", "The stay is not stored."));
    DischargeParticulars p;
    p.regNo = stay->regNo;
    p.bed = lookedUp(conn, u"Bed"_s, stay->bedCode, u"ShortName"_s);
    p.patient = stay->patient;
    // Joins the parts as stored, without padding: 5, 3 and 2024 give "5/3/2024", while the working
    // date below is padded to "05/03/2024".
    const auto joined = [](const QString &day, const QString &month, const QString &year) {
        return day + u'/' + month + u'/' + year;
    };
    p.admitted = joined(stay->admDay, stay->admMonth, stay->admYear);
    // Joining the three parts tests them together: the working date is used only when all of them
    // are blank, and one filled part is enough to print the stored ones.
    const QString discParts = stay->discDay + stay->discMonth + stay->discYear;
    p.discharged = discParts.trimmed().isEmpty()
                       ? today.toString(u"dd/MM/yyyy"_s)
                       : joined(stay->discDay, stay->discMonth, stay->discYear);
    p.provDiag = stay->provDiag;
    p.consultant = lookedUp(conn, u"Doctor"_s, stay->consultantCode);
    p.referredBy = lookedUp(conn, u"Doctor"_s, stay->refCode);
    p.caseSummary = ticket->caseSummary;
    p.treatmentGiven = ticket->treatmentGiven;
    p.investigation = ticket->investigation;
    p.conditionDischarge = ticket->conditionDischarge;
    p.treatmentAdvised = ticket->treatmentAdvised;
    return p;
}

ObjectTexts dischargeTicketTexts(const DischargeParticulars &p)
{
    // The names on the left have to match the objects of the template. Age and its period are
    // joined by a blank, so 45 and "Y" print as "45 Y".
    return {
        {u"txtRegNo"_s, p.regNo},
        {u"txtBed"_s, p.bed},
        {u"txtName"_s, p.patient.name},
        {u"txtAge"_s, p.patient.age + u' ' + p.patient.agePeriod},
        {u"txtSex"_s, p.patient.sex},
        {u"txtAdd1"_s, p.patient.add1},
        {u"txtAdd2"_s, p.patient.add2},
        {u"txtAdd3"_s, p.patient.add3},
        {u"txtPin"_s, p.patient.pin},
        {u"txtPhone"_s, p.patient.phone},
        {u"txtAdmissionDate"_s, p.admitted},
        {u"txtDischargeDate"_s, p.discharged},
        {u"txtSpare"_s, QString()},
        {u"txtDiagnosis"_s, p.provDiag},
        {u"txtConsultant"_s, p.consultant},
        {u"txtReferredBy"_s, p.referredBy},
        {u"txtCaseSummary"_s, p.caseSummary},
        {u"txtTreatmentGiven"_s, p.treatmentGiven},
        {u"txtInvestigation"_s, p.investigation},
        {u"txtConditionDischarge"_s, p.conditionDischarge},
        {u"txtTreatmentAdvised"_s, p.treatmentAdvised},
    };
}

// Returns the same objects in the same order whether or not the visit is stored, so a template
// filled for an earlier visit has its texts replaced rather than left standing.
ObjectTexts visitBlockTexts(const QSqlDatabase &conn, const QString &patientCode)
{
    const std::optional<VisitBlock> stored = visitOfPatient(conn, patientCode);
    const bool found = stored.has_value();
    // The default block stands in for an absent visit. Fields built with separators still test
    // found, as the date would otherwise print "//" and the age a single blank.
    const VisitBlock visit = stored.value_or(VisitBlock());
    const auto registration = [&] {
        return found ? lookedUp(conn, u"Registration"_s, visit.regNo, u"RegistrationNo"_s)
                     : QString();
    };
    const auto disease = [&] {
        return found ? lookedUp(conn, u"Disease"_s, visit.diseaseCode) : QString();
    };
    const core::Patient &patient = visit.patient;
    return {
        {u"txtRegNo"_s, registration()},
        {u"txtSnoYear"_s, visit.snoYear},
        {u"txtName"_s, patient.name},
        {u"txtAdd1"_s, patient.add1},
        {u"txtAdd2"_s, patient.add2},
        {u"txtAdd3"_s, patient.add3},
        {u"txtDisease"_s, disease()},
        {u"txtDate"_s, found ? visit.day + u'/' + visit.month + u'/' + visit.year : QString()},
        {u"txtTime"_s, found ? core::timeText(visit.timeHr, visit.timeMin, u" : ") : QString()},
        {u"txtSex"_s, patient.sex},
        {u"txtAge"_s, found ? patient.age + u' ' + patient.agePeriod : QString()},
    };
}

// Compares the trimmed text exactly, not as a number: " 20 " gives "20 ml", while "20.0" and "25"
// give nothing.
QString medicineQuantityText(const QString &qty)
{
    static const QStringList known{u"10"_s, u"20"_s, u"30"_s, u"40"_s, u"50"_s, u"60"_s};
    return known.contains(qty.trimmed()) ? qty.trimmed() + u" ml"_s : QString();
}

ObjectTexts patientRecordTexts(const QSqlDatabase &conn, const QString &patientCode)
{
    ObjectTexts texts = visitBlockTexts(conn, patientCode);

    QString list;
    for (const PrescribedMedicine &medicine : prescribedMedicines(conn, patientCode)) {
        // A Null code is looked up as an empty one here, unlike in fillReportPrescription, which
        // skips the lookup.
        list += lookedUp(conn, u"Medicine"_s, medicine.medicineCode.value_or(QString()));
        // A quantity the prescription does not offer: the name alone, and the next name
        // follows on the same line.
        const QString quantity = medicineQuantityText(medicine.qty);
        // The line break belongs to the quantity. Medicines A with 20, B with 5 and C with 10 give
        // "A    20 ml" on one line and "BC    10 ml" on the next.
        if (!quantity.isEmpty())
            list += u"    "_s + quantity + u"\r\n"_s;
    }
    texts << std::pair{u"txtMedicines"_s, list};

    // The medicines and this row are read from different tables, so the list above is printed even
    // when no free-text prescription is stored.
    const std::optional<SimplePrescription> prescription = simplePrescription(conn, patientCode);
    texts << std::pair{u"txtPrescriptionDays"_s,
                       prescription ? prescription->days + u" Days"_s : QString()};
    texts << std::pair{u"txtDoctor"_s,
                       prescription ? lookedUp(conn, u"Doctor"_s, prescription->doctorCode)
                                    : QString()};
    return texts;
}

// Reads the visit once and derives the marks from it. An unknown serial returns the defaults
// before any lookup is made, so callers must test found before using the rest.
OutdoorTicketMarks
outdoorTicketMarks(const QSqlDatabase &conn, const QString &snoYear, const QString &fYear)
{
    const TicketVisit visit = ticketVisit(conn, core::Val(snoYear), fYear);
    OutdoorTicketMarks marks;
    if (!visit.found)
        return marks;
    marks.found = true;
    marks.female = visit.sex == u"F"_s;
    // New means that the old patient code equals the visit's own code; any difference marks the
    // patient as not new.
    marks.newPatient = visit.oldPatientCode == visit.patientCode;
    marks.free = categoryIsFree(conn, visit.categoryCode);
    const QString name = lookedUp(conn, u"OutDoorCategory"_s, visit.categoryCode);
    // The card number follows the name with no separator, so "ABC" and "123" print "ABC123". A
    // free category leaves the fee line empty, and a paying one never shows its card.
    if (marks.free)
        marks.categoryLine = visit.cardNo.trimmed().isEmpty() ? name : name + visit.cardNo;
    else {
        marks.categoryLine = name;
        // "Registration fee", the amount and the rupee sign, in Devanagari.
        marks.feeLine = u"पंजीयन शुल्क "_s + visit.firstFee + u" ₹"_s;
    }
    marks.unitName = lookedUp(conn, u"DrUnit"_s, visit.unitCode);
    const QString day = lookedUp(conn, u"DrUnit"_s, visit.unitCode, u"Day1"_s).trimmed();
    bool isNumber = false;
    const int dayNumber = day.toInt(&isNumber);
    // Only 1 to 3 pass: "2" gives 2, while "4", an empty text or a word gives 0, which means no
    // mark.
    marks.dayMark = isNumber && dayNumber >= 1 && dayNumber <= 3 ? dayNumber : 0;
    return marks;
}

FreeDrugTexts freeDrugTexts(const QSqlDatabase &conn, const QString &snoYear, const QString &fYear)
{
    const TicketVisit visit = ticketVisit(conn, core::Val(snoYear), fYear);
    FreeDrugTexts texts;
    if (!visit.found)
        return texts;
    texts.found = true;
    const bool free = categoryIsFree(conn, visit.categoryCode);
    // The card is shown for a free category alone. Otherwise the line still ends in its separator,
    // for example "General : ".
    const QString card = free && !visit.cardNo.trimmed().isEmpty() ? visit.cardNo : QString();
    texts.categoryLine = lookedUp(conn, u"OutDoorCategory"_s, visit.categoryCode) + u" : "_s + card;
    texts.unitName = lookedUp(conn, u"DrUnit"_s, visit.unitCode);
    return texts;
}

// Mixes two sources: the values passed in are printed as they are, and only unit, room and amount
// are read from the stay. Without a stay, unit and room are empty and the amount is "0", the same
// amount as for a stay whose amount is Null.
ObjectTexts indoorTicketTexts(const QSqlDatabase &conn, const IndoorTicketValues &v)
{
    QString unit;
    QString room;
    QString amount = u"0"_s;
    if (const std::optional<StayPlace> stay = stayPlace(conn, v.code)) {
        unit = lookedUp(conn, u"DrUnit"_s, stay->unitCode);
        if (stay->amount)
            amount = stay->amount->toString();
        room = lookedUp(conn, u"Room"_s, stay->roomCode);
    }
    const QString age = v.patient.age + u' ' + v.patient.agePeriod;
    const QString address = v.patient.add1 + u' ' + v.patient.add2 + u' ' + v.patient.add3;
    // The objects ending in 2 repeat texts of the main block, so a change to a shared text has to
    // be made in both places.
    return {
        {u"txtIPDNo"_s, v.ipdNo},
        {u"txtRegNo"_s, v.regNo},
        {u"txtCategory"_s, v.category},
        {u"txtAmount"_s, amount},
        {u"txtUnit"_s, unit},
        {u"txtRoom"_s, room},
        {u"txtName"_s, v.patient.name},
        {u"txtFHName"_s, v.patient.fhName},
        {u"txtAdmTime"_s, v.admTime},
        {u"txtAge"_s, age},
        {u"txtSex"_s, v.patient.sex},
        {u"txtAddress"_s, address},
        {u"txtAdmDate"_s, v.admDate.toString(u"dd/MM/yyyy"_s)},
        {u"txtProvisionalDiagnosis"_s, v.provisionalDiagnosis},
        {u"txtResult"_s, v.result},
        {u"txtBlank1"_s, QString()},
        {u"txtBlank2"_s, QString()},
        {u"txtBlank3"_s, QString()},
        {u"txtBlank4"_s, QString()},
        {u"txtIPDNo2"_s, v.ipdNo},
        {u"txtRegNo2"_s, v.regNo},
        {u"txtUnit2"_s, unit},
        {u"txtRoom2"_s, room},
        {u"txtName2"_s, v.patient.name},
        {u"txtFHName2"_s, v.patient.fhName},
        {u"txtAge2"_s, age},
        {u"txtSex2"_s, v.patient.sex},
        {u"txtAddress2"_s, address},
    };
}

// These names must stay equal to those indoorTicketTexts fills, in both blocks.
QStringList indoorTicketHindiObjects()
{
    return {u"txtName"_s,
            u"txtFHName"_s,
            u"txtAddress"_s,
            u"txtName2"_s,
            u"txtFHName2"_s,
            u"txtAddress2"_s};
}

QString visitDocumentName(const QSqlDatabase &conn, const QString &what, const QString &patientCode)
{
    const std::optional<NumberAndDate> visit = visitNumber(conn, patientCode);
    if (!visit)
        return what;
    // The parts are handed to storedDate as year, month, day, the reverse of their order in
    // NumberAndDate. As all are texts, a swap would still compile.
    return documentName(
        what, visit->number, core::storedDate(visit->year, visit->month, visit->day));
}

// Does for a stay what visitDocumentName does for a visit; the date is the day of admission, so
// the name does not change at discharge.
QString stayDocumentName(const QSqlDatabase &conn, const QString &what, const QString &patientCode)
{
    const std::optional<NumberAndDate> stay = stayNumber(conn, patientCode);
    if (!stay)
        return what;
    return documentName(what, stay->number, core::storedDate(stay->year, stay->month, stay->day));
}

} // namespace reports

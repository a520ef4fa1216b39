#include "patient_documents.h"

#include <core/clinical/patient_visits.h>
#include <core/data/lookups.h>
#include <core/registry/editions.h>
#include <core/text/conversions.h>
#include <core/text/date_parts.h>
#include <core/text/money_sql.h>
#include <platform/db/error.h>
#include <platform/db/query.h>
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

QString lookedUp(const QSqlDatabase &conn,
                 const QString &table,
                 const QString &code,
                 const QString &field = u"Name"_s)
{
    return core::orEmpty::searchInConnection(table, conn, u"Code"_s, code, field).toString();
}

void insertLine(const QSqlDatabase &conn, const QString &patientCode, const PrescriptionLine &line)
{
    // The texts are stored empty, never Null.
    const auto stored = [](const QString &text) { return text.isNull() ? u""_s : text; };
    db::run(conn,
            u"INSERT INTO ReportPrescription (SlNo, Heading, Description, SubDesc1, SubDesc2,"
            " PatientCode) VALUES (?, ?, ?, ?, ?, ?)"_s,
            {line.slNo,
             stored(line.heading),
             stored(line.description),
             stored(line.subDesc1),
             stored(line.subDesc2),
             stored(patientCode)});
}

QString examinationText(const QSqlDatabase &conn, const QSqlQuery &row, int coCode)
{
    if (core::edition(coCode).typesExamination) {
        // Nothing written prints as one blank.
        const QString free = db::text(row, u"ExaminationText"_s);
        return free.isEmpty() ? u" "_s : free;
    }
    return u"*"_s + masterName(conn, u"ExaminationMaster"_s, db::text(row, u"ExMainCode"_s))
           + u"\r  "_s + masterName(conn, u"ExaminationSubMaster"_s, db::text(row, u"ExSubCode"_s))
           + u"\r    "_s
           + masterName(conn, u"ExaminationActual"_s, db::text(row, u"ExaminationCode"_s)) + u' '
           + db::text(row, u"FromWhen"_s);
}

// A lookup by a code that may be Null: Null gives the empty text without a lookup.
QString nameOrEmpty(const QSqlDatabase &conn,
                    const QSqlQuery &row,
                    const QString &codeColumn,
                    const QString &table,
                    const QString &field)
{
    const QVariant code = row.value(codeColumn);
    return code.isNull() ? QString() : lookedUp(conn, table, code.toString(), field);
}

// The first visit row of the patient code, of any year.
QSqlQuery visitByPatient(const QSqlDatabase &conn, const QString &patientCode)
{
    return db::run(conn,
                   u"SELECT RegNo, SnoYear, DiseaseCode, Day, Month, Year, TimeHr, timeMin, "_s
                       + core::patientSelectList(core::outdoorPatientColumns())
                       + u" FROM OutDoor WHERE PatientCode = ?"_s,
                   {patientCode});
}

// The visit of the year by its serial taken as a number, and the code of its first charge
// line (the lowest line number).
struct TicketVisit
{
    bool found = false;
    QString sex, patientCode, oldPatientCode, cardNo, unitCode;
    QString categoryCode;
    QString firstFee;
};

TicketVisit ticketVisit(const QSqlDatabase &conn, const QString &snoYear, const QString &fYear)
{
    const QVariantList key{core::Val(snoYear), fYear};
    auto visit = db::run(conn,
                         u"SELECT Sex, PatientCode, OldPatientCode, CardNo, UnitCode FROM OutDoor"
                         " WHERE VAL(SnoYear) = ? AND fYear = ?"_s,
                         key);
    TicketVisit v;
    if (!visit.next())
        return v;
    v.found = true;
    v.sex = db::text(visit, 0);
    v.patientCode = db::text(visit, 1);
    v.oldPatientCode = db::text(visit, 2);
    v.cardNo = db::text(visit, 3);
    v.unitCode = db::text(visit, 4);
    auto line = db::run(conn,
                        u"SELECT ProcCode, ProcFees FROM OutDoorProcBill"
                        " WHERE VAL(SnoYear) = ? AND fYear = ? ORDER BY SlNo"_s,
                        key);
    if (!line.next())
        throw db::Error(0,
                        QCoreApplication::translate("reports",
                                                    "The visit has no charge line, so its "
                                                    "patient category cannot be read."));
    v.categoryCode = db::text(line, 0);
    v.firstFee = line.value(1).isNull() ? QString() : core::moneyOrZero(line, 1).toString();
    return v;
}

bool categoryIsFree(const QSqlDatabase &conn, const QString &code)
{
    return core::orEmpty::searchInConnection(u"OutDoorCategory"_s, conn, u"Code"_s, code, u"Free"_s)
        .toBool();
}

} // namespace

QList<PrescriptionLine>
fillReportPrescription(const QSqlDatabase &conn, const QString &patientCode, int coCode)
{
    db::run(conn, u"DELETE FROM ReportPrescription"_s);
    QList<PrescriptionLine> lines;
    const auto add = [&](PrescriptionLine line) {
        insertLine(conn, patientCode, line);
        lines << std::move(line);
    };

    auto examinations = db::run(conn,
                                u"SELECT ExMainCode, ExSubCode, ExaminationCode, FromWhen,"
                                " ExaminationText FROM presExamination WHERE PatientCode = ?"
                                " ORDER BY SlNo"_s,
                                {patientCode});
    while (examinations.next())
        add({0, u"Examination :"_s, examinationText(conn, examinations, coCode), u" "_s, u" "_s});

    auto medicines = db::run(conn,
                             u"SELECT MedicineCode, WhenToTakeCode, Days FROM presMedicine"
                             " WHERE PatientCode = ? ORDER BY SlNo"_s,
                             {patientCode});
    for (int counter = 1; medicines.next(); ++counter) {
        const QVariant days = medicines.value(2);
        add({counter,
             u"Treatment Advised :"_s,
             nameOrEmpty(conn, medicines, u"MedicineCode"_s, u"Medicine"_s, u"Name"_s),
             nameOrEmpty(
                 conn, medicines, u"WhenToTakeCode"_s, u"MedicineProcessWhen"_s, u"NameEnglish"_s),
             days.isNull() ? QString() : core::generalFormat(days.toDouble()) + u" Days"_s});
    }

    int counter = 0;
    for (const QString &code : core::visitAdviceCodes(conn, patientCode))
        add({++counter,
             u"Advice :"_s,
             lookedUp(conn, u"Advice"_s, code, u"NameEnglish"_s),
             u" "_s,
             u" "_s});
    return lines;
}

DischargeParticulars
dischargeParticulars(const QSqlDatabase &conn, const QString &patientCode, const QDate &today)
{
    auto ticket = db::run(conn,
                          u"SELECT CaseSummary, TreatmentGiven, Investigation, ConditionDischarge,"
                          " TreatmentAdvised FROM IndoorTicket WHERE PatientCode = ?"_s,
                          {patientCode});
    if (!ticket.next())
        throw db::Error(0,
                        QCoreApplication::translate("reports",
                                                    "No discharge ticket is stored for the "
                                                    "patient."));
    auto row = db::run(conn, u"SELECT * FROM Indoor WHERE Code = ?"_s, {patientCode});
    if (!row.next())
        throw db::Error(0, QCoreApplication::translate("reports", "The stay is not stored."));
    const auto text = [&row](const QString &column) { return db::text(row, column); };
    DischargeParticulars p;
    p.regNo = text(u"RegNo"_s);
    p.bed = lookedUp(conn, u"Bed"_s, text(u"Bed"_s), u"ShortName"_s);
    p.patient = core::readPatient(row, core::indoorPatientColumns());
    const auto joined = [&text](const QString &day, const QString &month, const QString &year) {
        return text(day) + u'/' + text(month) + u'/' + text(year);
    };
    p.admitted = joined(u"DateAdmDate"_s, u"DateAdmMonth"_s, u"DateAdmYear"_s);
    const QString discParts =
        text(u"DateDiscDate"_s) + text(u"DateDiscMonth"_s) + text(u"DateDiscYear"_s);
    p.discharged = discParts.trimmed().isEmpty()
                       ? today.toString(u"dd/MM/yyyy"_s)
                       : joined(u"DateDiscDate"_s, u"DateDiscMonth"_s, u"DateDiscYear"_s);
    p.provDiag = text(u"ProvDiag"_s);
    p.consultant = lookedUp(conn, u"Doctor"_s, text(u"Consultant"_s));
    p.referredBy = lookedUp(conn, u"Doctor"_s, text(u"RefCode"_s));
    const auto ticketText = [&ticket](int column) { return db::text(ticket, column); };
    p.caseSummary = ticketText(0);
    p.treatmentGiven = ticketText(1);
    p.investigation = ticketText(2);
    p.conditionDischarge = ticketText(3);
    p.treatmentAdvised = ticketText(4);
    return p;
}

ObjectTexts dischargeTicketTexts(const DischargeParticulars &p)
{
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

ObjectTexts visitBlockTexts(const QSqlDatabase &conn, const QString &patientCode)
{
    auto visit = visitByPatient(conn, patientCode);
    const bool found = visit.next();
    const auto text = [&](int column) { return found ? db::text(visit, column) : QString(); };
    const auto registration = [&] {
        return found ? lookedUp(conn, u"Registration"_s, text(0), u"RegistrationNo"_s) : QString();
    };
    const auto disease = [&] { return found ? lookedUp(conn, u"Disease"_s, text(2)) : QString(); };
    const core::Patient patient =
        found ? core::readPatient(visit, core::outdoorPatientColumns()) : core::Patient();
    return {
        {u"txtRegNo"_s, registration()},
        {u"txtSnoYear"_s, text(1)},
        {u"txtName"_s, patient.name},
        {u"txtAdd1"_s, patient.add1},
        {u"txtAdd2"_s, patient.add2},
        {u"txtAdd3"_s, patient.add3},
        {u"txtDisease"_s, disease()},
        {u"txtDate"_s, found ? text(3) + u'/' + text(4) + u'/' + text(5) : QString()},
        {u"txtTime"_s, found ? text(6) + u" : "_s + text(7) : QString()},
        {u"txtSex"_s, patient.sex},
        {u"txtAge"_s, found ? patient.age + u' ' + patient.agePeriod : QString()},
    };
}

QString medicineQuantityText(const QString &qty)
{
    static const QStringList known{u"10"_s, u"20"_s, u"30"_s, u"40"_s, u"50"_s, u"60"_s};
    return known.contains(qty.trimmed()) ? qty.trimmed() + u" ml"_s : QString();
}

ObjectTexts patientRecordTexts(const QSqlDatabase &conn, const QString &patientCode)
{
    ObjectTexts texts = visitBlockTexts(conn, patientCode);

    QString list;
    auto medicines = db::run(conn,
                             u"SELECT MedicineCode, Qty FROM presMedicine WHERE PatientCode = ?"
                             " ORDER BY SlNo"_s,
                             {patientCode});
    while (medicines.next()) {
        list += lookedUp(conn, u"Medicine"_s, db::text(medicines, 0));
        // A quantity the prescription does not offer: the name alone, and the next name
        // follows on the same line.
        const QString quantity = medicineQuantityText(db::text(medicines, 1));
        if (!quantity.isEmpty())
            list += u"    "_s + quantity + u"\r\n"_s;
    }
    texts << std::pair{u"txtMedicines"_s, list};

    auto prescription = db::run(conn,
                                u"SELECT PrescriptionDays, DoctorCode FROM PrescriptionSimple"
                                " WHERE PatientCode = ?"_s,
                                {patientCode});
    const bool found = prescription.next();
    texts << std::pair{u"txtPrescriptionDays"_s,
                       found ? db::text(prescription, 0) + u" Days"_s : QString()};
    texts << std::pair{u"txtDoctor"_s,
                       found ? lookedUp(conn, u"Doctor"_s, db::text(prescription, 1)) : QString()};
    return texts;
}

OutdoorTicketMarks
outdoorTicketMarks(const QSqlDatabase &conn, const QString &snoYear, const QString &fYear)
{
    const TicketVisit visit = ticketVisit(conn, snoYear, fYear);
    OutdoorTicketMarks marks;
    if (!visit.found)
        return marks;
    marks.found = true;
    marks.female = visit.sex == u"F"_s;
    marks.newPatient = visit.oldPatientCode == visit.patientCode;
    marks.free = categoryIsFree(conn, visit.categoryCode);
    const QString name = lookedUp(conn, u"OutDoorCategory"_s, visit.categoryCode);
    if (marks.free)
        marks.categoryLine = visit.cardNo.trimmed().isEmpty() ? name : name + visit.cardNo;
    else {
        marks.categoryLine = name;
        // The fee caption is written for the Hindi font.
        marks.feeLine = u"iath;u 'kqYd "_s + visit.firstFee + u" #"_s;
    }
    marks.unitName = lookedUp(conn, u"DrUnit"_s, visit.unitCode);
    const QString day = lookedUp(conn, u"DrUnit"_s, visit.unitCode, u"Day1"_s).trimmed();
    bool isNumber = false;
    const int dayNumber = day.toInt(&isNumber);
    marks.dayMark = isNumber && dayNumber >= 1 && dayNumber <= 3 ? dayNumber : 0;
    return marks;
}

FreeDrugTexts freeDrugTexts(const QSqlDatabase &conn, const QString &snoYear, const QString &fYear)
{
    const TicketVisit visit = ticketVisit(conn, snoYear, fYear);
    FreeDrugTexts texts;
    if (!visit.found)
        return texts;
    texts.found = true;
    const bool free = categoryIsFree(conn, visit.categoryCode);
    const QString card = free && !visit.cardNo.trimmed().isEmpty() ? visit.cardNo : QString();
    texts.categoryLine = lookedUp(conn, u"OutDoorCategory"_s, visit.categoryCode) + u" : "_s + card;
    texts.unitName = lookedUp(conn, u"DrUnit"_s, visit.unitCode);
    return texts;
}

ObjectTexts indoorTicketTexts(const QSqlDatabase &conn, const IndoorTicketValues &v)
{
    QString unit;
    QString room;
    QString amount = u"0"_s;
    auto stay =
        db::run(conn, u"SELECT UnitCode, Amount, Room FROM Indoor WHERE Code = ?"_s, {v.code});
    if (stay.next()) {
        unit = lookedUp(conn, u"DrUnit"_s, db::text(stay, 0));
        if (!stay.value(1).isNull())
            amount = core::moneyOrZero(stay, 1).toString();
        room = lookedUp(conn, u"Room"_s, db::text(stay, 2));
    }
    const QString age = v.patient.age + u' ' + v.patient.agePeriod;
    const QString address = v.patient.add1 + u' ' + v.patient.add2 + u' ' + v.patient.add3;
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
    auto visit = db::run(conn,
                         u"SELECT SnoYear, Day, Month, Year FROM OutDoor WHERE PatientCode = ?"_s,
                         {patientCode});
    if (!visit.next())
        return what;
    return documentName(
        what,
        db::text(visit, 0),
        core::storedDate(db::text(visit, 3), db::text(visit, 2), db::text(visit, 1)));
}

QString stayDocumentName(const QSqlDatabase &conn, const QString &what, const QString &patientCode)
{
    auto stay = db::run(conn,
                        u"SELECT IPDNo, DateAdmDate, DateAdmMonth, DateAdmYear FROM Indoor"
                        u" WHERE Code = ?"_s,
                        {patientCode});
    if (!stay.next())
        return what;
    return documentName(what,
                        db::text(stay, 0),
                        core::storedDate(db::text(stay, 3), db::text(stay, 2), db::text(stay, 1)));
}

} // namespace reports

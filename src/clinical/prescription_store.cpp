/*
 * Reads a visit's prescription from the pres tables with names from the masters, and writes a
 * whole prescription back. The loaders join each stored code to its master and keep rows whose
 * master entry is gone, with an empty name. savePrescription runs in one transaction and replaces
 * rows table by table: it deletes what is stored under the code, then inserts the current lines
 * through TableWriter. The PatientCode column holds a visit's code, which for saved diagnoses and
 * advice is the patient's first visit. Serial numbers come from a line's position, so blank lines
 * leave gaps.
 */
#include "prescription_store.h"

#include <core/clinical/patient_visits.h>
#include <core/data/document_versions.h>
#include <core/text/conversions.h>
#include <core/text/date_parts.h>
#include <core/text/text_format.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using namespace platform;

namespace clinical {

namespace {

// NULL becomes an empty text, which keeps a number never entered apart from a stored 0.
QString numberText(const QSqlQuery &rows, int column)
{
    return rows.value(column).isNull() ? QString() : core::generalFormat(db::number(rows, column));
}

// Table and column names cannot be bound as values, so they are put into the statement text and
// must come from constants in the code. The patient code is bound.
QList<CodeName> codesWithNames(const QSqlDatabase &db,
                               const QString &table,
                               const QString &codeColumn,
                               const QString &master,
                               const QString &patientCode)
{
    QList<CodeName> items;
    auto rows =
        db::run(db,
                u"SELECT p.%1, m.Name FROM %2 p LEFT JOIN %3 m ON m.Code = p.%1"
                u" WHERE p.PatientCode = ? ORDER BY p.SlNo"_s.arg(codeColumn, table, master),
                {patientCode});
    while (rows.next())
        items.append({db::text(rows, 0), db::text(rows, 1)});
    return items;
}

QList<TestLine> storedTests(const QSqlDatabase &db, const QString &visitCode)
{
    QList<TestLine> tests;
    // The left join keeps a test that the master no longer lists. DiagCode ends up in the
    // centreCode field of TestLine.
    auto rows = db::run(db,
                        u"SELECT t.TestCode, i.Name, t.Result, t.DiagCode FROM presTest t"
                        u" LEFT JOIN Investigation i ON i.Code = t.TestCode"
                        u" WHERE t.PatientCode = ? ORDER BY t.SlNo"_s,
                        {visitCode});
    while (rows.next())
        tests.append({db::text(rows, 0), db::text(rows, 1), db::text(rows, 2), db::text(rows, 3)});
    return tests;
}

QList<CheckupResult> storedCheckups(const QSqlDatabase &db, const QString &visitCode)
{
    QList<CheckupResult> checkups;
    auto rows = db::run(db,
                        u"SELECT c.DailyCheckUpCode, m.Name, c.Result FROM presDailyCheckup c"
                        u" LEFT JOIN DailyCheckup m ON m.Code = c.DailyCheckUpCode"
                        u" WHERE c.PatientCode = ? ORDER BY c.slNo"_s,
                        {visitCode});
    while (rows.next())
        checkups.append({db::text(rows, 0), db::text(rows, 1), db::text(rows, 2)});
    return checkups;
}

} // namespace

// Findings and typed text share this table. A typed row has no finding codes, so its finding is
// blank and its text is filled. With ordered false the row order is left to the database.
QList<StoredExamination>
storedExaminations(const QSqlDatabase &db, const QString &visitCode, bool ordered)
{
    QList<StoredExamination> stored;
    auto rows = db::run(db,
                        u"SELECT e.ExMainCode, e.ExSubCode, e.ExaminationCode, e.FromWhen, a.Name,"
                        u" m.Name, s.Name, e.ExaminationText, e.DateDay, e.DateMonth, e.DateYear"
                        u" FROM presExamination e"
                        u" LEFT JOIN ExaminationActual a ON a.Code = e.ExaminationCode"
                        u" LEFT JOIN ExaminationMaster m ON m.Code = e.ExMainCode"
                        u" LEFT JOIN ExaminationSubMaster s ON s.Code = e.ExSubCode"
                        u" WHERE e.PatientCode = ?"_s
                            + (ordered ? u" ORDER BY e.SlNo"_s : QString()),
                        {visitCode});
    while (rows.next()) {
        StoredExamination row;
        // The first seven selected columns match the field order of ExaminationFinding and must
        // stay in step with it.
        row.finding = {db::text(rows, 0),
                       db::text(rows, 1),
                       db::text(rows, 2),
                       db::text(rows, 3),
                       db::text(rows, 4),
                       db::text(rows, 5),
                       db::text(rows, 6)};
        // The text stays optional, so a row without any can be told from one with an empty text.
        row.text = db::optionalText(rows, 7);
        // The parts are joined as stored, without padding: 5, 3 and 2024 give 5/3/2024.
        row.date = db::text(rows, 8) + u'/' + db::text(rows, 9) + u'/' + db::text(rows, 10);
        stored.append(row);
    }
    return stored;
}

// The names come from the masters at the time of reading, so a renamed medicine appears under its
// new name. Serial, days and total pass through numberText and stay empty where nothing was
// stored.
QList<core::MedicineLine> storedMedicines(const QSqlDatabase &db, const QString &visitCode)
{
    QList<core::MedicineLine> medicines;
    auto rows = db::run(db,
                        u"SELECT p.SlNo, m.Name, w.Name, p.Days, p.TotalMedicine, p.MedicineCode,"
                        u" p.WhenToTakeCode FROM presMedicine p"
                        u" LEFT JOIN Medicine m ON m.Code = p.MedicineCode"
                        u" LEFT JOIN MedicineProcessWhen w ON w.Code = p.WhenToTakeCode"
                        u" WHERE p.PatientCode = ? ORDER BY p.SlNo"_s,
                        {visitCode});
    while (rows.next()) {
        medicines.append({numberText(rows, 0),
                          db::text(rows, 1),
                          db::text(rows, 2),
                          numberText(rows, 3),
                          numberText(rows, 4),
                          db::text(rows, 5),
                          db::text(rows, 6)});
    }
    return medicines;
}

QList<core::NamedResult>
checkupResults(const QSqlDatabase &db, const QString &visitCode, bool ordered)
{
    QList<core::NamedResult> results;
    // These are short names, for printing and history. With ordered false the row order is left to
    // the database.
    auto rows = db::run(db,
                        u"SELECT m.ShortName, c.Result FROM presDailyCheckup c"
                        u" LEFT JOIN DailyCheckup m ON m.Code = c.DailyCheckUpCode"
                        u" WHERE c.PatientCode = ?"_s
                            + (ordered ? u" ORDER BY c.slNo"_s : QString()),
                        {visitCode});
    while (rows.next())
        results.append({db::text(rows, 0), db::text(rows, 1)});
    return results;
}

QList<core::NamedResult> testResults(const QSqlDatabase &db, const QString &visitCode)
{
    QList<core::NamedResult> results;
    auto rows = db::run(db,
                        u"SELECT i.Name, t.Result FROM presTest t"
                        u" LEFT JOIN Investigation i ON i.Code = t.TestCode"
                        u" WHERE t.PatientCode = ? ORDER BY t.SlNo"_s,
                        {visitCode});
    while (rows.next())
        results.append({db::text(rows, 0), db::text(rows, 1)});
    return results;
}

namespace {

std::optional<FollowUp> storedFollowUp(const QSqlDatabase &db, const QString &visitCode)
{
    auto rows = db::run(db,
                        u"SELECT ShowDateDay, ShowDateMonth, ShowDateYear, ShowDaysAfter"
                        u" FROM presOther WHERE PatientCode = ?"_s,
                        {visitCode});
    // No row means that no follow-up was ever saved for the visit. A saved one without a date
    // still has its row and is returned.
    if (!rows.next())
        return std::nullopt;
    return FollowUp{db::text(rows, 0), db::text(rows, 1), db::text(rows, 2), db::number(rows, 3)};
}

} // namespace

// Reads from the query's current position, so it must be handed over before any next(). Column 0
// must be the code and column 1 the name.
QList<CodeName> codeNames(QSqlQuery rows)
{
    QList<CodeName> list;
    while (rows.next())
        list.append({db::text(rows, 0), db::text(rows, 1)});
    return list;
}

QList<CodeName> checkupColumns(const QSqlDatabase &db)
{
    return codeNames(db::run(db, u"SELECT Code, ShortName FROM DailyCheckup ORDER BY SlNo"_s));
}

std::optional<PadPatient> padPatient(const QSqlDatabase &db, const QString &firstVisitCode)
{
    // The same columns object builds the select list and reads the row, which keeps the positions
    // in agreement.
    const core::PatientColumns columns = core::outdoorPatientColumns();
    auto rows = db::run(db,
                        u"SELECT "_s + core::patientSelectList(columns)
                            + u" FROM OutDoor WHERE PatientCode = ?"_s,
                        {firstVisitCode});
    if (!rows.next())
        return std::nullopt;
    return core::readPatient(rows, columns);
}

QList<CodeName> storedAdvice(const QSqlDatabase &db, const QString &visitCode)
{
    QList<CodeName> items;
    const QStringList codes = core::visitAdviceCodes(db, visitCode);
    // Each code gets its own lookup, so the order of the codes is kept. A code that is no longer
    // in the master stays in the list with an empty name.
    for (const QString &code : codes) {
        const auto name = db::scalar(db, u"SELECT Name FROM Advice WHERE Code = ?"_s, {code});
        items.append({code, name ? name->toString() : QString()});
    }
    return items;
}

QList<CodeName> storedDiagnoses(const QSqlDatabase &db, const QString &patientCode)
{
    return codesWithNames(db, u"presDiagnosis"_s, u"DiagCode"_s, u"Diagnosis"_s, patientCode);
}

// A part without rows comes back as an empty list, and a missing follow-up as nullopt, so a visit
// with little saved still loads.
PrescriptionDetail loadPrescription(const QSqlDatabase &db, const QString &visitCode)
{
    PrescriptionDetail detail;
    detail.advice = storedAdvice(db, visitCode);
    detail.tests = storedTests(db, visitCode);
    detail.diagnoses = storedDiagnoses(db, visitCode);
    detail.checkups = storedCheckups(db, visitCode);
    detail.examinations = storedExaminations(db, visitCode, true);
    detail.medicines = storedMedicines(db, visitCode);
    detail.followUp = storedFollowUp(db, visitCode);
    return detail;
}

// Puts tests and check-ups into one text, the examination into a second and the medicines into a
// third. typedExamination chooses how the stored examination rows are read: as one typed text, or
// as findings to be worded.
std::optional<HistoryRow> historyRow(const QSqlDatabase &db,
                                     const QString &visitCode,
                                     const QString &visitDate,
                                     bool typedExamination)
{
    HistoryRow row;
    row.date = visitDate;
    row.tests =
        core::historyResultsText(testResults(db, visitCode), checkupResults(db, visitCode, true));
    const QList<StoredExamination> examinations = storedExaminations(db, visitCode, true);
    if (typedExamination) {
        // writeExamination stores a typed examination as a single row, so the first row holds all
        // of it. The date stays the visit's in this case.
        if (!examinations.isEmpty())
            row.examination = examinations.constFirst().text.value_or(QString());
    } else {
        QList<core::ExaminationFinding> findings;
        for (const auto &stored : examinations)
            findings << stored.finding;
        row.examination = core::examinationText(findings, core::ExaminationForm::History);
        if (!examinations.isEmpty()) // the examination's own date stands for the visit's
            row.date = examinations.constLast().date;
    }
    row.medicines = core::historyMedicineText(storedMedicines(db, visitCode));
    // A date alone does not make a history row: when all three texts are blank the visit is left
    // out.
    if (core::trimBlanks(row.tests).isEmpty() && core::trimBlanks(row.examination).isEmpty()
        && core::trimBlanks(row.medicines).isEmpty())
        return std::nullopt;
    return row;
}

QList<std::optional<QString>> adviceEnglish(const QSqlDatabase &db, const QStringList &codes)
{
    QList<std::optional<QString>> texts;
    // There is one entry per code, in the order given, so results can be paired with codes by
    // index. A code missing from the master gives nullopt.
    for (const auto &code : codes) {
        auto query = db::run(db, u"SELECT NameEnglish FROM Advice WHERE Code = ?"_s, {code});
        texts.append(query.next() ? std::optional(db::text(query, 0)) : std::nullopt);
    }
    return texts;
}

int firstSlNo(PrescriptionTable table)
{
    // The diagnoses count from 0, as the pad has always stored them; the rest from 1.
    return table == PrescriptionTable::Diagnoses ? 0 : 1;
}

namespace {

// The rows of one table of a save: prepared once, one insert per row; every row carries the
// prescription's date and user.
class TableWriter
{
public:
    // The repeated part ends in a comma and a space, so the stamp's placeholders follow directly.
    // Three columns give "?, ?, ?, " and then five more, eight in all, for three values and the
    // five parts of the stamp.
    TableWriter(const QSqlDatabase &db,
                const QString &table,
                const QStringList &columns,
                const QVariantList &stamp)
        : m_query(
            db::prepare(db,
                        u"INSERT INTO %1 (%2, DateDay, DateMonth, DateYear, UserName, UserCode)"
                        u" VALUES (%3?, ?, ?, ?, ?)"_s.arg(
                            table, columns.join(u", "_s), u"?, "_s.repeated(columns.size()))))
        , m_stamp(stamp)
    {}

    // The values must match the constructor's columns in number and order, because binding is by
    // position. The stamp follows them, as its columns do in the statement.
    void insert(const QVariantList &values)
    {
        for (const auto &value : values)
            m_query.addBindValue(value);
        for (const auto &value : m_stamp)
            m_query.addBindValue(value);
        db::exec(m_query);
    }

private:
    QSqlQuery m_query;
    // Day, month, year, user name and user code, in the order of the last five columns.
    QVariantList m_stamp;
};

void deleteRows(const QSqlDatabase &db, const QString &table, const QString &patientCode)
{
    // The table name is put into the text and so must be a constant. Deleting nothing is no error,
    // which is what happens on a first save.
    db::run(db, u"DELETE FROM %1 WHERE PatientCode = ?"_s.arg(table), {patientCode});
}

QVariant slNo(PrescriptionTable table, qsizetype index)
{
    // Index 2 becomes 2 for a diagnosis and 3 for the other tables.
    return double(firstSlNo(table) + index);
}

void writeMedicines(const QSqlDatabase &db, const PrescriptionToSave &p, const QVariantList &stamp)
{
    // Only presMedicine is cleared. The rows handed over to stock stay, because the check below
    // depends on them.
    deleteRows(db, u"presMedicine"_s, p.visitCode);
    TableWriter medicines(db,
                          u"presMedicine"_s,
                          {u"MedicineCode"_s,
                           u"PatientCode"_s,
                           u"SlNo"_s,
                           u"WhenToTakeCode"_s,
                           u"HowToTakeCode"_s,
                           u"Days"_s,
                           u"TotalMedicine"_s},
                          stamp);
    TableWriter toStock(db,
                        u"presMedicineToDeductFromStock"_s,
                        {u"MedicineCode"_s, u"PatientCode"_s, u"SlNo"_s, u"TotalMedicine"_s},
                        stamp);
    // The hand-over is insert-only: a line handed over before (medicine, serial and total) is
    // not handed over again when the visit is saved again.
    auto handedOver = db::prepare(db,
                                  u"SELECT COUNT(*) FROM presMedicineToDeductFromStock"
                                  u" WHERE PatientCode = ? AND MedicineCode = ? AND SlNo = ?"
                                  u" AND TotalMedicine = ?"_s);
    for (qsizetype i = 0; i < p.medicines.size(); ++i) {
        const core::MedicineLine &line = p.medicines.at(i);
        if (!line.isMedicine())
            continue;
        const QVariant serial = slNo(PrescriptionTable::Medicines, i);
        // The total is converted once, so both tables and the hand-over check use the same number.
        const QVariant total = core::Val(line.total);
        medicines.insert({line.medicineCode,
                          p.visitCode,
                          serial,
                          line.whenToTakeCode,
                          QString(),
                          core::Val(line.days),
                          total});
        // Without giveMedicine the line is prescribed but nothing is handed over to stock.
        if (!p.giveMedicine)
            continue;
        // The order follows the placeholders of the count: visit, medicine, serial, total. The
        // statement is prepared once and bound afresh for each line.
        for (const auto &value :
             {QVariant(p.visitCode), QVariant(line.medicineCode), serial, total})
            handedOver.addBindValue(value);
        db::exec(handedOver);
        if (handedOver.next() && handedOver.value(0).toInt() > 0)
            continue;
        toStock.insert({line.medicineCode, p.visitCode, serial, total});
    }
}

void writeExamination(const QSqlDatabase &db,
                      const PrescriptionToSave &p,
                      const QVariantList &stamp)
{
    // This removes typed text and findings alike, so a visit that changes from one kind to the
    // other keeps no rows of the old kind.
    deleteRows(db, u"presExamination"_s, p.visitCode);
    if (p.freeTextExamination) {
        TableWriter text(
            db, u"presExamination"_s, {u"PatientCode"_s, u"SlNo"_s, u"ExaminationText"_s}, stamp);
        // One row is written even when the text is empty, with serial 1, the number findings also
        // start from.
        text.insert({p.visitCode, 1.0, p.examinationText});
        return;
    }
    TableWriter findings(db,
                         u"presExamination"_s,
                         {u"ExaminationCode"_s,
                          u"PatientCode"_s,
                          u"SlNo"_s,
                          u"ExMainCode"_s,
                          u"ExSubCode"_s,
                          u"FromWhen"_s},
                         stamp);
    // Rows that are not findings are skipped but still counted, so a finding keeps the serial of
    // its place in the grid.
    for (qsizetype i = 0; i < p.findings.size(); ++i) {
        const core::ExaminationFinding &row = p.findings.at(i);
        if (row.isFinding())
            findings.insert({row.findingCode,
                             p.visitCode,
                             slNo(PrescriptionTable::Examinations, i),
                             row.mainCode,
                             row.subCode,
                             row.fromWhen});
    }
}

// Diagnoses or advice: the patient's one set, under the first visit's code.
void writeItems(const QSqlDatabase &db,
                const QString &table,
                const QString &codeColumn,
                PrescriptionTable kind,
                const QStringList &codes,
                const QString &firstVisit,
                const QVariantList &stamp)
{
    // The set is replaced for the patient as a whole: saving visit V3 of a patient whose first
    // visit is V1 deletes and rewrites the rows under V1. An empty list of codes leaves the
    // patient with none.
    deleteRows(db, table, firstVisit);
    TableWriter items(db, table, {codeColumn, u"PatientCode"_s, u"SlNo"_s}, stamp);
    // Blank codes are skipped but counted. Codes at positions 0 and 2 are stored as 0 and 2 for
    // diagnoses and as 1 and 3 for advice.
    for (qsizetype i = 0; i < codes.size(); ++i) {
        if (!codes.at(i).trimmed().isEmpty())
            items.insert({codes.at(i), firstVisit, slNo(kind, i)});
    }
}

void writeFollowUp(const QSqlDatabase &db, const PrescriptionToSave &p, const QVariantList &stamp)
{
    deleteRows(db, u"presOther"_s, p.visitCode);
    const bool dated = p.showAgain.isValid();
    // An invalid date means that no day was set. It is replaced by default parts instead of being
    // split.
    const core::DateParts show = dated ? core::dateParts(p.showAgain) : core::DateParts{};
    TableWriter followUp(db,
                         u"presOther"_s,
                         {u"PatientCode"_s,
                          u"ShowDateDay"_s,
                          u"ShowDateMonth"_s,
                          u"ShowDateYear"_s,
                          u"ShowDaysAfter"_s},
                         stamp);
    // The row is written with or without a date, so after a save storedFollowUp finds one for the
    // visit.
    followUp.insert({p.visitCode, show.day, show.month, show.year, core::Val(p.daysText)});
}

} // namespace

// Marks the bill lines of a serial number, which is unique only together with its year. A blank
// doctor code marks every such line, and a given one only those with that ProcCode. The documents
// touched afterwards are chosen by serial and year alone.
void markShown(const QSqlDatabase &db,
               const QString &serial,
               const QString &year,
               const QString &doctorCode)
{
    QString sql =
        u"UPDATE OutDoorProcBill SET ShowedToDoctor = 1 WHERE SnoYear = ? AND fYear = ?"_s;
    QVariantList values{serial, year};
    // The condition and its value are added together, so placeholders and values stay equal in
    // number.
    if (!doctorCode.trimmed().isEmpty()) {
        sql += u" AND ProcCode = ?"_s;
        values << doctorCode.trimmed();
    }
    db::run(db, sql, values);
    // A desk still showing the visit's lines as they were saves over the mark no more.
    core::touchDocuments(db,
                         u"OutDoor"_s,
                         u"SELECT PatientCode, SnoYear, fYear FROM OutDoor"
                         u" WHERE SnoYear = ? AND fYear = ?"_s,
                         {serial, year});
}

// The order matters: open the transaction, check the visit, hold the first visit's row, replace
// the rows, mark the bill, commit. The caller passes whole lists, blanks included, because
// whatever is not in them is gone from the visit afterwards.
void savePrescription(const QSqlDatabase &db, const PrescriptionToSave &p)
{
    // Opened before the first read, so that the check, the lock and all the writes belong
    // together.
    db::Transaction transaction(db);
    const QString firstVisit = core::firstVisitOf(db, p.visitCode).value_or(QString());
    // This comes before any delete. Without a visit code or a first visit, rows would be deleted
    // and written under a blank code.
    if (p.visitCode.trimmed().isEmpty() || firstVisit.trimmed().isEmpty())
        throw platform::Error(0,
                              QCoreApplication::translate(
                                  "clinical",
                                  "The visit is no longer on record. The prescription was not "
                                  "saved."));
    // Two visits of one patient saved at once write the patient's one set of diagnoses and
    // advice in turn: the first visit's row is held until the commit.
    db::run(db,
            u"UPDATE OutDoorProc SET OldPatientCode = OldPatientCode WHERE PatientCode = ?"_s,
            {firstVisit});

    const core::DateParts date = core::dateParts(p.date);
    // The order must match the five columns that TableWriter appends: day, month, year, user name,
    // user code. The date is the prescription's own, not the time of saving.
    const QVariantList stamp{date.day, date.month, date.year, p.userName, p.userCode};

    // Deleting first means that a check-up taken off the pad also disappears from the table.
    deleteRows(db, u"presDailyCheckup"_s, p.visitCode);
    TableWriter checkups(db,
                         u"presDailyCheckup"_s,
                         {u"DailyCheckUpCode"_s, u"PatientCode"_s, u"Result"_s, u"slNo"_s},
                         stamp);
    // Only the code decides whether a column is stored. A check-up with a code and no result is
    // saved with its empty result.
    for (qsizetype i = 0; i < p.checkups.size(); ++i) {
        const CheckupResult &column = p.checkups.at(i);
        if (!column.code.trimmed().isEmpty())
            checkups.insert(
                {column.code, p.visitCode, column.result, slNo(PrescriptionTable::Checkups, i)});
    }

    deleteRows(db, u"presTest"_s, p.visitCode);
    TableWriter tests(db,
                      u"presTest"_s,
                      {u"TestCode"_s, u"PatientCode"_s, u"Result"_s, u"DiagCode"_s, u"SlNo"_s},
                      stamp);
    // A line without a test code is skipped, even if a result was typed in it, and its serial
    // number stays unused.
    for (qsizetype i = 0; i < p.tests.size(); ++i) {
        const TestLine &test = p.tests.at(i);
        if (!test.code.trimmed().isEmpty())
            tests.insert({test.code,
                          p.visitCode,
                          test.result,
                          test.centreCode,
                          slNo(PrescriptionTable::Tests, i)});
    }

    // The kind sets where the numbering starts, here 0. The rows go under the first visit, not
    // under the visit being saved.
    writeItems(db,
               u"presDiagnosis"_s,
               u"DiagCode"_s,
               PrescriptionTable::Diagnoses,
               p.diagnosisCodes,
               firstVisit,
               stamp);
    writeItems(db,
               u"presAdvice"_s,
               u"AdviceCode"_s,
               PrescriptionTable::Advice,
               p.adviceCodes,
               firstVisit,
               stamp);
    writeExamination(db, p, stamp);
    writeMedicines(db, p, stamp);
    writeFollowUp(db, p, stamp);
    // Done inside the transaction, so the bill is not marked as shown unless the prescription is
    // stored as well.
    markShown(db, p.serial, p.year, p.doctorCode);
    // The last step: an error thrown anywhere above leaves the function before the commit.
    transaction.commit();
}

} // namespace clinical

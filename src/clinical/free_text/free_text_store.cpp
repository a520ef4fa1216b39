/*
 * Loads and saves the free-text prescription of one visit, and condenses it into a row for the
 * history. The ten texts are handled by index through two parallel lists, the column names and the
 * members of FreeTexts, which both reading and saving walk together. Saving locks the visit's bill
 * header, replaces the prescription row and its medicines, and marks the charge lines, all before
 * one commit. The history row starts from the saved medicines and takes the doctor and texts from
 * savedFreeText.
 */
#include "free_text_store.h"

#include <core/clinical/prescription_text.h>
#include <core/text/conversions.h>
#include <core/text/date_parts.h>
#include <core/text/text_format.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace clinical {

namespace {

// The texts' columns in the order of FreeTexts.
const QStringList textColumns{u"CheifComplaints"_s,
                              u"PastHistory"_s,
                              u"PersonalHistory"_s,
                              u"FamilyHistory"_s,
                              u"SystematicExamination"_s,
                              u"Investigation"_s,
                              u"Diagnosis"_s,
                              u"Advise"_s,
                              u"BodyDiscomfort"_s,
                              u"Discontinuation"_s};

// Entry i here belongs to entry i of textColumns, so a new text must go into both at the same
// place. The history shows the first eight, which leaves out bodyDiscomfort and discontinuation;
// an insertion before them would change what it shows.
QList<QString FreeTexts::*> textMembers()
{
    return {&FreeTexts::cheifComplaints,
            &FreeTexts::pastHistory,
            &FreeTexts::personalHistory,
            &FreeTexts::familyHistory,
            &FreeTexts::systematicExamination,
            &FreeTexts::investigation,
            &FreeTexts::diagnosis,
            &FreeTexts::advise,
            &FreeTexts::bodyDiscomfort,
            &FreeTexts::discontinuation};
}

} // namespace

std::optional<VisitHeader> lockVisitHeader(const QSqlDatabase &db, const QString &visitCode)
{
    // Setting the code to itself alters no data but takes the row's write lock. It comes before
    // the SELECT so that the header is read under the lock, and it needs an open transaction,
    // without which the lock would end with the statement.
    db::run(db,
            u"UPDATE OutDoorProc SET PatientCode = PatientCode WHERE PatientCode = ?"_s,
            {visitCode});
    auto row = db::run(db,
                       u"SELECT SnoYear, fYear, Year, Month, Day FROM OutDoorProc"
                       u" WHERE PatientCode = ?"_s,
                       {visitCode});
    if (!row.next())
        return std::nullopt;
    return VisitHeader{db::text(row, 0),
                       db::text(row, 1),
                       core::storedDate(db::text(row, 2), db::text(row, 3), db::text(row, 4))};
}

QList<CodeName> medicinesByName(const QSqlDatabase &db)
{
    // The code settles the order of medicines that share a name.
    return codeNames(db::run(db, u"SELECT Code, Name FROM Medicine ORDER BY Name, Code"_s));
}

std::optional<SavedFreeText> savedFreeText(const QSqlDatabase &db, const QString &visitCode)
{
    // Six fixed columns come first, so text i is read from position 6 + i: the first from 6, the
    // tenth from 15. A column added before the texts must move that offset.
    auto row = db::run(db,
                       u"SELECT p.DateYear, p.DateMonth, p.DateDay, p.DoctorCode, d.Name,"
                       u" p.PrescriptionDays, p."_s
                           + textColumns.join(u", p."_s)
                           + u" FROM PrescriptionSimple p LEFT JOIN Doctor d"
                             u" ON d.Code = p.DoctorCode WHERE p.PatientCode = ?"_s,
                       {visitCode});
    if (!row.next())
        return std::nullopt;
    SavedFreeText saved;
    saved.date = core::storedDate(db::text(row, 0), db::text(row, 1), db::text(row, 2));
    saved.doctorCode = db::text(row, 3);
    // With a blank doctor code the name stays empty, whatever row the join may have matched.
    if (!core::trimBlanks(saved.doctorCode).isEmpty())
        saved.doctorName = db::text(row, 4);
    saved.days = db::text(row, 5);
    const auto members = textMembers();
    for (int i = 0; i < members.size(); ++i)
        saved.texts.*members.at(i) = db::text(row, 6 + i);
    return saved;
}

// Each stored row becomes one tick, so a medicine saved with two quantities comes back as two
// entries.
QList<MedicineTick> savedMedicineTicks(const QSqlDatabase &db, const QString &visitCode)
{
    QList<MedicineTick> ticks;
    auto rows = db::run(db,
                        u"SELECT MedicineCode, SlNo, Qty FROM presMedicine WHERE PatientCode = ?"
                        u" ORDER BY SlNo"_s,
                        {visitCode});
    while (rows.next())
        ticks.append({db::text(rows, 0), db::text(rows, 1), db::text(rows, 2)});
    return ticks;
}

void saveFreeText(const QSqlDatabase &db, const FreeTextToSave &p)
{
    if (core::trimBlanks(p.visitCode).isEmpty())
        return;
    db::Transaction transaction(db);
    // The lock is taken before anything is deleted, so a second save for the same visit waits here
    // and then replaces the first one whole. Without a header there is no row to lock, the date
    // comes from p.date, and no charge lines are marked.
    const std::optional<VisitHeader> header = lockVisitHeader(db, p.visitCode);
    // Dated by the visit itself, whatever date the window shows.
    const core::DateParts date =
        core::dateParts(header && header->date.isValid() ? header->date : p.date);

    // Deleting and inserting serves a first save and a repeated one alike, and keeps one row per
    // visit.
    db::run(db, u"DELETE FROM PrescriptionSimple WHERE PatientCode = ?"_s, {p.visitCode});
    db::ColumnValues row{{u"PatientCode"_s, p.visitCode}};
    const auto members = textMembers();
    for (int i = 0; i < members.size(); ++i)
        row.append({textColumns.at(i), p.texts.*members.at(i)});
    row << std::pair{u"DateDay"_s, QVariant(date.day)}
        << std::pair{u"DateMonth"_s, QVariant(date.month)}
        << std::pair{u"DateYear"_s, QVariant(date.year)} << std::pair{u"FYear"_s, p.financialYear}
        << std::pair{u"UserName"_s, p.userName} << std::pair{u"UserCode"_s, p.userCode}
        << std::pair{u"DoctorCode"_s, p.doctorCode} << std::pair{u"PrescriptionDays"_s, p.days};
    const db::Statement insert = db::insertStatement(u"PrescriptionSimple"_s, row);
    db::run(db, insert.sql, insert.values);

    // The medicines are replaced as a whole: one no longer ticked disappears, and an empty list
    // leaves the visit with none.
    db::run(db, u"DELETE FROM presMedicine WHERE PatientCode = ?"_s, {p.visitCode});
    auto medicine = db::prepare(db,
                                u"INSERT INTO presMedicine (MedicineCode, PatientCode, SlNo,"
                                u" DateDay, DateMonth, DateYear, Qty, UserName, UserCode)"
                                u" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
    for (const MedicineTick &tick : p.medicines) {
        // Values are bound by position, so this list must keep the column order of the INSERT
        // above. The statement is prepared once and takes a fresh set of nine values for each
        // tick.
        for (const QVariant &value : {QVariant(tick.medicineCode),
                                      QVariant(p.visitCode),
                                      QVariant(core::Val(tick.slNo)),
                                      QVariant(date.day),
                                      QVariant(date.month),
                                      QVariant(date.year),
                                      QVariant(tick.qty),
                                      QVariant(p.userName),
                                      QVariant(p.userCode)})
            medicine.addBindValue(value);
        db::exec(medicine);
    }

    // The visit's own lines: those of its own serial in its own year.
    if (header)
        markShown(db, header->serial, header->year, p.markedDoctor);
    transaction.commit();
}

// A row has ten cells: the date, the medicines and eight texts. The medicines are gathered first,
// because without them the visit has no row at all.
std::optional<QStringList> freeTextHistoryRow(const QSqlDatabase &db, const QString &visitCode)
{
    QString medicines;
    QString date;
    auto rows = db::run(db,
                        u"SELECT m.Name, p.Qty, p.DateDay, p.DateMonth, p.DateYear"
                        u" FROM presMedicine p LEFT JOIN Medicine m ON m.Code = p.MedicineCode"
                        u" WHERE p.PatientCode = ? ORDER BY p.SlNo"_s,
                        {visitCode});
    while (rows.next()) {
        // Each entry ends with a line break and the next begins with another, so entries are set
        // apart by an empty line: A with 10 and B with 20 give "A  10", an empty line, then "B
        // 20". A nameless medicine at the start adds nothing, not even its quantity.
        if (!core::trimBlanks(medicines).isEmpty())
            medicines += core::lineBreak;
        medicines += db::text(rows, 0);
        if (!core::trimBlanks(medicines).isEmpty())
            medicines += u"  "_s + db::text(rows, 1) + core::lineBreak;
        // The last row's date stands. saveFreeText gives all the medicines of a visit the same
        // date, so it does not matter which row supplies it.
        date = db::text(rows, 2) + u'/' + db::text(rows, 3) + u'/' + db::text(rows, 4);
    }
    // This covers both a visit without saved medicines and one whose medicines all lack a name in
    // the master.
    if (core::trimBlanks(medicines).isEmpty())
        return std::nullopt;
    QStringList cells{date, medicines};
    const std::optional<SavedFreeText> saved = savedFreeText(db, visitCode);
    if (!saved) {
        // Eight empty cells stand in for the texts, so the row has the same ten cells as one with
        // a prescription.
        for (int i = 0; i < 8; ++i)
            cells << QString();
        return cells;
    }
    // The separator is added even when the doctor's name is empty.
    cells[0] = date + u" / "_s + saved->doctorName;
    const auto members = textMembers();
    for (int i = 0; i < 8; ++i)
        cells << saved->texts.*members.at(i);
    return cells;
}

} // namespace clinical

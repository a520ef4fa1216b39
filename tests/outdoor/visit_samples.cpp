/*
 * Builds sample outdoor visits, saves series of them as a single clerk would, and searches the
 * stored tables for contradictions. The clerk loops take their visits from firstVisit and
 * laterVisit and pass them to SaveOutDoorProcedure; the results they keep supply the numbers for
 * later returning visits and the identities for reloading a visit to modify it. The kind of visit
 * a round makes follows from the loop index, so a run of the same length has the same pattern.
 * faults works from the database alone and needs no list of what was saved.
 */
#include "visit_samples.h"

#include <outdoor/numbering_store.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>

#include <QSqlRecord>

using namespace Qt::StringLiterals;
using namespace platform;
using core::Money;

namespace samples {

// The filled lines add up to 600 (150 + 300 + 80.50 + 50 + 19.50), so the discount of 50 leaves
// 550 to pay. Several patient fields carry spaces at their ends, which are handed to the save as
// they stand.
outdoor::Visit firstVisit(const QString &name, const QDate &date)
{
    outdoor::Visit visit;
    visit.date = date;
    visit.time = QTime(9, 7);
    visit.patient = {u"Mr."_s,
                     name,
                     u"Years"_s,
                     u" 42 "_s,
                     u"Male"_s,
                     u"r. kumar"_s,
                     u" 98300 12345 "_s,
                     u" Indian "_s,
                     u"12, Park Street "_s,
                     u"  Near the Market"_s,
                     u"Kolkata"_s,
                     {}}; // no pin at the outdoor desk
    visit.refDr = u"3"_s;
    visit.clientCode = u"2"_s;
    visit.receiptByCode = u"1"_s;
    visit.remarks = u"first visit"_s;
    visit.discount = Money::whole(50);
    visit.lines = {
        {u"Dressing"_s, Money::whole(150), u"11"_s, 1, {}},
        {u"Dr. Sen"_s, Money::whole(300), u"3"_s, 3, {}},
        {u"Blood Sugar"_s, Money::fromDouble(80.5), u"21"_s, 4, u"2"_s},
        {}, // an empty row of the grid
        {u"Registration Fees"_s, Money::whole(50), u"0"_s, 7, {}},
        {u"BCG"_s, Money::fromDouble(19.5), u"5"_s, 10, {}},
    };
    return visit;
}

// Starts from firstVisit with its default date, then replaces the codes, the lines and the
// discount: one line of 200 and nothing off. oldSnoYear is not set here; callers whose rules keep
// the first visit's serial set it themselves.
outdoor::Visit laterVisit(const outdoor::SaveResult &earlier, const QString &name)
{
    outdoor::Visit visit = firstVisit(name);
    visit.registrationCode = earlier.numbers.registrationCode;
    visit.oldPatientCode = earlier.numbers.oldPatientCode;
    visit.lines = {{u"Dr. Sen"_s, Money::whole(200), u"3"_s, 3, {}}};
    visit.discount = Money();
    return visit;
}

// A query that finds nothing gives an empty list, not a list with an empty string.
QStringList rows(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    auto query = db::run(db, sql, values);
    QStringList found;
    while (query.next()) {
        QStringList columns;
        for (int i = 0; i < query.record().count(); ++i)
            columns << db::text(query, i);
        found << columns.join(u'|');
    }
    return found;
}

namespace {

// Rounds with i % 3 == 1 are returning patients: with a count of 6, rounds 1 and 4 continue the
// visits of rounds 0 and 3, and the others are new. registrationNo is left empty in the result
// because these rules register no patient.
QList<SavedVisit> runCashClerk(const QSqlDatabase &db, const outdoor::SaveStamp &stamp, int count)
{
    outdoor::SaveRules rules;
    rules.registersPatient = false;
    rules.headerNeedsLines = true;
    rules.firstVisitSerial = true;
    QList<SavedVisit> saved;
    // Takes only the results of first visits, so last() gives a first visit's serial for
    // oldSnoYear and never that of a return.
    QList<outdoor::SaveResult> first;
    for (int i = 0; i < count; ++i) {
        const QString name = u"PATIENT %1-%2"_s.arg(stamp.userCode).arg(i);
        outdoor::Visit visit = firstVisit(name);
        if (i % 3 == 1 && !first.isEmpty()) {
            visit = laterVisit(first.last(), name);
            visit.oldSnoYear = first.last().numbers.snoYear;
        }
        const auto result =
            outdoor::SaveOutDoorProcedure(db, outdoor::cashReceiptTables(), visit, stamp, rules);
        saved << SavedVisit{false, result.numbers.patientCode, result.numbers.snoYear, {}};
        if (i % 3 != 1)
            first << result;
    }
    return saved;
}

} // namespace

// Of ten rounds away from the cash desk, 4 and 9 go to the lab, 6 modifies a stored visit, 1 and 7
// are returning patients and the rest are new. The list returned then has nine entries, since a
// modification adds none.
QList<SavedVisit>
runClerk(const QSqlDatabase &db, const outdoor::SaveStamp &stamp, int count, bool cashDesk)
{
    if (cashDesk)
        return runCashClerk(db, stamp, count);
    QList<SavedVisit> saved;
    // Lab results stay out of this list: its identities are loaded from the plain tables, and its
    // codes are continued by returning visits there.
    QList<outdoor::SaveResult> plain;
    for (int i = 0; i < count; ++i) {
        const QString name = u"PATIENT %1-%2"_s.arg(stamp.userCode).arg(i);
        const bool lab = i % 5 == 4;
        const outdoor::VisitTables tables = lab ? outdoor::labTables() : outdoor::plainTables();
        if (!lab && i % 7 == 6 && !plain.isEmpty()) {
            // In round 6 the list holds the results of rounds 0, 1, 2, 3 and 5, so 6 % 5 picks
            // index 1, the returning visit of round 1.
            auto stored =
                outdoor::loadVisit(db, tables, plain.at(i % plain.size()).numbers.identity());
            if (!stored)
                throw db::Error(-1, u"a saved visit could not be loaded"_s);
            // Line amount and discount both change, so the stored bill total must follow them or
            // faults reports it.
            stored->visit.lines.first().amount += Money::whole(1);
            stored->visit.discount = Money::whole(5);
            outdoor::SaveOutDoorProcedure(db, tables, stored->visit, stamp);
            continue;
        }
        const outdoor::Visit visit = !lab && i % 3 == 1 && !plain.isEmpty()
                                         ? laterVisit(plain.last(), name)
                                         : firstVisit(name);
        const auto result = outdoor::SaveOutDoorProcedure(db, tables, visit, stamp);
        saved << SavedVisit{
            lab, result.numbers.patientCode, result.numbers.snoYear, result.registrationNo};
        if (!lab)
            plain << result;
    }
    return saved;
}

// The modification is decided before the returning patient, so round 13, which fits both,
// modifies: twelve results are stored by then and 13 % 12 picks index 1.
QList<SavedVisit> runDeskClerk(const QSqlDatabase &db,
                               const outdoor::SaveStamp &stamp,
                               int count,
                               const outdoor::VisitTables &tables,
                               const outdoor::SaveRules &rules)
{
    QList<SavedVisit> saved;
    QList<outdoor::SaveResult> stored;
    for (int i = 0; i < count; ++i) {
        if (i % 7 == 6 && !stored.isEmpty()) {
            auto visit =
                outdoor::loadVisit(db, tables, stored.at(i % stored.size()).numbers.identity());
            if (!visit)
                throw db::Error(-1, u"a saved visit could not be loaded"_s);
            visit->visit.lines.first().amount += Money::whole(1);
            outdoor::SaveOutDoorProcedure(db, tables, visit->visit, stamp, rules);
            continue;
        }
        const QString name = u"PATIENT %1-%2"_s.arg(stamp.userCode).arg(i);
        // Modifications are seven rounds apart, so the last stored result is a first visit here:
        // round 7 passes over the modification in round 6 and continues round 5. Copying its
        // serial into oldSnoYear below relies on this.
        const bool returning = i % 3 == 1 && !stored.isEmpty();
        outdoor::Visit visit = returning ? laterVisit(stored.last(), name) : firstVisit(name);
        // A desk that keeps the first visit's serial shows the patient code it expects for a
        // first visit too; another save may take that code before this one.
        if (!returning && rules.firstVisitSerial)
            visit.oldPatientCode = QString::number(outdoor::getMaxPatientCode(db, tables));
        // The mark is set on even rounds of a consultation table set and is false for other
        // tables.
        visit.emergency = tables.consultation && i % 2 == 0;
        if (returning && rules.firstVisitSerial)
            visit.oldSnoYear = stored.last().numbers.snoYear;
        const auto result = outdoor::SaveOutDoorProcedure(db, tables, visit, stamp, rules);
        saved << SavedVisit{
            false, result.numbers.patientCode, result.numbers.snoYear, result.registrationNo};
        stored << result;
    }
    return saved;
}

// Code 7 gives the name CLERK 7 and the user name clerk7. The table name is quoted because USER is
// a reserved word in SQL.
void addUser(const QSqlDatabase &db, const QString &code)
{
    db::run(db,
            u"INSERT INTO "_s + db::quoted(u"User"_s)
                + u" (Code, Name, UserName) VALUES (?, ?, ?)"_s,
            {code, u"CLERK "_s + code, u"clerk"_s + code});
}

// Each check is a query that gives rows only where its rule is broken, with the value to report in
// the first column.
QStringList
faults(const QSqlDatabase &db, const outdoor::VisitTables &tables, const outdoor::SaveRules &rules)
{
    const QString v = db::quoted(tables.visit);
    const QString h = db::quoted(tables.header);
    const QString l = db::quoted(tables.lines);
    // The checks that use this condition must name the visit table v and the other table x.
    const QString sameVisit =
        u"x.SnoYear = v.SnoYear AND x.fYear = v.fYear AND x.PatientCode = v.PatientCode"_s;
    // Serials are grouped by VAL, so 7 and 07 count as the same number, and MAX picks one of the
    // stored texts to report. The bill check allows 0.001 for rounding: lines of 600 with a
    // discount of 50 need BillFees of 550. PatientCode = OldPatientCode picks out first visits,
    // because returning patients may share a number of the year. The last two checks read
    // Registration whatever the table set.
    const QList<std::pair<QString, QString>> checks{
        {u"patient code twice"_s,
         u"SELECT PatientCode FROM "_s + v + u" GROUP BY PatientCode HAVING COUNT(*) > 1"_s},
        {u"yearly serial twice"_s,
         u"SELECT MAX(SnoYear) FROM "_s + v
             + u" GROUP BY fYear, VAL(SnoYear) HAVING COUNT(*) > 1"_s},
        {u"monthly serial twice"_s,
         u"SELECT MAX(SnoMonth) FROM "_s + h
             + u" GROUP BY fYear, VAL(Month), VAL(SnoMonth) HAVING COUNT(*) > 1"_s},
        {u"visit without one header"_s,
         u"SELECT v.PatientCode FROM "_s + v + u" v WHERE (SELECT COUNT(*) FROM "_s + h
             + u" x WHERE "_s + sameVisit + u") <> 1"_s},
        {u"visit without lines"_s,
         u"SELECT v.PatientCode FROM "_s + v + u" v WHERE NOT EXISTS (SELECT 1 FROM "_s + l
             + u" x WHERE "_s + sameVisit + u")"_s},
        {u"lines without their visit"_s,
         u"SELECT x.PatientCode FROM "_s + l + u" x WHERE NOT EXISTS (SELECT 1 FROM "_s + v
             + u" v WHERE "_s + sameVisit + u")"_s},
        {u"header without its visit"_s,
         u"SELECT x.PatientCode FROM "_s + h + u" x WHERE NOT EXISTS (SELECT 1 FROM "_s + v
             + u" v WHERE "_s + sameVisit + u")"_s},
        {u"bill total not its lines less the discount"_s,
         u"SELECT x.PatientCode FROM "_s + h
             + u" x WHERE ABS(x.BillFees + x.Discount - (SELECT "_s
               u"COALESCE(SUM(b.ProcFees), 0) FROM "_s
             + l + u" b WHERE b.SnoYear = x.SnoYear AND b.fYear = x.fYear)) > 0.001"_s},
        {u"registration missing"_s,
         u"SELECT v.PatientCode FROM "_s + v
             + u" v WHERE v.RegNo <> '' AND NOT EXISTS (SELECT 1 FROM Registration r"
               u" WHERE r.Code = v.RegNo)"_s},
        {u"number of the year given twice"_s,
         u"SELECT MAX(RegNo) FROM "_s + v
             + u" WHERE PatientCode = OldPatientCode GROUP BY fYear, VAL(RegNo)"
               u" HAVING COUNT(*) > 1"_s},
        {u"returning patient under another number"_s,
         u"SELECT v.PatientCode FROM "_s + v + u" v JOIN "_s + v
             + u" f ON f.PatientCode = v.OldPatientCode WHERE f.fYear = v.fYear"
               u" AND f.RegNo <> v.RegNo"_s},
        {u"first visit missing"_s,
         u"SELECT v.PatientCode FROM "_s + v + u" v WHERE NOT EXISTS (SELECT 1 FROM "_s + v
             + u" f WHERE f.PatientCode = v.OldPatientCode)"_s},
        {u"registration code twice"_s,
         u"SELECT Code FROM Registration GROUP BY Code HAVING COUNT(*) > 1"_s},
        {u"registration number twice"_s,
         u"SELECT RegistrationNo FROM Registration GROUP BY RegistrationNo HAVING COUNT(*) > 1"_s},
    };
    // Patients numbered by year have no registration; others no number of the year.
    const QStringList skipped = rules.yearlyRegNo
                                    ? QStringList{u"registration missing"_s}
                                    : QStringList{u"number of the year given twice"_s,
                                                  u"returning patient under another number"_s};
    // Skipping goes by the label text, so a label changed in one list must change in the other, or
    // the check runs where its rule does not apply.
    QStringList found;
    for (const auto &[fault, sql] : checks) {
        if (skipped.contains(fault))
            continue;
        auto rows = db::run(db, sql);
        while (rows.next())
            found << tables.visit + u": "_s + fault + u' ' + db::text(rows, 0);
    }
    return found;
}

} // namespace samples

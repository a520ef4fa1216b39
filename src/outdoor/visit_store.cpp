/*
 * Writes a visit to its visit, line and bill header tables and reads it back, for whichever set of
 * tables is passed in. A save first reads what it needs, then builds a list of statements in which
 * new numbers are still markers, and hands list and draws to one commit. The numbers that come
 * back fill the result. A load finds the visit row, then its header, lines and registration
 * number. Save and load share the lookup condition and the choice of patient columns, so a change
 * to either affects both.
 */
#include "visit_store.h"

#include "numbering_store.h"
#include "saving_queue.h"

#include <core/text/date_parts.h>
#include <core/text/money_sql.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

using Row = db::ColumnValues;

// The numbers a save writes a visit's rows under: stored ones, or numbers the save draws as it
// writes (db::drawnNumber).
struct WrittenNumbers
{
    // Held as QVariant because a field may be a stored text or a marker for a number not drawn
    // yet. Nothing may turn such a field into text before the commit.
    QVariant patientCode;
    QVariant oldPatientCode;
    QVariant snoYear;
    QVariant snoMonth;
    QVariant fYear;
};

// An empty text as the desk's rules store it: '' or, where they keep blanks, a single blank.
QVariant blankOr(const QString &value, const SaveRules &rules)
{
    // A text made of several blanks also becomes one blank. Without the rule the value passes
    // through unchanged.
    if (rules.blankAsSpace && value.trimmed().isEmpty())
        return QVariant(u" "_s);
    return QVariant(value);
}

// A stored visit is looked up by its patient code, or by its serial and year as stored.
std::pair<QString, QVariantList> identityCondition(const VisitIdentity &identity)
{
    // The patient code is enough by itself. The serial needs its year beside it, because a serial
    // such as 7 can occur once in each financial year. The trim is for the test; the value is
    // compared as it was stored.
    if (!identity.patientCode.trimmed().isEmpty())
        return {u"PatientCode = ?"_s, {identity.patientCode}};
    return {u"SnoYear = ? AND fYear = ?"_s, {QVariant(identity.snoYear), QVariant(identity.fYear)}};
}

// Used by both the save and the load, so that a visit is read from the same patient columns it was
// written to.
core::PatientColumns patientColumns(const VisitTables &tables)
{
    return tables.consultation ? core::consultationPatientColumns() : core::outdoorPatientColumns();
}

// The consultation desk's visit row keeps the phone as typed; its registration trims it.
Row patientRow(const Patient &typed,
               const core::PatientColumns &columns,
               bool phoneAsTyped = false,
               bool namesInCapitals = true)
{
    // The typed phone is put back after storedPatient has prepared the whole block, so this order
    // matters.
    Patient stored = storedPatient(typed, namesInCapitals);
    if (phoneAsTyped)
        stored.phone = typed.phone;
    return core::patientValues(stored, columns);
}

// The date is kept as three texts. The indexes compare Year||Month||Day with eight-digit text, so
// 5 March 2024 has to be stored as 2024, 03 and 05.
Row dateRow(const QDate &date)
{
    const core::DateParts parts = core::dateParts(date);
    return {{u"Month"_s, QVariant(parts.month)},
            {u"Year"_s, QVariant(parts.year)},
            {u"Day"_s, QVariant(parts.day)}};
}

// Shared by the visit, registration, header and new disease rows. The charge lines write the same
// two values themselves, as they go into one insert of many rows.
Row userRow(const SaveStamp &stamp)
{
    return {{u"UserName"_s, QVariant(stamp.userName)}, {u"UserCode"_s, QVariant(stamp.userCode)}};
}

// A disease typed at the desk: the one of that name when another save added it meanwhile,
// otherwise a new row under the next code.
QString diseaseCodeFor(const QSqlDatabase &db, const Visit &visit, const SaveStamp &stamp)
{
    const QString name = visit.newDiseaseName;
    // A chosen code wins over a typed name. With neither, the result is empty and the disease
    // master is left alone.
    if (!visit.diseaseCode.trimmed().isEmpty() || name.trimmed().isEmpty())
        return visit.diseaseCode.trimmed();
    const QString code = getMaxDiseaseCode(db); // holds the draw before the name is looked up
    const auto existing = db::scalar(db,
                                     u"SELECT Code FROM Disease WHERE UPPER(Name) = UPPER(?)"
                                     u" ORDER BY Code"_s,
                                     {name});
    // The comparison ignores case, so "fever" finds "FEVER". When several rows match, the first in
    // code order is taken.
    if (existing)
        return existing->toString();
    const auto insert = db::insertStatement(
        u"Disease"_s,
        Row{{u"Code"_s, code}, {u"Name"_s, name}, {u"Tag"_s, db::yn(false)}} + userRow(stamp));
    // Runs at once, unlike the visit's own rows, because the code is needed as plain text for the
    // visit row and the result. It still belongs to the transaction saveOnce opened.
    db::run(db, insert.sql, insert.values);
    return code;
}

// Registration is shared by the desks, so the outdoor patient columns are used for the
// consultation desk too. The code and the number arrive as markers, and the visit's date becomes
// the date of the registration.
db::Statement registrationInsert(const VisitTables &tables,
                                 const Visit &visit,
                                 const SaveStamp &stamp,
                                 const QVariant &code,
                                 const QVariant &registrationNo)
{
    Row row = dateRow(visit.date) + patientRow(visit.patient, core::outdoorPatientColumns())
              + userRow(stamp)
              + Row{{u"fYear"_s, QVariant(stamp.currentYear)},
                    {u"Code"_s, code},
                    {u"RegistrationNo"_s, registrationNo}};
    if (tables.consultation)
        row.append({u"IsEmergency"_s, db::yn(visit.emergency)});
    return db::insertStatement(u"Registration"_s, row);
}

// The numbers of a stored visit, found by the identity it was loaded with.
std::optional<VisitNumbers>
storedNumbers(const QSqlDatabase &db, const VisitTables &tables, const VisitIdentity &identity)
{
    // The numbers are read from the row itself, so a visit found by its serial and year also
    // yields its patient code. An empty result means the row is gone, which saveOnce turns into an
    // error.
    const auto [where, values] = identityCondition(identity);
    auto row =
        db::run(db,
                u"SELECT PatientCode, OldPatientCode, SnoYear, SnoMonth, fYear, RegNo FROM "_s
                    + db::quoted(tables.visit) + u" WHERE "_s + where,
                values);
    if (!row.next())
        return std::nullopt;
    // The positions follow both the SELECT list and the field order of VisitNumbers; change all
    // three together.
    return VisitNumbers{db::text(row, 0),
                        db::text(row, 1),
                        db::text(row, 2),
                        db::text(row, 3),
                        db::text(row, 4),
                        db::text(row, 5)};
}

// The patient's first visit when the desk continues a returning patient and such a visit is
// stored; empty otherwise (the new visit is then its own first visit).
QString
continuedPatientCode(const QSqlDatabase &db, const VisitTables &tables, const QString &typed)
{
    // Only this desk's visit table is asked. A code that is not in it gives an empty result, and
    // the new visit then links to itself.
    const QString code = typed.trimmed();
    if (code.isEmpty())
        return {};
    const auto stored = db::scalar(db,
                                   u"SELECT PatientCode FROM "_s + db::quoted(tables.visit)
                                       + u" WHERE PatientCode = ?"_s,
                                   {code});
    return stored ? code : QString();
}

// The visit row's columns that the desk rewrites; the numbers and the year are not among them.
Row visitDetails(const VisitTables &tables,
                 const Visit &visit,
                 const SaveStamp &stamp,
                 const QVariant &registrationCode,
                 const QString &diseaseCode,
                 const SaveRules &rules)
{
    // A missing time is written as hour 0 and minute 0, which loadVisit reads back as no time.
    const QTime time = visit.time.isValid() ? visit.time : QTime(0, 0);
    const Row common =
        dateRow(visit.date)
        + patientRow(
            visit.patient, patientColumns(tables), tables.consultation, rules.namesInCapitals)
        + Row{{u"RefDr"_s, QVariant(visit.refDr)}} + userRow(stamp)
        + Row{{u"TimeHr"_s, time.hour()},
              {u"timeMin"_s, time.minute()},
              {u"RegNo"_s, registrationCode}};
    // The consultation visit table has none of the columns added below, so naming them would make
    // the statement fail. The card and religion rule therefore has no effect for that desk.
    if (tables.consultation)
        return common + Row{{u"IsEmergency"_s, db::yn(visit.emergency)}};
    Row details = common
                  + Row{
                      {u"DiseaseCode"_s, blankOr(diseaseCode, rules)},
                      {u"ClientCode"_s, QVariant(visit.clientCode)},
                      {u"ReceiptByCode"_s, QVariant(visit.receiptByCode)},
                      {u"OrgCode"_s, QVariant(visit.orgCode)},
                  };
    // With the rule off the three columns are left out altogether, so updating a stored visit
    // leaves their stored values as they are.
    if (rules.cardAndReligion) {
        details += Row{{u"UnitCode"_s, QVariant(visit.unitCode)},
                       {u"CardNo"_s, QVariant(visit.cardNo)},
                       {u"CasteCode"_s, QVariant(visit.casteCode)}};
    }
    return details;
}

// The serials, codes and year are joined to the details here and nowhere else, which is why saving
// a stored visit again cannot renumber it.
db::Statement
visitInsert(const VisitTables &tables, const WrittenNumbers &numbers, const Row &details)
{
    return db::insertStatement(tables.visit,
                               Row{{u"SnoMonth"_s, numbers.snoMonth},
                                   {u"SnoYear"_s, numbers.snoYear},
                                   {u"PatientCode"_s, numbers.patientCode},
                                   {u"OldPatientCode"_s, numbers.oldPatientCode},
                                   {u"fYear"_s, numbers.fYear}}
                                   + details);
}

// Rewrites the details alone. The condition comes from the numbers just read from the row, so it
// uses the patient code whenever the row has one.
db::Statement
visitUpdate(const VisitTables &tables, const VisitNumbers &numbers, const Row &details)
{
    const auto [where, whereValues] = identityCondition(numbers.identity());
    return db::updateStatement(tables.visit, details, where, whereValues);
}

// Removes the visit's rows from its line or bill header table.
db::Statement visitRowsDelete(const QString &table, const WrittenNumbers &numbers)
{
    // The year must stay in the condition: serials start again, and without it saving visit 7
    // would also remove the rows of visit 7 in other years. For a new visit the serial is still a
    // marker, resolved when the statement runs.
    return {u"DELETE FROM "_s + db::quoted(table) + u" WHERE SnoYear = ? AND fYear = ?"_s,
            {numbers.snoYear, numbers.fYear}};
}

// The visit's lines replace whatever its numbers had, all in one insert.
QList<db::Statement> linesReplacement(const VisitTables &tables,
                                      const WrittenNumbers &numbers,
                                      const Visit &visit,
                                      const QList<ChargeLine> &lines,
                                      const SaveStamp &stamp,
                                      const SaveRules &rules)
{
    // The delete comes first because serial, year and line number are unique together, and the new
    // lines count from 1 again. A visit left without lines needs just this delete.
    QList<db::Statement> statements{visitRowsDelete(tables.lines, numbers)};
    if (lines.isEmpty())
        return statements;
    // The consultation desk's lines have no diagnostic centre.
    const bool centre = !tables.consultation;
    // The values below are bound by position, so their order must match these columns. The
    // optional ones are appended in the same order in both places, the centre before the year.
    QStringList columns{u"fYear"_s,
                        u"SnoYear"_s,
                        u"PatientCode"_s,
                        u"SlNo"_s,
                        u"ProcCode"_s,
                        u"ProcFees"_s,
                        u"TypeCode"_s,
                        u"UserName"_s,
                        u"UserCode"_s,
                        u"ShowedToDoctor"_s};
    if (centre)
        columns << u"DiagCode"_s;
    if (rules.linesCarryYear)
        columns << u"Year"_s;
    QVariantList values;
    int slNo = 0;
    // Line numbers start at 1 and follow the grid. Since loadLines sorts by them, the desk gets
    // its lines back in the order they were saved.
    for (const auto &line : lines) {
        values << numbers.fYear << numbers.snoYear << numbers.patientCode << ++slNo
               << QVariant(line.code) << core::moneyValue(line.amount) << line.typeCode
               << QVariant(stamp.userName) << QVariant(stamp.userCode) << db::yn(false);
        if (centre)
            values << QVariant(line.diagCode);
        if (rules.linesCarryYear)
            values << QVariant(core::dateParts(visit.date).year);
    }
    // One group of marks per line: two lines with the ten basic columns and the centre make two
    // groups of eleven, matched by 22 values.
    const QString marks = u"("_s + QStringList(columns.size(), u"?"_s).join(u", "_s) + u")"_s;
    statements.append({u"INSERT INTO "_s + db::quoted(tables.lines) + u" ("_s
                           + columns.join(u", "_s) + u") VALUES "_s
                           + QStringList(lines.size(), marks).join(u", "_s),
                       values});
    return statements;
}

// The header is deleted and inserted anew, not updated. Saving a visit again therefore sets
// Printed back to no and puts the present user in the fee columns.
QList<db::Statement> headerReplacement(const VisitTables &tables,
                                       const WrittenNumbers &numbers,
                                       const Visit &visit,
                                       const QList<ChargeLine> &lines,
                                       const SaveStamp &stamp,
                                       const SaveRules &rules,
                                       bool newVisit)
{
    const core::DateParts date = core::dateParts(visit.date);
    // A stored visit whose last line was removed loses its header here as well. loadVisit copes
    // with that by leaving discount and remarks at their defaults.
    if (rules.headerNeedsLines && lines.isEmpty())
        return {visitRowsDelete(tables.header, numbers)};
    // Suppose the first visit had serial 12 and this one has 40. With firstVisitSerial the header
    // gets 12; if newVisitOwnSerial is also set, a new visit gets 40, while a stored one keeps the
    // 12 it was loaded with. Without a first serial, 40 is used in either case.
    const bool keepsFirstSerial = rules.firstVisitSerial && !(newVisit && rules.newVisitOwnSerial);
    const QVariant firstVisit = keepsFirstSerial && !visit.oldSnoYear.trimmed().isEmpty()
                                    ? QVariant(visit.oldSnoYear.trimmed())
                                    : numbers.snoYear;
    // BillFees is net and the discount stands beside it, so lines worth 500 with a discount of 50
    // are stored as 450 and 50. Adding the two gives the gross amount again.
    Row header =
        Row{
            {u"SnoOldYear"_s, firstVisit},
            {u"SnoYear"_s, numbers.snoYear},
            {u"PatientCode"_s, numbers.patientCode},
            {u"OldPatientCode"_s, numbers.oldPatientCode},
            {u"Printed"_s, db::yn(false)},
            {u"Year"_s, QVariant(date.year)},
            {u"SnoMonth"_s, numbers.snoMonth},
            {u"Month"_s, QVariant(date.month)},
            {u"Day"_s, QVariant(date.day)},
            {u"ConDr"_s, blankOr({}, rules)},
            {u"BillNo"_s, blankOr({}, rules)},
            {u"BillFees"_s, core::moneyValue(billFees(lines, visit.discount))},
        }
        + userRow(stamp)
        + Row{
            {u"FeesUserCode"_s, QVariant(stamp.userCode)},
            {u"FeesUserName"_s, QVariant(stamp.userName)},
            {u"Remarks"_s, QVariant(visit.remarks)},
            {u"Discount"_s, core::moneyValue(visit.discount)},
            {u"fYear"_s, numbers.fYear},
        };
    // The consultation header table has no such column.
    if (!tables.consultation)
        header.append({u"ReceiptByCode"_s, QVariant(visit.receiptByCode)});
    return {visitRowsDelete(tables.header, numbers), db::insertStatement(tables.header, header)};
}

// Wraps the stored numbers so that new and stored visits share the code for lines and header. The
// registration code is not among them; it travels with the visit details.
WrittenNumbers writtenNumbers(const VisitNumbers &stored)
{
    return {QVariant(stored.patientCode),
            QVariant(stored.oldPatientCode),
            QVariant(stored.snoYear),
            QVariant(stored.snoMonth),
            QVariant(stored.fYear)};
}

// The number drawn at `place` of the draws, as the save writes it.
QString drawnText(const QList<qint64> &drawn, int place)
{
    // The place must belong to a draw that was asked for, so callers test the same condition that
    // requested it.
    return QString::number(drawn.at(place));
}

// One save in one transaction. Everything that needs no number is read first; then, in one step,
// the user's place in the saving queue is given back, the numbers are drawn in one order on every
// workstation (registration, visit), the rows are written under them and the transaction
// commits: on PostgreSQL one round trip, the numbers drawn on the server and held only until the
// rows can be seen. The place is not taken first: taken and given back inside one transaction,
// no other workstation would ever see it.
SaveResult saveOnce(const QSqlDatabase &db,
                    const VisitTables &tables,
                    const Visit &visit,
                    const SaveStamp &stamp,
                    const SaveRules &rules)
{
    // Opened before the first read, so that a newly added disease and the check that the visit
    // still exists share one transaction with the rows written later.
    db::Transaction transaction(db);
    SaveResult result;
    result.diseaseCode = diseaseCodeFor(db, visit, stamp);
    const auto stored = visit.loaded ? storedNumbers(db, tables, *visit.loaded) : std::nullopt;
    // Stops before a statement for the visit's rows is built. Going on would take the path of a
    // new visit and store a deleted one under fresh numbers.
    if (visit.loaded && !stored)
        throw db::Error(0, visitGoneText());
    // Where the desk keeps the first visit's serial, a visit without one starts its own series,
    // whatever code the desk proposed for it.
    const bool returning = !rules.firstVisitSerial || !visit.oldSnoYear.trimmed().isEmpty();
    // A stored visit keeps the link it already has, so the lookup is made for new visits only.
    const QString continued =
        stored || !returning ? QString() : continuedPatientCode(db, tables, visit.oldPatientCode);
    const QString typedRegistration = visit.registrationCode.trimmed();
    // Numbering by year switches registration off even while registersPatient keeps its default. A
    // stored visit is not excluded: saved again without a registration code, it registers its
    // patient now.
    const bool registers =
        typedRegistration.isEmpty() && rules.registersPatient && !rules.yearlyRegNo;
    // A new patient numbered by year gets the next number of the year; a stored visit keeps its.
    const bool drawsRegNo = rules.yearlyRegNo && typedRegistration.isEmpty() && !stored;

    // This settles which numbers are wanted and at which place each will come back. Their values
    // are not known until the commit returns, so the statements below carry markers.
    const VisitDraws draws =
        visitDraws(tables, stamp.currentYear, visit.date, registers, !stored, drawsRegNo);
    QList<db::Statement> writes;
    // RegNo has three sources: the typed code, the next number of the year, or the code of a
    // registration written in this save. The last two exclude each other, since registering
    // requires yearlyRegNo to be off.
    QVariant registrationCode = QVariant(typedRegistration);
    if (drawsRegNo)
        registrationCode = db::drawnNumber(draws.regNo);
    if (registers) {
        // The same marker goes into the registration row and the visit's RegNo, so both end up
        // with the same code.
        registrationCode = db::drawnNumber(draws.registrationCode);
        writes << registrationInsert(
            tables, visit, stamp, registrationCode, db::drawnNumber(draws.registrationNo));
    }
    Row details = visitDetails(tables, visit, stamp, registrationCode, result.diseaseCode, rules);
    WrittenNumbers numbers;
    if (stored) {
        numbers = writtenNumbers(*stored);
    } else {
        // A desk that numbers over every year stores an empty year. The line and header statements
        // take the year from this field, so they agree with the visit row.
        numbers.fYear = QVariant(rules.financialYear ? stamp.currentYear : QString());
        numbers.patientCode = db::drawnNumber(draws.patientCode);
        // A first visit points to itself: drawn as 501, it stores 501 in both code columns. A
        // visit continuing 320 stores 501 and 320.
        numbers.oldPatientCode = continued.isEmpty() ? numbers.patientCode : QVariant(continued);
        numbers.snoYear = db::drawnNumber(draws.snoYear);
        numbers.snoMonth = db::drawnNumber(draws.snoMonth);
    }
    // Added here because the serial has just been settled and the visit statement, which takes in
    // the details, is built next.
    if (rules.billNoOnVisit)
        details.append({u"BillNo"_s, numbers.snoYear});
    writes << (stored ? visitUpdate(tables, *stored, details)
                      : visitInsert(tables, numbers, details));
    // Filtered once for both tables, so the bill total is the sum of exactly the lines that are
    // stored.
    const QList<ChargeLine> lines = storedLines(visit.lines, rules.blankNames);
    writes << linesReplacement(tables, numbers, visit, lines, stamp, rules)
           << headerReplacement(tables, numbers, visit, lines, stamp, rules, !stored);
    // The order of the list is registration, visit, lines, header. Once this returns, the save is
    // committed, so what follows may only fill in the result; a failure there could not undo the
    // rows.
    const QList<qint64> drawn = db::commitWithNumbers(
        transaction, db, draws.draws, writes, givingBackPlace(stamp.userCode));

    result.newVisit = !stored;
    result.numbers.registrationCode = typedRegistration;
    if (drawsRegNo)
        result.numbers.registrationCode = drawnText(drawn, draws.regNo);
    if (registers) {
        result.numbers.registrationCode = drawnText(drawn, draws.registrationCode);
        result.registrationNo = drawnText(drawn, draws.registrationNo);
    }
    if (stored) {
        // Copying the stored numbers overwrites the whole set, including the RegNo read before
        // this save. The code just written is held aside and put back.
        const QString registration = result.numbers.registrationCode;
        result.numbers = *stored;
        result.numbers.registrationCode = registration;
    } else {
        // Repeats in plain text the choices made for the markers above. A change to how a new
        // visit is numbered has to be made in both places.
        result.numbers.fYear = rules.financialYear ? stamp.currentYear : QString();
        result.numbers.patientCode = drawnText(drawn, draws.patientCode);
        result.numbers.oldPatientCode =
            continued.isEmpty() ? result.numbers.patientCode : continued;
        result.numbers.snoYear = drawnText(drawn, draws.snoYear);
        result.numbers.snoMonth = drawnText(drawn, draws.snoMonth);
    }
    return result;
}

// The masters a stored line's item is named in, by its kind, in the order the load reads them.
struct NamingMaster
{
    // A kind with no entry here, such as 2, 5 or 12, has no master to look in and shows the name
    // from lineKindName.
    QList<int> kinds;
    QString table;
};

// The order is part of the contract with loadLines: it builds one name column per entry and later
// finds the name by the entry's position. Both loops read this same list, so a new entry needs no
// other change there.
const QList<NamingMaster> &namingMasters()
{
    static const QList<NamingMaster> masters{{{0, 1}, u"HProc"_s},
                                             {{3}, u"Doctor"_s},
                                             {{4}, u"Investigation"_s},
                                             {{10}, u"Vaccination"_s},
                                             {{11}, u"OutDoorCategory"_s}};
    return masters;
}

// The stored lines, each named by its item's name in the master of its kind (the kind's own name
// where the master has none), the names read with the lines in one statement.
QList<ChargeLine>
loadLines(const QSqlDatabase &db, const VisitTables &tables, const VisitNumbers &numbers)
{
    // The consultation lines have no centre column. A constant takes its place so that the names
    // still begin at column 4.
    const QString centre = tables.consultation ? u"''"_s : u"b.DiagCode"_s;
    QString names;
    // Each line's code is looked up in every master, whatever its kind, and the right answer is
    // picked afterwards. LIMIT 1 keeps a code that occurs twice in a master from breaking the
    // statement, and a code that is missing gives null instead of dropping the line.
    for (const NamingMaster &master : namingMasters())
        names +=
            u", (SELECT m.Name FROM %1 m WHERE m.Code = b.ProcCode LIMIT 1)"_s.arg(master.table);
    auto rows = db::run(db,
                        u"SELECT b.ProcCode, b.ProcFees, b.TypeCode, "_s + centre + names
                            + u" FROM "_s + db::quoted(tables.lines)
                            + u" b WHERE b.SnoYear = ? AND b.fYear = ? ORDER BY b.SlNo"_s,
                        {QVariant(numbers.snoYear), QVariant(numbers.fYear)});
    QList<ChargeLine> lines;
    while (rows.next()) {
        ChargeLine line;
        line.code = db::text(rows, 0);
        line.amount = core::moneyOrZero(rows, 1);
        // A line stored without a kind counts as a procedure.
        line.typeCode = rows.value(2).isNull() ? 1 : int(db::number(rows, 2));
        line.diagCode = db::text(rows, 3);
        // The general name is set first and replaced only when the master gives a name that is not
        // blank.
        line.description = lineKindName(line.typeCode);
        for (qsizetype m = 0; m < namingMasters().size(); ++m) {
            if (!namingMasters().at(m).kinds.contains(line.typeCode))
                continue;
            // The four line columns come first, so the name from entry m is in column 4 + m. A
            // line of kind 4 matches the third entry, m = 2, and reads column 6.
            const QString name = db::text(rows, int(4 + m));
            if (!name.trimmed().isEmpty())
                line.description = name;
        }
        lines << line;
    }
    return lines;
}

} // namespace

// The wording depends on the database: on PostgreSQL another workstation is named as the cause,
// elsewhere another program as well.
QString savingTimedOutText(const QSqlDatabase &db)
{
    if (db::isPostgres(db))
        return QCoreApplication::translate("outdoor",
                                           "Another workstation kept the database busy, so the "
                                           "visit was not saved. Nothing was written; please "
                                           "save again.");
    return QCoreApplication::translate("outdoor",
                                       "Another program or workstation kept the database busy, so "
                                       "the visit was not saved. Nothing was written; please save "
                                       "again.");
}

// Raised by saveOnce when the identity a visit was loaded with no longer finds a row.
QString visitGoneText()
{
    return QCoreApplication::translate("outdoor",
                                       "This visit was deleted at another workstation after it was "
                                       "loaded, so it was not saved. Nothing was written.");
}

SaveResult SaveOutDoorProcedure(const QSqlDatabase &db,
                                const VisitTables &tables,
                                const Visit &visit,
                                const SaveStamp &stamp)
{
    // Default rules are the outdoor desk's own.
    return SaveOutDoorProcedure(db, tables, visit, stamp, SaveRules());
}

SaveResult SaveOutDoorProcedure(const QSqlDatabase &db,
                                const VisitTables &tables,
                                const Visit &visit,
                                const SaveStamp &stamp,
                                const SaveRules &rules)
{
    // Checked before a transaction is opened, since the date is split into the columns of several
    // rows and also goes into the choice of numbers.
    if (!visit.date.isValid())
        throw db::Error::refusedValue(core::invalidDateText());
    try {
        // A duplicate number makes the whole of saveOnce run again, with a new transaction, fresh
        // reads and fresh draws. That works because it changes none of its arguments and keeps
        // nothing from one attempt to the next.
        return db::retryOnDuplicate([&] { return saveOnce(db, tables, visit, stamp, rules); });
    } catch (const db::Error &error) {
        // Only a lock timeout gets a new text. Its number and statement are passed on, so a caller
        // can still tell what kind of error it was; other errors leave unchanged.
        if (!error.isLockTimeout())
            throw;
        throw db::Error(error.number(), savingTimedOutText(db), error.sql());
    }
}

// The row is read by column name because the desks' visit tables differ in their columns and
// column order. An empty result means that no such visit is stored.
std::optional<StoredVisit>
loadVisit(const QSqlDatabase &db, const VisitTables &tables, const VisitIdentity &identity)
{
    const auto [where, values] = identityCondition(identity);
    auto row =
        db::run(db, u"SELECT * FROM "_s + db::quoted(tables.visit) + u" WHERE "_s + where, values);
    if (!row.next())
        return std::nullopt;
    StoredVisit stored;
    stored.numbers = {db::text(row, u"PatientCode"_s),
                      db::text(row, u"OldPatientCode"_s),
                      db::text(row, u"SnoYear"_s),
                      db::text(row, u"SnoMonth"_s),
                      db::text(row, u"fYear"_s),
                      db::text(row, u"RegNo"_s)};
    Visit &visit = stored.visit;
    // Taken from the row and not from the caller, so a visit looked up by serial and year is saved
    // again by its patient code if it has one.
    visit.loaded = stored.numbers.identity();
    visit.registrationCode = stored.numbers.registrationCode;
    visit.oldPatientCode = stored.numbers.oldPatientCode;
    visit.date = core::storedDate(
        db::text(row, u"Year"_s), db::text(row, u"Month"_s), db::text(row, u"Day"_s));
    const int hour = int(db::number(row, u"TimeHr"_s));
    const int minute = int(db::number(row, u"timeMin"_s));
    // Both parts at 0 leave the time invalid, matching how the save stores a missing time. 0:05
    // adds up to 5 and is kept.
    if (hour + minute > 0)
        visit.time = QTime(hour, minute);
    visit.patient = core::readPatient(row, patientColumns(tables));
    // The column holds a single character, while the desk works with the full entry, such as
    // "Female".
    visit.patient.sex = core::sexEntry(visit.patient.sex);
    visit.refDr = db::text(row, u"RefDr"_s);
    // The two branches match visitDetails: each reads columns that the desk's table has.
    if (tables.consultation) {
        visit.emergency = db::number(row, u"IsEmergency"_s) != 0;
    } else {
        visit.diseaseCode = db::text(row, u"DiseaseCode"_s);
        visit.clientCode = db::text(row, u"ClientCode"_s);
        visit.receiptByCode = db::text(row, u"ReceiptByCode"_s);
        visit.orgCode = db::text(row, u"OrgCode"_s);
        visit.unitCode = db::text(row, u"UnitCode"_s);
        visit.cardNo = db::text(row, u"CardNo"_s);
        visit.casteCode = db::text(row, u"CasteCode"_s);
    }
    // The visit row has been read completely, so its query is closed before more statements run on
    // the connection.
    row.finish();

    auto header = db::run(db,
                          u"SELECT Discount, Remarks, SnoOldYear FROM "_s
                              + db::quoted(tables.header) + u" WHERE SnoYear = ? AND fYear = ?"_s,
                          {QVariant(stored.numbers.snoYear), QVariant(stored.numbers.fYear)});
    // A visit may have no header, as when the desk's rules write one only for a visit with lines.
    // Discount, remarks and first serial then stay empty.
    if (header.next()) {
        visit.discount = core::moneyOrZero(header, 0);
        visit.remarks = db::text(header, 1);
        visit.oldSnoYear = db::text(header, 2);
    }
    visit.lines = loadLines(db, tables, stored.numbers);
    // RegNo holds the internal code, so the number users see takes a second lookup. If no
    // registration matches, that number stays empty and the visit is still returned.
    if (!stored.numbers.registrationCode.trimmed().isEmpty()) {
        const auto number = db::scalar(db,
                                       u"SELECT RegistrationNo FROM Registration WHERE Code = ?"_s,
                                       {stored.numbers.registrationCode});
        stored.registrationNo = number ? number->toString() : QString();
    }
    return stored;
}

} // namespace outdoor

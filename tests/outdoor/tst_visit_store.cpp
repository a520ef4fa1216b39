/*
 * Checks one visit at a time being saved, loaded, modified, looked up and refused, and compares
 * the rows left in the database with literal text. A test function opens its own fixture, saves
 * sample visits through SaveOutDoorProcedure, and then reads the tables back with plain SQL joined
 * into '|' separated strings. Modifying follows a fixed path: save, loadVisit by the identity the
 * save reported, change the loaded visit, save it again. The expected serials and codes count up
 * from 1, so they depend on an empty fixture and on the order of the saves inside a test. Failure
 * tests take their row counts or snapshots before the failing save and expect the same afterwards.
 */
#include "visit_samples.h"

#include <core/text/date_parts.h>
#include <core/text/money_sql.h>
#include <outdoor/desk_store.h>
#include <outdoor/numbering_store.h>
#include <outdoor/visit_store.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QSqlRecord>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using namespace platform;

// Saving a visit: all its rows or none, numbers drawn at save time, a loaded visit rewritten
// in place.
class tst_visit_store : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared, but no test builds on another's rows,
    // because the test bodies open their own fixture.
    void newVisitIsStoredAsTheDeskHoldsIt();
    void numbersTakenMeanwhileGiveTheNextFreeOnes();
    void newVisitIsSavedInOneRoundTrip();
    // A slot ending in _data is not run as a test. It supplies the rows for the slot of the same
    // name without the ending, so the two names must change together.
    void returningPatient_data();
    void returningPatient();
    void modifyKeepsTheNumbersAndReplacesLinesAndHeader();
    void resaveKeepsLinesOfEveryKind();
    void earlierYearsVisitIsModifiedInItsOwnYear();
    void deletedVisitIsNotStoredAgain();
    void labVisitUsesTheLabTablesAndSharesRegistrations();
    void cashReceiptRulesRegisterNobodyAndKeepTheFirstSerial();
    void billChainLookups();
    void newDiseaseIsAddedWithTheVisit();
    void failedSaveLeavesNothingHalfWritten_data();
    void failedSaveLeavesNothingHalfWritten();
    // Runs on PostgreSQL only, like newVisitIsSavedInOneRoundTrip; on SQLite both report a skip.
    void serverEndingTheConnectionBetweenSaves();
    void valuesTheDatabaseWouldChangeAreRefused_data();
    void valuesTheDatabaseWouldChangeAreRefused();
    void amountsAtTheEndsOfTheRangeLoadBackExactly();
};

namespace {

// The expected strings below repeat this code, name and year literally, so a change here has to be
// made there too. Tests that need another clerk or year build their own stamp.
const outdoor::SaveStamp clerk{u"0000000000"_s, u"Administrator"_s, u"2026"_s};

using samples::rows;

// Gives the first row only, or an empty string when nothing matches, so a missing row shows up as
// a failed comparison and not as a crash. Further rows go unnoticed; use rows() or a count where
// their absence matters.
QString row(const QSqlDatabase &conn, const QString &sql, const QVariantList &values = {})
{
    return rows(conn, sql, values).value(0);
}

// Sorted by SlNo, because the lists are compared element by element and a database promises no
// order without ORDER BY. Serial and year are both needed, since two years can carry the same
// serial.
QStringList lineRows(const QSqlDatabase &conn, const QString &snoYear, const QString &fYear)
{
    return rows(
        conn,
        u"SELECT SlNo, ProcCode, ProcFees, TypeCode, DiagCode, UserCode FROM OutDoorProcBill"
        u" WHERE SnoYear = ? AND fYear = ? ORDER BY SlNo"_s,
        {snoYear, fYear});
}

// The second charge line of any visit is refused, as a failing disk or a broken row would.
void refuseSecondLine(const QSqlDatabase &conn)
{
    if (db::isPostgres(conn)) {
        db::run(conn,
                u"CREATE FUNCTION refuse_second_line() RETURNS trigger LANGUAGE plpgsql AS $$"
                u" BEGIN IF NEW.slno = 2 THEN RAISE EXCEPTION 'line refused'; END IF;"
                u" RETURN NEW; END $$"_s);
        db::run(conn,
                u"CREATE TRIGGER refuse_second_line BEFORE INSERT ON OutDoorProcBill"
                u" FOR EACH ROW EXECUTE FUNCTION refuse_second_line()"_s);
    } else {
        // A TEMP trigger is seen only by the connection that made it, so the failing save must run
        // on this same conn. ABORT undoes just the refused statement and leaves the transaction
        // open; taking back the earlier rows is left to the save, which is what the test wants to
        // see.
        db::run(conn,
                u"CREATE TEMP TRIGGER refuse_second_line BEFORE INSERT ON OutDoorProcBill"
                u" WHEN NEW.SlNo = 2 BEGIN SELECT RAISE(ABORT, 'line refused'); END"_s);
    }
}

} // namespace

// The numbers reported by the save are checked first, then the visit, registration, header and
// line rows, so a wrong number can be told apart from a wrongly written row.
void tst_visit_store::newVisitIsStoredAsTheDeskHoldsIt()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    const auto result = outdoor::SaveOutDoorProcedure(
        conn, outdoor::plainTables(), samples::firstVisit(u"ravi kumar"_s), clerk);
    QVERIFY(result.newVisit);
    QCOMPARE(result.numbers.patientCode, u"1"_s);
    QCOMPARE(result.numbers.oldPatientCode, u"1"_s);
    QCOMPARE(result.numbers.snoYear, u"1"_s);
    QCOMPARE(result.numbers.snoMonth, u"1"_s);
    QCOMPARE(result.numbers.fYear, u"2026"_s);
    QCOMPARE(result.numbers.registrationCode, u"1"_s);
    QCOMPARE(result.registrationNo, u"1"_s);

    // Pins the stored forms: the name in capitals, day and month with two digits but hour and
    // minute without padding (9 and 7), and the sex as M, which loading turns back into Male. The
    // blanks before "Near the Market" must survive, so the address may not be trimmed.
    QCOMPARE(row(conn,
                 u"SELECT SnoMonth, SnoYear, PatientCode, OldPatientCode, Day, Month, Year,"
                 u" Salutation, Name, AgePeriod, Age, Sex, FHName, PhoneNo, Nationality,"
                 u" Add1, Add2, Add3, RefDr, UserName, UserCode, TimeHr, timeMin, DiseaseCode,"
                 u" ClientCode, fYear, RegNo, ReceiptByCode FROM OutDoor"_s),
             u"1|1|1|1|15|06|2026|Mr.|RAVI KUMAR|Years|42|M|R. KUMAR|98300 12345|Indian|"
             u"12, Park Street |  Near the Market|Kolkata|3|Administrator|0000000000|9|7||"
             u"2|2026|1|1"_s);
    // The registration repeats the patient's details from the visit. Its Code is the value the
    // visit row above holds in RegNo.
    QCOMPARE(row(conn,
                 u"SELECT Code, RegistrationNo, Day, Month, Year, Name, Age, Sex, FHName,"
                 u" Add2, fYear, UserCode FROM Registration"_s),
             u"1|1|15|06|2026|RAVI KUMAR|42|M|R. KUMAR|  Near the Market|2026|0000000000"_s);
    // BillFees is the sum of the lines less the discount: 150 + 300 + 80.5 + 50 + 19.5 = 600, and
    // 600 - 50 = 550. SnoOldYear equals SnoYear here.
    QCOMPARE(row(conn,
                 u"SELECT SnoOldYear, SnoYear, PatientCode, OldPatientCode, Printed, Day,"
                 u" Month, Year, SnoMonth, ConDr, BillNo, BillFees, Discount, Remarks,"
                 u" UserCode, FeesUserCode, FeesUserName, fYear, ReceiptByCode FROM OutDoorProc"_s),
             u"1|1|1|1|0|15|06|2026|1|||550|50|first visit|0000000000|0000000000|"
             u"Administrator|2026|1"_s);
    // the empty grid row is left out and takes no line number
    QCOMPARE(lineRows(conn, u"1"_s, u"2026"_s),
             (QStringList{u"1|11|150|1||0000000000"_s,
                          u"2|3|300|3||0000000000"_s,
                          u"3|21|80.5|4|2|0000000000"_s,
                          u"4|0|50|7||0000000000"_s,
                          u"5|5|19.5|10||0000000000"_s}));
    // lineRows does not read these two columns, so they are checked by count: the five lines must
    // all carry the patient code and a zero flag.
    QCOMPARE(fixture.count(u"OutDoorProcBill"_s, u"ShowedToDoctor = 0 AND PatientCode = '1'"_s), 5);
}

// The desk shows the number it expects; another workstation saving first takes it, and the
// visit gets the next free one, which the save reports.
void tst_visit_store::numbersTakenMeanwhileGiveTheNextFreeOnes()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    const auto tables = outdoor::plainTables();
    // These calls only forecast and reserve nothing. Both answer 1 here, yet the save further down
    // on the same connection has to end up with 2.
    QCOMPARE(outdoor::getMaxYearlySlNo(conn, tables, u"2026"_s), 1);
    QCOMPARE(outdoor::getMaxPatientCode(conn, tables), 1);

    // A connection of its own plays the other workstation, so its save reaches conn only through
    // the committed rows.
    const auto other = fixture.openSecond(u"other"_s);
    outdoor::SaveOutDoorProcedure(other, tables, samples::firstVisit(u"FIRST"_s), clerk);

    // Runs on the connection that was told 1. A save that reused the forecast would collide with
    // FIRST on serial, patient code and registration alike.
    const auto result =
        outdoor::SaveOutDoorProcedure(conn, tables, samples::firstVisit(u"SECOND"_s), clerk);
    QCOMPARE(result.numbers.snoYear, u"2"_s);
    QCOMPARE(result.numbers.snoMonth, u"2"_s);
    QCOMPARE(result.numbers.patientCode, u"2"_s);
    QCOMPARE(result.numbers.oldPatientCode, u"2"_s);
    QCOMPARE(result.registrationNo, u"2"_s);
    QCOMPARE(row(conn, u"SELECT SnoYear, SnoMonth, RegNo FROM OutDoor WHERE Name = 'SECOND'"_s),
             u"2|2|2"_s);
}

// On PostgreSQL a new patient's first visit, with its registration, lines and header, the queue
// place given back and the commit, is one round trip; the commit is on disk when the save returns.
void tst_visit_store::newVisitIsSavedInOneRoundTrip()
{
    if (!support::Fixture::postgres())
        QSKIP("an embedded database has no round trips");
    support::Fixture fixture;
    const auto conn = fixture.db();
    const auto tables = outdoor::plainTables();
    // Saved before counting starts, so that whatever a connection does only at its first save is
    // not charged to the measured one.
    outdoor::SaveOutDoorProcedure(conn, tables, samples::firstVisit(u"FIRST"_s), clerk);
    const qint64 before = db::roundTrips(conn);
    const auto result =
        outdoor::SaveOutDoorProcedure(conn, tables, samples::firstVisit(u"SECOND"_s), clerk);
    // Has to be read before the queries below, which make round trips of their own.
    QCOMPARE(db::roundTrips(conn) - before, 1);
    QCOMPARE(result.numbers.snoYear, u"2"_s);
    QCOMPARE(row(conn, u"SELECT SnoYear, PatientCode, RegNo FROM OutDoor WHERE Name = 'SECOND'"_s),
             u"2|2|2"_s);
    // With this setting off, PostgreSQL confirms a commit before it is flushed to disk. The check
    // makes sure the single round trip was not bought by leaving the session in that mode.
    QCOMPARE(db::scalar(conn, u"SHOW synchronous_commit"_s)->toString(), u"on"_s);
}

void tst_visit_store::returningPatient_data()
{
    QTest::addColumn<bool>("continued");
    QTest::addColumn<QString>("typedOld");
    QTest::addColumn<QString>("storedOld");
    // The total expected after both saves, not the number added by the second: 1 means the
    // returning patient was not registered again.
    QTest::addColumn<int>("registrations");
    // the desk continues the patient of the first save
    QTest::newRow("later visit of a registered patient") << true << u"1"_s << u"1"_s << 1;
    // the desk shows a code drawn before saving that no visit carries: a first visit
    QTest::newRow("first visit with a code shown beforehand") << false << u"9"_s << u"2"_s << 2;
}

// The patient code belongs to the visit, so the second visit gets 2 in both rows. What ties a
// returning patient together is the old code, which names the first visit: 1 when continued, the
// visit's own 2 when no stored visit carries the typed 9.
void tst_visit_store::returningPatient()
{
    QFETCH(bool, continued);
    QFETCH(QString, typedOld);
    QFETCH(QString, storedOld);
    QFETCH(int, registrations);
    support::Fixture fixture;
    const auto conn = fixture.db();
    const auto tables = outdoor::plainTables();
    const auto first =
        outdoor::SaveOutDoorProcedure(conn, tables, samples::firstVisit(u"RAVI"_s), clerk);
    outdoor::Visit next =
        continued ? samples::laterVisit(first, u"RAVI"_s) : samples::firstVisit(u"MEERA"_s);
    // Replaces whatever old code the sample visit came with, so the data row alone decides which
    // code the desk sends.
    next.oldPatientCode = typedOld;
    const auto result = outdoor::SaveOutDoorProcedure(conn, tables, next, clerk);
    QCOMPARE(result.numbers.patientCode, u"2"_s);
    QCOMPARE(result.numbers.oldPatientCode, storedOld);
    QCOMPARE(fixture.count(u"Registration"_s), registrations);
    QCOMPARE(row(conn, u"SELECT OldPatientCode, RegNo FROM OutDoor WHERE PatientCode = '2'"_s),
             storedOld + u'|' + result.numbers.registrationCode);
    // The header keeps its own copy of the old code, and it must agree with the one on the visit
    // row.
    QCOMPARE(row(conn, u"SELECT OldPatientCode FROM OutDoorProc WHERE PatientCode = '2'"_s),
             storedOld);
}

// Nothing in the call says "modify": the save has to see from the loaded visit itself that it
// rewrites a stored one, and report newVisit as false.
void tst_visit_store::modifyKeepsTheNumbersAndReplacesLinesAndHeader()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    const auto tables = outdoor::plainTables();
    const auto saved =
        outdoor::SaveOutDoorProcedure(conn, tables, samples::firstVisit(u"RAVI"_s), clerk);
    // A neighbour under serial 2. Its five lines are counted at the end, to catch a replacement
    // that deletes more than serial 1.
    outdoor::SaveOutDoorProcedure(conn, tables, samples::firstVisit(u"OTHER"_s), clerk);

    auto stored = outdoor::loadVisit(conn, tables, saved.numbers.identity());
    QVERIFY(stored);
    QCOMPARE(stored->numbers.snoMonth, u"1"_s);
    QCOMPARE(stored->registrationNo, u"1"_s);
    QCOMPARE(stored->visit.patient.name, u"RAVI"_s);
    // The table holds M; loading gives the desk's word back, so that a loaded visit can be saved
    // again without converting it.
    QCOMPARE(stored->visit.patient.sex, u"Male"_s);
    QCOMPARE(stored->visit.time, QTime(9, 7));
    QCOMPARE(stored->visit.discount, core::Money::whole(50));
    QCOMPARE(stored->visit.lines.size(), 5);

    // A reference into the loaded result, so the edits below change the very visit that is saved,
    // including the numbers it was loaded with.
    outdoor::Visit &visit = stored->visit;
    visit.date = QDate(2026, 7, 2); // another month: the monthly serial stays
    visit.patient.name = u"ravi k"_s;
    visit.lines.removeAt(1);
    visit.lines << outdoor::ChargeLine{u"X-Ray"_s, core::Money::whole(400), u"22"_s, 4, u"1"_s};
    visit.discount = core::Money::whole(10);
    visit.remarks = u"changed"_s;
    // Another clerk than the one who saved first, so the 7 in the expected rows proves that visit,
    // header and lines were written again under the modifier.
    const outdoor::SaveStamp modifier{u"7"_s, u"CLERK 7"_s, u"2026"_s};
    const auto result = outdoor::SaveOutDoorProcedure(conn, tables, visit, modifier);

    QVERIFY(!result.newVisit);
    QCOMPARE(result.numbers.patientCode, saved.numbers.patientCode);
    QCOMPARE(result.numbers.snoYear, saved.numbers.snoYear);
    QCOMPARE(result.numbers.snoMonth, saved.numbers.snoMonth);
    QCOMPARE(result.registrationNo, QString()); // no new registration
    QCOMPARE(fixture.count(u"OutDoor"_s), 2);
    QCOMPARE(fixture.count(u"Registration"_s), 2);
    QCOMPARE(
        row(conn,
            u"SELECT SnoYear, SnoMonth, Name, Month, UserCode FROM OutDoor WHERE PatientCode = ?"_s,
            {saved.numbers.patientCode}),
        u"1|1|RAVI K|07|7"_s);
    // The lines are now 150 + 80.5 + 50 + 19.5 + 400 = 700, less the new discount of 10 gives 690.
    // Using rows() also proves that the old header was replaced and not joined by a second one.
    QCOMPARE(rows(conn,
                  u"SELECT SnoMonth, BillFees, Discount, Remarks, FeesUserCode FROM OutDoorProc"
                  u" WHERE SnoYear = '1'"_s),
             QStringList{u"1|690|10|changed|7"_s});
    // Untouched lines carry user 7 as well, since the whole set is replaced. The X-Ray line,
    // appended last, gets number 5.
    QCOMPARE(lineRows(conn, u"1"_s, u"2026"_s),
             (QStringList{u"1|11|150|1||7"_s,
                          u"2|21|80.5|4|2|7"_s,
                          u"3|0|50|7||7"_s,
                          u"4|5|19.5|10||7"_s,
                          u"5|22|400|4|1|7"_s}));
    QCOMPARE(lineRows(conn, u"2"_s, u"2026"_s).size(), 5); // the other visit is untouched
}

// Lines other desks wrote, of kinds this desk does not make or of items no longer in their
// master, are kept when the visit is loaded and saved again.
void tst_visit_store::resaveKeepsLinesOfEveryKind()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    const auto tables = outdoor::plainTables();
    // Names are stored for the procedure, doctor, investigation and vaccine used by the sample's
    // own lines. The extra lines below use codes 90 to 912, which are in none of these tables, so
    // loading must not drop a line for want of a name.
    db::run(conn, u"INSERT INTO HProc (Code, Name) VALUES (?, ?)"_s, {u"11"_s, u"Dressing"_s});
    db::run(conn, u"INSERT INTO Doctor (Code, Name) VALUES (?, ?)"_s, {u"3"_s, u"Dr. Sen"_s});
    db::run(conn,
            u"INSERT INTO Investigation (Code, Name) VALUES (?, ?)"_s,
            {u"21"_s, u"Blood Sugar"_s});
    db::run(conn, u"INSERT INTO Vaccination (Code, Name) VALUES (?, ?)"_s, {u"5"_s, u"BCG"_s});
    outdoor::Visit visit = samples::firstVisit(u"RAVI"_s);
    // Adds kinds 0 to 12, thirteen lines after the sample's five, so the saved visit has 18 and
    // the line inserted by hand takes number 19.
    for (int kind = 0; kind <= 12; ++kind)
        visit.lines << outdoor::ChargeLine{
            u"kind %1"_s.arg(kind), core::Money::whole(10 + kind), u"9%1"_s.arg(kind), kind, {}};
    const auto saved = outdoor::SaveOutDoorProcedure(conn, tables, visit, clerk);
    // a line stored without a kind reads as a procedure line
    db::run(conn,
            u"INSERT INTO OutDoorProcBill (fYear, SnoYear, PatientCode, SlNo, ProcCode, ProcFees, "
            u"TypeCode)"
            u" VALUES (?, ?, ?, ?, ?, ?, NULL)"_s,
            {u"2026"_s, u"1"_s, u"1"_s, 19, u"11"_s, 5.0});
    const QStringList before = lineRows(conn, u"1"_s, u"2026"_s);
    QCOMPARE(before.size(), 19);

    const auto stored = outdoor::loadVisit(conn, tables, saved.numbers.identity());
    QVERIFY(stored);
    // Only the first five lines have predictable names. The fourth, with item code 0, reads
    // "Registration" although no master row was inserted for it.
    QStringList names;
    for (const auto &line : stored->visit.lines.first(5))
        names << line.description;
    QCOMPARE(
        names,
        (QStringList{u"Dressing"_s, u"Dr. Sen"_s, u"Blood Sugar"_s, u"Registration"_s, u"BCG"_s}));
    // The line without a kind is looked up as kind 1, so its item 11 finds the name Dressing.
    QCOMPARE(stored->visit.lines.last().description, u"Dressing"_s);
    QCOMPARE(stored->visit.lines.last().typeCode, 1);
    QCOMPARE(outdoor::SaveOutDoorProcedure(conn, tables, stored->visit, clerk).newVisit, false);

    QStringList after = lineRows(conn, u"1"_s, u"2026"_s);
    QCOMPARE(after.size(), 19);
    // Saving fills in what was NULL: the line comes back with kind 1 and the clerk's code. It
    // therefore differs from its earlier text and is checked alone, before the other eighteen are
    // compared unchanged.
    QCOMPARE(after.last(), u"19|11|5|1||0000000000"_s);
    after.removeLast();
    QStringList expected = before;
    expected.removeLast();
    QCOMPARE(after, expected);
}

// A visit loaded from an earlier financial year is rewritten in that year, never the current
// year's visit that carries the same serial.
void tst_visit_store::earlierYearsVisitIsModifiedInItsOwnYear()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    const auto tables = outdoor::plainTables();
    const outdoor::SaveStamp lastYear{clerk.userCode, clerk.userName, u"2025"_s};
    const auto earlier =
        outdoor::SaveOutDoorProcedure(conn, tables, samples::firstVisit(u"EARLIER"_s), lastYear);
    const auto current =
        outdoor::SaveOutDoorProcedure(conn, tables, samples::firstVisit(u"CURRENT"_s), clerk);
    // The trap this test depends on: both years' visits must carry serial 1, or writing to the
    // wrong year could not be noticed.
    QCOMPARE(earlier.numbers.snoYear, current.numbers.snoYear);

    // The first part of the identity is left empty, so serial and year have to be enough to find
    // the visit. Serial 1 alone would fit both.
    auto stored = outdoor::loadVisit(conn, tables, {{}, u"1"_s, u"2025"_s});
    QVERIFY(stored);
    stored->visit.lines = {{u"Dressing"_s, core::Money::whole(75), u"11"_s, 1, {}}};
    stored->visit.patient.name = u"EARLIER CHANGED"_s;
    // The stamp says 2026 on purpose. For a loaded visit the year has to come from the visit's own
    // numbers, not from the stamp.
    const auto result = outdoor::SaveOutDoorProcedure(conn, tables, stored->visit, clerk);

    QCOMPARE(result.numbers.fYear, u"2025"_s);
    QCOMPARE(rows(conn, u"SELECT fYear, SnoYear, Name FROM OutDoor ORDER BY fYear"_s),
             (QStringList{u"2025|1|EARLIER CHANGED"_s, u"2026|1|CURRENT"_s}));
    QCOMPARE(lineRows(conn, u"1"_s, u"2025"_s), QStringList{u"1|11|75|1||0000000000"_s});
    QCOMPARE(lineRows(conn, u"1"_s, u"2026"_s).size(), 5);
    // The 2025 bill is the new line of 75 less the discount of 50 it was loaded with, so 25. The
    // 2026 bill stays at 550.
    QCOMPARE(rows(conn, u"SELECT fYear, BillFees FROM OutDoorProc ORDER BY fYear"_s),
             (QStringList{u"2025|25"_s, u"2026|550"_s}));
}

// A save that rewrote without checking that the visit row still exists could bring the deleted
// visit back, or leave lines and a header belonging to no visit.
void tst_visit_store::deletedVisitIsNotStoredAgain()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    const auto tables = outdoor::plainTables();
    const auto saved =
        outdoor::SaveOutDoorProcedure(conn, tables, samples::firstVisit(u"RAVI"_s), clerk);
    auto stored = outdoor::loadVisit(conn, tables, saved.numbers.identity());
    QVERIFY(stored);
    // Another workstation deletes the visit while this one shows it.
    db::run(conn, u"DELETE FROM OutDoor WHERE PatientCode = ?"_s, {saved.numbers.patientCode});
    // Counted after the deletion, which removed only the visit row and left its lines. The refused
    // save may neither delete nor add to them.
    const int lines = fixture.count(u"OutDoorProcBill"_s);

    stored->visit.patient.name = u"RAVI KUMAR"_s;
    try {
        outdoor::SaveOutDoorProcedure(conn, tables, stored->visit, clerk);
        QFAIL("a deleted visit was saved");
    } catch (const db::Error &error) {
        // The whole sentence is compared, so rewording the message in the save means changing it
        // here too.
        QCOMPARE(error.description(),
                 u"This visit was deleted at another workstation after it was loaded, so it was"
                 u" not saved. Nothing was written."_s);
    }
    QCOMPARE(fixture.count(u"OutDoor"_s), 0);
    QCOMPARE(fixture.count(u"OutDoorProcBill"_s), lines);
    QCOMPARE(fixture.count(u"Registration"_s), 1);
}

// Serials and patient codes are counted per table set, so the lab starts at 1 beside the plain
// visit's 1. Registrations come from one shared table, so the second patient gets code 2 whichever
// desk saves.
void tst_visit_store::labVisitUsesTheLabTablesAndSharesRegistrations()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    outdoor::SaveOutDoorProcedure(
        conn, outdoor::plainTables(), samples::firstVisit(u"PLAIN"_s), clerk);
    const auto lab = outdoor::SaveOutDoorProcedure(
        conn, outdoor::labTables(), samples::firstVisit(u"LAB"_s), clerk);

    QCOMPARE(lab.numbers.snoYear, u"1"_s);
    QCOMPARE(lab.numbers.patientCode, u"1"_s);
    QCOMPARE(lab.numbers.registrationCode, u"2"_s);
    for (const auto &table : {u"OutDoor"_s,
                              u"OutDoorProc"_s,
                              u"OutDoorInvestigationOnly"_s,
                              u"OutDoorProcInvestigationOnly"_s})
        QCOMPARE(fixture.count(table), 1);
    QCOMPARE(fixture.count(u"OutDoorProcBill"_s), 5);
    QCOMPARE(fixture.count(u"OutDoorProcBillInvestigationOnly"_s), 5);
    QCOMPARE(row(conn, u"SELECT Name, RegNo FROM OutDoorInvestigationOnly"_s), u"LAB|2"_s);
}

// The typed registration desk's look-ups over every year: a bill by its number or as the first
// of a patient's chain (the lowest number of the two), a returning patient by any bill number or
// by the registration number kept with the visits, and the browsing over every year's bills (Next
// within a calendar year). An older receipt form's bill, with no financial year, is none of them.
void tst_visit_store::billChainLookups()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    const auto tables = outdoor::allYearsTables();
    outdoor::SaveRules rules;
    rules.registersPatient = false;
    rules.firstVisitSerial = true;
    rules.billNoOnVisit = true;
    // Date and financial year are passed separately because the look-ups tell them apart. The name
    // also goes into the remarks, so a found remark shows which bill was picked and not just which
    // patient.
    const auto save = [&](const QString &name,
                          const QDate &date,
                          const QString &year,
                          const QString &regNo,
                          const std::optional<outdoor::SaveResult> &first = std::nullopt) {
        outdoor::Visit visit = samples::firstVisit(name, date);
        visit.registrationCode = regNo;
        visit.remarks = name;
        if (first) {
            // Old code and old serial are set together: they link the new bill to the patient's
            // first visit and to that visit's bill.
            visit.oldPatientCode = first->numbers.patientCode;
            visit.oldSnoYear = first->numbers.snoYear;
        }
        outdoor::SaveStamp stamp = clerk;
        stamp.currentYear = year;
        return outdoor::SaveOutDoorProcedure(conn, tables, visit, stamp, rules);
    };
    const auto asha = save(u"ASHA"_s, QDate(2025, 12, 20), u"2025"_s, u"R-1"_s);
    // Dated January 2026 but saved in financial year 2025, so a look-up by calendar year and one
    // by financial year give different answers for this bill.
    const auto ravi = save(u"RAVI"_s, QDate(2026, 1, 5), u"2025"_s, u"R-2"_s);
    const auto later = save(u"ASHA LATER"_s, QDate(2026, 6, 15), u"2026"_s, u"R-1"_s, asha);
    // A header alone, with no visit row. It points at bill 1, so it would join ASHA's chain if its
    // empty financial year did not keep it out.
    db::run(conn,
            u"INSERT INTO OutDoorProc (SnoYear, SnoOldYear, fYear, Year) VALUES"
            u" ('4', '1', '', '2026')"_s);
    // The serial runs on over the years: bills 1 and 2 belong to 2025, and the first bill of 2026
    // gets 3 instead of starting again at 1.
    QCOMPARE(later.numbers.snoYear, u"3"_s);

    // Gives an empty string when no bill is found, which is what the last two checks below expect.
    const auto billOf = [&](const QString &number) {
        const auto found = outdoor::findChainBill(conn, tables, number, true);
        return found ? found->patientCode : QString();
    };
    QCOMPARE(billOf(u"3"_s), later.numbers.patientCode);
    QCOMPARE(billOf(u"1"_s), asha.numbers.patientCode); // its own, lower than the chain's 3
    QCOMPARE(billOf(u"4"_s), QString());
    QCOMPARE(billOf(QString()), QString());

    const auto patientOf = [&](const QString &number, const QString &regNo) {
        const auto found = outdoor::findChainPatient(conn, tables, number, regNo);
        return found ? found->firstVisit.patientCode + u'|' + found->remarks : QString();
    };
    const QString first = asha.numbers.patientCode;
    // The two halves come from different bills: bill 3 is found and gives the remark, while the
    // patient code is that of the chain's first visit, bill 1.
    QCOMPARE(patientOf(u"3"_s, {}), first + u"|ASHA LATER"_s);
    QCOMPARE(patientOf({}, u"R-1"_s), first + u"|ASHA"_s);
    // Number 2 fits RAVI's bill and R-1 fits bills 1 and 3. The lowest of the three is 1, so ASHA
    // is found although the typed number was RAVI's.
    QCOMPARE(patientOf(u"2"_s, u"R-1"_s), first + u"|ASHA"_s); // the lowest bill of both
    QCOMPARE(patientOf(u"2"_s, {}), ravi.numbers.patientCode + u"|RAVI"_s);
    QCOMPARE(patientOf(u"4"_s, u"R-9"_s), QString());

    QCOMPARE(outdoor::getFirstBillNo(conn, tables), u"1"_s);
    QCOMPARE(outdoor::getLastBillNo(conn, tables), u"4"_s); // an older receipt's header too
    QCOMPARE(outdoor::getPreviousBillNo(conn, tables, 3), u"2"_s);
    // After 1, calendar year 2026 holds bills 2 and 3, and 2 is next. Going by financial year
    // would skip RAVI's bill and give 3.
    QCOMPARE(outdoor::getNextBillNo(conn, tables, 2026, 1), u"2"_s);
    // Bill 1 is the only one dated in 2025. RAVI's bill 2 must not be offered, although its
    // financial year is 2025.
    QCOMPARE(outdoor::getNextBillNo(conn, tables, 2025, 1), u"4"_s); // past the visits
}

// Codes 1 to 7 are filled first, so the new disease must take 8. Unlike the patient's name, its
// name is stored in the letters typed.
void tst_visit_store::newDiseaseIsAddedWithTheVisit()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    for (int code = 1; code <= 7; ++code)
        db::run(conn,
                u"INSERT INTO Disease (Code, Name) VALUES (?, ?)"_s,
                {QString::number(code), u"D%1"_s.arg(code)});
    outdoor::Visit visit = samples::firstVisit(u"RAVI"_s);
    visit.newDiseaseName = u"Typhoid"_s;
    const auto first = outdoor::SaveOutDoorProcedure(conn, outdoor::plainTables(), visit, clerk);
    QCOMPARE(first.diseaseCode, u"8"_s);
    QCOMPARE(row(conn, u"SELECT Name, Tag, UserCode FROM Disease WHERE Code = '8'"_s),
             u"Typhoid|0|0000000000"_s);

    // typed again, in other letters, by a desk whose list did not show it yet
    visit.newDiseaseName = u"TYPHOID"_s;
    // Saved through the lab tables to show that the disease list is shared by both desks: the name
    // matches regardless of case, and code 8 is used again.
    const auto second = outdoor::SaveOutDoorProcedure(conn, outdoor::labTables(), visit, clerk);
    QCOMPARE(second.diseaseCode, u"8"_s);
    QCOMPARE(fixture.count(u"Disease"_s), 8);
    // UNION ALL is needed, because a plain UNION would merge the two equal codes into a single
    // row.
    QCOMPARE(
        rows(
            conn,
            u"SELECT DiseaseCode FROM OutDoor UNION ALL SELECT DiseaseCode FROM OutDoorInvestigationOnly"_s),
        (QStringList{u"8"_s, u"8"_s}));
}

// The two flags pick the obstacle and the kind of save. The first and last rows fail in the middle
// of the lines, the second only once the lines are written.
void tst_visit_store::failedSaveLeavesNothingHalfWritten_data()
{
    QTest::addColumn<bool>("modify");
    QTest::addColumn<bool>("strayHeader");
    QTest::newRow("new visit, second line refused") << false << false;
    QTest::newRow("new visit, header refused after the lines") << false << true;
    QTest::newRow("modified visit, second line refused") << true << false;
}

void tst_visit_store::failedSaveLeavesNothingHalfWritten()
{
    QFETCH(bool, modify);
    QFETCH(bool, strayHeader);
    support::Fixture fixture;
    const auto conn = fixture.db();
    const auto tables = outdoor::plainTables();
    // Has to come before the obstacle is set up, since the trigger would refuse this visit's
    // second line as well.
    const auto saved =
        outdoor::SaveOutDoorProcedure(conn, tables, samples::firstVisit(u"SAVED"_s), clerk);
    // The new visit is due serial 2. As text "02" differs from "2", but the two are equal as
    // numbers, and the case relies on the header being refused for that.
    if (strayHeader) // a header row left behind under the next serial, written "02"
        db::run(conn,
                u"INSERT INTO OutDoorProc (SnoYear, fYear) VALUES (?, ?)"_s,
                {u"02"_s, u"2026"_s});
    else
        refuseSecondLine(conn);
    // Taken after the obstacle is in place, so the stray header belongs to the expected state and
    // is not mistaken for a leftover.
    const QStringList linesBefore = lineRows(conn, u"1"_s, u"2026"_s);
    const QStringList headersBefore =
        rows(conn, u"SELECT SnoYear, BillFees FROM OutDoorProc ORDER BY SnoYear"_s);

    outdoor::Visit visit = samples::firstVisit(u"FAILING"_s);
    if (modify) {
        visit = outdoor::loadVisit(conn, tables, saved.numbers.identity())->visit;
        visit.registrationCode.clear(); // would register the patient again
        visit.patient.name = u"FAILING"_s;
    }
    // Makes the failing save add a disease too, so the rollback has to reach beyond the visit's
    // own tables.
    visit.newDiseaseName = u"Typhoid"_s;
    QVERIFY_THROWS_EXCEPTION(db::Error, outdoor::SaveOutDoorProcedure(conn, tables, visit, clerk));

    // One row still named SAVED covers both kinds of save: no new visit was left behind, and the
    // renaming of the old one was undone.
    QCOMPARE(rows(conn, u"SELECT PatientCode, Name FROM OutDoor"_s), QStringList{u"1|SAVED"_s});
    QCOMPARE(lineRows(conn, u"1"_s, u"2026"_s), linesBefore);
    // lineRows looks at serial 1 only. The total also catches lines left behind under the serial
    // the failed visit had drawn.
    QCOMPARE(fixture.count(u"OutDoorProcBill"_s), linesBefore.size());
    QCOMPARE(rows(conn, u"SELECT SnoYear, BillFees FROM OutDoorProc ORDER BY SnoYear"_s),
             headersBefore);
    QCOMPARE(fixture.count(u"Registration"_s), 1);
    QCOMPARE(fixture.count(u"Disease"_s), 0);
}

// The server ends the program's connection between two saves (a restart, a broken network): the
// next save either fails cleanly, saying why, or succeeds after opening the connection again;
// the one after it succeeds. Every visit stored is whole.
void tst_visit_store::serverEndingTheConnectionBetweenSaves()
{
    if (!support::Fixture::postgres())
        QSKIP("an embedded database has no server connection to lose");
    support::Fixture fixture;
    const auto conn = fixture.db();
    const auto tables = outdoor::plainTables();
    outdoor::SaveOutDoorProcedure(conn, tables, samples::firstVisit(u"BEFORE"_s), clerk);
    // Comes after a completed save, so the connection is open and used when the server drops it,
    // and the program learns of the loss only at its next call.
    fixture.endServerSide(conn);

    // Lists the visits whose save returned. Comparing it with the table at the end catches both a
    // visit reported but lost and one stored although its save threw.
    QStringList stored{u"BEFORE"_s};
    try {
        outdoor::SaveOutDoorProcedure(conn, tables, samples::firstVisit(u"FIRST AFTER"_s), clerk);
        stored << u"FIRST AFTER"_s;
    } catch (const db::Error &error) {
        // Only a lost connection is an acceptable failure here; a different database error fails
        // the test and prints its text.
        QVERIFY2(error.isConnectionLost(), qPrintable(error.description()));
        QVERIFY(
            error.description().startsWith(u"The connection to the database server was lost: "_s));
    }
    // Outside any try block on purpose: by now the connection must work again, and an exception
    // here fails the test.
    outdoor::SaveOutDoorProcedure(conn, tables, samples::firstVisit(u"SECOND AFTER"_s), clerk);
    stored << u"SECOND AFTER"_s;

    // Codes are text, so VAL sorts them as numbers. That is the order in which they were drawn,
    // which matches the order of the list.
    QCOMPARE(rows(conn, u"SELECT Name FROM OutDoor ORDER BY VAL(PatientCode)"_s), stored);
    QCOMPARE(samples::faults(conn, tables), QStringList());
}

// The spoil word is matched in the chain of the test below. A new row needs a branch there as
// well, or the visit stays valid, is saved, and the test fails.
void tst_visit_store::valuesTheDatabaseWouldChangeAreRefused_data()
{
    QTest::addColumn<QString>("spoil"); // what the visit gets wrong
    QTest::addColumn<QString>("told");  // how the warning begins
    const QString text = u"The text "_s;
    const QString amount = u"The amount "_s;
    QTest::newRow("NUL in the name") << u"name"_s << text;
    QTest::newRow("NUL in the remark") << u"remark"_s << text;
    QTest::newRow("half a surrogate pair in the name") << u"surrogate"_s << text;
    // Given in full, while the other rows give only the opening words. Both work, because the test
    // checks how the message starts.
    const QString noDate = u"The date is not a valid date, so it cannot be stored. Enter the"
                           u" date again; nothing was saved."_s;
    QTest::newRow("no date") << u"date"_s << noDate;
    QTest::newRow("a year above 9999") << u"year 10000"_s << noDate;
    QTest::newRow("a year below 1") << u"year -1"_s << noDate;
    QTest::newRow("an amount of eighteen digits") << u"digits"_s << amount;
    QTest::newRow("the largest amount of the program") << u"largest"_s << amount;
    QTest::newRow("a bill larger than its lines") << u"sum"_s << amount;
}

// Text that one backend would cut and the other keep, an amount beyond what a money column keeps
// to the ten-thousandth, a date that is none: refused on both backends with a warning, before
// anything is written.
void tst_visit_store::valuesTheDatabaseWouldChangeAreRefused()
{
    QFETCH(QString, spoil);
    QFETCH(QString, told);
    support::Fixture fixture;
    const auto conn = fixture.db();
    outdoor::Visit visit = samples::firstVisit(u"RAVI"_s);
    // Builds a line that is valid except for its amount, so a refusal can only be about the
    // amount.
    const auto lineOf = [](core::Money amount) {
        return outdoor::ChargeLine{u"Dressing"_s, amount, u"11"_s, 1, {}};
    };
    // One thing is spoilt per case. 0xD83D is the first half of a surrogate pair without its
    // second, which has no valid UTF-8 form. In the "sum" case each line of 60,000,000,000 is
    // under the limit of 99,999,999,999.9999, but together they make 120,000,000,000, so checking
    // the lines one by one is not enough: the bill's total must be checked too.
    if (spoil == u"name")
        visit.patient.name = u"AB"_s + QChar(0) + u"CD"_s;
    else if (spoil == u"remark")
        visit.remarks = u"paid"_s + QChar(0);
    else if (spoil == u"surrogate")
        visit.patient.name = u"RAVI "_s + QChar(0xD83D);
    else if (spoil == u"date")
        visit.date = QDate();
    else if (spoil == u"year 10000")
        visit.date = QDate(10000, 1, 1);
    else if (spoil == u"year -1")
        visit.date = QDate(-1, 12, 31);
    else if (spoil == u"digits")
        visit.lines = {lineOf(*core::Money::fromText(u"12,345,678,901,234.5678"_s))};
    else if (spoil == u"largest")
        visit.lines = {lineOf(core::Money::fromUnits(std::numeric_limits<qint64>::max()))};
    else if (spoil == u"sum")
        visit.lines = {lineOf(core::Money::whole(60'000'000'000)),
                       lineOf(core::Money::whole(60'000'000'000))};

    try {
        outdoor::SaveOutDoorProcedure(conn, outdoor::plainTables(), visit, clerk);
        QFAIL("the visit was saved");
    } catch (const db::Error &error) {
        // Tells a refusal by the program from an error raised by the database, which could come
        // after rows had been sent.
        QVERIFY(error.isRefusedValue());
        QVERIFY2(error.description().startsWith(told), qPrintable(error.description()));
    }
    // The visit is the fixture's first, so the tables must still be empty, the registration's
    // included.
    for (const auto &table :
         {u"OutDoor"_s, u"OutDoorProc"_s, u"OutDoorProcBill"_s, u"Registration"_s}) {
        QCOMPARE(fixture.count(table), 0);
    }
}

void tst_visit_store::amountsAtTheEndsOfTheRangeLoadBackExactly()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    const core::Money largest = core::largestStoredAmount;
    // Pins the limit as text. If the constant changes, this line fails first and explains the
    // failures after it.
    QCOMPARE(largest.toString(), u"99999999999.9999"_s);
    outdoor::Visit visit = samples::firstVisit(u"RAVI"_s);
    // The sample's discount would be taken off the bill, and the header could then not hold the
    // largest amount itself.
    visit.discount = core::Money();
    // The middle line takes the first one back, so the total runs largest, 0, largest. Both ends
    // of the range are stored while the bill stays just within its limit; without the negative
    // line the sum would be refused.
    visit.lines = {{u"Dressing"_s, largest, u"11"_s, 1, {}},
                   {u"Refund"_s, -largest, u"12"_s, 1, {}},
                   {u"Dr. Sen"_s, largest, u"3"_s, 3, {}}};
    const auto saved = outdoor::SaveOutDoorProcedure(conn, outdoor::plainTables(), visit, clerk);

    const auto loaded = outdoor::loadVisit(conn, outdoor::plainTables(), saved.numbers.identity());
    QVERIFY(loaded);
    QCOMPARE(loaded->visit.lines.size(), 3);
    // Compared in whole units, so a loss in the last decimal place cannot hide behind rounding or
    // formatting.
    QCOMPARE(loaded->visit.lines.at(0).amount.units(), largest.units());
    QCOMPARE(loaded->visit.lines.at(1).amount.units(), -largest.units());
    auto header = db::run(conn, u"SELECT BillFees FROM OutDoorProc"_s);
    QVERIFY(header.next());
    QCOMPARE(core::moneyOrZero(header, 0).units(), largest.units());
}

// The lab's cash desk: nobody registered, the first visit's serial kept in SnoOldYear, no header
// without lines, the yearly serial past the headers of the year.
void tst_visit_store::cashReceiptRulesRegisterNobodyAndKeepTheFirstSerial()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    const auto tables = outdoor::cashReceiptTables();
    outdoor::SaveRules rules;
    rules.registersPatient = false;
    rules.headerNeedsLines = true;
    rules.firstVisitSerial = true;
    // A header without a visit, holding serial 4. Numbering that looked at the visits alone would
    // start at 1 and not at 5.
    db::run(conn, u"INSERT INTO OutDoorConsult (SnoYear, FYear) VALUES ('4', '2026')"_s);

    const auto first =
        outdoor::SaveOutDoorProcedure(conn, tables, samples::firstVisit(u"ONE"_s), clerk, rules);
    QCOMPARE(first.numbers.snoYear, u"5"_s);
    QCOMPARE(first.registrationNo, QString());
    outdoor::Visit later = samples::laterVisit(first, u"ONE"_s);
    // Hands on the serial of the first visit, which the header must keep in SnoOldYear while the
    // visit itself gets 6.
    later.oldSnoYear = first.numbers.snoYear;
    outdoor::SaveOutDoorProcedure(conn, tables, later, clerk, rules);
    outdoor::Visit empty = samples::firstVisit(u"NO LINES"_s);
    // Leaves the visit without a line worth storing. It must still be saved and numbered 7, only
    // without a header.
    empty.lines = {{}};
    outdoor::SaveOutDoorProcedure(conn, tables, empty, clerk, rules);

    QCOMPARE(fixture.count(u"Registration"_s), 0);
    // The LEFT JOIN keeps visit 7 in the result with an empty SnoOldYear; an inner join would drop
    // it and hide whether it was saved. The empty third column shows that no registration code was
    // stored, and the third visit, being a first one, has its own code 3 as old code.
    QCOMPARE(samples::rows(conn,
                           u"SELECT v.SnoYear, v.OldPatientCode, v.RegNo, h.SnoOldYear FROM OutDoor"
                           u" v LEFT JOIN OutDoorProc h ON h.SnoYear = v.SnoYear"
                           u" ORDER BY v.PatientCode"_s),
             (QStringList{u"5|1||5"_s, u"6|1||5"_s, u"7|3||"_s}));
}

// The class with Q_OBJECT is defined in a .cpp, so its moc file has to be included after it;
// without that the meta-object is missing and the program does not link.
HOSPITAL_TEST(tst_visit_store)
#include "tst_visit_store.moc"

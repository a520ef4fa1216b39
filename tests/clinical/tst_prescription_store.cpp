/*
 * Saves sample prescriptions with clinical::savePrescription into a database that each test sets
 * up for itself, then reads the tables back with plain SQL. The sample belongs to the return visit
 * P2 of a patient whose first visit is P1: check-ups, tests, findings and medicines are looked for
 * under P2, while diagnoses and advice are looked for under P1 whichever visit was saved. A
 * Fixture has to exist and addPatient has to run before the first save. Later tests save
 * repeatedly, make a save fail, or save from two threads, and compare what remains.
 */
#include "prescription_samples.h"

#include <clinical/prescription_store.h>
#include <core/session/globals.h>
#include <platform/db/error.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/workstation.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

// The prescription of a visit written to its eight tables: what each row holds, how the rows of
// a table are numbered, and a save that is whole or nothing.
class tst_prescription_store : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs the latter once
    // per newRow, so each row starts from a new Fixture.
    void rowsAreNumberedPerTable_data();
    void rowsAreNumberedPerTable();
    void followUpRow_data();
    void followUpRow();
    void marksTheVisitsOwnLines_data();
    void marksTheVisitsOwnLines();
    void returnVisitReplacesTheStandingItemsOnly();
    void failedSaveLeavesEveryRowAsItWas();
    void visitWithoutHeaderIsRefused();
    void medicinesAreHandedOverOnce();
    void patientSavedFromTwoVisitsAtOnceKeepsOneSet();
};

namespace {

// Returns the first column of every row as text, in query order; without an ORDER BY that order is
// up to the database. It runs on db::connection(), not on a database passed in, so callers create
// their Fixture first. A NULL reads as an empty string.
QStringList column(const QString &sql, const QVariantList &values = {})
{
    QStringList texts;
    auto rows = db::run(db::connection(), sql, values);
    while (rows.next())
        texts << rows.value(0).toString();
    return texts;
}

} // namespace

// Each select glues its columns into one text with ':' between them. In standard SQL a NULL part
// makes the whole text NULL, so "2:C2:" also shows that the empty result was stored as an empty
// string. The test appends " ORDER BY 1", so a select must not end in an ordering of its own, and
// the expected rows stand in text order.
void tst_prescription_store::rowsAreNumberedPerTable_data()
{
    QTest::addColumn<QString>("select");
    QTest::addColumn<QStringList>("rows");
    // Blank rows keep their place in the numbering and are not stored.
    QTest::newRow("check-ups from 1, an empty result stored")
        << u"SELECT slNo || ':' || DailyCheckUpCode || ':' || Result FROM presDailyCheckup"
           u" WHERE PatientCode = 'P2'"_s
        << QStringList{u"1:C1:120/80"_s, u"2:C2:"_s};
    // The gap from 1 to 3 is the blank grid row. The same test code may occur twice, and a quote
    // in a result is stored unchanged.
    QTest::newRow("tests by grid row, from 1")
        << u"SELECT SlNo || ':' || TestCode || ':' || Result || ':' || DiagCode FROM presTest"
           u" WHERE PatientCode = 'P2'"_s
        << QStringList{u"1:T1:11.2:L1"_s, u"3:T1:O'NEG:L1"_s};
    QTest::newRow("diagnoses from 0, under the first visit")
        << u"SELECT SlNo || ':' || DiagCode FROM presDiagnosis WHERE PatientCode = 'P1'"_s
        << QStringList{u"0:G1"_s, u"1:G2"_s, u"2:G3"_s};
    QTest::newRow("advice from 1, under the first visit")
        << u"SELECT SlNo || ':' || AdviceCode FROM presAdvice WHERE PatientCode = 'P1'"_s
        << QStringList{u"1:A1"_s, u"3:A2"_s};
    QTest::newRow("findings from 1")
        << u"SELECT SlNo || ':' || ExaminationCode || ':' || ExMainCode || ':' || ExSubCode"
           u" || ':' || FromWhen FROM presExamination WHERE PatientCode = 'P2'"_s
        << QStringList{u"1:101:1:11:SINCE 2 DAYS"_s, u"2:102:1:11:"_s};
    QTest::newRow("medicines from 1, days and total by their leading numbers")
        << u"SELECT SlNo || ':' || MedicineCode || ':' || WhenToTakeCode || ':' || Days || ':'"
           u" || TotalMedicine || ':' || HowToTakeCode FROM presMedicine WHERE PatientCode = 'P2'"_s
        << QStringList{u"1:M1:W1:5:10:"_s, u"2:M2:W1:3:0:"_s};
    // DISTINCT and UNION leave a single text only if all rows of both tables agree. The advice is
    // filed under P1 but carries the date of the visit being saved, 05 01 2025.
    QTest::newRow("the date and the user on every row")
        << u"SELECT DISTINCT DateDay || DateMonth || DateYear || UserName FROM presDailyCheckup"
           u" UNION SELECT DISTINCT DateDay || DateMonth || DateYear || UserName FROM presAdvice"_s
        << QStringList{u"05012025Administrator"_s};
}

void tst_prescription_store::rowsAreNumberedPerTable()
{
    QFETCH(QString, select);
    QFETCH(QStringList, rows);
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    clinical::savePrescription(fixture.db(), samples::fullPrescription());
    // Numbers read back as text differ by backend ("1" or "1.0"): compare them as numbers.
    QStringList stored = column(select + u" ORDER BY 1"_s);
    // "1.0:M1:W1:5.0:10.0:" becomes "1:M1:W1:5:10:". The second replace cuts ".0" anywhere in the
    // text, so a sample value must not contain it as a meaningful part.
    for (auto &row : stored)
        row.replace(u".0:"_s, u":"_s).replace(u".0"_s, u""_s);
    QCOMPARE(stored, rows);
}

// The expected text is day/month/year/days. Leading digits count, so "7 days" gives 7, and text
// without them gives 0. An invalid date leaves three empty parts, hence "///0".
void tst_prescription_store::followUpRow_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<QDate>("showAgain");
    QTest::addColumn<QString>("stored");
    QTest::newRow("7") << u"7"_s << QDate(2024, 6, 9) << u"09/06/2024/7"_s;
    QTest::newRow("7 days") << u"7 days"_s << QDate(2024, 6, 9) << u"09/06/2024/7"_s;
    QTest::newRow("empty, no date") << u""_s << QDate() << u"///0"_s;
    QTest::newRow("seven") << u"seven"_s << QDate() << u"///0"_s;
}

void tst_prescription_store::followUpRow()
{
    QFETCH(QString, days);
    QFETCH(QDate, showAgain);
    QFETCH(QString, stored);
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    auto p = samples::fullPrescription();
    p.daysText = days;
    p.showAgain = showAgain;
    clinical::savePrescription(fixture.db(), p);
    clinical::savePrescription(fixture.db(), p); // saved again: still one row
    auto row = db::run(fixture.db(),
                       u"SELECT ShowDateDay, ShowDateMonth, ShowDateYear, ShowDaysAfter FROM"
                       u" presOther WHERE PatientCode = 'P2'"_s);
    QVERIFY(row.next());
    // Going through a number makes a stored 7.0 print as "7", whatever form the backend returns.
    QCOMPARE(QStringList({db::text(row, 0),
                          db::text(row, 1),
                          db::text(row, 2),
                          QString::number(db::number(row, 3))})
                 .join(u'/'),
             stored);
    QVERIFY(!row.next());
}

// A doctor code of blanks counts as no doctor, and then the lines of every doctor on the visit are
// marked.
void tst_prescription_store::marksTheVisitsOwnLines_data()
{
    QTest::addColumn<QString>("doctor");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("the doctor's line only") << samples::doctor << QStringList{u"P2:D1"_s};
    QTest::newRow("no doctor: every line") << u"  "_s << QStringList{u"P2:D1"_s, u"P2:PR9"_s};
}

void tst_prescription_store::marksTheVisitsOwnLines()
{
    QFETCH(QString, doctor);
    QFETCH(QStringList, shown);
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    // The current year has a visit of the same serial number: its lines are not this visit's.
    samples::addVisit(fixture.db(), u"P9"_s, u"P9"_s, QDate(2026, 1, 2), u"3"_s, u"2026"_s);
    // With the current year set to that of P9, a save that looked lines up by serial number and
    // current year would mark P9's lines, and the P2-only lists would not match.
    core::globals().gstrCurrentYear = u"2026"_s;
    auto p = samples::fullPrescription();
    p.doctorCode = doctor;
    clinical::savePrescription(fixture.db(), p);
    QCOMPARE(column(u"SELECT PatientCode || ':' || ProcCode FROM OutDoorProcBill"
                    u" WHERE ShowedToDoctor = 1 ORDER BY 1"_s),
             shown);
}

// Diagnoses and advice form one set per patient, so the second save replaces them, and an empty
// advice list clears the advice. Check-ups and medicines belong to a visit: the two rows of each
// under P1 survive a save of P2.
void tst_prescription_store::returnVisitReplacesTheStandingItemsOnly()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    auto first = samples::fullPrescription();
    first.visitCode = samples::firstVisit;
    first.serial = u"7"_s;
    first.year = u"2024"_s;
    clinical::savePrescription(fixture.db(), first);
    auto back = samples::fullPrescription();
    back.diagnosisCodes = {u"G3"_s};
    back.adviceCodes = {};
    back.checkups = {};
    clinical::savePrescription(fixture.db(), back);
    QCOMPARE(column(u"SELECT DiagCode FROM presDiagnosis"_s), QStringList{u"G3"_s});
    QCOMPARE(fixture.count(u"presAdvice"_s), 0);
    QCOMPARE(fixture.count(u"presDailyCheckup"_s, u"PatientCode = 'P1'"_s), 2);
    QCOMPARE(fixture.count(u"presMedicine"_s, u"PatientCode = 'P1'"_s), 2);
    QCOMPARE(fixture.count(u"presDailyCheckup"_s, u"PatientCode = 'P2'"_s), 0);
}

void tst_prescription_store::failedSaveLeavesEveryRowAsItWas()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    auto before = samples::fullPrescription();
    clinical::savePrescription(fixture.db(), before);
    // The first save marked lines as shown. Clearing them here means a mark found at the end could
    // only come from the failed save.
    db::run(fixture.db(), u"UPDATE OutDoorProcBill SET ShowedToDoctor = 0"_s);
    // The medicines cannot be written: every table before them keeps its rows.
    const samples::TableAway away(fixture.db(), u"presMedicine"_s);
    // This version has no check-ups and one diagnosis. If part of the save stayed behind, the
    // counts below would be 0 and 1 instead of 2 and 3.
    auto after = samples::fullPrescription();
    after.checkups = {};
    after.diagnosisCodes = {u"G2"_s};
    QVERIFY_THROWS_EXCEPTION(db::Error, clinical::savePrescription(fixture.db(), after));
    QCOMPARE(fixture.count(u"presDailyCheckup"_s), 2);
    QCOMPARE(fixture.count(u"presDiagnosis"_s), 3);
    QCOMPARE(fixture.count(u"presOther"_s), 1);
    QCOMPARE(fixture.count(u"OutDoorProcBill"_s, u"ShowedToDoctor = 1"_s), 0);
}

void tst_prescription_store::visitWithoutHeaderIsRefused()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    db::run(fixture.db(), u"DELETE FROM OutDoorProc WHERE PatientCode = 'P2'"_s);
    // A diagnosis with a blank patient code is the bait: a save that carried on with an empty
    // first-visit code would delete or add to the rows under that code, and the count would no
    // longer be 1.
    db::run(fixture.db(),
            u"INSERT INTO presDiagnosis (DiagCode, PatientCode, SlNo) VALUES ('G1', '', 0)"_s);
    QVERIFY_THROWS_EXCEPTION(platform::Error,
                             clinical::savePrescription(fixture.db(), samples::fullPrescription()));
    QCOMPARE(fixture.count(u"presDiagnosis"_s), 1);
    QCOMPARE(fixture.count(u"presDailyCheckup"_s), 0);
    QCOMPARE(fixture.count(u"OutDoorProcBill"_s, u"ShowedToDoctor = 1"_s), 0);
}

// Saving again rewrites presMedicine, which stays at two rows, but presMedicineToDeductFromStock
// only grows, and only by lines not handed over before.
void tst_prescription_store::medicinesAreHandedOverOnce()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    auto p = samples::fullPrescription();
    p.giveMedicine = true;
    clinical::savePrescription(fixture.db(), p);
    clinical::savePrescription(fixture.db(), p);
    QCOMPARE(fixture.count(u"presMedicine"_s), 2);
    QCOMPARE(column(u"SELECT MedicineCode FROM presMedicineToDeductFromStock ORDER BY 1"_s),
             (QStringList{u"M1"_s, u"M2"_s}));
    // A line changed since is a new hand-over; the earlier one stays.
    p.medicines[0].total = u"20"_s;
    clinical::savePrescription(fixture.db(), p);
    // Three rows: M1 and M2 from the first save, and M1 again with its total of 20.
    QCOMPARE(fixture.count(u"presMedicineToDeductFromStock"_s), 3);
    // With giveMedicine off, even a changed line adds no hand-over.
    p.giveMedicine = false;
    p.medicines[1].total = u"5"_s;
    clinical::savePrescription(fixture.db(), p);
    QCOMPARE(fixture.count(u"presMedicineToDeductFromStock"_s), 3);
}

void tst_prescription_store::patientSavedFromTwoVisitsAtOnceKeepsOneSet()
{
    support::Fixture fixture;
    samples::addPatient(fixture.db());
    // Each visit saves its own set of diagnoses for the patient, over and over, and looks at
    // what is stored after each save: always one whole set, never a mixture of two.
    QAtomicInt mixed = 0;
    // Builds the work of one thread. The inner lambda copies the visit and the diagnoses, since
    // the references passed in do not outlive this call; only the counter is shared, and it is
    // atomic.
    const auto saving = [&mixed](const QString &visit, const QStringList &diagnoses) {
        return [=, &mixed](const QSqlDatabase &conn) {
            auto p = samples::fullPrescription();
            p.visitCode = visit;
            p.diagnosisCodes = diagnoses;
            p.adviceCodes = diagnoses.mid(0, 1);
            for (int i = 0; i < 40; ++i) {
                clinical::savePrescription(conn, p);
                const auto stored = db::scalar(conn,
                                               u"SELECT COUNT(*) FROM presDiagnosis"
                                               u" WHERE PatientCode = ?"_s,
                                               {samples::firstVisit});
                // Either size is right, because the other visit may have saved in between. Both
                // sets together would give 5, and a set removed but not yet rewritten 0. The
                // result is counted because a Qt Test macro would only return from this lambda.
                if (stored->toInt() != 2 && stored->toInt() != 3)
                    mixed.fetchAndAddRelaxed(1);
            }
        };
    };
    support::Workstation first(
        fixture.config(), u"first"_s, saving(samples::firstVisit, {u"G1"_s, u"G2"_s}));
    support::Workstation second(
        fixture.config(), u"second"_s, saving(samples::returnVisit, {u"G3"_s, u"G2"_s, u"G1"_s}));
    first.start();
    second.start();
    // Both threads must have ended before their failure texts, the counter and the final rows are
    // read.
    QVERIFY(first.wait(120000));
    QVERIFY(second.wait(120000));
    QCOMPARE(first.failure, QString());
    QCOMPARE(second.failure, QString());
    QCOMPARE(mixed.loadRelaxed(), 0);
    // Either visit may save last, so both sets are accepted, but only complete and in their own
    // order.
    const QStringList diagnoses = column(u"SELECT DiagCode FROM presDiagnosis ORDER BY SlNo"_s);
    QVERIFY2(diagnoses == (QStringList{u"G1"_s, u"G2"_s})
                 || diagnoses == (QStringList{u"G3"_s, u"G2"_s, u"G1"_s}),
             qPrintable(diagnoses.join(u',')));
    // Each save takes its first diagnosis code as its only advice, so G1 or G3 here shows that
    // advice and diagnoses come from the same save.
    QCOMPARE(column(u"SELECT AdviceCode FROM presAdvice"_s), diagnoses.mid(0, 1));
}

// A class with Q_OBJECT defined in a .cpp file needs its moc output included in that file, after
// the class.
HOSPITAL_TEST(tst_prescription_store)
#include "tst_prescription_store.moc"

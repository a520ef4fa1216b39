/*
 * Checks the functions that hand out outdoor numbers by filling tables with small hand-written
 * rows and comparing the next number with one worked out by hand. Each data row or plain test
 * builds its own fixture, inserts its rows through addRows and then reads them through a table
 * set: plain, lab, cash receipt, consultation or all years. The set decides which tables count and
 * whether the financial year matters, so the same rows can give different answers. The later tests
 * also draw the numbers as a save does and expect the values the single functions give.
 */
#include <outdoor/numbering_store.h>
#include <platform/db/error.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

// The next visit, registration and disease numbers: one more than the highest numeric value
// in their scope.
class tst_numbering_store : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs the latter once
    // per data row. Renaming only one of the two leaves QFETCH without its columns.
    void yearlySerialAndPatientCode_data();
    void yearlySerialAndPatientCode();
    void monthlySerial_data();
    void monthlySerial();
    void registrationAndDiseaseNumbers();
    void failedDrawIsAnError();
    void FindPatientDetailFromReg_data();
    void FindPatientDetailFromReg();
    void consultationSerialsCountTheOlderTables();
    void allYearsScope_data();
    void allYearsScope();
    void yearlyRegNoWithTheVisitNumbers_data();
    void yearlyRegNoWithTheVisitNumbers();
};

namespace {

// Rows written as "Table column=value column=value ...".
void addRows(const QSqlDatabase &conn, const QStringList &rows)
{
    for (const auto &row : rows) {
        // A blank separates the parts, so neither a table name nor a value may contain one. Part 0
        // is the table, which is why the loop below starts at 1.
        const QStringList parts = row.split(u' ');
        QStringList columns;
        QStringList marks;
        QVariantList values;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            // Only the first two pieces are used, so a value holding a second equals sign would be
            // cut there.
            const auto pair = parts.at(i).split(u'=');
            columns << pair.at(0);
            marks << u"?"_s;
            // A column written with nothing after the equals sign, or without the sign, is stored
            // as an empty string. The blank serials and blank year labels in the tests rely on
            // this.
            values << (pair.size() > 1 ? pair.at(1) : u""_s);
        }
        // Values are bound by position, so columns, marks and values must grow together in the
        // loop. They are bound as text, which lets a row hold serials such as 12A or 010; table
        // and column names go into the statement as written.
        db::run(conn,
                u"INSERT INTO "_s + parts.at(0) + u" ("_s + columns.join(u", "_s) + u") VALUES ("_s
                    + marks.join(u", "_s) + u")"_s,
                values);
    }
}

} // namespace

void tst_numbering_store::yearlySerialAndPatientCode_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("lab");
    QTest::addColumn<qint64>("yearly");  // in the financial year "2026"
    QTest::addColumn<qint64>("patient"); // over all years
    QTest::addColumn<qint64>("cash");    // the lab's cash desk's yearly serial

    QTest::newRow("empty tables") << QStringList{} << false << qint64(1) << qint64(1) << qint64(1);
    QTest::newRow("first visit of a new year, codes go on")
        << QStringList{u"OutDoor SnoYear=15 fYear=2025 PatientCode=15"_s} << false << qint64(1)
        << qint64(16) << qint64(1);
    // As text "9" sorts above "10" and the next number would be 10, already taken; by value the
    // highest is 10 and the next 11.
    QTest::newRow("numeric order, not text order")
        << QStringList{u"OutDoor SnoYear=9 fYear=2026 PatientCode=9"_s,
                       u"OutDoor SnoYear=10 fYear=2026 PatientCode=10"_s}
        << false << qint64(11) << qint64(11) << qint64(11);
    // The leading digits count: 12A gives 12 and so 13, 30B gives 30 and so 31. The blank row
    // counts 0 and neither fails nor changes the result.
    QTest::newRow("12A counts as 12, a blank as 0")
        << QStringList{u"OutDoor SnoYear=12A fYear=2026 PatientCode=30B"_s,
                       u"OutDoor SnoYear= fYear=2026 PatientCode="_s}
        << false << qint64(13) << qint64(31) << qint64(13);
    // The label 2026-27 does not equal 2026, so the row is outside the year and the serial is 1.
    // The patient code ignores the year, hence 4 + 1 = 5.
    QTest::newRow("financial year compared as its label")
        << QStringList{u"OutDoor SnoYear=4 fYear=2026-27 PatientCode=4"_s} << false << qint64(1)
        << qint64(5) << qint64(1);
    // The lab set reads OutDoorInvestigationOnly, giving 2 + 1 and 3 + 1. The cash desk reads the
    // plain visits even in a lab row: 5 + 1 = 6.
    QTest::newRow("lab visits count apart from plain ones")
        << QStringList{u"OutDoor SnoYear=5 fYear=2026 PatientCode=5"_s,
                       u"OutDoorInvestigationOnly SnoYear=2 fYear=2026 PatientCode=3"_s}
        << true << qint64(3) << qint64(4) << qint64(6);
    // The plain serial looks at the visits alone, 3 + 1 = 4. The cash desk takes the highest of 3,
    // 7 and 9 and gives 10; the receipt numbered 20 belongs to 2025 and is left out.
    QTest::newRow("the cash desk counts the headers and older receipts of the year")
        << QStringList{u"OutDoor SnoYear=3 fYear=2026 PatientCode=3"_s,
                       u"OutDoorProc SnoYear=7 fYear=2026"_s,
                       u"OutDoorConsult SnoYear=9 FYear=2026"_s,
                       u"OutDoorConsult SnoYear=20 FYear=2025"_s}
        << false << qint64(4) << qint64(4) << qint64(10);
}

void tst_numbering_store::yearlySerialAndPatientCode()
{
    QFETCH(QStringList, rows);
    QFETCH(bool, lab);
    QFETCH(qint64, yearly);
    QFETCH(qint64, patient);
    QFETCH(qint64, cash);
    // The function runs afresh for each data row, so a local fixture keeps the rows of one case
    // from raising the numbers of the next.
    support::Fixture fixture;
    addRows(fixture.db(), rows);
    const auto tables = lab ? outdoor::labTables() : outdoor::plainTables();
    QCOMPARE(outdoor::getMaxYearlySlNo(fixture.db(), tables, u"2026"_s), yearly);
    QCOMPARE(outdoor::getMaxPatientCode(fixture.db(), tables), patient);
    const auto cashTables = outdoor::cashReceiptTables();
    QCOMPARE(outdoor::getMaxYearlySlNo(fixture.db(), cashTables, u"2026"_s), cash);
    // The cash desk takes its patient code from the plain visits. In a lab row the patient column
    // holds the lab's code, so the expected value is read from the plain tables instead.
    QCOMPARE(outdoor::getMaxPatientCode(fixture.db(), cashTables),
             lab ? outdoor::getMaxPatientCode(fixture.db(), outdoor::plainTables()) : patient);
}

void tst_numbering_store::monthlySerial_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<qint64>("plain");
    QTest::addColumn<qint64>("lab");

    // March 2027 still goes with the label 2026, so the rows below carry fYear=2026 although the
    // calendar year is 2027.
    const QDate march(2027, 3, 10);
    QTest::newRow("nothing this month") << QStringList{} << march << qint64(1) << qint64(1);
    QTest::newRow("bill headers higher than the older receipts")
        << QStringList{u"OutDoorProc SnoYear=1 fYear=2026 Month=03 SnoMonth=4"_s,
                       u"OutDoorConsult SnoYear=1 FYear=2026 Month=03 SnoMonth=2"_s}
        << march << qint64(5) << qint64(1);
    // Month=3 and Month=03 are the same month, so the receipt counts: the higher of 4 and 9 is 9,
    // and the next is 10.
    QTest::newRow("older receipts higher")
        << QStringList{u"OutDoorProc SnoYear=1 fYear=2026 Month=03 SnoMonth=4"_s,
                       u"OutDoorConsult SnoYear=1 FYear=2026 Month=3 SnoMonth=9"_s}
        << march << qint64(10) << qint64(1);
    // The test passes the label 2026 for this date too, so the March row matches the year and is
    // kept out by its month alone.
    QTest::newRow("April counts April only")
        << QStringList{u"OutDoorProc SnoYear=1 fYear=2026 Month=03 SnoMonth=4"_s}
        << QDate(2027, 4, 1) << qint64(1) << qint64(1);
    // Here the month matches and the year does not. Together with the April case this shows that a
    // row must match both.
    QTest::newRow("March of another financial year")
        << QStringList{u"OutDoorProc SnoYear=1 fYear=2025 Month=03 SnoMonth=4"_s} << march
        << qint64(1) << qint64(1);
    QTest::newRow("May after last year's May starts again")
        << QStringList{u"OutDoorProc SnoYear=1 fYear=2025 Month=05 SnoMonth=8"_s,
                       u"OutDoorConsult SnoYear=1 FYear=2025 Month=05 SnoMonth=3"_s}
        << QDate(2026, 5, 10) << qint64(1) << qint64(1);
    // The lab takes 6 from its own headers and gives 7, untouched by the receipt's 9. The plain
    // desk takes the 9 and gives 10, untouched by the lab header.
    QTest::newRow("lab headers alone count for lab visits")
        << QStringList{u"OutDoorProcInvestigationOnly SnoYear=1 fYear=2026 Month=03 SnoMonth=6"_s,
                       u"OutDoorConsult SnoYear=1 FYear=2026 Month=03 SnoMonth=9"_s}
        << march << qint64(10) << qint64(7);
}

void tst_numbering_store::monthlySerial()
{
    QFETCH(QStringList, rows);
    QFETCH(QDate, date);
    QFETCH(qint64, plain);
    QFETCH(qint64, lab);
    support::Fixture fixture;
    addRows(fixture.db(), rows);
    // The year label is an argument of its own and is not worked out from the date, so a caller
    // must pass a label that fits the date.
    QCOMPARE(outdoor::getMaxMonthlySlNo(fixture.db(), outdoor::plainTables(), u"2026"_s, date),
             plain);
    QCOMPARE(outdoor::getMaxMonthlySlNo(fixture.db(), outdoor::labTables(), u"2026"_s, date), lab);
    // The lab's cash desk numbers its months as the outdoor desk does.
    QCOMPARE(
        outdoor::getMaxMonthlySlNo(fixture.db(), outdoor::cashReceiptTables(), u"2026"_s, date),
        plain);
}

// Registration codes and numbers run over all years and both desks; disease codes over the
// disease master.
void tst_numbering_store::registrationAndDiseaseNumbers()
{
    support::Fixture fixture;
    QCOMPARE(outdoor::getNextRegistrationCode(fixture.db()), 1);
    QCOMPARE(outdoor::getNextRegistrationNo(fixture.db()), 1);
    QCOMPARE(outdoor::getMaxDiseaseCode(fixture.db()), u"1"_s);

    // The highest code, 12, and the highest number, 10, stand on different rows and in different
    // years. The results 13 and 11 therefore show that each column is searched by itself and over
    // all years.
    addRows(fixture.db(),
            {u"Registration Code=9 RegistrationNo=10 fYear=2025"_s,
             u"Registration Code=12 RegistrationNo=9 fYear=2026"_s});
    for (int code = 1; code <= 7; ++code)
        addRows(fixture.db(), {u"Disease Code=%1 Name=D%1"_s.arg(code)});
    QCOMPARE(outdoor::getNextRegistrationCode(fixture.db()), 13);
    QCOMPARE(outdoor::getNextRegistrationNo(fixture.db()), 11);
    QCOMPARE(outdoor::getMaxDiseaseCode(fixture.db()), u"8"_s);
}

// A number that cannot be read stops the save; it never becomes 0.
void tst_numbering_store::failedDrawIsAnError()
{
    support::Fixture fixture;
    // Tables that do not exist make the queries fail. The error has to reach the caller, because a
    // fallback to 1 would look like the first number of an empty table.
    const outdoor::VisitTables missing{
        u"NoSuchVisit"_s, u"NoSuchHeader"_s, u"NoSuchLines"_s, {}, {}};
    QVERIFY_THROWS_EXCEPTION(db::Error,
                             outdoor::getMaxYearlySlNo(fixture.db(), missing, u"2026"_s));
    QVERIFY_THROWS_EXCEPTION(db::Error, outdoor::getMaxPatientCode(fixture.db(), missing));
    QVERIFY_THROWS_EXCEPTION(
        db::Error, outdoor::getMaxMonthlySlNo(fixture.db(), missing, u"2026"_s, QDate(2026, 6, 1)));
}

void tst_numbering_store::FindPatientDetailFromReg_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("found");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("fYear");
    QTest::addColumn<QString>("snoYear");

    using Found = outdoor::RegisteredPatient::Found;
    // The typed 15 is trimmed and matched to RegistrationNo, which gives registration code 5. The
    // visits hold that code in RegNo, not the number 15. Of the two visits with RegNo 5, patient
    // code 10 wins, so the answer is serial 3 of 2025 although the other visit lies in a later
    // year.
    QTest::newRow("number with blanks around it")
        << u"  15 "_s << int(Found::Visit) << u"5"_s << u"2025"_s << u"3"_s;
    // The typed number is compared as text, unlike the serials, so 015 does not find 15.
    QTest::newRow("leading zero is another number")
        << u"015"_s << int(Found::Nothing) << QString() << QString() << QString();
    // Number 16 leads to code 6, whose only visit is in the lab table. The plain set does not read
    // that table, so the code comes back with an empty year and serial.
    QTest::newRow("registered without a visit")
        << u"16"_s << int(Found::RegistrationOnly) << u"6"_s << QString() << QString();
    QTest::newRow("no such registration")
        << u"99"_s << int(Found::Nothing) << QString() << QString() << QString();
}

void tst_numbering_store::FindPatientDetailFromReg()
{
    QFETCH(QString, typed);
    QFETCH(int, found);
    QFETCH(QString, code);
    QFETCH(QString, fYear);
    QFETCH(QString, snoYear);
    support::Fixture fixture;
    // The latest visit is the one with the highest patient code by number: 10, not 9.
    addRows(fixture.db(),
            {u"Registration Code=5 RegistrationNo=15"_s,
             u"Registration Code=6 RegistrationNo=16"_s,
             u"OutDoor SnoYear=8 fYear=2026 PatientCode=9 RegNo=5"_s,
             u"OutDoor SnoYear=3 fYear=2025 PatientCode=10 RegNo=5"_s,
             u"OutDoorInvestigationOnly SnoYear=1 fYear=2026 PatientCode=1 RegNo=6"_s});
    const auto result =
        outdoor::FindPatientDetailFromReg(fixture.db(), outdoor::plainTables(), typed);
    QCOMPARE(int(result.found), found);
    QCOMPARE(result.registrationCode, code);
    QCOMPARE(result.fYear, fYear);
    QCOMPARE(result.snoYear, snoYear);
}

// The consultation desk's yearly serial counts its visits, its bill headers and the older
// consultation receipts of the year; its monthly serial the last two; a save draws the same.
void tst_numbering_store::consultationSerialsCountTheOlderTables()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    const auto tables = outdoor::consultationTables();
    const QDate june(2026, 6, 15);
    QCOMPARE(outdoor::getMaxYearlySlNo(conn, tables, u"2026"_s), qint64(1));
    addRows(conn,
            {u"OutDoorC SnoYear=3 FYear=2026 PatientCode=40"_s,
             u"OutDoorConsult SnoYear=8 FYear=2026 Month=06 SnoMonth=5"_s,
             u"OutDoorConsult SnoYear=30 FYear=2025 Month=06 SnoMonth=9"_s,
             u"OutDoorProcC SnoYear=6 FYear=2026 Month=06 SnoMonth=2"_s});
    // The visit has 3, the receipt 8 and the header 6, so the next is 9; the receipt numbered 30
    // is of 2025. The monthly serial below takes the higher of 5 and 2.
    QCOMPARE(outdoor::getMaxYearlySlNo(conn, tables, u"2026"_s), qint64(9));
    QCOMPARE(outdoor::getMaxMonthlySlNo(conn, tables, u"2026"_s, june), qint64(6));
    QCOMPARE(outdoor::getMaxPatientCode(conn, tables), qint64(41));
    // This header raises the yearly serial to 13, but its monthly 7 belongs to May, so June still
    // draws 6.
    addRows(conn, {u"OutDoorProcC SnoYear=12 FYear=2026 Month=05 SnoMonth=7"_s});
    db::Transaction transaction(conn);
    const auto drawn = outdoor::drawNumbers(conn, tables, u"2026"_s, june, false, true);
    QCOMPARE(drawn.snoYear, qint64(13));
    QCOMPARE(drawn.snoMonth, qint64(6));
    QCOMPARE(drawn.patientCode, qint64(41));
}

void tst_numbering_store::allYearsScope_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<qint64>("yearly");
    QTest::addColumn<qint64>("monthly");
    QTest::addColumn<qint64>("patient");

    const QDate march(2027, 3, 10);
    QTest::newRow("empty tables") << QStringList{} << march << qint64(1) << qint64(1) << qint64(1);
    // The 15 of 2025 outranks the 3 of 2026, so the next is 16 where a yearly scope would give 4.
    QTest::newRow("yearly runs on across a new financial year")
        << QStringList{u"OutDoor SnoYear=15 fYear=2025 PatientCode=15"_s,
                       u"OutDoor SnoYear=3 fYear=2026 PatientCode=16"_s}
        << march << qint64(16) << qint64(1) << qint64(17);
    QTest::newRow("highest of visits, receipts and headers: 40, 52, 47 give 53")
        << QStringList{u"OutDoor SnoYear=40 fYear= PatientCode=1"_s,
                       u"OutDoorConsult SnoYear=52 FYear="_s,
                       u"OutDoorProc SnoYear=47 fYear=2024"_s}
        << march << qint64(53) << qint64(1) << qint64(2);
    // A12 has no leading digits and counts 0, so the 12 of 12A decides and the next is 13.
    QTest::newRow("A12 counts 0, 12A counts 12")
        << QStringList{u"OutDoorConsult SnoYear=A12 FYear="_s, u"OutDoorProc SnoYear=12A fYear="_s}
        << march << qint64(13) << qint64(1) << qint64(1);
    // The 30 of 2024 and the 12 of a blank year both count as March, giving 31, while the 50 of
    // April does not. The yearly serial ignores the month: 3 + 1 = 4.
    QTest::newRow("March counts March of every year")
        << QStringList{u"OutDoorConsult SnoYear=1 FYear=2024 Month=03 SnoMonth=30"_s,
                       u"OutDoorProc SnoYear=2 fYear= Month=3 SnoMonth=12"_s,
                       u"OutDoorProc SnoYear=3 fYear=2026 Month=04 SnoMonth=50"_s}
        << march << qint64(4) << qint64(31) << qint64(1);
    // The visit's monthly 70 is not read, so the month starts at 1, yet its yearly serial counts
    // and gives 2.
    QTest::newRow("the visits' monthly serials do not count")
        << QStringList{u"OutDoor SnoYear=1 fYear=2026 Month=03 SnoMonth=70 PatientCode=1"_s}
        << march << qint64(2) << qint64(1) << qint64(2);
}

// Numbered over every year: the serials ignore the financial year label, yet a save draws them
// as every scope does.
void tst_numbering_store::allYearsScope()
{
    QFETCH(QStringList, rows);
    QFETCH(QDate, date);
    QFETCH(qint64, yearly);
    QFETCH(qint64, monthly);
    QFETCH(qint64, patient);
    support::Fixture fixture;
    const auto conn = fixture.db();
    addRows(conn, rows);
    const auto tables = outdoor::allYearsTables();
    // Both a filled and an empty label must give the same numbers. The draw below uses 2027, which
    // no row carries, so a year filter slipping in would show as serials of 1.
    for (const QString &label : {u"2026"_s, QString()}) {
        QCOMPARE(outdoor::getMaxYearlySlNo(conn, tables, label), yearly);
        QCOMPARE(outdoor::getMaxMonthlySlNo(conn, tables, label, date), monthly);
    }
    QCOMPARE(outdoor::getMaxPatientCode(conn, tables), patient);
    db::Transaction transaction(conn);
    const auto drawn = outdoor::drawNumbers(conn, tables, u"2027"_s, date, false, true);
    QCOMPARE(drawn.snoYear, yearly);
    QCOMPARE(drawn.snoMonth, monthly);
    QCOMPARE(drawn.patientCode, patient);
}

void tst_numbering_store::yearlyRegNoWithTheVisitNumbers_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<qint64>("regNo");   // in the financial year "2026"
    QTest::addColumn<qint64>("yearly");  // over the year's visits, headers and older receipts
    QTest::addColumn<qint64>("monthly"); // June 2026
    QTest::addColumn<qint64>("patient"); // over all years

    QTest::newRow("empty tables") << QStringList{} << qint64(1) << qint64(1) << qint64(1)
                                  << qint64(1);
    // RegNo 31 and the serials 40 and 41 belong to 2025, so all three start at 1 again, while
    // patient code 90 goes on to 91.
    QTest::newRow("a new year starts the numbers again, the codes go on")
        << QStringList{u"OutDoor SnoYear=40 fYear=2025 PatientCode=90 RegNo=31"_s,
                       u"OutDoorProc SnoYear=41 fYear=2025 Month=06 SnoMonth=8"_s}
        << qint64(1) << qint64(1) << qint64(1) << qint64(91);
    // RegNo 010 counts as 10, so the next is 11. The yearly serial follows the header's 14 to 15,
    // the monthly one the receipt's 6 to 7, and the patient code 11 to 12.
    QTest::newRow("numbers by value, the highest of the three tables")
        << QStringList{u"OutDoor SnoYear=9 fYear=2026 PatientCode=9 RegNo=9"_s,
                       u"OutDoor SnoYear=10 fYear=2026 PatientCode=10 RegNo=10"_s,
                       u"OutDoor SnoYear=11 fYear=2026 PatientCode=11 RegNo=010"_s,
                       u"OutDoorProc SnoYear=14 fYear=2026 Month=06 SnoMonth=4"_s,
                       u"OutDoorConsult SnoYear=12 FYear=2026 Month=06 SnoMonth=6"_s}
        << qint64(11) << qint64(15) << qint64(7) << qint64(12);
    // The receipt lifts the yearly serial to 21 but leaves the registration number at 2 + 1 = 3.
    // Its monthly 3 is of May, so June starts at 1.
    QTest::newRow("an older receipt above the visits")
        << QStringList{u"OutDoor SnoYear=2 fYear=2026 PatientCode=2 RegNo=2"_s,
                       u"OutDoorConsult SnoYear=20 FYear=2026 Month=05 SnoMonth=3"_s}
        << qint64(3) << qint64(21) << qint64(1) << qint64(3);
}

// Where patients are numbered afresh every year, a new patient's visit draws the next number of
// the year with the serials of the year's three tables and the code of all years; the number a
// desk shows before the save is the same.
void tst_numbering_store::yearlyRegNoWithTheVisitNumbers()
{
    QFETCH(QStringList, rows);
    QFETCH(qint64, regNo);
    QFETCH(qint64, yearly);
    QFETCH(qint64, monthly);
    QFETCH(qint64, patient);
    support::Fixture fixture;
    const auto conn = fixture.db();
    addRows(conn, rows);
    const auto tables = outdoor::cashReceiptTables();
    // The number shown to the desk is read before the draw, so both see the same rows.
    QCOMPARE(outdoor::getMaxRegNo(conn, u"2026"_s), regNo);
    db::Transaction transaction(conn);
    const auto drawn =
        outdoor::drawNumbers(conn, tables, u"2026"_s, QDate(2026, 6, 15), false, true, {}, true);
    QCOMPARE(drawn.regNo, regNo);
    QCOMPARE(drawn.snoYear, yearly);
    QCOMPARE(drawn.snoMonth, monthly);
    QCOMPARE(drawn.patientCode, patient);
    // Numbering by year leaves the registration code at 0; only regNo is drawn for the patient
    // here.
    QCOMPARE(drawn.registrationCode, qint64(0));
}

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
HOSPITAL_TEST(tst_numbering_store)
#include "tst_numbering_store.moc"

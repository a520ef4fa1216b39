/*
 * Runs data-driven checks against the database that support::Fixture opens, on PostgreSQL or on
 * the embedded database. One check writes two rows that agree in part of their values and expects
 * the second to be taken or refused. The other asks for the plan of a query and expects an indexed
 * search in it. Each case builds its own Fixture, and the row counts rest on the table being empty
 * at that point. A new rule or lookup is covered by adding a data row, as the test bodies hold no
 * table names.
 */
#include <platform/db/error.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/schema_checks.h>

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

// The logical keys of the visit, stay and document tables are the database's own, and the
// lookups that run on years of data are served by an index.
class tst_outdoor_schema : public QObject
{
    Q_OBJECT

private slots:
    void secondRowWithTheSameKey_data();
    void secondRowWithTheSameKey();
    void lookupUsesAnIndex_data();
    void lookupUsesAnIndex();
};

// The values in first and second are matched to columns by position, so the three lists of a case
// must have the same length and order. The case name tells which key is meant; the other values
// are chosen so that no second key can explain a refusal.
void tst_outdoor_schema::secondRowWithTheSameKey_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QVariantList>("first");
    QTest::addColumn<QVariantList>("second");
    QTest::addColumn<bool>("refused");

    const QStringList visit{u"SnoYear"_s, u"fYear"_s, u"PatientCode"_s};
    QTest::newRow("visit serial twice in a year")
        << u"OutDoor"_s << visit << QVariantList{u"7"_s, u"2026"_s, u"1"_s}
        << QVariantList{u"7"_s, u"2026"_s, u"2"_s} << true;
    // "7" and "07" differ as text, so a unique key on the bare column would take both. The refusal
    // expected here needs a key that compares the serial by its value.
    QTest::newRow("visit serial written with a leading zero")
        << u"OutDoor"_s << visit << QVariantList{u"7"_s, u"2026"_s, u"1"_s}
        << QVariantList{u"07"_s, u"2026"_s, u"2"_s} << true;
    QTest::newRow("visit serial again in the next year")
        << u"OutDoor"_s << visit << QVariantList{u"7"_s, u"2026"_s, u"1"_s}
        << QVariantList{u"7"_s, u"2027"_s, u"2"_s} << false;
    // Serial and year both differ here, which leaves PatientCode 5 as the one possible cause of
    // the refusal: the code must be unique by itself, not per year.
    QTest::newRow("visit code twice over the years")
        << u"OutDoor"_s << visit << QVariantList{u"7"_s, u"2026"_s, u"5"_s}
        << QVariantList{u"1"_s, u"2027"_s, u"5"_s} << true;
    QTest::newRow("lab visit serial twice in a year")
        << u"OutDoorInvestigationOnly"_s << visit << QVariantList{u"3"_s, u"2026"_s, u"1"_s}
        << QVariantList{u"3"_s, u"2026"_s, u"2"_s} << true;
    QTest::newRow("dental visit code twice")
        << u"DentalOutDoor"_s << visit << QVariantList{u"3"_s, u"2026"_s, u"1"_s}
        << QVariantList{u"4"_s, u"2026"_s, u"1"_s} << true;
    QTest::newRow("consultation visit serial twice in a year")
        << u"OutDoorC"_s << QStringList{u"SnoYear"_s, u"FYear"_s, u"PatientCode"_s}
        << QVariantList{u"3"_s, u"2026"_s, u"1"_s} << QVariantList{u"3"_s, u"2026"_s, u"2"_s}
        << true;
    QTest::newRow("bill header twice for a visit")
        << u"OutDoorProc"_s << QStringList{u"SnoYear"_s, u"fYear"_s}
        << QVariantList{u"7"_s, u"2026"_s} << QVariantList{u"7"_s, u"2026"_s} << true;
    QTest::newRow("bill line number twice in a visit")
        << u"OutDoorProcBill"_s << QStringList{u"SnoYear"_s, u"fYear"_s, u"SlNo"_s}
        << QVariantList{u"7"_s, u"2026"_s, 1} << QVariantList{u"7"_s, u"2026"_s, 1} << true;
    // The codes 1 and 2 differ, so the clash has to come from registration number 10 alone.
    QTest::newRow("registration number twice")
        << u"Registration"_s << QStringList{u"Code"_s, u"RegistrationNo"_s}
        << QVariantList{u"1"_s, u"10"_s} << QVariantList{u"2"_s, u"10"_s} << true;
    QTest::newRow("outdoor refund number twice in a year")
        << u"OutDoorRefund"_s << QStringList{u"SlNo"_s, u"FYear"_s}
        << QVariantList{u"1"_s, u"2026"_s} << QVariantList{u"1"_s, u"2026"_s} << true;

    const QStringList stay{u"Code"_s, u"IPDNo"_s, u"Year"_s};
    QTest::newRow("IPD number twice in a year")
        << u"Indoor"_s << stay << QVariantList{u"1"_s, u"4"_s, u"2026"_s}
        << QVariantList{u"2"_s, u"4"_s, u"2026"_s} << true;
    QTest::newRow("IPD number again in the next year")
        << u"Indoor"_s << stay << QVariantList{u"1"_s, u"4"_s, u"2026"_s}
        << QVariantList{u"2"_s, u"4"_s, u"2027"_s} << false;
    // The counterpart of the IPD cases: numbers 4 and 5 differ within 2026, so the refusal must
    // come from the repeated Code.
    QTest::newRow("stay code twice")
        << u"Indoor"_s << stay << QVariantList{u"1"_s, u"4"_s, u"2026"_s}
        << QVariantList{u"1"_s, u"5"_s, u"2026"_s} << true;
    QTest::newRow("indoor bill number twice in a year")
        << u"IndoorBill"_s << QStringList{u"BillNo"_s, u"Year"_s} << QVariantList{u"9"_s, u"2026"_s}
        << QVariantList{u"9"_s, u"2026"_s} << true;
    QTest::newRow("indoor receipt number twice in a year")
        << u"IndoorReceipt"_s << QStringList{u"ReceiptNo"_s, u"Year"_s}
        << QVariantList{u"9"_s, u"2026"_s} << QVariantList{u"9"_s, u"2026"_s} << true;
    QTest::newRow("indoor refund number again in the next year")
        << u"IndoorRefund"_s << QStringList{u"Code"_s, u"Year"_s} << QVariantList{u"9"_s, u"2026"_s}
        << QVariantList{u"9"_s, u"2027"_s} << false;
    // Must stay accepted: a unique key on PatientCode and SlNo would reject the second row, which
    // differs from the first in Qty alone.
    QTest::newRow("medicine row twice under one serial of a prescription")
        << u"presMedicine"_s << QStringList{u"PatientCode"_s, u"SlNo"_s, u"Qty"_s}
        << QVariantList{u"7"_s, 3, u"10"_s} << QVariantList{u"7"_s, 3, u"20"_s} << false;
}

// Inserts both rows, then checks the outcome twice: by whether the second insert threw, and by the
// number of rows left in the table.
void tst_outdoor_schema::secondRowWithTheSameKey()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    QFETCH(QVariantList, first);
    QFETCH(QVariantList, second);
    QFETCH(bool, refused);

    support::Fixture fixture;
    // Kept outside the try block, so that a failure of the first row is not mistaken for the
    // expected refusal of the second.
    support::insertRow(fixture.db(), table, columns, first);
    try {
        support::insertRow(fixture.db(), table, columns, second);
        QVERIFY2(!refused, "the database took a second row with the same key");
    } catch (const db::Error &error) {
        QVERIFY2(refused, qPrintable(error.description()));
        // A wrong column name or a missing value would raise db::Error too; the refusal counts
        // when it is a uniqueness violation.
        QVERIFY(error.isUniqueViolation());
    }
    QCOMPARE(fixture.count(table), refused ? 1 : 2);
}

void tst_outdoor_schema::lookupUsesAnIndex_data()
{
    QTest::addColumn<QString>("sql");

    // The condition is on the joined text, so indexes on the separate columns cannot serve it; the
    // index has to be on this same expression.
    QTest::newRow("day's outdoor bill headers")
        << u"SELECT SnoYear, BillFees FROM OutDoorProc WHERE Year||Month||Day = ?"_s;
    // Joined text follows the calendar as long as month and day have two digits: 20260131 sorts
    // before 20260201, whereas 2026131 would not.
    QTest::newRow("lab bill headers of a date range")
        << u"SELECT SnoYear, BillFees FROM OutDoorProcInvestigationOnly"
           u" WHERE Year||Month||Day BETWEEN ? AND ?"_s;
    // As text "9" sorts above "10", so the maximum is taken over VAL(SnoYear), and the index must
    // hold that expression together with the year.
    QTest::newRow("next yearly serial")
        << u"SELECT MAX(VAL(SnoYear)) FROM OutDoor WHERE fYear = ?"_s;
    QTest::newRow("next monthly serial")
        << u"SELECT MAX(VAL(SnoMonth)) FROM OutDoorProc WHERE fYear = ? AND VAL(Month) = ?"_s;
    // Without a WHERE this can still be a search: both databases answer a lone MAX by going
    // straight to the end of an index on the expression.
    QTest::newRow("next yearly serial over all years")
        << u"SELECT MAX(VAL(SnoYear)) FROM OutDoorProc"_s;
    QTest::newRow("next monthly serial over all years")
        << u"SELECT MAX(VAL(SnoMonth)) FROM OutDoorConsult WHERE VAL(Month) = ?"_s;
    // Both halves of the UNION need an index, since a full read in either one fails the check.
    QTest::newRow("older receipts of a patient")
        << u"SELECT SnoYear FROM OutDoorProc WHERE FYear = '' AND SnoOldYear = ?"
           u" UNION SELECT SnoYear FROM OutDoorConsult WHERE FYear = '' AND SnoOldYear = ?"_s;
    QTest::newRow("a patient's chain of bills over all years")
        << u"SELECT Year, Month, Day FROM OutDoorProc WHERE VAL(SnoOldYear) = ?"_s;
    QTest::newRow("an earlier bill's lines over all years")
        << u"SELECT 1 FROM OutDoorProcBill WHERE VAL(SnoYear) = ? AND TypeCode = 7"_s;
    QTest::newRow("a bill, or the first of its chain")
        << u"SELECT PatientCode FROM OutDoorProc WHERE SnoYear = ? AND fYear <> ''"
           u" UNION SELECT PatientCode FROM OutDoorProc WHERE SnoOldYear = ? AND fYear <> ''"_s;
    QTest::newRow("patient's earlier visits")
        << u"SELECT PatientCode FROM OutDoorProc WHERE OldPatientCode = ?"_s;
    QTest::newRow("open stay in a bed")
        << u"SELECT Code FROM Indoor WHERE Bed = ? AND DateDiscYear = ''"_s;
    QTest::newRow("open stay in a bed, discharge date joined")
        << u"SELECT Code FROM Indoor"
           u" WHERE Bed = ? AND TRIM(DateDiscDate||DateDiscMonth||DateDiscYear) = ''"_s;
    // The LEFT JOIN keeps a stay whose Room has no match, and the lookup in Room has to avoid a
    // full read as well.
    QTest::newRow("patients in hospital now")
        << u"SELECT i.Code, r.Name FROM Indoor i LEFT JOIN Room r ON r.Code = i.Room"
           u" WHERE TRIM(i.DateDiscDate) = '' ORDER BY i.Name, i.Code"_s;
    QTest::newRow("next IPD number") << u"SELECT MAX(VAL(IPDNo)) FROM Indoor WHERE Year = ?"_s;
    QTest::newRow("day's indoor receipts")
        << u"SELECT ReceiptNo FROM IndoorReceipt"
           u" WHERE ReceiptDateYear||ReceiptDateMonth||ReceiptDateDay = ?"_s;
}

void tst_outdoor_schema::lookupUsesAnIndex()
{
    QFETCH(QString, sql);
    support::Fixture fixture;
    // The query goes in with its placeholders unfilled: what is examined is the plan, not a
    // result.
    const QStringList plan = support::queryPlan(fixture.db(), sql);
    const QString shown = plan.join(u" | "_s);
    if (support::Fixture::postgres()) {
        QVERIFY2(!shown.contains(u"Seq Scan"_s), qPrintable(shown));
        // Lack of a Seq Scan is not enough, because PostgreSQL can also walk a whole index; Index
        // Cond shows that the index narrows the search.
        QVERIFY2(shown.contains(u"Index Cond"_s), qPrintable(shown));
    } else {
        static const QRegularExpression search(u"^SEARCH \\w+ USING (COVERING )?INDEX"_s);
        // SQLite also begins a step with SCAN when it reads an index from end to end, so that is
        // refused too. Steps for sorting or for a UNION start with other words and pass.
        for (const auto &step : plan)
            QVERIFY2(!step.startsWith(u"SCAN"_s), qPrintable(shown));
        // One matching step is enough here, as the loop above has already ruled out scans in the
        // rest.
        QVERIFY2(!plan.filter(search).isEmpty(), qPrintable(shown));
    }
}

HOSPITAL_TEST(tst_outdoor_schema)
#include "tst_outdoor_schema.moc"

/*
 * Checks the scratch tables through their free functions: lines are appended, then read back,
 * renumbered, summed, emptied or spooled, and the result is compared with what was written. The
 * rule under most of these checks is that rows come back in the order they were appended, so the
 * tests compare whole columns by position. Each test builds its own fixture and shares no state
 * with the others. Round trips are only counted when the fixture runs on PostgreSQL; the other
 * checks do not depend on the backend.
 */
#include <platform/db/postgres.h>
#include <platform/db/transaction.h>
#include <platform/reportengine/scratch.h>
#include <support/fixture.h>
#include <support/output/report_output.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform::reportengine;

// Qt Test finds the tests through the meta-object and runs the private slots in the order
// declared, so a test moved out of that section would silently stop running.
class tst_scratch : public QObject
{
    Q_OBJECT

private slots:
    void readersGetTheWrittenOrder();
    void emptyValuesStayEmpty();
    void spooledRowsReadBackAsWritten();
    void renumberRestartsWhereTheGroupChanges();
    void sumIsFixedPoint();
    void emptyRemovesEveryRow();
    void manyLinesCostFewRoundTrips();
    void madeAgainAfterAnUndoneTransaction();
    void manyLinesKeepEveryCharacter();
};

// Line 10 and on come after line 9, as written, also with blank and repeated numbers; an order of
// the reader's own breaks its ties in written order.
void tst_scratch::readersGetTheWrittenOrder()
{
    support::Fixture fixture;
    QList<ScratchLine> lines;
    QStringList written;
    for (int i = 12; i >= 1; --i) { // written backwards: no order of the values helps
        const QString number = i == 6 ? u"  "_s : QString::number(i % 11);
        lines << ScratchLine{{number, u"line %1"_s.arg(i)}};
        written << number;
    }
    appendScratch(fixture.db(), ScratchTable::Fields, lines);

    const Rows rows = readScratch(fixture.db(), ScratchTable::Fields);
    QCOMPARE(rows.columns.first(), u"Col1"_s);
    QCOMPARE(rows.columns.size(), 12);
    QCOMPARE(support::columnTexts(rows, u"Col1"_s), written);
    const Rows numeric = readScratch(fixture.db(), ScratchTable::Fields, u"VAL(Col1)");
    QCOMPARE(support::columnTexts(numeric, u"Col2"_s).mid(0, 3),
             (QStringList{u"line 11"_s, u"line 6"_s, u"line 12"_s}));
}

void tst_scratch::emptyValuesStayEmpty()
{
    support::Fixture fixture;
    // The first line has a Null first amount and a real zero as its second; the second line has no
    // texts at all. Together they cover a missing amount, a zero amount and missing texts.
    appendScratch(fixture.db(),
                  ScratchTable::Fields2,
                  {{{u"1"_s}, std::nullopt, 0.0}, {{}, 12.5, std::nullopt}});
    const Rows rows = readScratch(fixture.db(), ScratchTable::Fields2);
    QCOMPARE(rows.size(), 2);
    QVERIFY(rows.value(0, rows.column(u"Col11"_s)).isNull());
    QCOMPARE(rows.value(0, rows.column(u"Col12"_s)).toDouble(), 0.0);
    // A Null also converts to 0.0, so the comparison above cannot tell the two apart; only this
    // check proves that the zero was stored as a value.
    QVERIFY(!rows.value(0, rows.column(u"Col12"_s)).isNull());
    QCOMPARE(rows.value(1, rows.column(u"Col1"_s)).toString(), QString());
    QCOMPARE(rows.value(1, rows.column(u"Col10"_s)).toString(), QString());
    QCOMPARE(rows.value(1, rows.column(u"Col11"_s)).toDouble(), 12.5);
    // Both lines went to Fields2, so the table behind Fields must have stayed empty.
    QCOMPARE(fixture.count(u"crptFields"_s), 0);
}

// Rows kept in a temporary file for a report window read back as the rows held in memory do, in
// any order and over many blocks, Null amounts and texts beyond Latin-1 included.
void tst_scratch::spooledRowsReadBackAsWritten()
{
    support::Fixture fixture;
    QList<ScratchLine> lines;
    for (int i = 0; i < 300; ++i) {
        // Every third name is Devanagari and every fifth first amount is Null. Adding 0.25 keeps
        // the amounts exact in binary, so they can be compared without a tolerance.
        lines << ScratchLine{
            {QString::number(i), i % 3 ? u"name %1"_s.arg(i) : u"\u0930\u093e\u092e"_s},
            i % 5 ? std::optional<double>(i + 0.25) : std::nullopt,
            double(i)};
    }
    appendScratch(fixture.db(), ScratchTable::Fields, lines);
    const Rows held = readScratch(fixture.db(), ScratchTable::Fields);
    const Rows spooled = spoolScratch(fixture.db(), ScratchTable::Fields);
    // Without this check the comparisons below would also pass on rows that were simply held in
    // memory.
    QVERIFY(spooled.spool);
    QCOMPARE(spooled.columns, held.columns);
    QCOMPARE(spooled.size(), held.size());
    // The jumps go from the last row to the first and back again, and include the neighbours 64
    // and 63 in descending order, so a reader that only moves forward would fail.
    for (const qsizetype row : {299, 0, 150, 64, 63, 298, 1}) {
        for (int column = 0; column < held.columns.size(); ++column) {
            QCOMPARE(spooled.value(row, column), held.value(row, column));
            QCOMPARE(spooled.value(row, column).isNull(), held.value(row, column).isNull());
        }
    }
    // Row 300 is one past the end and must give an invalid value, not repeat the last row.
    QVERIFY(!spooled.value(300, 0).isValid());
}

void tst_scratch::renumberRestartsWhereTheGroupChanges()
{
    support::Fixture fixture;
    // Col3 groups, Col9 orders by its numeric value (10 after 9).
    appendScratch(fixture.db(),
                  ScratchTable::Fields,
                  {{{u""_s, u"d"_s, u"B"_s, {}, {}, {}, {}, {}, u"10"_s}},
                   {{u""_s, u"a"_s, u"A"_s, {}, {}, {}, {}, {}, u"9"_s}},
                   {{u""_s, u"b"_s, u"A"_s, {}, {}, {}, {}, {}, u"10"_s}},
                   {{u""_s, u"c"_s, u"B"_s, {}, {}, {}, {}, {}, u"2"_s}}});
    // In sorted order the rows are a (A, 9), b (A, 10), c (B, 2), d (B, 10), numbered 1, 2, 1, 2.
    // Read in written order d, a, b, c, that is 2, 1, 2, 1: renumbering changes Col1 but moves no
    // row.
    renumberScratch(fixture.db(), ScratchTable::Fields, u"Col3, VAL(Col9)", u"Col3"_s);
    const Rows rows = readScratch(fixture.db(), ScratchTable::Fields);
    QCOMPARE(support::columnTexts(rows, u"Col2"_s), (QStringList{u"d"_s, u"a"_s, u"b"_s, u"c"_s}));
    QCOMPARE(support::columnTexts(rows, u"Col1"_s), (QStringList{u"2"_s, u"1"_s, u"2"_s, u"1"_s}));

    // With no group the count runs through: c (2) gets 1, a (9) gets 2, then d and b tie on 10 and
    // take 3 and 4 in written order.
    renumberScratch(fixture.db(), ScratchTable::Fields, u"VAL(Col9)");
    QCOMPARE(support::columnTexts(readScratch(fixture.db(), ScratchTable::Fields), u"Col1"_s),
             (QStringList{u"3"_s, u"2"_s, u"4"_s, u"1"_s}));
    // The group must be a plain column name; other text raises Error.
    QVERIFY_THROWS_EXCEPTION(
        Error, renumberScratch(fixture.db(), ScratchTable::Fields, u"Col1", u"Col11; --"_s));
}

void tst_scratch::sumIsFixedPoint()
{
    support::Fixture fixture;
    QList<ScratchLine> lines;
    for (int i = 0; i < 3; ++i)
        lines << ScratchLine{{{}, u"Blood"_s, {}, {}, {}, {}, {}, {}, u"20260601"_s}, 0.005};
    lines << ScratchLine{{{}, u"Blood"_s, {}, {}, {}, {}, {}, {}, u"20260602"_s}, 100.0};
    lines << ScratchLine{{{}, u"Urine"_s, {}, {}, {}, {}, {}, {}, u"20260601"_s}, std::nullopt};
    appendScratch(fixture.db(), ScratchTable::Fields2, lines);

    // Sums Col11 over the rows where both columns equal the given texts.
    const auto sum = [&](const QString &name, const QString &day) {
        return sumScratch(
            fixture.db(), ScratchTable::Fields2, u"Col11"_s, {{u"Col2"_s, name}, {u"Col9"_s, day}});
    };
    // 3 x 0.005 = 0.015, which is 150 ten-thousandths. Rounding each amount to two places before
    // adding would give 300 or 0 instead.
    QCOMPARE(sum(u"Blood"_s, u"20260601"_s), 150); // three half paise, in ten-thousandths
    // The only matching row has a Null amount, which adds nothing, so the sum is 0 and not Null.
    QCOMPARE(sum(u"Urine"_s, u"20260601"_s), 0);
    // The name is compared as a value, quote included, so it matches no row. The total below also
    // shows that the rows are still there.
    QCOMPARE(sum(u"Blood'; DELETE FROM crptFields2; --"_s, u"20260601"_s), 0);
    // With no conditions the whole table is summed: 100 + 0.015 = 100.015, or 1000150
    // ten-thousandths.
    QCOMPARE(sumScratch(fixture.db(), ScratchTable::Fields2, u"Col11"_s), 1000150);
}

void tst_scratch::emptyRemovesEveryRow()
{
    support::Fixture fixture;
    appendScratch(fixture.db(), ScratchTable::Fields, {{{u"1"_s}, 5.0}, {{u"2"_s}, 6.0}});
    emptyScratch(fixture.db(), ScratchTable::Fields);
    QCOMPARE(readScratch(fixture.db(), ScratchTable::Fields).size(), 0);
    // An emptied table must still take new lines, and the old ones must not come back with them.
    appendScratch(fixture.db(), ScratchTable::Fields, {{{u"9"_s}, 1.0}});
    QCOMPARE(support::columnTexts(readScratch(fixture.db(), ScratchTable::Fields), u"Col1"_s),
             QStringList{u"9"_s});
}

// A register of 10,000 lines is written in one transaction and renumbered in one statement: on
// PostgreSQL a few round trips, not one per line.
void tst_scratch::manyLinesCostFewRoundTrips()
{
    support::Fixture fixture;
    const QSqlDatabase db = fixture.db();
    QList<ScratchLine> lines;
    // Integer division puts 100 consecutive lines in each group, 0 to 99. Col1 starts as "0"
    // throughout, so the numbers checked at the end can only come from the renumbering.
    for (int i = 0; i < 10000; ++i)
        lines << ScratchLine{{u"0"_s, {}, {}, {}, {}, {}, {}, {}, QString::number(i / 100)}, 1.0};
    // Reads the running count for this connection, so the cost of a step is the difference between
    // two readings. On another backend it gives 0 and the limits below are skipped.
    const auto trips = [&db] {
        return support::Fixture::postgres()
                   ? platform::db::postgres::roundTrips(db.connectionName())
                   : 0;
    };
    const qint64 before = trips();
    appendScratch(db, ScratchTable::Fields2, lines);
    const qint64 written = trips();
    renumberScratch(db, ScratchTable::Fields2, u"VAL(Col9)", u"Col9"_s);
    const qint64 renumbered = trips();
    if (support::Fixture::postgres()) {
        QVERIFY2(written - before <= 8, qPrintable(QString::number(written - before)));
        QCOMPARE(renumbered - written, 1);
    }
    const Rows rows = readScratch(db, ScratchTable::Fields2);
    QCOMPARE(rows.size(), 10000);
    const QStringList numbers = support::columnTexts(rows, u"Col1"_s);
    QCOMPARE(numbers.at(0), u"1"_s);
    // Positions 99 and 100 straddle the first change of group: the count reaches 100 and starts
    // again at 1.
    QCOMPARE(numbers.at(99), u"100"_s);
    QCOMPARE(numbers.at(100), u"1"_s);
    QCOMPARE(numbers.last(), u"100"_s);
}

// The scratch tables first named inside a transaction that is undone are made again when next
// named, on the same connection.
void tst_scratch::madeAgainAfterAnUndoneTransaction()
{
    support::Fixture fixture;
    const auto conn = fixture.openSecond(u"scratch_second"_s);
    {
        // Leaving the block without a commit undoes the transaction, and the tables made inside it
        // go too. The braces matter: the next append must run after the destructor.
        const platform::db::Transaction transaction(conn);
        appendScratch(conn, ScratchTable::Fields, {ScratchLine{{u"undone"_s}}});
    }
    appendScratch(conn, ScratchTable::Fields, {ScratchLine{{u"kept"_s}}});
    const Rows rows = readScratch(conn, ScratchTable::Fields);
    // Only the second line may appear; "undone" here would mean that the first append outlived its
    // transaction.
    QCOMPARE(support::columnTexts(rows, u"Col1"_s), QStringList{u"kept"_s});
    QCOMPARE(readScratch(fixture.db(), ScratchTable::Fields).size(), 0); // each connection its own
}

// Many lines at once (the copy protocol on PostgreSQL) keep texts that its line format marks:
// tabs, line ends, backslashes and a text that reads like its Null.
void tst_scratch::manyLinesKeepEveryCharacter()
{
    support::Fixture fixture;
    const QStringList odd{u"a\tb"_s, u"two\nlines"_s, u"back\\slash"_s, u"\\N"_s, u"cr\r"_s, u""_s};
    QList<ScratchLine> lines;
    QStringList written;
    for (int i = 0; i < 600; ++i) {
        // The row number at the end makes each text distinct, so swapped, split or lost rows show
        // up in the comparison.
        const QString text = odd.at(i % odd.size()) + QString::number(i);
        // Every seventh amount is Null, starting with row 0. Eighths are exact in binary, so row
        // 599 must read back as exactly 74.875.
        lines << ScratchLine{{QString::number(i), text},
                             i % 7 ? std::optional<double>(i / 8.0) : std::nullopt};
        written << text;
    }
    appendScratch(fixture.db(), ScratchTable::Fields, lines);
    const Rows rows = readScratch(fixture.db(), ScratchTable::Fields);
    QCOMPARE(support::columnTexts(rows, u"Col2"_s), written);
    QVERIFY(rows.value(0, rows.column(u"Col11"_s)).isNull());
    QCOMPARE(rows.value(599, rows.column(u"Col11"_s)).toDouble(), 599 / 8.0);
}

// The class is declared in a .cpp file, so its moc output has to be included below, after the
// class definition.
HOSPITAL_TEST(tst_scratch)
#include "tst_scratch.moc"

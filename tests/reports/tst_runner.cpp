/*
 * Plays a report over a small table and checks the bytes that reach the channel. addLines fills
 * the table, billsByDay describes the report and page gives its width and headings; a test joins
 * them through a PageWriter on a memory or file channel and calls play. Between billsByDay and
 * play a test may change the definition, to drop rows and groups, to feed nothing or to throw part
 * way.
 */
#include <platform/db/query.h>
#include <reports/engine/definition.h>
#include <reports/engine/output_channel.h>
#include <reports/engine/page_writer.h>
#include <reports/engine/runner.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/registry.h>

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace reports;
namespace db = platform::db;

namespace {

// Charge lines of bills on days, in the order of Seq.
void addLines(const QSqlDatabase &conn)
{
    db::run(conn,
            u"CREATE TABLE TstLine (Seq INTEGER, Day TEXT, Bill TEXT, Item TEXT,"
            " Amount DOUBLE PRECISION)"_s);
    const QVariant null;
    // The rows include a missing amount, a missing item, a negative amount and 0.005, which is
    // finer than the two decimals printed but still counts in the totals. The last item has 29
    // characters, so it fits the 30 of its column with one space left.
    const QList<QVariantList> rows{
        {1, u"20260601"_s, u"10"_s, u"X-RAY"_s, 100.5},
        {2, u"20260601"_s, u"10"_s, u"ECG"_s, null},
        {3, u"20260601"_s, u"11"_s, u"BLOOD"_s, -20.0},
        {4, u"20260602"_s, u"12"_s, u"MRI"_s, 1234567.891},
        {5, u"20260602"_s, u"12"_s, null, 0.005},
        {6, u"20260602"_s, u"13"_s, u"A NAME LONGER THAN ITS COLUMN"_s, 0.1},
    };
    for (const QVariantList &row : rows)
        db::run(conn, u"INSERT INTO TstLine VALUES (?, ?, ?, ?, ?)"_s, row);
}

// Bills within days: a bill line opens each bill, totals close bills, days and the report.
ReportDefinition billsByDay()
{
    ReportDefinition definition;
    // The order of Seq keeps the lines of a day, and of a bill within it, next to each other.
    definition.feeder = fixedQuery(u"SELECT Day, Bill, Item, Amount FROM TstLine ORDER BY Seq"_s);
    GroupLevel day;
    day.keys = {u"Day"_s};
    day.restartsSerial = true;
    day.closing = {
        ruleLine(),
        line({literal(u"Day Total"_s, 10), field(u"Day"_s, 23), sum(u"Amount"_s, 12, 0)}),
        ruleLine()};
    GroupLevel bill;
    bill.keys = {u"Bill"_s};
    bill.opening = {line({groups(1, 3), field(u"Bill"_s, 6, Form::Whole), field(u"Day"_s, 10)})};
    // The last argument of sum is the place of the group in definition.groups: 1 for the bill, 0
    // for the day above. Reordering that list means changing these too.
    bill.closing = {line({blank(3), literal(u"Total"_s, 30), sum(u"Amount"_s, 12, 1)})};
    definition.groups = {day, bill};
    definition.row = {
        line({serial(3), field(u"Item"_s, 30), field(u"Amount"_s, 12, Form::Amount)})};
    definition.closing = {ruleLine(),
                          line({literal(u"Grand Total"_s, 34).noBar(), sum(u"Amount"_s, 12)})};
    return definition;
}

PageSetup page()
{
    // A row with its bars is 3 + 1 + 30 + 1 + 12 + 1 = 48 wide.
    const QString rule(48, u'-');
    return {48, rule, {u"Bills"_s, rule}};
}

} // namespace

class tst_runner : public QObject
{
    Q_OBJECT

private slots:
    void groupsAndTotals();
    void rowsLeftOutCountNothing();
    void noRowsPrintsNothing();
    void failurePartWayKeepsTheFileOfTheRunBefore();
};

void tst_runner::groupsAndTotals()
{
    support::Fixture fixture;
    addLines(fixture.db());
    MemoryChannel channel;
    PageWriter writer(channel, {1, 55, true, {u"CITY HOSPITAL"_s, {}, {}, {}, {}}});
    writer.setPage(page());
    play(billsByDay(), {}, writer, fixture.db());
    QVERIFY(writer.printed());
    QVERIFY(support::matchesGolden(u"runner_groups.txt"_s, channel.bytes));
    // 100.50 - 20 + 1234567.891 + 0.005 + 0.10 = 1234648.496, the ECG of no amount counting 0
    QVERIFY(channel.bytes.contains("Grand Total                         1234648.50|"));
}

void tst_runner::rowsLeftOutCountNothing()
{
    support::Fixture fixture;
    addLines(fixture.db());
    ReportDefinition definition = billsByDay();
    // With the day group gone nothing restarts the serial, so it runs on over both days.
    definition.groups.clear();
    // A missing amount reads as 0 and is dropped along with the -20. The four rows kept are
    // numbered 1 to 4, 0.005 being number 3, and add up to 1234668.496.
    definition.keep = [](const RunView &view) { return view.value(u"Amount"_s).toDouble() > 0; };
    MemoryChannel channel;
    PageWriter writer(channel, {1, 55, true, {}});
    writer.setPage(page());
    play(definition, {}, writer, fixture.db());
    const QStringList lines = QString::fromUtf8(channel.bytes).split(u"\r\n"_s);
    QVERIFY(lines.contains(u"  1|X-RAY                         |      100.50|"_s));
    QVERIFY(lines.contains(u"  2|MRI                           |  1234567.89|"_s));
    QVERIFY(lines.contains(u"  4|A NAME LONGER THAN ITS COLUMN |        0.10|"_s));
    QVERIFY(lines.contains(u"Grand Total"_s + QString(25, u' ') + u"1234668.50|"_s));
}

void tst_runner::noRowsPrintsNothing()
{
    support::Fixture fixture;
    addLines(fixture.db());
    ReportDefinition definition = billsByDay();
    // The columns stay the same but no row comes, so even the headings and the grand total must
    // not print.
    definition.feeder = fixedQuery(u"SELECT Day, Bill, Item, Amount FROM TstLine WHERE 1 = 0"_s);
    MemoryChannel channel;
    PageWriter writer(channel, {1, 55, true, {}});
    writer.setPage(page());
    play(definition, {}, writer, fixture.db());
    QVERIFY(!writer.printed());
    QVERIFY(channel.bytes.isEmpty());
}

void tst_runner::failurePartWayKeepsTheFileOfTheRunBefore()
{
    support::Fixture fixture;
    addLines(fixture.db());
    const QString path = QDir(fixture.folder()).filePath(u"bills.txt"_s);
    {
        // The block closes this file, so its bytes are written before the channel takes the same
        // path.
        QFile before(path);
        QVERIFY(before.open(QIODevice::WriteOnly));
        before.write("the run before\r\n");
    }
    ReportDefinition definition = billsByDay();
    definition.body = [](const RunView &view) {
        // The first day has three lines, so X-RAY and ECG are printed before BLOOD throws.
        if (view.serial() == 3)
            throw std::runtime_error("failed on the third row");
        view.writer().PrintLine(view.format({field(u"Item"_s, 10)}));
    };
    {
        // Writer and channel are destroyed at the end of this block, so the comparison below also
        // covers what their destructors do.
        FileChannel channel(path);
        PageWriter writer(channel, {1, 55, true, {}});
        writer.setPage(page());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, play(definition, {}, writer, fixture.db()));
    }
    QCOMPARE(support::fileBytes(path), QByteArray("the run before\r\n"));
}

HOSPITAL_TEST(tst_runner)
#include "tst_runner.moc"

/*
 * Checks the report catalogue against the menu and the report registry, then against a table of
 * expected document settings. The first two tests walk the shared data and look reports up by
 * number, while the duplicate test fills a registry of its own. The document test runs once per
 * row of its data function, passing the edition's general page length to the catalogue entry and
 * comparing the result.
 */
#include <app/menus/menu_data.h>
#include <reports/catalogue.h>
#include <reports/catalogue_rows.h>
#include <reports/engine/page_rules.h>
#include <reports/report_families.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace reports;

class tst_catalogue : public QObject
{
    Q_OBJECT

private slots:
    void everyMenuReportIsCatalogued();
    void everyNumberIsOneWholeRecord();
    void aSecondRecordOfANumberIsRefused();
    void documentPagesAndDestinations_data();
    void documentPagesAndDestinations();
};

// The Report menu asks for numbers the catalogue knows, under the same captions.
void tst_catalogue::everyMenuReportIsCatalogued()
{
    int reports = 0;
    for (const app::MenuEntry &entry : app::menuEntries()) {
        for (const int edition : {1, 5}) {
            const int number = app::reportNumber(entry, edition);
            // Zero means the entry has no report in this edition, so it is neither looked up nor
            // counted.
            if (number == 0)
                continue;
            ++reports;
            const CatalogueEntry *row = findReport(number);
            // QVERIFY2 returns from the test on failure, so a null row is never dereferenced
            // below.
            QVERIFY2(row, qPrintable(entry.name));
            QCOMPARE(row->menuItem, entry.caption);
            QVERIFY(row->kind != ReportKind::Document);
        }
    }
    // Without this floor an empty menu would pass unchecked. An entry with a number in both
    // editions counts twice.
    QVERIFY(reports > 80);
}

// A number lives in one record: listed once over the families, every header table row taken by
// a record, and every record that prints has its file and page header.
void tst_catalogue::everyNumberIsOneWholeRecord()
{
    QCOMPARE(repeatedNumbers(), QList<int>());
    QCOMPARE(unclaimedHeaders(), QList<int>());
    QList<int> incomplete;
    for (const int number : reportRegistry().numbers()) {
        const ReportRecord &report = *reportRegistry().find(number);
        // Records without a run are skipped; one with a run needs both a header and a file name.
        if (report.run && (!report.header || report.entry.fileName.isEmpty()))
            incomplete << number;
    }
    // The admission sheet sets no page of its own; the two halves of the day's refunds each set
    // their report's.
    QCOMPARE(incomplete, (QList<int>{10, 69}));
}

void tst_catalogue::aSecondRecordOfANumberIsRefused()
{
    ReportRegistry registry;
    QVERIFY(registry.add(record(dialogReport(41, {}, {}, {}, u"a.txt"_s))));
    QVERIFY(!registry.add(record(dialogReport(41, {}, {}, {}, u"b.txt"_s))));
    // The refused add must also leave the first record in place, so 41 still prints to a.txt and
    // not b.txt.
    QCOMPARE(registry.find(41)->entry.fileName, u"a.txt"_s);
}

void tst_catalogue::documentPagesAndDestinations_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("pageLength");
    QTest::addColumn<Destination>("destination");

    // Values follow the column order above: report 2 in edition 1 expects length 17 on the
    // printer, in edition 5 length 49 on the screen.
    QTest::newRow("2") << 2 << 1 << 17 << Destination::Printer;
    QTest::newRow("2 in edition 5") << 2 << 5 << 49 << Destination::Screen;
    QTest::newRow("31 in edition 5") << 31 << 5 << 49 << Destination::Screen;
    QTest::newRow("170 keeps the general length") << 170 << 1 << 55 << Destination::Printer;
    QTest::newRow("170 in edition 12") << 170 << 12 << 65 << Destination::Printer;
    QTest::newRow("201 in edition 5") << 201 << 5 << 44 << Destination::Screen;
    QTest::newRow("520 in edition 1") << 520 << 1 << 35 << Destination::Screen;
    QTest::newRow("520 elsewhere") << 520 << 9 << 70 << Destination::Screen;
}

void tst_catalogue::documentPagesAndDestinations()
{
    QFETCH(int, number);
    QFETCH(int, edition);
    QFETCH(int, pageLength);
    QFETCH(Destination, destination);

    const CatalogueEntry *entry = findReport(number);
    QVERIFY(entry);
    QCOMPARE(entry->kind, ReportKind::Document);
    // The length depends on both the entry and the edition's general length handed in here.
    QCOMPARE(entry->pageLengthFor(edition, pageRules(edition).generalPageLength), pageLength);
    QCOMPARE(entry->documentDestination(edition), destination);
}

HOSPITAL_TEST(tst_catalogue)
#include "tst_catalogue.moc"

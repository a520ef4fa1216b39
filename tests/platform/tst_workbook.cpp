/*
 * Writes small workbooks into a temporary folder, saves them and reads the files back through the
 * support readers, so the checks see what reached the disk. Each test has its own folder and book,
 * and no state passes between them. The writing calls count rows and columns from 0 while the
 * readers use cell names, so row 2, column 1 comes back as B3.
 */
#include <platform/spreadsheet/workbook.h>
#include <support/output/xlsx.h>
#include <support/registry.h>

#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

class tst_workbook : public QObject
{
    Q_OBJECT

private slots:
    void cellsArePlainValues();
    void mergedRangesAndDates();
    void unwritableFileLeavesNothing();
};

void tst_workbook::cellsArePlainValues()
{
    QTemporaryDir folder;
    spreadsheet::Workbook book;
    book.addSheet(u"Summary : Lab [1]"_s); // a name no spreadsheet takes
    // The text starts like a formula but must come back as text, character for character.
    book.writeText(0, 0, u"=SUM(B1:B2)"_s);
    book.writeText(0, 1, u"नमस्ते & <b>"_s);
    book.writeNumber(1, 1, 2.5);
    // Columns 0 to 25 are A to Z, 26 is AA and 27 is AB, so this number lands in AB2.
    book.writeNumber(1, 27, -1200);
    const QString path = folder.filePath(u"book.xlsx"_s);
    QVERIFY2(book.save(path), qPrintable(book.errorString()));

    using Kind = support::SheetCell::Kind;
    const auto cells = support::readFirstSheet(path);
    QCOMPARE(cells.size(), 4);
    QCOMPARE(cells.value(u"A1"_s).kind, Kind::Text);
    QCOMPARE(cells.value(u"A1"_s).value, u"=SUM(B1:B2)"_s);
    QCOMPARE(cells.value(u"B1"_s).value, u"नमस्ते & <b>"_s);
    QCOMPARE(cells.value(u"B2"_s).kind, Kind::Number);
    QCOMPARE(cells.value(u"B2"_s).value, u"2.5"_s);
    QCOMPARE(cells.value(u"AB2"_s).kind, Kind::Number);
    QCOMPARE(cells.value(u"AB2"_s).value, u"-1200"_s);
}

void tst_workbook::mergedRangesAndDates()
{
    QTemporaryDir folder;
    spreadsheet::Workbook book;
    book.mergeRange(0, 0, 0, 6, u"City Hospital"_s, Qt::AlignHCenter | Qt::AlignBottom);
    book.mergeRange(1, 0, 1, 6, u"Station Road"_s, Qt::AlignLeft | Qt::AlignTop);
    book.writeDate(2, 1, QDate(2026, 6, 15));
    book.writeDate(2, 2, QDate()); // left out
    // These are the same characters as the date in B3, so only the kind tells the two cells apart.
    book.writeText(2, 3, u"15/06/2026"_s);
    const QString path = folder.filePath(u"book.xlsx"_s);
    QVERIFY2(book.save(path), qPrintable(book.errorString()));

    using Kind = support::SheetCell::Kind;
    const auto cells = support::readFirstSheet(path);
    QCOMPARE(cells.value(u"A1"_s).value, u"City Hospital"_s);
    QCOMPARE(cells.value(u"A2"_s).value, u"Station Road"_s);
    QCOMPARE(cells.value(u"B3"_s).kind, Kind::Date);
    QCOMPARE(cells.value(u"B3"_s).value, u"15/06/2026"_s);
    QVERIFY(!cells.contains(u"C3"_s));
    QCOMPARE(cells.value(u"D3"_s).kind, Kind::Text);
    // The range arguments are first row, first column, last row, last column: 0, 0, 0, 6 becomes
    // A1:G1.
    const QList<support::SheetMerge> merges{{u"A1:G1"_s, u"center"_s, u"bottom"_s},
                                            {u"A2:G2"_s, u"left"_s, u"top"_s}};
    QCOMPARE(support::readFirstSheetMerges(path), merges);
}

void tst_workbook::unwritableFileLeavesNothing()
{
    QTemporaryDir folder;
    spreadsheet::Workbook book;
    book.writeText(0, 0, u"x"_s);
    // The folder in this path is never created, so the save has nowhere to put the file.
    const QString path = folder.filePath(u"missing/book.xlsx"_s);
    QVERIFY(!book.save(path));
    QVERIFY(!book.errorString().isEmpty());
    QVERIFY(!QFileInfo::exists(path));
}

HOSPITAL_TEST(tst_workbook)
#include "tst_workbook.moc"

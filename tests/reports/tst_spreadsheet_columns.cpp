/*
 * Checks the letters that ExcelColumnName gives for a column counted from 0, around each place
 * where the letters roll over.
 */
#include <reports/spreadsheet_columns.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

class tst_spreadsheet_columns : public QObject
{
    Q_OBJECT

private slots:
    void ExcelColumnName_data();
    void ExcelColumnName();
};

void tst_spreadsheet_columns::ExcelColumnName_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("letters");

    QTest::newRow("first") << 0 << u"A"_s;
    QTest::newRow("last single") << 25 << u"Z"_s;
    QTest::newRow("first double") << 26 << u"AA"_s;
    QTest::newRow("end of A band") << 51 << u"AZ"_s;
    // 52 / 26 = 2 with remainder 0: the second letter of the alphabet, then A.
    QTest::newRow("B band") << 52 << u"BA"_s;
    QTest::newRow("end of F band") << 181 << u"FZ"_s;
    QTest::newRow("past F") << 182 << u"GA"_s;
    QTest::newRow("last double") << 701 << u"ZZ"_s;
    // 26 single letters and 676 pairs use up the numbers 0 to 701.
    QTest::newRow("three letters") << 702 << u"AAA"_s;
    // QString compares null and empty as equal, so either result passes.
    QTest::newRow("negative") << -1 << QString();
}

void tst_spreadsheet_columns::ExcelColumnName()
{
    QFETCH(int, column);
    QFETCH(QString, letters);
    QCOMPARE(reports::ExcelColumnName(column), letters);
}

HOSPITAL_TEST(tst_spreadsheet_columns)
#include "tst_spreadsheet_columns.moc"

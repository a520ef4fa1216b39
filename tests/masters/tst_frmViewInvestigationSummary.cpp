/*
 * Tests the grid that sums investigation amounts by category and day, and the workbook copied from
 * it. Rows are put straight into InvestigationCategory, which gives the columns, and into
 * crptFields2, which gives the amounts. The fill helper then sets the two dates and calls
 * fillData. The grid is compared as joined text, so a wrong column, order or blank shows at once.
 * The workbook is read back cell by cell to see that kinds and values survive the copy.
 */
#include "master_window.h"

#include <kit/spreadsheet_copy.h>
#include <masters/investigations/frmViewInvestigationSummary.h>
#include <platform/settings/home.h>
#include <support/fixture.h>
#include <support/output/xlsx.h>
#include <support/registry.h>

#include <QDateEdit>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

class tst_frmViewInvestigationSummary : public QObject
{
    Q_OBJECT

private slots:
    void sumsEachCategoryByDay();
    void countingHidesDiscountAndNet();
    void workbookHoldsTheGridAsPlainValues();
};

namespace {

using masters::frmViewInvestigationSummary;
using Kind = support::SheetCell::Kind;

const QDate day1(2026, 6, 13);

void addCategory(const QString &code, const QString &name)
{
    insert(u"InvestigationCategory"_s, {u"Code"_s, u"Name"_s}, {code, name});
}

// The day is stored as text, 13 June 2026 as 20260613, a form in which text order is also date
// order.
void addLine(const QString &category, const QDate &day, double value)
{
    insert(u"crptFields2"_s,
           {u"Col2"_s, u"Col9"_s, u"Col11"_s},
           {category, day.toString(u"yyyyMMdd"_s), value});
}

// fillData is given only the count flag, so the range must be in the date boxes before the call.
void fill(frmViewInvestigationSummary &form, const QDate &from, const QDate &to, bool count)
{
    form.findChild<QDateEdit *>(u"dtpDateFrom"_s)->setDate(from);
    form.findChild<QDateEdit *>(u"dtpDateTo"_s)->setDate(to);
    form.fillData(count);
}

ui::FlexGrid *grid(const QWidget *form)
{
    return form->findChild<ui::FlexGrid *>(u"msgOutdoor"_s);
}

// The grid's rows, each as its cells joined by "|".
QStringList rows(const QWidget *form)
{
    QStringList texts;
    const auto *summary = grid(form);
    for (int row = 0; row < summary->Rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < summary->Cols(); ++column)
            cells << summary->TextMatrix(row, column);
        texts << cells.join(u'|');
    }
    return texts;
}

} // namespace

void tst_frmViewInvestigationSummary::sumsEachCategoryByDay()
{
    support::Fixture fixture;
    // The apostrophe would end an SQL literal if the name were pasted into a query unescaped, so
    // this category also tests how names are passed.
    addCategory(u"1"_s, u"O'NEIL PANEL"_s);
    addCategory(u"2"_s, u"BLOOD"_s);
    addCategory(u"3"_s, u"BLOOD"_s); // one name, one column
    addLine(u"O'NEIL PANEL"_s, day1, 100);
    addLine(u"O'NEIL PANEL"_s, day1, 50.25);
    addLine(u"BLOOD"_s, day1.addDays(2), 200);
    addLine(u"BLOOD"_s, day1.addDays(3), 999); // after the range
    // Discounts arrive as lines with this special category name, trailing spaces included. They go
    // to the Discount column and get no category column of their own.
    addLine(u"(-) Discount  "_s, day1.addDays(2), -20);
    frmViewInvestigationSummary form;
    // The headings are there before any fill. Categories stand in name order, BLOOD before O'NEIL
    // PANEL, although their codes run the other way.
    QCOMPARE(rows(&form), QStringList{u"Sr. No|Date|BLOOD|O'NEIL PANEL|Total|Discount|Net"_s});

    fill(form, day1, day1.addDays(2), false);
    // The first day adds 100 and 50.25 to 150.25, and the third nets 200 - 20 = 180. A day without
    // lines keeps its row, with blank categories and a total of 0. The last row adds up the days:
    // 350.25 - 20 = 330.25.
    QCOMPARE(rows(&form),
             (QStringList{
                 u"Sr. No|Date|BLOOD|O'NEIL PANEL|Total|Discount|Net"_s,
                 u"1|13/06/26||150.25|150.25||150.25"_s,
                 u"2|14/06/26|||0||0"_s,
                 u"3|15/06/26|200||200|-20|180"_s,
                 u"|Total|200|150.25|350.25|-20|330.25"_s,
             }));

    fill(form, day1.addDays(1), day1, false); // from after to: no day rows
    // The heading row is skipped by mid(1). In the total row empty sums are written as 0, not left
    // blank as in a day row.
    QCOMPARE(rows(&form).mid(1), QStringList{u"|Total|0|0|0|0|0"_s});
}

void tst_frmViewInvestigationSummary::countingHidesDiscountAndNet()
{
    support::Fixture fixture;
    addCategory(u"1"_s, u"XRAY"_s);
    for (int line = 0; line < 3; ++line)
        addLine(u"XRAY"_s, day1, 1);
    frmViewInvestigationSummary form;
    fill(form, day1, day1, true);
    QCOMPARE(rows(&form).at(1), u"1|13/06/26|3|3||3"_s);
    const auto *summary = grid(&form);
    QVERIFY(summary->ColWidth(2) > 0 && summary->ColWidth(3) > 0);
    // With one category, columns 4 and 5 are Discount and Net. They are hidden by a width of zero
    // and keep their texts, which is why the row above still ends in 3.
    QCOMPARE(summary->ColWidth(4), 0);
    QCOMPARE(summary->ColWidth(5), 0);

    fill(form, day1, day1, false); // the columns show again
    QVERIFY(summary->ColWidth(4) > 0 && summary->ColWidth(5) > 0);
}

void tst_frmViewInvestigationSummary::workbookHoldsTheGridAsPlainValues()
{
    support::Fixture fixture;
    // A category name that looks like a formula must reach the workbook as plain text, or a
    // spreadsheet program would evaluate it on opening.
    addCategory(u"1"_s, u"=HYPERLINK(\"x\")"_s);
    addLine(u"=HYPERLINK(\"x\")"_s, day1, 150.5);
    frmViewInvestigationSummary form;
    form.setWindowTitle(u"Investigation Summary Count"_s);
    // The count flag does not turn amounts into numbers of lines: a single line of 150.5 still
    // gives 150.5 below. It does hide Discount and Net.
    fill(form, day1, day1, true);
    click(&form, u"cmdExcel"_s);

    QCOMPARE(fixture.messages().texts(),
             QStringList{kit::spreadsheetWrittenText(form.lastWorkbook())});
    QCOMPARE(fixture.openedFiles(), QStringList{form.lastWorkbook()});
    // Both sides are made absolute before comparing, so a relative home folder does not fail the
    // test.
    QCOMPARE(QFileInfo(form.lastWorkbook()).absolutePath(),
             QFileInfo(settings::home()).absoluteFilePath());
    QVERIFY(form.lastWorkbook().endsWith(u".xlsx"_s));
    const auto cells = support::readFirstSheet(form.lastWorkbook());
    const auto cell = [&cells](const QString &address) {
        return std::pair{cells.value(address).kind, cells.value(address).value};
    };
    QCOMPARE(cell(u"A1"_s), std::pair(Kind::Text, u"Sr. No"_s));
    QCOMPARE(cell(u"C1"_s), std::pair(Kind::Text, u"=HYPERLINK(\"x\")"_s)); // never a formula
    QCOMPARE(cell(u"F1"_s), std::pair(Kind::Text, u"Net"_s));
    QCOMPARE(cell(u"A2"_s), std::pair(Kind::Number, u"1"_s));
    QCOMPARE(cell(u"B2"_s), std::pair(Kind::Text, u"13/06/26"_s));
    QCOMPARE(cell(u"C2"_s), std::pair(Kind::Number, u"150.5"_s));
    QCOMPARE(cell(u"F2"_s), std::pair(Kind::Number, u"150.5"_s)); // hidden, still copied
    QVERIFY(!cells.contains(u"E2"_s));                            // a blank discount
    QCOMPARE(cell(u"B3"_s), std::pair(Kind::Text, u"Total"_s));
    QCOMPARE(cell(u"E3"_s), std::pair(Kind::Number, u"0"_s));
    // The cells above are samples; this loop covers the whole sheet, so a formula in any other
    // cell fails too.
    for (const auto &found : cells)
        QVERIFY(found.kind != Kind::Formula);

    click(&form, u"cmdExcel"_s); // each copy a new file
    QCOMPARE(fixture.openedFiles().size(), 2);
    QVERIFY(fixture.openedFiles().at(1) != fixture.openedFiles().at(0));
}

HOSPITAL_TEST(tst_frmViewInvestigationSummary)
#include "tst_frmViewInvestigationSummary.moc"

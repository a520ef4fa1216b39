/*
 * Table-driven checks of the functions that build a prescription's texts, value lists, totals and
 * dates. Each slot ending in _data fills a table of named rows, and Qt Test then runs the slot of
 * the same name without that ending once per row; historyTexts has no table and compares literals.
 * The findings list is shared and constant, so a row that needs other input changes a copy of it.
 * Expected texts are exact down to blanks and breaks, so a change of spacing in core fails here.
 */
#include <core/clinical/checkup_values.h>
#include <core/clinical/prescription_text.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using core::ExaminationFinding;
using core::ExaminationForm;

// Lets the form be a test column: Qt Test stores every cell by its meta type.
Q_DECLARE_METATYPE(core::ExaminationForm)

// The texts of a prescription: the examination in each of its forms, the advice box and the
// history's cells.
class tst_prescription_text : public QObject
{
    Q_OBJECT

private slots:
    void examinationForms_data();
    void examinationForms();
    void adviceText_data();
    void adviceText();
    void historyTexts();
    void checkupValues_data();
    void checkupValues();
    void totals_data();
    void totals();
    void showAgainDate_data();
    void showAgainDate();
};

namespace {

// Two findings of one examination and sub-examination, then one of another examination under
// no sub-examination, with an empty from-when.
const QList<ExaminationFinding> findings{
    {u"1"_s, u"11"_s, u"101"_s, u"SINCE 2 DAYS"_s, u"PAIN"_s, u"ABDOMEN"_s, u"EPIGASTRIUM"_s},
    {u"1"_s, u"11"_s, u"102"_s, u"MILD"_s, u"TENDER"_s, u"ABDOMEN"_s, u"EPIGASTRIUM"_s},
    {u"2"_s, u""_s, u"201"_s, u""_s, u"CLEAR"_s, u"CHEST"_s, u""_s},
};

// An empty list gives an empty string, and the last line gets no break after it.
QString lines(const QStringList &list)
{
    return list.join(core::lineBreak);
}

} // namespace

void tst_prescription_text::examinationForms_data()
{
    // The names and types here must match the QFETCH calls in examinationForms, which look the
    // columns up by name at run time.
    QTest::addColumn<QList<ExaminationFinding>>("rows");
    QTest::addColumn<ExaminationForm>("form");
    QTest::addColumn<QString>("text");

    // A finding line is the name, a blank and the from-when, so CLEAR with an empty from-when
    // keeps its trailing blank. The third row has no sub-examination and gets no line for one.
    QTest::newRow("pad: headings once, 0/4/6") << findings << ExaminationForm::Pad
                                               << lines({u"*  ABDOMEN"_s,
                                                         u"    EPIGASTRIUM"_s,
                                                         u"      PAIN SINCE 2 DAYS"_s,
                                                         u"      TENDER MILD"_s,
                                                         u"*  CHEST"_s,
                                                         u"      CLEAR "_s});
    // Only the case differs between a1 and A1, and the ABDOMEN heading still comes once. mid(0, 2)
    // leaves the CHEST row out.
    QList<ExaminationFinding> otherCase = findings;
    otherCase[0].mainCode = u"a1"_s;
    otherCase[1].mainCode = u"A1"_s;
    QTest::newRow("pad: codes compared ignoring case")
        << otherCase.mid(0, 2) << ExaminationForm::Pad
        << lines({u"*  ABDOMEN"_s,
                  u"    EPIGASTRIUM"_s,
                  u"      PAIN SINCE 2 DAYS"_s,
                  u"      TENDER MILD"_s});
    // The code is two blanks rather than empty, so blanks alone must count as no code. Both
    // headings still appear because the second row brings them.
    QList<ExaminationFinding> withoutCode = findings;
    withoutCode[0].findingCode = u"  "_s;
    QTest::newRow("pad: a row without a finding code is no finding")
        << withoutCode.mid(0, 2) << ExaminationForm::Pad
        << lines({u"*  ABDOMEN"_s, u"    EPIGASTRIUM"_s, u"      TENDER MILD"_s});
    QTest::newRow("pad: nothing") << QList<ExaminationFinding>() << ExaminationForm::Pad
                                  << QString();
    // No grouping here: three rows give nine lines, with ABDOMEN written twice. The empty
    // sub-examination of CHEST still takes a line, made of its two blanks of indent. The history
    // form must give this same text, so both rows share it.
    const QString stored = lines({u"*ABDOMEN"_s,
                                  u"  EPIGASTRIUM"_s,
                                  u"    PAIN SINCE 2 DAYS"_s,
                                  u"*ABDOMEN"_s,
                                  u"  EPIGASTRIUM"_s,
                                  u"    TENDER MILD"_s,
                                  u"*CHEST"_s,
                                  u"  "_s,
                                  u"    CLEAR "_s});
    QTest::newRow("stored: every row its headings, 0/2/4")
        << findings << ExaminationForm::Stored << stored;
    QTest::newRow("history: as stored") << findings << ExaminationForm::History << stored;
    // mid(2) is the CHEST row alone; with both names cleared and its codes kept, it still writes a
    // heading line, the bare asterisk, but no finding line. The CHEST row before it shows that
    // Print leaves out the empty sub-examination that the stored form keeps.
    QList<ExaminationFinding> blank = findings.mid(2);
    blank[0].findingName.clear();
    blank[0].mainName.clear();
    QTest::newRow("print: no empty sub-examination or blank finding line")
        << findings.mid(1) + blank << ExaminationForm::Print
        << lines({u"*ABDOMEN"_s,
                  u"  EPIGASTRIUM"_s,
                  u"    TENDER MILD"_s,
                  u"*CHEST"_s,
                  u"    CLEAR "_s,
                  u"*"_s});
}

void tst_prescription_text::examinationForms()
{
    QFETCH(QList<ExaminationFinding>, rows);
    QFETCH(ExaminationForm, form);
    QFETCH(QString, text);
    QCOMPARE(core::examinationText(rows, form), text);
    // Built again from the same rows, the text comes out the same, never doubled.
    QCOMPARE(core::examinationText(rows, form), text);
}

void tst_prescription_text::adviceText_data()
{
    // An empty optional and an empty text differ: the first adds nothing, not even a break, while
    // the second can leave an empty line.
    QTest::addColumn<QList<std::optional<QString>>>("english");
    QTest::addColumn<QString>("text");
    using Texts = QList<std::optional<QString>>;
    QTest::newRow("an empty text between") << Texts{u"x"_s, u""_s, u"z"_s} << u"x\r\rz"_s;
    // A plain join would put a break before x; an empty text at the start must leave none.
    QTest::newRow("an empty text first") << Texts{u""_s, u"x"_s} << u"x"_s;
    QTest::newRow("an advice gone from the master")
        << Texts{u"x"_s, std::nullopt, u"z"_s} << u"x\rz"_s;
    QTest::newRow("a text of two lines") << Texts{u"a\rb"_s, u"c"_s} << u"a\rb\rc"_s;
}

void tst_prescription_text::adviceText()
{
    QFETCH(QList<std::optional<QString>>, english);
    QFETCH(QString, text);
    QCOMPARE(core::adviceText(english), text);
}

void tst_prescription_text::historyTexts()
{
    // Results come before checkup values, each as name, colon, blank and value. An empty name
    // still leaves the colon, as in ": NIL".
    QCOMPARE(
        core::historyResultsText({{u"HB"_s, u"12"_s}, {u""_s, u"NIL"_s}}, {{u"BP"_s, u"120/80"_s}}),
        u"HB: 12\r: NIL\rBP: 120/80"_s);
    // With no results the text must not open with a break.
    QCOMPARE(core::historyResultsText({}, {{u"BP"_s, u"120/80"_s}}), u"BP: 120/80"_s);
    // A first medicine without a name starts the text with its timing line.
    const QList<core::MedicineLine> medicines{
        {u"1"_s, u""_s, u"AFTER FOOD"_s, u"5"_s, u"10"_s, u"M9"_s, u"W1"_s},
        {u"2"_s, u"PARACETAMOL"_s, u""_s, u""_s, u""_s, u"M1"_s, u""_s},
    };
    // The timing line is five blanks, the timing, then the days and the last number in brackets,
    // with two blanks between the parts. Empty fields keep their brackets, so the second medicine
    // shows seven blanks before "( Days)": the five, an empty timing and the two.
    QCOMPARE(core::historyMedicineText(medicines),
             u"     AFTER FOOD  (5 Days)  (10)\rPARACETAMOL\r       ( Days)  ()"_s);
}

HOSPITAL_TEST(tst_prescription_text)
void tst_prescription_text::checkupValues_data()
{
    using core::ValueRange;
    QTest::addColumn<QList<ValueRange>>("ranges");
    QTest::addColumn<QList<QStringList>>("columns");
    // Includes the last value when the steps meet it. The step must be above zero or the loop
    // would not end.
    const auto from = [](int first, int last, int step) {
        QStringList values;
        for (int v = first; v <= last; v += step)
            values << QString::number(v);
        return values;
    };
    // The gap sets the decimals for the whole list: 0.5 writes 36 as 36.0, while the gap of 1 in
    // the next row writes it as 36.
    QTest::newRow("36-38 by 0.5") << QList<ValueRange>{{36, 38, 0.5}}
                                  << QList<QStringList>{
                                         {u"36.0"_s, u"36.5"_s, u"37.0"_s, u"37.5"_s, u"38.0"_s}};
    QTest::newRow("36-38 by 1") << QList<ValueRange>{{36, 38, 1}}
                                << QList<QStringList>{{u"36"_s, u"37"_s, u"38"_s}};
    // A column holds ten values: these sixteen split into 50 to 140 and 150 to 200.
    QTest::newRow("50-200 by 10: two columns")
        << QList<ValueRange>{{50, 200, 10}}
        << QList<QStringList>{from(50, 140, 10), from(150, 200, 10)};
    // The next value, 13, would pass 11, so the list stops at 10 and the end itself is not added.
    QTest::newRow("1-11 by 3 ends below the end")
        << QList<ValueRange>{{1, 11, 3}} << QList<QStringList>{{u"1"_s, u"4"_s, u"7"_s, u"10"_s}};
    QTest::newRow("start at the end")
        << QList<ValueRange>{{5, 5, 1}} << QList<QStringList>{{u"5"_s}};
    // The range with gap 0 adds no column at all, not even an empty one.
    QTest::newRow("second gap 0 lists the first range")
        << QList<ValueRange>{{1, 3, 1}, {10, 20, 0}}
        << QList<QStringList>{{u"1"_s, u"2"_s, u"3"_s}};
    // A gap of zero or below can never reach the end, so such ranges must give no columns.
    QTest::newRow("gap 0") << QList<ValueRange>{{1, 3, 0}, {1, 3, -1}} << QList<QStringList>{};
    // The first range's thirteen values fill one column and three places of the next. The second
    // range does not use the seven places left but starts a column of its own.
    QTest::newRow("120/80: the second range in a new column")
        << QList<ValueRange>{{80, 200, 10}, {40, 120, 10}}
        << QList<QStringList>{from(80, 170, 10), from(180, 200, 10), from(40, 120, 10)};
    // The end is listed though 6 x 0.1 passes 0.6 by a rounding, and though adding the gap
    // again and again passes 98 and 38.
    QTest::newRow("0-0.6 by 0.1 lists the end")
        << QList<ValueRange>{{0, 0.6, 0.1}}
        << QList<QStringList>{
               {u"0.0"_s, u"0.1"_s, u"0.2"_s, u"0.3"_s, u"0.4"_s, u"0.5"_s, u"0.6"_s}};
    QTest::newRow("97-98 by 0.2 lists the end")
        << QList<ValueRange>{{97, 98, 0.2}}
        << QList<QStringList>{
               {u"97.0"_s, u"97.2"_s, u"97.4"_s, u"97.6"_s, u"97.8"_s, u"98.0"_s}};
    // Counts in whole tenths, so the expected texts carry no rounding of their own: 365 becomes
    // 36.5. It suits values of zero and above.
    const auto tenths = [](int first, int last) {
        QStringList values;
        for (int v = first; v <= last; ++v)
            values << u"%1.%2"_s.arg(v / 10).arg(v % 10);
        return values;
    };
    // Twenty-one values: two full columns, and the end alone in a third.
    QTest::newRow("36-38 by 0.1 lists the end")
        << QList<ValueRange>{{36, 38, 0.1}}
        << QList<QStringList>{tenths(360, 369), tenths(370, 379), {u"38.0"_s}};
    // Ten values end at the end: no empty column before the next range.
    QTest::newRow("0-0.9 by 0.1 fills one column")
        << QList<ValueRange>{{0, 0.9, 0.1}, {1, 2, 1}}
        << QList<QStringList>{tenths(0, 9), {u"1"_s, u"2"_s}};
    QTest::newRow("by 0.25: the gap's two decimals")
        << QList<ValueRange>{{1, 2, 0.25}}
        << QList<QStringList>{{u"1.00"_s, u"1.25"_s, u"1.50"_s, u"1.75"_s, u"2.00"_s}};
    // A range whose column fills no value leaves it empty before the next range's.
    QTest::newRow("a column left empty")
        << QList<ValueRange>{{1, 10.5, 1}, {1, 2, 1}}
        << QList<QStringList>{from(1, 10, 1), {}, {u"1"_s, u"2"_s}};
}

void tst_prescription_text::checkupValues()
{
    QFETCH(QList<core::ValueRange>, ranges);
    QFETCH(QList<QStringList>, columns);
    // The C locale fixes the decimal point, so the texts do not depend on the machine's regional
    // settings.
    QCOMPARE(core::checkupValueColumns(ranges, QLocale::c()), columns);
}

void tst_prescription_text::totals_data()
{
    QTest::addColumn<double>("perDay");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("itemTotal");
    QTest::addColumn<double>("lineTotal");
    QTest::newRow("3 x 5") << 3.0 << u"5"_s << u"15.00"_s << 15.0;
    QTest::newRow("1.5 x 2.5") << 1.5 << u"2.5"_s << u"3.75"_s << 3.75;
    // Rounding the days first would give 6.00 or 9.00 instead of 7.50.
    QTest::newRow("3 x 2.5 unrounded") << 3.0 << u"2.5"_s << u"7.50"_s << 7.5;
    QTest::newRow("no days") << 3.0 << u""_s << u"0.00"_s << 0.0;
    // The two totals read the days differently: itemTotal takes nothing from a text that is not
    // wholly a number, while lineTotal uses the leading 2, and 3 x 2 gives 6.
    QTest::newRow("letters after the number") << 3.0 << u"2 days"_s << u"0.00"_s << 6.0;
    QTest::newRow("no instruction") << 0.0 << u"5"_s << u"0.00"_s << 0.0;
}

void tst_prescription_text::totals()
{
    QFETCH(double, perDay);
    QFETCH(QString, days);
    QFETCH(QString, itemTotal);
    QFETCH(double, lineTotal);
    QCOMPARE(core::itemTotal(perDay, days), itemTotal);
    // Qt compares doubles with a relative tolerance, so a row expecting 0.0 passes only on an
    // exact zero.
    QCOMPARE(core::lineTotal(perDay, days), lineTotal);
}

void tst_prescription_text::showAgainDate_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<QDate>("date");
    QTest::newRow("7 days") << u"7"_s << QDate(2024, 3, 17);
    // 2.9 counts as 2 days, giving the 12th; rounding would give the 13th.
    QTest::newRow("fraction dropped") << u"2.9"_s << QDate(2024, 3, 12);
    // Days that cannot be read add nothing: the result is the starting date itself, not an invalid
    // date.
    QTest::newRow("letters") << u"abc"_s << QDate(2024, 3, 10);
    QTest::newRow("nothing") << u""_s << QDate(2024, 3, 10);
}

void tst_prescription_text::showAgainDate()
{
    QFETCH(QString, days);
    QFETCH(QDate, date);
    // A fixed starting date, 10 March 2024, keeps the expected dates independent of the day the
    // test runs.
    QCOMPARE(core::showAgainDate(QDate(2024, 3, 10), days), date);
}

#include "tst_prescription_text.moc"

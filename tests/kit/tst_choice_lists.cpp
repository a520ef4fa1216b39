/*
 * Checks the functions that fill combo boxes with fixed items and those that turn a text into a
 * position or a relation. The two groups belong together: a position returned by getSalutation,
 * getPeriod or getSex is an index in the list that the matching fill function appends. It fits a
 * box only if that box was empty before it was filled. The lookups don't fail on unknown text but
 * fall back to a default.
 */
#include <kit/entry/choice_lists.h>
#include <support/registry.h>

#include <QComboBox>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringList items(const QComboBox &box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

} // namespace

class tst_choice_lists : public QObject
{
    Q_OBJECT

private slots:
    void fillsAppendTheFixedItems();
    void FillNumber_data();
    void FillNumber();
    void getSalutation_data();
    void getSalutation();
    void getRelationFromSalutation_data();
    void getRelationFromSalutation();
    void getPeriodAndSex_data();
    void getPeriodAndSex();
};

void tst_choice_lists::fillsAppendTheFixedItems()
{
    QComboBox sex;
    kit::fillSex(&sex);
    QCOMPARE(items(sex), (QStringList{u"Male"_s, u"Female"_s}));
    // The fill functions append without clearing, so a caller that fills a box again has to clear
    // it first.
    kit::fillSex(&sex); // filled twice holds every item twice
    QCOMPARE(items(sex), (QStringList{u"Male"_s, u"Female"_s, u"Male"_s, u"Female"_s}));

    QComboBox period;
    kit::fillPeriod(&period);
    QCOMPARE(items(period), (QStringList{u"Years"_s, u"Months"_s, u"Days"_s}));

    QComboBox salutation;
    // An item already in the box stays in front and moves the others down by one: "Mrs." is then
    // at 1, no longer at the 0 that getSalutation returns for it.
    salutation.addItem(u"kept"_s);
    kit::fillSalutation(&salutation);
    QCOMPARE(items(salutation),
             (QStringList{u"kept"_s,
                          u"Mrs."_s,
                          u"Mr."_s,
                          u"Miss."_s,
                          u"Master."_s,
                          u"Dr."_s,
                          u"B/o."_s,
                          u"Shri"_s,
                          u"Smt."_s}));
}

void tst_choice_lists::FillNumber_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("appended");
    QStringList months;
    for (int i = 1; i <= 12; ++i)
        months << QString::number(i);
    QTest::newRow("1 to 12") << 1 << 12 << months;
    QTest::newRow("count 0") << 1 << 0 << QStringList();
    // A count of zero or less appends nothing, whatever the start.
    QTest::newRow("negative count") << 5 << -3 << QStringList();
    // The second argument is a count and not an end: three numbers from -1 are -1, 0 and 1.
    QTest::newRow("from negative") << -1 << 3 << QStringList{u"-1"_s, u"0"_s, u"1"_s};
}

void tst_choice_lists::FillNumber()
{
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QStringList, appended);
    QComboBox box;
    kit::FillNumber(&box, start, count);
    QCOMPARE(items(box), appended);
}

void tst_choice_lists::getSalutation_data()
{
    QTest::addColumn<QString>("salutation");
    QTest::addColumn<int>("position");
    QTest::newRow("Mrs.") << u"Mrs."_s << 0;
    // Blanks around the text and the case of its letters don't matter, but the point does: "Mr"
    // without it is not found.
    QTest::newRow("lower case with blanks") << u" mr. "_s << 1;
    QTest::newRow("Miss.") << u"MISS."_s << 2;
    QTest::newRow("Master.") << u"Master."_s << 3;
    QTest::newRow("Dr.") << u"Dr."_s << 4;
    QTest::newRow("B/o.") << u"b/o."_s << 5;
    // "Shri" and "Smt." stand at 6 and 7 in the filled list, yet both give 0 here. A result of 0
    // can therefore mean "Mrs." or no match, and a caller can't tell the two apart.
    QTest::newRow("Shri is not looked for") << u"Shri"_s << 0;
    QTest::newRow("Smt. is not looked for") << u"Smt."_s << 0;
    QTest::newRow("without the point") << u"Mr"_s << 0;
    QTest::newRow("empty") << QString() << 0;
}

void tst_choice_lists::getSalutation()
{
    QFETCH(QString, salutation);
    QFETCH(int, position);
    QCOMPARE(kit::getSalutation(salutation), position);
}

void tst_choice_lists::getRelationFromSalutation_data()
{
    QTest::addColumn<QString>("salutation");
    QTest::addColumn<QString>("relation");
    // The blanks around the relation are part of the result, and the comparison is exact.
    QTest::newRow("Mrs.") << u"Mrs."_s << u"  W/O  "_s;
    QTest::newRow("Miss.") << u" miss. "_s << u"  D/O  "_s;
    QTest::newRow("master. lower case") << u"master."_s << u"  S/O  "_s;
    QTest::newRow("Mr.") << u"MR."_s << u"  S/O  "_s;
    // The general form is the answer for a salutation that settles no single relation, "Dr." and
    // "B/o." included, and for an empty one.
    QTest::newRow("Dr.") << u"Dr."_s << u"  S/D/W / O  "_s;
    QTest::newRow("B/o.") << u"B/o."_s << u"  S/D/W / O  "_s;
    QTest::newRow("empty") << QString() << u"  S/D/W / O  "_s;
}

void tst_choice_lists::getRelationFromSalutation()
{
    QFETCH(QString, salutation);
    QFETCH(QString, relation);
    QCOMPARE(kit::getRelationFromSalutation(salutation), relation);
}

void tst_choice_lists::getPeriodAndSex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("sex");
    QTest::newRow("Years") << u"Years"_s << 0 << 0;
    QTest::newRow("months") << u"months"_s << 1 << 0;
    QTest::newRow("DAYS") << u"DAYS"_s << 2 << 0;
    // Unlike getSalutation, getPeriod does not drop blanks: " Days" matches nothing and gives 0,
    // the position of "Years".
    QTest::newRow("leading blank") << u" Days"_s << 0 << 0;
    QTest::newRow("f") << u"f"_s << 0 << 1;
    QTest::newRow("M") << u"M"_s << 0 << 0;
    // getSex compares the whole text with a single letter, so "Female" and "F " give 0, just as
    // "M" does.
    QTest::newRow("Female") << u"Female"_s << 0 << 0;
    QTest::newRow("F with blank") << u"F "_s << 0 << 0;
    QTest::newRow("empty") << QString() << 0 << 0;
}

void tst_choice_lists::getPeriodAndSex()
{
    QFETCH(QString, text);
    QFETCH(int, period);
    QFETCH(int, sex);
    // Every text goes to both functions, so each row also shows the fallback of the one it isn't
    // meant for: "DAYS" gives sex 0 and "f" gives period 0.
    QCOMPARE(kit::getPeriod(text), period);
    QCOMPARE(kit::getSex(text), sex);
}

HOSPITAL_TEST(tst_choice_lists)
#include "tst_choice_lists.moc"

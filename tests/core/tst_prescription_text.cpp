#include <core/clinical/prescription_text.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using core::ExaminationFinding;
using core::ExaminationForm;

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
};

namespace {

// Two findings of one examination and sub-examination, then one of another examination under
// no sub-examination, with an empty from-when.
const QList<ExaminationFinding> findings{
    {u"1"_s, u"11"_s, u"101"_s, u"SINCE 2 DAYS"_s, u"PAIN"_s, u"ABDOMEN"_s, u"EPIGASTRIUM"_s},
    {u"1"_s, u"11"_s, u"102"_s, u"MILD"_s, u"TENDER"_s, u"ABDOMEN"_s, u"EPIGASTRIUM"_s},
    {u"2"_s, u""_s, u"201"_s, u""_s, u"CLEAR"_s, u"CHEST"_s, u""_s},
};

QString lines(const QStringList &list)
{
    return list.join(core::lineBreak);
}

} // namespace

void tst_prescription_text::examinationForms_data()
{
    QTest::addColumn<QList<ExaminationFinding>>("rows");
    QTest::addColumn<ExaminationForm>("form");
    QTest::addColumn<QString>("text");

    QTest::newRow("pad: headings once, 0/4/6") << findings << ExaminationForm::Pad
                                               << lines({u"*  ABDOMEN"_s,
                                                         u"    EPIGASTRIUM"_s,
                                                         u"      PAIN SINCE 2 DAYS"_s,
                                                         u"      TENDER MILD"_s,
                                                         u"*  CHEST"_s,
                                                         u"      CLEAR "_s});
    QList<ExaminationFinding> otherCase = findings;
    otherCase[0].mainCode = u"a1"_s;
    otherCase[1].mainCode = u"A1"_s;
    QTest::newRow("pad: codes compared ignoring case")
        << otherCase.mid(0, 2) << ExaminationForm::Pad
        << lines({u"*  ABDOMEN"_s,
                  u"    EPIGASTRIUM"_s,
                  u"      PAIN SINCE 2 DAYS"_s,
                  u"      TENDER MILD"_s});
    QList<ExaminationFinding> withoutCode = findings;
    withoutCode[0].findingCode = u"  "_s;
    QTest::newRow("pad: a row without a finding code is no finding")
        << withoutCode.mid(0, 2) << ExaminationForm::Pad
        << lines({u"*  ABDOMEN"_s, u"    EPIGASTRIUM"_s, u"      TENDER MILD"_s});
    QTest::newRow("pad: nothing") << QList<ExaminationFinding>() << ExaminationForm::Pad
                                  << QString();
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
    QTest::addColumn<QList<std::optional<QString>>>("english");
    QTest::addColumn<QString>("text");
    using Texts = QList<std::optional<QString>>;
    QTest::newRow("an empty text between") << Texts{u"x"_s, u""_s, u"z"_s} << u"x\r\rz"_s;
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
    QCOMPARE(
        core::historyResultsText({{u"HB"_s, u"12"_s}, {u""_s, u"NIL"_s}}, {{u"BP"_s, u"120/80"_s}}),
        u"HB: 12\r: NIL\rBP: 120/80"_s);
    QCOMPARE(core::historyResultsText({}, {{u"BP"_s, u"120/80"_s}}), u"BP: 120/80"_s);
    // A first medicine without a name starts the text with its timing line.
    const QList<core::MedicineLine> medicines{
        {u"1"_s, u""_s, u"AFTER FOOD"_s, u"5"_s, u"10"_s, u"M9"_s, u"W1"_s},
        {u"2"_s, u"PARACETAMOL"_s, u""_s, u""_s, u""_s, u"M1"_s, u""_s},
    };
    QCOMPARE(core::historyMedicineText(medicines),
             u"     AFTER FOOD  (5 Days)  (10)\rPARACETAMOL\r       ( Days)  ()"_s);
}

HOSPITAL_TEST(tst_prescription_text)
#include "tst_prescription_text.moc"

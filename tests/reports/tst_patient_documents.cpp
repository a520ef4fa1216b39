/*
 * Runs the patient report code against small hand-made databases and checks the strings, rows and
 * pages that come out. Each test body makes its own support::Fixture and seeds it, mostly through
 * the add... helpers below. It then calls a feeder directly, builds a ReportWindow and reads its
 * report, or calls a print-at-once function and looks at the printer and the messages. The helpers
 * share codes such as R1, DS1, U1 and M1, so a visit's names resolve only if the matching masters
 * are seeded too; codes without a master row are the unknown-code cases. Some tests also set
 * core::globals(), which is reached outside the fixture.
 */
#include "report_fixture.h"

#include <core/session/globals.h>
#include <platform/db/query.h>
#include <platform/print/printer.h>
#include <platform/reportengine/render.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/scratch.h>
#include <reports/patient/patient_documents.h>
#include <reports/patient/patient_windows.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/output/pdf_reading.h>
#include <support/output/report_output.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QApplication>
#include <QDir>
#include <QGlyphRun>
#include <QTest>
#include <QTextLayout>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform::reportengine;
namespace print = platform::print;
using reports::ObjectTexts;
using reports::PrescriptionLine;
using support::insertRows;

// The fixed-template patient documents: what each reads into its texts and rows, and how the
// print-at-once ones print.
class tst_patient_documents : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row. The
    // column names are plain strings there, so they must match the QFETCH and QTEST names in the
    // test body.
    void prescriptionLines_data();
    void prescriptionLines();
    void followUpPrintsThePatientsAdvice();
    void prescriptionOfAnEarlierYearPrintsItsVisit();
    void patientRecordTexts();
    void questionsSortNumericallyWithCheckMarks();
    void outdoorTicketMarks_data();
    void outdoorTicketMarks();
    void ticketPrintsItsFeeInDevanagari();
    void freeDrugCategoryLine_data();
    void freeDrugCategoryLine();
    void visitWithoutChargeLinePrintsNothing();
    void failedIndoorTicketNamesItsFeeder();
    void indoorTicketTexts_data();
    void indoorTicketTexts();
    void printAtOnceLeavesNoWindow();
    void indoorTicketsShareNoText();
    void hindiFontChangesOnlyItsObjects();
    void pagesMatchTheGoldenDump_data();
    void pagesMatchTheGoldenDump();
    void dischargeDate_data();
    void dischargeDate();
};

namespace reports {
// QCOMPARE finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// PrescriptionLine. Qt Test frees the returned text with delete[], which is why it comes from
// qstrdup.
char *toString(const PrescriptionLine &line)
{
    // Carriage returns are shown as ~ because a terminal would otherwise overwrite the start of
    // the line. The first examination line reads "0|Examination :|*PULSE~  RATE~    REGULAR today|
    // | " in a failure message.
    return qstrdup(qPrintable(u"%1|%2|%3|%4|%5"_s.arg(line.slNo)
                                  .arg(line.heading, line.description, line.subDesc1, line.subDesc2)
                                  .replace(u'\r', u'~')));
}
} // namespace reports

namespace {

// Holds the names behind the codes that addPrescription stores. Sub-item 9 is left out, so the
// second examination there has no sub-item name to find.
void addPrescriptionMasters(const QSqlDatabase &db)
{
    insertRows(db, u"ExaminationMaster"_s, {u"Code"_s, u"Name"_s}, {{u"1"_s, u"PULSE"_s}});
    insertRows(db, u"ExaminationSubMaster"_s, {u"Code"_s, u"Name"_s}, {{u"1"_s, u"RATE"_s}});
    insertRows(db,
               u"ExaminationActual"_s,
               {u"Code"_s, u"Name"_s},
               {{u"1"_s, u"REGULAR"_s}, {u"2"_s, u"FAST"_s}});
    insertRows(db,
               u"Medicine"_s,
               {u"Code"_s, u"Name"_s},
               {{u"M1"_s, u"PARACETAMOL 500"_s}, {u"M2"_s, u"AMOXYCILLIN"_s}, {u"M3"_s, u"ORS"_s}});
    insertRows(
        db, u"MedicineProcessWhen"_s, {u"Code"_s, u"NameEnglish"_s}, {{u"W1"_s, u"After Food"_s}});
    insertRows(db, u"Advice"_s, {u"Code"_s, u"NameEnglish"_s}, {{u"A1"_s, u"Plenty of fluids"_s}});
}

// The bill header of a visit in the series of its first visit.
void addVisitHeader(const QSqlDatabase &db, const QString &patientCode, const QString &firstVisit)
{
    // The year and serial columns are cut from the code at its hyphen: 2026-9 gives fYear 2026 and
    // SnoYear 9. OldPatientCode is what ties a follow-up to its first visit.
    insertRows(
        db,
        u"OutDoorProc"_s,
        {u"PatientCode"_s, u"OldPatientCode"_s, u"fYear"_s, u"SnoYear"_s},
        {{patientCode, firstVisit, patientCode.section(u'-', 0, 0), patientCode.section(u'-', 1)}});
}

// Visit 2026-7, a first visit: two examinations (the second's sub-item unknown), three
// medicines, one advice.
void addPrescription(const QSqlDatabase &db, const QString &patientCode = u"2026-7"_s)
{
    // Passing the same code twice makes this a first visit. The masters are not added here, so a
    // test can call this for several codes after a single addPrescriptionMasters.
    addVisitHeader(db, patientCode, patientCode);
    // ExaminationText is empty in both rows, which is what the edition 10 case of
    // prescriptionLines relies on.
    insertRows(db,
               u"presExamination"_s,
               {u"PatientCode"_s,
                u"SlNo"_s,
                u"ExMainCode"_s,
                u"ExSubCode"_s,
                u"ExaminationCode"_s,
                u"FromWhen"_s,
                u"ExaminationText"_s},
               {{patientCode, 1, u"1"_s, u"1"_s, u"1"_s, u"today"_s, u""_s},
                {patientCode, 2, u"1"_s, u"9"_s, u"2"_s, u"2 days"_s, u""_s}});
    // The three Days values cover a number, zero and NULL. They are expected to print as "5 Days",
    // "0 Days" and nothing, so zero must not be mistaken for a missing value. The empty
    // WhenToTakeCode gives an empty timing.
    insertRows(db,
               u"presMedicine"_s,
               {u"PatientCode"_s, u"SlNo"_s, u"MedicineCode"_s, u"WhenToTakeCode"_s, u"Days"_s},
               {{patientCode, 1, u"M1"_s, u"W1"_s, 5},
                {patientCode, 2, u"M2"_s, u""_s, 0},
                {patientCode, 3, u"M3"_s, u"W1"_s, QVariant()}});
    insertRows(db,
               u"presAdvice"_s,
               {u"PatientCode"_s, u"SlNo"_s, u"AdviceCode"_s},
               {{patientCode, 1, u"A1"_s}});
}

// Without an oldPatientCode the visit points at itself, which marks a new patient. The remaining
// personal details are fixed, so tests can compare against RAVI KUMAR, 34 Years and 05/06 of the
// given year.
void addVisit(const QSqlDatabase &db,
              const QString &serial,
              const QString &fYear,
              const QString &sex = u"M"_s,
              const QString &oldPatientCode = {},
              const QString &cardNo = u""_s,
              const QString &unit = u"U1"_s)
{
    // The code is year first, then serial: serial 7 of 2025 becomes 2025-7, the form that
    // addPrescription and the reports take.
    const QString patientCode = fYear + u'-' + serial;
    insertRows(db,
               u"OutDoor"_s,
               {u"SnoYear"_s, u"PatientCode"_s, u"OldPatientCode"_s, u"fYear"_s,
                u"RegNo"_s,   u"Name"_s,        u"FHName"_s,         u"Add1"_s,
                u"Add2"_s,    u"Add3"_s,        u"DiseaseCode"_s,    u"Day"_s,
                u"Month"_s,   u"Year"_s,        u"TimeHr"_s,         u"timeMin"_s,
                u"Sex"_s,     u"Age"_s,         u"AgePeriod"_s,      u"CardNo"_s,
                u"UnitCode"_s},
               {{serial,
                 patientCode,
                 oldPatientCode.isEmpty() ? patientCode : oldPatientCode,
                 fYear,
                 u"R1"_s,
                 u"RAVI KUMAR"_s,
                 u"MOHAN KUMAR"_s,
                 u"14 TEMPLE STREET"_s,
                 u"SITABULDI"_s,
                 u"NAGPUR"_s,
                 u"DS1"_s,
                 u"05"_s,
                 u"06"_s,
                 fYear,
                 u"9"_s,
                 u"5"_s,
                 sex,
                 u"34"_s,
                 u"Years"_s,
                 cardNo,
                 unit}});
}

void addChargeLines(const QSqlDatabase &db,
                    const QString &serial,
                    const QString &fYear,
                    const QList<std::pair<QString, double>> &lines)
{
    // A line's number is its place in the list plus one. For {{C2, 50}, {C1, 10}} the row written
    // first is number 2 with C1, followed by number 1 with C2.
    QList<QVariantList> rows;
    // Stored out of order: the first line is the lowest number, not the first written.
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        rows << QVariantList{serial, fYear, int(i + 1), lines.at(i).first, lines.at(i).second};
    insertRows(db,
               u"OutDoorProcBill"_s,
               {u"SnoYear"_s, u"fYear"_s, u"SlNo"_s, u"ProcCode"_s, u"ProcFees"_s},
               rows);
}

void addTicketMasters(const QSqlDatabase &db)
{
    // C1 is the free category and C2 the paying one. Tests use X for a category that has no row.
    insertRows(db,
               u"OutDoorCategory"_s,
               {u"Code"_s, u"Name"_s, u"Free"_s},
               {{u"C1"_s, u"General Free"_s, 1}, {u"C2"_s, u"Paying"_s, 0}});
    // Day1 feeds the day mark of the outdoor ticket: the tests expect 2 for U1 and 0 for U4, whose
    // Day1 is 4. U7 and U9 have no row here and stand for unknown units.
    insertRows(db,
               u"DrUnit"_s,
               {u"Code"_s, u"Name"_s, u"Day1"_s},
               {{u"U1"_s, u"MEDICINE UNIT"_s, 2}, {u"U4"_s, u"SURGERY UNIT"_s, 4}});
    insertRows(db, u"Disease"_s, {u"Code"_s, u"Name"_s}, {{u"DS1"_s, u"FEVER"_s}});
    insertRows(db, u"Registration"_s, {u"Code"_s, u"RegistrationNo"_s}, {{u"R1"_s, u"HC-0042"_s}});
}

// Returns the first text stored under the object's name.
QString textOf(const ObjectTexts &texts, const QString &object)
{
    for (const auto &[name, text] : texts)
        if (name == object)
            return text;
    // An empty text compares equal to QString(), so a missing object needs a value of its own.
    // Without it, a misspelt or dropped object name would pass the checks that expect an empty
    // text.
    return u"<none>"_s;
}

// The discharge list is day, month, year; value() gives an empty string for a place the list
// lacks. The doctor D1 is inserted along with the stay, and the empty RefCode leaves the stay
// without a referring doctor.
void addStay(const QSqlDatabase &db, const QString &code, const QStringList &discharge)
{
    insertRows(db, u"Doctor"_s, {u"Code"_s, u"Name"_s}, {{u"D1"_s, u"ANAND RAO"_s}});
    insertRows(db,
               u"Indoor"_s,
               {u"Code"_s,
                u"RegNo"_s,
                u"Name"_s,
                u"Age"_s,
                u"AgePeriod"_s,
                u"Sex"_s,
                u"Add1"_s,
                u"DateAdmDate"_s,
                u"DateAdmMonth"_s,
                u"DateAdmYear"_s,
                u"DateDiscDate"_s,
                u"DateDiscMonth"_s,
                u"DateDiscYear"_s,
                u"ProvDiag"_s,
                u"Consultant"_s,
                u"RefCode"_s},
               {{code,
                 u"R1"_s,
                 u"SITA DEVI"_s,
                 42,
                 u"Years"_s,
                 u"F"_s,
                 u"7 MG ROAD"_s,
                 u"02"_s,
                 u"06"_s,
                 u"2026"_s,
                 discharge.value(0),
                 discharge.value(1),
                 discharge.value(2),
                 u"DENGUE FEVER"_s,
                 u"D1"_s,
                 u""_s}});
    insertRows(db,
               u"IndoorTicket"_s,
               {u"PatientCode"_s, u"CaseSummary"_s, u"TreatmentAdvised"_s},
               {{code, u"Fever for 3 days.\r\nPlatelets low."_s, u"Rest"_s}});
}

} // namespace

// Both editions share the medicine and advice lines and differ in the two examination lines ahead
// of them.
void tst_patient_documents::prescriptionLines_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QList<PrescriptionLine>>("lines");

    const QString treatment = u"Treatment Advised :"_s;
    // Medicines are numbered from their SlNo and the advice starts again at 1. A medicine without
    // a timing or days has empty strings there, whereas the advice line carries single blanks in
    // both places.
    const QList<PrescriptionLine> medicines{
        {1, treatment, u"PARACETAMOL 500"_s, u"After Food"_s, u"5 Days"_s},
        {2, treatment, u"AMOXYCILLIN"_s, QString(), u"0 Days"_s},
        {3, treatment, u"ORS"_s, u"After Food"_s, QString()},
        {1, u"Advice :"_s, u"Plenty of fluids"_s, u" "_s, u" "_s},
    };
    const QString exam = u"Examination :"_s;
    // The names are joined by bare carriage returns, with an asterisk before the main item and
    // indents of two and four blanks below it. The unknown sub-item 9 keeps its indented line, so
    // FAST stays on the third line. Both examination lines have number 0.
    QTest::newRow("names of the examination")
        << 3
        << QList<PrescriptionLine>{{0,
                                    exam,
                                    u"*PULSE\r  RATE\r    REGULAR today"_s,
                                    u" "_s,
                                    u" "_s},
                                   {0, exam, u"*PULSE\r  \r    FAST 2 days"_s, u" "_s, u" "_s}}
               + medicines;
    // The same stored examinations give a single blank instead of the joined names, yet both lines
    // are still present.
    QTest::newRow("edition 10, free text missing")
        << 10
        << QList<PrescriptionLine>{{0, exam, u" "_s, u" "_s, u" "_s},
                                   {0, exam, u" "_s, u" "_s, u" "_s}}
               + medicines;
}

void tst_patient_documents::prescriptionLines()
{
    QFETCH(int, edition);
    QFETCH(QList<PrescriptionLine>, lines);
    support::Fixture fixture;
    const auto db = fixture.db();
    addPrescriptionMasters(db);
    addPrescription(db, u"2026-8"_s); // built first, then replaced
    // Filling for another patient first puts rows into ReportPrescription that the second call has
    // to clear away.
    reports::fillReportPrescription(db, u"2026-8"_s, edition);
    addPrescription(db);
    // The returned list is compared in order: examinations, medicines, advice.
    QCOMPARE(reports::fillReportPrescription(db, u"2026-7"_s, edition), lines);
    // Six is two examinations, three medicines and one advice. The total and the count for 2026-7
    // being equal shows that nothing of 2026-8 is left; either count alone would not.
    QCOMPARE(fixture.count(u"ReportPrescription"_s), 6);
    QCOMPARE(fixture.count(u"ReportPrescription"_s, u"PatientCode = '2026-7'"_s), 6);
}

// A follow-up visit prints the advice the pad keeps under the patient's first visit, not rows
// left under its own code.
void tst_patient_documents::followUpPrintsThePatientsAdvice()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    addPrescriptionMasters(db);
    addPrescription(db); // the first visit, 2026-7
    // This header is what leads from 2026-9 back to 2026-7, where the advice is stored.
    addVisitHeader(db, u"2026-9"_s, u"2026-7"_s);
    // Advice A2 is filed under the follow-up's own code, so "Stale" would show up in the lines if
    // the lookup used that code.
    insertRows(db, u"Advice"_s, {u"Code"_s, u"NameEnglish"_s}, {{u"A2"_s, u"Stale"_s}});
    insertRows(db,
               u"presAdvice"_s,
               {u"PatientCode"_s, u"SlNo"_s, u"AdviceCode"_s},
               {{u"2026-9"_s, 1, u"A2"_s}});
    // One line is expected: the follow-up has no examinations or medicines of its own, and those
    // of the first visit must not be carried over with the advice.
    const QList<PrescriptionLine> lines = reports::fillReportPrescription(db, u"2026-9"_s, 3);
    QCOMPARE(lines,
             (QList<PrescriptionLine>{{1, u"Advice :"_s, u"Plenty of fluids"_s, u" "_s, u" "_s}}));
}

void tst_patient_documents::prescriptionOfAnEarlierYearPrintsItsVisit()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    support::setCompany();
    addPrescriptionMasters(db);
    addTicketMasters(db);
    addVisit(db, u"7"_s, u"2025"_s);
    addPrescription(db, u"2025-7"_s);
    // The current year differs from the visit's year, so a report that took the year from the
    // globals instead of the code would miss the visit.
    core::globals().gstrCurrentYear = u"2026"_s;
    std::unique_ptr<reports::ReportWindow> window(reports::frmRptPrescription(u"2025-7"_s));
    // The report's rows are read after build() has succeeded; QVERIFY ends the test here if it
    // fails.
    QVERIFY(window->build());
    QCOMPARE(window->windowTitle(), u"Prescription"_s);
    Report &report = window->report();
    // Section index 1 holds the visit itself and index 3 its prescription lines. More than one
    // visit row would mean that a join had multiplied the visit.
    QCOMPARE(report.rows(1).size(), 1);
    // The numbers show the order of the parts: two examinations at 0, medicines 1 to 3, then the
    // advice at 1. Sorting by SlNo alone would move the advice up among the medicines.
    QCOMPARE(support::columnTexts(report.rows(3), u"SlNo"_s),
             (QStringList{u"0"_s, u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"1"_s}));
    // The examination's names break the line where they were joined.
    QCOMPARE(support::columnTexts(report.rows(3), u"Description"_s).first(),
             u"*PULSE\n  RATE\n    REGULAR today"_s);
    QCOMPARE(support::printedText(report, u"fldName"_s, 0), u"RAVI KUMAR"_s);
}

void tst_patient_documents::patientRecordTexts()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    addTicketMasters(db);
    addPrescriptionMasters(db);
    addVisit(db, u"7"_s, u"2025"_s); // any year
    // Number 2 is inserted before number 1 to exercise the sorting, and M9 has no Medicine row.
    // The quantity 15 is the one that prints neither an amount nor a line end, which is why number
    // 5 follows directly after ORS.
    insertRows(db,
               u"presMedicine"_s,
               {u"PatientCode"_s, u"SlNo"_s, u"MedicineCode"_s, u"Qty"_s},
               {{u"2025-7"_s, 2, u"M2"_s, u"20"_s},
                {u"2025-7"_s, 1, u"M1"_s, u"10"_s},
                {u"2025-7"_s, 3, u"M9"_s, u"60"_s},
                {u"2025-7"_s, 4, u"M3"_s, u"15"_s},
                {u"2025-7"_s, 5, u"M1"_s, u"30"_s}});
    // D9 has no Doctor row, so the doctor's text is expected to be empty.
    insertRows(db,
               u"PrescriptionSimple"_s,
               {u"PatientCode"_s, u"PrescriptionDays"_s, u"DoctorCode"_s},
               {{u"2025-7"_s, u"7"_s, u"D9"_s}});

    const ObjectTexts texts = reports::patientRecordTexts(db, u"2025-7"_s);
    // Pins the number of texts handed to the template; adding or dropping one in
    // patientRecordTexts means changing this number.
    QCOMPARE(texts.size(), 14);
    QCOMPARE(textOf(texts, u"txtRegNo"_s), u"HC-0042"_s);
    QCOMPARE(textOf(texts, u"txtDisease"_s), u"FEVER"_s);
    QCOMPARE(textOf(texts, u"txtDate"_s), u"05/06/2025"_s);
    // The stored minute is "5", so the expected "05" shows that minutes are padded to two digits
    // while the hour is left as it is.
    QCOMPARE(textOf(texts, u"txtTime"_s), u"9 : 05"_s);
    QCOMPARE(textOf(texts, u"txtAge"_s), u"34 Years"_s);
    // In number order; an unknown medicine is its blanks and quantity; a quantity the
    // prescription does not offer lets the next name follow on the same line.
    QCOMPARE(textOf(texts, u"txtMedicines"_s),
             u"PARACETAMOL 500    10 ml\r\nAMOXYCILLIN    20 ml\r\n    60 ml\r\n"
             "ORSPARACETAMOL 500    30 ml\r\n"_s);
    QCOMPARE(textOf(texts, u"txtPrescriptionDays"_s), u"7 Days"_s);
    QCOMPARE(textOf(texts, u"txtDoctor"_s), QString());

    // Empties the days and removes the registration to see what becomes of the rest of the record.
    db.exec(u"UPDATE PrescriptionSimple SET PrescriptionDays = ''"_s);
    db.exec(u"DELETE FROM Registration"_s);
    // The suffix " Days" remains after an empty number. The name must still be there: a lookup
    // that needs a matching Registration row would lose the whole visit.
    const ObjectTexts without = reports::patientRecordTexts(db, u"2025-7"_s);
    QCOMPARE(textOf(without, u"txtPrescriptionDays"_s), u" Days"_s);
    QCOMPARE(textOf(without, u"txtRegNo"_s), QString());
    QCOMPARE(textOf(without, u"txtName"_s), u"RAVI KUMAR"_s);
}

void tst_patient_documents::questionsSortNumericallyWithCheckMarks()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    addTicketMasters(db);
    addVisit(db, u"7"_s, u"2026"_s);
    // The questions come from a scratch table rather than from the patient's rows, so it is
    // emptied and filled before the window is built.
    emptyScratch(db, ScratchTable::Fields);
    // The mark is stored as U+00FC and is expected in the report's rows as the real check mark
    // U+2713.
    const QString tick = u"\u00fc"_s;
    // The values fill the columns from the left, so a mark in third place lands in Col3 and one in
    // fifth place in Col5. Rows may be short; their remaining columns read as empty.
    appendScratch(db,
                  ScratchTable::Fields,
                  {{{u"10"_s, u"Walking"_s, tick}},
                   {{u"9"_s, u"Sleeping"_s, QString(), QString(), tick}},
                   {{u"1"_s, u"Eating"_s}}});
    std::unique_ptr<reports::ReportWindow> window(reports::frmRptQuestionairry(u"2026-7"_s));
    QVERIFY(window->build());
    QCOMPARE(window->windowTitle(), QString());
    const Rows &rows = window->report().rows(1);
    // As text the numbers would sort 1, 10, 9; the expected order 1, 9, 10 needs a comparison by
    // value.
    QCOMPARE(support::columnTexts(rows, u"Col1"_s), (QStringList{u"1"_s, u"9"_s, u"10"_s}));
    QCOMPARE(support::columnTexts(rows, u"Col3"_s),
             (QStringList{QString(), QString(), u"\u2713"_s}));
    QCOMPARE(support::columnTexts(rows, u"Col5"_s),
             (QStringList{QString(), u"\u2713"_s, QString()}));
    QCOMPARE(support::printedText(window->report(), u"txtName"_s, 0), u"RAVI KUMAR"_s);
}

void tst_patient_documents::outdoorTicketMarks_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<bool>("returning");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("cardNo");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("female");
    QTest::addColumn<bool>("free");
    QTest::addColumn<QString>("categoryLine");
    QTest::addColumn<QString>("feeLine");
    QTest::addColumn<int>("dayMark");
    QTest::addColumn<QString>("unitName");

    // The card number follows the category name with no separator, and a free visit has no fee
    // line.
    QTest::newRow("free with a card")
        << u"F"_s << false << u"C1"_s << u"77"_s << u"U1"_s << true << true << u"General Free77"_s
        << QString() << 2 << u"MEDICINE UNIT"_s;
    // A card number made of blanks counts as none, so nothing is added after the category name.
    QTest::newRow("free, card of blanks")
        << u"M"_s << true << u"C1"_s << u"  "_s << u"U4"_s << false << true << u"General Free"_s
        << QString() << 0 << u"SURGERY UNIT"_s;
    // A paying visit gets the fee line with the amount of its first charge, and its card number is
    // left out although it has one. An empty sex is not female, and the unknown unit U9 gives day
    // mark 0 and no name.
    QTest::newRow("paying") << u""_s << false << u"C2"_s << u"77"_s << u"U9"_s << false << false
                            << u"Paying"_s << u"पंजीयन शुल्क 50 ₹"_s << 0 << QString();
    // An unknown category is handled as not free: its line is empty but the fee is still printed.
    QTest::newRow("no such category")
        << u"M"_s << false << u"X"_s << u""_s << u"U1"_s << false << false << QString()
        << u"पंजीयन शुल्क 50 ₹"_s << 2 << u"MEDICINE UNIT"_s;
}

void tst_patient_documents::outdoorTicketMarks()
{
    QFETCH(QString, sex);
    QFETCH(bool, returning);
    QFETCH(QString, category);
    QFETCH(QString, cardNo);
    QFETCH(QString, unit);
    support::Fixture fixture;
    const auto db = fixture.db();
    addTicketMasters(db);
    // A returning patient is one whose OldPatientCode differs from the visit's own code; here it
    // points to 2025-3.
    addVisit(db, u"12"_s, u"2026"_s, sex, returning ? u"2025-3"_s : QString(), cardNo, unit);
    // The second charge line is there to be ignored. In the paying case, reading it instead of the
    // first would turn the visit into a free one with a different category.
    addChargeLines(db, u"12"_s, u"2026"_s, {{category, 50}, {u"C1"_s, 10}});
    addVisit(db, u"12"_s, u"2025"_s, u"F"_s); // the same serial a year before

    // The serial is stored as 12 and asked for as 0012, so leading zeros must not matter. The 2025
    // visit with the same serial is female, so a lookup that ignored the year could show in the
    // female mark.
    const auto marks = reports::outdoorTicketMarks(db, u"0012"_s, u"2026"_s);
    QVERIFY(marks.found);
    // QTEST compares with the named data column directly, which is why the expected values are not
    // fetched above.
    QTEST(marks.female, "female");
    QCOMPARE(marks.newPatient, !returning);
    QTEST(marks.free, "free");
    QTEST(marks.categoryLine, "categoryLine");
    QTEST(marks.feeLine, "feeLine");
    QTEST(marks.dayMark, "dayMark");
    QTEST(marks.unitName, "unitName");
    QVERIFY(!reports::outdoorTicketMarks(db, u"12"_s, u"2024"_s).found);
}

// The fee line is Unicode text that the program's fonts draw, not text for a font that
// turns Latin letters into Devanagari ones.
void tst_patient_documents::ticketPrintsItsFeeInDevanagari()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    addTicketMasters(db);
    addVisit(db, u"12"_s, u"2026"_s);
    addChargeLines(db, u"12"_s, u"2026"_s, {{u"C2"_s, 20}});
    print::RecordingPrinter recorder(fixture.folder());
    // The recorder is a local object handed over by address, so the fixture's own printer has to
    // be current again before the recorder is destroyed.
    print::setPrinter(&recorder);
    QVERIFY(reports::CrystalReportOutdoorReceiptBrisvaneHospital(u"12"_s, u"2026"_s));
    print::setPrinter(&fixture.printer());
    const QString feeLine = u"पंजीयन शुल्क 20 ₹"_s;
    const QString text = support::pdfText(QDir(fixture.folder()).filePath(u"pages1.pdf"_s));
    // Finding the exact Unicode string in the PDF text proves the characters are kept, but not
    // that a font could draw them; the layout below checks that.
    QVERIFY2(text.contains(feeLine), qPrintable(text));

    // QTextLayout yields glyph runs only once a line has been laid out between beginLayout() and
    // endLayout().
    QTextLayout layout(feeLine, QApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // Glyph index 0 is a font's placeholder for a character it lacks. Font fallback can split the
    // text into several runs, so each is checked and the message names its font.
    for (const QGlyphRun &run : layout.glyphRuns())
        QVERIFY2(!run.glyphIndexes().contains(0), qPrintable(run.rawFont().familyName()));
}

void tst_patient_documents::freeDrugCategoryLine_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("cardNo");
    QTest::addColumn<QString>("line");

    // Here the separator " : " is printed in every case, unlike on the outdoor ticket; the card
    // number follows it only for a free category with a card that is not blank.
    QTest::newRow("free with a card") << u"C1"_s << u"77"_s << u"General Free : 77"_s;
    QTest::newRow("free, card of blanks") << u"C1"_s << u"   "_s << u"General Free : "_s;
    QTest::newRow("paying") << u"C2"_s << u"77"_s << u"Paying : "_s;
    // Without a category name only the separator is left, and the card number is dropped as for a
    // paying visit.
    QTest::newRow("no such category") << u"X"_s << u"77"_s << u" : "_s;
}

void tst_patient_documents::freeDrugCategoryLine()
{
    QFETCH(QString, category);
    QFETCH(QString, cardNo);
    support::Fixture fixture;
    const auto db = fixture.db();
    addTicketMasters(db);
    // U7 has no DrUnit row, so the unit name is expected to be empty whichever category is tested.
    addVisit(db, u"3"_s, u"2026"_s, u"M"_s, {}, cardNo, u"U7"_s);
    addChargeLines(db, u"3"_s, u"2026"_s, {{category, 0}});
    const auto texts = reports::freeDrugTexts(db, u"3"_s, u"2026"_s);
    QTEST(texts.categoryLine, "line");
    QCOMPARE(texts.unitName, QString());
}

void tst_patient_documents::visitWithoutChargeLinePrintsNothing()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    addTicketMasters(db);
    // The visit exists but no charge line is added, which is enough to make both outdoor documents
    // fail.
    addVisit(db, u"5"_s, u"2026"_s);
    core::globals().gstrCurrentYear = u"2026"_s;
    // The error box names the feeder that failed.
    QVERIFY(!reports::CrystalReportOutdoorReceiptBrisvaneHospital(u"5"_s, u"2026"_s));
    QVERIFY(fixture.messages().lastText().endsWith(
        u"in module:CrystalReportOutdoorReceiptBrisvaneHospital"_s));
    QVERIFY(!reports::CrystalReportOutdoorFreeDurgForm(u"5"_s, u"2026"_s));
    QVERIFY(
        fixture.messages().lastText().endsWith(u"in module:CrystalReportOutdoorFreeDurgForm"_s));
    QCOMPARE(fixture.printer().pagedNames, QStringList());
    // QTRY_VERIFY keeps the event loop running while it waits, so a window that is deleted on a
    // later turn of the loop still passes.
    QTRY_VERIFY(support::topLevels<reports::ReportWindow>().isEmpty());
}

// An indoor ticket whose stay cannot be read prints nothing and names its feeder.
void tst_patient_documents::failedIndoorTicketNamesItsFeeder()
{
    support::Fixture fixture;
    // Removing the table makes the read itself fail, which is different from a stay that is merely
    // not found.
    platform::db::run(fixture.db(), u"DROP TABLE Indoor"_s);
    reports::IndoorTicketValues values;
    values.code = u"7"_s;
    QVERIFY(!reports::CrystalReportIndoorTicketBrisvaneHospital(values));
    // Exactly one message: the failure must not be reported again further up the call.
    QCOMPARE(fixture.messages().texts().size(), 1);
    QVERIFY(fixture.messages().lastText().endsWith(
        u"in module:CrystalReportIndoorTicketBrisvaneHospital"_s));
    QCOMPARE(fixture.printer().pagedNames, QStringList());
    QTRY_VERIFY(support::topLevels<reports::ReportWindow>().isEmpty());
}

void tst_patient_documents::indoorTicketTexts_data()
{
    QTest::addColumn<QVariant>("amount");
    QTest::addColumn<QString>("amountText");

    // A whole amount prints without decimals, a fraction keeps its digits, and NULL prints as 0
    // rather than as an empty place.
    QTest::newRow("whole") << QVariant(20) << u"20"_s;
    QTest::newRow("half") << QVariant(12.5) << u"12.5"_s;
    QTest::newRow("none") << QVariant() << u"0"_s;
}

void tst_patient_documents::indoorTicketTexts()
{
    QFETCH(QVariant, amount);
    support::Fixture fixture;
    const auto db = fixture.db();
    addTicketMasters(db);
    insertRows(db, u"Room"_s, {u"Code"_s, u"Name"_s}, {{u"1"_s, u"ROOM ONE"_s}});
    insertRows(db,
               u"Indoor"_s,
               {u"Code"_s, u"IPDNo"_s, u"UnitCode"_s, u"Amount"_s, u"Room"_s},
               {{u"P1"_s, u"1"_s, u"U1"_s, amount, u"1"_s}, {u"P2"_s, u"2"_s, u""_s, 5, u""_s}});
    // The ticket has two sources: name, age, address and admission date come from these values,
    // while unit, room and amount are looked up by the stay's code.
    reports::IndoorTicketValues values;
    values.code = u"P1"_s;
    values.patient.name = u"SITA"_s;
    values.patient.age = u"42"_s;
    values.patient.add1 = u"7 MG ROAD"_s;
    values.admDate = QDate(2005, 3, 5);
    const ObjectTexts texts = reports::indoorTicketTexts(db, values);
    QCOMPARE(texts.size(), 28);
    QTEST(textOf(texts, u"txtAmount"_s), "amountText");
    QCOMPARE(textOf(texts, u"txtUnit"_s), u"MEDICINE UNIT"_s);
    QCOMPARE(textOf(texts, u"txtRoom2"_s), u"ROOM ONE"_s);
    // The trailing blanks are the separators before the empty second and third address lines. In
    // the same way, "42 " is the age followed by an empty period.
    QCOMPARE(textOf(texts, u"txtAddress"_s), u"7 MG ROAD  "_s);
    QCOMPARE(textOf(texts, u"txtAge2"_s), u"42 "_s);
    QCOMPARE(textOf(texts, u"txtAdmDate"_s), u"05/03/2005"_s);
    // A stay without unit or room still prints, with those places empty.
    values.code = u"P2"_s;
    const ObjectTexts bare = reports::indoorTicketTexts(db, values);
    QCOMPARE(textOf(bare, u"txtUnit"_s), QString());
    QCOMPARE(textOf(bare, u"txtRoom"_s), QString());
    QCOMPARE(textOf(bare, u"txtAmount"_s), u"5"_s);
}

void tst_patient_documents::printAtOnceLeavesNoWindow()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    addTicketMasters(db);
    // A visit of an earlier year prints as itself.
    addVisit(db, u"12"_s, u"2025"_s);
    addChargeLines(db, u"12"_s, u"2025"_s, {{u"C1"_s, 0}});
    core::globals().gstrCurrentYear = u"2026"_s;
    QVERIFY(reports::CrystalReportOutdoorReceiptBrisvaneHospital(u"12"_s, u"2025"_s));
    QVERIFY(reports::CrystalReportOutdoorFreeDurgForm(u"12"_s, u"2025"_s));
    // Default values, with no stay code and no patient, still print a page.
    QVERIFY(reports::CrystalReportIndoorTicketBrisvaneHospital({}));
    // The outdoor documents carry serial and year in their names, so 2025 here shows that the
    // visit's year was used and not the current one. The indoor ticket's name is fixed.
    QCOMPARE(fixture.printer().pagedNames,
             (QStringList{
                 u"Outdoor Ticket 12 2025"_s, u"Free Drug Form 12 2025"_s, u"Indoor Ticket"_s}));
    QCOMPARE(fixture.printer().pagedCounts, (QList<int>{1, 1, 1}));
    // A plain QVERIFY, with no waiting: after a successful print the windows must already be gone.
    QVERIFY(support::topLevels<reports::ReportWindow>().isEmpty());
}

void tst_patient_documents::indoorTicketsShareNoText()
{
    support::Fixture fixture;
    reports::IndoorTicketValues first;
    first.patient.name = u"SITA"_s;
    first.result = u"CURED"_s;
    reports::IndoorTicketValues second;
    second.patient.name = u"GITA"_s;
    // The first window stays alive while the second is built, so text written into a template
    // shared by both would show up in the second ticket.
    std::unique_ptr<reports::ReportWindow> one(reports::frmRptIndoorTicketBrisvane(first));
    QVERIFY(one->build());
    std::unique_ptr<reports::ReportWindow> two(reports::frmRptIndoorTicketBrisvane(second));
    QVERIFY(two->build());
    QCOMPARE(support::printedText(two->report(), u"txtName"_s, 0), u"GITA"_s);
    // The second ticket sets no result; "CURED" here would mean that the first ticket's text had
    // leaked into it.
    QCOMPARE(support::printedText(two->report(), u"txtResult"_s, 0), QString());
    QCOMPARE(two->windowTitle(), u"Indoor Ticket"_s);
}

void tst_patient_documents::hindiFontChangesOnlyItsObjects()
{
    support::Fixture fixture;
    // Lists the text and field objects drawn in the Hindi font as "name size". The list is sorted
    // so that the expected values do not depend on the order of objects in the template.
    const auto fonts = [](Report &report) {
        QStringList changed;
        for (const auto &section : report.definition().sections)
            for (const auto &object : section.objects)
                if (object.kind == ObjectKind::Text || object.kind == ObjectKind::Field) {
                    auto found = report.object(object.name);
                    if (found.fontName() == u"Kruti Dev 010"_s)
                        changed << object.name + u' ' + QString::number(found.fontSize());
                }
        changed.sort();
        return changed;
    };
    // A font name of blanks counts as not set, so no object may change its font.
    core::globals().gstrHindiFontName = u"   "_s;
    std::unique_ptr<reports::ReportWindow> plain(reports::frmRptIndoorTicketBrisvane({}));
    QVERIFY(plain->build());
    QCOMPARE(fonts(plain->report()), QStringList());

    core::globals().gstrHindiFontName = u"Kruti Dev 010"_s;
    std::unique_ptr<reports::ReportWindow> hindi(reports::frmRptIndoorTicketBrisvane({}));
    QVERIFY(hindi->build());
    // Names the complete set, so an object that wrongly takes the font fails the test just as one
    // that misses it does. Each is expected at size 14.
    QCOMPARE(fonts(hindi->report()),
             (QStringList{u"txtAddress 14"_s,
                          u"txtAddress2 14"_s,
                          u"txtFHName 14"_s,
                          u"txtFHName2 14"_s,
                          u"txtName 14"_s,
                          u"txtName2 14"_s}));
    // No visit 1 of 2026 is seeded; the fonts are applied even when the form has no patient to
    // print.
    std::unique_ptr<reports::ReportWindow> drugs(reports::frmRptFreeDrugForm(u"1"_s, u"2026"_s));
    QVERIFY(drugs->build());
    QCOMPARE(fonts(drugs->report()), (QStringList{u"fldFHName 14"_s, u"fldName 14"_s}));
    // The name is emptied again so that the font does not carry over into reports built later.
    core::globals().gstrHindiFontName.clear();
}

void tst_patient_documents::pagesMatchTheGoldenDump_data()
{
    // The document name picks the report to build and also names its golden file and its picture.
    QTest::addColumn<QString>("document");
    QTest::newRow("prescription") << u"prescription"_s;
    QTest::newRow("discharge ticket") << u"discharge_ticket"_s;
}

void tst_patient_documents::pagesMatchTheGoldenDump()
{
    QFETCH(QString, document);
    support::Fixture fixture;
    const auto db = fixture.db();
    support::setCompany();
    addTicketMasters(db);
    addPrescriptionMasters(db);
    addVisit(db, u"7"_s, u"2026"_s);
    addPrescription(db);
    // With a full discharge date the printed day comes from the stored row. Empty parts are
    // replaced by a day passed in, as the dischargeDate cases show.
    addStay(db, u"P1"_s, {u"09"_s, u"06"_s, u"2026"_s});
    std::unique_ptr<reports::ReportWindow> window(document == u"prescription"_s
                                                      ? reports::frmRptPrescription(u"2026-7"_s)
                                                      : reports::frmRptDischargeTicket(u"P1"_s));
    QVERIFY(window->build());
    Report &report = window->report();
    QVERIFY(support::matchesGolden(u"pages/"_s + document + u".txt"_s,
                                   support::pageDump(report).toUtf8()));
    // Set HOSPITAL_SCREENSHOTS to a folder to keep the first page as a picture.
    const QString screenshots = qEnvironmentVariable("HOSPITAL_SCREENSHOTS");
    // Reached after the dump has matched. Once the variable is set, a picture that cannot be saved
    // fails the test.
    if (!screenshots.isEmpty())
        QVERIFY(renderPage(report, 0, 120).save(QDir(screenshots).filePath(document + u".png"_s)));
}

void tst_patient_documents::dischargeDate_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("printed");

    // A stored date is printed as day/month/year and wins over the day passed in.
    QTest::newRow("discharged") << QStringList{u"09"_s, u"06"_s, u"2026"_s} << u"09/06/2026"_s;
    QTest::newRow("not discharged") << QStringList{u""_s, u""_s, u""_s} << u"17/06/2026"_s;
    // Parts made of blanks count as empty, so this prints the same day as a stay that is not
    // discharged.
    QTest::newRow("blanks") << QStringList{u" "_s, u"  "_s, u" "_s} << u"17/06/2026"_s;
}

void tst_patient_documents::dischargeDate()
{
    QFETCH(QStringList, stored);
    support::Fixture fixture;
    addStay(fixture.db(), u"P1"_s, stored);
    // The day used for an open stay is an argument, which keeps the expected 17/06/2026
    // independent of when the test runs.
    const auto p = reports::dischargeParticulars(fixture.db(), u"P1"_s, QDate(2026, 6, 17));
    QTEST(p.discharged, "printed");
    const ObjectTexts texts = reports::dischargeTicketTexts(p);
    QCOMPARE(textOf(texts, u"txtConsultant"_s), u"ANAND RAO"_s);
    QCOMPARE(textOf(texts, u"txtReferredBy"_s), QString());
    QCOMPARE(textOf(texts, u"txtAge"_s), u"42 Years"_s);
    // The object must exist with an empty text; leaving it out of the list would fail here.
    QCOMPARE(textOf(texts, u"txtSpare"_s), QString());
}

// The moc output is included below because the Q_OBJECT class is declared in this .cpp and not in
// a header.
HOSPITAL_TEST(tst_patient_documents)
#include "tst_patient_documents.moc"

/*
 * Declares the database tables behind the outdoor prescription pad, the disease and vaccination
 * lists, the free-text prescription and the questionnaire. Three builder functions each return a
 * list of table descriptions, made of columns and indexes, and declareTables() joins the lists and
 * hands them to the platform's schema layer in one call. Nothing here reads or writes rows. The
 * column types and unique indexes fixed here are what the code that saves and loads those rows has
 * to respect.
 */
#include "tables.h"

#include <platform/db/schema.h>

using namespace Qt::StringLiterals;

namespace clinical {

namespace {

using namespace platform::db;

// Readers take a visit's rows by PatientCode in SlNo order. (PatientCode, SlNo) is not unique:
// one edition writes a medicine twice under the same SlNo.
Index prescriptionIndex(const QString &slNo = u"SlNo"_s)
{
    // PatientCode comes first so that one visit's rows can be found by the index, and the serial
    // number second so that they come out already in order. The third member is left out, which
    // keeps the index non-unique. The index name is the same in each table that uses this helper,
    // so it identifies an index only together with its table.
    return {u"PatientCode"_s, {u"PatientCode"_s, slNo}};
}

// The prescription pad's tables: one set of rows per outdoor visit (diagnoses and advice per
// patient, under the first visit's code).
QList<Table> prescriptionTables()
{
    // The serial column is declared as slNo here, unlike SlNo in the other tables, so the index is
    // given that spelling instead of the default. Dates are split into text parts of 2, 2 and 4
    // characters, as in the tables below; text keeps a leading zero, so day 5 can stay "05", which
    // a number column would lose.
    const Table checkups{u"presDailyCheckup"_s,
                         {
                             text(u"DailyCheckUpCode"_s),
                             text(u"PatientCode"_s),
                             text(u"Result"_s),
                             text(u"DateDay"_s, 2),
                             text(u"DateMonth"_s, 2),
                             text(u"DateYear"_s, 4),
                             text(u"UserName"_s),
                             text(u"UserCode"_s),
                             number(u"slNo"_s),
                         },
                         {},
                         {prescriptionIndex(u"slNo"_s)}};
    // DiagCode is the centre where the test is done (TestLine's centreCode, a Diagnostic.Code),
    // not a diagnosis. The column of the same name in presDiagnosis holds the diagnosis, so the
    // two must not be joined on it.
    const Table tests{u"presTest"_s,
                      {
                          text(u"TestCode"_s),
                          text(u"PatientCode"_s),
                          text(u"Result"_s),
                          text(u"DiagCode"_s),
                          text(u"DateDay"_s, 2),
                          text(u"DateMonth"_s, 2),
                          text(u"DateYear"_s, 4),
                          text(u"UserName"_s),
                          text(u"UserCode"_s),
                          number(u"SlNo"_s),
                      },
                      {},
                      {prescriptionIndex()}};
    // PatientCode holds the first visit's code here. If a patient first came as visit A and
    // returns as visit B, the check-ups of the return are under B but the diagnoses stay under A,
    // and saving B replaces the set under A.
    const Table diagnoses{u"presDiagnosis"_s,
                          {
                              text(u"DiagCode"_s),
                              text(u"PatientCode"_s),
                              text(u"DateDay"_s, 2),
                              text(u"DateMonth"_s, 2),
                              text(u"DateYear"_s, 4),
                              text(u"UserName"_s),
                              text(u"UserCode"_s),
                              number(u"SlNo"_s),
                          },
                          {},
                          {prescriptionIndex()}};
    // Keyed like the diagnoses, by the first visit's code. SlNo can have gaps, because it follows
    // the row's place on the pad and rows without a code are not stored: with the second of three
    // rows blank, the stored numbers are n and n + 2.
    const Table advice{u"presAdvice"_s,
                       {
                           text(u"AdviceCode"_s),
                           text(u"PatientCode"_s),
                           text(u"DateDay"_s, 2),
                           text(u"DateMonth"_s, 2),
                           text(u"DateYear"_s, 4),
                           text(u"UserName"_s),
                           text(u"UserCode"_s),
                           number(u"SlNo"_s),
                       },
                       {},
                       {prescriptionIndex()}};
    // One table serves both forms of examination. Free text is a single row with the text in
    // ExaminationText and empty codes; otherwise each finding has its own row with its codes and
    // FromWhen. The text is a memo so that its length is not bound by a text column.
    const Table examination{u"presExamination"_s,
                            {
                                text(u"PatientCode"_s),
                                text(u"DateDay"_s, 2),
                                text(u"DateMonth"_s, 2),
                                text(u"DateYear"_s, 4),
                                number(u"SlNo"_s),
                                text(u"UserName"_s),
                                text(u"UserCode"_s),
                                memo(u"ExaminationText"_s),
                                text(u"ExaminationCode"_s),
                                text(u"ExMainCode"_s),
                                text(u"ExSubCode"_s),
                                text(u"FromWhen"_s),
                            },
                            {},
                            {prescriptionIndex()}};
    // Days and TotalMedicine are numbers, while Qty is text, so Qty needs converting before any
    // arithmetic.
    const Table medicines{u"presMedicine"_s,
                          {
                              text(u"MedicineCode"_s),
                              text(u"PatientCode"_s),
                              text(u"DateDay"_s, 2),
                              text(u"DateMonth"_s, 2),
                              text(u"DateYear"_s, 4),
                              number(u"SlNo"_s),
                              text(u"WhenToTakeCode"_s),
                              text(u"HowToTakeCode"_s),
                              number(u"Days"_s),
                              number(u"TotalMedicine"_s),
                              text(u"UserName"_s),
                              text(u"UserCode"_s),
                              text(u"Qty"_s),
                          },
                          {},
                          {prescriptionIndex()}};
    // Handed over to the medicine-stock program; insert-only, repeats by design.
    const Table toStock{u"presMedicineToDeductFromStock"_s,
                        {
                            text(u"MedicineCode"_s),
                            text(u"PatientCode"_s),
                            text(u"DateDay"_s, 2),
                            text(u"DateMonth"_s, 2),
                            text(u"DateYear"_s, 4),
                            number(u"SlNo"_s),
                            number(u"TotalMedicine"_s),
                            text(u"UserName"_s),
                            text(u"UserCode"_s),
                        },
                        {},
                        {prescriptionIndex()}};
    // The follow-up row: exactly one per saved visit.
    const Table followUp{u"presOther"_s,
                         {
                             text(u"PatientCode"_s),
                             text(u"DateDay"_s, 2),
                             text(u"DateMonth"_s, 2),
                             text(u"DateYear"_s, 4),
                             text(u"ShowDateDay"_s, 2),
                             text(u"ShowDateMonth"_s, 2),
                             text(u"ShowDateYear"_s, 4),
                             number(u"ShowDaysAfter"_s),
                             text(u"UserName"_s),
                             text(u"UserCode"_s),
                         },
                         {},
                         {{u"PatientCode"_s, {u"PatientCode"_s}, true}}};
    // Only followUp has a unique index on PatientCode, so a visit's old row must be gone, or be
    // updated, before a new one is stored. The others accept repeated pairs of PatientCode and
    // serial number, which the stock hand-over relies on: saving a visit again adds rows beside
    // the earlier ones.
    return {checkups, tests, diagnoses, advice, examination, medicines, toStock, followUp};
}

// Unlike the pad's tables, these hold one row per item and are keyed by a unique Code.
QList<Table> diseaseTables()
{
    // Only Code is unique. DiseaseCode is a separate column, and the index does not stop two rows
    // from sharing one.
    const Table disease{u"Disease"_s,
                        {
                            text(u"Code"_s),
                            text(u"Name"_s, 50),
                            text(u"DiseaseCode"_s, 10),
                            yesNo(u"Outdoor"_s),
                            yesNo(u"Indoor"_s),
                            yesNo(u"Tag"_s),
                            text(u"UserCode"_s, 10),
                            text(u"UserName"_s, 12),
                        },
                        {},
                        {{u"Code"_s, {u"Code"_s}, true}}};
    // VaccineAge is a bare number whose unit is in the AgePeriod flags: 6 with AgePeriodMonths set
    // means six months. Read or change them together.
    const Table vaccination{u"Vaccination"_s,
                            {
                                text(u"Code"_s),
                                text(u"Name"_s, 50),
                                amount(u"Amount"_s),
                                yesNo(u"Tag"_s),
                                text(u"UserCode"_s, 10),
                                text(u"UserName"_s, 12),
                                integer(u"VaccineAge"_s),
                                text(u"AgeCaption"_s),
                                yesNo(u"AgePeriodDays"_s),
                                yesNo(u"AgePeriodMonths"_s),
                                yesNo(u"AgePeriodYears"_s),
                            },
                            {},
                            {{u"Code"_s, {u"Code"_s}, true}}};
    return {disease, vaccination};
}

// The free-text prescription (one row per visit) and the questionnaire with its answers.
QList<Table> freeTextTables()
{
    // The unique PatientCode index enforces the single row per visit, so saving again has to
    // replace or update it. PrescriptionDays is text, unlike the numeric ShowDaysAfter of
    // presOther. Queries must spell the columns as declared, CheifComplaints and Advise included.
    const Table prescription{u"PrescriptionSimple"_s,
                             {
                                 text(u"PatientCode"_s),
                                 memo(u"CheifComplaints"_s),
                                 memo(u"PastHistory"_s),
                                 memo(u"PersonalHistory"_s),
                                 memo(u"FamilyHistory"_s),
                                 memo(u"SystematicExamination"_s),
                                 memo(u"Investigation"_s),
                                 memo(u"Diagnosis"_s),
                                 memo(u"Advise"_s),
                                 memo(u"BodyDiscomfort"_s),
                                 memo(u"Discontinuation"_s),
                                 text(u"DateDay"_s, 2),
                                 text(u"DateMonth"_s, 2),
                                 text(u"DateYear"_s, 4),
                                 text(u"FYear"_s),
                                 text(u"UserName"_s),
                                 text(u"UserCode"_s),
                                 text(u"DoctorCode"_s),
                                 text(u"PrescriptionDays"_s),
                             },
                             {},
                             {{u"PatientCode"_s, {u"PatientCode"_s}, true}}};
    // Items are listed in SlNo order; the answers store the marks of the chosen column.
    const Table items{u"Questionairre"_s,
                      {
                          text(u"Code"_s),
                          text(u"Name"_s),
                          number(u"SlNo"_s),
                          number(u"AnsMarks1"_s),
                          number(u"AnsMarks2"_s),
                          number(u"AnsMarks3"_s),
                          number(u"AnsMarks4"_s),
                      },
                      {},
                      {{u"Code"_s, {u"Code"_s}, true}}};
    // The unique pair allows one answer per question and visit: P1 with Q1 and P1 with Q2 can both
    // stand, but a second P1 with Q1 is refused. SlNo is text here though numeric in
    // Questionairre, so sorting on it directly puts "10" before "2". As the marks are stored with
    // the answer, later changes to the questionnaire leave old answers as they were.
    const Table answers{u"PresQuestionairre"_s,
                        {
                            text(u"QuestionCode"_s),
                            text(u"PatientCode"_s),
                            text(u"DateDay"_s, 2),
                            text(u"DateMonth"_s, 2),
                            text(u"DateYear"_s, 4),
                            text(u"SlNo"_s),
                            text(u"UserName"_s),
                            text(u"UserCode"_s),
                            integer(u"AnswerNo"_s),
                            number(u"AnswerMarks"_s),
                        },
                        {},
                        {{u"Answer"_s, {u"PatientCode"_s, u"QuestionCode"_s}, true}}};
    return {prescription, items, answers};
}

} // namespace

// Makes the tables known to the schema layer. A table added to one of the builders above is picked
// up here only if the builder also returns it.
void declareTables()
{
    QList<Table> tables = prescriptionTables();
    // Appending a list adds its elements, so the result is one flat list: 8 + 2 + 3 = 13 tables.
    tables << diseaseTables() << freeTextTables();
    declare(tables);
}

} // namespace clinical

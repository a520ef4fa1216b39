/*
 * Reads the questionnaire's items and a visit's answers, and replaces those answers on a save.
 * Item codes link the two tables: storedAnswers keys its result by the same kind of code that
 * questionItems returns and saveAnswers writes. The PatientCode column of PresQuestionairre is
 * filled and searched with the visit code.
 */
#include "questionnaire_store.h"

#include "free_text_store.h"

#include <core/text/conversions.h>
#include <core/text/date_parts.h>
#include <core/text/text_format.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace clinical {

namespace {

QString markText(const QSqlQuery &row, int column)
{
    // A NULL mark becomes empty text, which keeps it apart from a stored number and leaves the
    // other marks in their places.
    return row.value(column).isNull() ? QString() : core::generalFormat(db::number(row, column));
}

} // namespace

QList<QuestionItem> questionItems(const QSqlDatabase &db)
{
    QList<QuestionItem> items;
    // Code settles the order of items that share a SlNo.
    auto rows = db::run(db,
                        u"SELECT Code, Name, AnsMarks1, AnsMarks2, AnsMarks3, AnsMarks4"
                        u" FROM Questionairre ORDER BY SlNo, Code"_s);
    while (rows.next()) {
        items.append(
            {db::text(rows, 0),
             db::text(rows, 1),
             {markText(rows, 2), markText(rows, 3), markText(rows, 4), markText(rows, 5)}});
    }
    return items;
}

QHash<QString, int> storedAnswers(const QSqlDatabase &db, const QString &visitCode)
{
    QHash<QString, int> answers;
    auto rows =
        db::run(db,
                u"SELECT QuestionCode, AnswerNo FROM PresQuestionairre WHERE PatientCode = ?"_s,
                {visitCode});
    // A later row with the same question code replaces the earlier one, so the result has one
    // answer per code.
    while (rows.next())
        answers.insert(db::text(rows, 0), int(db::integer(rows, 1)));
    return answers;
}

void saveAnswers(const QSqlDatabase &db,
                 const QString &visitCode,
                 const QDate &date,
                 const QList<Answer> &answers,
                 const QString &userName,
                 const QString &userCode)
{
    // Returning before the transaction leaves the stored rows untouched.
    if (core::trimBlanks(visitCode).isEmpty())
        return;
    db::Transaction transaction(db);
    lockVisitHeader(db, visitCode); // two workstations saving the visit save one after the other
    const core::DateParts parts = core::dateParts(date);
    // The delete comes after the lock and before the inserts; with an empty list of answers it
    // leaves the visit without rows.
    db::run(db, u"DELETE FROM PresQuestionairre WHERE PatientCode = ?"_s, {visitCode});
    auto insert = db::prepare(db,
                              u"INSERT INTO PresQuestionairre (QuestionCode, PatientCode, DateDay,"
                              u" DateMonth, DateYear, SlNo, UserName, UserCode, AnswerNo,"
                              u" AnswerMarks) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
    for (const Answer &answer : answers) {
        // Binding is by position, so these ten values must stay in the order of the INSERT's
        // columns.
        for (const QVariant &value : {QVariant(answer.questionCode),
                                      QVariant(visitCode),
                                      QVariant(parts.day),
                                      QVariant(parts.month),
                                      QVariant(parts.year),
                                      QVariant(answer.slNo),
                                      QVariant(userName),
                                      QVariant(userCode),
                                      QVariant(answer.answerNo),
                                      QVariant(core::Val(answer.marks))})
            insert.addBindValue(value);
        db::exec(insert);
    }
    transaction.commit();
}

} // namespace clinical

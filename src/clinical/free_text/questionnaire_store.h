#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The quality-of-life questionnaire: its items (Questionairre, shipped with the database) and
// the answers given at an outdoor visit (PresQuestionairre, one row per item of a saved visit).
namespace clinical {

// An item: its code, the activity text and the marks of the four answers.
struct QuestionItem
{
    QString code;
    QString name;
    QStringList marks; // AnsMarks1 to AnsMarks4 as text
};

// The items in their order (SlNo).
QList<QuestionItem> questionItems(const QSqlDatabase &db);
// The visit's stored answers: the answer number (1 to 4, or 0 unanswered) by item code.
QHash<QString, int> storedAnswers(const QSqlDatabase &db, const QString &visitCode);

// One item's row of a save: answerNo 0 and marks "0" when unanswered.
struct Answer
{
    QString questionCode;
    QString slNo; // the item's running number in the list when saved
    int answerNo = 0;
    QString marks;
};

// Replaces the visit's answers, in one transaction, dated as given (the date the window shows:
// on a repeat visit the patient's first visit). A blank visit code writes nothing.
void saveAnswers(const QSqlDatabase &db,
                 const QString &visitCode,
                 const QDate &date,
                 const QList<Answer> &answers,
                 const QString &userName,
                 const QString &userCode);

} // namespace clinical

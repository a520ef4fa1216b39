#include "prescription_samples.h"

#include <clinical/free_text/frmQuestionairre.h>
#include <clinical/free_text/frmQuestionairreHistory.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <platform/db/query.h>
#include <platform/reportengine/scratch.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/output/golden.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using platform::ui::FlexGrid;
using support::child;

// The quality-of-life questionnaire of a visit answered by keys, saved, printed from the grid's
// ticks and shown again in the patient's questionnaire history.
class tst_questionnaire : public QObject
{
    Q_OBJECT

private slots:
    void answeredWithdrawnSavedPrintedAndShown();
    void newDatabaseListsItsItemsAndStoresTheirAnswers();
};

namespace {

core::OpenFor forVisit(const QString &code)
{
    core::OpenFor openFor;
    openFor.patientCode = code;
    return openFor;
}

// The answer cells of each item row, "-" for an empty one.
QStringList answers(QWidget &window)
{
    const auto *grid = child<FlexGrid>(window, u"msgTermsAndConditions"_s);
    QStringList rows;
    for (int row = 1; row < grid->Rows(); ++row) {
        QString cells = grid->TextMatrix(row, 1) + u':';
        for (int col = 3; col <= 6; ++col)
            cells += grid->TextMatrix(row, col).isEmpty() ? u"-"_s : u"x"_s;
        rows << cells;
    }
    return rows;
}

QStringList stored(const QSqlDatabase &db)
{
    QStringList rows;
    auto query = db::run(db,
                         u"SELECT QuestionCode, SlNo, AnswerNo, AnswerMarks, DateDay, DateMonth,"
                         u" DateYear FROM PresQuestionairre WHERE PatientCode = 'P2'"
                         u" ORDER BY SlNo"_s);
    while (query.next())
        rows << u"%1|%2|%3|%4|%5/%6/%7"_s.arg(db::text(query, 0), db::text(query, 1))
                    .arg(db::integer(query, 2))
                    .arg(db::number(query, 3))
                    .arg(db::text(query, 4), db::text(query, 5), db::text(query, 6));
    return rows;
}

} // namespace

void tst_questionnaire::answeredWithdrawnSavedPrintedAndShown()
{
    support::Fixture fixture;
    fixture.setEdition(15);
    core::globals().gdtmToday = QDate(2025, 1, 5);
    samples::addPatient(fixture.db());
    // A list of its own in place of the items the database comes with, listed by SlNo.
    db::run(fixture.db(), u"DELETE FROM Questionairre"_s);
    db::run(fixture.db(),
            u"INSERT INTO Questionairre (Code, Name, SlNo, AnsMarks1, AnsMarks2, AnsMarks3,"
            u" AnsMarks4) VALUES ('Q1', 'WALKING', 2, 1, 2, 3, 4),"
            u" ('Q2', 'SLEEPING', 1, 0, 5, 10, 15), ('Q3', 'CLIMBING STAIRS', 3, 1, 2, 3, 4)"_s);
    // An earlier answer of the visit, replaced by the save.
    db::run(fixture.db(),
            u"INSERT INTO PresQuestionairre (QuestionCode, PatientCode, AnswerNo, AnswerMarks)"
            u" VALUES ('Q9', 'P2', 1, 1)"_s);

    clinical::frmQuestionairre window(forVisit(samples::returnVisit));
    // The block shows the first visit, its serial and its date.
    QCOMPARE(child<QLineEdit>(window, u"txtSlNo"_s)->text(), u"7"_s);
    QCOMPARE(child<QDateEdit>(window, u"dtpDate"_s)->date(), QDate(2024, 12, 20));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    fixture.messages().planAnswer(ui::Answer::Yes); // Print Questionairre
    support::KeyFlow flow;
    flow.press(u"Right, Space"_s, u"msgTermsAndConditions"_s) // SLEEPING: A little
        .press(u"Down, Right, Right, Space"_s)                // WALKING: Very much
        .press(u"Down, Left, Left, Left"_s)
        .press(u"Space"_s) // CLIMBING STAIRS: Not at all
        .check(u"three answers"_s,
               [&] {
                   return answers(window)
                          == QStringList{
                              u"SLEEPING:-x--"_s, u"WALKING:---x"_s, u"CLIMBING STAIRS:x---"_s};
               })
        .press(u"Space"_s) // ... withdrawn
        .press(u"Alt+S"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));

    QCOMPARE(fixture.messages().texts(), QStringList{u"Print Questionairre"_s});
    QVERIFY(!window.isVisible());
    // Dated as the box shows it, not by the repeat visit (05/01/2025); every item a row,
    // unanswered 0 and 0.
    QCOMPARE(stored(fixture.db()),
             (QStringList{
                 u"Q2|1|2|5|20/12/2024"_s, u"Q1|2|4|4|20/12/2024"_s, u"Q3|3|0|0|20/12/2024"_s}));
    const auto printed =
        reportengine::readScratch(fixture.db(), reportengine::ScratchTable::Fields, u"VAL(Col1)");
    QByteArray lines;
    for (qsizetype row = 0; row < printed.size(); ++row) {
        QStringList cells;
        for (const char16_t *column : {u"Col1", u"Col2", u"Col3", u"Col4", u"Col5", u"Col6"})
            cells << printed.value(row, printed.column(QString::fromUtf16(column))).toString();
        lines += cells.join(u'|').toUtf8() + '\n';
    }
    QVERIFY(lines.startsWith("1|SLEEPING||\xc3\xbc||\n"));
    QVERIFY(support::matchesGolden(u"questionnaire_scratch.txt"_s, lines));

    // The history: the visits newest first; each shows its own particulars and answers alone.
    clinical::frmQuestionairreHistory history(forVisit(samples::returnVisit));
    auto *dates = child<FlexGrid>(history, u"msgDate"_s);
    QCOMPARE(dates->Rows(), 3);
    QCOMPARE(dates->TextMatrix(1, 1), u"05/01/2025"_s);
    QCOMPARE(child<QLineEdit>(history, u"txtSlNo"_s)->text(), u"3"_s);
    QCOMPARE(answers(history),
             (QStringList{u"SLEEPING:-x--"_s, u"WALKING:---x"_s, u"CLIMBING STAIRS:----"_s}));
    auto *grid = child<FlexGrid>(history, u"msgTermsAndConditions"_s);
    emit grid->cellDoubleClicked(3, 3); // read only
    QCOMPARE(answers(history).last(), u"CLIMBING STAIRS:----"_s);
    dates->setCurrentCell(2, 1);
    QCOMPARE(child<QLineEdit>(history, u"txtSlNo"_s)->text(), u"7"_s);
    QCOMPARE(child<QDateEdit>(history, u"dtpDate"_s)->date(), QDate(2024, 12, 20));
    QCOMPARE(answers(history),
             (QStringList{u"SLEEPING:----"_s, u"WALKING:----"_s, u"CLIMBING STAIRS:----"_s}));
}

// A new database comes with its items: the window lists them in the order of their SlNo, each
// with a text and four marks, and a Save stores an answer of every item with the marks of the
// answer ticked.
void tst_questionnaire::newDatabaseListsItsItemsAndStoresTheirAnswers()
{
    support::Fixture fixture;
    fixture.setEdition(15);
    samples::addPatient(fixture.db());
    QHash<QString, double> order;
    auto items = db::run(fixture.db(), u"SELECT Code, SlNo FROM Questionairre"_s);
    while (items.next())
        order.insert(db::text(items, 0), db::number(items, 1));

    clinical::frmQuestionairre window(forVisit(samples::returnVisit));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *grid = child<FlexGrid>(window, u"msgTermsAndConditions"_s);
    const int listed = grid->Rows() - 1;
    QVERIFY2(listed >= 8, qPrintable(QString::number(listed)));
    QCOMPARE(listed, order.size());
    QSet<QString> activities;
    for (int row = 1; row <= listed; ++row) {
        const QString code = grid->TextMatrix(row, 2);
        QVERIFY(!grid->TextMatrix(row, 1).trimmed().isEmpty());
        activities.insert(grid->TextMatrix(row, 1));
        if (row > 1)
            QVERIFY2(order.value(code) > order.value(grid->TextMatrix(row - 1, 2)),
                     qPrintable(code));
        QSet<QString> marks;
        for (int col = 7; col <= 10; ++col)
            marks.insert(grid->TextMatrix(row, col));
        QCOMPARE(marks.size(), 4); // four answers, each its own marks
        QVERIFY(!marks.contains(QString()));
    }
    QCOMPARE(activities.size(), listed);

    // Each item answered in turn with another of the four answers, by the keys.
    for (int row = 1; row <= listed; ++row) {
        grid->setCurrentCell(row, 3 + (row - 1) % 4);
        QTest::keyClick(grid, Qt::Key_Space);
    }
    fixture.messages().planAnswer(ui::Answer::No); // Print Questionairre
    child<QPushButton>(window, u"cmdSave"_s)->click();
    QCOMPARE(fixture.messages().texts(), QStringList{u"Print Questionairre"_s});
    auto saved = db::run(fixture.db(),
                         u"SELECT a.SlNo, a.AnswerNo, a.AnswerMarks, q.AnsMarks1, q.AnsMarks2,"
                         u" q.AnsMarks3, q.AnsMarks4 FROM PresQuestionairre a"
                         u" JOIN Questionairre q ON q.Code = a.QuestionCode"
                         u" WHERE a.PatientCode = ?"_s,
                         {samples::returnVisit});
    int stored = 0;
    while (saved.next()) {
        ++stored;
        const int answer = int(db::integer(saved, 1));
        QCOMPARE(answer, (db::text(saved, 0).toInt() - 1) % 4 + 1);
        QCOMPARE(db::number(saved, 2), db::number(saved, 2 + answer));
    }
    QCOMPARE(stored, listed);
}

HOSPITAL_TEST(tst_questionnaire)
#include "tst_questionnaire.moc"

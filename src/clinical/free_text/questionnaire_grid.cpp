/*
 * Keeps the questionnaire grid's layout in one place for the windows that fill it in and show it.
 * setQuestionGrid lays out a row for each question, with the question's code and the marks of its
 * four answers in columns of no width. showAnswers, answersOf and printedAnswers rely on that
 * layout, so it must be set before they are called. Answers are numbered 1 to 4 from left to
 * right, and number n stands in column colFirstAnswer + n - 1.
 */
#include "questionnaire_grid.h"

#include "tick_grid.h"

#include <core/text/text_format.h>
#include <kit/data/selection_for_master.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/named.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>

using namespace Qt::StringLiterals;
using platform::ui::FlexGrid;

namespace clinical {

// There is no QObject class here to supply tr(), so the translation context is named by hand. The
// same context serves the column headings. The label has no parent yet; the caller's layout gives
// it one.
QLabel *questionnaireHeading()
{
    auto *heading =
        platform::ui::named(new QLabel(QCoreApplication::translate(
                                "clinical::Questionnaire", "QUALITY OF LIFE QUESTIONNAIRE")),
                            u"lblHeading"_s);
    heading->setAlignment(Qt::AlignCenter);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    return heading;
}

void setQuestionGrid(FlexGrid *grid, const QList<QuestionItem> &items)
{
    grid->setFixedCols(0);
    grid->setRows(1);
    grid->setCols(questionColumns);
    grid->setFixedRows(1);
    // Listed by column number, so the order has to agree with the column constants. The entries of
    // width 0 hold what the code reads back and the user does not need to see.
    const std::pair<const char *, int> columns[questionColumns] = {{"SN.", 400},
                                                                   {"Activity", 8000},
                                                                   {"", 0},
                                                                   {"Not at all", 900},
                                                                   {"A little", 900},
                                                                   {"Quiet a bit", 900},
                                                                   {"Very much", 900},
                                                                   {"", 0},
                                                                   {"", 0},
                                                                   {"", 0},
                                                                   {"", 0}};
    for (int col = 0; col < questionColumns; ++col) {
        grid->setTextMatrix(
            0, col, QCoreApplication::translate("clinical::Questionnaire", columns[col].first));
        grid->setColWidth(col, columns[col].second);
    }
    // The activity takes the width the window leaves: the answers stay whole in a window the
    // screen makes narrower.
    grid->horizontalHeader()->setSectionResizeMode(colActivity, QHeaderView::Stretch);
    grid->setRows(int(items.size()) + 1);
    for (int i = 0; i < items.size(); ++i) {
        const QuestionItem &item = items.at(i);
        grid->setTextMatrix(i + 1, colQuestionSN, QString::number(i + 1));
        grid->setTextMatrix(i + 1, colActivity, item.name);
        grid->setTextMatrix(i + 1, colQuestionCode, item.code);
        // Marks are stored in the same order as the answers, so one offset finds both. value()
        // gives an empty text when an item has fewer than four marks, instead of reading past the
        // end.
        for (int answer = 0; answer < 4; ++answer)
            grid->setTextMatrix(i + 1, colFirstMarks + answer, item.marks.value(answer));
    }
    if (!items.isEmpty())
        grid->setCurrentCell(1, colFirstAnswer);
}

// PerRow::One lets a question have a single answer, which answersOf counts on when it takes the
// first ticked column.
TickGrid *answerTicks(FlexGrid *grid, QObject *parent)
{
    return new TickGrid(grid, colFirstAnswer, colLastAnswer, TickGrid::PerRow::One, parent);
}

void showAnswers(FlexGrid *grid, TickGrid *ticks, const QHash<QString, int> &answers)
{
    for (int row = 1; row < grid->Rows(); ++row) {
        const QString code = grid->TextMatrix(row, colQuestionCode);
        if (core::trimBlanks(code).isEmpty())
            continue;
        // Cleared even when no answer is stored, so a grid reused for another visit does not keep
        // the old tick.
        ticks->clearRow(row);
        // A question without a stored answer gives 0, which fails the test below and leaves the
        // row empty. An answer of 3 ticks colFirstAnswer + 2, the column headed "Quiet a bit".
        const int answer = answers.value(code);
        if (answer >= 1 && answer <= 4)
            ticks->setTicked(row, colFirstAnswer + answer - 1, true);
    }
}

// Returns one entry for each question row, in the grid's order. A question left unticked is still
// returned, with answer number 0 and marks "0".
QList<Answer> answersOf(const FlexGrid *grid, const TickGrid *ticks)
{
    QList<Answer> answers;
    for (int row = 1; row < grid->Rows(); ++row) {
        Answer answer{grid->TextMatrix(row, colQuestionCode),
                      grid->TextMatrix(row, colQuestionSN),
                      0,
                      u"0"_s};
        const QList<int> ticked = ticks->tickedColumns(row);
        if (!ticked.isEmpty()) {
            // A tick in the second answer column gives number 2, and its marks are read from
            // colFirstMarks + 1, where setQuestionGrid put them.
            answer.answerNo = ticked.constFirst() - colFirstAnswer + 1;
            answer.marks = grid->TextMatrix(row, colFirstMarks + answer.answerNo - 1);
        }
        answers << answer;
    }
    return answers;
}

// Each question becomes one line of texts: serial, activity, then one text for each answer column.
QList<platform::reportengine::ScratchLine> printedAnswers(const FlexGrid *grid,
                                                          const TickGrid *ticks)
{
    QList<platform::reportengine::ScratchLine> lines;
    for (int row = 1; row < grid->Rows(); ++row) {
        QStringList texts{grid->TextMatrix(row, colQuestionSN), grid->TextMatrix(row, colActivity)};
        for (int col = colFirstAnswer; col <= colLastAnswer; ++col)
            texts << (ticks->ticked(row, col) ? kit::tickMark() : QString());
        lines.append({texts});
    }
    return lines;
}

} // namespace clinical

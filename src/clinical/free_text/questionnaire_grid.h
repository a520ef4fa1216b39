#pragma once

#include "questionnaire_store.h"

#include <platform/reportengine/scratch.h>

#include <QHash>
#include <QList>
#include <QString>

class QLabel;

namespace platform::ui {
class FlexGrid;
}

// The answer grid of the questionnaire and its history (msgTermsAndConditions): a heading row,
// then one row per item: its running number, the activity, its code (hidden), the four answers
// and their marks (hidden).
namespace clinical {

class TickGrid;

// The heading over the grid, "QUALITY OF LIFE QUESTIONNAIRE".
QLabel *questionnaireHeading();

enum QuestionColumn {
    colQuestionSN,
    colActivity,
    colQuestionCode,
    colFirstAnswer,
    colLastAnswer = colFirstAnswer + 3,
    colFirstMarks,
    questionColumns = colFirstMarks + 4
};

// Lays the grid out with the items in their order.
void setQuestionGrid(platform::ui::FlexGrid *grid, const QList<QuestionItem> &items);
// The grid's tick cells: one answer a row.
TickGrid *answerTicks(platform::ui::FlexGrid *grid, QObject *parent);
// Ticks the stored answers of each item row (matched by the item's code) and nothing else.
void showAnswers(platform::ui::FlexGrid *grid, TickGrid *ticks, const QHash<QString, int> &answers);
// One answer per item row, in grid order: the first ticked answer and its marks, or 0 and "0".
QList<Answer> answersOf(const platform::ui::FlexGrid *grid, const TickGrid *ticks);
// The printed copy's lines, from the grid's ticks: the running number, the activity and a tick
// mark under the chosen answer.
QList<platform::reportengine::ScratchLine> printedAnswers(const platform::ui::FlexGrid *grid,
                                                          const TickGrid *ticks);

} // namespace clinical

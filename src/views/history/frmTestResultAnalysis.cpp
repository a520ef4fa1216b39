/*
 * Shows recorded results as a cross table in a dialog. The constructor lays out the fixed columns,
 * then the mode it was opened with picks the kind of result; the results are read from the store,
 * gathered into one history of rows and dates, written to the grid, and the window is sized to
 * what the grid then holds. The fixed columns have to be set up before a history is shown, because
 * showing one writes only the date headings and the rows beneath them.
 */
#include "frmTestResultAnalysis.h"

#include "result_store.h"

#include <core/clinical/result_history.h>
#include <core/registry/windows.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace platform;
using platform::ui::FlexGrid;

namespace views {

namespace {

// The last value, firstDate, is both the index of the first date column and the number of columns
// before it, 3. A new fixed column therefore belongs before it.
enum AnalysisColumn { analysisCode, analysisSl, analysisName, firstDate };
constexpr int dateWidth = 1000;

// The history of one kind of result of the patient of the visit.
core::ResultHistory gathered(const QString &visitCode, ResultKind kind)
{
    // Results are placed one by one in the order the store returns them, and that order settles
    // the order of rows and dates in the table.
    core::ResultHistory history;
    for (const RecordedResult &result : patientResults(db::connection(), visitCode, kind))
        core::placeResult(history, result.code, result.name, result.date, result.result);
    return history;
}

} // namespace

frmTestResultAnalysis::frmTestResultAnalysis(const core::OpenFor &openFor, QWidget *parent)
    : QDialog(parent)
    , msgAnalysis(ui::named(new FlexGrid, u"msgAnalysis"_s))
    , cmdOk(ui::commandButton(tr("&Ok"), u"cmdOk"_s, QStyle::SP_DialogOkButton))
{
    setObjectName(u"frmTestResultAnalysis"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(msgAnalysis, 1);
    layout->addLayout(ui::buttonRow({cmdOk}));
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    setAnalysisGrid();
    // The patientCode passed on is the code of a visit; the store finds the patient's other visits
    // from it. In any other mode the grid keeps its heading row alone.
    if (openFor.mode == core::OpenMode::CheckupAnalysis)
        getCheckupAnalaysis(openFor.patientCode);
    else if (openFor.mode == core::OpenMode::TestAnalysis)
        getTestAnalaysis(openFor.patientCode);
    else
        fitWindowToGrid();
}

void frmTestResultAnalysis::setAnalysisGrid()
{
    // The grid starts with the heading row and the three fixed columns; showHistory widens and
    // lengthens it later.
    msgAnalysis->setRows(1);
    msgAnalysis->setCols(firstDate);
    msgAnalysis->setFixedRows(1);
    msgAnalysis->setFixedCols(0);
    // The code stays in the grid at width 0, so a row can be told by its code without showing it.
    msgAnalysis->setColWidth(analysisCode, 0);
    msgAnalysis->setTextMatrix(0, analysisSl, tr("Sl."));
    msgAnalysis->setColWidth(analysisSl, 500);
    msgAnalysis->setColAlignment(analysisSl, Qt::AlignRight | Qt::AlignVCenter);
    msgAnalysis->setTextMatrix(0, analysisName, tr("Test"));
    msgAnalysis->setColWidth(analysisName, 1000);
    msgAnalysis->setColAlignment(analysisName, Qt::AlignLeft | Qt::AlignVCenter);
}

void frmTestResultAnalysis::getCheckupAnalaysis(const QString &visitCode)
{
    ui::guard(u"getCheckupAnalaysis"_s, [&] {
        showHistory(gathered(visitCode, ResultKind::Checkups), false);
        setWindowTitle(tr("Daily checkup analysis"));
    });
    // Placed after the guarded block and not inside it, so the window is also sized when the guard
    // returns without a history having been shown.
    fitWindowToGrid();
}

void frmTestResultAnalysis::getTestAnalaysis(const QString &visitCode)
{
    ui::guard(u"getTestAnalaysis"_s, [&] {
        showHistory(gathered(visitCode, ResultKind::Tests), true);
        setWindowTitle(tr("Test Analysis"));
    });
    fitWindowToGrid();
}

// The rows in the order their codes were met, the dates in the order they were met; the tests'
// results stand at the right of their cells.
void frmTestResultAnalysis::showHistory(const core::ResultHistory &history, bool tests)
{
    // With four dates the grid gets 3 + 4 = 7 columns, and the dates stand in columns 3 to 6. The
    // columns must exist before their headings are written.
    msgAnalysis->setCols(firstDate + int(history.dates.size()));
    for (int i = 0; i < history.dates.size(); ++i) {
        const int col = firstDate + i;
        msgAnalysis->setTextMatrix(0, col, history.dates.at(i));
        msgAnalysis->setColWidth(col, dateWidth);
        if (tests)
            msgAnalysis->setColAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    }
    // One row more than the history has, for the heading; history row 0 therefore goes to grid row
    // 1 and gets serial 1.
    msgAnalysis->setRows(int(history.rows.size()) + 1);
    for (int i = 0; i < history.rows.size(); ++i) {
        const core::ResultHistory::Row &row = history.rows.at(i);
        msgAnalysis->setTextMatrix(i + 1, analysisCode, row.code);
        msgAnalysis->setTextMatrix(i + 1, analysisSl, QString::number(i + 1));
        msgAnalysis->setTextMatrix(i + 1, analysisName, row.name);
        // A cell's index in its row is the index of its date, so cell 2 belongs under column 5. A
        // row with fewer cells than there are dates leaves the remaining columns unwritten.
        for (int cell = 0; cell < row.cells.size(); ++cell)
            msgAnalysis->setTextMatrix(i + 1, firstDate + cell, row.cells.at(cell));
    }
}

// As large as the grid, never larger than the screen: a larger grid scrolls.
void frmTestResultAnalysis::fitWindowToGrid()
{
    // Hidden columns add nothing to the width, whatever width they still report.
    int width = 0;
    for (int col = 0; col < msgAnalysis->Cols(); ++col)
        width += msgAnalysis->isColumnHidden(col) ? 0 : msgAnalysis->columnWidth(col);
    int height = 0;
    for (int row = 0; row < msgAnalysis->Rows(); ++row)
        height += msgAnalysis->rowHeight(row);
    const int margin = 100 / ui::twipsPerPixel + 2 * msgAnalysis->frameWidth();
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // On a screen with 1920 by 1040 pixels available, the room is 1536 by 832, and the grid's
    // minimum is held to at most 1536 by 732. The 100 pixels taken off the height leave space for
    // the button row.
    const QSize room = screen->availableGeometry().size() * 0.8;
    msgAnalysis->setMinimumSize(std::min(width + margin, room.width()),
                                std::min(height + margin, room.height() - 100));
    adjustSize();
}

} // namespace views

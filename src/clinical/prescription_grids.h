#pragma once

#include "prescription_store.h"

#include <kit/lines/charge_grid.h>

#include <QList>
#include <QStringList>

namespace platform::ui {
class FlexGrid;
}

// The pad's six grids: their layouts, what the loaders place in them and what the save reads
// from them. The grids hold text; a code column holds the master's code that the save stores.
namespace clinical {

// The check-up grid: a column per check-up, row 0 its short name, row 1 the result and the
// hidden row 2 its code.
void SetDailyCheckGrid(platform::ui::FlexGrid *grid, const QList<CodeName> &checkups);
// The test grid: the header row alone, "Sl.", "Description", "Result" and two hidden codes.
void SetTestGrid(platform::ui::FlexGrid *grid);
// The diagnosis grid: the name column and the hidden code column.
void setDiagnosisGrid(platform::ui::FlexGrid *grid);
// Removes a row by moving the rows below it up one and taking one row off the end.
void RemoveRow(int row, platform::ui::FlexGrid *grid);

// The line layouts of the test grid (serial, description, result, hidden codes, below a
// heading row) and of the diagnosis and advice grids (name and hidden code).
kit::LineLayout testLines();
kit::LineLayout itemLines();

// A grid of code and name rows without a header (diagnoses, advice), or with the hidden
// columns of the examination and medicine grids, made for the pad.
void setItemGrid(platform::ui::FlexGrid *grid, int columns);

// Placing what was loaded.
void placeCheckups(platform::ui::FlexGrid *grid, const QList<CheckupResult> &stored);
void placeTests(platform::ui::FlexGrid *grid, const QList<TestLine> &tests);
void placeItems(platform::ui::FlexGrid *grid, const QList<CodeName> &items); // name, code
void placeExaminations(platform::ui::FlexGrid *grid, const QList<StoredExamination> &rows);
void placeFindings(platform::ui::FlexGrid *grid, const QList<core::ExaminationFinding> &findings);
void placeMedicines(platform::ui::FlexGrid *grid, const QList<core::MedicineLine> &lines);

// The medicine dialogs' grid: the heading row ("Sl.", "Medicine", "When", "Days", "Tot" and the
// two hidden codes) and the given number of empty lines below it.
void setMedicineGrid(platform::ui::FlexGrid *grid, int lines);
// A medicine line in its seven cells, and back.
void setMedicineLine(platform::ui::FlexGrid *grid, int row, const core::MedicineLine &line);
core::MedicineLine medicineLine(const platform::ui::FlexGrid *grid, int row);

// What the save reads: every row (or column) in order, blank ones included.
QList<CheckupResult> checkupsOf(const platform::ui::FlexGrid *grid);
QList<TestLine> testsOf(const platform::ui::FlexGrid *grid);
QStringList codesOf(const platform::ui::FlexGrid *grid); // column 1 of name and code rows
QList<core::ExaminationFinding> findingsOf(const platform::ui::FlexGrid *grid);
QList<core::MedicineLine> medicinesOf(const platform::ui::FlexGrid *grid);

} // namespace clinical

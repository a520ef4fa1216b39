/*
 * Moves the pad's records into the text cells of its grids and back out again. A layout function
 * prepares a grid first, a place function then writes cells by fixed column number, and the
 * matching reader uses the same numbers. The column order is therefore a contract between the
 * three: moving a column in one means moving it in the others. The readers keep blank rows, so a
 * line's position in the list still tells its row.
 */
#include "prescription_grids.h"

#include <platform/ui/flexgrid.h>

using namespace Qt::StringLiterals;
using platform::ui::FlexGrid;

namespace clinical {

namespace {

// Row 0 holds the short name. SetDailyCheckGrid, placeCheckups and checkupsOf all rely on these
// two row numbers.
constexpr int resultRow = 1;
constexpr int codeRow = 2;

void addRow(FlexGrid *grid, const QStringList &cells)
{
    // The old row count is the index of the new row: with 3 rows the cells go into row 3 and the
    // count becomes 4.
    const int row = grid->Rows();
    grid->setRows(row + 1);
    for (int col = 0; col < cells.size(); ++col)
        grid->setTextMatrix(row, col, cells.at(col));
}

} // namespace

void SetDailyCheckGrid(FlexGrid *grid, const QList<CodeName> &checkups)
{
    grid->setFixedCols(0);
    grid->setFixedRows(1);
    // Going down to no columns drops those of an earlier call, so filling the grid twice does not
    // double them. The three rows must exist before the loop writes to rows 0 and 2.
    grid->setCols(0);
    grid->setRows(3);
    grid->hideRow(codeRow);
    for (const auto &checkup : checkups) {
        const int col = grid->Cols();
        grid->setCols(col + 1);
        grid->setColAlignment(col, Qt::AlignCenter);
        grid->setTextMatrix(0, col, checkup.name);
        grid->setTextMatrix(codeRow, col, checkup.code);
    }
}

kit::LineLayout testLines()
{
    using kit::LineColumn;
    using kit::LineRole;
    kit::LineLayout layout;
    // The order gives the column numbers that placeTests and testsOf use: the code is column 3 and
    // the centre column 4.
    layout.columns = {
        {LineRole::Serial, u"Sl."_s, 450, Qt::AlignRight | Qt::AlignVCenter},
        {LineRole::Description, u"Description"_s, 2500, Qt::AlignLeft | Qt::AlignVCenter},
        {LineRole::Note, u"Result"_s, 2950, Qt::AlignLeft | Qt::AlignVCenter},
        LineColumn::hidden(LineRole::Code),
        LineColumn::hidden(LineRole::Centre)};
    layout.countsLines = true;
    return layout;
}

kit::LineLayout itemLines()
{
    kit::LineLayout layout;
    // Name in column 0 and code in column 1, as placeItems writes and codesOf reads. Without a
    // heading row, row 0 is already an item.
    layout.columns = {{kit::LineRole::Description, {}, 5900},
                      kit::LineColumn::hidden(kit::LineRole::Code)};
    layout.headingRow = false;
    return layout;
}

void SetTestGrid(FlexGrid *grid)
{
    grid->setCols(5);
    grid->setRows(1);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    // A width of 0 keeps the two code columns out of sight while testsOf can still read their
    // text.
    const int widths[] = {450, 2500, 2950, 0, 0};
    for (int col = 0; col < 5; ++col)
        grid->setColWidth(col, widths[col]);
    grid->setTextMatrix(0, 0, u"Sl."_s);
    grid->setTextMatrix(0, 1, u"Description"_s);
    grid->setTextMatrix(0, 2, u"Result"_s);
    grid->setColAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    grid->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
}

// Only widths are set, so the grid must already have its two columns, for instance from
// setItemGrid.
void setDiagnosisGrid(FlexGrid *grid)
{
    grid->setColWidth(0, 5900);
    grid->setColWidth(1, 0);
}

void setItemGrid(FlexGrid *grid, int columns)
{
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setCols(columns);
    grid->setRows(0);
}

// With rows A, B, C, D, removing row 1 copies C over B and D over C, then drops the last row. The
// copy runs downwards so that each row is read before it is overwritten. The row must be an
// existing index: one past the end copies nothing, yet the last row still goes. Only text moves.
void RemoveRow(int row, FlexGrid *grid)
{
    for (int i = row + 1; i < grid->Rows(); ++i) {
        for (int col = 0; col < grid->Cols(); ++col)
            grid->setTextMatrix(i - 1, col, grid->TextMatrix(i, col));
    }
    if (grid->Rows() > 0)
        grid->setRows(grid->Rows() - 1);
}

// Only columns with a stored check-up are written, and the others keep their result, so the grid
// should come fresh from SetDailyCheckGrid. If a code is stored twice, the later result replaces
// the earlier one in the same column.
void placeCheckups(FlexGrid *grid, const QList<CheckupResult> &stored)
{
    for (const auto &checkup : stored) {
        int found = -1;
        // The search ends at the first column whose code matches, whatever the case of its
        // letters.
        for (int col = 0; col < grid->Cols() && found < 0; ++col) {
            if (grid->TextMatrix(codeRow, col).compare(checkup.code, Qt::CaseInsensitive) == 0)
                found = col;
        }
        if (found < 0) { // a check-up the master no longer lists: a column of its own
            found = grid->Cols();
            grid->setCols(found + 1);
            grid->setTextMatrix(0, found, checkup.shortName);
            grid->setTextMatrix(codeRow, found, checkup.code);
        }
        grid->setTextMatrix(resultRow, found, checkup.result);
    }
}

void placeTests(FlexGrid *grid, const QList<TestLine> &tests)
{
    // One row stays because it is the heading. The lines of an earlier visit go.
    grid->setRows(1);
    for (const auto &test : tests)
        addRow(grid, {QString(), test.name, test.result, test.code, test.centreCode});
}

void placeItems(FlexGrid *grid, const QList<CodeName> &items)
{
    // The grid has no heading row, so it is emptied completely. The cells below are name first and
    // code second, the reverse of CodeName.
    grid->setRows(0);
    for (const auto &item : items)
        addRow(grid, {item.name, item.code});
}

void placeExaminations(FlexGrid *grid, const QList<StoredExamination> &rows)
{
    // Only the finding of each stored row reaches the grid. Its typed text and its date are left
    // out.
    QList<core::ExaminationFinding> findings;
    for (const auto &row : rows)
        findings << row.finding;
    placeFindings(grid, findings);
}

void placeFindings(FlexGrid *grid, const QList<core::ExaminationFinding> &findings)
{
    grid->setRows(0);
    for (const auto &f : findings) {
        // The cells follow the field order of ExaminationFinding, because findingsOf rebuilds the
        // record by position.
        addRow(grid,
               {f.mainCode,
                f.subCode,
                f.findingCode,
                f.fromWhen,
                f.findingName,
                f.mainName,
                f.subName});
    }
}

void placeMedicines(FlexGrid *grid, const QList<core::MedicineLine> &lines)
{
    grid->setRows(int(lines.size()));
    for (int row = 0; row < lines.size(); ++row)
        setMedicineLine(grid, row, lines.at(row));
}

void setMedicineGrid(FlexGrid *grid, int lines)
{
    grid->setCols(7);
    // Shrinking to the heading before growing again discards old lines, so the new ones start
    // empty. For 10 lines the grid ends with 11 rows.
    grid->setRows(1);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    grid->setRows(1 + lines);
    const QStringList captions{u"Sl."_s, u"Medicine"_s, u"When"_s, u"Days"_s, u"Tot"_s};
    const int widths[] = {600, 3500, 5100, 800, 800, 0, 0};
    constexpr auto right = Qt::AlignRight | Qt::AlignVCenter;
    constexpr auto left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment alignments[] = {right, left, left, right, right};
    for (int col = 0; col < 7; ++col) {
        grid->setColWidth(col, widths[col]);
        // Captions and alignments have five entries for seven columns. The test leaves the two
        // code columns without a caption and keeps the index inside the alignments array.
        if (col < captions.size()) {
            grid->setTextMatrix(0, col, captions.at(col));
            grid->setColAlignment(col, alignments[col]);
        }
    }
}

void setMedicineLine(FlexGrid *grid, int row, const core::MedicineLine &line)
{
    // medicineLine reads these cells back by position, so the two orders must change together.
    const QStringList cells{line.serial,
                            line.medicine,
                            line.whenToTake,
                            line.days,
                            line.total,
                            line.medicineCode,
                            line.whenToTakeCode};
    for (int col = 0; col < cells.size(); ++col)
        grid->setTextMatrix(row, col, cells.at(col));
}

core::MedicineLine medicineLine(const FlexGrid *grid, int row)
{
    const auto cell = [grid, row](int col) { return grid->TextMatrix(row, col); };
    return {cell(0), cell(1), cell(2), cell(3), cell(4), cell(5), cell(6)};
}

QList<CheckupResult> checkupsOf(const FlexGrid *grid)
{
    QList<CheckupResult> columns;
    // Columns that placeCheckups added for check-ups outside the master are read as well, so
    // saving does not lose them.
    for (int col = 0; col < grid->Cols(); ++col)
        columns.append({grid->TextMatrix(codeRow, col),
                        grid->TextMatrix(0, col),
                        grid->TextMatrix(resultRow, col)});
    return columns;
}

QList<TestLine> testsOf(const FlexGrid *grid)
{
    QList<TestLine> tests;
    // Row 0 is the heading. The columns are picked as 3, 1, 2, 4 to restore the field order of
    // TestLine: code, name, result, centre.
    for (int row = 1; row < grid->Rows(); ++row)
        tests.append({grid->TextMatrix(row, 3),
                      grid->TextMatrix(row, 1),
                      grid->TextMatrix(row, 2),
                      grid->TextMatrix(row, 4)});
    return tests;
}

QStringList codesOf(const FlexGrid *grid)
{
    QStringList codes;
    // A blank code keeps its place in the list, because the save derives the serial number from
    // the position.
    for (int row = 0; row < grid->Rows(); ++row)
        codes << grid->TextMatrix(row, 1);
    return codes;
}

QList<core::ExaminationFinding> findingsOf(const FlexGrid *grid)
{
    QList<core::ExaminationFinding> findings;
    for (int row = 0; row < grid->Rows(); ++row) {
        const auto cell = [grid, row](int col) { return grid->TextMatrix(row, col); };
        findings.append({cell(0), cell(1), cell(2), cell(3), cell(4), cell(5), cell(6)});
    }
    return findings;
}

QList<core::MedicineLine> medicinesOf(const FlexGrid *grid)
{
    QList<core::MedicineLine> lines;
    for (int row = 0; row < grid->Rows(); ++row)
        lines.append(medicineLine(grid, row));
    return lines;
}

} // namespace clinical

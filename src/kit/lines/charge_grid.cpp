/*
 * Holds charge lines in a grid whose columns are found by role, and brings them into step with a
 * list of choices. A layout says which roles have a column; a role without one reads as empty and
 * ignores writes, so the same code serves different layouts. Lines are kept as cell text, and
 * amounts and kinds are parsed from it when needed. Placing choices first sweeps out unwanted
 * lines, then renumbers, then updates or appends.
 */
#include "charge_grid.h"

#include <core/calc/outdoor_fees.h>
#include <core/text/conversions.h>

#include <QHeaderView>

using namespace Qt::StringLiterals;

namespace kit {

namespace {

// Codes that differ in case alone are one code: "ab1" matches "AB1".
bool sameCode(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

LineLayout deskLines(const QHash<int, QString> &letters, int descriptionWidth)
{
    constexpr auto right = Qt::AlignRight;
    LineLayout layout;
    layout.columns = {{LineRole::Letter, u"Type"_s, 500, {}, false, false},
                      {LineRole::Description, u"Procedure"_s, descriptionWidth, {}, false, true},
                      {LineRole::Amount, u"Fees"_s, 1000, right, true, false},
                      LineColumn::hidden(LineRole::Serial),
                      LineColumn::hidden(LineRole::Code),
                      LineColumn::hidden(LineRole::Mark),
                      LineColumn::hidden(LineRole::Kind),
                      LineColumn::hidden(LineRole::Centre)};
    // A kind missing from `letters` falls back to core::getTypeOfBill. The map is captured by
    // value, so the layout may outlive the caller's copy.
    layout.kindText = [letters](int kind) {
        return letters.value(kind, core::getTypeOfBill(kind));
    };
    return layout;
}

// There is no Kind or Serial column here, so the kind and number of an appended line are not kept.
LineLayout procedureReceiptLines(bool fixedRateMark)
{
    LineLayout layout;
    layout.columns = {
        {LineRole::Description, u"Procedure"_s, 2500, {}, false, false},
        {LineRole::Amount, u"Fees"_s, 1000, Qt::AlignRight | Qt::AlignTop, true, false},
        LineColumn::hidden(LineRole::Note),
        LineColumn::hidden(LineRole::Code)};
    if (fixedRateMark)
        layout.columns << LineColumn::hidden(LineRole::Mark);
    return layout;
}

LineLayout billLines(std::function<QString(int kind)> kindText)
{
    constexpr auto right = Qt::AlignRight | Qt::AlignTop;
    LineLayout layout;
    layout.columns = {{LineRole::Serial, u"SlNo."_s, 500, right, false, false},
                      {LineRole::Letter, u"Type"_s, 1500, {}, false, false},
                      {LineRole::CentreName, u"Diagnostic Center"_s, 2200, {}, false, false},
                      {LineRole::Description, u"Investigation"_s, 3500, {}, false, false},
                      {LineRole::Rate, u"Rate"_s, 1000, right, true, false},
                      {LineRole::Qty, u"Qty"_s, 1000, right, false, false},
                      {LineRole::Amount, u"Amount"_s, 1000, right, true, false},
                      LineColumn::hidden(LineRole::Code),
                      LineColumn::hidden(LineRole::Centre),
                      LineColumn::hidden(LineRole::Kind)};
    // With this off, the ChargeGrid constructor writes no headings into the cells.
    layout.headingRow = false;
    layout.kindText = std::move(kindText);
    return layout;
}

ChargeGrid::ChargeGrid(QWidget *parent, const LineLayout &layout)
    : FlexGrid(parent)
    , m_layout(layout)
{
    // -1 marks a role without a column. It must be filled in before the loop, whose assertion
    // reads it.
    m_cols.fill(-1);
    setCols(int(m_layout.columns.size()));
    setRows(firstLine());
    setFixedRows(firstLine());
    for (int col = 0; col < m_layout.columns.size(); ++col) {
        const LineColumn &column = m_layout.columns.at(col);
        Q_ASSERT(m_cols[size_t(column.role)] < 0); // one column per role
        m_cols[size_t(column.role)] = col;
        if (m_layout.headingRow)
            setTextMatrix(0, col, column.heading);
        setColWidth(col, column.width);
        // An empty alignment leaves the grid's own in place.
        if (column.alignment)
            setColAlignment(col, column.alignment);
        if (column.stretches)
            horizontalHeader()->setSectionResizeMode(col, QHeaderView::Stretch);
    }
    setSelectionBehavior(QAbstractItemView::SelectItems);
}

QString ChargeGrid::cell(int row, LineRole role) const
{
    const int column = col(role);
    return column < 0 ? QString() : TextMatrix(row, column);
}

void ChargeGrid::setCell(int row, LineRole role, const QString &text)
{
    const int column = col(role);
    if (column >= 0)
        setTextMatrix(row, column, text);
}

void ChargeGrid::clearLines()
{
    setRows(firstLine());
}

int ChargeGrid::kindOf(int row) const
{
    return int(core::Val(cell(row, LineRole::Kind)));
}

core::Money ChargeGrid::amountOf(int row) const
{
    return core::Money::fromDouble(core::Val(cell(row, LineRole::Amount)));
}

core::Money ChargeGrid::total() const
{
    core::Money sum;
    for (int row = firstLine(); row < Rows(); ++row)
        sum += amountOf(row);
    return sum;
}

// Unlike total(), gives no sum at all once an amount cannot be read. Blank amounts are skipped:
// 100, blank and 50 make 150.
std::optional<core::Money> ChargeGrid::strictTotal() const
{
    core::Money sum;
    for (int row = firstLine(); row < Rows(); ++row) {
        const QString amount = cell(row, LineRole::Amount);
        if (amount.trimmed().isEmpty())
            continue;
        const auto read = core::Money::fromText(amount);
        if (!read)
            return std::nullopt;
        sum += *read;
    }
    return sum;
}

int ChargeGrid::appendLine(const Line &line, int serial)
{
    // The row count before growing is the index of the new row.
    const int row = Rows();
    setRows(row + 1);
    setCell(row, LineRole::Serial, QString::number(serial));
    // The letter is derived from the kind, so line() does not read it back.
    setCell(row, LineRole::Letter, m_layout.kindText ? m_layout.kindText(line.kind) : QString());
    setCell(row, LineRole::Description, line.description);
    setCell(row, LineRole::CentreName, line.centreName);
    setCell(row, LineRole::Rate, line.rate);
    setCell(row, LineRole::Qty, line.qty);
    setCell(row, LineRole::Amount, line.amount.toString());
    setCell(row, LineRole::Code, line.code);
    setCell(row, LineRole::Mark, line.mark);
    setCell(row, LineRole::Kind, QString::number(line.kind));
    setCell(row, LineRole::Centre, line.centre);
    return row;
}

// Rebuilds a line from the cells. A text whose role has no column in this layout comes back empty.
ChargeGrid::Line ChargeGrid::line(int row) const
{
    Line line(cell(row, LineRole::Description),
              amountOf(row),
              cell(row, LineRole::Code),
              kindOf(row),
              cell(row, LineRole::Centre),
              cell(row, LineRole::Mark));
    line.centreName = cell(row, LineRole::CentreName);
    line.rate = cell(row, LineRole::Rate);
    line.qty = cell(row, LineRole::Qty);
    return line;
}

void ChargeGrid::setAmount(int row, const QString &text)
{
    setCell(row, LineRole::Amount, text);
}

// Goes column by column and not through line(), so cells that line() leaves out, such as Note,
// move too.
void ChargeGrid::copyRow(int from, int to)
{
    for (int col = 0; col < Cols(); ++col)
        setTextMatrix(to, col, TextMatrix(from, col));
}

// Takes the row out whatever it holds; a row outside the lines is ignored. Serials are not
// renumbered here, removeRows does that.
void ChargeGrid::RemoveRow(int row)
{
    if (row < firstLine() || row >= Rows())
        return;
    const int rows = Rows();
    // Of 5 rows, removing row 2 copies 3 to 2 and 4 to 3; the last row, now there twice, is then
    // cut off.
    for (int i = row; i <= rows - 2; ++i)
        copyRow(i + 1, i);
    setRows(rows - 1);
}

// Closes the gap only as far as the first row with neither description nor code. With A, B, blank,
// C, removing A leaves B, blank, blank, C: the row count stays and C does not move. Started on
// such a blank row, it does nothing.
void ChargeGrid::removeLine(int row)
{
    for (; row >= firstLine() && row < Rows(); ++row) {
        if (cell(row, LineRole::Description).isEmpty() && cell(row, LineRole::Code).isEmpty())
            return;
        // No blank row was met, so the last row goes: its text has been copied up already, or it
        // is the line to remove.
        if (row == Rows() - 1) {
            setRows(row);
            return;
        }
        copyRow(row + 1, row);
    }
}

// Returns the last serial given, so an append can go on from it.
int ChargeGrid::ReNumberSerial()
{
    if (m_layout.countsLines) {
        for (int row = firstLine(); row < Rows(); ++row)
            setCell(row, LineRole::Serial, QString::number(row - firstLine() + 1));
        return Rows() - firstLine();
    }
    // Here the number follows the row index, a heading included: a heading and two lines get 1, 2,
    // 3, and the next appended row gets 4.
    for (int row = 0; row < Rows(); ++row)
        setCell(row, LineRole::Serial, QString::number(row + 1));
    return Rows();
}

// The rows must ascend without repeats. Each removal moves the later rows up by one, so for 2 and
// 4 the second call removes row 3. An empty list still renumbers.
int ChargeGrid::removeRows(const QList<int> &ascending)
{
    for (qsizetype k = 0; k < ascending.size(); ++k)
        RemoveRow(ascending.at(k) - int(k));
    return ReNumberSerial();
}

int ChargeGrid::removeKinds(const QList<int> &kinds)
{
    // Listed first and removed afterwards, since removing during the walk would move an unread row
    // into the place just passed.
    QList<int> listed;
    for (int row = firstLine(); row < Rows(); ++row) {
        if (kinds.contains(kindOf(row)))
            listed << row;
    }
    return removeRows(listed);
}

// Rows with a blank description are passed over, and the centre stays empty unless asked for.
QList<ChargeGrid::Choice> ChargeGrid::linesOfKind(int kind, bool withCentre) const
{
    QList<Choice> lines;
    for (int row = firstLine(); row < Rows(); ++row) {
        if (kindOf(row) != kind || cell(row, LineRole::Description).trimmed().isEmpty())
            continue;
        lines.append({cell(row, LineRole::Code),
                      cell(row, LineRole::Description),
                      withCentre ? cell(row, LineRole::Centre) : QString()});
    }
    return lines;
}

bool ChargeGrid::isChosen(int row, const QList<Choice> &chosen, bool byCentre) const
{
    return std::any_of(chosen.cbegin(), chosen.cend(), [&](const Choice &choice) {
        return sameCode(choice.code, cell(row, LineRole::Code))
               && (!byCentre || sameCode(choice.centre, cell(row, LineRole::Centre)));
    });
}

// Gives the topmost match, or -1 when there is none.
int ChargeGrid::findLine(const Choice &choice, int kind, bool byCentre) const
{
    for (int row = firstLine(); row < Rows(); ++row) {
        if (kindOf(row) == kind && sameCode(cell(row, LineRole::Code), choice.code)
            && (!byCentre || sameCode(cell(row, LineRole::Centre), choice.centre)))
            return row;
    }
    return -1;
}

// Without a price function the amount starts as zero; place() blanks it afterwards when it matches
// by code.
ChargeGrid::Line ChargeGrid::placedLine(const Choice &choice, const Placing &placing) const
{
    Line line(choice.name,
              placing.price ? placing.price(choice) : core::Money(),
              choice.code,
              placing.kind,
              placing.byCentre ? choice.centre : QString(),
              placing.mark);
    // With a quantity of 1 the rate equals the amount.
    if (placing.ratesNew) {
        line.rate = line.amount.toString();
        line.qty = u"1"_s;
    }
    return line;
}

// Makes the lines of one kind match the chosen list and returns the choices that got a new row. By
// code, with lines A, B and choices B, C: A goes, B stays, C is appended and returned. By
// position, existing rows of the kind are reused in order, whatever code they hold. Lines of other
// kinds stay, except untyped ones that the placing sweeps.
QList<ChargeGrid::Choice> ChargeGrid::place(const QList<Choice> &chosen, const Placing &placing)
{
    QList<int> sweep;
    int ofKind = 0;
    for (int row = firstLine(); row < Rows(); ++row) {
        const int kind = kindOf(row);
        // The counter goes up only on rows of this kind: with three of them and two choices, the
        // third is surplus.
        const bool surplus = kind == placing.kind
                             && (placing.byPosition ? ++ofKind > chosen.size()
                                                    : !isChosen(row, chosen, placing.byCentre));
        const bool untyped = kind == 0
                             && (placing.sweepsUntyped
                                 || (placing.sweepsEmptyUntyped
                                     && cell(row, LineRole::Description).trimmed().isEmpty()));
        if (untyped || surplus)
            sweep << row;
    }
    // Removing renumbers as well and gives the last serial, from which the appended lines count
    // on.
    int serial = removeRows(sweep);
    QList<Choice> added;
    if (placing.byPosition) {
        // Given amounts win over the price function and must match the choices one to one; without
        // them placing.price must be set.
        const bool typed = !placing.amounts.isEmpty();
        Q_ASSERT(!typed || placing.amounts.size() == chosen.size());
        const auto amountOf = [&](qsizetype k) {
            return typed ? placing.amounts.at(k) : placing.price(chosen.at(k));
        };
        // Runs on through both loops: existing rows take the first choices, and those left over
        // are appended.
        qsizetype next = 0;
        for (int row = firstLine(); row < Rows() && next < chosen.size(); ++row) {
            if (kindOf(row) != placing.kind)
                continue;
            const Choice &choice = chosen.at(next);
            const QString amount = amountOf(next++).toString();
            setCell(row, LineRole::Description, choice.name);
            setCell(row, LineRole::Code, choice.code);
            setAmount(row, amount);
            if (typed && placing.ratesNew) {
                setCell(row, LineRole::Rate, amount);
                setCell(row, LineRole::Qty, u"1"_s);
            }
        }
        for (; next < chosen.size(); ++next) {
            const Choice &choice = chosen.at(next);
            Line line = placedLine(choice, placing);
            line.centre.clear();
            if (typed) {
                // placedLine knows nothing of the typed amounts, so the amount is replaced here
                // and a rate taken from the old one has to follow.
                line.amount = placing.amounts.at(next);
                if (placing.ratesNew)
                    line.rate = line.amount.toString();
            }
            appendLine(line, ++serial);
            added << choice;
        }
        return added;
    }
    for (qsizetype k = 0; k < chosen.size(); ++k) {
        const Choice &choice = chosen.at(k);
        // Finds lines appended earlier in this loop too, so a choice listed twice gets one row.
        const int row = findLine(choice, placing.kind, placing.byCentre);
        if (row >= 0) {
            // Otherwise a kept line keeps the amount in its cell. The centre is rewritten because
            // a match by code alone may have found a line with another centre.
            if (placing.repricesKept && placing.price) {
                setAmount(row, placing.price(choice).toString());
                setCell(row, LineRole::Centre, choice.centre);
            }
            continue;
        }
        // Tested after the search, so later choices can still reprice lines already in the grid.
        if (placing.placesFirstOnly && k > 0)
            continue;
        const int appended = appendLine(placedLine(choice, placing), ++serial);
        // With no price to show, the amount is left blank and not zero; strictTotal() skips it.
        if (!placing.price)
            setAmount(appended, {});
        added << choice;
    }
    return added;
}

} // namespace kit

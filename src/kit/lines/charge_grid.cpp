#include "charge_grid.h"

#include <core/calc/outdoor_fees.h>
#include <core/text/conversions.h>

#include <QHeaderView>

using namespace Qt::StringLiterals;

namespace kit {

namespace {

bool sameCode(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

ChargeGrid::ChargeGrid(QWidget *parent)
    : FlexGrid(parent)
{
    setCols(ColumnCount);
    setRows(1);
    setFixedRows(1);
    setTextMatrix(0, Letter, u"Type"_s);
    setTextMatrix(0, Description, u"Procedure"_s);
    setTextMatrix(0, Amount, u"Fees"_s);
    setColWidth(Letter, 500);
    setColWidth(Description, 3100);
    setColWidth(Amount, 1000);
    for (int col = Serial; col < ColumnCount; ++col)
        setColWidth(col, 0);
    setColAlignment(Amount, Qt::AlignRight);
    horizontalHeader()->setSectionResizeMode(Description, QHeaderView::Stretch);
    setSelectionBehavior(QAbstractItemView::SelectItems);
}

void ChargeGrid::clearLines()
{
    setRows(1);
}

int ChargeGrid::kindOf(int row) const
{
    return int(core::Val(TextMatrix(row, Kind)));
}

core::Money ChargeGrid::amountOf(int row) const
{
    return core::Money::fromDouble(core::Val(TextMatrix(row, Amount)));
}

core::Money ChargeGrid::total() const
{
    core::Money sum;
    for (int row = 1; row < Rows(); ++row)
        sum += amountOf(row);
    return sum;
}

int ChargeGrid::appendLine(const Line &line, int serial)
{
    const int row = Rows();
    setRows(row + 1);
    setTextMatrix(row, Serial, QString::number(serial));
    setTextMatrix(row, Letter, core::getTypeOfBill(line.kind));
    setTextMatrix(row, Description, line.description);
    setTextMatrix(row, Amount, line.amount.toString());
    setTextMatrix(row, Code, line.code);
    setTextMatrix(row, Mark, line.mark);
    setTextMatrix(row, Kind, QString::number(line.kind));
    setTextMatrix(row, Centre, line.centre);
    return row;
}

ChargeGrid::Line ChargeGrid::line(int row) const
{
    return {TextMatrix(row, Description),
            amountOf(row),
            TextMatrix(row, Code),
            kindOf(row),
            TextMatrix(row, Centre),
            TextMatrix(row, Mark)};
}

void ChargeGrid::setAmount(int row, const QString &text)
{
    setTextMatrix(row, Amount, text);
}

void ChargeGrid::copyRow(int from, int to)
{
    for (int col = 0; col < Cols(); ++col)
        setTextMatrix(to, col, TextMatrix(from, col));
}

void ChargeGrid::RemoveRow(int row)
{
    if (row < 1 || row >= Rows())
        return;
    const int rows = Rows();
    for (int i = row; i <= rows - 2; ++i)
        copyRow(i + 1, i);
    setRows(rows - 1);
}

void ChargeGrid::removeLine(int row)
{
    for (; row >= 1 && row < Rows(); ++row) {
        if (TextMatrix(row, Description).isEmpty() && TextMatrix(row, Code).isEmpty())
            return;
        if (row == Rows() - 1) {
            setRows(row);
            return;
        }
        copyRow(row + 1, row);
    }
}

int ChargeGrid::ReNumberSerial()
{
    for (int row = 0; row < Rows(); ++row)
        setTextMatrix(row, Serial, QString::number(row + 1));
    return Rows();
}

int ChargeGrid::removeRows(const QList<int> &ascending)
{
    for (qsizetype k = 0; k < ascending.size(); ++k)
        RemoveRow(ascending.at(k) - int(k));
    return ReNumberSerial();
}

int ChargeGrid::removeKinds(const QList<int> &kinds)
{
    QList<int> listed;
    for (int row = 1; row < Rows(); ++row) {
        if (kinds.contains(kindOf(row)))
            listed << row;
    }
    return removeRows(listed);
}

QList<ChargeGrid::Choice> ChargeGrid::linesOfKind(int kind, bool withCentre) const
{
    QList<Choice> lines;
    for (int row = 1; row < Rows(); ++row) {
        if (kindOf(row) != kind || TextMatrix(row, Description).trimmed().isEmpty())
            continue;
        lines.append({TextMatrix(row, Code),
                      TextMatrix(row, Description),
                      withCentre ? TextMatrix(row, Centre) : QString()});
    }
    return lines;
}

bool ChargeGrid::isChosen(int row, const QList<Choice> &chosen, bool byCentre) const
{
    return std::any_of(chosen.cbegin(), chosen.cend(), [&](const Choice &choice) {
        return sameCode(choice.code, TextMatrix(row, Code))
               && (!byCentre || sameCode(choice.centre, TextMatrix(row, Centre)));
    });
}

int ChargeGrid::findLine(const Choice &choice, int kind, bool byCentre) const
{
    for (int row = 1; row < Rows(); ++row) {
        if (kindOf(row) == kind && sameCode(TextMatrix(row, Code), choice.code)
            && (!byCentre || sameCode(TextMatrix(row, Centre), choice.centre)))
            return row;
    }
    return -1;
}

QList<ChargeGrid::Choice> ChargeGrid::place(const QList<Choice> &chosen, const Placing &placing)
{
    QList<int> sweep;
    for (int row = 1; row < Rows(); ++row) {
        const int kind = kindOf(row);
        if ((placing.sweepsUntyped && kind == 0)
            || (kind == placing.kind && !isChosen(row, chosen, placing.byCentre)))
            sweep << row;
    }
    int serial = removeRows(sweep);
    QList<Choice> added;
    for (const Choice &choice : chosen) {
        const int row = findLine(choice, placing.kind, placing.byCentre);
        if (row >= 0) {
            if (placing.repricesKept) {
                setAmount(row, placing.price(choice).toString());
                setTextMatrix(row, Centre, choice.centre);
            }
            continue;
        }
        appendLine({choice.name,
                    placing.price(choice),
                    choice.code,
                    placing.kind,
                    placing.byCentre ? choice.centre : QString(),
                    placing.mark},
                   ++serial);
        added << choice;
    }
    return added;
}

} // namespace kit

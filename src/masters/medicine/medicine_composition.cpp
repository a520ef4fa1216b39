/*
 * Holds a medicine's composition in a grid and turns it to and from CompositionLine values. The
 * constructor describes three typed columns to an EntryGrid, which runs the boxes and pick lists;
 * two more columns of width 0 carry the codes behind the names. Row 0 is the heading, and
 * setGrid() and getMedicineCompound() rebuild the lines below it. Before a save closeEditor() must
 * run first, because lineWithoutCompound() and lines() read the cells, not an open box.
 */
#include "medicine_composition.h"

#include <core/text/conversions.h>
#include <kit/lines/entry_grid.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace masters {

namespace {

constexpr int slCol = 0;
constexpr int compoundCol = 1;
constexpr int qtyCol = 2;
constexpr int measurementCol = 3;
constexpr int compoundCodeCol = 4;
constexpr int measurementCodeCol = 5;
constexpr int colWidths[] = {700, 3050, 1000, 1000, 0, 0}; // twips

} // namespace

MedicineComposition::MedicineComposition(QWidget *form, QWidget *listArea)
    : QFrame(form)
    , m_form(form)
    , m_listArea(listArea)
    , msgCompound(ui::named(new ui::FlexGrid(this), u"msgCompound"_s))
{
    setObjectName(u"fraCompound"_s);
    setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(msgCompound);
    msgCompound->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgCompound->setSelectionMode(QAbstractItemView::SingleSelection);
    msgCompound->setColAlignment(slCol, Qt::AlignRight);
    msgCompound->setColAlignment(qtyCol, Qt::AlignRight);

    kit::EntryColumn compound;
    compound.column = compoundCol;
    compound.boxName = u"txtCompound"_s;
    compound.listName = u"msgHelpCompound"_s;
    compound.source = {u"MCompound"_s};
    // The code of the pick goes into this hidden column, and lines() decides by it, not by the
    // name, whether a line is stored.
    compound.codeColumn = compoundCodeCol;
    compound.placeList = [this] { return overListArea(); };
    // A line numbers itself when it is given a compound.
    compound.changed = [this](int row) {
        if (!msgCompound->TextMatrix(row, compoundCodeCol).isEmpty())
            msgCompound->setTextMatrix(row, slCol, QString::number(row));
    };
    kit::EntryColumn qty;
    qty.column = qtyCol;
    qty.kind = kit::EntryColumn::Kind::Value;
    qty.boxName = u"txtQty"_s;
    kit::EntryColumn measurement;
    measurement.column = measurementCol;
    measurement.boxName = u"txtMeasurement"_s;
    measurement.listName = u"msgHelpMeasurement"_s;
    measurement.source = {u"MedicineQtyMeasurements"_s};
    measurement.codeColumn = measurementCodeCol;
    // The list is a child of this frame because overCompoundColumn() gives its place in this
    // frame's coordinates.
    measurement.listParent = this;
    measurement.placeList = [this] { return overCompoundColumn(); };
    m_entry = new kit::EntryGrid(
        form, msgCompound, compoundCol, measurementCol, {compound, qty, measurement});

    // The entry grid must exist by now, since setGrid() hides its boxes.
    setGrid();
    // Wide enough for its columns, so that the grid does not scroll sideways under a box.
    int shown = 0;
    for (const int width : colWidths)
        shown += width;
    // The widths add up to 700 + 3050 + 1000 + 1000 = 5750 twips, turned into pixels here; the
    // frame on both sides and the width of a scroll bar come on top.
    msgCompound->setMinimumWidth(shown / ui::twipsPerPixel + 2 * msgCompound->frameWidth()
                                 + msgCompound->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void MedicineComposition::watchKeys()
{
    m_entry->watchKeys();
}

void MedicineComposition::fillLists(const QSqlDatabase &db)
{
    m_entry->fillLists(db);
}

QRect MedicineComposition::overListArea() const
{
    if (!m_listArea)
        return {};
    // The list's parent and the area to cover can be different widgets, so the position goes
    // through global coordinates.
    QWidget *parent = m_entry->helpList(compoundCol)->parentWidget();
    return {parent->mapFromGlobal(m_listArea->mapToGlobal(QPoint(0, 0))), m_listArea->size()};
}

QRect MedicineComposition::overCompoundColumn() const
{
    const QRect cell = msgCompound->cellGeometry(1, compoundCol);
    const QPoint at = msgCompound->viewport()->mapTo(this, cell.topLeft());
    return {at.x(), at.y(), cell.width(), qMax(msgCompound->viewport()->height() - cell.y(), 60)};
}

void MedicineComposition::setGrid()
{
    ui::guard(u"setGrid"_s, [this] {
        m_entry->hideBoxes();
        const QSignalBlocker quiet(msgCompound);
        msgCompound->setRows(1);
        msgCompound->setRows(2);
        msgCompound->setCols(6);
        msgCompound->setFixedRows(1);
        msgCompound->setFixedCols(0);
        const QStringList headings{tr("Sl."), tr("Compound"), tr("Qty"), tr("Msmt")};
        for (int col = 0; col < headings.size(); ++col)
            msgCompound->setTextMatrix(0, col, headings.at(col));
        for (int col = 0; col < 6; ++col)
            msgCompound->setColWidth(col, colWidths[col]);
        msgCompound->setCurrentCell(1, compoundCol);
    });
}

void MedicineComposition::getMedicineCompound(const QList<CompositionLine> &stored)
{
    setGrid();
    const QSignalBlocker quiet(msgCompound);
    for (const auto &line : stored) {
        // The last row is the empty one, to be filled now. Two stored lines go to rows 1 and 2,
        // and the row added after each of them leaves row 3 empty at the end.
        const int row = msgCompound->Rows() - 1;
        msgCompound->setTextMatrix(row, compoundCodeCol, line.compoundCode);
        msgCompound->setTextMatrix(row, measurementCodeCol, line.measurementCode);
        msgCompound->setTextMatrix(row, qtyCol, core::generalFormat(line.qty));
        msgCompound->setTextMatrix(row, compoundCol, line.name);
        msgCompound->setTextMatrix(row, measurementCol, line.measurement);
        // Numbered by row, not by the stored SlNo: lines stored as 1 and 3 show as 1 and 2, and
        // lines() then returns them with those numbers.
        msgCompound->setTextMatrix(row, slCol, QString::number(row));
        msgCompound->setRows(msgCompound->Rows() + 1);
    }
    msgCompound->setCurrentCell(1, compoundCol);
}

void MedicineComposition::closeEditor()
{
    m_entry->commit();
}

std::optional<int> MedicineComposition::lineWithoutCompound() const
{
    for (int row = 1; row < msgCompound->Rows(); ++row) {
        if (!msgCompound->TextMatrix(row, compoundCol).trimmed().isEmpty()
            && msgCompound->TextMatrix(row, compoundCodeCol).trimmed().isEmpty())
            return row;
    }
    return std::nullopt;
}

QList<CompositionLine> MedicineComposition::lines() const
{
    QList<CompositionLine> lines;
    for (int row = 1; row < msgCompound->Rows(); ++row) {
        const QString code = msgCompound->TextMatrix(row, compoundCodeCol).trimmed();
        if (code.isEmpty())
            continue;
        // The row number is kept even when a line above was skipped, so codes in rows 1 and 3 give
        // SlNo 1 and 3, still in ascending order.
        lines.append({code,
                      msgCompound->TextMatrix(row, measurementCodeCol),
                      core::Val(msgCompound->TextMatrix(row, qtyCol)),
                      msgCompound->TextMatrix(row, compoundCol),
                      msgCompound->TextMatrix(row, measurementCol),
                      row});
    }
    return lines;
}

} // namespace masters

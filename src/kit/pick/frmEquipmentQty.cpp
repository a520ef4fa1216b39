/*
 * Asks for one quantity per item in a grid under a separate one-row head grid. setItems() fills
 * the rows, showEvent() opens the EntryGrid's box for typing, and both ways of closing commit that
 * box before QDialog closes. quantities() then reads the grid, so row order is the only link
 * between an answer and its item.
 */
#include "frmEquipmentQty.h"

#include <kit/lines/entry_grid.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/named.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

namespace {

constexpr int nameColumn = 0;
constexpr int qtyColumn = 1;
// The code travels in its item's row, in a column that setWidths() gives no width.
constexpr int codeColumn = 2;

// Both grids take their columns from here, so the head stays aligned with the rows below it.
// Without fixed rows, row 0 is already the first item.
void setWidths(ui::FlexGrid *grid)
{
    grid->setCols(3);
    grid->setFixedRows(0);
    grid->setColWidth(nameColumn, 3000);
    grid->setColWidth(qtyColumn, 850);
    grid->setColWidth(codeColumn, 0);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace

frmEquipmentQty::frmEquipmentQty(QWidget *parent)
    : QDialog(parent)
    , fraName(ui::named(new QFrame, u"fraName"_s))
    , msgHead(ui::named(new ui::FlexGrid, u"msgHead"_s))
    , msgName(ui::named(new ui::FlexGrid, u"msgName"_s))
    , cmdOK(ui::named(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("&OK")),
                      u"cmdOK"_s))
{
    setObjectName(u"frmEquipmentQty"_s);
    setWindowTitle(tr("Equipment Quantity"));
    setWidths(msgHead);
    msgHead->setRows(1);
    msgHead->setFocusPolicy(Qt::NoFocus);
    msgHead->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msgHead->setFixedHeight(msgHead->rowHeight(0) + 2 * msgHead->frameWidth());
    setWidths(msgName);
    msgName->setRows(0);
    msgName->setColAlignment(qtyColumn, Qt::AlignRight | Qt::AlignTop);
    msgName->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The two visible columns, 3850 twips together, are turned into pixels, then the frame on both
    // sides and the vertical scroll bar are added. Without that room the bar would cover part of
    // the quantities, and the horizontal bar is switched off.
    const int width = (3000 + 850) / ui::twipsPerPixel + 2 * msgName->frameWidth()
                      + msgName->verticalScrollBar()->sizeHint().width();
    for (auto *grid : {msgHead, msgName})
        grid->setFixedWidth(width);
    msgName->setMinimumHeight(3000 / ui::twipsPerPixel);

    EntryColumn quantity;
    quantity.column = qtyColumn;
    quantity.kind = EntryColumn::Kind::Value;
    quantity.boxName = u"txtAmount"_s;
    m_entry = new EntryGrid(this, msgName, qtyColumn, qtyColumn, {quantity});
    m_entry->setAlwaysEditing(true);
    // The grid must keep exactly one row per item, since quantities() answers by row.
    m_entry->setGrowsAtEnd(false);
    m_entry->setFilledColumn(nameColumn);

    auto *inside = new QVBoxLayout(fraName);
    inside->setSpacing(0);
    inside->addWidget(msgHead);
    inside->addWidget(msgName, 1);
    cmdOK->setDefault(false);
    // Push buttons in a QDialog are auto-default, so Enter typed in the quantity box could
    // otherwise press OK and close the dialog after the first row.
    cmdOK->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fraName, 1);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmEquipmentQty::accept);
}

frmEquipmentQty::~frmEquipmentQty() = default;

void frmEquipmentQty::setItems(const QList<Item> &items)
{
    // Dropping the old rows first makes a second call replace the items instead of adding to them.
    msgName->setRows(0);
    for (const Item &item : items) {
        const int row = msgName->Rows();
        msgName->setRows(row + 1);
        msgName->setTextMatrix(row, nameColumn, item.name);
        msgName->setTextMatrix(row, qtyColumn, item.qty);
        msgName->setTextMatrix(row, codeColumn, item.code);
    }
    // A name longer than its column wraps onto a second line rather than lose its end.
    msgName->setWordWrap(true);
    msgName->resizeRowsToContents();
    if (!items.isEmpty())
        msgName->setCurrentCell(0, qtyColumn);
}

// Blank quantities are kept as empty texts, so the places never shift: with three items and the
// second left blank, the list still has three entries and the third item's quantity is at index 2.
QStringList frmEquipmentQty::quantities() const
{
    QStringList found;
    for (int row = 0; row < msgName->Rows(); ++row)
        found << msgName->TextMatrix(row, qtyColumn);
    return found;
}

void frmEquipmentQty::accept()
{
    m_entry->commit();
    QDialog::accept();
}

void frmEquipmentQty::reject()
{
    // Closing without OK does not undo the typing; only the dialog's result code differs from
    // accept().
    m_entry->commit();
    QDialog::reject();
}

// The box lies over the first row's quantity when the dialog shows.
void frmEquipmentQty::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (msgName->Rows() == 0)
        return;
    // Reached only when there is a row, since an empty grid has no cell to lay the box over.
    msgName->setFocus();
    m_entry->open();
}

} // namespace kit

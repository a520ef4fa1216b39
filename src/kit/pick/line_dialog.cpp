#include "line_dialog.h"

#include <kit/entry/grid_helpers.h>
#include <kit/entry/tab_order.h>
#include <kit/lines/entry_grid.h>
#include <platform/ui/buttons.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

LineDialog::LineDialog(const QString &name,
                       const QString &caption,
                       const QString &gridName,
                       const QList<ui::GridColumn> &columns,
                       const QList<int> &lineColumns,
                       QWidget *parent)
    : QDialog(parent)
    , m_lines(ui::named(new ui::FlexGrid, gridName))
    , m_lineColumns(lineColumns)
    , fraDetail(ui::named(new QFrame, u"fraDetail"_s))
    , cmdDeleteRow(ui::commandButton(tr("Delete &Row"), u"cmdDeleteRow"_s, QStyle::SP_TrashIcon))
    , cmdOK(ui::commandButton(tr("&OK"), u"cmdOK"_s, QStyle::SP_DialogOkButton))
    , cmdCancel(ui::commandButton(tr("&Cancel"), u"cmdCancel"_s, QStyle::SP_DialogCancelButton))
    , chkOKCancel(ui::named(new QCheckBox, u"chkOKCancel"_s))
{
    setObjectName(name);
    setWindowTitle(caption);
    m_lines->setCols(int(columns.size()));
    m_lines->setRows(2); // the headings and one empty line
    m_lines->setFixedRows(1);
    for (int col = 0; col < columns.size(); ++col) {
        const ui::GridColumn &column = columns.at(col);
        m_lines->setColWidth(col, column.width);
        m_lines->setTextMatrix(0, col, QString::fromUtf16(column.heading));
        m_lines->setColAlignment(col, column.alignment);
    }
    m_lines->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_lines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    chkOKCancel->hide();
    connect(cmdOK, &QPushButton::clicked, this, &LineDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &LineDialog::reject);
    connect(cmdDeleteRow, &QPushButton::clicked, this, &LineDialog::cmdDeleteRow_Click);
}

EntryColumn LineDialog::amountColumn(int column)
{
    EntryColumn amount;
    amount.column = column;
    amount.kind = EntryColumn::Kind::Value;
    amount.boxName = u"txtAmount"_s;
    amount.maxLength = 12;
    amount.signs = true;
    amount.typedOnLeave = true;
    amount.back = EntryColumn::Back::Nothing;
    return amount;
}

EntryGrid *LineDialog::typeInto(const QList<EntryColumn> &columns)
{
    Q_ASSERT(!m_entry && !columns.isEmpty());
    m_entry = new EntryGrid(this, m_lines, columns.first().column, columns.last().column, columns);
    m_entry->setAlwaysEditing(true);
    m_entry->setMovesOnUnfilled(true);
    m_entry->setHandlerName(m_lines->objectName());
    m_lines->setCurrentCell(1, columns.first().column);
    return m_entry;
}

void LineDialog::layOut(const QList<QWidget *> &buttons,
                        const QList<QWidget *> &hidden,
                        bool buttonsOver)
{
    fraDetail->setFrameShape(QFrame::StyledPanel);
    auto *detail = new QVBoxLayout(fraDetail);
    auto *row = new QHBoxLayout;
    const QList<QWidget *> lineButtons = buttons + QList<QWidget *>{cmdDeleteRow};
    for (QWidget *button : lineButtons)
        row->addWidget(button);
    row->addStretch();
    if (buttonsOver)
        detail->addLayout(row);
    detail->addWidget(m_lines, 1);
    if (!buttonsOver)
        detail->addLayout(row);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fraDetail, 1);
    for (QWidget *widget : hidden + QList<QWidget *>{chkOKCancel}) {
        layout->addWidget(widget);
        widget->hide();
    }
    layout->addLayout(ui::buttonRow({cmdOK, cmdCancel}));
    const QList<QWidget *> grid{m_lines};
    kit::chainTabOrder((buttonsOver ? lineButtons + grid : grid + lineButtons)
                       + QList<QWidget *>{cmdOK, cmdCancel});
    int wide = 0;
    for (int col = 0; col < m_lines->Cols(); ++col)
        wide += m_lines->columnWidth(col);
    resize(std::max(wide + 60, 440), 5400 / ui::twipsPerPixel);
    m_lines->setFocus(); // the grid first: the dialog opens typing on the first line
}

bool LineDialog::accepted() const
{
    return chkOKCancel->isChecked();
}

void LineDialog::accept()
{
    if (m_entry)
        m_entry->commit(); // OK leaves the box: what it holds is stored
    if (m_acceptCheck && !m_acceptCheck()) {
        m_lines->setFocus();
        if (m_entry)
            m_entry->open();
        return;
    }
    chkOKCancel->setChecked(true);
    QDialog::accept();
}

void LineDialog::reject()
{
    if (m_entry)
        m_entry->commit();
    chkOKCancel->setChecked(false);
    QDialog::reject();
}

void LineDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void LineDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_entry)
        m_entry->open();
}

void LineDialog::cmdDeleteRow_Click()
{
    if (m_entry)
        m_entry->commit();
    if (ui::messages().confirm(tr("Are you sure you want to delete this row"), ui::Answer::No))
        shiftRowsUp(m_lines, m_lines->Row(), m_lineColumns);
    m_lines->setFocus();
    if (m_entry)
        m_entry->open();
}

} // namespace kit

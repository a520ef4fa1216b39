#include "frmViewInvestigationSummary.h"

#include "investigation_summary_store.h"

#include <core/calc/investigation_summary.h>
#include <kit/date_box.h>
#include <kit/entry/grid_helpers.h>
#include <kit/spreadsheet_copy.h>
#include <platform/db/connection.h>
#include <platform/settings/clock.h>
#include <platform/spreadsheet/workbook.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QDateEdit>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace masters {

namespace {

constexpr int serialWidth = 500;
constexpr int dateWidth = 1000;

QDateEdit *hiddenDate(const QString &name)
{
    auto *picker = ui::named(new kit::DateBox, name);
    picker->setDate(clock::today());
    picker->hide();
    return picker;
}

} // namespace

frmViewInvestigationSummary::frmViewInvestigationSummary(QWidget *parent)
    : QWidget(parent)
    , msgOutdoor(ui::named(new ui::FlexGrid, u"msgOutdoor"_s))
    , dtpDateFrom(hiddenDate(u"dtpDateFrom"_s))
    , dtpDateTo(hiddenDate(u"dtpDateTo"_s))
    , cmdExcel(ui::named(new QPushButton(tr("E&xcel")), u"cmdExcel"_s))
    , cmdClose(ui::named(new QPushButton(tr("&Close")), u"cmdClose"_s))
{
    setObjectName(u"frmViewInvestigationSummary"_s);
    cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    msgOutdoor->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto *commands = new QHBoxLayout;
    commands->addWidget(dtpDateFrom);
    commands->addWidget(dtpDateTo);
    commands->addStretch();
    commands->addWidget(cmdExcel);
    commands->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(msgOutdoor, 1);
    layout->addLayout(commands);
    resize(900, 600);

    connect(cmdExcel, &QPushButton::clicked, this, &frmViewInvestigationSummary::cmdExcel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmViewInvestigationSummary::cmdClose_Click);
    Form_Load();
}

void frmViewInvestigationSummary::Form_Load()
{
    ui::guard(u"Form_Load"_s, [this] { setGrid(investigationCategoryNames(db::connection())); });
}

void frmViewInvestigationSummary::setGrid(const QStringList &categories)
{
    const core::SummaryGrid layout = core::summaryLayout(categories);
    msgOutdoor->setRows(1);
    msgOutdoor->setFixedRows(1);
    msgOutdoor->setCols(int(layout.headings.size()));
    for (int column = 0; column < layout.headings.size(); ++column) {
        msgOutdoor->setTextMatrix(0, column, layout.headings.at(column));
        msgOutdoor->setColumnHidden(column, false);
    }
    msgOutdoor->setColWidth(0, serialWidth);
    msgOutdoor->setColWidth(1, dateWidth);
    m_totalColumn = layout.totalColumn;
    m_discountColumn = layout.discountColumn;
    m_netColumn = layout.netColumn;
}

void frmViewInvestigationSummary::setPeriod(const QDate &from, const QDate &to)
{
    dtpDateFrom->setDate(from);
    dtpDateTo->setDate(to);
}

void frmViewInvestigationSummary::fillData(bool blnShowCount)
{
    ui::guard(u"fillData"_s, [&] {
        const auto &db = db::connection();
        // The categories are read again, so that the columns are those of the rows summed.
        const QStringList categories = investigationCategoryNames(db);
        const QDate from = dtpDateFrom->date();
        const QDate to = dtpDateTo->date();
        const core::SummaryGrid grid = core::investigationSummary(
            categories,
            from,
            to,
            investigationSummarySums(db, from.toString(u"yyyyMMdd"_s), to.toString(u"yyyyMMdd"_s)));
        setGrid(categories);
        msgOutdoor->setRows(int(grid.rows.size()) + 1);
        for (int row = 0; row < grid.rows.size(); ++row) {
            const core::SummaryRow &cells = grid.rows.at(row);
            if (cells.serial > 0)
                msgOutdoor->setCellValue(row + 1, 0, QString::number(cells.serial), cells.serial);
            msgOutdoor->setTextMatrix(row + 1, 1, cells.date);
            for (int at = 0; at < cells.amounts.size(); ++at) {
                if (cells.amounts.at(at))
                    kit::setCellMoney(msgOutdoor,
                                      row + 1,
                                      core::SummaryGrid::firstAmountColumn + at,
                                      *cells.amounts.at(at));
            }
        }
        if (blnShowCount) {
            msgOutdoor->setColWidth(m_discountColumn, 0);
            msgOutdoor->setColWidth(m_netColumn, 0);
        }
    });
}

// Every cell of the grid, hidden columns too, as a plain value: the serials and amounts the grid
// keeps as numbers, the headings and the rest as texts.
void frmViewInvestigationSummary::cmdExcel_Click()
{
    spreadsheet::Workbook book;
    book.addSheet(windowTitle());
    for (int row = 0; row < msgOutdoor->Rows(); ++row) {
        for (int column = 0; column < msgOutdoor->Cols(); ++column) {
            const QString text = msgOutdoor->TextMatrix(row, column);
            const QVariant value = msgOutdoor->CellValue(row, column);
            if (kit::holdsMoney(msgOutdoor, row, column))
                book.writeNumber(row, column, kit::cellMoney(msgOutdoor, row, column).toDouble());
            else if (value.typeId() == QMetaType::Int)
                book.writeNumber(row, column, value.toInt());
            else if (!text.isEmpty())
                book.writeText(row, column, text);
        }
    }
    const QString path = kit::copyToSpreadsheet(book, u"InvestigationSummary"_s);
    if (!path.isEmpty())
        m_lastWorkbook = path;
}

void frmViewInvestigationSummary::cmdClose_Click()
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->close();
    else
        close();
}

} // namespace masters

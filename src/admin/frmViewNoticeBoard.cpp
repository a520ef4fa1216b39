/*
 * Lists the notices in a grid and lets a permitted user delete those marked by double click. The
 * window always rebuilds the grid in two steps, first emptying it down to its heading row and then
 * appending the notices read from the database. Delete marks live only in the grid's cells, so
 * each rebuild clears them. The hidden code column ties a marked row to the notice to be deleted.
 */
#include "frmViewNoticeBoard.h"

#include <core/session/globals.h>
#include <core/session/notice_store.h>
#include <core/session/view_switches.h>
#include <kit/entry/window_placement.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

using namespace core;
using namespace kit;

namespace admin {

namespace {

// The mark of a message to delete, as the grid keeps it.
const QString deleteMark = u"\u00FC"_s;

// Shows the kept mark as a real check mark.
class KeptMarkDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Changes the text for drawing only; the cell keeps the mark that double click and Delete look
    // for.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->text == deleteMark)
            option->text = u"\u2713"_s;
    }
};

// One entry describes one column. The table is read by column number, so its order and length must
// follow the Column enum.
struct GridColumn
{
    const char *heading;
    int twips;
    Qt::Alignment alignment;
};

// clang-format off
const GridColumn gridColumns[] = {
    {"Sl.No", 500, Qt::AlignLeft},
    {"Date", 800, Qt::AlignLeft},
    {"From", 1400, Qt::AlignLeft},
    {"To", 1400, Qt::AlignLeft},
    {"Message", 3900, Qt::AlignLeft},
    {"Del.", 400, Qt::AlignRight},
    {"Code", 0, Qt::AlignRight},
};
// clang-format on

constexpr int rowTwips = 600;

} // namespace

frmViewNoticeBoard::frmViewNoticeBoard(QWidget *parent)
    : QWidget(parent)
    , msgOutdoor(ui::named(new ui::FlexGrid, u"msgOutdoor"_s))
    , cmdDelete(ui::named(new QPushButton(tr("&Delete")), u"cmdDelete"_s))
    , cmdClose(ui::named(new QPushButton(tr("&Close")), u"cmdClose"_s))
{
    setObjectName(u"frmViewNoticeBoard"_s);
    setWindowTitle(tr("Notice Board"));
    msgOutdoor->setItemDelegateForColumn(Del, new KeptMarkDelegate(msgOutdoor));
    msgOutdoor->setWordWrap(true);
    auto layout = new QVBoxLayout(this);
    layout->addWidget(msgOutdoor);
    layout->addLayout(ui::buttonRow({cmdDelete, cmdClose}));

    connect(msgOutdoor,
            &QTableWidget::cellDoubleClicked,
            this,
            &frmViewNoticeBoard::msgOutdoor_DblClick);
    connect(cmdDelete, &QPushButton::clicked, this, &frmViewNoticeBoard::cmdDelete_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmViewNoticeBoard::cmdClose_Click);

    setGrid();
    // The grid is filled before it is measured, because filling widens the columns and the
    // window's width is worked out from them.
    fillGrid();
    // The columns as wide as given, or as their texts need; the message column wraps its text.
    const int frame = 2 * msgOutdoor->frameWidth();
    // Room for a vertical scroll bar is added, so that one appearing beside a long list does not
    // cover the last column.
    const int scrollBar = msgOutdoor->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    msgOutdoor->setMinimumWidth(msgOutdoor->horizontalHeader()->length() + frame + scrollBar);
    setFixedSize(sizeHint().width(), 400);
}

void frmViewNoticeBoard::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Centred on the first showing only; a window moved by the user and shown again stays where it
    // was.
    if (!m_centred) {
        m_centred = true;
        CenterScreen(this);
    }
}

// No fixed row or column, the heading row alone.
void frmViewNoticeBoard::setGrid()
{
    // Going down to no rows throws the old notices and marks away; the single row put back below
    // carries the headings.
    msgOutdoor->setRows(0);
    msgOutdoor->setFixedRows(0);
    msgOutdoor->setFixedCols(0);
    msgOutdoor->setCols(ColumnCount);
    msgOutdoor->setRows(1);
    for (int col = 0; col < ColumnCount; ++col) {
        const GridColumn &column = gridColumns[col];
        msgOutdoor->setColWidth(col, column.twips);
        msgOutdoor->setTextMatrix(0, col, QString::fromLatin1(column.heading));
    }
}

// Appends below whatever rows are there, so setGrid has to run first or the notices would be
// listed twice.
void frmViewNoticeBoard::fillGrid()
{
    ui::guard(u"fillGrid"_s, [this] {
        const QList<Notice> notices = listNotices(db::connection());
        int serial = 0;
        for (const auto &notice : notices) {
            // The cells follow the Column enum: the numbering starts at 1, the delete mark starts
            // empty, and the code comes last. Day 5, month 4 and year 2024 are joined as 5/4/2024.
            const QStringList cells{QString::number(++serial),
                                    notice.DateDay + u'/' + notice.DateMonth + u'/'
                                        + notice.DateYear,
                                    notice.FromName,
                                    notice.ToName,
                                    notice.Message,
                                    QString(),
                                    notice.Code};
            msgOutdoor->AddItem(cells.join(u'\t'));
        }
        // Starts at row 0, so the headings get the same height and alignment as the texts below
        // them.
        for (int row = 0; row < msgOutdoor->Rows(); ++row) {
            msgOutdoor->setRowHeight(row, rowTwips / ui::twipsPerPixel);
            for (int col = 0; col < ColumnCount; ++col) {
                // A table cell that was never given an item returns null here.
                if (auto cell = msgOutdoor->item(row, col))
                    cell->setTextAlignment(gridColumns[col].alignment | Qt::AlignVCenter);
            }
        }
        // The heading is fixed only when there is a row below it to scroll.
        if (msgOutdoor->Rows() > 1)
            msgOutdoor->setFixedRows(1);
        msgOutdoor->setFixedCols(1);
        // Message is left out because it wraps, and Code because widening it would bring the
        // hidden column into view.
        for (const int col : {SlNo, Date, From, To, Del})
            msgOutdoor->widenToText(col);
    });
}

// A double click on a message toggles its delete mark.
void frmViewNoticeBoard::msgOutdoor_DblClick(int row)
{
    // Row 0 is the heading and cannot be marked.
    if (row < 1 || row >= msgOutdoor->Rows())
        return;
    msgOutdoor->setCurrentCell(row, Del);
    const bool marked = msgOutdoor->TextMatrix(row, Del) == deleteMark;
    msgOutdoor->setTextMatrix(row, Del, marked ? QString() : deleteMark);
}

void frmViewNoticeBoard::cmdDelete_Click()
{
    if (msgOutdoor->Rows() <= 1)
        return;
    ui::guard(u"cmdDelete_Click"_s, [this] {
        const QString user = globals().gstrUserCode;
        // The right is tested before the question is asked, so a user without it sees no question
        // and nothing is deleted.
        if (mayDeleteNotices(user)
            && ui::messages().show(tr("Delete the selected records"),
                                   ui::applicationTitle(),
                                   ui::Icon::Question,
                                   ui::Buttons::YesNo,
                                   ui::Answer::Yes)
                   == ui::Answer::Yes) {
            QStringList codes;
            for (int row = 1; row < msgOutdoor->Rows(); ++row) {
                if (!msgOutdoor->TextMatrix(row, Del).trimmed().isEmpty())
                    codes << msgOutdoor->TextMatrix(row, Code);
            }
            deleteNotices(db::connection(), user, codes);
        }
    });
    // Runs whatever the outcome, so answering No also reloads the list and clears the marks.
    setGrid();
    fillGrid();
}

void frmViewNoticeBoard::cmdClose_Click()
{
    close();
    // Only this button turns the switch off; closing the window by its frame does not pass through
    // here.
    saveViewSwitch(u"ViewNoticeBoard"_s, false);
}

} // namespace admin

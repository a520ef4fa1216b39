/*
 * Offers the possible values of a daily check-up in a grid and returns the one or two picked.
 * SetDailyCheckValueGrid loads the values for a check-up code and has to run before the dialog is
 * shown. A click on a cell or the Ok button then leads to pick(), which fills the read-only boxes
 * and closes the dialog once it has the values it needs. The caller looks at selected() first and
 * takes reading() only when that is true.
 */
#include "frmSelectDailyCheckUpValue.h"

#include "prescription_picks_store.h"

#include <core/clinical/checkup_values.h>
#include <kit/entry/window_placement.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace platform;
using platform::ui::FlexGrid;

namespace clinical {

namespace {

// The grid gets this many rows once, in the constructor, and its height is worked out from the
// same number; loading a check-up changes only the columns.
constexpr int valueRows = 11;
constexpr int columnWidth = 450; // twips, the least a column is given
// The grid of a check-up without values.
constexpr int emptyGridWidth = 100 / ui::twipsPerPixel;
// The window system's frame beside the dialog, on either side.
constexpr int windowFrameAllowance = 8;

} // namespace

frmSelectDailyCheckUpValue::frmSelectDailyCheckUpValue(QWidget *parent)
    : QDialog(parent)
    , msgDailyCheckupValue(ui::named(new ui::FlexGrid, u"msgDailyCheckupValue"_s))
    , txtValue(ui::named(new QLineEdit, u"txtValue"_s))
    , txtValue2(ui::named(new QLineEdit, u"txtValue2"_s))
    , chkSelect(ui::named(new QCheckBox, u"chkSelect"_s))
    , cmdOk(ui::commandButton(tr("&Ok"), u"cmdOk"_s, QStyle::SP_DialogOkButton))
    , cmdCancel(ui::commandButton(tr("&Cancel"), u"cmdCancel"_s, QStyle::SP_DialogCancelButton))
{
    setObjectName(u"frmSelectDailyCheckUpValue"_s);
    setWindowTitle(tr("Value"));
    msgDailyCheckupValue->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgDailyCheckupValue->setFixedRows(0);
    msgDailyCheckupValue->setFixedCols(0);
    msgDailyCheckupValue->setCols(0);
    msgDailyCheckupValue->setRows(valueRows);
    msgDailyCheckupValue->horizontalHeader()->hide();
    msgDailyCheckupValue->verticalHeader()->hide();
    msgDailyCheckupValue->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The grid is made high enough for all its rows, so a vertical bar would only take width from
    // the columns.
    msgDailyCheckupValue->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The boxes only show what was picked. Without focus they also leave the keyboard to the grid
    // and the buttons.
    for (QLineEdit *box : {txtValue, txtValue2}) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
    }
    chkSelect->setParent(this);
    chkSelect->hide();
    cmdOk->setDefault(true);
    auto *picked = new QHBoxLayout;
    picked->addWidget(txtValue);
    picked->addWidget(txtValue2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(msgDailyCheckupValue);
    layout->addLayout(picked);
    layout->addLayout(ui::buttonRow({cmdOk, cmdCancel}));
    // Makes the dialog follow its contents, so it changes size whenever fitGridToValues gives the
    // grid a new one.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A click picks at once, while Ok picks the current cell, which lets the arrow keys be used
    // too.
    connect(msgDailyCheckupValue, &QTableWidget::cellClicked, this, [this] { pick(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { pick(); });
    connect(cmdCancel, &QPushButton::clicked, this, &frmSelectDailyCheckUpValue::reject);
    txtValue->clear();
    // Needs the layout made above, whose margins it reads.
    fitGridToValues();
}

void frmSelectDailyCheckUpValue::SetDailyCheckValueGrid(const QString &code)
{
    ui::guard(u"SetDailyCheckValueGrid"_s, [&] {
        const auto checkup = checkupRanges(db::connection(), code);
        // An unknown check-up leaves the columns and the one-or-two setting as they were.
        if (!checkup)
            return;
        // Going through zero columns drops the earlier values, which could otherwise remain below
        // a shorter new column.
        msgDailyCheckupValue->setCols(0);
        m_blnTwoValues = checkup->twoValues;
        const QList<QStringList> columns = core::checkupValueColumns(checkup->ranges);
        msgDailyCheckupValue->setCols(int(columns.size()));
        for (int col = 0; col < columns.size(); ++col) {
            msgDailyCheckupValue->setColWidth(col, columnWidth);
            for (int row = 0; row < columns.at(col).size(); ++row)
                msgDailyCheckupValue->setTextMatrix(row, col, columns.at(col).at(row));
        }
    });
    fitGridToValues();
    // Starts on the first value, so Ok without a click takes that one.
    if (msgDailyCheckupValue->Cols() > 0)
        msgDailyCheckupValue->setCurrentCell(0, 0);
}

// Every column as wide as the widest value, so that each reads whole ("97.2", "100.25"); the
// grid as wide as its columns, or as the screen leaves it with a scroll bar under the rows.
void frmSelectDailyCheckUpValue::fitGridToValues()
{
    FlexGrid *grid = msgDailyCheckupValue;
    // Starts from the least width, so short values still get a column of that size.
    int widest = columnWidth / ui::twipsPerPixel;
    for (int col = 0; col < grid->Cols(); ++col) {
        for (int row = 0; row < grid->Rows(); ++row)
            widest = std::max(widest, grid->textWidth(row, col));
    }
    int columns = 0;
    for (int col = 0; col < grid->Cols(); ++col) {
        grid->setColumnWidth(col, widest);
        columns += widest;
    }
    const QMargins margins = layout()->contentsMargins();
    // On a screen 1920 pixels wide with margins of 9, the room is 1920 - 18 - 16 = 1886.
    const int room = screen()->availableGeometry().width() - margins.left() - margins.right()
                     - 2 * windowFrameAllowance;
    const int frame = 2 * grid->frameWidth();
    // With a frame of 1 pixel a side, 3 columns of 40 need 122 and fit in 1886. 50 such columns
    // need 2002, so the grid gets 1886 and extra height for the scroll bar, which would otherwise
    // cover part of the last row.
    const bool scrolls = columns + frame > room;
    grid->setFixedWidth(std::max(scrolls ? room : columns + frame, emptyGridWidth));
    grid->setFixedHeight(valueRows * grid->verticalHeader()->defaultSectionSize() + frame
                         + (scrolls ? grid->horizontalScrollBar()->sizeHint().height() : 0));
}

// Wherever the pad places it, the dialog shows whole on its screen.
void frmSelectDailyCheckUpValue::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    kit::keepOnScreen(this);
}

void frmSelectDailyCheckUpValue::pick()
{
    // A grid without columns or without a current row gives an empty value.
    const QString value = msgDailyCheckupValue->Cols() > 0 && msgDailyCheckupValue->Row() >= 0
                              ? msgDailyCheckupValue->Text()
                              : QString();
    // For a check-up with two values, picking 120 and then 80 puts 120 in the first box and leaves
    // the dialog open; the second pick puts 80 in txtValue2 and closes it.
    if (m_blnTwoValues && txtValue->text().trimmed().isEmpty()) {
        txtValue->setText(value); // the dialog stays for the second value
        return;
    }
    // Set before accept() so that selected() is already true when the caller gets control back.
    chkSelect->setChecked(true);
    (m_blnTwoValues ? txtValue2 : txtValue)->setText(value);
    accept();
}

void frmSelectDailyCheckUpValue::reject()
{
    // The boxes keep what was picked before the cancel, so selected() is what tells the caller to
    // ignore them.
    chkSelect->setChecked(false);
    QDialog::reject();
}

bool frmSelectDailyCheckUpValue::selected() const
{
    return chkSelect->isChecked();
}

QString frmSelectDailyCheckUpValue::reading() const
{
    // For a check-up with one value the second box is never filled, so its text goes in empty.
    return core::checkupReading(txtValue->text(), txtValue2->text());
}

} // namespace clinical

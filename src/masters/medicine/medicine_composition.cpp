#include "medicine_composition.h"

#include <core/entry/basHelp.h>
#include <core/entry/entry_helpers.h>
#include <core/text/conversions.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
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
constexpr int firstCol = compoundCol;
constexpr int lastCol = measurementCol;
constexpr int colWidths[] = {700, 3050, 1000, 1000, 0, 0}; // twips

// A box laid over a cell: out of the Tab order, hidden until a cell is edited.
QLineEdit *cellBox(const QString &name, QWidget *parent)
{
    auto *box = ui::named(new QLineEdit(parent), name);
    box->setFocusPolicy(Qt::ClickFocus);
    box->hide();
    return box;
}

ui::FlexGrid *pickList(const QString &name, QWidget *parent)
{
    auto *list = ui::named(new ui::FlexGrid(parent), name);
    list->setFixedRows(0);
    list->setFixedCols(0);
    list->setCols(2);
    list->setFocusPolicy(Qt::NoFocus);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->hide();
    return list;
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

Qt::KeyboardModifiers held(Qt::KeyboardModifiers shift)
{
    return shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

bool isBack(int key, Qt::KeyboardModifiers shift)
{
    return (isEnter(key) && held(shift) == Qt::ShiftModifier)
           || (key == Qt::Key_Left && held(shift) == Qt::ControlModifier);
}

} // namespace

MedicineComposition::MedicineComposition(QWidget *form, QWidget *listArea)
    : QFrame(form)
    , m_form(form)
    , m_listArea(listArea)
    , msgCompound(ui::named(new ui::FlexGrid(this), u"msgCompound"_s))
    , txtCompound(cellBox(u"txtCompound"_s, this))
    , txtQty(cellBox(u"txtQty"_s, this))
    , txtMeasurement(cellBox(u"txtMeasurement"_s, this))
    , msgHelpCompound(pickList(u"msgHelpCompound"_s, form))
    , msgHelpMeasurement(pickList(u"msgHelpMeasurement"_s, this))
{
    setObjectName(u"fraCompound"_s);
    setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(msgCompound);
    msgCompound->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgCompound->setSelectionMode(QAbstractItemView::SingleSelection);
    msgCompound->setColAlignment(slCol, Qt::AlignRight);
    msgCompound->setColAlignment(qtyCol, Qt::AlignRight);
    txtQty->setAlignment(Qt::AlignRight);
    core::filterNumberKeys(txtQty);
    setGrid();
    // Wide enough for its columns, so that the grid does not scroll sideways under a box.
    int shown = 0;
    for (const int width : colWidths)
        shown += width;
    msgCompound->setMinimumWidth(shown / ui::twipsPerPixel + 2 * msgCompound->frameWidth()
                                 + msgCompound->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    connect(msgCompound,
            &QTableWidget::currentCellChanged,
            this,
            &MedicineComposition::msgCompound_CellChange);
}

void MedicineComposition::watchKeys()
{
    // Installed last, so that the boxes see their keys before the window does.
    for (QWidget *control : {static_cast<QWidget *>(msgCompound),
                             static_cast<QWidget *>(txtCompound),
                             static_cast<QWidget *>(txtQty),
                             static_cast<QWidget *>(txtMeasurement)}) {
        control->removeEventFilter(this);
        control->installEventFilter(this);
    }
}

void MedicineComposition::fillLists(const QSqlDatabase &db)
{
    m_objHelpCompound.fillHelp(u"MCompound"_s, u"Name"_s, u"Code"_s, msgHelpCompound, db);
    m_objHelpMeasurement.fillHelp(
        u"MedicineQtyMeasurements"_s, u"Name"_s, u"Code"_s, msgHelpMeasurement, db);
}

void MedicineComposition::setGrid()
{
    ui::guard(u"setGrid"_s, [this] {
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
        const int row = msgCompound->Rows() - 1;
        msgCompound->setTextMatrix(row, compoundCodeCol, line.compoundCode);
        msgCompound->setTextMatrix(row, measurementCodeCol, line.measurementCode);
        msgCompound->setTextMatrix(row, qtyCol, core::generalFormat(line.qty));
        msgCompound->setTextMatrix(row, compoundCol, line.name);
        msgCompound->setTextMatrix(row, measurementCol, line.measurement);
        msgCompound->setTextMatrix(row, slCol, QString::number(row));
        msgCompound->setRows(msgCompound->Rows() + 1);
    }
    msgCompound->setCurrentCell(1, compoundCol);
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
        lines.append({code,
                      msgCompound->TextMatrix(row, measurementCodeCol),
                      core::Val(msgCompound->TextMatrix(row, qtyCol)),
                      msgCompound->TextMatrix(row, compoundCol),
                      msgCompound->TextMatrix(row, measurementCol),
                      row});
    }
    return lines;
}

bool MedicineComposition::editing() const
{
    const auto *cmdSave = m_form->findChild<QWidget *>(u"cmdSave"_s);
    return cmdSave && cmdSave->isVisibleTo(m_form);
}

MedicineComposition::ListColumn MedicineComposition::column(QLineEdit *box)
{
    if (box == txtCompound)
        return {
            msgHelpCompound, &m_objHelpCompound, &m_strFindCompound, compoundCol, compoundCodeCol};
    return {msgHelpMeasurement,
            &m_objHelpMeasurement,
            &m_strFindMeasurement,
            measurementCol,
            measurementCodeCol};
}

void MedicineComposition::hideEditors()
{
    m_open = nullptr; // hiding is no leaving: the cell has had what the box holds, or must not
    for (QLineEdit *box : {txtCompound, txtQty, txtMeasurement})
        box->hide();
    msgHelpCompound->hide();
    msgHelpMeasurement->hide();
}

void MedicineComposition::closeEditor()
{
    if (m_open)
        listBox_LostFocus(m_open);
    if (txtQty->isVisible())
        txtQty_LostFocus();
    m_blnQtyEdited = false;
    hideEditors();
}

void MedicineComposition::msgCompound_CellChange(int, int, int, int previousCol)
{
    if (!editing())
        return;
    if (previousCol == qtyCol) // leaving the Qty column forgets what was typed there
        m_blnQtyEdited = false;
    msgCompound_EnterCell();
}

void MedicineComposition::msgCompound_EnterCell()
{
    ui::guard(u"msgCompound_EnterCell"_s, [this] {
        hideEditors();
        const int row = msgCompound->Row();
        const int col = msgCompound->Col();
        QLineEdit *box = col == compoundCol      ? txtCompound
                         : col == qtyCol         ? txtQty
                         : col == measurementCol ? txtMeasurement
                                                 : nullptr;
        if (!box || row < 1) {
            msgCompound->setFocus();
            return;
        }
        int shownCol = 0;
        int shownRow = 0;
        core::ShowTxtHelp(m_form, box, msgCompound, col, shownCol, shownRow);
        if (box != txtQty && box->isVisible())
            m_open = box;
    });
}

void MedicineComposition::msgCompound_GotFocus()
{
    if (!editing())
        return;
    ui::guard(u"msgCompound_GotFocus"_s, [this] {
        const int col = msgCompound->Col();
        if (m_blnGridEntered && msgCompound->Row() >= 1 && col >= firstCol && col <= lastCol
            && !txtCompound->isVisible() && !txtQty->isVisible() && !txtMeasurement->isVisible())
            msgCompound_EnterCell();
        else if (!m_blnGridEntered)
            msgCompound_EnterCell();
        m_blnGridEntered = true;
    });
}

bool MedicineComposition::msgCompound_KeyDown(int key, Qt::KeyboardModifiers shift)
{
    bool used = false;
    ui::guard(u"msgCompound_KeyDown"_s, [&] {
        const int row = msgCompound->Row();
        const int col = msgCompound->Col();
        if (isEnter(key) && held(shift) == Qt::NoModifier) {
            used = true;
            if (col < lastCol) {
                msgCompound->setCol(col + 1);
            } else if (!msgCompound->TextMatrix(row, compoundCol).isEmpty()) {
                if (row + 1 == msgCompound->Rows())
                    msgCompound->setRows(msgCompound->Rows() + 1);
                msgCompound->setCurrentCell(row + 1, compoundCol);
            } else {
                msgCompound->setCol(compoundCol);
            }
        } else if (isBack(key, shift)) {
            used = true;
            if (col > firstCol)
                msgCompound->setCol(col - 1);
            else if (col == firstCol && row > 1)
                msgCompound->setCurrentCell(row - 1, lastCol);
        }
    });
    return used;
}

void MedicineComposition::chooseFromList(QLineEdit *box)
{
    const ListColumn c = column(box);
    if (!c.list->isVisible())
        return;
    const int row = msgCompound->Row();
    // The code held beside the list's entry: names may repeat.
    const QString code = c.list->Row() < 0 ? QString() : c.list->TextMatrix(c.list->Row(), 1);
    helpKeyPress(box, core::keyEnter);
    msgCompound->setTextMatrix(row, c.cellCol, box->text());
    msgCompound->setTextMatrix(row, c.codeCol, code);
    if (box == txtCompound)
        msgCompound->setTextMatrix(row, slCol, QString::number(row));
}

void MedicineComposition::helpKeyDown(QLineEdit *box, int key, Qt::KeyboardModifiers shift)
{
    const ListColumn c = column(box);
    core::txtHelpKeyDown(key,
                         shift,
                         c.list,
                         box,
                         msgCompound,
                         *c.help,
                         *c.findText,
                         m_dblEditCol,
                         m_dblEditRow,
                         firstCol,
                         lastCol);
}

int MedicineComposition::helpKeyPress(QLineEdit *box, int keyAscii)
{
    const ListColumn c = column(box);
    return core::txtHelpKeyPress(
        keyAscii, c.list, box, msgCompound, *c.help, *c.findText, m_dblEditRow, c.cellCol);
}

bool MedicineComposition::listBox_KeyDown(QLineEdit *box, int key, Qt::KeyboardModifiers shift)
{
    const ListColumn c = column(box);
    const int row = msgCompound->Row();
    const int col = msgCompound->Col();
    const auto leaveUnlessStaying = [&](auto move) {
        if (!c.list->isVisible())
            listBox_LostFocus(box); // what the box holds goes to its own cell first
        move();
        if (msgCompound->Row() == row && msgCompound->Col() == col && box->isVisible())
            m_open = box;
    };
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        leaveUnlessStaying([&] { helpKeyDown(box, key, shift); });
        return true;
    }
    if (key == Qt::Key_Delete) {
        helpKeyDown(box, key, shift);
        return false; // the box deletes its selection as usual
    }
    if (isEnter(key) && held(shift) == Qt::NoModifier) {
        m_dblEditRow = row;
        m_dblEditCol = col;
        chooseFromList(box);
        listBox_LostFocus(box);
        if (box == txtCompound) {
            msgCompound->setCol(qtyCol);
        } else {
            if (row + 1 == msgCompound->Rows())
                msgCompound->setRows(msgCompound->Rows() + 1);
            msgCompound->setCurrentCell(row + 1, compoundCol);
        }
        return true;
    }
    if (isBack(key, shift)) {
        leaveUnlessStaying([&] {
            c.list->hide();
            helpKeyDown(box, key, shift);
        });
        return true;
    }
    if (key == Qt::Key_Escape && c.list->isVisible()) {
        // What was typed stays in the cell; a compound no longer named loses its code.
        const QString before = msgCompound->TextMatrix(row, c.cellCol);
        helpKeyPress(box, core::keyEscape);
        if (box->text() != before)
            msgCompound->setTextMatrix(row, c.codeCol, QString());
        return true;
    }
    return false;
}

bool MedicineComposition::listBox_KeyPress(QLineEdit *box, int keyAscii)
{
    const ListColumn c = column(box);
    if (keyAscii == core::keyBackspace) {
        helpKeyPress(box, keyAscii);
        return false; // the box deletes as usual
    }
    if (keyAscii < 32)
        return false;
    const int typed = helpKeyPress(box, keyAscii);
    if (typed >= 32)
        box->insert(QString(QChar(char16_t(typed))));
    if (c.list->isVisible())
        placeLists();
    return true;
}

void MedicineComposition::listBox_LostFocus(QLineEdit *box)
{
    if (m_open != box)
        return;
    m_open = nullptr;
    const ListColumn c = column(box);
    auto *list = c.list;
    core::txtHelpLostFocus(
        list, box, msgCompound, *c.findText, c.cellCol, c.codeCol, [list](const QString &name) {
            // The code beside the list's entry, never a look-up by name.
            return name.isEmpty() || list->Row() < 0 ? QString() : list->TextMatrix(list->Row(), 1);
        });
}

bool MedicineComposition::txtQty_KeyDown(int key, Qt::KeyboardModifiers shift)
{
    if (key != Qt::Key_Up && key != Qt::Key_Down && !isEnter(key) && !isBack(key, shift))
        return false;
    int keyCode = key;
    core::txtValueKeyDown(keyCode,
                          shift,
                          msgCompound,
                          txtQty,
                          m_dblEditRow,
                          m_dblEditCol,
                          firstCol,
                          lastCol,
                          m_blnQtyEdited);
    return true;
}

void MedicineComposition::txtQty_LostFocus()
{
    if (m_blnQtyEdited)
        msgCompound->setTextMatrix(msgCompound->Row(), qtyCol, txtQty->text());
}

void MedicineComposition::placeLists()
{
    if (msgHelpMeasurement->isVisible()) {
        const QRect cell = msgCompound->cellGeometry(1, compoundCol);
        const QPoint at = msgCompound->viewport()->mapTo(this, cell.topLeft());
        msgHelpMeasurement->setGeometry(
            at.x(), at.y(), cell.width(), qMax(msgCompound->viewport()->height() - cell.y(), 60));
        msgHelpMeasurement->setColWidth(0, msgHelpMeasurement->viewport()->width() * 15);
        msgHelpMeasurement->raise();
    }
    if (msgHelpCompound->isVisible() && m_listArea) {
        msgHelpCompound->setGeometry(
            QRect(m_listArea->mapTo(m_form, QPoint(0, 0)), m_listArea->size()));
        msgHelpCompound->setColWidth(0, msgHelpCompound->viewport()->width() * 15);
        msgHelpCompound->raise();
    }
}

bool MedicineComposition::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == txtCompound || watched == txtMeasurement)
                listBox_LostFocus(static_cast<QLineEdit *>(watched));
            else if (watched == txtQty)
                txtQty_LostFocus();
        }
        return false;
    }
    if (type == QEvent::FocusIn) {
        if (watched == msgCompound)
            msgCompound_GotFocus();
        else if (watched == txtQty)
            m_blnQtyEdited = true;
        else if ((watched == txtCompound || watched == txtMeasurement) && editing())
            m_open = static_cast<QLineEdit *>(watched);
        return false;
    }
    if (type != QEvent::KeyPress || !editing())
        return QFrame::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == msgCompound)
        return msgCompound_KeyDown(key->key(), key->modifiers());
    if (watched == txtQty)
        return txtQty_KeyDown(key->key(), key->modifiers());
    if (watched == txtCompound || watched == txtMeasurement) {
        auto *box = static_cast<QLineEdit *>(watched);
        if (listBox_KeyDown(box, key->key(), key->modifiers()))
            return true;
        return listBox_KeyPress(box, core::keyAscii(key));
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace masters

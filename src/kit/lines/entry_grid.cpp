#include "entry_grid.h"

#include <core/text/conversions.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlDatabase>

#include <kit/entry/basHelp.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/grid_helpers.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

namespace {

constexpr int listRows = 8;

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

Qt::KeyboardModifiers held(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

bool isBack(int key, Qt::KeyboardModifiers modifiers)
{
    return (isEnter(key) && held(modifiers) == Qt::ShiftModifier)
           || (key == Qt::Key_Left && held(modifiers) == Qt::ControlModifier);
}

bool movesFocus(const QEvent *event)
{
    const auto reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

struct EntryGrid::Column
{
    EntryColumn spec;
    QLineEdit *box = nullptr;
    ui::FlexGrid *list = nullptr; // master columns only
    kit::clsHelpForMaster help;
};

EntryGrid::EntryGrid(
    QWidget *form, ui::FlexGrid *grid, int firstCol, int lastCol, const QList<EntryColumn> &columns)
    : QObject(form)
    , m_form(form)
    , m_grid(grid)
    , m_firstCol(firstCol)
    , m_lastCol(lastCol)
{
    for (const EntryColumn &spec : columns) {
        auto column = std::make_shared<Column>();
        column->spec = spec;
        column->box = ui::named(new QLineEdit(form), spec.boxName);
        column->box->hide();
        column->box->installEventFilter(this);
        if (spec.kind == EntryColumn::Kind::Value) {
            kit::filterNumberKeys(column->box);
        } else {
            column->list = ui::named(new ui::FlexGrid(form), spec.listName);
            column->list->setCols(2);
            column->list->setFixedRows(0);
            column->list->setRows(0);
            column->list->setFocusPolicy(Qt::NoFocus); // the typing stays in the box
            column->list->setSelectionBehavior(QAbstractItemView::SelectRows);
            column->list->hide();
        }
        m_columns << column;
    }
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableWidget::currentCellChanged, this, &EntryGrid::cellEntered);
}

EntryGrid::~EntryGrid() = default;

EntryGrid::Column *EntryGrid::columnAt(int column) const
{
    for (const auto &entry : m_columns) {
        if (entry->spec.column == column)
            return entry.get();
    }
    return nullptr;
}

void EntryGrid::fillHelp(const QSqlDatabase &db)
{
    for (const auto &column : std::as_const(m_columns)) {
        if (!column->list)
            continue;
        column->list->resize(std::max(m_grid->columnWidth(column->spec.column), 250),
                             column->list->verticalHeader()->defaultSectionSize() * listRows + 4);
        column->help.fillHelp(
            column->spec.table, u"Name"_s, u"Code"_s, column->list, db, {}, u"ORDER BY Name");
        column->list->raise();
    }
}

QLineEdit *EntryGrid::box(int column) const
{
    const Column *entry = columnAt(column);
    return entry ? entry->box : nullptr;
}

ui::FlexGrid *EntryGrid::helpList(int column) const
{
    const Column *entry = columnAt(column);
    return entry ? entry->list : nullptr;
}

bool EntryGrid::isHelpShown() const
{
    return std::any_of(m_columns.cbegin(), m_columns.cend(), [](const auto &column) {
        return column->list && column->list->isVisible();
    });
}

void EntryGrid::hideBoxes()
{
    close(false);
    for (const auto &column : std::as_const(m_columns)) {
        column->box->clear();
        if (column->list)
            column->list->hide();
    }
}

void EntryGrid::ShowTxtHelp()
{
    if (m_open || m_closing)
        return;
    Column *column = columnAt(m_grid->Col());
    const int row = m_grid->Row();
    if (!column || row < m_grid->FixedRows()
        || (column->spec.editable && !column->spec.editable(row)))
        return;
    const int before = m_storedRow;
    kit::ShowTxtHelp(m_form, column->box, m_grid, column->spec.column, m_storedCol, m_storedRow);
    if (!column->box->isVisible())
        return;
    if (m_storedRow != before)
        m_findText.clear(); // another line starts its search afresh
    m_open = column;
    m_openRow = row;
    m_before = m_grid->TextMatrix(row, column->spec.column);
    if (column->list) {
        const QRect at = column->box->geometry();
        column->list->move(at.left(), at.bottom() + 1);
        column->list->setColWidth(0, column->list->viewport()->width() * ui::twipsPerPixel);
    }
}

void EntryGrid::cellEntered()
{
    const bool typing = m_open && m_open->box->hasFocus();
    if (m_open)
        close(true);
    if (typing || m_grid->hasFocus())
        ShowTxtHelp();
}

QString EntryGrid::codeOfName(const Column &column, const QString &name) const
{
    for (int row = 0; row < column.list->Rows(); ++row) {
        if (column.list->TextMatrix(row, 0).compare(name, Qt::CaseInsensitive) == 0)
            return column.list->TextMatrix(row, 1);
    }
    return {};
}

void EntryGrid::txtHelpLostFocus()
{
    Column *column = m_open;
    if (!column || !column->list)
        return;
    kit::txtHelpLostFocus(
        column->list,
        column->box,
        m_grid,
        m_findText,
        column->spec.column,
        column->spec.codeColumn,
        [this, column](const QString &name) { return codeOfName(*column, name); },
        m_openRow);
}

void EntryGrid::txtValueLostFocus()
{
    if (!m_open || m_open->spec.kind != EntryColumn::Kind::Value)
        return;
    m_grid->setTextMatrix(
        m_openRow, m_open->spec.column, core::generalFormat(core::Val(m_open->box->text())));
}

void EntryGrid::close(bool take)
{
    Column *column = m_open;
    if (!column || m_closing)
        return;
    m_closing = true;
    if (take) {
        ui::guard(column->spec.kind == EntryColumn::Kind::Master ? u"txtHelpLostFocus"_s
                                                                 : u"txtValueLostFocus"_s,
                  [this, column] {
                      if (column->spec.kind == EntryColumn::Kind::Master)
                          txtHelpLostFocus();
                      else
                          txtValueLostFocus();
                  });
    }
    const int row = m_openRow;
    const bool changed = take && m_grid->TextMatrix(row, column->spec.column) != m_before;
    if (column->box->hasFocus())
        m_grid->setFocus(Qt::OtherFocusReason);
    column->box->hide();
    if (column->list)
        column->list->hide();
    m_open = nullptr;
    m_openRow = -1;
    m_closing = false;
    if (changed && column->spec.changed)
        column->spec.changed(row);
}

void EntryGrid::advance()
{
    const int row = m_grid->Row();
    if (m_grid->Col() < m_lastCol) {
        m_grid->setCol(m_grid->Col() + 1);
        return;
    }
    if (row + 1 == m_grid->Rows() && !m_growsAtEnd) {
        ShowTxtHelp();
        return;
    }
    if (!m_grid->TextMatrix(row, m_firstCol).trimmed().isEmpty()) {
        if (row + 1 == m_grid->Rows())
            m_grid->setRows(m_grid->Rows() + 1);
        m_grid->setCurrentCell(row + 1, m_firstCol);
        return;
    }
    m_grid->setCol(m_firstCol);
}

void EntryGrid::goBack()
{
    const int row = m_grid->Row();
    if (m_grid->Col() > m_firstCol)
        m_grid->setCol(m_grid->Col() - 1);
    else if (m_grid->Col() == m_firstCol && row - 1 >= m_grid->FixedRows())
        m_grid->setCurrentCell(row - 1, m_firstCol);
}

bool EntryGrid::takeAndMove(int &KeyCode, Qt::KeyboardModifiers Shift)
{
    const bool forward = isEnter(KeyCode) && held(Shift) == Qt::NoModifier;
    if (!forward && !isBack(KeyCode, Shift))
        return false;
    close(true);
    if (forward)
        advance();
    else
        goBack();
    KeyCode = 0;
    return true;
}

void EntryGrid::txtHelpKeyDown(int &KeyCode, Qt::KeyboardModifiers Shift)
{
    Column *column = m_open;
    if (!column || !column->list)
        return;
    if (!takeAndMove(KeyCode, Shift)) {
        kit::txtHelpKeyDown(KeyCode,
                            Shift,
                            column->list,
                            column->box,
                            m_grid,
                            column->help,
                            m_findText,
                            m_storedCol,
                            m_storedRow,
                            m_firstCol,
                            m_lastCol);
    }
}

int EntryGrid::txtHelpKeyPress(int KeyAscii)
{
    Column *column = m_open;
    if (!column || !column->list)
        return KeyAscii;
    return kit::txtHelpKeyPress(KeyAscii,
                                column->list,
                                column->box,
                                m_grid,
                                column->help,
                                m_findText,
                                m_storedRow,
                                column->spec.column);
}

void EntryGrid::txtValueKeyDown(int &KeyCode, Qt::KeyboardModifiers Shift)
{
    if (!m_open || takeAndMove(KeyCode, Shift))
        return;
    if (KeyCode == Qt::Key_Up || KeyCode == Qt::Key_Down) {
        close(true);
        kit::GoUpOrDownInMsg(m_grid, KeyCode);
        KeyCode = 0;
    }
}

bool EntryGrid::msgGrid_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (isEnter(key) && held(modifiers) == Qt::NoModifier) {
        advance();
        return true;
    }
    if (isBack(key, modifiers)) {
        goBack();
        return true;
    }
    return false;
}

bool EntryGrid::boxKeyPress(QKeyEvent *event)
{
    int key = event->key();
    if (m_open->spec.kind == EntryColumn::Kind::Value) {
        txtValueKeyDown(key, event->modifiers());
        return key == 0;
    }
    txtHelpKeyDown(key, event->modifiers());
    if (key == 0 || key == Qt::Key_Up || key == Qt::Key_Down)
        return true;
    const int typed = kit::keyAscii(event);
    if (typed == 0 || typed == kit::keyBackspace) {
        if (typed == kit::keyBackspace)
            txtHelpKeyPress(typed);
        return false; // the box deletes as usual
    }
    const int used = txtHelpKeyPress(typed);
    if (used >= 32 && m_open)
        m_open->box->insert(QChar(char16_t(used)));
    return true;
}

bool EntryGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid) {
        if (event->type() == QEvent::FocusIn && movesFocus(event) && !m_closing)
            ShowTxtHelp();
        else if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            bool used = false;
            ui::guard(u"msgProcedure_KeyDown"_s,
                      [&] { used = msgGrid_KeyDown(key->key(), key->modifiers()); });
            return used;
        }
        return QObject::eventFilter(watched, event);
    }
    if (!m_open || watched != m_open->box)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress)
        return boxKeyPress(static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::FocusOut && movesFocus(event) && !m_closing)
        close(true);
    return QObject::eventFilter(watched, event);
}

} // namespace kit

/*
 * Moves a current position over the rows of a MasterRowsModel and keeps bound controls in step
 * with it. open stores the statement and load reads it; after that the moves first submit the
 * controls to the row being left, then go through moveTo, which shows the new row and emits
 * MoveComplete. Edits gather in the model until Update writes all changed rows through write. A
 * source without a table can be browsed but not updated, and three switches set by the derived
 * classes alter FindName and Update.
 */
#include "master_source.h"

#include "master_rows_model.h"

#include <core/data/master_store.h>
#include <platform/db/error.h>
#include <platform/db/transaction.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/focus_moves.h>
#include <platform/ui/messages.h>

#include <QDataWidgetMapper>
#include <QFocusEvent>
#include <QItemDelegate>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;

namespace kit {

namespace {

NavigationError noCurrentRow()
{
    return NavigationError(3021,
                           u"Either BOF or EOF is True, or the current record has been deleted. "
                           u"Requested operation requires a current record."_s);
}

NavigationError notUpdatable()
{
    return NavigationError(3251, u"Current Recordset does not support updating."_s);
}

// The link's hold on its bound controls, as an item view holds its editors, but for the keys
// that leave the window (for a menu, another window, another child window): the control is not
// left, so its text is not written to the row and put back (which would move its caret to the
// end and drop its selection), nor are the keys handed to the frame around it as the window stops
// being the active one. A save or a move submits the controls first.
class BoundControls final : public QItemDelegate
{
public:
    using QItemDelegate::QItemDelegate;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut && watched->isWidgetType()
            && ui::keysLeaveTheWindow(static_cast<QWidget *>(watched),
                                      static_cast<QFocusEvent *>(event)))
            return false;
        return QItemDelegate::eventFilter(watched, event);
    }
};

} // namespace

MasterSource::MasterSource(QObject *parent)
    : QObject(parent)
    , m_model(new MasterRowsModel(this))
    , m_mapper(new QDataWidgetMapper(this))
{
    m_mapper->setItemDelegate(new BoundControls(m_mapper));
    m_mapper->setModel(m_model);
    m_mapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
}

MasterSource::~MasterSource() = default;

void MasterSource::open(const QSqlDatabase &cn,
                        const QString &table,
                        const QString &sql,
                        const QVariantList &values)
{
    m_db = cn;
    m_table = table;
    m_sql = sql;
    m_values = values;
    // Has to come before load, whose reset looks up the column kinds under this name.
    m_model->table = table;
    load();
    if (!m_dataMembers.contains(u"Primary"_s))
        m_dataMembers << u"Primary"_s;
}

QStringList MasterSource::write(const QList<core::MasterRowChange> &changes)
{
    // Both are needed to name a row: a source opened without a table, or whose statement gives no
    // Code column, can show rows but not write them.
    if (m_table.isEmpty() || m_keyColumn.isEmpty())
        throw notUpdatable();
    return saveMasterRows(m_db, m_table, m_keyColumn, true, changes);
}

void MasterSource::erase(const QVariantMap &asRead)
{
    if (m_table.isEmpty() || m_keyColumn.isEmpty())
        throw notUpdatable();
    deleteMasterRow(m_db, m_table, m_keyColumn, asRead.value(m_keyColumn));
}

void MasterSource::reopen(const QString &sql, const QVariantList &values)
{
    requireOpen();
    m_sql = sql;
    m_values = values;
    load();
    moveTo(m_position);
}

void MasterSource::close()
{
    m_open = false;
    m_model->reset({}, {});
    m_position = -1;
    showCurrent();
}

void MasterSource::load()
{
    // Read before anything is replaced, so a statement that fails leaves the earlier rows and
    // their pending changes in place.
    const MasterSnapshot snapshot = core::readMasterRows(m_db, m_sql, m_values);
    m_model->reset(snapshot, m_table.isEmpty() ? QStringList() : writableColumns(m_db, m_table));
    m_open = true;
    // Stays empty when the statement has no Code column; write and erase then refuse, and findCode
    // finds nothing.
    m_keyColumn.clear();
    const int key = m_model->columnIndex(u"Code"_s);
    if (key >= 0)
        m_keyColumn = m_model->columns.at(key).name;
    m_position = m_model->rows.isEmpty() ? -1 : 0;
    m_beforeAdd = -1;
    fillGrids();
}

// The position runs from -1, before the first row, to the number of rows, past the last; without
// rows both ends are true at once.
bool MasterSource::isEOF() const
{
    return m_model->rows.isEmpty() || m_position >= m_model->rows.size();
}

bool MasterSource::isBOF() const
{
    return m_model->rows.isEmpty() || m_position < 0;
}

bool MasterSource::hasCurrent() const
{
    return !isEOF() && !isBOF();
}

void MasterSource::requireOpen() const
{
    if (!m_open)
        throw NavigationError(3704, u"Operation is not allowed when the object is closed."_s);
}

void MasterSource::requireCurrent() const
{
    requireOpen();
    if (!hasCurrent())
        throw noCurrentRow();
}

int MasterSource::RecordCount() const
{
    return int(m_model->rows.size());
}

bool MasterSource::EditingRecord() const
{
    return hasCurrent() && m_model->changed(m_position);
}

int MasterSource::AbsolutePosition() const
{
    if (isBOF())
        return m_model->rows.isEmpty() ? adPosEOF : adPosBOF;
    if (isEOF())
        return adPosEOF;
    return m_position + 1;
}

// With no current row the mapper may still point at the last row shown while the controls are
// blank; submitting then would write the blanks into that row.
void MasterSource::submitControls()
{
    if (hasCurrent())
        m_mapper->submit();
}

void MasterSource::showCurrent()
{
    if (hasCurrent()) {
        m_mapper->setCurrentIndex(m_position);
        // A text longer than its box shows its start, not its end.
        for (int column = 0; column < m_model->columnCount(); ++column) {
            if (auto *box = qobject_cast<QLineEdit *>(m_mapper->mappedWidgetAt(column)))
                box->setCursorPosition(0);
        }
        return;
    }
    // No current row: bound controls show nothing rather than a row that is not current.
    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (QWidget *control = m_mapper->mappedWidgetAt(column))
            control->setProperty(m_mapper->mappedPropertyName(control).constData(), QVariant());
    }
}

// The position is not checked here: callers pass -1 or the number of rows to leave no row current.
// MoveComplete goes out on each call, even when the position stays the same.
void MasterSource::moveTo(int position)
{
    m_position = position;
    showCurrent();
    emit MoveComplete();
}

void MasterSource::AddNew()
{
    requireOpen();
    if (m_table.isEmpty())
        throw notUpdatable();
    // Text typed but not yet in the row would be lost, as moveTo fills the controls from the new
    // row. That row exists in memory alone until Update.
    submitControls();
    m_beforeAdd = m_position;
    m_model->appendNew();
    moveTo(int(m_model->rows.size()) - 1);
}

void MasterSource::Update()
{
    Update({});
}

// Gathers the pending rows, writes them and marks them saved last, so an exception on the way
// leaves them pending. alsoWrite runs even when no row changed, so lines can be saved under an
// unchanged row.
void MasterSource::Update(const std::function<void(const QString &key)> &alsoWrite)
{
    requireOpen();
    submitControls();
    QList<int> pending;
    QList<core::MasterRowChange> changes;
    const int key = m_model->columnIndex(m_keyColumn);
    for (int row = 0; row < m_model->rows.size(); ++row) {
        if (!m_model->changed(row))
            continue;
        pending << row;
        changes << m_model->change(row, key);
    }
    const bool currentWasNew = hasCurrent() && m_model->rows.at(m_position).added;
    if (alsoWrite) {
        db::Transaction transaction(m_db);
        const QStringList drawn = changes.isEmpty() ? QStringList() : write(changes);
        QString ownKey = hasCurrent() ? value(m_keyColumn).toString() : QString();
        // With pending rows 2 (edited), 5 and 6 (both new) and 6 current, one added row comes
        // before it, so its key is the second code drawn.
        if (currentWasNew) { // the key drawn for the current row: one per added row, in order
            qsizetype added = 0;
            for (const int row : std::as_const(pending)) {
                if (row == m_position)
                    break;
                if (m_model->rows.at(row).added)
                    ++added;
            }
            ownKey = drawn.value(added, ownKey);
        }
        alsoWrite(ownKey);
        transaction.commit();
        // Not before the commit: when the callback throws, the rows must still be marked as
        // pending.
        markWritten(pending, drawn);
    } else {
        if (changes.isEmpty())
            return;
        markWritten(pending, write(changes));
    }
    if (currentWasNew && m_moveToLastAfterAdd)
        MoveLast();
}

// Deals the codes out to the added rows in the order the changes were collected. The code goes in
// before markSaved, which copies the values over the originals and clears added.
void MasterSource::markWritten(const QList<int> &pending, const QStringList &drawn)
{
    const int key = m_model->columnIndex(m_keyColumn);
    qsizetype next = 0;
    for (const int row : std::as_const(pending)) {
        if (m_model->rows.at(row).added && next < drawn.size())
            m_model->setCell(row, key, drawn.at(next++));
        m_model->markSaved(row);
    }
}

// Undoes the current row alone. If AddNew was called on row 2 of rows 0 to 4, the new row is 5;
// cancelling removes it and returns to 2. Without a usable earlier position the first row becomes
// current.
void MasterSource::Cancel()
{
    requireOpen();
    if (!hasCurrent())
        return;
    if (m_model->rows.at(m_position).added) {
        m_model->removeAt(m_position);
        const int back = m_beforeAdd < m_model->rows.size() ? m_beforeAdd : -1;
        moveTo(back >= 0 ? back : (m_model->rows.isEmpty() ? -1 : 0));
        return;
    }
    m_model->revertRow(m_position);
    m_mapper->revert();
}

void MasterSource::Delete()
{
    requireCurrent();
    // A row not yet stored leaves memory only. For a stored one erase runs before removeAt, so
    // when it throws the row stays.
    if (!m_model->rows.at(m_position).added)
        erase(m_model->change(m_position, -1).asRead);
    // Then on to the next row, with the end rule of MoveNext.
    const int at = m_position;
    m_model->removeAt(at);
    const int count = int(m_model->rows.size());
    if (count == 0) {
        moveTo(-1);
        return;
    }
    // The next row has moved up into this position. After deleting the last of 3 rows, at is 2 and
    // count is 2, which is past the end, so a beep and a move to row 1 follow.
    moveTo(at);
    if (at >= count) {
        ui::messages().beep();
        moveTo(count - 1);
    }
}

void MasterSource::MoveFirst()
{
    requireOpen();
    submitControls();
    moveTo(m_model->rows.isEmpty() ? -1 : 0);
}

void MasterSource::MoveLast()
{
    requireOpen();
    submitControls();
    moveTo(int(m_model->rows.size()) - 1);
}

// On the last of rows 0 to 2 this steps to 3, beeps and returns to 2, emitting MoveComplete twice.
// Already past the end, it beeps and goes to the last row; an empty source stays put without a
// signal.
void MasterSource::MoveNext()
{
    requireOpen();
    submitControls();
    if (!isEOF())
        moveTo(m_position + 1);
    if (isEOF() && !m_model->rows.isEmpty()) {
        ui::messages().beep();
        MoveLast();
    }
}

void MasterSource::MovePrevious()
{
    requireOpen();
    submitControls();
    if (!isBOF())
        moveTo(m_position - 1);
    if (isBOF() && !m_model->rows.isEmpty()) {
        ui::messages().beep();
        MoveFirst();
    }
}

// Compares the exact text, case included, with the values as edited, so unsaved rows are searched
// too; the first match wins.
int MasterSource::findCode(const QString &code) const
{
    const int key = m_model->columnIndex(m_keyColumn);
    if (key < 0)
        return -1;
    for (int row = 0; row < m_model->rows.size(); ++row) {
        if (m_model->rows.at(row).values.at(key).toString() == code)
            return row;
    }
    return -1;
}

void MasterSource::FindName(const QString &strCode)
{
    requireOpen();
    if (strCode.trimmed().isEmpty())
        return;
    if (m_reportNotFound && isBOF())
        return;
    submitControls();
    int found = findCode(strCode);
    if (found < 0 && m_requeryWhenNotFound) {
        // load would drop every pending change, so the rows are read again only when there is
        // none.
        bool pendingWork = false;
        for (int row = 0; row < m_model->rows.size() && !pendingWork; ++row)
            pendingWork = m_model->changed(row);
        if (!pendingWork) { // a row that another workstation added since the rows were read
            load();
            found = findCode(strCode);
        }
    }
    // A missing code leaves the source past the last row, with no current row and blank controls.
    moveTo(found >= 0 ? found : int(m_model->rows.size()));
    if (found < 0 && m_reportNotFound)
        ui::messages().information(u"EOF"_s);
}

void MasterSource::Requery()
{
    requireOpen();
    load();
    moveTo(m_position);
}

bool MasterSource::readAgain()
{
    requireOpen();
    if (!hasCurrent())
        return false;
    submitControls();
    const int key = m_model->columnIndex(m_keyColumn);
    if (m_model->rows.at(m_position).added || key < 0)
        return true; // nothing stored to read again
    // Looked up by the code as read, since an edited code is not in the table yet.
    const core::MasterSnapshot again = core::readMasterRow(
        m_db, m_sql, m_values, m_keyColumn, m_model->rows.at(m_position).original.at(key));
    if (again.rows.isEmpty()) {
        m_model->removeAt(m_position);
        m_beforeAdd = -1;
        moveTo(int(m_model->rows.size()));
        return false;
    }
    m_model->readAgain(m_position, again.rows.constFirst());
    moveTo(m_position);
    return true;
}

// A stored row is remembered by its code, which can find it again after a Requery. A new row, or
// one without a key column, is remembered by its position, which holds only while the rows before
// it stay.
QVariant MasterSource::BookMark() const
{
    if (!hasCurrent())
        return {};
    const int key = m_model->columnIndex(m_keyColumn);
    if (key < 0 || m_model->rows.at(m_position).added)
        return m_position;
    return m_model->rows.at(m_position).original.at(key);
}

void MasterSource::setBookMark(const QVariant &bookmark)
{
    requireOpen();
    submitControls();
    int found = -1;
    // An Int is taken as a position, anything else as a code. Position 7 among 5 rows becomes -1
    // and throws, with the current row unchanged.
    if (bookmark.typeId() == QMetaType::Int)
        found = bookmark.toInt() < m_model->rows.size() ? bookmark.toInt() : -1;
    else
        found = findCode(bookmark.toString());
    if (found < 0)
        throw NavigationError(
            3001,
            u"Arguments are of the wrong type, are out of acceptable range, or are "
            u"in conflict with one another."_s);
    moveTo(found);
}

QAbstractItemModel *MasterSource::GetDataMember(const QString &DataMember) const
{
    return DataMember == u"Primary"_s && m_dataMembers.contains(DataMember) ? m_model : nullptr;
}

// Call this after open, as the columns are unknown before. A control is tied to the column's
// number, not its name, so a statement given to reopen must return its columns in the same order.
void MasterSource::bind(QWidget *control, const QString &DataField, const QByteArray &property)
{
    const int column = m_model->columnIndex(DataField);
    Q_ASSERT_X(column >= 0, "MasterSource::bind", "no such column");
    if (column < 0)
        return;
    if (property.isEmpty())
        m_mapper->addMapping(control, column);
    else
        m_mapper->addMapping(control, column, property);
    showCurrent();
}

void MasterSource::bind(platform::ui::FlexGrid *grid)
{
    if (!m_grids.contains(grid))
        m_grids << grid;
    fillGrid(grid);
}

void MasterSource::fillGrids()
{
    // A grid that was destroyed has become null in its QPointer and must go before the loop fills
    // it.
    m_grids.removeAll(nullptr);
    for (const auto &grid : std::as_const(m_grids))
        fillGrid(grid);
}

void MasterSource::fillGrid(platform::ui::FlexGrid *grid) const
{
    {
        // Keeps handlers from seeing the grid half filled; the block ends before setCurrentCell,
        // whose signals are no longer held back.
        const QSignalBlocker quiet(grid);
        grid->setFixedRows(0);
        grid->setFixedCols(0);
        grid->setRows(0);
        grid->setCols(m_model->columnCount());
        grid->setRows(m_model->rowCount());
        for (int row = 0; row < m_model->rowCount(); ++row) {
            for (int column = 0; column < m_model->columnCount(); ++column)
                grid->setTextMatrix(
                    row, column, m_model->rows.at(row).values.at(column).toString());
        }
    }
    if (grid->Rows() > 0)
        grid->setCurrentCell(0, 0);
}

QVariant MasterSource::value(const QString &field) const
{
    const int column = m_model->columnIndex(field);
    if (!hasCurrent() || column < 0)
        return {};
    return m_model->rows.at(m_position).values.at(column);
}

QVariant MasterSource::storedValue(const QString &field) const
{
    const int column = m_model->columnIndex(field);
    if (!hasCurrent() || column < 0 || m_model->rows.at(m_position).added)
        return {};
    return m_model->rows.at(m_position).original.value(column);
}

// Goes through setData, which brings the value to the column's form. A read-only column or an
// unknown field leaves the row as it is, without an error.
void MasterSource::setValue(const QString &field, const QVariant &value)
{
    requireCurrent();
    const int column = m_model->columnIndex(field);
    if (column >= 0)
        m_model->setData(m_model->index(m_position, column), value, Qt::EditRole);
}

MasterTableSource::MasterTableSource(Statement statement, QObject *parent)
    : MasterSource(parent)
    , m_statement(statement)
{}

void MasterTableSource::InitializeObj(const QString &strTableName,
                                      const QSqlDatabase &cn,
                                      bool blnNumberName,
                                      const db::Condition &strCondition,
                                      const QString &ShowFieldName)
{
    db::checkPlaceholders(strCondition);
    open(cn,
         strTableName,
         m_statement(strTableName, blnNumberName, strCondition.sql, ShowFieldName),
         strCondition.values);
}

clsMaster::clsMaster(QObject *parent)
    : MasterTableSource(masterStatement, parent)
{
    // With these two switches, saving a new row ends on the last row, and a code not found is
    // looked for once more after a fresh read.
    m_moveToLastAfterAdd = true;
    m_requeryWhenNotFound = true;
}

clsMasterMsg::clsMasterMsg(QObject *parent)
    : MasterTableSource(masterListStatement, parent)
{}

clsHelpMasterListMsg::clsHelpMasterListMsg(const QSqlDatabase &cn,
                                           const QString &sql,
                                           const QVariantList &values,
                                           QObject *parent)
    : MasterSource(parent)
{
    m_reportNotFound = true;
    // No table is named, so rows cannot be edited, added or deleted here. The statement runs
    // inside the constructor, and a failing one throws from there.
    open(cn, {}, sql, values);
}

} // namespace kit

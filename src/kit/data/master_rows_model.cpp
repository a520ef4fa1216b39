/*
 * Keeps the rows of one statement in memory, each with the values read and the values edited, and
 * works out from the difference what has to be written. reset fills the model and gives every
 * column a kind, edits arrive through setData, and change turns a row into a write for
 * MasterSource. Values pass through stored before they are compared, so the same value in two
 * forms is no edit. After a write markSaved turns the edited values into the read ones.
 */
#include "master_rows_model.h"

#include <platform/db/decimal.h>
#include <platform/db/schema.h>

using namespace Qt::StringLiterals;
using namespace platform;
using core::MasterSnapshot;

namespace kit {

namespace {

using Kind = MasterRowsModel::Kind;

// A value as the column stores it, whatever a control handed in (a text for a number, a bool for
// a yes/no column).
QVariant stored(Kind kind, const QVariant &value)
{
    switch (kind) {
    case Kind::Text:
        return value.toString();
    case Kind::Integer:
        // Typed text goes through double and loses its fraction, so "12.7" gives 12; text that is
        // no number gives 0.
        return value.typeId() == QMetaType::QString
                   ? qlonglong(value.toString().trimmed().toDouble())
                   : value.toLongLong();
    case Kind::Number:
        return value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble()
                                                    : value.toDouble();
    case Kind::Amount: { // its digits, as typed or as either database handed it
        if (db::decimalDigits(value))
            return value;
        const QString typed =
            value.typeId() == QMetaType::QString ? value.toString().trimmed() : QString();
        if (const QVariant exact = db::decimalValue(typed); exact.isValid())
            return exact;
        if (!typed.isEmpty())
            return typed; // no amount: the store refuses it
        const double number = typed.isNull() ? value.toDouble() : 0.0;
        const QVariant exact = db::decimalOfDouble(number);
        return exact.isValid() ? exact : QVariant(number);
    }
    case Kind::YesNo:
        return qlonglong(value.toBool() ? 1 : 0);
    }
    return value;
}

} // namespace

int MasterRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

int MasterRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns.size());
}

QVariant MasterRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const QVariant &value = rows.at(index.row()).values.at(index.column());
    // For editing, a yes/no value goes out as a bool, which is what the checked property of a
    // bound control takes.
    if (columns.at(index.column()).kind == Kind::YesNo && role == Qt::EditRole)
        return value.toBool();
    return value;
}

QVariant MasterRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columns.size())
        return columns.at(section).name;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags MasterRowsModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && columns.at(index.column()).writable)
        result |= Qt::ItemIsEditable;
    return result;
}

bool MasterRowsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !columns.at(index.column()).writable)
        return false;
    const Kind kind = columns.at(index.column()).kind;
    QVariant &cell = rows[index.row()].values[index.column()];
    const QVariant given = stored(kind, value);
    // The mapper submits all its controls on each move, changed or not. Comparing in stored form
    // keeps a cell holding 5 untouched when the box hands back "5", and a null text untouched when
    // the box is empty.
    if (stored(kind, cell) == given)
        return true;
    cell = given;
    rows[index.row()].touched = true;
    emit dataChanged(index, index);
    return true;
}

// The table member must be set first, because kindOf looks up the declaration by it. All rows are
// replaced, and pending changes go with them.
void MasterRowsModel::reset(const MasterSnapshot &snapshot, const QStringList &writable)
{
    beginResetModel();
    columns.clear();
    rows.clear();
    for (qsizetype i = 0; i < snapshot.columns.size(); ++i) {
        Column column;
        column.name = snapshot.columns.at(i);
        for (const auto &name : writable) {
            if (name.compare(column.name, Qt::CaseInsensitive) == 0) {
                column.name = name; // the spelling of the declaration
                column.writable = true;
            }
        }
        column.kind = kindOf(column.name, snapshot.types.at(i));
        columns << column;
    }
    for (const auto &values : snapshot.rows)
        rows << Row{values, values, false, false};
    endResetModel();
}

// Merges three versions of a row, column by column: as first read, as edited and as stored now.
// With 10 read and 12 typed, a stored 10 keeps 12 as a pending change, while a stored 11 shows 11
// and drops the 12.
void MasterRowsModel::readAgain(int row, const QVariantList &storedNow)
{
    Row &now = rows[row];
    const Row before = now;
    now.values = storedNow;
    now.original = storedNow;
    now.touched = false;
    // An untouched row has nothing to keep and skips the loop; touched comes back on only when at
    // least one edit survives.
    for (qsizetype i = 0; before.touched && i < columns.size(); ++i) {
        const Kind kind = columns.at(i).kind;
        const QVariant read = stored(kind, before.original.at(i));
        const bool mine = stored(kind, before.values.at(i)) != read;
        const bool theirs = stored(kind, storedNow.at(i)) != read;
        if (mine && !theirs) {
            now.values[i] = before.values.at(i);
            now.touched = true;
        }
    }
    emit dataChanged(index(row, 0), index(row, int(columns.size()) - 1));
}

int MasterRowsModel::columnIndex(const QString &name) const
{
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// A touched row must still differ: a value edited from 5 to 6 and back to 5 gives false here. An
// added row counts as changed even with nothing but its defaults.
bool MasterRowsModel::changed(int row) const
{
    const Row &r = rows.at(row);
    if (r.added)
        return true;
    if (!r.touched)
        return false;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (stored(columns.at(i).kind, r.values.at(i))
            != stored(columns.at(i).kind, r.original.at(i)))
            return true;
    }
    return false;
}

// For a stored row this names only the writable columns that differ, each with the value read
// beside the new one; asRead carries the whole row, read-only columns too. A negative keyColumn
// leaves the key unset.
core::MasterRowChange MasterRowsModel::change(int row, int keyColumn) const
{
    const Row &r = rows.at(row);
    core::MasterRowChange result;
    result.added = r.added;
    if (keyColumn >= 0)
        result.key = r.original.at(keyColumn);
    if (!r.added) {
        for (qsizetype i = 0; i < columns.size(); ++i)
            result.asRead.insert(columns.at(i).name, r.original.at(i));
    }
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const Column &column = columns.at(i);
        if (!column.writable)
            continue;
        if (r.added) {
            // The defaults from appendNew are not null, so a column nobody filled in is still
            // written, as empty text or zero.
            if (r.values.at(i).isNull())
                continue;
        } else if (stored(column.kind, r.values.at(i)) == stored(column.kind, r.original.at(i))) {
            continue;
        }
        result.columns << column.name;
        result.values << stored(column.kind, r.values.at(i));
        result.originals << r.original.at(i);
    }
    return result;
}

void MasterRowsModel::appendNew()
{
    const int at = int(rows.size());
    beginInsertRows({}, at, at);
    Row row;
    for (const auto &column : std::as_const(columns)) {
        switch (column.kind) {
        case Kind::Text:
            row.values << u""_s;
            break;
        case Kind::Number:
        case Kind::Amount:
            row.values << 0.0;
            break;
        case Kind::Integer:
        case Kind::YesNo:
            row.values << qlonglong(0);
            break;
        }
    }
    // One null per column: other methods read original by column number, so it must be as long as
    // values.
    row.original = QVariantList(row.values.size());
    row.added = true;
    rows << row;
    endInsertRows();
}

void MasterRowsModel::removeAt(int row)
{
    beginRemoveRows({}, row, row);
    rows.removeAt(row);
    endRemoveRows();
}

void MasterRowsModel::revertRow(int row)
{
    rows[row].values = rows.at(row).original;
    rows[row].touched = false;
    emit dataChanged(index(row, 0), index(row, int(columns.size()) - 1));
}

void MasterRowsModel::markSaved(int row)
{
    rows[row].original = rows.at(row).values;
    rows[row].added = false;
    rows[row].touched = false;
}

void MasterRowsModel::setCell(int row, int column, const QVariant &value)
{
    // Skips the writable test and leaves touched alone, as a code drawn by a write is no edit. The
    // signal matters: a bound control still showing the old text would put it back at the next
    // submit.
    rows[row].values[column] = value;
    emit dataChanged(index(row, column), index(row, column));
}

// The declared type of the column when the table is declared, else the type the driver reports.
MasterRowsModel::Kind MasterRowsModel::kindOf(const QString &column, const QMetaType &type) const
{
    // Amount can only come from the declaration, as no driver type below gives it. A column the
    // declaration does not name falls through to the driver types.
    if (const auto *declared = db::findTable(table)) {
        for (const auto &c : declared->columns) {
            if (c.name.compare(column, Qt::CaseInsensitive) != 0)
                continue;
            switch (c.type) {
            case db::Type::Integer:
            case db::Type::Ordinal:
                return Kind::Integer;
            case db::Type::Number:
                return Kind::Number;
            case db::Type::Amount:
                return Kind::Amount;
            case db::Type::YesNo:
                return Kind::YesNo;
            case db::Type::Text:
            case db::Type::Memo:
                return Kind::Text;
            }
        }
    }
    switch (type.id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Kind::Number;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return Kind::Integer;
    case QMetaType::Bool:
        return Kind::YesNo;
    default:
        return Kind::Text;
    }
}

} // namespace kit

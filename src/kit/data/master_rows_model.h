#pragma once

#include <core/data/master_store.h>

#include <QAbstractTableModel>

namespace kit {

// The rows of a data source with their pending changes, served to bound controls and views.
// A row keeps the values as read beside the values as edited; values are held as their column
// stores them (text as text, numbers as numbers, yes/no as 0 or 1).
class MasterRowsModel final : public QAbstractTableModel
{
public:
    enum class Kind { Text, Integer, Number, Amount, YesNo };
    struct Column
    {
        QString name;
        Kind kind = Kind::Text;
        bool writable = false;
    };
    struct Row
    {
        QVariantList values;
        QVariantList original;
        bool added = false;
        bool touched = false; // edited since read or saved
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // Takes the rows read; the columns of the table (writable) may be edited.
    void reset(const core::MasterSnapshot &snapshot, const QStringList &writable);
    // Takes the values of a stored row read again, keeping each pending change whose column
    // still holds the value the change was made over; the others show the value read again.
    void readAgain(int row, const QVariantList &storedNow);
    int columnIndex(const QString &name) const;
    bool changed(int row) const;
    // The write that brings the database to this row.
    core::MasterRowChange change(int row, int keyColumn) const;
    void appendNew();
    void removeAt(int row);
    void revertRow(int row);
    void markSaved(int row);
    void setCell(int row, int column, const QVariant &value);

    QString table;
    QList<Column> columns;
    QList<Row> rows;

private:
    Kind kindOf(const QString &column, const QMetaType &type) const;
};

} // namespace kit

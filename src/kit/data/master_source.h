#pragma once

#include <platform/db/condition.h>
#include <platform/error.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QVariant>

#include <functional>

class QAbstractItemModel;
class QDataWidgetMapper;

namespace platform::ui {
class FlexGrid;
}

namespace core {
struct MasterRowChange;
}

namespace kit {

class MasterRowsModel;

// A move or edit a data source cannot make (no current row, a closed source, a bookmark it does
// not know, a source that cannot be updated), under the numbers users already know.
class NavigationError : public platform::Error
{
public:
    using platform::Error::Error;
};

// A data source over the rows of one statement, as the master windows use it: a current row
// (with positions before the first and past the last row), bound controls that show and edit the
// current row, pending edits kept per row until Update writes them all in one transaction, and
// MoveComplete after every move. The rows are those read at opening or at the last Requery, plus
// this source's own changes. Database failures throw db::Error, impossible moves and edits
// NavigationError, to the calling window.
class MasterSource : public QObject
{
    Q_OBJECT

public:
    ~MasterSource() override;

    // AbsolutePosition when there is no current row.
    static constexpr int adPosBOF = -2;
    static constexpr int adPosEOF = -3;

    bool EditingRecord() const;
    int AbsolutePosition() const;
    void AddNew();
    void Delete();
    void Update();
    // Update, and in the same transaction the rows that go with the current row (its lines):
    // alsoWrite gets the current row's key, drawn when the row is new. When anything fails,
    // nothing is written and the source keeps its pending changes.
    void Update(const std::function<void(const QString &key)> &alsoWrite);
    void Cancel();
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void FindName(const QString &strCode);
    void Requery();
    // Reads the current row again as it is stored now, keeping its pending changes: a changed
    // column keeps its change unless another workstation changed the value it was made over,
    // whose value it then shows. False when the row is no longer stored: it leaves the rows, and
    // no row is current. A row not stored yet is left as it is; without a current row, false.
    bool readAgain();

    // The rows as served to bound controls: the model for "Primary", nothing for any other name.
    QAbstractItemModel *GetDataMember(const QString &DataMember) const;
    QStringList DataMembers() const { return m_dataMembers; }

    // Binds a control to a column of the current row, through its user property (text, checked,
    // ...) unless a property is named.
    void bind(QWidget *control, const QString &DataField, const QByteArray &property = {});
    // Binds a list grid: it shows every row and column (no fixed rows) as read, and is filled
    // again at every Requery; its current row becomes the first.
    void bind(platform::ui::FlexGrid *grid);

    // The current row's value of a column (invalid without a current row), and a pending change.
    QVariant value(const QString &field) const;
    void setValue(const QString &field, const QVariant &value);
    // The current row's value of a column as it was read (invalid for a new row).
    QVariant storedValue(const QString &field) const;
    int RecordCount() const;

signals:
    void MoveComplete();

protected:
    explicit MasterSource(QObject *parent);

    // Opens the statement on the connection; the table is the one Update and Delete write.
    void open(const QSqlDatabase &cn,
              const QString &table,
              const QString &sql,
              const QVariantList &values);
    void close();
    // Reads the rows again under another statement of the same table (a filter): pending changes
    // are dropped, the first row becomes current and the bound controls show it.
    void reopen(const QString &sql, const QVariantList &values);
    const QSqlDatabase &database() const { return m_db; }

    // How pending rows reach the table, all in one transaction: by default keyed by the Code
    // column, each added row with the next code drawn (the codes drawn are returned in order).
    virtual QStringList write(const QList<core::MasterRowChange> &changes);
    // How a stored row, given as read, is deleted.
    virtual void erase(const QVariantMap &asRead);

    bool isEOF() const;
    bool isBOF() const;
    QVariant BookMark() const;
    void setBookMark(const QVariant &bookmark);

    // What the classes built on this one do differently.
    bool m_moveToLastAfterAdd = false;  // Update of a new row moves to the last row
    bool m_requeryWhenNotFound = false; // FindName reads the rows again before giving up
    bool m_reportNotFound = false;      // FindName shows "EOF" for a code it cannot find

private:
    bool hasCurrent() const;
    void requireCurrent() const;
    void requireOpen() const;
    void submitControls();
    void markWritten(const QList<int> &pending, const QStringList &drawn);
    void moveTo(int position);
    void showCurrent();
    void fillGrids();
    void fillGrid(platform::ui::FlexGrid *grid) const;
    void load();
    int findCode(const QString &code) const;

    QSqlDatabase m_db;
    QString m_table;
    QString m_sql;
    QVariantList m_values;
    QString m_keyColumn;
    bool m_open = false;
    QStringList m_dataMembers;
    MasterRowsModel *m_model;
    QDataWidgetMapper *m_mapper;
    QList<QPointer<platform::ui::FlexGrid>> m_grids;
    int m_position = -1;
    int m_beforeAdd = -1;
};

// A source of a master window opened over a table by InitializeObj, through the statement of
// its kind (the detail or the list).
class MasterTableSource : public MasterSource
{
    Q_OBJECT

public:
    // The rows meeting the condition; ShowFieldName is a checked column name.
    void InitializeObj(const QString &strTableName,
                       const QSqlDatabase &cn,
                       bool blnNumberName = false,
                       const platform::db::Condition &strCondition = {},
                       const QString &ShowFieldName = {});
    void CloseTable() { close(); }

protected:
    using Statement = QString (*)(const QString &table,
                                  bool numberName,
                                  const platform::db::SqlLiteral &condition,
                                  const QString &showFieldName);
    MasterTableSource(Statement statement, QObject *parent);

private:
    Statement m_statement;
};

// The detail source of a master window: every column of the table's rows.
class clsMaster final : public MasterTableSource
{
    Q_OBJECT

public:
    explicit clsMaster(QObject *parent = nullptr);

    // End-of-set and start-of-set flags (EOF is a macro of the C library).
    bool isEOF() const { return MasterSource::isEOF(); }
    bool isBOF() const { return MasterSource::isBOF(); }
    // An opaque value that setBookMark accepts to return to the same row.
    QVariant BookMark() const { return MasterSource::BookMark(); }
    void setBookMark(const QVariant &bookmark) { MasterSource::setBookMark(bookmark); }
};

// The list source of a master window: the upper-cased Name (or the given field) and the Code.
class clsMasterMsg final : public MasterTableSource
{
    Q_OBJECT

public:
    explicit clsMasterMsg(QObject *parent = nullptr);
};

// The list source of the master pick list: the rows of the pick list's statement, opened at once.
class clsHelpMasterListMsg final : public MasterSource
{
    Q_OBJECT

public:
    clsHelpMasterListMsg(const QSqlDatabase &cn,
                         const QString &sql,
                         const QVariantList &values,
                         QObject *parent = nullptr);
};

} // namespace kit

#include "backup_file.h"
#include "connection.h"
#include "decimal.h"
#include "dialect.h"
#include "parts_index.h"
#include "postgres.h"
#include "query.h"
#include "schema.h"
#include "transaction.h"

#include <QAtomicInt>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlError>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace platform::db::backup {

namespace {

// Rows between two reports of progress.
constexpr qint64 rowsPerReport = 5000;
// The text sent to the server in one piece of a copy.
constexpr qsizetype chunkBytes = 1 << 20;

QString names(const QList<Column> &columns)
{
    QStringList quotedNames;
    for (const auto &column : columns)
        quotedNames << quoted(column.name);
    return quotedNames.join(u", "_s);
}

// The file's unique indexes of a table, made as SQLite makes them: what keeps the file's rows as
// the database keeps them, so that the file refuses a serial given twice also in another tool.
// Its other indexes serve the program's reading only, and the file goes without them: a restore
// into SQLite makes them from the rows, one into PostgreSQL makes its own anyway.
QStringList uniqueIndexes(const Table &table)
{
    const QStringList create = createStatements(table, false);
    QStringList unique;
    for (qsizetype i = 0; i < table.indexes.size(); ++i) {
        if (table.indexes.at(i).unique)
            unique << inDialect(create.at(i + 1), false);
    }
    return unique;
}

// Who copies which tables: the backup's own connection, or the second one into its own file.
struct Shares
{
    QList<Table> own;
    QList<Table> side;
    qint64 rows = 0; // the rows of every table as the server's statistics count them
};

// The tables shared between the two connections by the work each is, told from the server's
// statistics without reading the tables: a table's pages to send and write, and its rows to sort
// into its key and each of its unique indexes. The own connection also moves the second one's
// tables into the backup file as they come, which is about three tenths of their work.
Shares share(const QSqlDatabase &db, const QList<Table> &tables)
{
    auto rows = run(db,
                    u"SELECT c.relname, c.reltuples, c.relpages FROM pg_class c"
                    u" JOIN pg_namespace n ON n.oid = c.relnamespace"
                    u" WHERE n.nspname = current_schema() AND c.relkind = 'r'"_s);
    QHash<QString, std::pair<qint64, qint64>> statistics;
    while (rows.next())
        statistics.insert(rows.value(0).toString(),
                          {std::max<qint64>(0, qint64(rows.value(1).toDouble())),
                           std::max<qint64>(0, rows.value(2).toLongLong())});
    Shares shares;
    std::vector<std::pair<qint64, int>> costs; // the work of a table, the table
    for (int i = 0; i < tables.size(); ++i) {
        const Table &table = tables.at(i);
        const auto [tuples, pages] =
            statistics.value(isReserved(table.name) ? table.name : table.name.toLower());
        shares.rows += tuples;
        const qint64 indexes = uniqueIndexes(table).size() + (table.primaryKey.isEmpty() ? 0 : 1);
        // About half a microsecond a unit: 260 a page written, 1 a row put into an index.
        costs.emplace_back(1 + pages * 260 + tuples * indexes, i);
    }
    std::stable_sort(
        costs.begin(), costs.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    qint64 own = 0;
    qint64 side = 0;
    for (const auto &[cost, i] : costs) {
        if (own + side * 3 / 10 <= side) {
            own += cost;
            shares.own.append(tables.at(i));
        } else {
            side += cost;
            shares.side.append(tables.at(i));
        }
    }
    return shares;
}

// One value of a line of the copy's text form: its bytes with the escapes undone, or none for
// a Null.
class Field
{
public:
    void take(QByteArrayView raw)
    {
        m_null = raw == "\\N";
        m_view = raw;
        if (m_null || !raw.contains('\\'))
            return;
        m_unescaped.clear();
        for (qsizetype i = 0; i < raw.size(); ++i) {
            char c = raw.at(i);
            if (c == '\\' && i + 1 < raw.size()) {
                switch (raw.at(++i)) {
                case 'b':
                    c = '\b';
                    break;
                case 'f':
                    c = '\f';
                    break;
                case 'n':
                    c = '\n';
                    break;
                case 'r':
                    c = '\r';
                    break;
                case 't':
                    c = '\t';
                    break;
                case 'v':
                    c = '\v';
                    break;
                default:
                    c = raw.at(i);
                }
            }
            m_unescaped.append(c);
        }
        m_view = m_unescaped;
    }
    bool isNull() const { return m_null; }
    QByteArrayView bytes() const { return m_view; }

private:
    bool m_null = false;
    QByteArrayView m_view;
    QByteArray m_unescaped;
};

// Binds a value of the server's copy as the declared type of its column keeps it in the file:
// texts never Null, yes/no as 0 or 1, whole numbers whole.
void bindField(sqlite3_stmt *insert, int place, const Field &field, Type type)
{
    const QByteArrayView bytes = field.bytes();
    switch (type) {
    case Type::Text:
    case Type::Memo:
        if (field.isNull())
            sqlite3_bind_text(insert, place, "", 0, SQLITE_STATIC);
        else
            sqlite3_bind_text(insert, place, bytes.data(), int(bytes.size()), SQLITE_STATIC);
        return;
    case Type::YesNo:
        sqlite3_bind_int(insert, place, !field.isNull() && bytes.toDouble() != 0 ? 1 : 0);
        return;
    case Type::Integer:
    case Type::Ordinal: {
        if (field.isNull()) {
            sqlite3_bind_null(insert, place);
            return;
        }
        bool whole = false;
        const qlonglong number = bytes.toLongLong(&whole);
        sqlite3_bind_int64(insert, place, whole ? number : qlonglong(bytes.toDouble()));
        return;
    }
    case Type::Number:
    case Type::Amount: // the file keeps amounts as REAL
        if (field.isNull())
            sqlite3_bind_null(insert, place);
        else
            sqlite3_bind_double(insert, place, bytes.toDouble());
        return;
    }
    sqlite3_bind_text(insert, place, bytes.data(), int(bytes.size()), SQLITE_STATIC);
}

// Appends a text to a line of the copy's text form, escaped as the form asks.
void appendEscaped(QByteArray &out, QByteArrayView text)
{
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

QByteArray numberText(double number)
{
    return QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
}

// A value of the file as the declared type of its column stores it on the server, in the copy's
// text form: what a value of the file read through the driver and converted would become.
void appendValue(QByteArray &out, sqlite3_stmt *row, int column, Type type)
{
    const int kind = sqlite3_column_type(row, column);
    const auto text = [row, column] {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(row, column));
        const QByteArrayView view(bytes, sqlite3_column_bytes(row, column));
        return view;
    };
    switch (type) {
    case Type::Text:
    case Type::Memo:
        if (kind == SQLITE_INTEGER) {
            out += QByteArray::number(sqlite3_column_int64(row, column));
        } else if (kind == SQLITE_FLOAT) {
            out += numberText(sqlite3_column_double(row, column));
        } else if (kind != SQLITE_NULL) {
            const QByteArrayView bytes = text();
            if (bytes.isValidUtf8())
                appendEscaped(out, bytes);
            else // as a text read through the driver: what is no character is replaced
                appendEscaped(out, QString::fromUtf8(bytes).toUtf8());
        }
        return;
    case Type::YesNo: {
        const double number =
            kind == SQLITE_TEXT ? text().toDouble() : sqlite3_column_double(row, column);
        out += number != 0 ? '1' : '0';
        return;
    }
    case Type::Integer:
    case Type::Ordinal: {
        if (kind == SQLITE_NULL) {
            out += "\\N";
        } else if (kind == SQLITE_TEXT) {
            bool whole = false;
            const qlonglong number = text().toLongLong(&whole);
            out += QByteArray::number(whole ? number : qlonglong(text().toDouble()));
        } else {
            out += QByteArray::number(kind == SQLITE_FLOAT
                                          ? qlonglong(sqlite3_column_double(row, column))
                                          : sqlite3_column_int64(row, column));
        }
        return;
    }
    case Type::Number:
        if (kind == SQLITE_NULL)
            out += "\\N";
        else
            out += numberText(kind == SQLITE_TEXT ? text().toDouble()
                                                  : sqlite3_column_double(row, column));
        return;
    case Type::Amount: { // a REAL to its first 15 digits, as the server turns one into NUMERIC
        if (kind == SQLITE_NULL) {
            out += "\\N";
            return;
        }
        const double number =
            kind == SQLITE_TEXT ? text().toDouble() : sqlite3_column_double(row, column);
        const std::optional<QString> digits = decimalDigits(decimalOfDouble(number));
        out += digits ? digits->toUtf8() : numberText(number);
        return;
    }
    }
    if (kind == SQLITE_NULL)
        out += "\\N";
    else
        appendEscaped(out, text());
}

void check(const QSqlQuery &query, const QString &sql)
{
    if (query.lastError().isValid())
        throw Error::fromSql(query.lastError(), sql, true);
}

// Holds one read-only snapshot of the database until it goes: a snapshot of its own, or the one
// another connection exported, so that both read the same moment.
class Snapshot
{
public:
    explicit Snapshot(const QSqlDatabase &db, const QString &exported = {})
        : m_db(db)
    {
        if (inTransaction(db))
            throw Error(-1, u"A backup cannot be taken inside a save."_s);
        if (!m_db.transaction())
            throw Error::fromSql(m_db.lastError(), u"BEGIN"_s, true);
        run(m_db, u"SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY"_s);
        // It waits while the file is written, which takes the time the file's size takes.
        run(m_db, u"SET LOCAL idle_in_transaction_session_timeout = 0"_s);
        // The server takes no value in this statement: the name is the server's own, and is
        // checked to hold nothing but its digits and dashes.
        if (!exported.isEmpty())
            run(m_db, u"SET TRANSACTION SNAPSHOT '"_s + exported + u"'"_s);
    }
    ~Snapshot() { m_db.rollback(); }
    Snapshot(const Snapshot &) = delete;
    Snapshot &operator=(const Snapshot &) = delete;

    // The snapshot's name for another connection; none when the server tells none usable.
    QString exported() const
    {
        const auto name = scalar(m_db, u"SELECT pg_export_snapshot()"_s);
        static const QRegularExpression plain(u"^[0-9A-Fa-f-]+$"_s);
        const QString text = name ? name->toString() : QString();
        return plain.match(text).hasMatch() ? text : QString();
    }

private:
    QSqlDatabase m_db;
};

// The rows of the tables into the file, where the tables are made already, and each table's
// unique indexes once its rows are in. `row` is heard after each
// row; what it throws stops the copy.
void copyTables(const QSqlDatabase &db,
                const SqliteFile &file,
                const QList<Table> &tables,
                const std::function<void()> &row)
{
    for (const auto &table : tables) {
        SqliteFile::Statement insert(
            file,
            u"INSERT INTO "_s + quoted(table.name) + u" ("_s + names(table.columns)
                + u") VALUES ("_s + QStringList(table.columns.size(), u"?"_s).join(u", "_s) + u')');
        std::vector<Field> fields(table.columns.size());
        const QString copy =
            u"COPY "_s + quoted(table.name) + u" ("_s + names(table.columns) + u") TO STDOUT"_s;
        const auto take = [&](QByteArrayView line) {
            if (line.endsWith('\n'))
                line.chop(1);
            qsizetype start = 0;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                qsizetype end = line.indexOf('\t', start);
                if (end < 0)
                    end = line.size();
                fields[i].take(line.sliced(start, end - start));
                bindField(insert.handle(), int(i) + 1, fields[i], table.columns.at(int(i)).type);
                start = end + 1;
            }
            insert.run();
            row();
        };
        check(postgres::copyOut(db, copy, take), copy);
        for (const QString &index : uniqueIndexes(table))
            file.exec(index);
    }
}

// A new backup file written in one go: no journal, the file's lock held throughout.
void writeQuickly(const SqliteFile &file)
{
    file.exec(u"PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"
              u" PRAGMA locking_mode = EXCLUSIVE"_s);
}

// The second connection's copy, on a thread of its own: each of its tables of the snapshot, with
// its unique indexes, into a file of its own, the one after the other. Told to stop, or when the
// object goes, it stops.
class SideCopy
{
public:
    SideCopy(const Config &config,
             const QString &snapshot,
             const QList<std::pair<Table, QString>> &tables,
             std::atomic<qint64> &done)
    {
        m_thread = std::thread([=, this, &done] { run(config, snapshot, tables, done); });
    }
    ~SideCopy()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
            if (m_handle) // an index being made stops too
                sqlite3_interrupt(m_handle);
        }
        m_thread.join();
    }
    SideCopy(const SideCopy &) = delete;
    SideCopy &operator=(const SideCopy &) = delete;

    // Throws what stopped the copy, once it stopped on a failure after the second connection
    // was opened (without it, its tables are copied on the first).
    void throwIfFailed()
    {
        if (!m_failed)
            return;
        const std::lock_guard lock(m_mutex);
        if (m_opened)
            std::rethrow_exception(m_failure);
    }
    // Waits until the table at `place` is in its file (true), `waiting` heard every tenth of a
    // second meanwhile (it may throw); false when the second connection could not be opened, so
    // that the table is to be copied without it; throws what stopped the copy before the table.
    bool waitFor(int place, const std::function<void()> &waiting)
    {
        std::unique_lock lock(m_mutex);
        while (m_copied <= place && !m_failure) {
            m_changed.wait_for(lock, std::chrono::milliseconds(100));
            lock.unlock();
            if (waiting)
                waiting();
            lock.lock();
        }
        if (m_copied > place)
            return true;
        if (!m_opened)
            return false;
        std::rethrow_exception(m_failure);
    }

private:
    void run(const Config &config,
             const QString &snapshot,
             const QList<std::pair<Table, QString>> &tables,
             std::atomic<qint64> &done)
    {
        static QAtomicInt counter;
        const QString name = u"backup-side-%1"_s.arg(counter.fetchAndAddRelaxed(1));
        std::exception_ptr failure;
        try {
            const QSqlDatabase db = platform::db::open(config, name);
            const Snapshot shared(db, snapshot);
            {
                const std::lock_guard lock(m_mutex);
                m_opened = true;
            }
            for (const auto &[table, path] : tables) {
                copyToFile(db, table, path, done);
                const std::lock_guard lock(m_mutex);
                ++m_copied;
                m_changed.notify_all();
            }
        } catch (...) {
            failure = std::current_exception();
        }
        platform::db::close(name);
        const std::lock_guard lock(m_mutex);
        m_failure = failure;
        m_failed = failure != nullptr;
        m_changed.notify_all();
    }

    void copyToFile(const QSqlDatabase &db,
                    const Table &table,
                    const QString &path,
                    std::atomic<qint64> &done)
    {
        const SqliteFile file(path, true);
        {
            const std::lock_guard lock(m_mutex);
            if (m_stop)
                throw Error(-1, u"The copy was stopped."_s);
            m_handle = file.handle();
        }
        const auto forget = qScopeGuard([this] {
            const std::lock_guard lock(m_mutex);
            m_handle = nullptr;
        });
        writeQuickly(file);
        file.exec(u"BEGIN"_s);
        file.exec(createStatements(table, false).first());
        copyTables(db, file, {table}, [&] {
            done.fetch_add(1, std::memory_order_relaxed);
            if (m_stop)
                throw Error(-1, u"The copy was stopped."_s);
        });
        file.exec(u"COMMIT"_s);
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    sqlite3 *m_handle = nullptr;
    std::atomic<bool> m_stop = false;
    bool m_opened = false;
    int m_copied = 0;
    std::atomic<bool> m_failed = false;
    std::exception_ptr m_failure;
    std::thread m_thread;
};

// How the connection was opened, for a second one; none when it was not opened as the program's.
std::optional<Config> secondConnection(const QSqlDatabase &db)
{
    try {
        return configOf(db);
    } catch (const Error &) {
        return std::nullopt;
    }
}

// A table of the second connection into the backup file, where it waits empty with its unique
// indexes: SQLite moves the rows and index entries of the table's file as they are, in order,
// without sorting them again.
void joinTable(const SqliteFile &file, const Table &table, const QString &path)
{
    SqliteFile::Statement attach(file, u"ATTACH ? AS side"_s);
    const QByteArray name = path.toUtf8();
    sqlite3_bind_text(attach.handle(), 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    attach.run();
    file.exec(u"BEGIN; INSERT INTO main."_s + quoted(table.name) + u" SELECT * FROM side."_s
              + quoted(table.name) + u"; COMMIT; DETACH side"_s);
}

} // namespace

void copyPostgresToFile(const QSqlDatabase &db,
                        const SqliteFile &file,
                        const std::function<QString()> &sideFile,
                        const CopyProgress &progress)
{
    const Snapshot snapshot(db);
    const QList<Table> tables = permanentTables();
    Shares shares = share(db, tables);
    const std::optional<Config> config = secondConnection(db);
    const QString exported = config && !shares.side.isEmpty() ? snapshot.exported() : QString();
    if (exported.isEmpty()) {
        shares.own = tables;
        shares.side.clear();
    }
    QList<std::pair<Table, QString>> sideTables;
    for (const auto &table : shares.side)
        sideTables.append({table, sideFile()});
    std::atomic<qint64> done = 0;
    std::optional<SideCopy> side;
    if (!sideTables.isEmpty())
        side.emplace(*config, exported, sideTables, done);
    const auto report = [&] {
        const qint64 now = done.load(std::memory_order_relaxed);
        if (progress)
            progress(now, std::max(shares.rows, now));
    };
    writeQuickly(file);
    file.exec(u"BEGIN"_s);
    for (const auto &table : tables) // the file's catalogue on its first pages, the rows after
        file.exec(createStatements(table, false).first());
    for (const auto &table : shares.side) { // their unique indexes wait empty for their rows
        for (const QString &index : uniqueIndexes(table))
            file.exec(index);
    }
    qint64 own = 0;
    copyTables(db, file, shares.own, [&] {
        done.fetch_add(1, std::memory_order_relaxed);
        if (++own % rowsPerReport == 0) {
            if (side)
                side->throwIfFailed();
            report();
        }
    });
    file.exec(u"COMMIT"_s);
    for (int i = 0; i < sideTables.size(); ++i) {
        const auto &[table, path] = sideTables.at(i);
        if (side->waitFor(i, report)) {
            joinTable(file, table, path);
        } else { // into its indexes as the rows come: slower, the same content
            file.exec(u"BEGIN"_s);
            copyTables(db, file, {table}, [&] {
                done.fetch_add(1, std::memory_order_relaxed);
                if (++own % rowsPerReport == 0)
                    report();
            });
            file.exec(u"COMMIT"_s);
        }
        report();
    }
    if (progress)
        progress(done, done);
}

void copyFileToPostgres(const QSqlDatabase &db,
                        const SqliteFile &file,
                        const CopyProgress &progress)
{
    const QList<Table> tables = permanentTables();
    qint64 total = 0;
    QStringList all;
    for (const auto &table : tables) {
        all << quoted(table.name);
        if (presentColumns(file, table).isEmpty()) // a table the file's version did not have
            continue;
        SqliteFile::Statement count(file, u"SELECT COUNT(*) FROM "_s + quoted(table.name));
        if (count.step())
            total += sqlite3_column_int64(count.handle(), 0);
    }
    run(db, u"TRUNCATE "_s + all.join(u", "_s));
    qint64 done = 0;
    for (const auto &table : tables) {
        // The rows go in without their indexes, which are made again once the rows are in.
        const QStringList create = createStatements(table, true);
        QStringList drop;
        for (const auto &index : table.indexes)
            drop << u"DROP INDEX IF EXISTS "_s + indexName(table, index);
        // The parts are made from the rows once they are in: quicker than row by row.
        QStringList makeAgain;
        for (const auto &column : table.searchedAnywhere) {
            drop += parts::dropStatements(db, table, column);
            makeAgain += parts::makeStatements(db, table, column);
        }
        if (!drop.isEmpty())
            run(db, drop.join(u"; "_s));
        const QList<Column> columns = presentColumns(file, table);
        if (!columns.isEmpty()) {
            SqliteFile::Statement rows(
                file, u"SELECT "_s + names(columns) + u" FROM "_s + quoted(table.name));
            const auto next = [&](QByteArray &chunk) {
                while (chunk.size() < chunkBytes && rows.step()) {
                    for (int i = 0; i < columns.size(); ++i) {
                        if (i > 0)
                            chunk += '\t';
                        appendValue(chunk, rows.handle(), i, columns.at(i).type);
                    }
                    chunk += '\n';
                    ++done;
                }
                if (progress)
                    progress(done, total);
                return !chunk.isEmpty();
            };
            const QString copy =
                u"COPY "_s + quoted(table.name) + u" ("_s + names(columns) + u") FROM STDIN"_s;
            check(postgres::copyChunks(db, copy, next), copy);
        }
        makeAgain = create.mid(1) + makeAgain;
        if (!makeAgain.isEmpty())
            run(db, makeAgain.join(u"; "_s));
    }
}

} // namespace platform::db::backup

#include "backup_file.h"
#include "decimal.h"
#include "dialect.h"
#include "parts_index.h"
#include "postgres.h"
#include "query.h"
#include "schema.h"

#include <QLocale>
#include <QSqlError>

#include <cmath>
#include <optional>
#include <sqlite3.h>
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

// The rows of the tables as the server's statistics count them: the copy's total to report
// against, told without reading the tables.
qint64 estimatedRows(const QSqlDatabase &db, const QList<Table> &tables)
{
    QStringList lower;
    for (const auto &table : tables)
        lower << (isReserved(table.name) ? table.name : table.name.toLower());
    auto rows = run(db,
                    u"SELECT c.relname, c.reltuples FROM pg_class c"
                    u" JOIN pg_namespace n ON n.oid = c.relnamespace"
                    u" WHERE n.nspname = current_schema() AND c.relkind = 'r'"_s);
    qint64 total = 0;
    while (rows.next()) {
        if (lower.contains(rows.value(0).toString()))
            total += std::max<qint64>(0, qint64(rows.value(1).toDouble()));
    }
    return total;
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

} // namespace

void copyPostgresToFile(const QSqlDatabase &db,
                        const SqliteFile &file,
                        const CopyProgress &progress)
{
    const QList<Table> tables = permanentTables();
    const qint64 total = estimatedRows(db, tables);
    qint64 done = 0;
    file.exec(u"BEGIN"_s);
    for (const auto &table : tables) // the file's catalogue on its first pages, the rows after
        file.exec(createStatements(table, false).first());
    for (const auto &table : tables) {
        SqliteFile::Statement insert(
            file,
            u"INSERT INTO "_s + quoted(table.name) + u" ("_s + names(table.columns)
                + u") VALUES ("_s + QStringList(table.columns.size(), u"?"_s).join(u", "_s) + u')');
        std::vector<Field> fields(table.columns.size());
        const QString copy = u"COPY (SELECT "_s + names(table.columns) + u" FROM "_s
                             + quoted(table.name) + u") TO STDOUT"_s;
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
            if (progress && ++done % rowsPerReport == 0)
                progress(done, std::max(total, done));
        };
        check(postgres::copyOut(db, copy, take), copy);
        // The indexes once the rows are in, as the file's own engine writes them.
        for (const QString &index : createStatements(table, false).mid(1))
            file.exec(inDialect(index, false));
    }
    file.exec(u"COMMIT"_s);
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

#include "postgres.h"

#include "decimal.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>

#include <cmath>
#include <deque>
#include <libpq-fe.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace platform::db::postgres {

namespace {

// Type numbers of the server's built-in types that results carry.
enum TypeOid : Oid {
    BoolOid = 16,
    ByteaOid = 17,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    OidOid = 26,
    Float4Oid = 700,
    Float8Oid = 701,
    DateOid = 1082,
    TimeOid = 1083,
    TimestampOid = 1114,
    TimestampTzOid = 1184,
    NumericOid = 1700,
};

// Prepared statements kept per connection; the least recently used one makes room.
constexpr int cacheSize = 200;

struct Statement
{
    QByteArray name;
    bool prepared = false; // on the server; until then the text was seen once
    quint64 lastUse = 0;
};

class Result;

struct Session
{
    QHash<QByteArray, Statement> statements;
    Result *streaming = nullptr;   // the result whose rows the server is still sending
    bool firstRowsPlanned = false; // the server plans for the first rows (see planFor)
    quint64 uses = 0;
    int nextName = 0;
    bool lost = false;
    bool beginPending = false; // a transaction began that the server has not been told of yet
    qint64 roundTrips = 0;
};

QMutex sessionsMutex;
QHash<QString, std::shared_ptr<Session>> sessions;

std::shared_ptr<Session> sessionOf(const QString &connectionName)
{
    const QMutexLocker lock(&sessionsMutex);
    auto &session = sessions[connectionName];
    if (!session)
        session = std::make_shared<Session>();
    return session;
}

// The values of one execution in the form libpq sends them: text, or bytes for binary data.
// Every value goes untyped, so the server takes its type from where it stands in the statement.
class Values
{
public:
    explicit Values(const QList<QVariant> &values = {})
    {
        m_storage.reserve(values.size());
        for (const auto &value : values)
            add(value);
        for (qsizetype i = 0; i < m_storage.size(); ++i) {
            m_pointers.push_back(m_null[i] ? nullptr : m_storage[i].constData());
            m_lengths.push_back(int(m_storage[i].size()));
        }
    }

    Values(Values &&) = default;
    Values &operator=(Values &&) = default;
    Values(const Values &) = delete;
    Values &operator=(const Values &) = delete;

    int count() const { return int(m_storage.size()); }
    const char *const *values() const { return m_pointers.data(); }
    const int *lengths() const { return m_lengths.data(); }
    const int *formats() const { return m_formats.data(); }

    // The rows in the text form of a copy into a table: columns apart by a tab, a line each,
    // a Null as \N, each value as a statement's value would travel.
    static QByteArray copyText(const QList<QVariantList> &rows)
    {
        QByteArray text;
        for (const auto &row : rows) {
            for (qsizetype i = 0; i < row.size(); ++i) {
                if (i > 0)
                    text += '\t';
                const QVariant &value = row.at(i);
                if (isNull(value)) {
                    text += "\\N";
                    continue;
                }
                const QByteArray bytes = value.typeId() == QMetaType::QByteArray
                                             ? "\\x" + value.toByteArray().toHex()
                                             : Values::text(value);
                for (const char c : bytes) {
                    switch (c) {
                    case '\\':
                        text += "\\\\";
                        break;
                    case '\t':
                        text += "\\t";
                        break;
                    case '\n':
                        text += "\\n";
                        break;
                    case '\r':
                        text += "\\r";
                        break;
                    default:
                        text += c;
                    }
                }
            }
            text += '\n';
        }
        return text;
    }

private:
    void add(const QVariant &value)
    {
        const bool null = isNull(value);
        m_null.push_back(null);
        m_formats.push_back(!null && value.typeId() == QMetaType::QByteArray ? 1 : 0);
        m_storage.append(null ? QByteArray() : text(value));
    }

    static bool isNull(const QVariant &value)
    {
        if (value.isNull())
            return true;
        switch (value.typeId()) {
        case QMetaType::QString:
            return value.toString().isNull();
        case QMetaType::QByteArray:
            return value.toByteArray().isNull();
        case QMetaType::QDate:
            return value.toDate().isNull();
        case QMetaType::QTime:
            return !value.toTime().isValid();
        case QMetaType::QDateTime:
            return !value.toDateTime().isValid();
        default:
            return false;
        }
    }

    static QByteArray text(const QVariant &value)
    {
        if (const auto digits = decimalDigits(value)) // an amount, exactly as it is
            return digits->toLatin1();
        switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool() ? "1" : "0"; // yes/no columns are integers
        case QMetaType::Double:
        case QMetaType::Float: {
            const double number = value.toDouble();
            if (std::isnan(number))
                return "NaN";
            if (std::isinf(number))
                return number > 0 ? "Infinity" : "-Infinity";
            return QString::number(number, 'g', QLocale::FloatingPointShortest).toLatin1();
        }
        case QMetaType::QByteArray:
            return value.toByteArray();
        case QMetaType::QDate:
            return value.toDate().toString(Qt::ISODate).toLatin1();
        case QMetaType::QTime:
            return value.toTime().toString(Qt::ISODateWithMs).toLatin1();
        case QMetaType::QDateTime:
            return value.toDateTime().toString(Qt::ISODateWithMs).toLatin1();
        default:
            return value.toString().toUtf8();
        }
    }

    QList<QByteArray> m_storage;
    std::vector<bool> m_null;
    std::vector<const char *> m_pointers;
    std::vector<int> m_lengths;
    std::vector<int> m_formats;
};

// '?' marks outside quoted text become $1, $2, ...; returns the text and the number of marks.
std::pair<QByteArray, int> numberedMarks(const QString &sql)
{
    const QByteArray in = sql.toUtf8();
    QByteArray out;
    out.reserve(in.size() + 16);
    int marks = 0;
    char quote = 0;
    QByteArray dollarTag; // inside $tag$ ... $tag$
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (!dollarTag.isEmpty()) {
            if (c == '$' && in.mid(i, dollarTag.size()) == dollarTag) {
                out += dollarTag;
                i += dollarTag.size() - 1;
                dollarTag.clear();
                continue;
            }
        } else if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '$') {
            const qsizetype end = in.indexOf('$', i + 1);
            const QByteArray tag = end > i ? in.mid(i, end - i + 1) : QByteArray();
            bool isTag = !tag.isEmpty();
            for (qsizetype k = 1; isTag && k + 1 < tag.size(); ++k)
                isTag = std::isalnum(static_cast<unsigned char>(tag[k])) || tag[k] == '_';
            if (isTag && !(tag.size() > 2 && std::isdigit(static_cast<unsigned char>(tag[1])))) {
                out += tag;
                i = end;
                dollarTag = tag;
                continue;
            }
        } else if (c == '?') {
            out += '$' + QByteArray::number(++marks);
            continue;
        }
        out += c;
    }
    return {out, marks};
}

// How one execution goes to the server: once, without keeping anything there; or as a
// statement prepared on the server (now, or earlier).
struct Plan
{
    enum class Way { Once, PrepareAndExecute, Execute };
    Way way = Way::Once;
    QByteArray sql; // with numbered marks
    QByteArray name;
    Values values;
};

// Sends a planned statement without waiting for its answer: its text with the values, or the
// values for a statement prepared earlier. 1 when it went.
int sendPlanned(PGconn *conn, const Plan &plan)
{
    const Values &values = plan.values;
    if (plan.way == Plan::Way::Once)
        return PQsendQueryParams(conn,
                                 plan.sql.constData(),
                                 values.count(),
                                 nullptr,
                                 values.values(),
                                 values.lengths(),
                                 values.formats(),
                                 0);
    return PQsendQueryPrepared(conn,
                               plan.name.constData(),
                               values.count(),
                               values.values(),
                               values.lengths(),
                               values.formats(),
                               0);
}

QMetaType columnType(Oid type)
{
    switch (type) {
    case BoolOid:
        return QMetaType(QMetaType::Bool);
    case Int8Oid:
        return QMetaType(QMetaType::LongLong);
    case Int2Oid:
    case Int4Oid:
    case OidOid:
        return QMetaType(QMetaType::Int);
    case Float4Oid:
    case Float8Oid:
    case NumericOid:
        return QMetaType(QMetaType::Double);
    case DateOid:
        return QMetaType(QMetaType::QDate);
    case TimeOid:
        return QMetaType(QMetaType::QTime);
    case TimestampOid:
    case TimestampTzOid:
        return QMetaType(QMetaType::QDateTime);
    case ByteaOid:
        return QMetaType(QMetaType::QByteArray);
    default:
        return QMetaType(QMetaType::QString);
    }
}

QVariant columnValue(const char *text, Oid type)
{
    // The amounts: exactly the digits the server keeps (the result's columns still tell a
    // number, as Qt's own driver tells them). NaN and the infinities read as doubles.
    if (type == NumericOid) {
        if (QVariant exact = decimalValue(QString::fromLatin1(text)); exact.isValid())
            return exact;
    }
    const QMetaType meta = columnType(type);
    switch (meta.id()) {
    case QMetaType::Bool:
        return text[0] == 't';
    case QMetaType::LongLong:
        return QByteArray(text).toLongLong();
    case QMetaType::Int:
        return QByteArray(text).toInt();
    case QMetaType::Double: {
        bool ok = false;
        const double number = QByteArray(text).toDouble(&ok);
        if (ok)
            return number;
        if (qstricmp(text, "NaN") == 0)
            return qQNaN();
        if (qstricmp(text, "Infinity") == 0)
            return qInf();
        if (qstricmp(text, "-Infinity") == 0)
            return -qInf();
        return QVariant();
    }
    case QMetaType::QDate:
        return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
    case QMetaType::QTime:
        return QTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
    case QMetaType::QDateTime:
        return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
    case QMetaType::QByteArray: {
        size_t length = 0;
        unsigned char *bytes =
            PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &length);
        const QByteArray value(reinterpret_cast<const char *>(bytes), qsizetype(length));
        PQfreemem(bytes);
        return value;
    }
    default:
        return QString::fromUtf8(text);
    }
}

bool startsWithWord(const QString &sql, QLatin1StringView word)
{
    const QString start = sql.trimmed();
    return start.startsWith(word, Qt::CaseInsensitive)
           && (start.size() == word.size() || start.at(word.size()).isSpace());
}

class Result final : public QSqlResult
{
public:
    Result(const QSqlDatabase &db, std::shared_ptr<Session> session, Rows rows = Rows::Whole)
        : QSqlResult(db.driver())
        , m_session(std::move(session))
        , m_streams(rows != Rows::Whole)
        , m_firstSoon(rows == Rows::FirstSoon)
    {}
    ~Result() override { clearResult(); }

    // Runs the statements one after another in one round trip; this result becomes the one of
    // the statement `resultOf` (the last one's when -1), or the error of the first that failed
    // (those after it do not run).
    bool runTogether(const QList<std::pair<QString, QVariantList>> &statements,
                     qsizetype resultOf = -1);

    // Takes in the rows the server has still to send, so that another statement can run on the
    // connection; they are read from here afterwards.
    void takeInRest();

    // Copies the rows into a table (`sql` is the COPY ... FROM STDIN statement), in one round
    // trip with a transaction's BEGIN when it is still to go.
    bool copyIn(const QString &sql, const QList<QVariantList> &rows);
    // The same with the rows' text made a chunk at a time by `next`.
    bool copyInChunks(const QString &sql, const std::function<bool(QByteArray &chunk)> &next);
    // Copies rows out of the server (`sql` is COPY ... TO STDOUT), each line to `take`.
    bool copyOut(const QString &sql, const std::function<void(QByteArrayView line)> &take);

protected:
    bool prepare(const QString &sql) override
    {
        clearResult();
        m_prepared = sql; // with '?' marks, as QSqlResult turned any named ones
        return true;
    }

    bool exec() override;

    // Runs a statement without values, as the server's simple protocol does: it may hold several
    // statements, and it is never kept prepared.
    bool reset(const QString &sql) override
    {
        PGresult *result = nullptr;
        if (!sendSimple(sql, &result))
            return false;
        const bool ok = finish(result);
        // A changed table may change what a prepared statement returns: start again afresh.
        if (ok
            && (startsWithWord(sql, "ALTER"_L1) || startsWithWord(sql, "DROP"_L1)
                || startsWithWord(sql, "CREATE"_L1)))
            forgetPrepared(connection());
        return ok;
    }

    QVariant data(int field) override
    {
        const int row = resultRow();
        if (row < 0 || field < 0 || field >= PQnfields(m_result))
            return {};
        const Oid type = PQftype(m_result, field);
        if (PQgetisnull(m_result, row, field))
            return QVariant(columnType(type), nullptr);
        return columnValue(PQgetvalue(m_result, row, field), type);
    }

    bool isNull(int field) override
    {
        const int row = resultRow();
        return row < 0 || PQgetisnull(m_result, row, field);
    }

    bool fetch(int row) override
    {
        if (m_streams) // forward only, a row at a time
            return row == at() + 1 && fetchNext();
        if (!m_result || row < 0 || row >= PQntuples(m_result))
            return false;
        setAt(row);
        return true;
    }
    bool fetchFirst() override { return m_streams ? at() < 0 && fetchNext() : fetch(0); }
    bool fetchLast() override
    {
        return !m_streams && fetch(m_result ? PQntuples(m_result) - 1 : -1);
    }
    bool fetchNext() override { return m_streams ? nextStreamed() : fetch(at() + 1); }

    // Unknown until the last row came, for rows that come as the server sends them.
    int size() override { return isSelect() && m_result && !m_streams ? PQntuples(m_result) : -1; }

    int numRowsAffected() override
    {
        return m_result ? QByteArray(PQcmdTuples(m_result)).toInt() : -1;
    }

    QSqlRecord record() const override
    {
        QSqlRecord record;
        if (!m_result || !isSelect())
            return record;
        for (int i = 0; i < PQnfields(m_result); ++i) {
            const QMetaType type = columnType(PQftype(m_result, i));
            QSqlField field(QString::fromUtf8(PQfname(m_result, i)), type);
            record.append(field);
        }
        return record;
    }

    void detachFromResultSet() override { clearResult(); }

private:
    // Sends the statement as the server's simple protocol takes it, with a transaction's BEGIN
    // when that has still to go (a transaction's BEGIN goes with its first statement). False,
    // the error set, when there is no connection.
    bool sendSimple(const QString &sql, PGresult **result)
    {
        clearResult();
        setQuery(sql);
        PGconn *conn = connection();
        if (!conn)
            return failNoConnection();
        makeWay(conn);
        ++m_session->roundTrips;
        const QByteArray begin = m_session->beginPending ? "BEGIN; " : "";
        m_session->beginPending = false;
        *result = PQexec(conn, (begin + sql.toUtf8()).constData());
        return true;
    }

    PGconn *connection() const
    {
        const QVariant handle = driver() ? driver()->handle() : QVariant();
        // Qt names the type by the struct behind libpq's typedef.
        const char *type = handle.isValid() ? handle.typeName() : nullptr;
        if (qstrcmp(type, "pg_conn*") != 0 && qstrcmp(type, "PGconn*") != 0)
            return nullptr;
        return *static_cast<PGconn *const *>(handle.constData());
    }

    void clearResult()
    {
        if (m_streaming)
            abandonStream();
        for (PGresult *taken : m_taken)
            PQclear(taken);
        m_taken.clear();
        if (m_result)
            PQclear(m_result);
        m_result = nullptr;
        m_firstUnread = false;
        m_ended = false;
        setAt(QSql::BeforeFirstRow);
        setActive(false);
    }

    // The row of the libpq result that is the current row: a result of a row sent alone holds
    // only that one.
    int resultRow() const
    {
        if (!m_result || at() < 0)
            return -1;
        return PQresultStatus(m_result) == PGRES_SINGLE_TUPLE ? 0 : at();
    }

    // Before a statement goes to the server: another result's rows still coming are taken in,
    // and a statement read whole is planned for all its rows again.
    void makeWay(PGconn *conn)
    {
        if (m_session->streaming && m_session->streaming != this)
            m_session->streaming->takeInRest();
        if (!m_firstSoon && m_session->firstRowsPlanned)
            planFor(conn, false);
    }
    void planFor(PGconn *conn, bool firstRows);

    bool startStream(const Plan &plan, PGconn *conn);
    void sendBegin(PGconn *conn);
    bool nextStreamed();
    PGresult *nextOfStream();
    void endOfStream(PGconn *conn);
    void abandonStream();

    bool finish(PGresult *result);
    bool fail(PGresult *result, PGconn *conn);
    bool failNoConnection();
    Statement *cached(const QByteArray &key, PGconn *conn);
    std::optional<Plan> plan(const QString &sql, const QList<QVariant> &values, PGconn *conn);
    PGresult *send(const Plan &plan, PGconn *conn);
    void forgetPrepared(PGconn *conn);
    void deallocate(PGconn *conn, const QByteArray &name);

    std::shared_ptr<Session> m_session;
    PGresult *m_result = nullptr;
    QString m_prepared;
    const bool m_streams = false;   // rows come as the server sends them, one result per row
    const bool m_firstSoon = false; // the statement is planned to send its first rows soon
    bool m_streaming = false;       // the server is still sending this result's rows
    bool m_firstUnread = false;     // the row of m_result came with the execution, not yet read
    bool m_ended = false;           // the last row was read, or an error ended the rows
    bool m_cancelable = false;      // started outside a transaction: stopping it harms nothing
    std::deque<PGresult *> m_taken; // rows taken in while another statement ran
};

// The way to run the statement with these values; nothing when their number is wrong (the
// error is set).
std::optional<Plan> Result::plan(const QString &sql, const QList<QVariant> &values, PGconn *conn)
{
    Plan plan;
    int marks = 0;
    std::tie(plan.sql, marks) = numberedMarks(sql);
    plan.values = Values(values);
    if (plan.values.count() != marks) {
        setLastError(QSqlError(
            u"The statement takes %1 values, %2 were given."_s.arg(marks).arg(values.size()),
            {},
            QSqlError::StatementError));
        return std::nullopt;
    }
    // A streamed statement is planned afresh each time, with the settings of its kind of reading
    // (a prepared one could keep a plan made for the other kind).
    if (m_streams)
        return plan;
    if (Statement *statement = cached(plan.sql, conn)) {
        plan.way = statement->prepared ? Plan::Way::Execute : Plan::Way::PrepareAndExecute;
        plan.name = statement->name;
        statement->prepared = true; // a failed prepare takes it out again
    }
    return plan;
}

// Runs a planned statement and waits for its result.
PGresult *Result::send(const Plan &plan, PGconn *conn)
{
    ++m_session->roundTrips;
    if (plan.way == Plan::Way::PrepareAndExecute) {
        PGresult *prepared =
            PQprepare(conn, plan.name.constData(), plan.sql.constData(), 0, nullptr);
        if (PQresultStatus(prepared) != PGRES_COMMAND_OK) {
            m_session->statements.remove(plan.sql);
            return prepared;
        }
        PQclear(prepared);
        ++m_session->roundTrips;
    }
    if (sendPlanned(conn, plan) != 1)
        return nullptr;         // the connection's error tells why
    PGresult *result = nullptr; // the statement's answer: its one result
    while (PGresult *next = PQgetResult(conn)) {
        if (result)
            PQclear(result);
        result = next;
    }
    const char *state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    // A statement the server no longer holds, or whose table changed shape, is prepared afresh
    // next time.
    if (plan.way != Plan::Way::Once && state
        && (qstrcmp(state, "26000") == 0 || qstrcmp(state, "0A000") == 0))
        m_session->statements.remove(plan.sql);
    return result;
}

bool Result::exec()
{
    clearResult();
    PGconn *conn = connection();
    if (!conn)
        return failNoConnection();
    // A transaction's BEGIN goes with its first statement, in the same round trip.
    if (m_session->beginPending && !m_streams)
        return runTogether({{m_prepared, boundValues()}});
    makeWay(conn);
    const auto planned = plan(m_prepared, boundValues(), conn);
    if (!planned)
        return false;
    return m_streams ? startStream(*planned, conn) : finish(send(*planned, conn));
}

// A streamed statement that opens a transaction sends its BEGIN alone first: the stream's
// settings depend on whether a transaction is open.
void Result::sendBegin(PGconn *conn)
{
    if (!m_session->beginPending)
        return;
    m_session->beginPending = false;
    ++m_session->roundTrips;
    PQclear(PQexec(conn, "BEGIN"));
}

// A statement whose rows are read in the order of its indexes as they come can be planned to
// hand its first rows soon (nested loops over the indexes, sums of rows read in order, no sort of
// the whole result, no compiling, no workers whose rows are merged) rather than to finish
// soonest (hashing whole tables before the first row, sorting all rows at the end). Every other
// statement is planned as usual. Outside a transaction the setting holds for the session; inside
// one, for the rest of it, so that a rollback never leaves a setting the session does not know
// of.
void Result::planFor(PGconn *conn, bool firstRows)
{
    if (m_session->firstRowsPlanned == firstRows)
        return;
    QByteArray settings;
    if (firstRows) {
        const QByteArray set = PQtransactionStatus(conn) == PQTRANS_INTRANS ? "SET LOCAL " : "SET ";
        for (const char *setting : {"enable_hashjoin = off",
                                    "enable_mergejoin = off",
                                    "enable_hashagg = off",
                                    "enable_sort = off",
                                    "jit = off",
                                    "max_parallel_workers_per_gather = 0"})
            settings += set + setting + "; ";
    } else {
        settings = "RESET enable_hashjoin; RESET enable_mergejoin; RESET enable_hashagg;"
                   " RESET enable_sort; RESET jit; RESET max_parallel_workers_per_gather";
    }
    ++m_session->roundTrips;
    PGresult *done = PQexec(conn, settings.constData());
    if (PQresultStatus(done) == PGRES_COMMAND_OK) // else as it was, tried again next time
        m_session->firstRowsPlanned = firstRows;
    PQclear(done);
}

// Sends the statement and waits for its first row only; the rest are read as they are asked for.
// A streamed statement is never a prepared one (see plan()).
bool Result::startStream(const Plan &plan, PGconn *conn)
{
    sendBegin(conn);
    planFor(conn, m_firstSoon);
    ++m_session->roundTrips;
    m_cancelable = PQtransactionStatus(conn) == PQTRANS_IDLE;
    const int sent = sendPlanned(conn, plan);
    if (sent != 1)
        return fail(nullptr, conn);
    PQsetSingleRowMode(conn);
    m_streaming = true;
    m_session->streaming = this;
    PGresult *first = PQgetResult(conn);
    switch (PQresultStatus(first)) {
    case PGRES_SINGLE_TUPLE:
        m_firstUnread = true;
        break;
    case PGRES_TUPLES_OK: // no rows
        m_ended = true;
        endOfStream(conn);
        break;
    default:
        endOfStream(conn);
        return fail(first, conn);
    }
    setSelect(true);
    m_result = first;
    setActive(true);
    return true;
}

// The next row of a streamed result; false at the end, or with the error set when the server
// ended the rows with one.
bool Result::nextStreamed()
{
    if (!m_result || m_ended)
        return false;
    if (m_firstUnread) {
        m_firstUnread = false;
        setAt(0);
        return true;
    }
    PGresult *next = nextOfStream();
    switch (next ? PQresultStatus(next) : PGRES_FATAL_ERROR) {
    case PGRES_SINGLE_TUPLE:
        PQclear(m_result);
        m_result = next;
        setAt(at() + 1);
        return true;
    case PGRES_TUPLES_OK: // after the last row
        PQclear(next);
        m_ended = true;
        return false;
    default: // an error that cut the rows short
        m_ended = true;
        fail(next, connection());
        return false;
    }
}

// The next result of the stream: one taken in earlier, or the server's next.
PGresult *Result::nextOfStream()
{
    if (!m_taken.empty()) {
        PGresult *taken = m_taken.front();
        m_taken.pop_front();
        return taken;
    }
    PGconn *conn = m_streaming ? connection() : nullptr;
    if (!conn)
        return nullptr;
    PGresult *next = PQgetResult(conn);
    if (PQresultStatus(next) != PGRES_SINGLE_TUPLE)
        endOfStream(conn);
    return next;
}

// After the stream's last result: the connection is free for the next statement.
void Result::endOfStream(PGconn *conn)
{
    while (PGresult *rest = PQgetResult(conn))
        PQclear(rest);
    m_streaming = false;
    if (m_session->streaming == this)
        m_session->streaming = nullptr;
}

void Result::takeInRest()
{
    PGconn *conn = connection();
    while (m_streaming && conn) {
        PGresult *next = PQgetResult(conn);
        if (!next) {
            endOfStream(conn);
            break;
        }
        m_taken.push_back(next);
        if (PQresultStatus(next) != PGRES_SINGLE_TUPLE)
            endOfStream(conn);
    }
}

// Rows nobody will read: a statement started outside a transaction is stopped on the server,
// one inside is read to its end, as stopping it would end the transaction.
void Result::abandonStream()
{
    PGconn *conn = connection();
    if (!conn) {
        m_streaming = false;
        if (m_session->streaming == this)
            m_session->streaming = nullptr;
        return;
    }
    if (m_cancelable) {
        if (PGcancel *cancel = PQgetCancel(conn)) {
            char reason[256];
            PQcancel(cancel, reason, int(sizeof reason));
            PQfreeCancel(cancel);
        }
    }
    endOfStream(conn);
}

bool Result::runTogether(const QList<std::pair<QString, QVariantList>> &statements,
                         qsizetype resultOf)
{
    clearResult();
    if (resultOf < 0)
        resultOf = statements.size() - 1;
    setQuery(statements.isEmpty() ? QString() : statements.at(resultOf).first);
    PGconn *conn = connection();
    if (!conn)
        return failNoConnection();
    makeWay(conn);
    std::vector<Plan> plans;
    // A transaction's BEGIN goes with its first statements.
    if (m_session->beginPending) {
        Plan begin;
        begin.sql = "BEGIN";
        plans.push_back(std::move(begin));
        ++resultOf;
    }
    for (const auto &[sql, values] : statements) {
        auto planned = plan(sql, values, conn);
        if (!planned)
            return false;
        plans.push_back(std::move(*planned));
    }
    m_session->beginPending = false;
    if (PQenterPipelineMode(conn) != 1)
        return fail(nullptr, conn);
    ++m_session->roundTrips;
    // What the server answers, in order: a prepare's outcome, then each statement's result.
    std::vector<std::pair<const Plan *, bool>> answers;
    bool sent = true;
    for (const auto &plan : plans) {
        if (plan.way == Plan::Way::PrepareAndExecute) {
            sent = sent
                   && PQsendPrepare(conn, plan.name.constData(), plan.sql.constData(), 0, nullptr);
            answers.emplace_back(&plan, true);
        }
        sent = sent && sendPlanned(conn, plan) == 1;
        answers.emplace_back(&plan, false);
    }
    if (!sent || PQpipelineSync(conn) != 1) {
        PQexitPipelineMode(conn);
        return fail(nullptr, conn);
    }
    PGresult *failure = nullptr;
    PGresult *last = nullptr; // the result kept: the one of resultOf
    bool broken = false;
    bool rolledBack = false; // a COMMIT only ended a transaction that an error had ended
    for (const auto &[plan, isPrepare] : answers) {
        PGresult *result = PQgetResult(conn);
        if (!result) {
            broken = true;
            break;
        }
        const ExecStatusType status = PQresultStatus(result);
        const bool failed = status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
        if (failed && isPrepare)
            m_session->statements.remove(plan->sql);
        if (!failed && !isPrepare && plan->sql == "COMMIT"
            && qstrcmp(PQcmdStatus(result), "ROLLBACK") == 0)
            rolledBack = true;
        if (failed && status != PGRES_PIPELINE_ABORTED && !failure)
            failure = result;
        else if (!failed && !isPrepare && plan == &plans[size_t(resultOf)])
            last = result;
        else
            PQclear(result);
        while (PGresult *rest = PQgetResult(conn)) // the end of this statement's answer
            PQclear(rest);
    }
    if (!broken) {
        PGresult *sync = PQgetResult(conn);
        broken = PQresultStatus(sync) != PGRES_PIPELINE_SYNC;
        PQclear(sync);
    }
    PQexitPipelineMode(conn);
    if (failure || broken) {
        if (last)
            PQclear(last);
        return fail(failure, conn);
    }
    if (rolledBack) {
        if (last)
            PQclear(last);
        setLastError(QSqlError(u"The transaction was rolled back: a statement in it failed."_s,
                               {},
                               QSqlError::TransactionError));
        return false;
    }
    return finish(last);
}

// The cached statement of the text, or nothing when the text is seen for the first time (it is
// remembered, and prepared when it comes again).
Statement *Result::cached(const QByteArray &key, PGconn *conn)
{
    Session &session = *m_session;
    const quint64 use = ++session.uses;
    auto found = session.statements.find(key);
    if (found != session.statements.end()) {
        found->lastUse = use;
        return &*found;
    }
    if (session.statements.size() >= cacheSize) {
        auto oldest = session.statements.begin();
        for (auto it = session.statements.begin(); it != session.statements.end(); ++it) {
            if (it->lastUse < oldest->lastUse)
                oldest = it;
        }
        if (oldest->prepared)
            deallocate(conn, oldest->name);
        session.statements.erase(oldest);
    }
    session.statements.insert(key, {"hs_" + QByteArray::number(++session.nextName), false, use});
    return nullptr;
}

void Result::deallocate(PGconn *conn, const QByteArray &name)
{
    ++m_session->roundTrips;
    PQclear(PQexec(conn, ("DEALLOCATE " + name).constData()));
}

void Result::forgetPrepared(PGconn *conn)
{
    bool anyPrepared = false;
    for (const auto &statement : std::as_const(m_session->statements))
        anyPrepared = anyPrepared || statement.prepared;
    if (anyPrepared) {
        ++m_session->roundTrips;
        PQclear(PQexec(conn, "DEALLOCATE ALL"));
    }
    m_session->statements.clear();
}

bool Result::finish(PGresult *result)
{
    PGconn *conn = connection();
    switch (PQresultStatus(result)) {
    case PGRES_TUPLES_OK:
        setSelect(true);
        break;
    case PGRES_COMMAND_OK:
    case PGRES_EMPTY_QUERY:
        setSelect(false);
        // A COMMIT of a transaction that an error already ended only rolls back.
        if (qstrcmp(PQcmdStatus(result), "ROLLBACK") == 0
            && startsWithWord(lastQuery(), "COMMIT"_L1)) {
            PQclear(result);
            setLastError(QSqlError(u"The transaction was rolled back: a statement in it failed."_s,
                                   {},
                                   QSqlError::TransactionError));
            return false;
        }
        break;
    default:
        return fail(result, conn);
    }
    m_result = result;
    setActive(true);
    return true;
}

bool Result::fail(PGresult *result, PGconn *conn)
{
    const char *state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char *primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    QString code = QString::fromLatin1(state ? state : "");
    QString text = QString::fromUtf8(primary ? primary : "").trimmed();
    QSqlError::ErrorType type = QSqlError::StatementError;
    if (!conn || PQstatus(conn) == CONNECTION_BAD) {
        m_session->lost = true;
        type = QSqlError::ConnectionError;
        const QString driverText =
            conn ? QString::fromUtf8(PQerrorMessage(conn)).simplified() : QString();
        if (!driverText.isEmpty())
            text = driverText;
        if (code.isEmpty())
            code = u"08006"_s; // connection failure
    } else if (text.isEmpty()) {
        text = QString::fromUtf8(PQerrorMessage(conn)).simplified();
    }
    if (text.isEmpty())
        text = QCoreApplication::translate("db", "The database server gave no reason.");
    if (result)
        PQclear(result);
    setLastError(QSqlError({}, text, type, code));
    return false;
}

bool Result::copyIn(const QString &sql, const QList<QVariantList> &rows)
{
    const QByteArray data = Values::copyText(rows);
    PGresult *started = nullptr;
    if (!sendSimple(sql, &started))
        return false;
    if (PQresultStatus(started) != PGRES_COPY_IN)
        return finish(started);
    PQclear(started);
    PGconn *conn = connection();
    const bool sent = PQputCopyData(conn, data.constData(), int(data.size())) == 1;
    if (PQputCopyEnd(conn, sent ? nullptr : "the rows could not be sent") != 1)
        return fail(nullptr, conn);
    PGresult *done = PQgetResult(conn);
    while (PGresult *rest = PQgetResult(conn)) // the end of the copy's answer
        PQclear(rest);
    return finish(done);
}

bool Result::copyInChunks(const QString &sql, const std::function<bool(QByteArray &chunk)> &next)
{
    PGresult *started = nullptr;
    if (!sendSimple(sql, &started))
        return false;
    if (PQresultStatus(started) != PGRES_COPY_IN)
        return finish(started);
    PQclear(started);
    PGconn *conn = connection();
    const auto end = [conn](const char *failure) {
        const bool ended = PQputCopyEnd(conn, failure) == 1;
        PGresult *done = PQgetResult(conn);
        while (PGresult *rest = PQgetResult(conn)) // the end of the copy's answer
            PQclear(rest);
        return std::pair{ended, done};
    };
    bool sent = true;
    try {
        QByteArray chunk;
        while (sent && next(chunk)) {
            sent =
                chunk.isEmpty() || PQputCopyData(conn, chunk.constData(), int(chunk.size())) == 1;
            chunk.clear();
        }
    } catch (...) {
        const auto [ended, done] = end("the copy was stopped");
        PQclear(done);
        throw;
    }
    const auto [ended, done] = end(sent ? nullptr : "the rows could not be sent");
    if (!ended) {
        PQclear(done);
        return fail(nullptr, conn);
    }
    return finish(done);
}

bool Result::copyOut(const QString &sql, const std::function<void(QByteArrayView line)> &take)
{
    PGresult *started = nullptr;
    if (!sendSimple(sql, &started))
        return false;
    if (PQresultStatus(started) != PGRES_COPY_OUT)
        return finish(started);
    PQclear(started);
    PGconn *conn = connection();
    const auto drain = [conn] {
        PGresult *done = PQgetResult(conn);
        while (PGresult *rest = PQgetResult(conn))
            PQclear(rest);
        return done;
    };
    for (;;) {
        char *line = nullptr;
        const int size = PQgetCopyData(conn, &line, 0);
        if (size < 0) // -1: the copy is done; -2: it failed, as the result says
            break;
        try {
            take(QByteArrayView(line, size));
        } catch (...) {
            PQfreemem(line);
            // The rest of the copy is not wanted: the server is asked to stop sending it.
            if (PGcancel *cancel = PQgetCancel(conn)) {
                char reason[256];
                PQcancel(cancel, reason, int(sizeof reason));
                PQfreeCancel(cancel);
            }
            while (PQgetCopyData(conn, &line, 0) >= 0)
                PQfreemem(line);
            PQclear(drain());
            throw;
        }
        PQfreemem(line);
    }
    return finish(drain());
}

bool Result::failNoConnection()
{
    m_session->lost = true;
    setLastError(QSqlError({},
                           QCoreApplication::translate("db", "The connection is not open."),
                           QSqlError::ConnectionError,
                           u"08003"_s));
    return false;
}

} // namespace

QSqlResult *createResult(const QSqlDatabase &db, Rows rows)
{
    return new Result(db, sessionOf(db.connectionName()), rows);
}

void takeInStreams(const QString &connectionName)
{
    std::shared_ptr<Session> session;
    {
        const QMutexLocker lock(&sessionsMutex);
        session = sessions.value(connectionName);
    }
    if (session && session->streaming)
        session->streaming->takeInRest();
}

QSqlQuery runTogether(const QSqlDatabase &db,
                      const QList<std::pair<QString, QVariantList>> &statements,
                      qsizetype resultOf)
{
    auto *result = new Result(db, sessionOf(db.connectionName()));
    QSqlQuery query(result);
    query.setForwardOnly(true);
    result->runTogether(statements, resultOf);
    return query;
}

QSqlQuery copyRows(const QSqlDatabase &db, const QString &sql, const QList<QVariantList> &rows)
{
    auto *result = new Result(db, sessionOf(db.connectionName()));
    QSqlQuery query(result);
    query.setForwardOnly(true);
    result->copyIn(sql, rows);
    return query;
}

QSqlQuery copyChunks(const QSqlDatabase &db,
                     const QString &sql,
                     const std::function<bool(QByteArray &chunk)> &next)
{
    auto *result = new Result(db, sessionOf(db.connectionName()));
    QSqlQuery query(result);
    query.setForwardOnly(true);
    result->copyInChunks(sql, next);
    return query;
}

QSqlQuery copyOut(const QSqlDatabase &db,
                  const QString &sql,
                  const std::function<void(QByteArrayView line)> &take)
{
    auto *result = new Result(db, sessionOf(db.connectionName()));
    QSqlQuery query(result);
    query.setForwardOnly(true);
    result->copyOut(sql, take);
    return query;
}

void beginWithNextStatement(const QString &connectionName, bool pending)
{
    sessionOf(connectionName)->beginPending = pending;
}

bool beginPending(const QString &connectionName)
{
    const QMutexLocker lock(&sessionsMutex);
    const auto session = sessions.value(connectionName);
    return session && session->beginPending;
}

void resetSession(const QString &connectionName)
{
    const QMutexLocker lock(&sessionsMutex);
    sessions.remove(connectionName);
}

bool isLost(const QString &connectionName)
{
    const QMutexLocker lock(&sessionsMutex);
    const auto session = sessions.value(connectionName);
    return session && session->lost;
}

qint64 roundTrips(const QString &connectionName)
{
    const QMutexLocker lock(&sessionsMutex);
    const auto session = sessions.value(connectionName);
    return session ? session->roundTrips : 0;
}

} // namespace platform::db::postgres

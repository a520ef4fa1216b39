/*
 * Stores the rows of a table in memory or in a temporary file, and turns single values into
 * fixed-point units and printed text. Rows hides which store is used: its size and value go to the
 * RowSpool when there is one, else to the list. A spool is opened, filled row by row and finished
 * before it is read. For printing, formatValue gets a whole number of ten-thousandths from
 * fixedUnits and passes it to formatFixed, so rounding is done on integers.
 */
#include "rows.h"

#include <platform/db/decimal.h>

#include <QDataStream>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace platform::reportengine {

// Ignores case and gives the first match. The -1 for an unknown name can go straight into
// Rows::value, which answers it with an invalid value.
int Rows::column(const QString &name) const
{
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// Rows written one after another into a temporary file, a few bytes a value, and read back a
// block of rows at a time; the blocks read last are kept decoded, so a page laid out, a group
// summed or the pages made in turn read each block once.
class RowSpool
{
public:
    bool open() { return m_file.open(); }
    void append(const QVariantList &row);
    bool finish(); // false when the file could not be written
    qsizetype size() const { return m_rows; }
    // Const to callers, yet it moves the file position and the kept blocks, so two threads must
    // not read one spool at the same time.
    QVariant value(qsizetype row, int column) const;
    void moveToThread(QThread *thread) const { m_file.moveToThread(thread); }

private:
    // Row 200 lies in block 200 / 64 = 3, at place 200 % 64 = 8.
    static constexpr qsizetype blockRows = 64;
    static constexpr qsizetype keptBlocks = 8;
    static constexpr qsizetype writeChunk = 256 * 1024;
    // One byte in front of each value tells decode how to read it; the char base makes append()
    // add exactly one byte.
    enum Tag : char { Invalid, Null, Text, Double, Decimal, Other };

    static void encode(QByteArray &out, const QVariant &value);
    static QVariant decode(const char *&at);
    const QList<QVariantList> &block(qsizetype index) const;

    mutable QTemporaryFile m_file;
    QList<qint64> m_blocks; // the file offset of each block's first row
    qsizetype m_rows = 0;
    // Bytes already passed on to the file. Together with the size of m_pending it gives the offset
    // at which the next row starts.
    qint64 m_written = 0;
    QByteArray m_pending;
    // Stays set after the first failed write, so that finish() reports it however many rows
    // follow.
    bool m_failed = false;
    mutable QList<std::pair<qsizetype, QList<QVariantList>>> m_kept; // most recent first
};

namespace {

// Writes the machine's own byte order and layout, which is enough for a temporary file read back
// by the same process. Callers name T, so that the width matches the take() that reads it.
template<typename T>
void put(QByteArray &out, T value)
{
    out.append(reinterpret_cast<const char *>(&value), sizeof value);
}

template<typename T>
T take(const char *&at)
{
    T value;
    // Copied bytewise because values lie at any offset, aligned or not. The caller must know that
    // a whole T lies ahead.
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

} // namespace

// Writes a tag, a length where the size varies, and the data; decode() must mirror each branch.
// The text abc takes 1 + 4 + 3 = 8 bytes and a double 1 + 8 = 9. Strings are tested before
// decimals, so a text of digits comes back as text.
void RowSpool::encode(QByteArray &out, const QVariant &value)
{
    if (!value.isValid()) {
        out.append(Invalid);
    } else if (value.isNull()) {
        out.append(Null);
        // The type is kept, so that a null date reads back as a null date and not as an invalid
        // value.
        put<qint32>(out, value.metaType().id());
    } else if (value.metaType().id() == QMetaType::QString) {
        const QByteArray text = value.toString().toUtf8();
        out.append(Text);
        // The length counts UTF-8 bytes, not characters; decode steps on by the same count.
        put<quint32>(out, quint32(text.size()));
        out.append(text);
    } else if (value.metaType().id() == QMetaType::Double) {
        out.append(Double);
        put<double>(out, value.toDouble());
    } else if (const auto digits = db::decimalDigits(value)) {
        const QByteArray text = digits->toLatin1();
        out.append(Decimal);
        put<quint32>(out, quint32(text.size()));
        out.append(text);
    } else {
        // Other types go through Qt's own stream format, so they must be types that QDataStream
        // can write within a QVariant.
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << value;
        out.append(Other);
        put<quint32>(out, quint32(bytes.size()));
        out.append(bytes);
    }
}

// Moves the pointer past the value it reads, so that calls in turn walk through a row.
QVariant RowSpool::decode(const char *&at)
{
    switch (Tag(*at++)) {
    case Invalid:
        return {};
    case Null:
        return QVariant(QMetaType(take<qint32>(at)), nullptr);
    case Text: {
        const quint32 size = take<quint32>(at);
        const QString text = QString::fromUtf8(at, qsizetype(size));
        at += size;
        return text;
    }
    case Double:
        return take<double>(at);
    case Decimal: {
        const quint32 size = take<quint32>(at);
        const QVariant value = db::decimalValue(QString::fromLatin1(at, qsizetype(size)));
        at += size;
        return value;
    }
    case Other: {
        const quint32 size = take<quint32>(at);
        // Reads the block's bytes without copying them, so they must outlive the stream. The
        // position moves by the stored length, whatever the stream consumes.
        QDataStream stream(QByteArray::fromRawData(at, qsizetype(size)));
        at += size;
        QVariant value;
        stream >> value;
        return value;
    }
    }
    return {};
}

void RowSpool::append(const QVariantList &row)
{
    // Notes where each block begins, at rows 0, 64, 128 and so on. The row may still wait in
    // m_pending, so its offset is the bytes written plus those pending.
    if (m_rows % blockRows == 0)
        m_blocks << m_written + m_pending.size();
    // The number of values goes first, so rows may differ in length.
    put<quint32>(m_pending, quint32(row.size()));
    for (const QVariant &value : row)
        encode(m_pending, value);
    ++m_rows;
    if (m_pending.size() >= writeChunk) {
        m_failed = m_failed || m_file.write(m_pending) != m_pending.size();
        m_written += m_pending.size();
        m_pending.clear();
    }
}

// Writes what is left and flushes, so that a full disk shows here and not when reading. Nothing
// may be appended once reading has begun, since block() moves the position of the same file.
bool RowSpool::finish()
{
    m_failed = m_failed || m_file.write(m_pending) != m_pending.size();
    m_written += m_pending.size();
    m_pending = QByteArray();
    return !m_failed && m_file.flush();
}

const QList<QVariantList> &RowSpool::block(qsizetype index) const
{
    for (qsizetype i = 0; i < m_kept.size(); ++i) {
        if (m_kept.at(i).first == index) {
            // A block that is found moves to the front, which leaves the one unused longest at the
            // end, where it is dropped. The reference returned is good until the next call.
            if (i > 0)
                m_kept.move(i, 0);
            return m_kept.first().second;
        }
    }
    const qint64 from = m_blocks.at(index);
    // The last block has no successor, so it ends where the writing ended.
    const qint64 to = index + 1 < m_blocks.size() ? m_blocks.at(index + 1) : m_written;
    QByteArray bytes;
    if (m_file.seek(from))
        bytes = m_file.read(to - from);
    QList<QVariantList> rows;
    // The last block may be short: of 200 rows, block 3 holds 200 - 192 = 8.
    const qsizetype count = std::min(blockRows, m_rows - index * blockRows);
    const char *at = bytes.constData();
    const char *end = at + bytes.size();
    // A failed seek or an empty read leaves no bytes, so the block stays without rows and value()
    // gives invalid values for them.
    for (qsizetype r = 0; r < count && at < end; ++r) {
        QVariantList row;
        const quint32 values = take<quint32>(at);
        row.reserve(values);
        for (quint32 v = 0; v < values; ++v)
            row << decode(at);
        rows << row;
    }
    m_kept.prepend({index, std::move(rows)});
    if (m_kept.size() > keptBlocks)
        m_kept.removeLast();
    return m_kept.first().second;
}

QVariant RowSpool::value(qsizetype row, int column) const
{
    return block(row / blockRows).value(row % blockRows).value(column);
}

// The spool's file is a QObject tied to one thread, so this must be called from the thread that
// has it now. Copies of these rows share the spool and move with it; rows in memory need nothing.
void Rows::moveToThread(QThread *thread) const
{
    if (spool)
        spool->moveToThread(thread);
}

qsizetype Rows::size() const
{
    return spool ? spool->size() : values.size();
}

QVariant Rows::value(qsizetype row, int column) const
{
    if (row < 0 || row >= size() || column < 0)
        return {};
    if (spool)
        return spool->value(row, column);
    return values.at(row).value(column);
}

Rows Rows::fromQuery(QSqlQuery &query)
{
    Rows rows;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        rows.columns << record.fieldName(i);
    while (query.next()) {
        QVariantList row;
        row.reserve(rows.columns.size());
        for (int i = 0; i < rows.columns.size(); ++i)
            row << query.value(i);
        rows.values << row;
    }
    return rows;
}

Rows Rows::spooledFromQuery(QSqlQuery &query)
{
    auto spool = std::make_shared<RowSpool>();
    // Without a temporary file the rows are held in memory instead.
    if (!spool->open())
        return fromQuery(query);
    Rows rows;
    // A query whose rows come as the server sends them knows its columns from its first row.
    const auto takeColumns = [&rows, &query] {
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            rows.columns << record.fieldName(i);
    };
    QVariantList row;
    while (query.next()) {
        if (rows.columns.isEmpty())
            takeColumns();
        row.clear();
        for (int i = 0; i < rows.columns.size(); ++i)
            row << query.value(i);
        spool->append(row);
    }
    // next() returns false both at the end and on an error, so the error must be asked for, or
    // rows cut short would pass as complete.
    if (query.lastError().isValid())
        throw Error(query.lastError().text());
    // No row came, so the names are taken from the query as it stands.
    if (rows.columns.isEmpty())
        takeColumns();
    if (!spool->finish())
        throw Error(u"The rows of the report could not be kept in a temporary file."_s);
    rows.spool = std::move(spool);
    return rows;
}

Rows Rows::spooled(const QStringList &columns, const QList<QVariantList> &values)
{
    Rows rows;
    rows.columns = columns;
    auto spool = std::make_shared<RowSpool>();
    if (!spool->open()) {
        rows.values = values;
        return rows;
    }
    for (const QVariantList &row : values)
        spool->append(row);
    if (!spool->finish())
        throw Error(u"The rows of the report could not be kept in a temporary file."_s);
    rows.spool = std::move(spool);
    return rows;
}

namespace {

// False for a text of ASCII that no conversion reads as a number: one without a digit (a name),
// or with a character no number's text holds (a date's strokes, a name with digits); told at
// once, without the locale's conversion, for the many texts a page formats.
bool mayHoldNumber(QStringView text)
{
    // A digit is required even though the letters of inf and nan are let through, so nan alone is
    // no number here.
    bool digit = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Left to the full conversion to decide.
        if (u >= 0x80)
            return true;
        // The date 12/05/2026 is turned away at its first stroke, while A4 passes and is refused
        // later by the conversion.
        if (u >= u'0' && u <= u'9')
            digit = true;
        else if (!QStringView(u"+-.eE \t\n\r\f\vinftyaINFTYA").contains(c))
            return false;
    }
    return digit;
}

// A whole number of up to 15 digits with its sign, exact as a double: read without the locale's
// conversion (serials, counts).
std::optional<double> wholeNumber(QStringView text)
{
    const bool sign = text.startsWith(u'+') || text.startsWith(u'-');
    const QStringView digits = text.sliced(sign ? 1 : 0);
    // Fifteen digits stay below 2^53, up to which a double holds each whole number exactly, and
    // well within qint64.
    if (digits.isEmpty() || digits.size() > 15)
        return std::nullopt;
    qint64 whole = 0;
    for (const QChar c : digits) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return std::nullopt;
        whole = whole * 10 + (c.unicode() - u'0');
    }
    return text.startsWith(u'-') ? -double(whole) : double(whole);
}

} // namespace

std::optional<qint64> fixedUnits(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    // Worked out from the digits themselves, so that an amount does not pass through a double and
    // pick up a binary rounding error.
    if (const auto digits = db::decimalDigits(value)) // an amount as the database keeps it
        return db::decimalUnits(*digits, 4);          // fixedScale
    double number = 0;
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        number = value.toDouble();
        break;
    default: {
        const QString text = value.toString();
        if (!mayHoldNumber(text))
            return std::nullopt;
        const QString trimmed = text.trimmed();
        if (const auto whole = wholeNumber(trimmed)) {
            number = *whole;
            break;
        }
        bool ok = false;
        number = trimmed.toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    }
    if (!std::isfinite(number))
        return std::nullopt;
    // 12.345 becomes 123450 units; halves round away from zero. The product must fit a qint64, so
    // values up to about 922 trillion can be held.
    return std::llround(number * double(fixedScale));
}

QString formatFixed(qint64 units, int decimals)
{
    const bool negative = units < 0;
    // Adding 1 before the sign is turned avoids overflow for the lowest qint64, whose positive
    // counterpart does not fit.
    quint64 magnitude = negative ? quint64(-(units + 1)) + 1 : quint64(units);
    if (decimals >= 0 && decimals < 4) {
        quint64 step = 1;
        for (int i = decimals; i < 4; ++i)
            step *= 10;
        // Rounds halves away from zero: 123450 units at 2 decimals have a step of 100, giving
        // 123500, or 12.35.
        magnitude = (magnitude + step / 2) / step * step;
    }
    // Padded to four digits, as 120500 units leave 500, which must read 0500 for 12.05.
    QString fraction = u"%1"_s.arg(magnitude % quint64(fixedScale), 4, 10, QChar(u'0'));
    // Negative decimals mean as many as needed: 0500 is cut to 05, and a whole number loses its
    // point as well.
    if (decimals < 0) {
        while (fraction.endsWith(u'0'))
            fraction.chop(1);
    } else {
        fraction = fraction.left(decimals).leftJustified(decimals, u'0');
    }
    QString text = QString::number(magnitude / quint64(fixedScale));
    if (!fraction.isEmpty())
        text += u'.' + fraction;
    // Tested after rounding, so that -40 units at 2 decimals print as 0.00 without a sign.
    if (negative && magnitude != 0)
        text.prepend(u'-');
    return text;
}

QString formatValue(const QVariant &value, const Format &format)
{
    if (value.isNull())
        return {};
    const bool isText = value.metaType().id() == QMetaType::QString;
    const auto units = fixedUnits(value);
    if (!units)
        return value.toString();
    // Tests the value before rounding: 0.004 at 2 decimals is not blank but prints 0.00.
    if (format.blankWhenZero && *units == 0)
        return {};
    // A text that reads as a number keeps its own form unless decimals are set, so 007 stays 007.
    if (isText && format.decimals < 0)
        return value.toString();
    return formatFixed(*units, format.decimals);
}

} // namespace platform::reportengine

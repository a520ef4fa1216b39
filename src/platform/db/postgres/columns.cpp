/*
 * Turns the text form of the server's values into Qt values, guided by the type number each column
 * carries. columnType() picks the Qt type, columnValue() parses the text by that choice, and
 * firstRowOf() applies both across one row.
 */
#include "columns.h"

#include <platform/db/decimal.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QtNumeric>

#include <libpq-fe.h>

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

} // namespace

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
    // Types without a case, such as text, uuid or json, read as strings, so columnValue() hands
    // over their text unchanged.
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
        // The server writes a boolean as "t" or "f".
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
        // Text that is no number at all gives an invalid QVariant rather than a misleading 0.
        return QVariant();
    }
    case QMetaType::QDate:
        return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
    case QMetaType::QTime:
        return QTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
    case QMetaType::QDateTime:
        // The text must be in the server's ISO date style, for example "2024-01-02
        // 03:04:05.678+00". Without an offset, as in a plain timestamp, Qt takes it as local time.
        return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
    case QMetaType::QByteArray: {
        size_t length = 0;
        // Decodes the server's escaped form: "\x4142" becomes the two bytes "AB". The length comes
        // back separately because the bytes may include zeros.
        unsigned char *bytes =
            PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &length);
        // A deep copy, needed because libpq's buffer is freed on the next line.
        const QByteArray value(reinterpret_cast<const char *>(bytes), qsizetype(length));
        PQfreemem(bytes);
        return value;
    }
    default:
        return QString::fromUtf8(text);
    }
}

// The values of a result's first row; none when it has no row.
QVariantList firstRowOf(const PGresult *result)
{
    QVariantList values;
    if (PQntuples(result) < 1)
        return values;
    for (int field = 0; field < PQnfields(result); ++field) {
        const Oid type = PQftype(result, field);
        // PQgetvalue() gives an empty string for NULL, so NULL is asked for first; it becomes a
        // null QVariant that still carries the column's type, distinct from an empty text.
        values << (PQgetisnull(result, 0, field) ? QVariant(columnType(type), nullptr)
                                                 : columnValue(PQgetvalue(result, 0, field), type));
    }
    return values;
}

} // namespace platform::db::postgres

/*
 * Turns Qt values into the parallel arrays of pointers, lengths and formats that a libpq call
 * takes, or whole rows into the text of a COPY. Both paths share one test for Null and one
 * conversion to text, and part only over binary data: raw bytes in a statement, hex digits in a
 * copy. The pointers refer into the object's own storage, so they hold only as long as it lives.
 */
#include "values.h"

#include <platform/db/decimal.h>

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

#include <cmath>

namespace platform::db::postgres {

Values::Values(const QList<QVariant> &values)
{
    m_storage.reserve(values.size());
    for (const auto &value : values)
        add(value);
    for (qsizetype i = 0; i < m_storage.size(); ++i) {
        // A null pointer is what libpq sends as NULL. The flag decides, because constData() of a
        // null QByteArray is not a null pointer; an empty text thus stays an empty text.
        m_pointers.push_back(m_null[i] ? nullptr : m_storage[i].constData());
        m_lengths.push_back(int(m_storage[i].size()));
    }
}

QByteArray Values::copyText(const QList<QVariantList> &rows)
{
    QByteArray text;
    for (const auto &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += '\t';
            const QVariant &value = row.at(i);
            if (isNull(value)) {
                // Written past the escaping below, so a text that itself reads \N goes out as \\N
                // and stays a text.
                text += "\\N";
                continue;
            }
            // A copy in text form has no format per value, so bytes go as hex. The loop below
            // doubles the backslash: bytes 01 FF become \\x01ff.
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

void Values::add(const QVariant &value)
{
    const bool null = isNull(value);
    m_null.push_back(null);
    // 1 marks raw bytes, 0 text.
    m_formats.push_back(!null && value.typeId() == QMetaType::QByteArray ? 1 : 0);
    m_storage.append(null ? QByteArray() : text(value));
}

bool Values::isNull(const QVariant &value)
{
    if (value.isNull())
        return true;
    // In Qt 6 a QVariant holding a null QString or an invalid date is not itself null, so the held
    // value is asked.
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

QByteArray Values::text(const QVariant &value)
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
        // The fewest digits that read back as the same double; a float is widened first, so 0.1f
        // gives 0.10000000149011612.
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

} // namespace platform::db::postgres

#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

class QDataStream;
class QDebug;

namespace platform::db {

// An exact decimal number as its digits ("1500.5", "-0.25"): how PostgreSQL's NUMERIC columns
// (the amounts) hand their values to the program and take them from it, so that no binary
// floating point comes between an amount and the database. SQLite keeps amounts as REAL: a
// bound Decimal goes to it as the double nearest to it.
//
// A value holding one converts like a number for readers that want one (toDouble(), toInt(),
// toLongLong(), toBool()) and to its digits for toString().
struct Decimal
{
    QString digits; // [-]digits[.digits], no trailing zeros after the point, "0" for zero

    friend bool operator==(const Decimal &a, const Decimal &b) { return a.digits == b.digits; }
    friend bool operator<(const Decimal &a, const Decimal &b);
};

// A value holding the number written in `text` ("1500.50", "-3", as PostgreSQL writes a NUMERIC;
// also "+1.5" or "1e3"), its digits normalised; an invalid QVariant when the text is no number.
QVariant decimalValue(const QString &text);
// A value holding the double as the decimal of its first 15 significant digits, as PostgreSQL
// turns a double precision into a numeric.
QVariant decimalOfDouble(double value);
// The digits of a value that holds a Decimal; nothing for any other value.
std::optional<QString> decimalDigits(const QVariant &value);
// The value of a Decimal's digits in whole units of 10^-decimals (0 to 9), the first digit beyond
// rounded half away from zero: "12.34565" at 4 decimals is 123457. Nothing beyond the range of
// qint64.
std::optional<qint64> decimalUnits(const QString &digits, int decimals);

QDataStream &operator<<(QDataStream &out, const Decimal &value);
QDataStream &operator>>(QDataStream &in, Decimal &value);
QDebug operator<<(QDebug debug, const Decimal &value);

} // namespace platform::db

Q_DECLARE_TYPEINFO(platform::db::Decimal, Q_RELOCATABLE_TYPE); // held inside a QVariant
Q_DECLARE_METATYPE(platform::db::Decimal)

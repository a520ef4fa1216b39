/*
 * Carries money between Money and the database. On the way out, amounts pass through moneyValue,
 * which holds the range limit and binds exact digits; typedAmountValue parses or converts its
 * input first and then hands over to it. On the way in, exact digits are preferred and a double is
 * the fallback. Sums take a separate path, as whole ten-thousandths computed in SQL and read back
 * by summedMoney.
 */
#include "money_sql.h"

#include <platform/db/decimal.h>
#include <platform/db/error.h>

#include <QCoreApplication>
#include <QVariant>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace core {

QString moneyUnits(const QString &column)
{
    // ROUND has to come before the cast, since 12.3456 held as a double may multiply out to just
    // under 123456.
    return u"CAST(ROUND(%1 * %2) AS BIGINT)"_s.arg(column).arg(Money::scale);
}

QString moneySum(const QString &column)
{
    // The rounding sits inside SUM, so each row is exact before it is added. PostgreSQL sums
    // BIGINT as NUMERIC, and the outer cast makes the total a whole number again.
    return u"CAST(SUM("_s + moneyUnits(column) + u") AS BIGINT)"_s;
}

Money summedMoney(const QSqlQuery &query, int column)
{
    const QVariant value = query.value(column);
    // The value already counts ten-thousandths and is not scaled again: 125000 is 12.5.
    return value.isNull() ? Money() : Money::fromUnits(value.toLongLong());
}

QVariant moneyValue(Money amount)
{
    if (amount > largestStoredAmount || amount < -largestStoredAmount) {
        // At the ends of the range the amount read has lost its digits: it is not shown.
        const bool beyondRange = amount == Money::fromUnits(std::numeric_limits<qint64>::max())
                                 || amount == -Money::fromUnits(std::numeric_limits<qint64>::max());
        throw platform::db::Error::refusedValue(
            beyondRange
                ? QCoreApplication::translate("core",
                                              "The amount is larger than the largest that can be "
                                              "stored (%1). Nothing was saved.")
                      .arg(largestStoredAmount.toString())
                : QCoreApplication::translate(
                      "core",
                      "The amount %1 is larger than the largest that can be stored (%2). Nothing "
                      "was saved.")
                      .arg(amount.toFixed2(), largestStoredAmount.toString()));
    }
    // The amount goes out as text digits, such as "1500.5", so no double comes between Money and
    // the bound value.
    return platform::db::decimalValue(amount.toString());
}

QString notAnAmountText(const QString &typed)
{
    return QCoreApplication::translate("core",
                                       "\"%1\" is not an amount, so it cannot be stored. Enter "
                                       "the amount again; nothing was saved.")
        .arg(typed.left(40));
}

QVariant typedAmountValue(const QVariant &typed)
{
    // A value that already carries exact digits goes back as it came, before the type test below
    // could turn it into a double.
    if (platform::db::decimalDigits(typed))
        return typed;
    if (typed.typeId() != QMetaType::QString) {
        const double number = typed.toDouble();
        // This test must precede fromDouble, which would read NaN as 0 and infinity as the end of
        // the range.
        if (!std::isfinite(number))
            throw platform::db::Error::refusedValue(notAnAmountText(typed.toString()));
        return moneyValue(Money::fromDouble(number));
    }
    const QString text = typed.toString();
    if (text.trimmed().isEmpty())
        return moneyValue(Money());
    const auto amount = Money::fromText(text);
    if (!amount)
        throw platform::db::Error::refusedValue(notAnAmountText(text.trimmed()));
    return moneyValue(*amount);
}

namespace {

// An amount the database handed exactly (PostgreSQL's NUMERIC); nothing for any other value.
std::optional<Money> exactAmount(const QVariant &value)
{
    const auto digits = platform::db::decimalDigits(value);
    return digits ? Money::fromText(*digits) : std::nullopt;
}

} // namespace

Money storedAmount(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return Money();
    // Exact digits are tried first, because the readings below would take a decimal value through
    // text or a double.
    if (const auto exact = exactAmount(value))
        return *exact;
    // Reading is more lenient than typing: "12abc" gives 12 here, while typedAmountValue refuses
    // it.
    if (value.typeId() == QMetaType::QString)
        return Money::leadingAmount(value.toString());
    return Money::fromDouble(value.toDouble());
}

std::optional<Money> storedMoney(const QSqlQuery &query, int column)
{
    const QVariant value = query.value(column);
    if (value.isNull())
        return std::nullopt;
    if (const auto exact = exactAmount(value))
        return exact;
    return Money::fromDouble(value.toDouble());
}

Money moneyOrZero(const QSqlQuery &query, int column)
{
    return storedMoney(query, column).value_or(Money());
}

} // namespace core

#pragma once

#include <core/text/money.h>

#include <QSqlDatabase>
#include <QString>

namespace core {

// The rate of an investigation at a diagnostic centre; 0 when there is none.
Money getInvRate(const QSqlDatabase &db, const QString &invCode, const QString &diagCode);

// The admission amount of the Brisvane edition for a patient category (a category without a
// row is not free).
Money getBrisvaneIndoorAmount(
    const QSqlDatabase &db, const QString &categoryCode, bool registered, bool referred, int shift);

} // namespace core

#pragma once

#include <core/text/money.h>

#include <QString>

// The texts the report-engine windows compose from the company record and their members.
// Values are joined as they stand; only the tests for a blank value trim.
namespace reports {

// The first text, followed by the separator and the second when the second is not blank.
QString joinedUnlessBlank(const QString &first, const QString &separator, const QString &second);

// Address line 1, then ", " and line 2 when line 2 is not blank.
QString companyAddressLine();
// Address line 3 when not blank, then "  Ph. :" and phone 1, then ", " and phone 2, each when
// not blank.
QString addressAndPhoneLine();

// An amount a member hands over as text: its value, 0 when the text holds no number.
core::Money amountValue(const QString &text);
// The amount with two decimals; a text that holds no number prints unchanged.
QString amountText(const QString &text);
// The words of an amount above 0 followed by " Only", else "Zero Only".
QString amountInWords(core::Money amount);

} // namespace reports

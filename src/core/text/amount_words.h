#pragma once

#include "money.h"

#include <QString>

// Amounts in words for bills and receipts, grouped the Indian way (crore, lakh, thousand,
// hundred). Every word is followed by one blank; the caller adds "Rupees" and "Only".
namespace core {

// The words of the whole rupees of the amount (a fraction has no words; the sign is not read).
// Amounts beyond 99 crore read their crores as a number of their own ("One Hundred Crore ").
QString NumberToWords(Money amount);
// The words of a group of one or two digits, followed by the scale word of its position
// (3 Hundred, 4-5 Thousand, 6-7 Lakh, 8-9 Crore) when the group has words.
QString ConvertNumber(const QString &group, int position);

} // namespace core

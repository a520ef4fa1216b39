/*
 * Composes address lines from the session globals and turns amounts, handed over as text or as
 * Money, into values, figures or words.
 */
#include "report_texts.h"

#include <core/session/globals.h>
#include <core/text/amount_words.h>

using namespace Qt::StringLiterals;

namespace reports {

QString joinedUnlessBlank(const QString &first, const QString &separator, const QString &second)
{
    return second.trimmed().isEmpty() ? first : first + separator + second;
}

QString companyAddressLine()
{
    const auto &g = core::globals();
    return joinedUnlessBlank(g.gstrAddress1, u", "_s, g.gstrAddress2);
}

QString addressAndPhoneLine()
{
    const auto &g = core::globals();
    QString line = joinedUnlessBlank({}, {}, g.gstrAddress3);
    line = joinedUnlessBlank(line, u"  Ph. :"_s, g.gstrPhone1);
    return joinedUnlessBlank(line, u", "_s, g.gstrPhone2);
}

core::Money amountValue(const QString &text)
{
    return core::Money::fromText(text).value_or(core::Money());
}

QString amountText(const QString &text)
{
    const auto amount = core::Money::fromText(text);
    return amount ? amount->toFixed2() : text;
}

QString amountInWords(core::Money amount)
{
    return amount.isPositive() ? core::NumberToWords(amount) + u" Only"_s : u"Zero Only"_s;
}

} // namespace reports

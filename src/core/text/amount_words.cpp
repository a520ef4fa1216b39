/*
 * Spells out the whole rupees of an amount in Indian grouping. NumberToWords drops sign and
 * fraction, wordsOfRupees splits off crores that need more than two digits, and wordsOfDigits cuts
 * the rest into groups that ConvertNumber puts into words. Zero yields no words, so an amount
 * below one rupee gives an empty text.
 */
#include "amount_words.h"

using namespace Qt::StringLiterals;

namespace core {

namespace {

// The -1 for other characters is what the word functions test before they use the digit as an
// index.
int digitOf(QChar c)
{
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1;
}

QString unitWord(QChar c)
{
    static const QString words[] = {{},
                                    u"One "_s,
                                    u"Two "_s,
                                    u"Three "_s,
                                    u"Four "_s,
                                    u"Five "_s,
                                    u"Six "_s,
                                    u"Seven "_s,
                                    u"Eight "_s,
                                    u"Nine "_s};
    // A zero has no word, so "20" reads "Twenty " with nothing after it.
    const int digit = digitOf(c);
    return digit > 0 ? words[digit] : QString();
}

QString teenWord(QChar c)
{
    static const QString words[] = {u"Ten "_s,
                                    u"Eleven "_s,
                                    u"Twelve "_s,
                                    u"Thirteen "_s,
                                    u"Fourteen "_s,
                                    u"Fifteen "_s,
                                    u"Sixteen "_s,
                                    u"Seventeen "_s,
                                    u"Eighteen "_s,
                                    u"Nineteen "_s};
    const int digit = digitOf(c);
    return digit >= 0 ? words[digit] : QString();
}

QString tensWord(QChar c)
{
    static const QString words[] = {{},
                                    {},
                                    u"Twenty "_s,
                                    u"Thirty "_s,
                                    u"Forty "_s,
                                    u"Fifty "_s,
                                    u"Sixty "_s,
                                    u"Seventy "_s,
                                    u"Eighty "_s,
                                    u"Ninety "_s};
    // The first two entries are only place holders: a leading 0 has no word, and a leading 1 is
    // handled by teenWord.
    const int digit = digitOf(c);
    return digit >= 2 ? words[digit] : QString();
}

QString scaleWord(int position)
{
    // The position counts digits from the right, starting at 1; positions 1 and 2 have no scale
    // word.
    switch (position) {
    case 3:
        return u"Hundred "_s;
    case 4:
    case 5:
        return u"Thousand "_s;
    case 6:
    case 7:
        return u"Lakh "_s;
    case 8:
    case 9:
        return u"Crore "_s;
    }
    return {};
}

// The words of a whole amount of at most nine digits, read group by group from its text.
QString wordsOfDigits(QString digits)
{
    QString words;
    while (!digits.isEmpty()) {
        const auto n = int(digits.size());
        if (n <= 2) {
            words += ConvertNumber(digits, 2);
            break;
        }
        // Takes one digit for the hundreds or when the count is even, otherwise two. 1234567 is
        // cut into 12 (Lakh), 34 (Thousand), 5 (Hundred) and 67.
        const int take = n == 3 || n % 2 == 0 ? 1 : 2;
        words += ConvertNumber(digits.left(take), n);
        digits.remove(0, take);
    }
    return words;
}

} // namespace

QString ConvertNumber(const QString &group, int position)
{
    QString words;
    if (group.size() == 2 && group.at(0) == u'1')
        words = teenWord(group.at(1));
    else if (group.size() == 2)
        words = tensWord(group.at(0)) + unitWord(group.at(1));
    else if (group.size() == 1)
        words = unitWord(group.at(0));
    // A group of zeros adds no scale word: 100005 reads "One Lakh Five ", without Thousand or
    // Hundred.
    if (!words.isEmpty())
        words += scaleWord(position);
    return words;
}

namespace {

QString wordsOfRupees(qint64 rupees)
{
    constexpr qint64 crore = 10'000'000;
    // 1234567890 splits into 123 crore and 4567890. The call to itself spells the 123, and would
    // split again if the crores were as large as this limit.
    if (rupees >= 1'000'000'000) // more crores than two digits hold
        return wordsOfRupees(rupees / crore) + u"Crore "_s
               + wordsOfDigits(QString::number(rupees % crore));
    return wordsOfDigits(QString::number(rupees));
}

} // namespace

QString NumberToWords(Money amount)
{
    const qint64 units = amount.units();
    return wordsOfRupees((units < 0 ? -units : units) / Money::scale);
}

} // namespace core

/*
 * Turns the charge lines, discount and refunds of a receipt into scratch rows for the report
 * engine. One counter runs through all the steps: it numbers the charge rows, rises for each
 * deduction, and finally decides how many blank rows are added. The options choose which type
 * codes are printed and how.
 */
#include "receipt_rows.h"

using namespace Qt::StringLiterals;

namespace reports {

namespace {

std::optional<Particular> particularOf(const QList<PrintedKind> &kinds,
                                       const std::optional<int> &typeCode)
{
    // The first matching entry wins. Two empty codes compare equal, so a line without a type
    // matches the entry without one; no match at all means the line is not printed.
    for (const PrintedKind &kind : kinds) {
        if (kind.typeCode == typeCode)
            return kind.particular;
    }
    return std::nullopt;
}

QString particularText(Particular particular, const QString &name)
{
    switch (particular) {
    case Particular::Consultation:
        return u"Con.: Dr."_s + name;
    case Particular::RegistrationFees:
        return u"Registration Fees"_s;
    case Particular::Name:
        break;
    }
    return name;
}

} // namespace

QList<PrintedKind> ReceiptRowOptions::outdoorKinds()
{
    return {{1, Particular::Name},
            {std::nullopt, Particular::Name},
            {10, Particular::Name},
            {4, Particular::Name},
            {3, Particular::Consultation},
            {7, Particular::RegistrationFees}};
}

FillerRow ReceiptRowOptions::outdoorFiller()
{
    return {{u"  "_s, u"  "_s, u"  "_s}, std::nullopt};
}

ScratchLine numberedRow(int number, const QString &text, core::Money amount)
{
    return {{QString::number(number), text}, amount.toDouble()};
}

ScratchLine summaryRow(const QString &text, core::Money amount)
{
    return {{u"  "_s, text}, amount.toDouble()};
}

QList<ScratchLine> receiptRows(const QList<ReceiptLine> &lines,
                               const std::optional<core::Money> &discount,
                               const QList<core::Money> &refunds,
                               const ReceiptRowOptions &options)
{
    QList<ScratchLine> rows;
    int counter = 0;
    for (const ReceiptLine &line : lines) {
        // The counter rises before the kind is checked. With the outdoor kinds, lines of types 1,
        // 5 and 3 give rows numbered 1 and 3.
        ++counter;
        if (const auto particular = particularOf(options.kinds, line.typeCode))
            rows.append(numberedRow(counter, particularText(*particular, line.name), line.amount));
    }
    // A missing, zero or negative discount adds no row and leaves the counter alone.
    if (discount && discount->isPositive()) {
        ++counter;
        rows.append(summaryRow(u"Discount"_s, -*discount));
    }
    for (const core::Money &refund : refunds) {
        ++counter;
        rows.append(summaryRow(u"Discount"_s, -refund));
    }
    // Padding goes by the counter, not by the number of rows: three lines with one skipped and
    // padTo 10 get 7 blank rows, 9 rows in all.
    padRows(rows, counter, options.padTo, options.filler);
    return rows;
}

int padRows(QList<ScratchLine> &rows, int counter, int padTo, const FillerRow &filler)
{
    for (; counter < padTo; ++counter)
        rows.append({filler.texts, filler.amount});
    return counter;
}

} // namespace reports

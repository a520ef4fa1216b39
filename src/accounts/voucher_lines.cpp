/*
 * Works on the typed lines apart from the window: removing one, adding up amounts and checking
 * heads.
 */
#include "voucher_lines.h"

namespace accounts {

QList<TypedLine> withoutLine(QList<TypedLine> lines, int row)
{
    for (int at = row; at >= 0 && at < lines.size(); ++at) {
        if (lines.at(at).isEmpty())
            break;
        lines[at] = at + 1 < lines.size() ? lines.at(at + 1) : TypedLine{};
    }
    return lines;
}

core::Money voucherTotal(const QStringList &amounts)
{
    core::Money total;
    for (const QString &amount : amounts)
        total += core::Money::leadingAmount(amount);
    return total;
}

LineCheck checkLines(const QList<TypedLine> &lines)
{
    LineCheck check;
    for (int i = 0; i < lines.size(); ++i) {
        const TypedLine &line = lines.at(i);
        if (!line.code.trimmed().isEmpty()) {
            check.anyHead = true;
            continue;
        }
        const bool typed = !line.description.trimmed().isEmpty()
                           || !core::Money::leadingAmount(line.amount).isZero();
        // Keeps the first such line only; blank lines and zero amounts without a description pass.
        if (typed && check.headless < 0)
            check.headless = i;
    }
    return check;
}

} // namespace accounts

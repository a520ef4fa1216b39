#include "collection_parts.h"
#include "collection_reports.h"
#include "consolidated_store.h"

#include <core/registry/editions.h>
#include <core/text/text_format.h>
#include <reports/engine/page_writer.h>
#include <reports/engine/parameters.h>
#include <reports/page_headers.h>

using namespace Qt::StringLiterals;

// The consolidated statements: what came in and went out day by day over a period (57), the
// balance of each day (158) and, for one day, user by user (58). They read the outdoor fees,
// indoor receipts, other income, expenses and the indoor and outdoor refunds from the tables
// the day panel reads.
namespace reports::collections {

namespace consolidated {

using core::Money;

QString amountText(Money amount, int width)
{
    return amount.toFixed2().rightJustified(width);
}

QString numberText(qint64 number, int width)
{
    return QString::number(number).rightJustified(width);
}

// A numbered line: number, label, amount, each with its bar (43 columns).
QString sectionLine(qint64 number, const QString &label, Money amount)
{
    return numberText(number, 3) + u'|' + core::PadString(label, 25) + u'|' + amountText(amount, 12)
           + u'|';
}

// A total line: label, amount, each with its bar (43 columns).
QString totalLine(const QString &label, Money amount)
{
    return core::PadString(label, 29) + u'|' + amountText(amount, 12) + u'|';
}

Money incomeOf(const Sums &sums)
{
    return sums[0] + sums[1] + sums[2];
}

Money outflowOf(const Sums &sums)
{
    return sums[3] + sums[4] + sums[5];
}

// The labels of a block's section lines and of its outflow total.
struct BlockLabels
{
    std::array<QString, sourceCount> sections;
    QString outflowTotal;
};

void printFramed(PageWriter &writer, const QString &label, Money amount)
{
    writer.PrintLine(writer.rule());
    writer.PrintLine(totalLine(label, amount));
    writer.PrintLine(writer.rule());
}

// A block of a day or a user: the numbered section lines of the sums above 0 (the heading
// before the first), "Total Income" after the income when above 0, the outflow total when
// above 0, and the balance when asked.
void printBlock(PageWriter &writer,
                const QString &heading,
                const Sums &sums,
                const BlockLabels &labels,
                bool balance)
{
    qint64 number = 0;
    for (int index = 0; index < sourceCount; ++index) {
        if (sums[index].isPositive()) {
            if (number == 0) {
                writer.PrintLine({});
                writer.PrintLine(heading);
                writer.PrintLine(writer.rule());
            }
            writer.PrintLine(sectionLine(++number, labels.sections[index], sums[index]));
        }
        if (index == firstOutflow - 1 && incomeOf(sums).isPositive())
            printFramed(writer, u"Total Income"_s, incomeOf(sums));
    }
    if (outflowOf(sums).isPositive())
        printFramed(writer, labels.outflowTotal, outflowOf(sums));
    if (balance)
        printFramed(writer, u"Total Balance"_s, incomeOf(sums) - outflowOf(sums));
}

// Whether a day's balance prints: income above 0, or any outflow at all.
bool balancePrints(const Sums &sums)
{
    return incomeOf(sums).isPositive() || !outflowOf(sums).isZero();
}

// Report 57: per day the sources that brought in or paid out, their totals and the balance;
// the net collection of the printed balances at the end.
void dayWiseSummary(RunContext &context)
{
    const PeriodSums period = periodSums(context.db, periodOf(context.request), context.progress);
    if (!period.anyRow)
        return; // nothing at all is written
    PageWriter &writer = context.writer;
    writer.setPrinted();
    writer.ReportHeader();
    writer.PrintPageHeader();
    const BlockLabels labels{
        {core::edition(writer.edition()).reportHeadings.consolidatedOutdoorLabel,
         u"Indoor Receipts"_s,
         u"Other Income"_s,
         u"Expense"_s,
         u"Indoor Refunds"_s,
         u"Outdoor Refunds"_s},
        u"Total Expense/Refund"_s};
    Money net;
    for (QDate day = context.request.dateFrom; day <= context.request.dateTo;
         day = day.addDays(1)) {
        const Sums sums = period.days.value(dayValue(day));
        const bool balance = balancePrints(sums);
        printBlock(
            writer, core::PadString(day.toString(u"dd/MM/yyyy"_s), 10), sums, labels, balance);
        if (balance)
            net += incomeOf(sums) - outflowOf(sums);
    }
    writer.PrintLine(writer.rule());
    writer.PrintLine(u"    "_s + core::PadString(u"Net Collection"_s, 25) + u'|'
                     + amountText(net, 12) + u'|');
    writer.PrintLine(writer.rule());
}

// Report 158: a numbered line per day with its balance, numbered over the period, and the
// total; in edition 10 the expenses are left out.
void consolidatedCollection(RunContext &context)
{
    const PeriodSums period = periodSums(context.db, periodOf(context.request), context.progress);
    if (!period.anyRow)
        return;
    PageWriter &writer = context.writer;
    writer.setPrinted();
    writer.ReportHeader();
    writer.PrintPageHeader();
    const bool withoutExpenses =
        core::edition(writer.edition()).reportHeadings.collectionWithoutExpenses;
    qint64 number = 0;
    Money total;
    for (QDate day = context.request.dateFrom; day <= context.request.dateTo;
         day = day.addDays(1)) {
        Sums sums = period.days.value(dayValue(day));
        if (withoutExpenses)
            sums[firstOutflow] = Money();
        if (!balancePrints(sums))
            continue;
        const Money balance = incomeOf(sums) - outflowOf(sums);
        writer.PrintLine(sectionLine(++number, day.toString(u"dd/MM/yyyy"_s), balance));
        total += balance;
    }
    writer.PrintLine(writer.rule());
    writer.PrintLine(QString(19, u' ') + core::PadString(u"Total"_s, 10) + u'|'
                     + amountText(total, 12) + u'|');
    writer.PrintLine(writer.rule());
}

// Report 58: per user ticked in the dialog, by name, the six sums of the day with their totals
// and balance; the totals over all users at the end.
void userSummary(RunContext &context)
{
    const UserSums read =
        userSums(context.db, context.request.dateFrom, context.request.currentYear);
    if (!read.anyRow)
        return;
    PageWriter &writer = context.writer;
    writer.setPrinted();
    writer.ReportHeader();
    writer.PrintPageHeader();
    const BlockLabels labels{{u"Out Door"_s,
                              u"Indoor Receipts"_s,
                              u"Other Income"_s,
                              u"Expense"_s,
                              u"Indoor Refund"_s,
                              u"Outdoor Refund"_s},
                             u"Total Expense"_s};
    const QStringList codes = parametersOf<TickedRows>(context.request).codes;
    Sums all{};
    for (const ListedUser &user : tickedUsers(context.db, codes)) {
        const Sums sums = read.users.value(user.code.toUpper());
        printBlock(writer,
                   core::PadString(user.name, 50),
                   sums,
                   labels,
                   (incomeOf(sums) + outflowOf(sums)).isPositive());
        for (int index = 0; index < sourceCount; ++index)
            all[index] += sums[index];
    }
    if ((incomeOf(all) + outflowOf(all)).isPositive()) {
        writer.PrintLine({});
        writer.PrintLine({});
        writer.PrintLine(writer.rule());
        writer.PrintLine(totalLine(u"All Total Income"_s, incomeOf(all)));
        writer.PrintLine(totalLine(u"All Total Expense"_s, outflowOf(all)));
        writer.PrintLine(writer.rule());
        writer.PrintLine(totalLine(u"All Total Balance"_s, incomeOf(all) - outflowOf(all)));
        writer.PrintLine(writer.rule());
    }
}

// clang-format off
ReportFamily family()
{
    const Piece sno = right(3, u"SNo"_s);
    const QList<Piece> heads{sno, left(25, u"Particular"_s), right(12, u"Amount"_s)};
    const QString daily = u"frmRptDailyPatientList"_s;
    return {
        record(dialogReport(57, u"Day Wise Collection"_s, u"Day Wise Consolidated (Summary)"_s, daily, u"rcsd.txt"_s),
               periodHeading(42, u"Consolidated Income(Summary)"_s, Period::FirstToSecond, heads))
            .running(periodTexts, dayWiseSummary).failingAs(u"ReportDailyConsolidatedSummary"_s),
        record(dialogReport(158, u"Collection Summary"_s, u"Consolidated Collection"_s, daily, u"rcc.txt"_s),
               periodHeading(42, u"Consolidated Collection"_s, Period::FirstToSecond, heads))
            .running(periodTexts, consolidatedCollection).failingAs(u"ReportConsolidatedCollection"_s),
        record(dialogReport(58, u"User Collection"_s, u"Consolidated User Collection - (Summary)"_s, u"frmRptUser"_s, u"rcsu.txt"_s),
               periodHeading(42, u"Consolidated User Coll.(Summary)"_s, Period::First, heads))
            .running(fromDateText, userSummary).failingAs(u"ReportUserConsolidatedSummary"_s).reading<TickedRows>(),
    };
}
// clang-format on

} // namespace consolidated

ReportFamily consolidatedReports()
{
    return consolidated::family();
}

} // namespace reports::collections

/*
 * Turns the charge lines of a small cash bill into table entries and lays out the bill's text from
 * the patient lines to the foot. chargeEntries merges a doctor's visits with registration fees,
 * printEntries numbers the result and breaks the pages, and fillTable can carry on from the count
 * it returns. linesTotal adds up the raw lines rather than the entries, and totalLines takes the
 * discount off its caller's total in place. Edition settings choose the patient lines and the
 * foot, which editionFoot prepares and printFoot prints.
 */
#include "cash_bill.h"

#include "document_text.h"

#include <core/text/conversions.h>
#include <core/text/printer_codes.h>
#include <core/text/text_format.h>
#include <reports/engine/page_writer.h>

using namespace Qt::StringLiterals;

namespace reports::doc {

namespace {

// A Null type stays apart as Untyped, although chargeEntries handles such a line as a procedure;
// this lets a caller tell the two apart. Type 0 falls to the default and becomes Procedure.
ChargeEntry::Kind kindOf(const std::optional<int> &type)
{
    if (!type)
        return ChargeEntry::Kind::Untyped;
    switch (*type) {
    case 4:
        return ChargeEntry::Kind::Investigation;
    case 10:
        return ChargeEntry::Kind::Vaccination;
    default:
        return ChargeEntry::Kind::Procedure;
    }
}

constexpr int procedure = 1;
constexpr int doctorVisit = 3;
constexpr int investigation = 4;
constexpr int registrationFee = 7;
constexpr int vaccination = 10;

} // namespace

// Consultation amounts gather in `pending` while other entries are appended at once, so a
// consultation prints where it is closed, not where it began. With doctor A 200, registration 50,
// a procedure 80 and doctor B 300, the entries are the procedure 80, A 250 and B 300.
QList<ChargeEntry> chargeEntries(const QList<CashBillLine> &lines, const QString &consultLabel)
{
    QList<ChargeEntry> entries;
    ChargeEntry pending{ChargeEntry::Kind::Consultation, {}, {}};
    QString pendingDoctor;
    for (const CashBillLine &line : lines) {
        // A line typed by name into a desk's grid has the kind 0: it is a procedure there.
        const int type = line.typeCode.value_or(procedure);
        if (type == 0 || type == procedure || type == investigation || type == vaccination) {
            entries.append({kindOf(line.typeCode), line.name, line.fees});
        } else if (type == doctorVisit) {
            // A blank pendingDoctor means no visit has been met yet, so nothing is closed, and
            // registration fees that came earlier stay in `pending` for the first doctor. Codes
            // differing only in case count as the same doctor, whose further visits add to one
            // entry.
            if (!core::trimBlanks(pendingDoctor).isEmpty()
                && pendingDoctor.compare(line.code, Qt::CaseInsensitive) != 0) {
                entries.append(pending);
                // Only the amount needs clearing, as the particulars and the doctor are
                // overwritten just below.
                pending.amount = {};
            }
            pending.particulars = consultLabel + line.name;
            pendingDoctor = line.code;
            pending.amount += line.fees;
        } else if (type == registrationFee) {
            pending.amount += line.fees;
        }
    }
    // The last consultation has no following doctor to close it, so it is added here. The test
    // also keeps out the untouched `pending` of a bill without visits or registration fees.
    if (pending.amount.isPositive())
        entries.append(pending);
    return entries;
}

core::Money linesTotal(const QList<CashBillLine> &lines)
{
    core::Money total;
    for (const CashBillLine &line : lines)
        total += line.fees;
    return total;
}

// The page break comes before an entry, not after a full page, so a last page that is exactly full
// is not followed by an empty one. With perPage 10 and 20 entries there is one break, before the
// 11th: it prints "Cont....Page 2" and passes 1 to `continued`. Serials run on across pages.
// perPage must not be 0, since it divides the count.
int printEntries(PageWriter &writer,
                 const QList<ChargeEntry> &entries,
                 int perPage,
                 int width,
                 const std::function<QString(int serial, const ChargeEntry &)> &lineOf,
                 const std::function<void(int previousPage, const ChargeEntry &)> &continued)
{
    int count = 0;
    int page = 1;
    for (const ChargeEntry &entry : entries) {
        if (count > 0 && count % perPage == 0) {
            ++page;
            printLines(writer, pageEnd(writer.rule(), page, width));
            writer.EjectPage();
            continued(page - 1, entry);
        }
        ++count;
        writer.PrintLine(lineOf(count, entry));
    }
    return count;
}

// Raises the caller's count along with the lines printed: 13 with fillTo 10 gets seven empty lines
// and becomes 20. A count of 0 or an exact multiple adds nothing. fillTo must not be 0.
void fillTable(PageWriter &writer, int &count, int fillTo, int width)
{
    while (count % fillTo != 0) {
        ++count;
        writer.PrintLine(emptyChargeLine(width));
    }
}

void printLines(PageWriter &writer, const QStringList &lines)
{
    for (const QString &line : lines)
        writer.PrintLine(line);
}

QString chargeLine(
    qint64 serial, const QString &particulars, int width, core::Money amount, int amountWidth)
{
    return u'|' + whole(serial, 2) + u'|' + pad(particulars, width) + u'|'
           + doc::amount(amount, amountWidth) + u'|';
}

QString emptyChargeLine(int width)
{
    return u"|  |"_s + blanks(width) + u'|' + blanks(9) + u'|';
}

QString tableHead(int width, int amountWidth)
{
    return u"|SN|"_s + pad(u"Particular"_s, width) + u'|' + right(u"Amount"_s, amountWidth) + u'|';
}

QStringList tableLines(const QString &rule, int width)
{
    return {rule, tableHead(width), rule};
}

QStringList pageEnd(const QString &rule, int nextPage, int width)
{
    return {rule,
            u"|  |"_s + pad(u"Cont....Page "_s + QString::number(nextPage), width) + u'|'
                + blanks(9) + u'|',
            rule,
            QString(),
            QString()};
}

QStringList totalLines(core::Money &total, const std::optional<core::Money> &discount, int width)
{
    const QString label = blanks(14);
    // "Rs." stands where the column bar and the first two places of the amount would be, so the
    // amount gets 7 instead of 9 and the closing bar stays in line.
    QStringList lines{u"|  |"_s + pad(label + u"Total"_s, width) + u"Rs."_s + amount(total, 7)
                      + u'|'};
    if (discount && discount->isPositive()) {
        lines << u"|  |"_s + pad(label + u"Discount"_s, width) + u'|' + amount(*discount, 9) + u'|';
        // Changes the caller's variable, so what it prints afterwards, such as the words, is net:
        // 500 with a discount of 50 leaves 450. A missing, zero or negative discount leaves the
        // total alone.
        total -= *discount;
        lines << u"|  |"_s + blanks(width) + u'|' + dashes(9) + u'|'
              << u"|  |"_s + pad(label + u"Total"_s, width) + u'|' + amount(total, 9) + u'|';
    }
    return lines;
}

namespace {

using CashStyle = core::DocumentLayouts::PatientLines;

const QString nameLabel = u"Name    :"_s;
const QString ageLabel = u"Age     :"_s;

QString oneLine(const QString &name, const QString &age)
{
    return u"Name: "_s + pad(name, 20) + u"Age:"_s + pad(age, 20);
}

} // namespace

// The labels are 9 characters and the values 31, which makes 40 columns; the one-line style takes
// 50. Only ReferredNameAge prints the referring doctor; other styles apart from OneLine give just
// name and age.
QStringList
patientLines(CashStyle style, const QString &referredBy, const QString &name, const QString &age)
{
    if (style == CashStyle::OneLine)
        return {oneLine(name, age)};
    QStringList lines;
    if (style == CashStyle::ReferredNameAge)
        lines << u"Ref     :"_s + pad(u"Dr."_s + referredBy, 31);
    return lines << nameLabel + pad(name, 31) << ageLabel + pad(age, 31);
}

// Returns as many lines as patientLines does for the same style, so the table starts at the same
// height on each page.
QStringList
continuedPatient(CashStyle style, int previousPage, const QString &name, const QString &age)
{
    if (style == CashStyle::OneLine)
        return {oneLine(name, age)};
    QStringList lines;
    if (style == CashStyle::ReferredNameAge)
        lines << u"Ref     :"_s
                     + pad(u"Continued from page "_s + QString::number(previousPage), 31);
    return lines << nameLabel + blanks(31) << ageLabel + blanks(31);
}

void printFoot(PageWriter &writer, const Foot &foot)
{
    if (foot.words)
        writer.PrintLine(*foot.words);
    writer.PrintLine(QString());
    if (foot.forHospital) {
        // The "For:" line carries its condensed-print codes whatever the output.
        writer.PrintLine(blanks(15) + core::PrnCtrl(u"CO"_s, true) + u"For:"_s
                         + writer.company().name + core::PrnCtrl(u"COF"_s, true));
        writer.PrintLine(QString());
    }
    if (foot.signature)
        writer.PrintLine(*foot.signature);
    if (foot.closingRule)
        writer.PrintLine(*foot.closingRule);
    if (foot.remark)
        writer.PrintLine(satisfactionRemark());
}

// Left leaves the switch and shares the final return, which sets the word after four blanks; Right
// ends it at column 40.
std::optional<QString> signatureLine(core::DocumentLayouts::Signature signature)
{
    switch (signature) {
    case core::DocumentLayouts::Signature::Right:
        return right(u"Signature"_s, 40);
    case core::DocumentLayouts::Signature::None:
        return std::nullopt;
    case core::DocumentLayouts::Signature::Left:
        break;
    }
    return blanks(4) + u"Signature"_s;
}

// One setting, signsForHospital, turns on both the "For:" line and the remark, so these two appear
// together. The words are of `net`, so the caller passes the amount after any discount.
Foot editionFoot(const PageWriter &writer, core::Money net)
{
    const core::DocumentLayouts &layout = layouts(writer);
    Foot foot;
    if (layout.cashBillInWords)
        foot.words = Codes(writer).around(u"CO"_s, inWords(net), u"COF"_s);
    foot.forHospital = layout.signsForHospital;
    foot.signature = signatureLine(layout.cashBillSignature);
    if (layout.cashBillClosingRule)
        foot.closingRule = writer.rule();
    foot.remark = layout.signsForHospital;
    return foot;
}

QString billName(const CashBillVisit &visit)
{
    return visit.patient.salutation + visit.patient.name;
}

QString billAge(const QString &age, const QString &period)
{
    return core::formatWhole(core::Val(age)) + u' ' + period;
}

} // namespace reports::doc

/*
 * Prints the two final bills of a stay from a FinalBillData that has already been read. The short
 * statement shows one sum per kind of charge, which stayFigures adds up; the itemised bill lists
 * the single charges under headings, in the order itemisedLines gives them, and totals them while
 * printing. Both entry points at the end print nothing without a stay, and mark the writer as
 * printed before their first line. The tables are drawn with fixed column widths, so a change to
 * one width has to be carried through its headings and rows.
 */
#include "final_bills.h"

#include "cash_bill.h"
#include "document_text.h"

#include <core/text/amount_words.h>
#include <core/text/conversions.h>
#include <core/text/text_format.h>
#include <platform/settings/clock.h>
#include <reports/engine/page_writer.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

using namespace doc;

// The statement's table line: serial, particulars and amount as a whole number.
QString statementLine(const QString &serial, const QString &particulars, core::Money amount)
{
    // The widths add up to 1+2+1+21+1+12+1 = 39, the same 39 columns in which the header centres
    // the company name.
    return u'|' + right(serial, 2) + u'|' + pad(particulars, 21) + u'|' + whole(amount, 12) + u'|';
}

// Prints one statement. It keeps references to the writer and the stay, so both must outlive it,
// and its serial is never reset: a second print() on the same object would number on from the
// first.
class Statement
{
public:
    Statement(PageWriter &writer, const FinalBillData &stay)
        : m_writer(writer)
        , m_stay(stay)
        , m_twice(twoCopies(writer))
    {}

    void print();

private:
    void line(const QString &text) { m_writer.PrintLine(text); }
    void header();
    // A numbered line; `copies` prints the second copy on editions with two.
    void numbered(const QString &particulars, core::Money amount, bool copies = false);
    void closing(const StayFigures &figures);

    PageWriter &m_writer;
    const FinalBillData &m_stay;
    // Settled once from the writer's edition; it affects only the lines that ask for a second
    // copy.
    bool m_twice;
    int m_serial = 0;
};

// Company block first, then the page header, the patient's details and the table's heading. The
// paired fields are 17 and 22 wide, which again makes 39.
void Statement::header()
{
    const Codes codes(m_writer);
    const Admission &a = m_stay.admission;
    const CompanyBlock &company = m_writer.company();
    // The name is centred before the codes go around it, so the codes take nothing from the 39
    // columns.
    line(codes.around(u"EO"_s, centred(company.name, 39), u"EOF"_s));
    // A blank address line is left out, not printed empty, so the height of the block varies.
    for (const QString &address : {company.address1, company.address2, company.address3}) {
        if (!core::trimBlanks(address).isEmpty())
            line(centred(address, 39, true));
    }
    m_writer.PrintPageHeader();
    const core::DocumentLayouts &layout = layouts(m_writer);
    line(pad(layout.finalBillIpdLabel + a.ipdNo, 17)
         + pad(u"Admn. Date:"_s + a.admissionDate(), 22));
    line(pad(u"OPD No. :"_s + a.regNo, 17) + pad(u"Ward      :"_s + a.wardName, 22));
    // Only the first bill is named, even when the stay has several. The emptiness test must come
    // before first().
    if (layout.finalBillShowsBillNo && !m_stay.bills.isEmpty()) {
        const StayBill &bill = m_stay.bills.first();
        line(pad(u"Bill No.:"_s + bill.billNo, 17)
             + pad(u"Bill Date :"_s + joinedDate(bill.day, bill.month, bill.year), 22));
    }
    const QString rule = m_writer.rule();
    printLines(
        m_writer,
        {rule,
         u"Consult :"_s + codes.around(u"BO"_s, pad(u"Dr."_s + a.consultantName, 31), u"BOF"_s),
         u"Name    :"_s + pad(a.patientName(), 31),
         u"Age     :"_s + pad(a.patient.age + u' ' + a.patient.agePeriod, 15),
         blanks(18) + u"Bed No.   :"_s + pad(a.bedShortName, 9),
         rule,
         u"|SL|"_s + pad(u"Particular"_s, 21) + u'|' + right(u"Amount"_s, 12) + u'|',
         rule});
}

// The serial rises only when a line is really printed, so the optional lines leave no gaps: after
// two charges of their own, PROCEDURE is number 3.
void Statement::numbered(const QString &particulars, core::Money amount, bool copies)
{
    const QString text = statementLine(QString::number(++m_serial), particulars, amount);
    line(copies && m_twice ? twice(text) : text);
}

// Charges without a sum of their own come first, under their own descriptions. Procedure, visits,
// investigation, equipment and room then print even at zero, while registration, nursing and
// doctor appear only above zero.
void Statement::print()
{
    header();
    const StayFigures figures = stayFigures(m_stay);
    for (const StayBillLine &charge : figures.ownLines)
        numbered(charge.description.toUpper(), charge.amount);
    numbered(u"PROCEDURE"_s, figures.procedures, true);
    numbered(u"Dr VISIT CHARGES"_s, figures.visits, true);
    numbered(u"INVESTIGATION"_s, figures.investigations);
    if (figures.registration.isPositive())
        numbered(u"REG FEES"_s, figures.registration, true);
    numbered(u"EQUIPMENT"_s, figures.equipment);
    numbered(u"ROOM CHARGES"_s, figures.room, true);
    if (figures.nursing.isPositive())
        numbered(u"NURSING CHARGES"_s, figures.nursing);
    if (figures.doctor.isPositive())
        numbered(u"DOCTOR CHARGES"_s, figures.doctor);
    closing(figures);
}

// The total and the amount in words come from the same net value. Receipts and refunds are shown
// below it, and no balance is worked out from them here.
void Statement::closing(const StayFigures &figures)
{
    const core::Money discount = figures.discounts;
    const core::Money net = figures.net();
    const QString rule = m_writer.rule();
    const QString receiptLine = statementLine({}, u"RECEIPTS"_s, figures.receipts);
    // The minus sign in the discount row takes one column of the amount, hence 11 instead of 12 to
    // keep the row at 39.
    printLines(m_writer,
               {rule,
                u"|  |"_s + pad(u"DISCOUNT (-)"_s, 21) + u"|-"_s + whole(discount, 11) + u'|',
                rule,
                u"|  |"_s + blanks(9) + pad(u"Total"_s, 12) + u'|' + whole(net, 12) + u'|',
                rule,
                m_twice ? twice(receiptLine) : receiptLine,
                rule,
                statementLine({}, u"REFUND AMOUNT"_s, m_stay.refunds),
                rule,
                QString(),
                u"Rupees "_s + core::NumberToWords(net) + u" Only."_s,
                QString(),
                QString(),
                pad(u"Signature"_s, 20)});
}

// The heading is also the sort key in itemisedLines, and printItems recognises room charges by its
// text, so rewording one changes more than the print. A charge without a type takes the default
// branch through -1.
QString groupOf(const std::optional<int> &type)
{
    switch (type.value_or(-1)) {
    case 9:
        return u"Room Charges"_s;
    case 1:
        return u"Procedure"_s;
    case 2:
        return u"Operative Procedure"_s;
    case 3:
        return u"Doctor Visit"_s;
    case 4:
        return u"Investigation Charges"_s;
    case 5:
        return u"Equipment Charges"_s;
    case 6:
    case 8:
        return u"Other / OT Charges"_s;
    case 7:
        return u"Reg. Charges"_s;
    default:
        return {}; // printed first, under no heading
    }
}

// Works the quantity back from the amount: a rent of 1500 at a rate of 500 gives 3. A zero rate
// gives nothing, which avoids the division and prints as blanks.
std::optional<double> perRate(core::Money amount, core::Money rate)
{
    if (rate.isZero())
        return std::nullopt;
    return amount.toDouble() / rate.toDouble();
}

// "|", the blank serial, "|", the particulars, the rate, " * ", the quantity, "|", the amount.
QString itemLine(const QString &particulars,
                 core::Money rate,
                 const std::optional<double> &quantity,
                 core::Money amount)
{
    // The part between the bars is 4+41+7+3+5 = 60 columns, matching the 60 of the table heading
    // and the group headings.
    const QString count = quantity ? right(core::formatAmount(*quantity), 5) : blanks(5);
    // doc:: is needed here because the parameter `amount` hides the function of that name.
    return u"|  |"_s + blanks(4) + pad(particulars, 41) + doc::amount(rate, 7) + u" * "_s + count
           + u'|' + doc::amount(amount, 12) + u'|';
}

// Shared by the discount and the receipt tables. Its columns of 2, 21, 21 and 12 must match those
// of adjustmentLine.
QString adjustmentHeads(const QString &numberHead)
{
    return u'|' + pad(u"SL"_s, 2) + u'|' + pad(numberHead, 21) + u'|' + pad(u"Date"_s, 21) + u'|'
           + pad(u"Amount"_s, 12) + u'|';
}

QString adjustmentLine(const QString &number, const QString &date, core::Money amount)
{
    return u"|  |"_s + pad(number, 21) + u'|' + pad(date, 21) + u'|' + whole(amount, 12) + u'|';
}

// The amount of a receipt row above 0, or nothing.
std::optional<core::Money> positive(const std::optional<core::Money> &amount)
{
    // Null, zero and negative amounts are all dropped. stayFigures and the itemised bill both use
    // this test, so they count the same receipt rows.
    return amount && amount->isPositive() ? amount : std::nullopt;
}

// The right-hand fields all start after 54 columns: 19+35 in the final bill's line, 17+37 in the
// next two, and 9+15+30 in the age line.
void printItemisedHeader(PageWriter &writer, const FinalBillData &stay)
{
    const Codes codes(writer);
    const Admission &a = stay.admission;
    QStringList lines;
    if (!core::trimBlanks(stay.finalBillNo).isEmpty()) {
        lines << pad(u"Final Bill No :"_s + stay.finalBillNo, 19) + blanks(35)
                     + pad(u"Date:"_s + platform::clock::formatDate(stay.workingDate), 22);
    }
    lines << pad(u"IPD No. :"_s + a.ipdNo, 17) + blanks(37)
                 + pad(u"Admn. Date:"_s + a.admissionDate(), 22)
          << pad(u"OPD No. :"_s + a.regNo, 17) + blanks(37)
                 + pad(u"Disc. Date:"_s + a.dischargeDate(), 22)
          << writer.rule()
          << u"Consult :"_s + codes.around(u"BO"_s, pad(u"Dr."_s + a.consultantName, 31), u"BOF"_s)
          << u"Name    :"_s + pad(a.patientName(), 31)
          << u"Age     :"_s + pad(a.patient.age + u' ' + a.patient.agePeriod, 15) + blanks(30)
                 + u"Bed No.   :"_s + pad(a.bedShortName, 9)
          << writer.rule()
          << u'|' + pad(u"SL"_s, 2) + u'|' + pad(u"Particular"_s, 60) + u'|'
                 + right(u"Amount"_s, 12) + u'|'
          << writer.rule();
    printLines(writer, lines);
}

// The lines under their group headings; gives their total.
core::Money printItems(PageWriter &writer, const FinalBillData &stay)
{
    core::Money total;
    QString group;
    // A heading prints whenever the group changes, so the lines must arrive sorted by group or
    // headings would repeat. `group` starts empty, and the ungrouped lines that come first
    // therefore get no heading.
    for (const ItemisedLine &item : itemisedLines(stay)) {
        if (item.group != group) {
            group = item.group;
            writer.PrintLine(u"|  |"_s + pad(group, 60) + u'|' + blanks(12) + u'|');
        }
        // Added before the room branch, so that the charge counts once. If 3000 was billed without
        // a rate and rows of 1000 and 2000 print in its place, the total still grows by 3000, and
        // the rows themselves are not added.
        total += item.amount;
        // A room charge billed without a rate shows the stay rows it stands for.
        if (core::trimBlanks(group).toUpper() == u"ROOM CHARGES" && item.rate.isZero()) {
            // Rows still open have no amount yet and are passed over.
            for (const StayRow &row : stay.stays) {
                if (row.roomAmount)
                    writer.PrintLine(
                        itemLine(row.bedName, row.roomRate, row.days, *row.roomAmount));
            }
            continue;
        }
        writer.PrintLine(itemLine(item.particulars, item.rate, item.quantity, item.amount));
    }
    writer.PrintLine(writer.rule());
    return total;
}

// The items come first because the total needs their sum, and the discounts must be gathered
// before the total is printed.
void printItemisedBody(PageWriter &writer, const FinalBillData &stay)
{
    printItemisedHeader(writer, stay);
    const core::Money items = printItems(writer, stay);
    const QString rule = writer.rule();
    // The bills' own discounts, then those of the receipts.
    core::Money discount;
    // The heads print while the running discount is still zero, that is before the first line.
    // This holds because both callers pass only amounts above zero: 50 and then 30 print one head
    // and two lines, and leave 80 in `discount`.
    const auto discountLine = [&](const QString &number, const QString &date, core::Money amount) {
        if (discount.isZero())
            printLines(writer, {adjustmentHeads(u"Discount No."_s), rule});
        discount += amount;
        writer.PrintLine(adjustmentLine(number, date, amount));
    };
    for (const StayBill &bill : stay.bills) {
        if (bill.discount.isPositive())
            discountLine(u"Bill "_s + bill.billNo,
                         joinedDate(bill.day, bill.month, bill.year),
                         bill.discount);
    }
    for (const StayReceipt &receipt : stay.receipts) {
        if (const std::optional<core::Money> amount = positive(receipt.discount))
            discountLine(receipt.receiptNo, receipt.date, *amount);
    }
    if (discount.isPositive())
        writer.PrintLine(rule);
    // This total is already net: items of 5000 with discounts of 80 print 4920.
    printLines(
        writer,
        {u"|  |"_s + blanks(48) + pad(u"Total"_s, 12) + u'|' + amount(items - discount, 12) + u'|',
         rule});
    core::Money receipts;
    if (!stay.receipts.isEmpty())
        printLines(writer, {adjustmentHeads(u"Receipt No."_s), rule});
    // A receipt that holds only a discount adds no line here, as it was listed with the discounts
    // above.
    for (const StayReceipt &receipt : stay.receipts) {
        if (const std::optional<core::Money> amount = positive(receipt.receipt)) {
            receipts += *amount;
            writer.PrintLine(adjustmentLine(receipt.receiptNo, receipt.date, *amount));
        }
    }
    // The 43 columns of the receipts' label are 21+1+21, which puts the sum under the amounts of
    // the receipt table.
    printLines(writer,
               {rule,
                u"|  |"_s + pad(u"TOTAL RECEIPTS"_s, 43) + u'|' + whole(receipts, 12) + u'|',
                rule,
                u"|  |"_s + pad(u"REFUND AMOUNT"_s, 60) + u'|' + whole(stay.refunds, 12) + u'|',
                rule,
                QString(),
                pad(u"Signature"_s, 20)});
}

} // namespace

// Adds the stay up in one pass over bills, equipment, room sums and receipts. Each charge goes to
// the sum of its type or to ownLines, and to billAmount in either case. The hash maps a type code
// to the member it raises, so a new sum needs an entry here and a line in Statement::print.
StayFigures stayFigures(const FinalBillData &stay)
{
    StayFigures figures;
    const QHash<int, core::Money StayFigures::*> sums{{1, &StayFigures::procedures},
                                                      {3, &StayFigures::visits},
                                                      {4, &StayFigures::investigations},
                                                      {5, &StayFigures::equipment},
                                                      {7, &StayFigures::registration},
                                                      {9, &StayFigures::room}};
    for (const StayBill &bill : stay.bills) {
        for (const StayBillLine &charge : bill.lines) {
            // An unmapped type yields a null member pointer and goes to ownLines. A charge of 200
            // with type 4 raises the investigations by 200; with type 2 it is kept as a line of
            // its own.
            if (const auto sum = sums.value(charge.typeCode.value_or(-1)))
                figures.*sum += charge.amount;
            else
                figures.ownLines.append(charge);
            figures.billAmount += charge.amount;
        }
        if (bill.discount.isPositive())
            figures.discounts += bill.discount;
    }
    // Rents join any equipment charges already billed under type 5, so the statement shows one
    // figure for both. The room rent below joins type 9 in the same way.
    for (const EquipmentUseRent &use : stay.equipment) {
        figures.equipment += use.rent;
        figures.billAmount += use.rent;
    }
    figures.room += stay.roomRent;
    if (stay.nursing.isPositive())
        figures.nursing = stay.nursing;
    if (stay.doctor.isPositive())
        figures.doctor = stay.doctor;
    // Takes nursing and doctor from the figures, not from the stay, so a sum that was not above
    // zero stays out of billAmount too.
    figures.billAmount += stay.roomRent + figures.nursing + figures.doctor;
    for (const StayReceipt &receipt : stay.receipts) {
        // Only rows with a payment are counted; a receipt with just a discount raises `discounts`
        // alone.
        if (const std::optional<core::Money> paid = positive(receipt.receipt)) {
            figures.receipts += *paid;
            ++figures.receiptCount;
        }
        if (const std::optional<core::Money> discount = positive(receipt.discount))
            figures.discounts += *discount;
    }
    figures.refunds = stay.refunds;
    return figures;
}

// Collects the billed charges, then the equipment rents, then the stay rows, and sorts them by
// heading. Within a heading the lines keep this order.
QList<ItemisedLine> itemisedLines(const FinalBillData &stay)
{
    QList<ItemisedLine> lines;
    for (const StayBill &bill : stay.bills) {
        for (const StayBillLine &charge : bill.lines) {
            lines.append({groupOf(charge.typeCode),
                          charge.description,
                          charge.rate,
                          charge.qty,
                          charge.amount});
        }
    }
    for (const EquipmentUseRent &use : stay.equipment) {
        lines.append({u"Equipment Charges"_s,
                      u"Equipment - "_s + use.name,
                      use.rate,
                      perRate(use.rent, use.rate),
                      use.rent});
    }
    // The member pointers choose which rate and amount of a stay row to read, so one lambda serves
    // all three sections. A section whose sum is not above zero is left out whole, and rows
    // without an amount are skipped before the value is used. An amount of 900 at a rate of 300 is
    // listed with quantity 3.
    const auto staySection = [&](const QString &group,
                                 core::Money sectionSum,
                                 core::Money StayRow::*rate,
                                 std::optional<core::Money> StayRow::*amount,
                                 bool positiveOnly) {
        if (!sectionSum.isPositive())
            return;
        for (const StayRow &row : stay.stays) {
            const std::optional<core::Money> value = row.*amount;
            if (!value || (positiveOnly && !value->isPositive()))
                continue;
            lines.append({group, group, row.*rate, perRate(*value, row.*rate), *value});
        }
    };
    // The text equals the heading groupOf gives type 9, so billed rooms and stay rows fall under
    // one heading.
    staySection(u"Room Charges"_s, stay.roomRent, &StayRow::roomRate, &StayRow::roomAmount, false);
    staySection(
        u"Nursing Charges"_s, stay.nursing, &StayRow::nursingRate, &StayRow::nursingAmount, false);
    // Only the doctor section also drops rows whose amount is zero or less.
    staySection(
        u"Doctor Charges"_s, stay.doctor, &StayRow::doctorRate, &StayRow::doctorAmount, true);
    // The sort has to be stable: std::sort could shuffle the lines of one heading. An empty group
    // compares lowest, which puts ungrouped charges on top; the headings follow by their text,
    // Doctor Charges before Doctor Visit.
    std::stable_sort(lines.begin(), lines.end(), [](const ItemisedLine &a, const ItemisedLine &b) {
        return a.group < b.group;
    });
    return lines;
}

// The stay is tested before the writer is marked, so a missing stay leaves the writer as it was.
void PrintFinalReceiptBill_Gelvasta(PageWriter &writer, const std::optional<FinalBillData> &stay)
{
    if (!stay)
        return;
    writer.setPrinted();
    Statement(writer, *stay).print();
}

void PrintFinalReceiptBillDetail_Gelvasta(PageWriter &writer,
                                          const std::optional<FinalBillData> &stay)
{
    if (!stay)
        return;
    writer.setPrinted();
    // The company block depends on the layout, but the page header prints either way. The
    // statement needs no such step, as its own header prints the block.
    if (layouts(writer).itemisedBillCompanyBlock)
        writer.ReportHeader();
    writer.PrintPageHeader();
    printItemisedBody(writer, *stay);
}

} // namespace reports

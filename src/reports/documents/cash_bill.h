#pragma once

#include "cash_bill_store.h"

#include <core/registry/document_layouts.h>

#include <QStringList>

#include <functional>

// What the small cash bills (the outdoor procedure bill, the lab bill and the dental receipt)
// share: the entries their table prints and the lines of the table.
namespace reports {
class PageWriter;
}

namespace reports::doc {

// One printed line of the table.
struct ChargeEntry
{
    enum class Kind { Procedure, Untyped, Investigation, Vaccination, Consultation };
    Kind kind = Kind::Procedure;
    QString particulars;
    core::Money amount;
};

// The entries of the bill's lines, in order: a procedure, investigation or vaccination line
// prints on its own; a doctor's visit lines, with the registration fees that come with them,
// print as one consultation under the label and the doctor's name, where the next doctor's
// visit begins or after the last line (when it has an amount). Lines of any other type print
// nothing; their amounts are in the total all the same.
QList<ChargeEntry> chargeEntries(const QList<CashBillLine> &lines, const QString &consultLabel);
// Every line's fees.
core::Money linesTotal(const QList<CashBillLine> &lines);

// Prints the entries as the table's lines, `perPage` to a page: before an entry that starts a
// new page the page ends ("Cont....Page ", the feed) and `continued` prints the next page's
// opening. Returns the number of lines printed.
int printEntries(PageWriter &writer,
                 const QList<ChargeEntry> &entries,
                 int perPage,
                 int width,
                 const std::function<QString(int serial, const ChargeEntry &)> &lineOf,
                 const std::function<void(int previousPage, const ChargeEntry &)> &continued);
// Empty table lines until the count is a multiple of `fillTo`.
void fillTable(PageWriter &writer, int &count, int fillTo, int width);
void printLines(PageWriter &writer, const QStringList &lines);

// "|", the serial in 2, "|", the particulars, "|", the amount, "|".
QString chargeLine(
    qint64 serial, const QString &particulars, int width, core::Money amount, int amountWidth = 9);
QString emptyChargeLine(int width);
QString tableHead(int width, int amountWidth = 9);
// The rule, the column heads and the rule.
QStringList tableLines(const QString &rule, int width);
// The rule, "Cont....Page " and the next page's number, the rule and two empty lines.
QStringList pageEnd(const QString &rule, int nextPage, int width);
// The total (and, with a discount above 0, the discount and the total less it), which is
// left in `total`.
QStringList totalLines(core::Money &total, const std::optional<core::Money> &discount, int width);
// The patient lines of the bill's first page, by the edition's style.
QStringList patientLines(core::DocumentLayouts::PatientLines style,
                         const QString &referredBy,
                         const QString &name,
                         const QString &age);
// The patient lines after a page break: "Continued from page " in place of the referring
// doctor and the name and age left blank; the one-line style repeats the patient.
QStringList continuedPatient(core::DocumentLayouts::PatientLines style,
                             int previousPage,
                             const QString &name,
                             const QString &age);
// The foot under the totals: the words, an empty line, "For:" and the hospital's name with an
// empty line, the signature, the closing rule and the remark; a line that is not given is left
// out.
struct Foot
{
    std::optional<QString> words;
    bool forHospital = false;
    std::optional<QString> signature;
    std::optional<QString> closingRule;
    bool remark = false;
};
void printFoot(PageWriter &writer, const Foot &foot);
// The foot of the edition's style, with the words of the amount.
Foot editionFoot(const PageWriter &writer, core::Money net);
// The signature line of the edition's style; nothing for none.
std::optional<QString> signatureLine(core::DocumentLayouts::Signature signature);

// The patient's name and age as the bills print them: salutation and name without a blank
// between, the whole age, a blank and the period.
QString billName(const CashBillVisit &visit);
QString billAge(const QString &age, const QString &period);

} // namespace reports::doc

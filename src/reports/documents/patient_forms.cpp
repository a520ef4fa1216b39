/*
 * Prints two patient forms: the admission record with its entry pass, and the requisition for free
 * medicines. Both mark the report as printed at once, build their text from the fields passed in,
 * and hand it to the writer as lists of lines. There is no paging here, so the length of a form
 * follows directly from its lists. The entry pass also sends some lines with writeDirect, ahead of
 * the list, and that order has to stay.
 */
#include "patient_forms.h"

#include "cash_bill.h"
#include "document_text.h"

#include <platform/settings/clock.h>
#include <reports/engine/page_writer.h>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

using namespace doc;
namespace db = platform::db;

// The label and value in the width, never cutting an amount.
QString keep(const QString &text, int width)
{
    // Text longer than the width is returned whole and widens the line. The label "Adm. Reg.
    // Charge:" takes 17 of its 20 characters, so an amount of four characters or more already gets
    // here; a text of exactly 20 goes through pad.
    return text.size() > width ? text : pad(text, width);
}

QString ageLine(const DocumentFields &window)
{
    // Two fields of 20 make the 40 characters that the number, unit and name lines also use.
    return pad(u"Age:"_s + window.patient.age + u' ' + window.patient.agePeriod, 20)
           + pad(u"SEX :"_s + window.patient.sex, 20);
}

} // namespace

void PrintEntryPass(PageWriter &writer,
                    const DocumentFields &window,
                    const std::optional<Admission> &admission)
{
    writer.setPrinted();
    const Codes codes(writer);
    const auto bold = [&codes](const QString &text) {
        return codes.around(u"EO"_s, text, u"EOF"_s);
    };
    // The condensed codes sit inside the bold ones, so the line is closed in the reverse order of
    // its opening: COF first, then EOF.
    const auto boldCondensed = [&](const QString &text) {
        return bold(codes.around(u"CO"_s, text, u"COF"_s));
    };
    // Without an admission the unit and ward stay empty and the charge is zero, and the form still
    // prints with its labels. An admission that has no amount also gives a zero charge.
    const QString unit = admission ? admission->unitName : QString();
    const QString ward = admission ? admission->roomName : QString();
    const core::Money charge =
        admission ? admission->amount.value_or(core::Money()) : core::Money();
    // These texts are built once because the admission record and the pass both print them; a
    // change here shows in both places.
    const QString numbers =
        pad(u"IPD Reg. No.:"_s + window.ipdNo, 20) + pad(u"OPD Reg. No:"_s + window.regNo, 20);
    const QString units = pad(u"Unit:"_s + unit, 20) + pad(u"Ward:"_s + ward, 20);
    const QString name = pad(u"Name    :"_s + window.patient.name, 40);
    const QString fhName = pad(u"F/H Name:"_s + window.patient.fhName, 40);
    const QString rule = writer.rule();

    writer.PrintLine(rule);
    // The admission record's first lines go to the printer as they stand, at normal width.
    writer.writeDirect(bold(numbers));
    // The category is padded to its 20 characters, while the charge goes through keep so that a
    // long amount keeps all its digits.
    writer.writeDirect(bold(pad(u"Category:"_s + window.category, 20)
                            + keep(u"Adm. Reg. Charge:"_s + charge.toString(), 20)));
    writer.writeDirect(bold(units));
    writer.writeDirect(bold(name));
    // One list holds the rest of the admission record and then the pass, which starts at the
    // centred company name. The labels without a value, such as those for arrival at the ward and
    // the date after "DOD:", are printed bare. The pass headings are centred in 40, the width of
    // the paired fields.
    printLines(
        writer,
        {boldCondensed(fhName + u"Time of Admssion:"_s + window.admissionTime),
         boldCondensed(ageLine(window) + u"Arrival at ward :"_s),
         boldCondensed(blanks(40) + u"Informed Doctor at:"_s),
         boldCondensed(u"Address:"_s + window.patient.add1 + u' ' + window.patient.add2 + u' '
                       + window.patient.add3),
         boldCondensed(u"DOA    :"_s + pad(window.date.toString(u"dd/MM/yyyy"_s), 20)
                       + pad(u"DOD:"_s, 20) + u"P. Diagnosis:"_s + window.provisionalDiagnosis),
         rule,
         boldCondensed(pad(u"F. Diagnosis:"_s, 30) + u"Result: "_s + window.result),
         rule,
         QString(),
         QString(),
         rule,
         QString(),
         QString(),
         bold(centred(writer.company().name, 40)),
         bold(centred(u"Entry Pass Letter"_s, 40)),
         rule,
         boldCondensed(numbers),
         boldCondensed(name),
         boldCondensed(fhName),
         boldCondensed(ageLine(window)),
         boldCondensed(units),
         rule,
         bold(u"Valid: During visting hours only"_s),
         rule,
         QString(),
         bold(u"Signature of doctor"_s + blanks(5) + u"Signature of Ward Staff"_s),
         rule});
}

void ReportRequisitionForFreeMedicine(PageWriter &writer,
                                      const DocumentFields &desk,
                                      const VisitUnit &unit)
{
    writer.setPrinted();
    // The width serves only the centred lines; the other texts are fixed strings with their own
    // spacing, so a different page width does not move them.
    const int width = writer.pageWidth();
    printLines(writer,
               {centred(writer.company().name, width),
                u"REQUISITION FORM FOR PROVIDING FREE MEDICINE TO BPL AND OTHER "_s,
                centred(u"PATIENTS ENTIITLED FOR FREE DRUGS"_s, width),
                QString()});
    // Only the first letter counts, and it must be a capital F. Any other value, an empty one
    // included, gives "Mr." and "S/o".
    const bool female = desk.patient.sex.startsWith(u'F');
    const QString patient = (female ? u"Miss/Mrs. "_s : u"Mr. "_s) + desk.patient.name
                            + (female ? u"  D/o / W/o "_s : u"  S/o "_s) + desk.patient.fhName
                            + u' ' + desk.patient.age + u' ' + desk.patient.agePeriod;
    // The whole form is gathered in this list and printed by the single call at the end, so lines
    // appear in the order they are added. The card number follows the category name with no blank
    // between them.
    QStringList lines{
        patient,
        u"Reg. No."_s + desk.regNo + u"  "_s + unit.categoryName + desk.cardNo + u"  "_s
            + unit.unitName + u"(O.P.D.)"_s + u" Date: "_s + platform::clock::formatDate(desk.date),
        QString(),
        u"The above patient is suffering from .................. She"_s,
        u"was admitted in this hospital on ............ She is very poor "_s,
        u"and cannot afford the expenses of medicnes. She has no source of "_s,
        u"income. The following Drugs & Medicines/Other items are very "_s,
        u"necessary for the treatment & recovery of Patient. The following "_s,
        u"medicines prescribed to the patient (for free supply) are not "_s,
        u"stocked in Hospital store:-"_s,
        writer.rule(),
        u"Sn."_s + blanks(5) + u"Name of Medicines"_s + blanks(40) + u"Qty"_s,
    };
    // Ten numbered rows, each followed by an empty line, take 20 lines. Aligning the number to 3
    // characters puts " 1." and "10." with their dots in the same column.
    for (int row = 1; row <= 10; ++row)
        lines << right(QString::number(row) + u'.', 3) << QString();
    lines << QString() << u"Signature of Head of      Thumb Impression of      Signature of Res."_s
          << u"Unit/Another Physician            Patient           Doctor/Treating"_s
          << u"                                                     Physician"_s << QString()
          << QString() << centred(u"Sign. of Superintdendent and Member Secretary"_s, width)
          << QString() << u"The avove medicines and other items etc purchased and supplied to "_s
          << u"the above have been utilized during the course of treatment. "_s
          << u"Some medicines were also purchased from market and those were not "_s
          << u"stocked in store for the treatment. The following cash memos "_s
          << u"verified for arranging payment:-"_s << writer.rule()
          << u"Sn."_s + blanks(2) + u"Cash memo No."_s + blanks(2) + u"Date"_s + blanks(5)
                 + u"Name of the firm"_s + blanks(5) + u"Amount"_s;
    // Five rules in a row follow the heading of the cash memo table, with no empty lines between
    // them.
    for (int i = 0; i < 5; ++i)
        lines << writer.rule();
    lines << u"Passed for payment of Rs.......in words(........................"_s
          << u"...............................................................)"_s << QString()
          << u"Signature of Treating Physician"_s + blanks(10) + u"Signature of Head of Unit"_s;
    printLines(writer, lines);
}

} // namespace reports

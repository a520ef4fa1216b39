/*
 * Prints the two pages of the admission sheet. PrintIndoorPatientDetail sets the page, writes the
 * particulars built by pageOne, ejects, then writes the consent page, whose paragraphs
 * consentLines breaks and justifies. The particulars are laid out in fixed columns by padding
 * every value to a set width, while the consent text flows through the memo functions a line at a
 * time.
 */
#include "admission_sheet.h"

#include "cash_bill.h"
#include "document_text.h"

#include <core/text/patient_texts.h>
#include <core/text/text_format.h>
#include <platform/settings/clock.h>
#include <reports/engine/page_writer.h>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

using namespace doc;

constexpr int sheetWidth = 68;
constexpr int consentWidth = 65;

QString consentText()
{
    // The carriage return between the two paragraphs makes consentLines end the first one there;
    // without it both would run together.
    return u"Permission is hereby given for the performance of any diagnostic, "
           "biopsy, transfusion or operation and for the administration of "
           "any anaesthetic as may be advisable in the course of this "
           "hospital admission."_s
           + QChar(13)
           + u"I agree to be admitted in ........................... and have seen "
             " the schedule of charges. I agree to pay the same. Whatever money and valuables, "
             "I bring in to the hospital with me will be kept at my own risk and the hospital or "
             "the employees will not be responsible for the same. I will abide by the regulations "
             "to the hospital."_s;
}

QStringList pageOne(const PageWriter &writer, const Admission &a, const QDate &today)
{
    const Codes codes(writer);
    const QString sex =
        a.patient.sex.compare(u"M"_s, Qt::CaseInsensitive) == 0 ? u"Male"_s : u"Female"_s;
    // A discharge date of fewer than five characters after trimming counts as none. Both branches
    // yield 12 + 8 + 7 = 27 columns, so the Condition label after them stays in place.
    const bool discharged = core::trimBlanks(a.dischargeDate()).size() >= 5;
    const QString discharge = discharged
                                  ? pad(a.dischargeDate(), 12) + u"Time   :"_s
                                        + pad(core::timeText(a.dischargeHour, a.dischargeMinute), 7)
                                  : blanks(12) + u"Time   :"_s + blanks(7);
    // An 11-column label and a 31-column value put Age, Sex and Ward at column 43 on their lines;
    // change one width and the others must follow. The consultant's text is padded before the
    // codes go around it, so they take no part in the widths.
    return {
        writer.rule(),
        pad(u"Admn. Date:"_s + platform::clock::formatDate(today), 24)
            + pad(u"IPD No. :"_s + a.ipdNo, 18) + pad(u"OPD No. :"_s + a.regNo, 18),
        u"Name      :"_s + pad(a.patientName(), 31) + u"Age     :"_s + a.patient.age + u' '
            + a.patient.agePeriod,
        u"Consultant:"_s
            + codes.around(u"BO"_s,
                           pad(u"Dr."_s + a.consultantName, 31) + u"Sex     :"_s + pad(sex, 6),
                           u"BOF"_s),
        u"F/H Name  :"_s + pad(a.patient.fhName, 31) + pad(u"Ward    :"_s + a.wardName, 22),
        u"Address   :"_s + pad(a.patient.add1, 40),
        u"          :"_s + pad(a.patient.add2, 40),
        u"          :"_s + pad(a.patient.add3, 40),
        u"Pin       :"_s + pad(a.patient.pin, 27) + u"Phone    :"_s + pad(a.patient.phone, 15),
        u"Adm Date  :"_s + pad(a.admissionDate(), 12) + u"Time   :"_s
            + pad(core::timeText(a.admissionHour, a.admissionMinute), 7) + u"Condition:"_s
            + pad(a.admissionCondition, 20),
        u"Disc Date :"_s + discharge + u"Condition:"_s + pad(a.resultCondition, 20),
        u"Ward      :"_s + pad(a.wardName, 27) + u"Bed      :"_s + pad(a.bedShortName, 10),
        writer.rule(),
        u"Prov. Diag:"_s,
        u"Final Diag:"_s,
        u"Op. Proc./Delivery:"_s,
        u"RESULT:........Outcome of Delivery"_s,
        QString(),
        QString(),
        u"Admitted By                          Discharged By "_s,
    };
}

} // namespace

QStringList consentLines(int width)
{
    const QString text = consentText();
    QStringList lines;
    // Positions in the text count from 1, not from 0.
    int start = 1;
    QString justified;
    do {
        const QString piece = core::memoLine(text, start, width);
        // Both forms are needed: the justified one for printing, the cut one to see whether a
        // carriage return ended the line early and how far the text was used.
        justified = core::checkReturnKey(core::CorrectLengthOfString(piece, width));
        const QString cut = core::checkReturnKey(piece);
        // A line shortened by a carriage return ends its paragraph and is kept as it is;
        // stretching it to the full width would pull its words apart.
        lines << (cut.size() < piece.size() ? cut : justified);
        // Moves on by the cut piece, not the whole one, so what follows a carriage return opens
        // the next line instead of being lost.
        start = core::nextMemoStart(text, start, cut);
    } while (!core::trimBlanks(justified).isEmpty());
    // The loop tests after adding, so the blank line that stops it is in the result. A blank line
    // inside the text would stop it just the same.
    return lines;
}

void PrintIndoorPatientDetail(PageWriter &writer,
                              const std::optional<Admission> &admission,
                              const QDate &today)
{
    // Without an admission nothing is written and the writer is not marked as printed.
    if (!admission)
        return;
    // The page is set first because pageOne asks the writer for its rule while building the lines.
    writer.setPage({sheetWidth, dashes(sheetWidth), {}});
    writer.setPrinted();
    printLines(writer, pageOne(writer, *admission, today));
    writer.EjectPage();
    // The 46 dashes match the 46 characters of the title, and both are centred in the same width,
    // so the underline sits exactly below it. Change them together.
    QStringList pageTwo{
        centred(u"AUTHORISATION FOR OPERATION & OTHER PROCEDURES"_s, consentWidth),
        centred(dashes(46), consentWidth),
        QString(),
    };
    // The blank line that ends the consent text and the two added here leave three lines of room
    // above the signature headings.
    pageTwo << consentLines(consentWidth) << QString() << QString()
            << u"Patient/             Relationship        Date       Witness"_s
            << u"Representative"_s << writer.rule();
    printLines(writer, pageTwo);
}

} // namespace reports

/*
 * Builds the patient documents as report windows and shows or prints some of them. Each factory
 * function returns an unbuilt PatientDocument that carries a form name, a template, a caption and
 * a lambda. The lambda runs only when the window builds its report, and it then reads the database
 * and session values, sets object texts and binds numbered tables. The lambdas capture their
 * arguments by value, because the factory has returned by the time they run. The functions at the
 * end create a window and build it at once, either to show it or to print it hidden.
 */
#include "patient_windows.h"

#include "patient_store.h"

#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <kit/window_opening.h>
#include <platform/db/connection.h>
#include <platform/reportengine/report.h>
#include <reports/document_names.h>

using namespace Qt::StringLiterals;
using namespace platform;
using platform::reportengine::Report;
using platform::reportengine::Rows;

namespace reports {

namespace {

void setTexts(Report &report, const ObjectTexts &texts)
{
    // Works through the pairs in order, so if an object is listed twice the later text stays.
    for (const auto &[object, text] : texts)
        report.object(object).setText(text);
}

// Lone carriage returns (the examination's three names) break the line, as they do on paper.
void breakAtCarriageReturns(Rows &rows, const QString &column)
{
    const int index = rows.column(column);
    // The pair is replaced before the lone character. "A\r\nB" gives one break, whereas the
    // reverse order would turn it into "A\n\nB". Null cells are skipped so that they stay Null
    // instead of becoming empty strings.
    for (QVariantList &row : rows.values)
        if (!row.at(index).isNull())
            row[index] = row.at(index).toString().replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
}

// The stored tick of an answer ("ü", drawn as a check mark in the tick grids' symbol font) as
// the check mark itself, which the report's font has.
void ticksAsCheckMarks(Rows &rows)
{
    // Looks at every cell of every column, but changes only a string that is exactly this one
    // character. A word that merely contains the letter keeps it, and values of other types are
    // left alone.
    for (QVariantList &row : rows.values)
        for (QVariant &value : row)
            if (value.typeId() == QMetaType::QString && value.toString() == u"\u00fc"_s)
                value = u"\u2713"_s;
}

// Turns on the parts of the outdoor ticket that fit the visit. Objects are only ever revealed
// here, never hidden, so the alternatives not chosen keep the state the template gives them.
void showMarks(Report &report, const OutdoorTicketMarks &marks)
{
    // Without a visit the ticket keeps the template's own state, and no default sex, old/new mark
    // or fee is claimed.
    if (!marks.found)
        return;
    report.object(marks.female ? u"txtFemale"_s : u"txtMale"_s).setSuppressed(false);
    report.object(marks.newPatient ? u"txtNew"_s : u"txtOld"_s).setSuppressed(false);
    // A free visit shows its own mark and leaves the fee line untouched; otherwise the fee text is
    // set before its object is revealed.
    if (marks.free)
        report.object(u"txtFree"_s).setSuppressed(false);
    else {
        report.object(u"txtFee"_s).setText(marks.feeLine);
        report.object(u"txtFee"_s).setSuppressed(false);
    }
    report.object(u"txtCategory"_s).setText(marks.categoryLine);
    report.object(u"txtCategory"_s).setSuppressed(false);
    report.object(u"txtUnit"_s).setText(marks.unitName);
    // The number is part of the object's name: a dayMark of 3 reveals txtDay3. Zero or less
    // reveals no day.
    if (marks.dayMark > 0)
        report.object(u"txtDay"_s + QString::number(marks.dayMark)).setSuppressed(false);
}

// The visit of that serial and year and its charge lines, as tables 1 and 2.
void bindVisitAndLines(Report &report, const QString &snoYear, const QString &fYear)
{
    // Converted once, so that the visit and its charge lines are looked up by the same number.
    const double serial = core::Val(snoYear);
    report.bind(1, visitRows(db::connection(), serial, fYear));
    report.bind(2, visitChargeLineRows(db::connection(), serial, fYear));
}

} // namespace

// Stores the filling step without running it; buildReport() calls it later with the window's
// report. Creating a document therefore reads nothing through its filling step.
PatientDocument::PatientDocument(const QString &form,
                                 const QString &templateName,
                                 const QString &caption,
                                 Fill fill,
                                 QWidget *parent)
    : ReportWindow(form, templateName, parent)
    , m_fill(std::move(fill))
{
    core::setFormName(this, form);
    setWindowTitle(caption);
}

void applyHindiFont(Report &report, const QStringList &objects)
{
    // With a blank font name both the template's font and its size stay. The 14 points are applied
    // only together with the Hindi font.
    const QString font = core::globals().gstrHindiFontName;
    if (font.trimmed().isEmpty())
        return;
    for (const QString &name : objects) {
        auto object = report.object(name);
        object.setFontName(font);
        object.setFontSize(14);
    }
}

ReportWindow *frmRptPrescription(const QString &patientCode)
{
    return new PatientDocument(
        u"frmRptPrescription"_s,
        u"crptPrescription"_s,
        u"Prescription"_s,
        [patientCode](Report &report) {
            // Runs before the prescription lines are read back by reportPrescriptionRows() further
            // down, with the company code taken from the session at build time.
            fillReportPrescription(db::connection(), patientCode, core::globals().gintCoCode);
            report.setDocumentName(
                visitDocumentName(db::connection(), u"Prescription"_s, patientCode));
            // The visit is found by its patient code, which no other year repeats.
            report.bind(1, visitRowsOfPatient(db::connection(), patientCode));
            report.bind(2, companyRows(db::connection()));
            // Kept in a local so that the line breaks can be corrected before the rows are handed
            // over to the report.
            Rows lines = reportPrescriptionRows(db::connection(), patientCode);
            breakAtCarriageReturns(lines, u"Description"_s);
            report.bind(3, std::move(lines));
        });
}

ReportWindow *frmRptDischargeTicket(const QString &patientCode)
{
    return new PatientDocument(
        u"frmRptDischargeTicket"_s,
        u"crptDischargeTicket"_s,
        QString(),
        [patientCode](Report &report) {
            report.setDocumentName(
                stayDocumentName(db::connection(), u"Discharge Ticket"_s, patientCode));
            // Opened for no stay, the ticket is the blank form.
            if (!patientCode.isEmpty())
                setTexts(report,
                         dischargeTicketTexts(dischargeParticulars(
                             db::connection(), patientCode, core::globals().gdtmToday)));
            // Set outside the test above, so the blank form gets the same paper as a filled
            // ticket.
            report.setPaperSize(reportengine::PaperSize::A4);
        });
}

ReportWindow *frmRptPatientRecord2(const QString &patientCode)
{
    return new PatientDocument(
        u"frmRptPatientRecord2"_s,
        u"crptPatientRecord2"_s,
        QString(),
        [patientCode](Report &report) {
            // The visit's details go in as object texts; only the prescription lines are bound as
            // a table.
            setTexts(report, patientRecordTexts(db::connection(), patientCode));
            report.setDocumentName(
                visitDocumentName(db::connection(), u"Patient Record"_s, patientCode));
            report.bind(1, simplePrescriptionRows(db::connection(), patientCode));
        });
}

ReportWindow *frmRptQuestionairry(const QString &patientCode)
{
    return new PatientDocument(
        u"frmRptQuestionairry"_s, u"crptQuestionairry"_s, QString(), [patientCode](Report &report) {
            setTexts(report, visitBlockTexts(db::connection(), patientCode));
            report.setDocumentName(
                visitDocumentName(db::connection(), u"Questionnaire"_s, patientCode));
            // The query takes no patient code: it returns the answers present on this connection.
            // The opener must therefore have written them before the window is built, and only the
            // heading texts depend on patientCode.
            Rows questions = questionnaireRows(db::connection());
            ticksAsCheckMarks(questions);
            report.bind(1, std::move(questions));
        });
}

ReportWindow *frmRptOutDoorReceiptBrisvane(const QString &snoYear, const QString &fYear)
{
    return new PatientDocument(
        u"frmRptOutDoorReceiptBrisvane"_s,
        u"crptOutdoorBrisvaneTicket"_s,
        u"Outdoor Ticket"_s,
        [snoYear, fYear](Report &report) {
            const OutdoorTicketMarks marks = outdoorTicketMarks(db::connection(), snoYear, fYear);
            applyHindiFont(report, {u"fldName"_s});
            // The year is appended after the serial, so equal serials of two years get different
            // names. Serial 15 of year 2026-27, for instance, yields a name ending in " 2026-27".
            report.setDocumentName(documentName(u"Outdoor Ticket"_s, snoYear, QString()) + u' '
                                   + fYear);
            showMarks(report, marks);
            bindVisitAndLines(report, snoYear, fYear);
        });
}

ReportWindow *frmRptFreeDrugForm(const QString &snoYear, const QString &fYear)
{
    return new PatientDocument(
        u"frmRptFreeDrugForm"_s,
        u"crptFreeDrugForm"_s,
        u"Free Durg Form"_s,
        [snoYear, fYear](Report &report) {
            const FreeDrugTexts texts = freeDrugTexts(db::connection(), snoYear, fYear);
            applyHindiFont(report, {u"fldName"_s, u"fldFHName"_s});
            report.setDocumentName(documentName(u"Free Drug Form"_s, snoYear, QString()) + u' '
                                   + fYear);
            // If no visit was found the two objects keep the template's texts, while the name and
            // the table bindings are still made.
            if (texts.found) {
                report.object(u"txtCategory"_s).setText(texts.categoryLine);
                report.object(u"txtUnit"_s).setText(texts.unitName);
            }
            bindVisitAndLines(report, snoYear, fYear);
        });
}

ReportWindow *frmRptIndoorTicketBrisvane(const IndoorTicketValues &values)
{
    return new PatientDocument(
        u"frmRptIndoorTicketBrisvane"_s,
        u"crptIndoorTicketBrisvane"_s,
        u"Indoor Ticket"_s,
        [values](Report &report) {
            // This ticket binds no table: everything printed comes from the texts worked out from
            // the admission's values. The font is given to the objects that
            // indoorTicketHindiObjects() lists, so that list must match the template.
            const ObjectTexts texts = indoorTicketTexts(db::connection(), values);
            applyHindiFont(report, indoorTicketHindiObjects());
            report.setDocumentName(documentName(u"Indoor Ticket"_s, values.ipdNo, values.admDate));
            setTexts(report, texts);
        });
}

void CrystalReportDischargeTicket(const QString &patientCode)
{
    ReportWindow *window = frmRptDischargeTicket(patientCode);
    // The window is built before it is shown, and a failed build shows nothing.
    if (window->build())
        kit::showWindow(window);
}

bool CrystalReportOutdoorReceiptBrisvaneHospital(const QString &snoYear, const QString &fYear)
{
    // The second argument is the name under which a failed build is reported; the result of the
    // hidden print is passed straight back.
    return ReportWindow::printHidden(frmRptOutDoorReceiptBrisvane(snoYear, fYear),
                                     u"CrystalReportOutdoorReceiptBrisvaneHospital"_s);
}

bool CrystalReportOutdoorFreeDurgForm(const QString &snoYear, const QString &fYear)
{
    return ReportWindow::printHidden(frmRptFreeDrugForm(snoYear, fYear),
                                     u"CrystalReportOutdoorFreeDurgForm"_s);
}

bool CrystalReportIndoorTicketBrisvaneHospital(const IndoorTicketValues &values)
{
    return ReportWindow::printHidden(frmRptIndoorTicketBrisvane(values),
                                     u"CrystalReportIndoorTicketBrisvaneHospital"_s);
}

} // namespace reports

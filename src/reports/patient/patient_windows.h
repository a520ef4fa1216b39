#pragma once

#include "patient_documents.h"

#include <reports/ReportWindow.h>

#include <functional>

namespace platform::reportengine {
class Report;
}

namespace reports {

// A fixed-template patient document: one report-engine window whose form name, template and
// caption say which document it is, and whose filling step sets its texts and binds its rows
// from the values its opener handed over. Every document is a new window, so no document ever
// shows another's texts.
class PatientDocument final : public ReportWindow
{
    Q_OBJECT

public:
    using Fill = std::function<void(platform::reportengine::Report &)>;

    PatientDocument(const QString &form,
                    const QString &templateName,
                    const QString &caption,
                    Fill fill,
                    QWidget *parent = nullptr);

protected:
    void buildReport() override { m_fill(report()); }

private:
    const Fill m_fill;
};

// The documents, each made for its visit or stay and not yet built.
// The printed prescription of an outdoor visit (its patient code).
ReportWindow *frmRptPrescription(const QString &patientCode);
// The discharge ticket of a stay, on A4.
ReportWindow *frmRptDischargeTicket(const QString &patientCode);
// The free-text prescription record of a visit.
ReportWindow *frmRptPatientRecord2(const QString &patientCode);
// The questionnaire of a visit, over the answers its opener wrote into crptFields.
ReportWindow *frmRptQuestionairry(const QString &patientCode);
// The edition-12 outdoor ticket and free drug form of the visit of that yearly serial in that
// financial year.
ReportWindow *frmRptOutDoorReceiptBrisvane(const QString &snoYear, const QString &fYear);
ReportWindow *frmRptFreeDrugForm(const QString &snoYear, const QString &fYear);
// The edition-12 indoor ticket of an admission just saved.
ReportWindow *frmRptIndoorTicketBrisvane(const IndoorTicketValues &values);

// Shows the discharge ticket of the stay, built at once, in its own window.
void CrystalReportDischargeTicket(const QString &patientCode);
// Print at once on the default printer, never shown. False when nothing was printed (a failed
// build is told in the common error box under the feeder's own name).
bool CrystalReportOutdoorReceiptBrisvaneHospital(const QString &snoYear, const QString &fYear);
bool CrystalReportOutdoorFreeDurgForm(const QString &snoYear, const QString &fYear);
bool CrystalReportIndoorTicketBrisvaneHospital(const IndoorTicketValues &values);

// Gives the Hindi font, at 14 points, to the named objects when a Hindi font is set.
void applyHindiFont(platform::reportengine::Report &report, const QStringList &objects);

} // namespace reports

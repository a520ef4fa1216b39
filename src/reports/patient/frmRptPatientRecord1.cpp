/*
 * Makes the card of one outdoor visit and prints it from a window or at once. patientRecordOfVisit
 * reads the visit and, through fillPatient, turns it into plain texts; the window keeps its own
 * copy of them from construction on, and buildReport puts them into the edition's template.
 * printRegistrationCard takes the whole path without showing the window.
 */
#include "frmRptPatientRecord1.h"

#include "patient_store.h"

#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <core/text/patient_texts.h>
#include <platform/db/connection.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/viewer.h>
#include <platform/ui/named.h>
#include <reports/document_names.h>
#include <reports/documents/document_text.h>

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;
using namespace platform;

namespace reports {

// The base class needs the template before any member of this class exists, which is why
// templateOf is static. The edition is the session's at the moment of construction.
frmRptPatientRecord1::frmRptPatientRecord1(const PatientRecordMembers &members, QWidget *parent)
    : ReportWindow(u"frmRptPatientRecord1"_s, templateOf(core::globals().gintCoCode), parent)
    , m_members(members)
    , cmdPrint(ui::named(new QPushButton(tr("&Print")), u"cmdPrint"_s))
{
    core::setFormName(this, u"frmRptPatientRecord1"_s);
    setWindowTitle(QString());
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 0, 6, 6);
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    CRViewer91->setPrintCaption(u"P&rint"_s); // the card's own Print takes P
    // This relies on the base class having set a QVBoxLayout; with another kind of layout the cast
    // gives null.
    qobject_cast<QVBoxLayout *>(layout())->addLayout(buttons);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { printOut(); });
}

QString frmRptPatientRecord1::templateOf(int edition)
{
    return core::edition(edition).reportLayouts.patientRecordTemplate;
}

void frmRptPatientRecord1::buildReport()
{
    reportengine::Report &report = this->report();
    report.setPaperSize(reportengine::PaperSize::A4);
    const PatientRecordMembers &m = m_members;
    report.setDocumentName(documentName(u"Registration Card"_s, m.strSlNo, m.strDate));
    // Pairs the name of a text object in the template with the text it shows. The same names are
    // used whichever edition's template is loaded, so a template for a further edition needs them
    // too.
    const QList<std::pair<QString, QString>> texts{
        {u"txtSlNo"_s, m.strSlNo},
        {u"txtName"_s, m.strName},
        {u"txtAddress1"_s, m.strAddress1},
        {u"txtAddress2"_s, m.strAddress2},
        {u"txtAddress3"_s, m.strAddress3},
        {u"txtDate"_s, m.strDate},
        {u"txtTime"_s, m.strTime},
        {u"txtSex"_s, m.strSex},
        {u"txtAge"_s, m.strAge},
        {u"txtMonthlySlNo"_s, m.strMonthlySlNo},
        {u"txtUHID"_s, m.strUHID},
        {u"txtFHName"_s, m.strFHName},
    };
    for (const auto &[object, text] : texts)
        report.object(object).setText(text);
}

// Writes only the name, address, sex and age. The serials, date, time, strUHID and strFHName stay
// as the caller left them, so it may run before or after those are set.
void fillPatient(PatientRecordMembers &members,
                 const core::Patient &patient,
                 core::NameStyle::Relation relation)
{
    members.strName = core::patientName(patient, {true, relation});
    members.strAddress1 = patient.add1;
    members.strAddress2 = patient.add2;
    members.strAddress3 = patient.add3;
    members.strSex = patient.sex;
    members.strAge = core::ageText(patient, core::AgeStyle::AsStored);
}

// The serial is looked up as a number but shown as the text passed in, and it is set only once the
// visit is found. strUHID and strFHName stay empty on this path.
PatientRecordMembers
patientRecordOfVisit(const QSqlDatabase &conn, const QString &serial, const QString &year)
{
    PatientRecordMembers members;
    const std::optional<RecordVisit> visit = recordVisit(conn, core::Val(serial), year);
    if (!visit)
        return members;
    members.strSlNo = serial;
    fillPatient(members, visit->patient, core::NameStyle::Relation::None);
    members.strDate = doc::joinedDate(visit->day, visit->month, visit->year);
    members.strTime = core::timeText(visit->hour, visit->minute);
    members.strMonthlySlNo = visit->snoMonth;
    return members;
}

// Only the reading is inside the try. The members are assigned after a successful read, so a
// failure leaves them wholly empty and not half filled, while an exception from the printing goes
// on to the caller.
bool printRegistrationCard(const QString &serial, const QString &year)
{
    PatientRecordMembers members;
    try {
        members = patientRecordOfVisit(db::connection(), serial, year);
    } catch (const std::exception &) {
        // The card still prints, with what could not be read left empty.
    }
    return ReportWindow::printHidden(new frmRptPatientRecord1(members));
}

} // namespace reports

#include "frmRptPatientRecord1.h"

#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <core/text/patient_texts.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/reportengine/report.h>
#include <platform/ui/named.h>
#include <reports/documents/document_text.h>
#include <reports/documents/indoor_store.h>

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QPushButton>

#include <exception>

using namespace Qt::StringLiterals;
using namespace platform;

namespace reports {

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
    qobject_cast<QVBoxLayout *>(layout())->addLayout(buttons);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { printOut(); });
}

QString frmRptPatientRecord1::templateOf(int edition)
{
    switch (edition) {
    case 8:
        return u"crptPatientRecord1"_s;
    case 5:
        return u"crptLetterHeadTolgarth"_s;
    default:
        return u"crptPatientRecordGeneral"_s;
    }
}

void frmRptPatientRecord1::buildReport()
{
    reportengine::Report &report = this->report();
    report.setPaperSize(reportengine::PaperSize::A4);
    const PatientRecordMembers &m = m_members;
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

PatientRecordMembers
patientRecordOfVisit(const QSqlDatabase &conn, const QString &serial, const QString &year)
{
    PatientRecordMembers members;
    auto query = db::run(conn,
                         u"SELECT Salutation, Name, Add1, Add2, Add3, Day, Month, Year, TimeHr,"
                         " timeMin, Sex, Age, AgePeriod, SnoMonth FROM OutDoor"
                         " WHERE VAL(SnoYear) = ? AND fYear = ? ORDER BY PatientCode"_s,
                         {core::Val(serial), year});
    if (!query.next())
        return members;
    const auto text = [&query](int column) { return db::text(query, column); };
    members.strSlNo = serial;
    members.strName = core::patientName(text(0), text(1), {}, {true, core::NameStyle::Relation::None});
    members.strAddress1 = text(2);
    members.strAddress2 = text(3);
    members.strAddress3 = text(4);
    members.strDate = doc::joinedDate(text(5), text(6), text(7));
    members.strTime = core::timeText(
        numberText(query, 8), numberText(query, 9), core::MinuteStyle::AsStored);
    members.strSex = text(10);
    members.strAge = core::ageText(text(11), text(12), core::AgeStyle::AsStored);
    members.strMonthlySlNo = text(13);
    return members;
}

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

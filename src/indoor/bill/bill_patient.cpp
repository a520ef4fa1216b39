// The patient typed into the bill without admission: his frame, his particulars shown with a
// stored bill, his checks and the stay the save registers for him.

#include "billed_stay_store.h"
#include "frmIndoorBill.h"

#include <core/data/patient.h>
#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <indoor/admission_store.h>
#include <platform/db/connection.h>
#include <platform/settings/clock.h>
#include <platform/ui/guard.h>

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

#include <kit/data_combo.h>
#include <kit/entry/choice_lists.h>
#include <kit/entry/save_checks.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

// The hour and the minute of a time box "HH:MM"; a part that is not a number is 0.
std::pair<int, int> timeParts(const QString &time)
{
    const auto part = [](const QString &digits) {
        bool number = false;
        const int value = digits.trimmed().toInt(&number);
        return number ? value : 0;
    };
    return {part(time.section(u':', 0, 0)), part(time.section(u':', 1, 1))};
}

// The list's entry that reads as the text (case aside, trimmed); none when it has no such entry.
void choose(QComboBox *box, const QString &text)
{
    box->setCurrentIndex(box->findText(text.trimmed(), Qt::MatchFixedString));
}

} // namespace

void frmIndoorBill::layOutTypedPatient(QWidget *patientBox)
{
    auto *inside = new QHBoxLayout(patientBox);
    for (const char16_t *name : {u"fraPatient", u"fraPatientAddress"}) {
        QFrame *part = frame(QString::fromUtf16(name));
        part->setFrameShape(QFrame::NoFrame);
        inside->addWidget(part, 1);
    }
}

void frmIndoorBill::fillPatientLists()
{
    kit::fillSalutation(control<QComboBox>(u"cboSalutation"_s));
    kit::fillPeriod(control<QComboBox>(u"cboPeriod"_s));
    kit::fillSex(control<QComboBox>(u"cboSex"_s));
}

// A new bill's patient: nothing typed, nothing chosen, the admission time now, no discharge time,
// the patient code and IPD number he is expected to get (drawn again at the save).
void frmIndoorBill::emptyTypedPatient()
{
    m_admitted = false;
    for (const char16_t *name : {u"fraPatient", u"fraPatientAddress"})
        frame(QString::fromUtf16(name))->setEnabled(true);
    for (const char16_t *name : {u"cboSalutation", u"cboPeriod", u"cboSex"})
        control<QComboBox>(QString::fromUtf16(name))->setCurrentIndex(-1);
    for (const char16_t *name : {u"txtName",
                                 u"txtFHName",
                                 u"txtAge",
                                 u"txtAdd1",
                                 u"txtAdd2",
                                 u"txtAdd3",
                                 u"txtPhoneNo",
                                 u"txtUHID",
                                 u"txtIPDTolgarth",
                                 u"txtPin",
                                 u"txtRegNo",
                                 u"mskDiscTime"})
        control<QLineEdit>(QString::fromUtf16(name))->clear();
    control<QLineEdit>(u"mskAdmTime"_s)->setText(clock::now().time().toString(u"HH:mm"_s));
    ui::guard(u"EmptyIndoorBill"_s, [this] {
        const auto cn = db::connection();
        control<QLineEdit>(u"txtCode"_s)->setText(expectedPatientCode(cn));
        control<QLineEdit>(u"txtIPDNo"_s)
            ->setText(expectedIpdNo(cn, core::globals().gstrCurrentYear));
    });
}

// The stored bill's patient from his stay; a patient admitted through an admission window shows
// read-only, since saving the bill leaves his stay alone.
void frmIndoorBill::showTypedPatient(const QString &patientCode)
{
    txtPatientCode->setText(patientCode);
    ui::guard(u"getSavedPatientDetail"_s, [&] {
        const auto cn = db::connection();
        const auto stay = billedStay(cn, patientCode);
        if (!stay)
            return;
        const core::Patient &patient = stay->patient;
        const std::pair<const char16_t *, QString> texts[] = {
            {u"txtName", patient.name},
            {u"txtFHName", patient.fhName},
            {u"txtUHID", stay->regNo},
            {u"txtRegNo", stay->regNo},
            {u"txtIPDTolgarth", stay->ipdTolgarth},
            {u"txtAge", patient.age},
            {u"txtAdd1", patient.add1},
            {u"txtAdd2", patient.add2},
            {u"txtAdd3", patient.add3},
            {u"txtPhoneNo", patient.phone},
            {u"txtCode", stay->code},
            {u"txtIPDNo", stay->ipdNo},
        };
        for (const auto &[name, text] : texts)
            control<QLineEdit>(QString::fromUtf16(name))->setText(text);
        choose(control<QComboBox>(u"cboSex"_s), core::sexEntry(patient.sex.trimmed()));
        choose(control<QComboBox>(u"cboSalutation"_s), patient.salutation);
        choose(control<QComboBox>(u"cboPeriod"_s), patient.agePeriod);
        m_admitted = admittedStay(cn, patientCode);
        for (const char16_t *name : {u"fraPatient", u"fraPatientAddress"})
            frame(QString::fromUtf16(name))->setEnabled(!m_admitted);
    });
}

bool frmIndoorBill::patientChecksPass() const
{
    return requiredChecks(kit::SaveChecks(kit::SaveChecks::Focus::First, true)).report();
}

BilledStay frmIndoorBill::typedStay() const
{
    const auto text = [this](const char16_t *name) {
        return control<QLineEdit>(QString::fromUtf16(name))->text();
    };
    const auto chosen = [this](const char16_t *name) {
        return control<QComboBox>(QString::fromUtf16(name))->currentText();
    };
    BilledStay stay;
    // A stored bill keeps its patient; a new one's gets his code at the save.
    stay.code = isLoaded() ? txtPatientCode->text() : QString();
    stay.regNo = text(u"txtUHID");
    stay.ipdTolgarth = text(u"txtIPDTolgarth");
    core::Patient &patient = stay.patient;
    patient.salutation = chosen(u"cboSalutation");
    patient.name = text(u"txtName");
    patient.fhName = text(u"txtFHName");
    patient.age = text(u"txtAge");
    patient.agePeriod = chosen(u"cboPeriod");
    patient.sex = chosen(u"cboSex").left(1).toUpper();
    patient.phone = text(u"txtPhoneNo");
    patient.add1 = text(u"txtAdd1");
    patient.add2 = text(u"txtAdd2");
    patient.add3 = text(u"txtAdd3");
    patient.pin = text(u"txtPin");
    stay.bed = dbcboBed->boundText();
    stay.date = dtpAdmDate->date();
    std::tie(stay.admHour, stay.admMinute) = timeParts(text(u"mskAdmTime"));
    std::tie(stay.discHour, stay.discMinute) = timeParts(text(u"mskDiscTime"));
    return stay;
}

} // namespace indoor

#include "bill_host.h"
#include "bill_patient.h"

#include <core/data/patient.h>
#include <core/session/globals.h>
#include <indoor/admission/admission_store.h>
#include <indoor/bill/bill_layout.h>
#include <indoor/bill/billed_stay_store.h>
#include <indoor/rooms/bed_store.h>
#include <kit/data_combo.h>
#include <kit/entry/choice_lists.h>
#include <kit/entry/patient_block.h>
#include <platform/db/connection.h>
#include <platform/settings/clock.h>
#include <platform/ui/guard.h>

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

using kit::HeaderField;
using Kind = HeaderField::Kind;
using OnClear = HeaderField::OnClear;

// A patient field typed as it stands: no capitals (the name takes them when the stay is made),
// nothing chosen in a list after the window is emptied.
HeaderField typedField(const QString &name, int maxLength = 0)
{
    HeaderField field = kit::patientField(name, maxLength);
    field.rules.upperCase = false;
    if (field.kind == Kind::List)
        field.onClear = OnClear::Empty;
    return field;
}

HeaderField besides(HeaderField field, const QString &caption = {})
{
    field.sameRow = true;
    field.caption = caption;
    return field;
}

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

QLineEdit *box(const BillHost &host, const char16_t *name)
{
    return billControl<QLineEdit>(host, QString::fromUtf16(name));
}

QComboBox *list(const BillHost &host, const char16_t *name)
{
    return billControl<QComboBox>(host, QString::fromUtf16(name));
}

// The patient's frames open to typing, or closed.
void openPatient(BillHost &host, bool open)
{
    for (const char16_t *name : {u"fraPatient", u"fraPatientAddress"})
        host.billFrame(QString::fromUtf16(name))->setEnabled(open);
}

// The stay the save registers for the patient typed.
BilledStay typedStay(const BillHost &host)
{
    const auto text = [&host](const char16_t *name) { return box(host, name)->text(); };
    const auto chosen = [&host](const char16_t *name) { return list(host, name)->currentText(); };
    BilledStay stay;
    // A stored bill keeps its patient; a new one's gets his code at the save.
    stay.code = host.billLoaded() ? text(u"txtPatientCode") : QString();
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
    stay.bed = billControl<kit::DataCombo>(host, u"dbcboBed"_s)->boundText();
    stay.date = billControl<QDateEdit>(host, u"dtpAdmDate"_s)->date();
    std::tie(stay.admHour, stay.admMinute) = timeParts(text(u"mskAdmTime"));
    std::tie(stay.discHour, stay.discMinute) = timeParts(text(u"mskDiscTime"));
    return stay;
}

// The stored bill's patient from his stay; a patient admitted through an admission window shows
// read-only, since saving the bill leaves his stay alone.
void showStay(BillHost &host, const QString &patientCode)
{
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
        box(host, name)->setText(text);
    choose(list(host, u"cboSex"), core::sexEntry(patient.sex.trimmed()));
    choose(list(host, u"cboSalutation"), patient.salutation);
    choose(list(host, u"cboPeriod"), patient.agePeriod);
    host.setPatientAdmitted(admittedStay(cn, patientCode));
    openPatient(host, !host.patientAdmitted());
}

class PatientTypedIntoTheBill final : public BillPatient
{
public:
    // His particulars, the address with the numbers he is known by, and the times of the stay,
    // which stay out of sight.
    QList<kit::HeaderFrame> frames() const override
    {
        return {
            {u"fraPatient"_s,
             {typedField(u"cboSalutation"_s),
              besides(typedField(u"txtName"_s)),
              typedField(u"txtFHName"_s),
              typedField(u"txtAge"_s),
              besides(typedField(u"cboPeriod"_s)),
              besides(typedField(u"cboSex"_s), u"Sex:"_s),
              typedField(u"txtPhoneNo"_s),
              kit::hiddenField(u"txtCode"_s),
              kit::hiddenField(u"txtIPDNo"_s),
              kit::hiddenField(u"txtPin"_s),
              kit::hiddenField(u"txtRegNo"_s)}},
            {u"fraPatientAddress"_s,
             {kit::textField(u"txtAdd1"_s, u"Address:"_s, 40),
              typedField(u"txtAdd2"_s),
              typedField(u"txtAdd3"_s),
              typedField(u"txtUHID"_s),
              typedField(u"txtIPDTolgarth"_s)}},
            {u"fraAdmissionTime"_s,
             {billHeaderField(Kind::Time, u"mskAdmTime"_s, u"Time:"_s, OnClear::Now),
              billHeaderField(Kind::Time, u"mskDiscTime"_s, u"Time:"_s)}},
        };
    }

    // No patient without a name, the first address line and the sex; spaces count as a name.
    QList<kit::RequiredField> checks() const override
    {
        QList<kit::RequiredField> required{{u"txtName"_s, u"Name cannot be blank"_s, {}, {}},
                                           {u"txtAdd1"_s, u"Address cannot be blank"_s, {}, {}},
                                           {u"cboSex"_s, u"Sex cannot be blank"_s, {}, {}}};
        for (kit::RequiredField &field : required)
            field.blanksAreText = true;
        return required;
    }

    // The patient's frame stands beside the number and the bed, one under the other, so that
    // the window keeps within the screen's height.
    QLayout *
    header(BillHost &host, QWidget *numbers, QWidget *bed, QWidget *patientBox) const override
    {
        auto *inside = new QHBoxLayout(patientBox);
        for (const char16_t *name : {u"fraPatient", u"fraPatientAddress"}) {
            QFrame *part = host.billFrame(QString::fromUtf16(name));
            part->setFrameShape(QFrame::NoFrame);
            inside->addWidget(part, 1);
        }
        auto *column = new QVBoxLayout;
        column->addWidget(numbers);
        column->addWidget(bed);
        column->addStretch();
        auto *header = new QHBoxLayout;
        header->addLayout(column);
        header->addWidget(patientBox, 1);
        return header;
    }

    QStringList boxes() const override
    {
        return {u"cboSalutation"_s,
                u"txtName"_s,
                u"txtFHName"_s,
                u"txtAge"_s,
                u"cboPeriod"_s,
                u"cboSex"_s,
                u"txtPhoneNo"_s,
                u"txtAdd1"_s,
                u"txtAdd2"_s,
                u"txtAdd3"_s,
                u"txtUHID"_s,
                u"txtIPDTolgarth"_s};
    }

    // The sex follows the salutation left.
    void connect(BillHost &host) const override
    {
        host.onLeaving(list(host, u"cboSalutation"), [&host] {
            kit::sexFromSalutation(list(host, u"cboSalutation"), list(host, u"cboSex"));
        });
    }

    void loaded(BillHost &host) const override
    {
        kit::fillSalutation(list(host, u"cboSalutation"));
        kit::fillPeriod(list(host, u"cboPeriod"));
        kit::fillSex(list(host, u"cboSex"));
        emptied(host);
    }

    QList<StayBed> beds(const QSqlDatabase &db) const override
    {
        QList<StayBed> beds;
        for (const BedChoice &bed : bedsByOccupancy(db, std::nullopt))
            beds.append({bed.code, bed.shortName});
        return beds;
    }

    void showStored(BillHost &host,
                    const QString &patientCode,
                    const std::optional<StayBed> &bed) const override
    {
        if (bed)
            billControl<kit::DataCombo>(host, u"dbcboBed"_s)->setBoundText(bed->code);
        billControl<QLineEdit>(host, u"txtPatientCode"_s)->setText(patientCode);
        ui::guard(u"getSavedPatientDetail"_s, [&] { showStay(host, patientCode); });
    }

    // A new bill's patient: nothing typed, nothing chosen, the admission time now, no discharge
    // time, the patient code and IPD number he is expected to get (drawn again at the save).
    void emptied(BillHost &host) const override
    {
        host.setPatientAdmitted(false);
        openPatient(host, true);
        for (const char16_t *name : {u"cboSalutation", u"cboPeriod", u"cboSex"})
            list(host, name)->setCurrentIndex(-1);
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
            box(host, name)->clear();
        box(host, u"mskAdmTime")->setText(clock::now().time().toString(u"HH:mm"_s));
        ui::guard(u"EmptyIndoorBill"_s, [&host] {
            const auto cn = db::connection();
            box(host, u"txtCode")->setText(expectedPatientCode(cn));
            box(host, u"txtIPDNo")->setText(expectedIpdNo(cn, core::globals().gstrCurrentYear));
        });
    }

    // A patient admitted through an admission window is not checked: the bill leaves his stay
    // alone.
    bool passes(BillHost &host) const override
    {
        return host.patientAdmitted() || host.patientChecksPass();
    }

    // The patient is registered in the bill's own transaction.
    BeforeBill beforeBill(BillHost &host, const BillSaver &saver) const override
    {
        return [stay = typedStay(host), newBill = !host.billLoaded(), saver](
                   const QSqlDatabase &db) { return writeBilledStay(db, stay, newBill, saver); };
    }

    // The patient's particulars come first in Modify, where they may be changed.
    void modifying(BillHost &host) const override
    {
        if (!host.patientAdmitted())
            list(host, u"cboSalutation")->setFocus();
    }
};

} // namespace

std::shared_ptr<const BillPatient> patientTypedIntoTheBill()
{
    return std::make_shared<PatientTypedIntoTheBill>();
}

} // namespace indoor

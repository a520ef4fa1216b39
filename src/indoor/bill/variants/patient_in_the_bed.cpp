/*
 * Takes the bill's patient from the bed picked: choosing a bed makes the host show who lies in it.
 * A stored bill goes through showStored instead, which offers the stay's own bed and reads the
 * names from the stay. Nothing about the patient is typed, so there are no checks to pass and no
 * work to do before the bill is saved.
 */
#include "bill_host.h"
#include "bill_patient.h"

#include <indoor/bill/bill_layout.h>
#include <indoor/indoor_store.h>
#include <indoor/rooms/bed_store.h>
#include <kit/data_combo.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

class PatientInTheBed final : public BillPatient
{
public:
    QList<kit::HeaderFrame> frames() const override
    {
        return {{u"fraPatient"_s,
                 {shownBillField(u"txtName"_s, u"Name:"_s),
                  shownBillField(u"txtFHName"_s, u"F/H Name:"_s)}}};
    }

    QList<kit::RequiredField> checks() const override { return {}; }

    QLayout *
    header(BillHost &host, QWidget *numbers, QWidget *bed, QWidget *patientBox) const override
    {
        QFrame *patient = host.billFrame(u"fraPatient"_s);
        (new QVBoxLayout(patientBox))->addWidget(patient);
        // Disabling the frame closes all its fields to typing at once, while code can still set
        // their text.
        patient->setEnabled(false);
        auto *header = new QHBoxLayout;
        header->addWidget(numbers);
        header->addWidget(bed);
        header->addWidget(patientBox, 1);
        return header;
    }

    QStringList boxes() const override { return {}; }

    void connect(BillHost &host) const override
    {
        // The window is the connection's context, so Qt drops the connection when the window goes.
        // The lambda holds the host by reference, so the host must last as long as the connection.
        QObject::connect(billControl<kit::DataCombo>(host, u"dbcboBed"_s),
                         &kit::DataCombo::boundChanged,
                         host.billWindow(),
                         [&host] { host.showBedPatient(); });
    }

    void loaded(BillHost &) const override {}

    QList<StayBed> beds(const QSqlDatabase &db) const override
    {
        QList<StayBed> beds;
        for (const BedChoice &bed : bedsByOccupancy(db, true))
            beds.append({bed.code, bed.shortName});
        return beds;
    }

    // The bed list offers the stay's bed alone; the names are the stay's.
    void showStored(BillHost &host,
                    const QString &patientCode,
                    const std::optional<StayBed> &bed) const override
    {
        if (bed) {
            // The bed is put in the list before its code is set, so that the combo has an entry to
            // match.
            host.offerBeds({*bed});
            billControl<kit::DataCombo>(host, u"dbcboBed"_s)->setBoundText(bed->code);
        }
        ui::guard(u"getSavedPatientDetail"_s, [&] {
            const auto names = stayPatient(db::connection(), patientCode);
            // When no stay is found, the three boxes keep what they held.
            if (!names)
                return;
            billControl<QLineEdit>(host, u"txtPatientCode"_s)->setText(patientCode);
            billControl<QLineEdit>(host, u"txtName"_s)->setText(names->name);
            billControl<QLineEdit>(host, u"txtFHName"_s)->setText(names->fhName);
        });
    }

    void emptied(BillHost &) const override {}
    bool passes(BillHost &) const override { return true; }
    BeforeBill beforeBill(BillHost &, const BillSaver &) const override { return {}; }
    void modifying(BillHost &) const override {}
};

} // namespace

std::shared_ptr<const BillPatient> patientInTheBed()
{
    return std::make_shared<PatientInTheBed>();
}

} // namespace indoor

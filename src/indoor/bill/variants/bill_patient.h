#pragma once

#include <indoor/bill/bill_store.h>
#include <kit/DocumentWindow.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QLayout;
class QWidget;

namespace indoor {

class BillHost;

// How a bill window takes its patient: his frames and checks, where they stand, the beds
// offered, how a stored bill shows him, and what the save writes for him first. One
// implementation per way the windows differ.
class BillPatient
{
public:
    virtual ~BillPatient() = default;

    // The patient's frames of the window's header, and the fields a save asks for.
    virtual QList<kit::HeaderFrame> frames() const = 0;
    virtual QList<kit::RequiredField> checks() const = 0;
    // The header: the number and date, the bed and the patient's box, laid out.
    virtual QLayout *
    header(BillHost &host, QWidget *numbers, QWidget *bed, QWidget *patientBox) const = 0;
    // The patient's boxes Tab goes through after the bed.
    virtual QStringList boxes() const = 0;
    // As the window connects its events and as it loads.
    virtual void connect(BillHost &host) const = 0;
    virtual void loaded(BillHost &host) const = 0;
    // The beds a new bill offers.
    virtual QList<StayBed> beds(const QSqlDatabase &db) const = 0;
    // The patient of a stored bill and his stay's bed.
    virtual void showStored(BillHost &host,
                            const QString &patientCode,
                            const std::optional<StayBed> &bed) const = 0;
    virtual void emptied(BillHost &host) const = 0;
    // The patient's checks at a save, after the bill's.
    virtual bool passes(BillHost &host) const = 0;
    // What the save writes first, inside its transaction; nothing for none.
    virtual BeforeBill beforeBill(BillHost &host, const BillSaver &saver) const = 0;
    // Modify began.
    virtual void modifying(BillHost &host) const = 0;
};

// The patient in the bed chosen, his names shown only; the occupied beds offered.
std::shared_ptr<const BillPatient> patientInTheBed();
// The patient typed into the bill's own frame and registered (his stay) in the bill's save;
// every bed offered.
std::shared_ptr<const BillPatient> patientTypedIntoTheBill();

} // namespace indoor

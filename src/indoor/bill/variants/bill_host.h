#pragma once

#include <indoor/bill/bill_store.h>

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QFrame;

namespace indoor {

// What the indoor bill window does when its behaviours ask: its controls and frames by name, the
// bill it shows, the routes by which it opens, and the patient's checks and state.
class BillHost
{
public:
    virtual ~BillHost() = default;

    virtual QWidget *billWindow() = 0;
    // A control of the window; null where the row's layout makes none.
    virtual QWidget *billControl(const QString &name) const = 0;
    virtual QFrame *billFrame(const QString &name) const = 0;
    // A stored bill is shown (and its save rewrites it).
    virtual bool billLoaded() const = 0;
    // The financial year of the bill shown; the window's year when none is.
    virtual QString shownBillYear() const = 0;

    // A statement's bill line: the bill of that number shown, the window closing after it.
    virtual void showStatementBill(const QString &billNo) = 0;
    // The bed map's Bill: a new bill for the patient in the bed, the number and the bed fixed and
    // the window closing after it.
    virtual void startBedBill(const QString &bedCode) = 0;

    // The patient lying in the bed chosen, shown; a bed without one leaves the patient shown.
    virtual void showBedPatient() = 0;
    // The beds the bed list offers.
    virtual void offerBeds(const QList<StayBed> &beds) = 0;

    // The checks of the patient's fields, in a box of their own, the first failed focused.
    virtual bool patientChecksPass() const = 0;
    virtual void onLeaving(QWidget *field, const std::function<void()> &handler) = 0;
    // The bill's patient came through an admission window: the bill leaves his stay alone.
    virtual bool patientAdmitted() const = 0;
    virtual void setPatientAdmitted(bool admitted) = 0;
};

// The window's control of that name and type; null when it has none.
template<typename Control>
Control *billControl(const BillHost &host, const QString &name)
{
    return qobject_cast<Control *>(host.billControl(name));
}

// The bill window's own text of a message.
QString billText(const char *text);

} // namespace indoor

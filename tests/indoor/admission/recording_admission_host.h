#pragma once

#include <core/registry/windows.h>
#include <indoor/admission/admission_host.h>

#include <QMetaType>
#include <QString>
#include <QStringList>

Q_DECLARE_METATYPE(core::OpenFor)

// Stands in for the admission window in the tests of its behaviours: records what they ask of
// it, one word a step.
class RecordingAdmissionHost final : public indoor::AdmissionHost
{
public:
    void dischargeFromBed(const core::OpenFor &) override { steps << QStringLiteral("discharge"); }
    void admitFromVisit(const core::OpenFor &) override { steps << QStringLiteral("visit"); }
    void showStayOfYear(const core::OpenFor &) override { steps << QStringLiteral("stay"); }
    void admitToBed(const core::OpenFor &) override { steps << QStringLiteral("bed"); }
    void showFoundStay(const core::OpenFor &) override { steps << QStringLiteral("found"); }
    void serveOneStay() override { steps << QStringLiteral("one stay"); }
    void emptyWardAndBed() override { steps << QStringLiteral("empty bed"); }
    QString typedRegNo() const override { return regNo; }
    void copyVisit() override { steps << QStringLiteral("copy"); }
    void startAdmission() override { steps << QStringLiteral("admit"); }
    void askForRegNo() override { steps << QStringLiteral("ask"); }

    QString regNo;
    QStringList steps;
};

// What the openers ask for: the bed map's Discharge and Admit, an outdoor desk's Admit, a patient
// search's row (its IPD number in its year), and the menu.
namespace openers {

inline core::OpenFor bedMapDischarge()
{
    core::OpenFor openFor;
    openFor.mode = core::OpenMode::Discharge;
    openFor.direct = true;
    openFor.bedCode = QStringLiteral("1");
    openFor.ipdNo = QStringLiteral("7");
    return openFor;
}

inline core::OpenFor bedMapAdmit()
{
    core::OpenFor openFor;
    openFor.direct = true;
    openFor.bedCode = QStringLiteral("1");
    return openFor;
}

inline core::OpenFor deskAdmit()
{
    core::OpenFor openFor;
    openFor.mode = core::OpenMode::Outdoor;
    openFor.documentNo = QStringLiteral("12");
    openFor.patientCode = QStringLiteral("7");
    return openFor;
}

inline core::OpenFor searchRow()
{
    core::OpenFor openFor;
    openFor.direct = true;
    openFor.ipdNo = QStringLiteral("7");
    openFor.year = QStringLiteral("2026");
    return openFor;
}

} // namespace openers

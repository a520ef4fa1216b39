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

inline core::OpenFor opener(core::OpenMode mode, bool direct, const char *bed, const char *ipdNo)
{
    core::OpenFor openFor;
    openFor.mode = mode;
    openFor.direct = direct;
    openFor.bedCode = QString::fromLatin1(bed);
    openFor.ipdNo = QString::fromLatin1(ipdNo);
    return openFor;
}

inline core::OpenFor bedMapDischarge()
{
    return opener(core::OpenMode::Discharge, true, "1", "7");
}

inline core::OpenFor bedMapAdmit()
{
    return opener(core::OpenFor().mode, true, "1", "");
}

inline core::OpenFor deskAdmit()
{
    core::OpenFor openFor = opener(core::OpenMode::Outdoor, false, "", "");
    openFor.documentNo = QStringLiteral("12");
    openFor.patientCode = QStringLiteral("7");
    return openFor;
}

inline core::OpenFor searchRow()
{
    core::OpenFor openFor = opener(core::OpenFor().mode, true, "", "7");
    openFor.year = QStringLiteral("2026");
    return openFor;
}

} // namespace openers

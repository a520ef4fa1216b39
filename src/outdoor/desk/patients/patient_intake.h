#pragma once

#include <core/registry/outdoor_rules.h>
#include <kit/DocumentWindow.h>
#include <outdoor/charge_store.h>
#include <outdoor/visit.h>

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace outdoor {

class DeskHost;
struct DeskControls;

// How the outdoor desk takes the patient and the registration (the row's core::PatientTaking):
// the boxes the patient is typed or found by, the returning patient brought by an earlier serial
// or number, and what the save makes of the registration.
class PatientIntake
{
public:
    virtual ~PatientIntake() = default;

    // The frames and mode rows of the boxes beyond the general desk's.
    virtual void describe(QList<kit::HeaderFrame> &frames, QList<kit::ModeRow> &modes) const = 0;
    // Where the desk starts a visit.
    virtual QWidget *firstBox(const DeskControls &c) const = 0;
    // After the steps of the mode's truth table.
    virtual void afterMode(DeskHost &desk, int mode) const = 0;
    // As the old serial's box is left, no patient found yet (txtYear_LostFocus).
    virtual void oldSerialLeft(DeskHost &desk) const = 0;
    // The returning patient of the old serial's box, copied for a new visit (FindPatient).
    virtual void findPatient(DeskHost &desk) const = 0;
    // As the registration number's box is left; `entered` is its text as it was entered.
    virtual void registrationNoLeft(DeskHost &desk, const QString &entered) const = 0;
    // The check of the patient's own number (txtRegNo) as its box is left.
    virtual bool regNoLeft(DeskHost &desk) const = 0;
    // What the save makes of the registration.
    virtual void saveRules(SaveRules &rules) const = 0;
};

std::unique_ptr<PatientIntake> makePatientIntake(core::PatientTaking taking);

// The implementations, one a way of taking the patient.
std::unique_ptr<PatientIntake> registeredPatients();
std::unique_ptr<PatientIntake> registrationLookUpPatients();
std::unique_ptr<PatientIntake> typedVisitPatients();
std::unique_ptr<PatientIntake> unregisteredPatients();
std::unique_ptr<PatientIntake> yearlyNumberPatients();
std::unique_ptr<PatientIntake> typedNumberPatients();
std::unique_ptr<PatientIntake> consultationPatients();

} // namespace outdoor

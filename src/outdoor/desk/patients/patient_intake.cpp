/*
 * Turns the desk's patient-taking setting into the object that carries it out, a new one owned by
 * the caller on each call.
 */
#include "patient_intake.h"

namespace outdoor {

std::unique_ptr<PatientIntake> makePatientIntake(core::PatientTaking taking)
{
    using core::PatientTaking;
    switch (taking) {
    case PatientTaking::RegistrationLookUp:
        return registrationLookUpPatients();
    case PatientTaking::TypedVisit:
        return typedVisitPatients();
    case PatientTaking::Unregistered:
        return unregisteredPatients();
    case PatientTaking::YearlyNumber:
        return yearlyNumberPatients();
    case PatientTaking::TypedNumber:
        return typedNumberPatients();
    case PatientTaking::Consultation:
        return consultationPatients();
    // Leaves the switch for the general desk's return below, which also takes a value that matches
    // no case.
    case PatientTaking::Registered:
        break;
    }
    return registeredPatients();
}

} // namespace outdoor

// The lab's cash receipt desk (core::PatientTaking::RegistrationLookUp): the registration number
// typed fills the patient only into an empty name and links the visit, in any mode; a returning
// patient is copied with the age period the box shows, as at every desk but the general one; the
// save registers nobody.
#include "registered_patients.h"

#include <kit/entry/patient_block.h>
#include <outdoor/desk/desk_host.h>
#include <platform/db/connection.h>

#include <QLineEdit>

using namespace platform;

namespace outdoor {

namespace {

class RegistrationLookUpPatients final : public RegisteredPatients
{
public:
    void afterMode(DeskHost &, int) const override {}
    void registrationNoLeft(DeskHost &desk, const QString &) const override
    {
        desk.controls().block->lookUpRegistration(db::connection());
    }
    void saveRules(SaveRules &rules) const override { rules.registersPatient = false; }

protected:
    // The monthly serial shown is the one the new visit expects.
    void copied(DeskHost &desk, const StoredVisit &) const override
    {
        desk.controls().txtMonth->clear();
    }
};

} // namespace

std::unique_ptr<PatientIntake> registrationLookUpPatients()
{
    return std::make_unique<RegistrationLookUpPatients>();
}

} // namespace outdoor

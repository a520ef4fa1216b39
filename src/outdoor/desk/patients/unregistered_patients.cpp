// The edition-7 desk (core::PatientTaking::Unregistered): a returning patient is copied from the
// first visit of the earlier serial typed, as at the general desk, but the save registers nobody.
#include "registered_patients.h"

namespace outdoor {

namespace {

class UnregisteredPatients final : public RegisteredPatients
{
public:
    void saveRules(SaveRules &rules) const override { rules.registersPatient = false; }
};

} // namespace

std::unique_ptr<PatientIntake> unregisteredPatients()
{
    return std::make_unique<UnregisteredPatients>();
}

} // namespace outdoor

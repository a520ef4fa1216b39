/*
 * Leaves the patient's details to be typed: asking for a visit gives an empty answer without
 * touching the database, and a stay not found leads straight to starting the admission.
 */
#include "admission_host.h"
#include "admitted_patient.h"

namespace indoor {

namespace {

class PatientAsTyped final : public AdmittedPatient
{
public:
    OutdoorPatient
    visit(const QSqlDatabase &, const QString &, const QString &, const QString &) const override
    {
        return {};
    }

    void missed(AdmissionHost &window) const override { window.startAdmission(); }
};

} // namespace

std::shared_ptr<const AdmittedPatient> patientAsTyped()
{
    return std::make_shared<PatientAsTyped>();
}

} // namespace indoor

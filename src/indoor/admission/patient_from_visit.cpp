#include "admission_screen.h"
#include "admitted_patient.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>

namespace indoor {

namespace {

class PatientFromVisit final : public AdmittedPatient
{
public:
    OutdoorPatient visit(const QSqlDatabase &db,
                         const QString &regNo,
                         const QString &year,
                         const QString &patientCode) const override
    {
        return outdoorPatient(db, regNo, year, patientCode);
    }

    void missed(AdmissionScreen &screen) const override
    {
        if (!screen.typedRegNo().trimmed().isEmpty()) {
            screen.copyVisit();
            screen.startAdmission();
        } else if (core::currentEdition().lookUpAdmitsWithoutRegNo
                   || core::globals().gblnAdmitPatientDirect) {
            screen.startAdmission();
        } else {
            screen.askForRegNo();
        }
    }
};

} // namespace

std::shared_ptr<const AdmittedPatient> patientFromVisit()
{
    return std::make_shared<PatientFromVisit>();
}

} // namespace indoor

/*
 * Supplies an admission window with patients taken from earlier outdoor visits. One method reads
 * the visit; the other decides how a miss continues, through calls back into the window. The
 * object keeps no state of its own.
 */
#include "admission_host.h"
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

    void missed(AdmissionHost &window) const override
    {
        // Blanks alone count as no number. Without one, either switch is enough to begin the
        // admission, and no visit is copied.
        if (!window.typedRegNo().trimmed().isEmpty()) {
            window.copyVisit();
            window.startAdmission();
        } else if (core::currentEdition().lookUpAdmitsWithoutRegNo
                   || core::globals().gblnAdmitPatientDirect) {
            window.startAdmission();
        } else {
            window.askForRegNo();
        }
    }
};

} // namespace

std::shared_ptr<const AdmittedPatient> patientFromVisit()
{
    return std::make_shared<PatientFromVisit>();
}

} // namespace indoor

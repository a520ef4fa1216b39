/*
 * Fills an admission from the latest outdoor visit of a registration number and year. When no stay
 * is found, missed has the window copy the visit, and the window calls back into visit to get it.
 */
#include "admission_host.h"
#include "admitted_patient.h"

namespace indoor {

namespace {

class PatientFromLatestVisit final : public AdmittedPatient
{
public:
    OutdoorPatient visit(const QSqlDatabase &db,
                         const QString &regNo,
                         const QString &year,
                         const QString &) const override
    {
        OutdoorPatient found;
        found.visit = latestVisitOfRegistration(db, regNo, year);
        return found;
    }

    void missed(AdmissionHost &window) const override
    {
        // Without a registration number the copy is skipped, since its look-up could only tell the
        // user that no visit was found.
        if (!window.typedRegNo().trimmed().isEmpty())
            window.copyVisit();
        window.startAdmission();
    }
};

} // namespace

std::shared_ptr<const AdmittedPatient> patientFromLatestVisit()
{
    return std::make_shared<PatientFromLatestVisit>();
}

} // namespace indoor

#pragma once

#include "admission_store.h"

#include <memory>

namespace indoor {

class AdmissionHost;

// How an admission window takes the patient it admits: what a registration number brings from
// the outdoor visits, and what begins when a look-up finds no stay. One implementation per way
// the windows differ.
class AdmittedPatient
{
public:
    virtual ~AdmittedPatient() = default;

    // What the registration number brings of the year's outdoor visits; `patientCode` is the
    // code an outdoor desk gave.
    virtual OutdoorPatient visit(const QSqlDatabase &db,
                                 const QString &regNo,
                                 const QString &year,
                                 const QString &patientCode) const = 0;
    // A look-up of the numbers typed found no stay.
    virtual void missed(AdmissionHost &window) const = 0;
};

// The outdoor visit of that yearly serial number, with the consultant of its patient; without a
// registration number the edition decides whether an admission begins.
std::shared_ptr<const AdmittedPatient> patientFromVisit();
// The latest outdoor visit of that registration number (the edition-12 desk's); an admission
// begins with or without one.
std::shared_ptr<const AdmittedPatient> patientFromLatestVisit();
// Typed in: nothing is brought, and an admission begins.
std::shared_ptr<const AdmittedPatient> patientAsTyped();

} // namespace indoor

#include "registration_store.h"

#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

std::optional<Registered> registrationByNumber(const QSqlDatabase &db,
                                               const QString &registrationNo)
{
    // The look-up fills the name, age, sex, F/H name and address; phone and nationality are
    // typed again.
    PatientColumns columns = outdoorPatientColumns();
    columns.phone.clear();
    columns.nationality.clear();
    auto row = db::run(db,
                       u"SELECT Code, "_s + patientSelectList(columns)
                           + u" FROM Registration WHERE RegistrationNo = ? ORDER BY Code"_s,
                       {registrationNo});
    if (!row.next())
        return std::nullopt;
    Registered found;
    found.code = db::text(row, u"Code"_s);
    found.patient = readPatient(row, columns);
    found.patient.sex = found.patient.sex == u"F" ? u"Female"_s : u"Male"_s;
    return found;
}

} // namespace core

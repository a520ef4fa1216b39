#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace core {

// The admission of the patient lying in a bed: the Indoor row of the bed whose discharge date
// is still empty.
struct BedPatient
{
    QString Code;
    QString IPDNo;
    QString Year;
};

// Nothing for a blank bed code (without reading) or a bed without an open admission.
std::optional<BedPatient> openBedPatient(const QSqlDatabase &db, const QString &bedCode);

} // namespace core

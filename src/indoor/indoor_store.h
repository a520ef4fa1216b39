#pragma once

#include <core/data/patient.h>

#include <QSqlDatabase>
#include <QString>

#include <optional>

// Reads of the stay record (Indoor) shared by the indoor windows.
namespace indoor {

// The patient of a stay; nothing when there is no such stay.
std::optional<core::Patient> stayPatient(const QSqlDatabase &db, const QString &patientCode);

} // namespace indoor

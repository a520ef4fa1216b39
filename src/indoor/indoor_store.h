#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

// Reads of the stay record (Indoor) shared by the indoor windows.
namespace indoor {

struct PatientNames
{
    QString name;
    QString fhName;
};

// The name and father's or husband's name of a stay; nothing when there is no such stay.
std::optional<PatientNames> patientNames(const QSqlDatabase &db, const QString &patientCode);

} // namespace indoor

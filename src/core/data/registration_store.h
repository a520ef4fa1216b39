#pragma once

#include "patient.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace core {

// The registration whose number is exactly the text given, with its patient: the name, age,
// sex ("Female" when stored as exactly "F", "Male" otherwise), F/H name and address.
struct Registered
{
    QString code;
    Patient patient;
};
std::optional<Registered> registrationByNumber(const QSqlDatabase &db,
                                               const QString &registrationNo);

} // namespace core

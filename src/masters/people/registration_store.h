#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace masters {

// What the registration master's search looks for: each text given (blanks alone count as none)
// must stand somewhere in its column, case ignored.
struct RegistrationSearch
{
    QString name;
    QString fhName;
    QString phone;
    QString aadhar;
};

// A registration found, as the result grid shows it.
struct RegistrationFound
{
    QString registrationNo;
    QString name;
    QString fhName;
    QString phone;
    QString aadhar;
    QString address; // the three lines joined by single blanks
    QString code;
};

// Every registration that meets the search, by name, then by father's or husband's name.
QList<RegistrationFound> searchRegistrations(const QSqlDatabase &db,
                                             const RegistrationSearch &search);

// Whether a registration other than the one coded ownCode (by its number; none when empty)
// bears the ID.
bool registrationIdTaken(const QSqlDatabase &db, const QString &id, const QString &ownCode);

} // namespace masters

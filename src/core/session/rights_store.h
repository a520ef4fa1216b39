#pragma once

#include "rights.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The SQL of the rights: the facility list, a user's rows of UserRights and UserRightsOther,
// the users the rights editor lists, and the editor's save.
namespace core {

struct FacilityRow
{
    QString Code;
    QString Name;
    bool Report = false;
    bool ViewF = false;
    bool AddF = false;
    bool EditF = false;
    bool DeleteF = false;

    bool offers(Right right) const;
};

// Every Facility row in SerialNo order.
QList<FacilityRow> readFacilities(const QSqlDatabase &db);

// The user's row for one code; nothing when the user has none.
std::optional<FacilityRights>
readFacilityRights(const QSqlDatabase &db, const QString &userCode, const QString &facilityCode);
// All of the user's rows by facility code.
QHash<QString, FacilityRights> readUserRights(const QSqlDatabase &db, const QString &userCode);
// The user's first UserRightsOther row; all No when there is none.
OtherRights readOtherRights(const QSqlDatabase &db, const QString &userCode);

struct RightsUser
{
    QString code;
    QString name;
};

// The users whose rights can be edited: every user but those whose code has the numeric value 0
// (the built-in user), by Name.
QList<RightsUser> readRightsUsers(const QSqlDatabase &db);

struct FacilityGrant
{
    QString facilityCode;
    FacilityRights rights;
};

// For every grant the user's row of that code is updated, or added when missing. Nothing is
// deleted, so rows of codes not among the grants stay as they were. Joins the caller's
// transaction.
void saveFacilityRights(const QSqlDatabase &db,
                        const QString &userCode,
                        const QList<FacilityGrant> &grants);
// The user's UserRightsOther row is updated, or added when missing.
void saveOtherRights(const QSqlDatabase &db, const QString &userCode, const OtherRights &other);
// The rights editor's save: both of the above in one transaction.
void saveUserRights(const QSqlDatabase &db,
                    const QString &userCode,
                    const QList<FacilityGrant> &grants,
                    const OtherRights &other);

} // namespace core

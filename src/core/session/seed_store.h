#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The rows a new installation ships with, as they are written.
namespace core {

// A facility code with the rights it offers (view, add, edit, delete).
struct SeedFacility
{
    QString code;
    int serialNo = 0;
    QString name;
    bool report = false;
    bool offers[4] = {};
};

// The facilities in order, each with every right it offers held by the user.
void insertFacilities(const QSqlDatabase &db,
                      const QList<SeedFacility> &facilities,
                      const QString &holder);
// The user's rights beyond the facilities, every one granted.
void insertEveryOtherRight(const QSqlDatabase &db, const QString &userCode);

struct SeedUser
{
    QString code;
    QString name;
    QString login;
    QString passwordHash;
};
void insertSeedUser(const QSqlDatabase &db, const SeedUser &user);

void insertSeedCompany(const QSqlDatabase &db, int edition, const QString &name);

// A financial year's label and its first and last days, as their stored texts.
struct SeedYear
{
    QString label;
    QString startDay, startMonth, startYear;
    QString endDay, endMonth, endYear;
};
void insertSeedYear(const QSqlDatabase &db, const SeedYear &year);

struct SeedCode
{
    QString code;
    QString name;
};
// The OPD units, each on the day of its number.
void insertUnits(const QSqlDatabase &db, int count);
void insertBanks(const QSqlDatabase &db, const QList<SeedCode> &banks);
void insertSexes(const QSqlDatabase &db, const QList<SeedCode> &sexes);

// An item of the questionnaire: its code, text, place in the list and the marks of its four
// answers.
struct SeedQuestion
{
    QString code;
    QString name;
    int serialNo = 0;
    int marks[4] = {};
};
void insertQuestions(const QSqlDatabase &db, const QList<SeedQuestion> &questions);

} // namespace core

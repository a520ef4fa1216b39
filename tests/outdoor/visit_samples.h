#pragma once

#include <outdoor/visit.h>
#include <outdoor/visit_store.h>

#include <QSqlDatabase>
#include <QStringList>

// Visits as a desk would hand them to the save, and a clerk who saves many of them, for the
// outdoor tests and the workstation program they start.
namespace samples {

// A patient's first visit, with a line of every kind the desk makes and an empty row.
outdoor::Visit firstVisit(const QString &name, const QDate &date = QDate(2026, 6, 15));
// The same patient's next visit, continuing an earlier save.
outdoor::Visit laterVisit(const outdoor::SaveResult &earlier, const QString &name);

// One visit a clerk stored as new, in the plain or the lab tables.
struct SavedVisit
{
    bool lab = false;
    QString patientCode;
    QString snoYear;
    QString registrationNo; // drawn with the visit, or empty
};

// Saves `count` visits one after another as one clerk: new patients, returning patients, lab
// visits and modifications of the clerk's own visits; at the lab's cash desk (cashDesk), new and
// returning patients in the plain tables by that desk's rules. Returns the visits stored as new.
QList<SavedVisit>
runClerk(const QSqlDatabase &db, const outdoor::SaveStamp &stamp, int count, bool cashDesk = false);

// The same at a desk of one table set and its save rules (the consultation desk, the dental
// desk): new and returning patients and modifications. Returns the visits stored as new.
QList<SavedVisit> runDeskClerk(const QSqlDatabase &db,
                               const outdoor::SaveStamp &stamp,
                               int count,
                               const outdoor::VisitTables &tables,
                               const outdoor::SaveRules &rules);

// The columns of every row the query gives, joined by '|'.
QStringList rows(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {});

// Adds a user who can hold a place in the saving queue.
void addUser(const QSqlDatabase &db, const QString &code);

// What is wrong with the stored visits of a table set: a number given twice, a visit without
// its header or lines, lines or a header without their visit, a link to no registration or no
// first visit (a visit without a registration links none). Where the rules number patients by
// year: a number of the year given to two new patients, or a returning patient's visit under
// another number than the first visit's. Empty when all is sound.
QStringList faults(const QSqlDatabase &db,
                   const outdoor::VisitTables &tables,
                   const outdoor::SaveRules &rules = {});

} // namespace samples

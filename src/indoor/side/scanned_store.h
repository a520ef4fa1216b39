#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// Scanned papers of a patient's outdoor visits (ScannedDocument) and the copies of their
// pictures in the home folder's PICTURES folder.
namespace indoor {

struct ScannedDocumentRow
{
    qint64 scannedId = 0;
    QString visitCode;
    QString heading;
    QString filePath; // as stored: "\PICTURES\" and the file name
    QString date;     // "DD/MM/YYYY"
};

// The documents of every visit of the patient whose first visit is given: the newest visit
// first, within a visit the latest document date first, equal dates by number.
QList<ScannedDocumentRow> scannedDocuments(const QSqlDatabase &db, const QString &firstVisitCode);

// The registration number of the visit's patient; empty when the visit has none.
QString visitRegistrationNo(const QSqlDatabase &db, const QString &visitCode);

struct ScannedDocument
{
    qint64 scannedId = 0; // the row Update rewrites; drawn when a new one is saved
    QString visitCode;
    QString heading;
    QString filePath;
    QDate date;
    QString userName;
    QString userCode;
    QString financialYear;
};

// Saves a new document under the next number, drawn inside its transaction; returns it.
qint64 saveScannedDocument(const QSqlDatabase &db, const ScannedDocument &document);
// Rewrites the document numbered scannedId, in one statement; false when there is no such row.
// The document stays with the visit it was saved for (visitCode is not written).
bool updateScannedDocument(const QSqlDatabase &db, const ScannedDocument &document);

// The stored form of a copy's place: "\PICTURES\" and its name.
QString storedPicturePath(const QString &fileName);
// Where a stored place lies on this system: its file name in the PICTURES folder, whatever
// the separators; empty when it names no file there (a name that would leave the folder).
QString resolvedPicturePath(const QString &storedPath);

// The name of a new copy: the registration number with only letters, digits, '-' and '_' kept,
// "_", the moment "yyyyMMddhhmmss" and ".jpg".
QString pictureFileName(const QString &registrationNo, const QDateTime &moment);

// Copies the picked file into the PICTURES folder under the name, or, when a copy of that name
// is there already, under the name with "_2", "_3" ... before ".jpg" (a bounded number of
// tries); never over an existing file. Returns the name used; nothing when it could not copy
// (the reason in `error`).
std::optional<QString> copyPicture(const QString &source, const QString &fileName, QString *error);

} // namespace indoor

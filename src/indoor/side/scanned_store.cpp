/*
 * Keeps the records of scanned papers in the database and their picture files in the PICTURES
 * folder. A new picture gets its name from pictureFileName, is copied by copyPicture, which may
 * alter that name, and the name returned goes through storedPicturePath into the record.
 * resolvedPicturePath turns the stored text back into a place on this system. The database
 * functions never touch the files, so copying and saving are separate steps for the caller.
 */
#include "scanned_store.h"

#include <core/text/date_parts.h>
#include <platform/db/query.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>
#include <platform/settings/home.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

constexpr int pictureNameTries = 100;

// The first attempt keeps the name; later ones put the number before the extension: attempt 2
// turns 12_20240305101530.jpg into 12_20240305101530_2.jpg.
QString withSuffix(const QString &fileName, int attempt)
{
    if (attempt == 1)
        return fileName;
    const QFileInfo info(fileName);
    return info.completeBaseName() + u'_' + QString::number(attempt) + u'.' + info.suffix();
}

} // namespace

QList<ScannedDocumentRow> scannedDocuments(const QSqlDatabase &db, const QString &firstVisitCode)
{
    // OldPatientCode ties each visit to the patient's first one. Visits with a blank code are left
    // out, as they would match documents that have a blank code too. A visit without documents
    // gives no row.
    auto query =
        db::run(db,
                u"SELECT d.ScannedID, d.PatientCode, d.DocumentHeading, d.DocumentFilePath,"
                " d.DateDay, d.DateMonth, d.DateYear FROM OutDoorProc p"
                " JOIN ScannedDocument d ON d.PatientCode = p.PatientCode"
                " WHERE p.OldPatientCode = ? AND TRIM(p.PatientCode) <> ''"
                " ORDER BY p.Year || p.Month || p.Day DESC, p.PatientCode,"
                " d.DateYear || d.DateMonth || d.DateDay DESC, d.ScannedID"_s,
                {firstVisitCode});
    QList<ScannedDocumentRow> rows;
    while (query.next()) {
        rows.append({db::integer(query, 0),
                     db::text(query, 1),
                     db::text(query, 2),
                     db::text(query, 3),
                     db::text(query, 4) + u'/' + db::text(query, 5) + u'/' + db::text(query, 6)});
    }
    return rows;
}

QString visitRegistrationNo(const QSqlDatabase &db, const QString &visitCode)
{
    const auto number = db::scalar(db,
                                   u"SELECT r.RegistrationNo FROM OutDoor o JOIN Registration r"
                                   " ON r.Code = o.RegNo WHERE o.PatientCode = ?"_s,
                                   {visitCode});
    return number ? number->toString() : QString();
}

namespace {

// Every column but the key and the visit, which a document keeps from its first save.
QVariantList documentValues(const ScannedDocument &document)
{
    // The order of these values must match the column lists of both the INSERT and the UPDATE,
    // which bind them by position.
    const core::DateParts date = core::dateParts(document.date);
    return {document.heading,
            document.filePath,
            date.day,
            date.month,
            date.year,
            document.userName,
            document.userCode,
            document.financialYear};
}

} // namespace

qint64 saveScannedDocument(const QSqlDatabase &db, const ScannedDocument &document)
{
    // ScannedID is unique, so two workstations drawing the same number collide. The retry runs the
    // whole block again, with a fresh transaction and a newly drawn number.
    return db::retryOnDuplicate([&] {
        db::Transaction transaction(db);
        const qint64 id = db::nextSerial(db, u"ScannedDocument"_s, u"ScannedID"_s);
        db::run(db,
                u"INSERT INTO ScannedDocument (ScannedID, PatientCode, DocumentHeading,"
                " DocumentFilePath, DateDay, DateMonth, DateYear, UserName, UserCode, FYear)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                QVariantList{id, document.visitCode} + documentValues(document));
        transaction.commit();
        return id;
    });
}

bool updateScannedDocument(const QSqlDatabase &db, const ScannedDocument &document)
{
    db::Transaction transaction(db);
    // The number comes last because its placeholder stands in the WHERE clause, after all the
    // assigned columns.
    auto query = db::run(db,
                         u"UPDATE ScannedDocument SET DocumentHeading = ?,"
                         " DocumentFilePath = ?, DateDay = ?, DateMonth = ?, DateYear = ?,"
                         " UserName = ?, UserCode = ?, FYear = ? WHERE ScannedID = ?"_s,
                         documentValues(document) + QVariantList{document.scannedId});
    const bool found = query.numRowsAffected() > 0;
    transaction.commit();
    return found;
}

QString storedPicturePath(const QString &fileName)
{
    return u"\\PICTURES\\"_s + fileName;
}

QString resolvedPicturePath(const QString &storedPath)
{
    // Only the last part of the path counts: "\PICTURES\a.jpg" and "C:/scans/a.jpg" both lead to
    // a.jpg in the present PICTURES folder. Backslashes are turned first, since they do not
    // separate folders on every system.
    QString name = storedPath.trimmed();
    name.replace(u'\\', u'/');
    name = name.section(u'/', -1);
    // A path ending in a separator leaves an empty name, and the dot names mean folders, not
    // files.
    if (name.isEmpty() || name == u"." || name == u"..")
        return {};
    return QDir(settings::picturesPath()).filePath(name);
}

QString pictureFileName(const QString &registrationNo, const QDateTime &moment)
{
    // Separators must not reach the file name: "IP/12-A" becomes "IP12-A". An empty number still
    // gives a usable name, starting with the underscore.
    QString safe;
    for (const QChar c : registrationNo) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
            || c == u'-' || c == u'_')
            safe.append(c);
    }
    return safe + u'_' + moment.toString(u"yyyyMMddHHmmss"_s) + u".jpg"_s;
}

std::optional<QString> copyPicture(const QString &source, const QString &fileName, QString *error)
{
    const QDir folder(settings::picturesPath());
    if (!settings::makePrivateFolder(folder.path())) {
        *error = QObject::tr("The folder %1 cannot be made.").arg(folder.path());
        return std::nullopt;
    }
    if (!QFileInfo(source).isFile()) {
        *error = QObject::tr("The file %1 is not there.").arg(source);
        return std::nullopt;
    }
    // Each round tries the next name until one is free. QFile::copy does not overwrite, so a file
    // that appears between the test and the copy is kept, and the loop moves on to another name.
    for (int attempt = 1; attempt <= pictureNameTries; ++attempt) {
        const QString name = withSuffix(fileName, attempt);
        const QString target = folder.filePath(name);
        if (QFileInfo::exists(target))
            continue;
        QFile file(source);
        if (file.copy(target)) {
            settings::makePrivateFile(target); // the copy holds patient data
            // The name may carry a suffix, so the caller must store this one and not the name it
            // asked for.
            return name;
        }
        if (!QFileInfo::exists(target)) { // not taken meanwhile: the copy itself failed
            *error = file.errorString();
            return std::nullopt;
        }
    }
    *error = QObject::tr("Too many copies named %1 already.").arg(fileName);
    return std::nullopt;
}

} // namespace indoor

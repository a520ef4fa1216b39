#pragma once

#include <QString>

namespace core {

// What a stored document is found again by: its key (a patient or document code, when it has
// one), its number and its financial year.
struct DocumentKey
{
    QString code;
    QString number;
    QString year;

    bool operator==(const DocumentKey &) const = default;
};

// The document's key in the versions of stored documents (platform/db/versions.h): its code,
// number and year as loaded, apart.
QString versionKey(const DocumentKey &key);

// What a modify says when another workstation changed or removed the document after it was
// loaded here: the document named ("visit").
QString documentChangedText(const QString &document);
// The same for a delete.
QString documentNotDeletedText(const QString &document);

// What a modify save says when its document is no longer stored under the key it was loaded
// with (another workstation removed or renumbered it): the document named ("receipt").
QString documentGoneText(const QString &document);

} // namespace core

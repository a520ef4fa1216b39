/*
 * Makes the key a stored document's version is kept under, and the messages shown when the stored
 * document is no longer the one that was loaded.
 */
#include "document_key.h"

#include <QCoreApplication>
#include <QStringList>

namespace core {

QString versionKey(const DocumentKey &key)
{
    // The separator keeps the parts apart: number "12" with year "3" and number "1" with year "23"
    // would otherwise both end in "123". An empty part still leaves its separator, so the
    // positions hold.
    return QStringList{key.code, key.number, key.year}.join(QChar(0x1f));
}

QString documentChangedText(const QString &document)
{
    // The name is filled in after translation, because the text with its %1 is what the
    // translation is looked up by.
    return QCoreApplication::translate("core",
                                       "This %1 is no longer stored as it was loaded: another "
                                       "workstation changed or removed it since. It was not "
                                       "saved; nothing was written. Load it again to see it as "
                                       "it is stored now.")
        .arg(document);
}

QString documentNotDeletedText(const QString &document)
{
    return QCoreApplication::translate("core",
                                       "This %1 is no longer stored as it was loaded: another "
                                       "workstation changed or removed it since. It was not "
                                       "deleted; nothing was written. Load it again to see it as "
                                       "it is stored now.")
        .arg(document);
}

QString documentGoneText(const QString &document)
{
    return QCoreApplication::translate("core",
                                       "This %1 is no longer stored as it was loaded: another "
                                       "workstation changed or removed it. It was not saved; "
                                       "nothing was written.")
        .arg(document);
}

} // namespace core

#include "document_key.h"

#include <QCoreApplication>

namespace core {

QString documentGoneText(const QString &document)
{
    return QCoreApplication::translate("core",
                                       "This %1 is no longer stored as it was loaded: another "
                                       "workstation changed or removed it. It was not saved; "
                                       "nothing was written.")
        .arg(document);
}

} // namespace core

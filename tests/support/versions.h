#pragma once

#include <core/data/document_key.h>

#include <QSqlDatabase>
#include <QString>

namespace kit {
class LoadedVersion;
}

// A workstation's window over a stored document, played without the window: the document read
// with its version, and a save over it.
namespace support {

void readDocument(kit::LoadedVersion &version,
                  const QSqlDatabase &db,
                  const QString &table,
                  const core::DocumentKey &key);

// What a save of the one statement over the document as it was read says: `refusal` when
// another workstation changed the document since, else nothing (the statement written).
QString refusalOfWriteOver(kit::LoadedVersion &version,
                           const QSqlDatabase &db,
                           const QString &table,
                           const QString &refusal,
                           const QString &sql);

} // namespace support

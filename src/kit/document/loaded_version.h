#pragma once

#include <core/data/document_key.h>
#include <platform/db/versions.h>

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

namespace kit {

// The version of the document a window loaded, and the one rule of the writes over it: a modify
// or a delete writes only over the version it loaded. The version is the versions' counter as it
// stood before the document was read (platform/db/versions.h), and every write over the document
// claims it for the write's commit; when another workstation changed or deleted the document
// since it was read, the commit is refused with the changed text and nothing is written. `table`
// names the documents' table, `db` the connection the window reads and writes on.
class LoadedVersion
{
public:
    LoadedVersion();

    // Before a stored document is read: the versions counter as it stands.
    void reading(const QSqlDatabase &db);
    // The document read (nothing when none was found), at the version reading() read. The
    // document this window itself just wrote, shown again without being read, keeps the version
    // its write gave it; a new one it saved, the counter as its save's commit left it. Nothing
    // found leaves the counter read to the next document.
    void loaded(const QSqlDatabase &db,
                const QString &table,
                const std::optional<core::DocumentKey> &key);
    // Runs `write` (which commits its own transaction) over the loaded document, whose version is
    // claimed for that commit. Without a loaded document the write just runs. A write whose
    // commit's outcome never came back (the connection lost while committing) may have been kept:
    // the next write reads the version stored again and writes over it when this window's own
    // write gave it (its claim's mark is stored beside it), so that this window's own change does
    // not refuse it; another workstation's change, before or after, is refused as ever.
    void writeOver(const QSqlDatabase &db,
                   const QString &table,
                   const QString &changedText,
                   const std::function<void()> &write);
    // The same for a write that deletes the document: a save over it afterwards is refused.
    void deleteOver(const QSqlDatabase &db,
                    const QString &table,
                    const QString &changedText,
                    const std::function<void()> &remove);

private:
    std::optional<platform::db::CounterRead> m_counterBefore;
    std::optional<core::DocumentKey> m_key;
    qint64 m_version = 0;
    bool m_written = false;        // by this window, since the document was loaded
    bool m_outcomeUnknown = false; // of the last write over it
    const platform::db::CounterAtCommit *m_newDocument = nullptr; // while a new one is written
    QString m_mark; // this window's, beside the versions its writes gave
};

} // namespace kit

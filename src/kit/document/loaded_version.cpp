#include "loaded_version.h"

#include <platform/db/error.h>
#include <platform/db/versions.h>

#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <utility>

using namespace platform;

namespace kit {

LoadedVersion::LoadedVersion()
    : m_mark(QString::number(QRandomGenerator::system()->generate64(), 36))
{}

void LoadedVersion::reading(const QSqlDatabase &db)
{
    m_counterBefore.emplace(db);
}

void LoadedVersion::loaded(const QSqlDatabase &db,
                           const QString &table,
                           const std::optional<core::DocumentKey> &key)
{
    if (!key) { // a read that found nothing yet (the counter read before it still counts)
        m_key.reset();
        m_version = 0;
        m_written = false;
        m_outcomeUnknown = false;
        return;
    }
    std::optional<db::CounterRead> counterBefore = std::exchange(m_counterBefore, std::nullopt);
    if (std::exchange(m_written, false) && m_key == key && !counterBefore)
        return; // shown again after this window's own write, not read again
    m_key = key;
    m_outcomeUnknown = false;
    if (counterBefore) {
        m_version = counterBefore->value(db);
        return;
    }
    // A new document this window saved: the counter as its save's commit left it.
    if (m_newDocument && m_newDocument->value() >= 0) {
        m_version = m_newDocument->value();
        return;
    }
    m_version = -1; // until it is read: a failed read lets no save over the document through
    Q_ASSERT(!table.isEmpty());
    m_version = db::documentVersion(db, table, core::versionKey(*key));
}

void LoadedVersion::writeOver(const QSqlDatabase &db,
                              const QString &table,
                              const QString &changedText,
                              const std::function<void()> &write)
{
    m_counterBefore.reset();
    if (!m_key) { // a new document, which the window may show (setLoaded) once it is written
        const db::CounterAtCommit counter(db);
        m_newDocument = &counter;
        const auto written = qScopeGuard([this] { m_newDocument = nullptr; });
        write();
        return;
    }
    const core::DocumentKey claimed = *m_key;
    // The last write's outcome never came back: what is stored may be this window's own (read
    // until a read succeeds), known by the mark its claim left beside the version.
    if (m_outcomeUnknown && m_version >= 0)
        m_version =
            std::max(m_version, db::versionWrittenBy(db, table, core::versionKey(claimed), m_mark));
    m_outcomeUnknown = false;
    const db::VersionClaim claim(
        db, table, core::versionKey(claimed), m_version, changedText, m_mark);
    try {
        write(); // which may show the document written (setLoaded); a refused one wrote nothing
    } catch (const db::Error &error) {
        m_outcomeUnknown = error.mayHaveCommitted();
        throw;
    }
    if (claim.taken() && m_key == claimed) {
        m_version = claim.version();
        m_written = true;
    }
}

void LoadedVersion::deleteOver(const QSqlDatabase &db,
                               const QString &table,
                               const QString &changedText,
                               const std::function<void()> &remove)
{
    writeOver(db, table, changedText, remove);
    if (m_key)
        m_version = -1;
}

} // namespace kit

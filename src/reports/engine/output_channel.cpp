#include "output_channel.h"

#include <platform/print/character_table.h>
#include <platform/print/printer.h>
#include <platform/settings/home.h>

#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

// The run-time error numbers the users know for a report output that fails.
constexpr int pathFileAccessError = 75;
constexpr int deviceIoError = 57;

QByteArray lineBytes(const QString &line, bool printer, QString *unprintable = nullptr)
{
    QByteArray bytes = printer ? platform::print::toRawBytes(line, unprintable) : line.toUtf8();
    bytes.append("\r\n");
    return bytes;
}

} // namespace

// A report holds patient data: its file, and the copy that replaces it, are private before a
// byte is written.
FileChannel::FileChannel(const QString &path)
    : m_path(path)
    , m_file(std::make_unique<QSaveFile>(path))
{
    if (!platform::settings::preparePrivateFile(path, &m_made)
        || !m_file->open(QIODevice::WriteOnly))
        throw OutputError(pathFileAccessError, u"Path/File access error: "_s + path);
}

FileChannel::~FileChannel()
{
    if (!m_file->isOpen())
        return;
    m_file->cancelWriting();
    if (m_made)
        QFile::remove(m_path);
}

void FileChannel::writeLine(const QString &line)
{
    const QByteArray bytes = lineBytes(line, false);
    if (m_file->write(bytes) != bytes.size())
        throw OutputError(deviceIoError, u"Device I/O error: "_s + m_path);
}

void FileChannel::finish()
{
    if (!m_file->commit())
        throw OutputError(pathFileAccessError, u"Path/File access error: "_s + m_path);
}

void RawChannel::writeLine(const QString &line)
{
    m_bytes += lineBytes(line, true, &m_unprintable);
}

void RawChannel::finish()
{
    if (m_bytes.isEmpty()) // a run that printed nothing sends nothing
        return;
    platform::print::printer().writeRaw(platform::print::rawJobStart() + m_bytes, m_jobName);
    m_bytes.clear();
}

void MemoryChannel::writeLine(const QString &line)
{
    bytes += lineBytes(line, m_printer);
}

void NullChannel::writeLine(const QString &line)
{
    ++lines;
    characters += line.size() + 2;
}

} // namespace reports

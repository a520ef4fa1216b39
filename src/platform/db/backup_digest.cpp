#include "backup_digest.h"

#include "backup_file.h"
#include "error.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <thread>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace platform::db::backup {

namespace {

const QByteArray tag("hospital sha-256", 16);
constexpr qint64 digestBytes = 32;
// Read at a time: 4 MB.
constexpr qint64 pieceBytes = qint64(4) << 20;

// SHA-256 of bytes given one piece after another. OpenSSL's runs on the processor's own SHA
// instructions where it has them, at about 15 times the speed of Qt's: for the file of a large
// hospital, the difference between a second and a quarter of a minute.
class Sha256
{
public:
    Sha256()
        : m_context(EVP_MD_CTX_new())
    {
        if (!m_context || EVP_DigestInit_ex(m_context, EVP_sha256(), nullptr) != 1)
            throw Error(-1, u"The digest of the backup cannot be made."_s);
    }
    ~Sha256() { EVP_MD_CTX_free(m_context); }
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;

    void add(const char *bytes, qint64 size)
    {
        if (EVP_DigestUpdate(m_context, bytes, size_t(size)) != 1)
            throw Error(-1, u"The digest of the backup cannot be made."_s);
    }
    QByteArray result()
    {
        QByteArray digest(EVP_MAX_MD_SIZE, '\0');
        unsigned int size = 0;
        if (EVP_DigestFinal_ex(m_context, reinterpret_cast<unsigned char *>(digest.data()), &size)
            != 1)
            throw Error(-1, u"The digest of the backup cannot be made."_s);
        digest.resize(size);
        return digest;
    }

private:
    EVP_MD_CTX *m_context = nullptr;
};

// The SHA-256 of the file's first `length` bytes, from where the file stands; none when the
// file ends before, or when `read` stopped the reading.
std::optional<QByteArray>
sha256Of(QFile &file, qint64 length, const std::function<bool(qint64)> &read)
{
    Sha256 sha;
    QByteArray piece(pieceBytes, Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        const qint64 got = file.read(piece.data(), std::min(pieceBytes, length - done));
        if (got <= 0)
            return std::nullopt;
        sha.add(piece.constData(), got);
        done += got;
        if (read && !read(done))
            return std::nullopt;
    }
    return sha.result();
}

// Waits until what was written to the file is on the disk, through a descriptor of its own;
// 0, or the system's error.
int flushed(const QString &path)
{
#ifdef Q_OS_WIN
    const int handle = _wopen(reinterpret_cast<const wchar_t *>(path.utf16()), _O_RDWR | _O_BINARY);
#else
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
#endif
    if (handle < 0)
        return errno;
#ifdef Q_OS_WIN
    const int failed = _commit(handle) == 0 ? 0 : errno;
    _close(handle);
#else
    const int failed = ::fsync(handle) == 0 ? 0 : errno;
    ::close(handle);
#endif
    return failed;
}

} // namespace

FileEnd fileEnd(const QString &path, qint64 pagesEnd)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    if (size == pagesEnd)
        return {true};
    if (size != pagesEnd + tag.size() + digestBytes || !file.seek(pagesEnd)
        || file.read(tag.size()) != tag)
        return {};
    const QByteArray digest = file.read(digestBytes);
    if (digest.size() != digestBytes)
        return {};
    return {true, digest};
}

void appendDigest(const QString &path, Flush flush, const std::function<void()> &waiting)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw Error(-1, u"Cannot write the backup file "_s + path + u": "_s + file.errorString());
    const auto failure = [&path](int systemError) {
        if (noRoomLeft(systemError))
            return Error(SQLITE_FULL, QString::fromUtf8(sqlite3_errstr(SQLITE_FULL)));
        return Error(-1,
                     u"Cannot write the backup file "_s + path + u": "_s
                         + QString::fromLocal8Bit(std::strerror(systemError)));
    };
    int flushFailed = 0;
    std::thread flushing;
    if (flush == Flush::Yes)
        flushing = std::thread([&path, &flushFailed] { flushFailed = flushed(path); });
    const auto joined = qScopeGuard([&flushing] {
        if (flushing.joinable())
            flushing.join();
    });
    const auto digest = sha256Of(file, file.size(), [&waiting](qint64) {
        if (waiting)
            waiting();
        return true;
    });
    if (flushing.joinable())
        flushing.join();
    if (flushFailed != 0)
        throw failure(flushFailed);
    if (!digest)
        throw Error(-1, u"Cannot read the backup file back: "_s + path);
    const QByteArray end = tag + *digest;
    if (!file.seek(file.size()) || file.write(end) != end.size())
        throw failure(errno);
    if (flush == Flush::Yes) {
        if (const int failed = flushed(path); failed != 0)
            throw failure(failed);
    }
}

bool digestMatches(const QString &path,
                   qint64 pagesEnd,
                   const QByteArray &digest,
                   const std::function<bool(qint64)> &read)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    return sha256Of(file, pagesEnd, read) == digest;
}

} // namespace platform::db::backup

/*
 * Makes and checks stored passwords with libsodium, and wipes typed ones from memory. Hashing and
 * checking must both bring the password to upper case, or a hash would no longer match what it was
 * made from.
 */
#include "password.h"

#include <atomic>
#include <sodium.h>

namespace core {

namespace {

std::atomic<bool> minimumCost = false;

bool sodiumReady()
{
    // sodium_init gives 0 on the first success, 1 when already initialised and -1 on failure, so
    // both 0 and 1 count as ready.
    static const bool ready = sodium_init() >= 0; // once per run; thread-safe static
    return ready;
}

} // namespace

QString hashPassword(const QString &password)
{
    if (!sodiumReady())
        return {};
    QByteArray bytes = password.toUpper().toUtf8();
    char stored[crypto_pwhash_STRBYTES];
    // Read once, so that both limits below come from the same setting even if another thread
    // changes it meanwhile.
    const bool minimum = minimumCost;
    const int failed = crypto_pwhash_str(
        stored,
        bytes.constData(),
        static_cast<unsigned long long>(bytes.size()),
        minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
        minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE);
    sodium_memzero(bytes.data(), size_t(bytes.size()));
    if (failed != 0)
        return {};
    return QString::fromLatin1(stored);
}

void useMinimumHashCost(bool minimum)
{
    minimumCost = minimum;
}

bool isPasswordHash(const QString &stored)
{
    return stored.startsWith(QLatin1String(crypto_pwhash_STRPREFIX));
}

bool verifyPassword(const QString &stored, const QString &typed)
{
    // Must come before the plain comparison, where an empty typed password would equal an empty
    // stored one.
    if (stored.isEmpty())
        return false;
    if (!isPasswordHash(stored))
        return stored.compare(typed, Qt::CaseInsensitive) == 0;
    if (!sodiumReady())
        return false;
    const QByteArray hash = stored.toLatin1();
    QByteArray bytes = typed.toUpper().toUtf8();
    // The hash text carries its own salt and cost, so hashes made at either cost can be checked
    // here.
    const bool matches = crypto_pwhash_str_verify(hash.constData(),
                                                  bytes.constData(),
                                                  static_cast<unsigned long long>(bytes.size()))
                         == 0;
    sodium_memzero(bytes.data(), size_t(bytes.size()));
    return matches;
}

void wipe(QString &secret)
{
    // On a shared string data() would first make a copy, and only that copy would be zeroed.
    if (secret.isDetached() && !secret.isEmpty())
        sodium_memzero(secret.data(), size_t(secret.size()) * sizeof(QChar));
    secret.clear();
}

} // namespace core

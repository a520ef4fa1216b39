/*
 * Hashes passwords with libsodium and checks typed ones against a stored hash or stored plain
 * text, ignoring letter case either way.
 */
#include "password.h"

#include <sodium.h>

namespace core {

namespace {

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0; // once per run; thread-safe static
    return ready;
}

} // namespace

// Empty when hashing fails, for example for want of memory; verifyPassword accepts nothing against
// an empty stored value.
QString hashPassword(const QString &password)
{
    if (!sodiumReady())
        return {};
    // verifyPassword upper-cases in the same way; changing one side alone would stop stored hashes
    // from matching.
    const QByteArray bytes = password.toUpper().toUtf8();
    char stored[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(stored,
                          bytes.constData(),
                          static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return {};
    // The text ends in a zero and holds the salt and cost settings, so checking needs nothing
    // else.
    return QString::fromLatin1(stored);
}

bool isPasswordHash(const QString &stored)
{
    return stored.startsWith(QLatin1String(crypto_pwhash_STRPREFIX));
}

bool verifyPassword(const QString &stored, const QString &typed)
{
    if (stored.isEmpty())
        return false;
    if (!isPasswordHash(stored))
        return stored.compare(typed, Qt::CaseInsensitive) == 0;
    if (!sodiumReady())
        return false;
    const QByteArray hash = stored.toLatin1();
    const QByteArray bytes = typed.toUpper().toUtf8();
    return crypto_pwhash_str_verify(
               hash.constData(), bytes.constData(), static_cast<unsigned long long>(bytes.size()))
           == 0;
}

} // namespace core

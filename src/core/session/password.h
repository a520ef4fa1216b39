#pragma once

#include <platform/error.h>

#include <QString>

namespace core {

// A password that could not be hashed, so nothing was stored.
class PasswordError : public platform::Error
{
public:
    explicit PasswordError(const QString &description)
        : platform::Error(-1, description)
    {}
};

// The stored form of a password: an argon2id hash (libsodium's crypto_pwhash_str text) of the
// password brought to upper case, so that passwords compare without regard to letter case.
// Returns an empty text only when the hash could not be made (out of memory).
QString hashPassword(const QString &password);

// True when `typed` is the password of the stored value. A stored value that is not a hash is a
// plain password of an earlier installation and compares as text, ignoring letter case; an empty
// stored value matches nothing.
bool verifyPassword(const QString &stored, const QString &typed);

// True when the stored value is in the hashed form (a plain one is replaced at the next login).
bool isPasswordHash(const QString &stored);

// Hashes from now on at libsodium's minimum cost instead of its interactive one. For the tests
// only, which store many passwords; the program always hashes at the interactive cost.
void useMinimumHashCost(bool minimum);

// Zeroes the characters of the string when it is their only holder (takeSecret makes it so),
// then empties it. A string that shares its characters is only emptied.
void wipe(QString &secret);

} // namespace core

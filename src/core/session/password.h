#pragma once

#include <QString>

namespace core {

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

// Overwrites a typed password held in the string (when no other string shares its buffer) and
// empties it, so that the clear text lives no longer than the check.
void wipe(QString &secret);

} // namespace core

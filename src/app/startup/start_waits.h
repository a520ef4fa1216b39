#pragma once

#include <QString>

#include <functional>

namespace platform::db {
struct Config;
}

namespace app {

// Runs work the start-up waits for (the database brought up to date, its file let go by another
// program) on a thread of its own while the start keeps its event loop, so that the program does
// not freeze; once the work has taken more than a second a notice with the text shows until it
// ends, which no close of its window ends sooner. Where the program has no windows the work runs
// here. Rethrows what the work threw.
void waitWithNotice(const QString &text, const std::function<void()> &work);

// Waits, with a notice after a second, for the lock timeout at most, until no other program
// holds the embedded database's file (see db::waitForTheFile). Throws the opening's failure
// (db::Error::heldWhileOpening naming the file) when the wait gave up.
void waitForTheHeldFile(const platform::db::Config &config);

} // namespace app

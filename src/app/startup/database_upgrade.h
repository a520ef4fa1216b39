#pragma once

namespace platform::db {
struct Config;
}

namespace app {

// Brings a database that an earlier version made up to this version's declarations (the
// functions its indexes use, indexes made again, amount columns made exact: db::createMissing).
// On a large database that is minutes of work, once: it runs on a connection of its own in
// another thread while the start-up keeps its event loop, and a notice shows when it takes more
// than a second. A workstation that finds another one making or upgrading the tables waits for
// it here alike. Throws db::Error when the database cannot be brought up to date (nothing
// changed).
void bringUpToDate(const platform::db::Config &config);

} // namespace app

#pragma once

namespace platform::db {
struct Config;
}

namespace app {

// Brings a database that an earlier version made up to this version's declarations (the
// functions its indexes use, indexes made again, amount columns made exact) before the program's
// connection opens. On a large database that is minutes of work, once: it runs on a connection of
// its own in another thread while the start-up keeps its event loop, and a notice shows when it
// takes more than a second. On a new database, or one already up to date, it only reads the
// catalogue. Throws db::Error when the database cannot be brought up to date (nothing changed);
// one that cannot be opened is left for the program's own opening to report.
void bringUpToDate(const platform::db::Config &config);

} // namespace app

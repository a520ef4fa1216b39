#pragma once

namespace reports {

// Declares the tables this module owns.
void declareTables();

} // namespace reports

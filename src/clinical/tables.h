#pragma once

namespace clinical {

// Declares the tables this module owns.
void declareTables();

} // namespace clinical

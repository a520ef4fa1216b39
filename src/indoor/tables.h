#pragma once

namespace indoor {

// Declares the tables this module owns.
void declareTables();

} // namespace indoor

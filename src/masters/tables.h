#pragma once

namespace masters {

// Declares the tables this module owns.
void declareTables();

} // namespace masters

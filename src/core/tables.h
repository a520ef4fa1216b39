#pragma once

namespace core {

// Declares the tables this module owns.
void declareTables();

} // namespace core

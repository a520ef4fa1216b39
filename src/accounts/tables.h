#pragma once

namespace accounts {

// Declares the tables this module owns.
void declareTables();

} // namespace accounts

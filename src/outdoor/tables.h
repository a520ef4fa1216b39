#pragma once

namespace outdoor {

// Declares the tables this module owns.
void declareTables();

} // namespace outdoor

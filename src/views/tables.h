#pragma once

namespace views {

// Declares the tables this module owns.
void declareTables();

} // namespace views

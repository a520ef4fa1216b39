#pragma once

namespace core {
class WindowRegistry;
}

namespace masters {

// Registers the windows of this module with the program's window registry.
void registerWindows(core::WindowRegistry &registry);

} // namespace masters

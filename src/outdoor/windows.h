#pragma once

namespace core {
class WindowRegistry;
}

namespace outdoor {

// Registers the windows of this module with the program's window registry.
void registerWindows(core::WindowRegistry &registry);

} // namespace outdoor

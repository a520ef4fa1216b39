#pragma once

// The program's windows: every module registers its own; this registers them all, once.
namespace app {

void registerWindows();

} // namespace app

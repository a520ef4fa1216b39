#pragma once

namespace platform::ui {

// The font every window and every printed page is drawn in: DejaVu Sans, so that windows lay
// out and pages break alike on every workstation, whatever other fonts it has.
inline constexpr auto programFontFamily = "DejaVu Sans";

// Makes DejaVu Sans the application's font, at the size the system gives it. A character it
// lacks (the Indian scripts) is drawn in a font of the system that has it, the Noto font of its
// script where that is installed (scripts/deps installs them), on the screen, in the previews
// and in the PDFs alike; only those characters change font. Called once the application object
// is made, before the first window.
void useProgramFonts();

} // namespace platform::ui

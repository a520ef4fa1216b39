#pragma once

// The screen the tests and the screenshots draw on: the smallest the program is made for,
// 1366x768, so that a window that does not fit it shows as it would on a clerk's desk.
namespace support {

// Before the application is made: on the offscreen platform (the default), its screen is
// 1366x768. Another platform keeps its own screens.
void useSmallestScreen();

} // namespace support

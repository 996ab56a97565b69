// Whether the program has a display to show its windows on, asked before Qt is started: Qt
// itself, finding none, aborts with advice to reinstall, which would not help.
#pragma once

#include <functional>
#include <span>
#include <string>

namespace satsteam::display {

/// Looks up an environment variable: its value, or null when it is not set.
using Environment = std::function<const char*(const char* name)>;

/// The line to print when there is surely no display, or an empty text. With no platform
/// named by Qt's -platform option or QT_QPA_PLATFORM, Qt connects to the display that
/// DISPLAY (or its -display option) or WAYLAND_DISPLAY names; without any of them it cannot.
/// A named platform is Qt's to try and to report on (offscreen and others need no display).
std::string MissingDisplay(std::span<const char* const> arguments, const Environment& environment);

/// False, after printing MissingDisplay's line to standard error, when there is no display.
bool Available(int argc, const char* const argv[]);

} // namespace satsteam::display

// Whether the program has a display to show its windows on, asked before Qt is started: Qt
// itself, finding none or failing to connect to the one named, aborts with advice to
// reinstall, which would not help.
#pragma once

#include <functional>
#include <span>
#include <string>

namespace satsteam::display {

/// Looks up an environment variable: its value, or null when it is not set.
using Environment = std::function<const char*(const char* name)>;

/// Connects to the X display of that name and at once disconnects: whether it answered.
using TryXDisplay = std::function<bool(const char* name)>;

/// The line to print when there is surely no display, or an empty text. Qt connects to the
/// X display that its -display option or DISPLAY names, unless WAYLAND_DISPLAY names a
/// Wayland one; that X display is tried here. A platform named by Qt's -platform option or
/// QT_QPA_PLATFORM is Qt's to try and to report on (offscreen and others need no display),
/// but for xcb alone, which is the X display again.
std::string MissingDisplay(std::span<const char* const> arguments, const Environment& environment,
                           const TryXDisplay& tryXDisplay);

/// TryXDisplay through libxcb.
bool AnswersAsXDisplay(const char* name);

/// False, after printing MissingDisplay's line to standard error, when there is no display.
bool Available(int argc, const char* const argv[]);

} // namespace satsteam::display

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

/// Connects to the Wayland display listening at that socket path and at once disconnects:
/// whether it answered.
using TryWaylandDisplay = std::function<bool(const char* socketPath)>;

/// Whether Qt has its platform plugin for Wayland.
using HasWaylandPlugin = std::function<bool()>;

/// What the check asks of the world around the program.
struct Probes {
    Environment environment;
    TryXDisplay tryXDisplay;
    TryWaylandDisplay tryWaylandDisplay;
    HasWaylandPlugin hasWaylandPlugin;
};

/// What the check found.
struct DisplayCheck {
    /// The line to print when there is surely no display, or an empty text.
    std::string missing;
    /// Qt, left to choose, would first try a Wayland display that cannot be used, before
    /// the X display that answered: it is to be told xcb.
    bool chooseXcb = false;
};

/// Tries the displays that Qt would try, as Qt would choose them. A platform named by Qt's
/// -platform option or QT_QPA_PLATFORM is Qt's to try and to report on (offscreen and others
/// need no display), but for xcb, which is the X display that the -display option or DISPLAY
/// names, and wayland..., which is the Wayland display that WAYLAND_DISPLAY names (by default
/// wayland-0) and needs Qt's plugin for Wayland; of a list of platforms one must answer. Left
/// to itself, Qt tries the Wayland display first where WAYLAND_DISPLAY is set or
/// XDG_SESSION_TYPE is wayland, and then the X display.
DisplayCheck CheckDisplay(std::span<const char* const> arguments, const Probes& probes);

/// TryXDisplay through libxcb.
bool AnswersAsXDisplay(const char* name);

/// TryWaylandDisplay as libwayland connects: a socket without a listener is no display, nor
/// is a path too long for a socket's address.
bool AnswersAsWaylandDisplay(const char* socketPath);

/// Whether a platform plugin for Wayland lies where Qt looks for platform plugins: in the
/// folder that the -platformpluginpath option or QT_QPA_PLATFORM_PLUGIN_PATH names, and in
/// "platforms" below it, below each folder of QT_PLUGIN_PATH and below qtPluginFolder.
bool FindsWaylandPlugin(std::span<const char* const> arguments, const Environment& environment,
                        const std::string& qtPluginFolder);

/// Qt's own plugin folder, as the Qt library in use was installed.
std::string QtPluginFolder();

/// False, after printing CheckDisplay's line to standard error, when there is no display;
/// true, with xcb set as Qt's platform where the check says so, when there is one.
bool Available(int argc, const char* const argv[]);

} // namespace satsteam::display

#include "ui/common/display.hpp"

#include <QFile>
#include <QLibraryInfo>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace satsteam::display {
namespace {

const char* Value(const Environment& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// The value of Qt's option (one dash or two, followed by its value), the last one given as
// Qt takes the last; null when it is not given or empty.
const char* QtOption(std::span<const char* const> arguments, std::string_view option) {
    const char* value = nullptr;
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument.starts_with("--")) {
            argument.remove_prefix(1);
        }
        if (argument.size() == option.size() + 1 && argument.front() == '-' &&
            argument.substr(1) == option) {
            value = arguments[++i];
        }
    }
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// The name between quotes, fit for one line of a terminal: whatever the variable holds,
// no control character reaches it and a long name is cut.
std::string Quoted(std::string_view name) {
    constexpr std::size_t kLongest = 64;
    std::string quoted = "\"";
    for (const char c : name.substr(0, kLongest)) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else {
            quoted += c >= ' ' && c <= '~' ? c : '?';
        }
    }
    quoted += name.size() > kLongest ? "\"..." : "\"";
    return quoted;
}

// How a platform of Qt's reaches its display: xcb through X, wayland and its kin
// (wayland-egl and others) through Wayland; the rest are Qt's to try.
enum class Reach { X, Wayland, Other };

Reach ReachOf(std::string_view platform) {
    const std::string_view base = platform.substr(0, platform.find(':'));
    if (base == "xcb") {
        return Reach::X;
    }
    return base.starts_with("wayland") ? Reach::Wayland : Reach::Other;
}

// The platforms of a list such as "wayland;xcb", in the order Qt tries them.
std::vector<std::string_view> Platforms(std::string_view list) {
    std::vector<std::string_view> platforms;
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(';'), list.size());
        if (end > 0) {
            platforms.push_back(list.substr(0, end));
        }
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return platforms;
}

struct XTry {
    const char* name = nullptr; // null: none named
    bool byOption = false;
    bool answered = false;
};

XTry TryX(std::span<const char* const> arguments, const Probes& probes) {
    const char* option = QtOption(arguments, "display");
    const char* name = option != nullptr ? option : Value(probes.environment, "DISPLAY");
    return {name, option != nullptr, name != nullptr && probes.tryXDisplay(name)};
}

// The line when the X display was all there was to try.
std::string XLine(const XTry& x) {
    if (x.name == nullptr) {
        return "satsteam: no display to show windows on (DISPLAY is not set, nor "
               "WAYLAND_DISPLAY); satsteam is a desktop program: start it in a desktop session "
               "or set DISPLAY";
    }
    return "satsteam: no display could be reached at " + Quoted(x.name) + " (named by " +
           (x.byOption ? "-display" : "DISPLAY") +
           "); satsteam is a desktop program: start it in a desktop session or set DISPLAY to "
           "a display that runs";
}

struct WaylandTry {
    bool usable = false;
    bool pluginMissing = false; // the display answered
    std::string why;            // what is missing, when it cannot be used
};

// The Wayland display found as libwayland finds it: a connection handed over in
// WAYLAND_SOCKET before all, else the socket that WAYLAND_DISPLAY names (wayland-0 when it
// is not set; an empty one names the folder), by its path or in XDG_RUNTIME_DIR.
WaylandTry TryWayland(const Probes& probes) {
    std::string where = "handed over in WAYLAND_SOCKET";
    if (probes.environment("WAYLAND_SOCKET") == nullptr) {
        const char* variable = probes.environment("WAYLAND_DISPLAY");
        const char* name = variable != nullptr ? variable : "wayland-0";
        const char* namedBy = variable != nullptr ? " (named by WAYLAND_DISPLAY)"
                                                  : " (the default, WAYLAND_DISPLAY not being set)";
        const char* runtimeFolder = probes.environment("XDG_RUNTIME_DIR");
        std::string socket;
        if (name[0] == '/') {
            socket = name;
        } else if (runtimeFolder != nullptr && runtimeFolder[0] == '/') {
            socket = std::string(runtimeFolder) + '/' + name;
        } else {
            return {false, false,
                    "no Wayland display can be found by the name " + Quoted(name) + namedBy +
                        ", XDG_RUNTIME_DIR naming no folder"};
        }
        if (!probes.tryWaylandDisplay(socket.c_str())) {
            return {false, false, "no Wayland display answers at " + Quoted(socket) + namedBy};
        }
        where = "at " + Quoted(socket);
    }
    if (!probes.hasWaylandPlugin()) {
        return {false, true,
                "the Wayland display " + where +
                    " answers, but Qt's plugin for Wayland is not installed (Debian's package "
                    "qt6-wayland)"};
    }
    return {true, false, {}};
}

// The line when the Wayland display was all there was to try.
std::string WaylandLine(const WaylandTry& wayland) {
    return "satsteam: " + wayland.why +
           (wayland.pluginMissing
                ? "; install it, or start satsteam with -platform xcb"
                : "; satsteam is a desktop program: start it in a desktop session or set "
                  "WAYLAND_DISPLAY to a display that runs");
}

// The line when neither display could be used.
std::string BothLine(const XTry& x, const WaylandTry& wayland) {
    const std::string xWhy = x.name == nullptr
                                 ? std::string("DISPLAY is not set")
                                 : "no X display could be reached at " + Quoted(x.name) +
                                       " (named by " + (x.byOption ? "-display" : "DISPLAY") + ")";
    return "satsteam: no display to show windows on: " + xWhy + ", and " + wayland.why +
           "; satsteam is a desktop program: start it in a desktop session or set DISPLAY" +
           (x.name != nullptr ? " to a display that runs" : "");
}

// A platform, or a list of them, chosen for Qt: one that answers is enough.
DisplayCheck CheckPlatforms(std::string_view list, std::span<const char* const> arguments,
                            const Probes& probes) {
    const std::vector<std::string_view> platforms = Platforms(list);
    if (std::ranges::any_of(platforms, [](std::string_view platform) {
            return ReachOf(platform) == Reach::Other;
        })) {
        return {};
    }
    std::optional<XTry> x;
    std::optional<WaylandTry> wayland;
    for (const std::string_view platform : platforms) {
        if (ReachOf(platform) == Reach::X) {
            if (!x) {
                x = TryX(arguments, probes);
            }
            if (x->answered) {
                return {};
            }
        } else {
            if (!wayland) {
                wayland = TryWayland(probes);
            }
            if (wayland->usable) {
                return {};
            }
        }
    }
    if (!x && !wayland) {
        return {}; // no platform at all: Qt's to report
    }
    if (!wayland) {
        return {XLine(*x)};
    }
    return {x ? BothLine(*x, *wayland) : WaylandLine(*wayland)};
}

bool HoldsWaylandPlugin(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with("libqwayland") && name.ends_with(".so")) {
            return true;
        }
    }
    return false;
}

} // namespace

DisplayCheck CheckDisplay(std::span<const char* const> arguments, const Probes& probes) {
    const char* platform = QtOption(arguments, "platform");
    if (platform == nullptr) {
        platform = Value(probes.environment, "QT_QPA_PLATFORM");
    }
    if (platform != nullptr) {
        return CheckPlatforms(platform, arguments, probes);
    }
    // Qt's own choice, as Qt 6 makes it where its default platform is xcb. A variable that is
    // set, even to nothing, counts for Qt as for libwayland.
    const char* session = probes.environment("XDG_SESSION_TYPE");
    const bool waylandFirst = probes.environment("WAYLAND_DISPLAY") != nullptr ||
                              (session != nullptr && std::string_view(session) == "wayland");
    std::optional<WaylandTry> wayland;
    if (waylandFirst) {
        wayland = TryWayland(probes);
        if (wayland->usable) {
            return {};
        }
    }
    const XTry x = TryX(arguments, probes);
    if (x.answered) {
        // Else Qt would print that it cannot use the Wayland display before taking X.
        return {{}, waylandFirst};
    }
    // Only a Wayland display named, or one that answered, is worth a word.
    if (!wayland || x.name != nullptr ||
        (Value(probes.environment, "WAYLAND_DISPLAY") == nullptr && !wayland->pluginMissing)) {
        return {XLine(x)};
    }
    return {BothLine(x, *wayland)};
}

bool AnswersAsXDisplay(const char* name) {
    // Never null: a connection that failed is one in an error state, safe to disconnect.
    xcb_connection_t* connection = xcb_connect(name, nullptr);
    const bool answered = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answered;
}

bool AnswersAsWaylandDisplay(const char* socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t length = std::strlen(socketPath);
    // libwayland gives up on a path that leaves no room for its terminating null; cutting it
    // short would name another socket.
    if (length >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, socketPath, length + 1);
    // Not blocking: a compositor too busy to take the connection at once still listens.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    const bool answered =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
        errno == EAGAIN;
    ::close(socket);
    return answered;
}

bool FindsWaylandPlugin(std::span<const char* const> arguments, const Environment& environment,
                        const std::string& qtPluginFolder) {
    std::vector<std::filesystem::path> folders;
    const char* platformFolder = QtOption(arguments, "platformpluginpath");
    if (platformFolder == nullptr) {
        platformFolder = Value(environment, "QT_QPA_PLATFORM_PLUGIN_PATH");
    }
    if (platformFolder != nullptr) {
        // Qt loads from it directly, and adds it to the folders it looks below.
        folders.emplace_back(platformFolder);
        folders.push_back(std::filesystem::path(platformFolder) / "platforms");
    }
    if (const char* paths = Value(environment, "QT_PLUGIN_PATH")) {
        for (std::string_view rest = paths; !rest.empty();) {
            const std::size_t end = std::min(rest.find(':'), rest.size());
            if (end > 0) {
                folders.push_back(std::filesystem::path(rest.substr(0, end)) / "platforms");
            }
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }
    folders.push_back(std::filesystem::path(qtPluginFolder) / "platforms");
    return std::ranges::any_of(folders, HoldsWaylandPlugin);
}

std::string QtPluginFolder() {
    // QLibraryInfo needs no application object, and reads qt.conf again once there is one.
    return QFile::encodeName(QLibraryInfo::path(QLibraryInfo::PluginsPath)).toStdString();
}

bool Available(int argc, const char* const argv[]) {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    const Environment environment = [](const char* name) {
        return static_cast<const char*>(std::getenv(name));
    };
    const DisplayCheck check = CheckDisplay(
        arguments, {environment, AnswersAsXDisplay, AnswersAsWaylandDisplay,
                    [&] { return FindsWaylandPlugin(arguments, environment, QtPluginFolder()); }});
    if (!check.missing.empty()) {
        std::fprintf(stderr, "%s\n", check.missing.c_str());
        return false;
    }
    if (check.chooseXcb) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    return true;
}

} // namespace satsteam::display

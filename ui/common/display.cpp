#include "ui/common/display.hpp"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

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

// "xcb" or "xcb:options", without other platforms to fall back on after a ';'.
bool IsXcbAlone(std::string_view platform) {
    return platform.find(';') == std::string_view::npos &&
           platform.substr(0, platform.find(':')) == "xcb";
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

} // namespace

std::string MissingDisplay(std::span<const char* const> arguments, const Environment& environment,
                           const TryXDisplay& tryXDisplay) {
    const char* platform = QtOption(arguments, "platform");
    if (platform == nullptr) {
        platform = Value(environment, "QT_QPA_PLATFORM");
    }
    if (platform != nullptr) {
        if (!IsXcbAlone(platform)) {
            return {};
        }
    } else if (Value(environment, "WAYLAND_DISPLAY") != nullptr) {
        return {};
    }
    const char* option = QtOption(arguments, "display");
    const char* name = option != nullptr ? option : Value(environment, "DISPLAY");
    if (name == nullptr) {
        return "satsteam: no display to show windows on (DISPLAY is not set, nor "
               "WAYLAND_DISPLAY); satsteam is a desktop program: start it in a desktop session "
               "or set DISPLAY";
    }
    if (tryXDisplay(name)) {
        return {};
    }
    return "satsteam: no display could be reached at " + Quoted(name) + " (named by " +
           (option != nullptr ? "-display" : "DISPLAY") +
           "); satsteam is a desktop program: start it in a desktop session or set DISPLAY to "
           "a display that runs";
}

bool AnswersAsXDisplay(const char* name) {
    // Never null: a connection that failed is one in an error state, safe to disconnect.
    xcb_connection_t* connection = xcb_connect(name, nullptr);
    const bool answered = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answered;
}

bool Available(int argc, const char* const argv[]) {
    const std::string missing = MissingDisplay(
        std::span(argv, static_cast<std::size_t>(argc)),
        [](const char* name) { return static_cast<const char*>(std::getenv(name)); },
        AnswersAsXDisplay);
    if (missing.empty()) {
        return true;
    }
    std::fprintf(stderr, "%s\n", missing.c_str());
    return false;
}

} // namespace satsteam::display

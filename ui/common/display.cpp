#include "ui/common/display.hpp"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace satsteam::display {
namespace {

bool IsSet(const Environment& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr && *value != '\0';
}

// Qt takes its options with one dash or two, each followed by its value.
bool HasQtOption(std::span<const char* const> arguments, std::string_view option) {
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument.starts_with("--")) {
            argument.remove_prefix(1);
        }
        if (argument.size() == option.size() + 1 && argument.front() == '-' &&
            argument.substr(1) == option) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string MissingDisplay(std::span<const char* const> arguments, const Environment& environment) {
    if (HasQtOption(arguments, "platform") || IsSet(environment, "QT_QPA_PLATFORM") ||
        HasQtOption(arguments, "display") || IsSet(environment, "DISPLAY") ||
        IsSet(environment, "WAYLAND_DISPLAY")) {
        return {};
    }
    return "satsteam: no display to show windows on (DISPLAY is not set, nor WAYLAND_DISPLAY); "
           "satsteam is a desktop program: start it in a desktop session or set DISPLAY";
}

bool Available(int argc, const char* const argv[]) {
    const std::string missing =
        MissingDisplay(std::span(argv, static_cast<std::size_t>(argc)), [](const char* name) {
            return static_cast<const char*>(std::getenv(name));
        });
    if (missing.empty()) {
        return true;
    }
    std::fprintf(stderr, "%s\n", missing.c_str());
    return false;
}

} // namespace satsteam::display

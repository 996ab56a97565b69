// Whether the program says it has no display before Qt is started, and when it leaves the
// choice to Qt.
#include "ui/common/display.hpp"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

enum class Outcome {
    Starts,
    StartsOnX, // and Qt is told xcb, passing over the Wayland display it would try first
    NoDisplay,
    Unreachable,
    NoWayland,
    NoWaylandPlugin
};

struct Case {
    const char* what;
    std::vector<const char*> arguments; // after the program's name
    std::map<std::string, std::string> environment;
    const char* tried;  // the X display it must try, or null: it tries none
    Outcome outcome;    // where the X displays ":0" and ":1" answer, and the Wayland displays
                        // at kListening, and no other
    const char* quoted; // how an unreachable X display is named in the line
    const char* socket = nullptr; // the Wayland socket it must try, or null: it tries none
    const char* says = nullptr;   // what else the line must hold
    bool plugin = true;           // whether Qt has its plugin for Wayland
};

const std::set<std::string> kListening = {"/run/user/1000/wayland-0", "/tmp/compositor"};

using enum Outcome;

const std::vector<Case> kCases = {
    {"nothing at all", {}, {}, nullptr, NoDisplay, nullptr},
    {"empty variables count as unset",
     {},
     {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
     nullptr,
     NoDisplay,
     nullptr,
     nullptr,
     "(DISPLAY is not set, nor WAYLAND_DISPLAY)"},
    {"an X display", {}, {{"DISPLAY", ":0"}}, ":0", Starts, nullptr},
    {"an X display that does not answer", {}, {{"DISPLAY", ":77"}}, ":77", Unreachable, "\":77\""},
    {"a display name that is none",
     {},
     {{"DISPLAY", "not a display"}},
     "not a display",
     Unreachable,
     "\"not a display\""},
    {"Qt's -display option before DISPLAY",
     {"-display", ":1"},
     {{"DISPLAY", ":77"}},
     ":1",
     Starts,
     nullptr},
    {"the -display option that does not answer",
     {"--display", ":78"},
     {{"DISPLAY", ":0"}},
     ":78",
     Unreachable,
     "\":78\""},
    {"an empty -display option leaves DISPLAY",
     {"-display", ""},
     {{"DISPLAY", ":0"}},
     ":0",
     Starts,
     nullptr},
    {"a platform named by Qt's option", {"-platform", "offscreen"}, {}, nullptr, Starts, nullptr},
    {"the option with two dashes", {"--platform", "offscreen"}, {}, nullptr, Starts, nullptr},
    {"a platform named in the environment",
     {},
     {{"QT_QPA_PLATFORM", "offscreen"}, {"DISPLAY", ":77"}},
     nullptr,
     Starts,
     nullptr},
    {"the option names the platform over the environment",
     {"-platform", "offscreen"},
     {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":77"}},
     nullptr,
     Starts,
     nullptr},
    {"xcb named is the X display, Wayland or not",
     {},
     {{"QT_QPA_PLATFORM", "xcb"},
      {"WAYLAND_DISPLAY", "wayland-0"},
      {"XDG_RUNTIME_DIR", "/run/user/1000"},
      {"DISPLAY", ":77"}},
     ":77",
     Unreachable,
     "\":77\""},
    {"xcb with its options", {"-platform", "xcb:nomitshm"}, {}, nullptr, NoDisplay, nullptr},
    {"xcb with a platform to fall back on",
     {},
     {{"QT_QPA_PLATFORM", "xcb;offscreen"}},
     nullptr,
     Starts,
     nullptr},
    {"an empty platform variable is no choice",
     {},
     {{"QT_QPA_PLATFORM", ""}},
     nullptr,
     NoDisplay,
     nullptr},
    {"the option without its value", {"-platform"}, {}, nullptr, NoDisplay, nullptr},
    {"an unknown option", {"-platformx", "offscreen"}, {}, nullptr, NoDisplay, nullptr},
    {"control characters in the name",
     {},
     {{"DISPLAY", "a\nb\x1b[2J\"\\"}},
     "a\nb\x1b[2J\"\\",
     Unreachable,
     "\"a?b?[2J\\\"\\\\\""},
    {"a long name is cut",
     {},
     {{"DISPLAY", std::string(70, 'x')}},
     nullptr, // too long to spell here; tried as given
     Unreachable,
     "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\"..."},

    // Left to itself, Qt tries the Wayland display first where WAYLAND_DISPLAY is set.
    {"a Wayland display that answers needs no X display",
     {},
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}, {"DISPLAY", ":77"}},
     nullptr,
     Starts,
     nullptr,
     "/run/user/1000/wayland-0"},
    {"a Wayland display named by its path",
     {},
     {{"WAYLAND_DISPLAY", "/tmp/compositor"}},
     nullptr,
     Starts,
     nullptr,
     "/tmp/compositor"},
    {"a Wayland display that is gone leaves the X display",
     {},
     {{"WAYLAND_DISPLAY", "no-such-socket"},
      {"XDG_RUNTIME_DIR", "/run/user/1000"},
      {"DISPLAY", ":0"}},
     ":0",
     StartsOnX,
     nullptr,
     "/run/user/1000/no-such-socket"},
    {"a Wayland display that is gone, and no DISPLAY",
     {},
     {{"WAYLAND_DISPLAY", "no-such-socket"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
     nullptr,
     NoDisplay,
     nullptr,
     "/run/user/1000/no-such-socket",
     "DISPLAY is not set, and no Wayland display answers at "
     "\"/run/user/1000/no-such-socket\" (named by WAYLAND_DISPLAY)"},
    {"a Wayland display that is gone, and an X display that does not answer",
     {},
     {{"WAYLAND_DISPLAY", "no-such-socket"},
      {"XDG_RUNTIME_DIR", "/run/user/1000"},
      {"DISPLAY", ":77"}},
     ":77",
     Unreachable,
     "\":77\"",
     "/run/user/1000/no-such-socket"},
    {"a Wayland name is nowhere without XDG_RUNTIME_DIR",
     {},
     {{"WAYLAND_DISPLAY", "wayland-0"}},
     nullptr,
     NoDisplay,
     nullptr,
     nullptr,
     "by the name \"wayland-0\" (named by WAYLAND_DISPLAY), XDG_RUNTIME_DIR"},
    {"nor with a runtime folder that is no path",
     {},
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "run/user/1000"}, {"DISPLAY", ":0"}},
     ":0",
     StartsOnX,
     nullptr},
    {"without Qt's plugin for Wayland, the X display",
     {},
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}, {"DISPLAY", ":0"}},
     ":0",
     StartsOnX,
     nullptr,
     "/run/user/1000/wayland-0",
     nullptr,
     false},
    {"without Qt's plugin for Wayland, and no DISPLAY",
     {},
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
     nullptr,
     NoDisplay,
     nullptr,
     "/run/user/1000/wayland-0",
     "the Wayland display at \"/run/user/1000/wayland-0\" answers, but Qt's plugin for "
     "Wayland is not installed (Debian's package qt6-wayland)",
     false},
    {"an empty WAYLAND_DISPLAY is tried by Qt, and names no socket",
     {},
     {{"WAYLAND_DISPLAY", ""}, {"XDG_RUNTIME_DIR", "/run/user/1000"}, {"DISPLAY", ":0"}},
     ":0",
     StartsOnX,
     nullptr,
     "/run/user/1000/"},

    // And where XDG_SESSION_TYPE says Wayland, at wayland-0 unless WAYLAND_DISPLAY says.
    {"a Wayland session without WAYLAND_DISPLAY",
     {},
     {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
     nullptr,
     Starts,
     nullptr,
     "/run/user/1000/wayland-0"},
    {"a Wayland session without its display is as none",
     {},
     {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "/run/user/1001"}},
     nullptr,
     NoDisplay,
     nullptr,
     "/run/user/1001/wayland-0",
     "(DISPLAY is not set, nor WAYLAND_DISPLAY)"},
    {"a Wayland session without its display, on X",
     {},
     {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "/run/user/1001"}, {"DISPLAY", ":0"}},
     ":0",
     StartsOnX,
     nullptr,
     "/run/user/1001/wayland-0"},
    {"an X session leaves Qt's choice alone",
     {},
     {{"XDG_SESSION_TYPE", "x11"}, {"XDG_RUNTIME_DIR", "/run/user/1001"}, {"DISPLAY", ":0"}},
     ":0",
     Starts,
     nullptr},

    // Wayland named as the platform.
    {"wayland by Qt's option",
     {"-platform", "wayland"},
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
     nullptr,
     Starts,
     nullptr,
     "/run/user/1000/wayland-0"},
    {"wayland at the default socket",
     {},
     {{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
     nullptr,
     Starts,
     nullptr,
     "/run/user/1000/wayland-0"},
    {"wayland that is gone, beside an X display that is not Qt's to try",
     {},
     {{"QT_QPA_PLATFORM", "wayland"},
      {"WAYLAND_DISPLAY", "no-such-socket"},
      {"XDG_RUNTIME_DIR", "/run/user/1000"},
      {"DISPLAY", ":0"}},
     nullptr,
     NoWayland,
     nullptr,
     "/run/user/1000/no-such-socket",
     "no Wayland display answers at \"/run/user/1000/no-such-socket\" (named by "
     "WAYLAND_DISPLAY)"},
    {"wayland by the option over the environment, at the default socket that is gone",
     {"--platform", "wayland"},
     {{"QT_QPA_PLATFORM", "offscreen"}, {"XDG_RUNTIME_DIR", "/run/user/1001"}},
     nullptr,
     NoWayland,
     nullptr,
     "/run/user/1001/wayland-0",
     "at \"/run/user/1001/wayland-0\" (the default, WAYLAND_DISPLAY not being set)"},
    {"an empty WAYLAND_DISPLAY is not the default socket",
     {},
     {{"QT_QPA_PLATFORM", "wayland"},
      {"WAYLAND_DISPLAY", ""},
      {"XDG_RUNTIME_DIR", "/run/user/1000"}},
     nullptr,
     NoWayland,
     nullptr,
     "/run/user/1000/"},
    {"wayland-egl without Qt's plugin for Wayland",
     {},
     {{"QT_QPA_PLATFORM", "wayland-egl"},
      {"WAYLAND_DISPLAY", "wayland-0"},
      {"XDG_RUNTIME_DIR", "/run/user/1000"}},
     nullptr,
     NoWaylandPlugin,
     nullptr,
     "/run/user/1000/wayland-0",
     "\"/run/user/1000/wayland-0\"",
     false},
    {"a connection handed over in WAYLAND_SOCKET",
     {},
     {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_SOCKET", "5"}},
     nullptr,
     Starts,
     nullptr},
    {"control characters in the socket's name",
     {},
     {{"QT_QPA_PLATFORM", "wayland"},
      {"WAYLAND_DISPLAY", "a\nb"},
      {"XDG_RUNTIME_DIR", "/run/user/1000"}},
     nullptr,
     NoWayland,
     nullptr,
     "/run/user/1000/a\nb",
     "\"/run/user/1000/a?b\""},

    // Lists of platforms: one that answers is enough.
    {"wayland that is gone, then xcb that answers",
     {},
     {{"QT_QPA_PLATFORM", "wayland;xcb"},
      {"WAYLAND_DISPLAY", "no-such-socket"},
      {"XDG_RUNTIME_DIR", "/run/user/1000"},
      {"DISPLAY", ":0"}},
     ":0",
     Starts,
     nullptr,
     "/run/user/1000/no-such-socket"},
    {"xcb that does not answer, then wayland that does",
     {},
     {{"QT_QPA_PLATFORM", "xcb;wayland"},
      {"WAYLAND_DISPLAY", "wayland-0"},
      {"XDG_RUNTIME_DIR", "/run/user/1000"},
      {"DISPLAY", ":77"}},
     ":77",
     Starts,
     nullptr,
     "/run/user/1000/wayland-0"},
    {"neither of wayland and xcb",
     {},
     {{"QT_QPA_PLATFORM", "wayland;xcb"},
      {"WAYLAND_DISPLAY", "no-such-socket"},
      {"XDG_RUNTIME_DIR", "/run/user/1000"},
      {"DISPLAY", ":77"}},
     ":77",
     Unreachable,
     "\":77\"",
     "/run/user/1000/no-such-socket",
     "and no Wayland display answers at \"/run/user/1000/no-such-socket\""},
    {"wayland with a platform to fall back on",
     {},
     {{"QT_QPA_PLATFORM", "wayland;offscreen"}},
     nullptr,
     Starts,
     nullptr},
};

TEST(CheckDisplay, SaysWhatIsMissingOnlyWhenQtCouldNotConnect) {
    for (const Case& c : kCases) {
        std::vector<const char*> arguments{"satsteam"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        std::vector<std::string> tried;
        std::vector<std::string> socketsTried;
        const satsteam::display::Probes probes{
            [&](const char* name) -> const char* {
                const auto found = c.environment.find(name);
                return found == c.environment.end() ? nullptr : found->second.c_str();
            },
            [&](const char* name) {
                tried.emplace_back(name);
                return std::set<std::string>{":0", ":1"}.contains(name);
            },
            [&](const char* socketPath) {
                socketsTried.emplace_back(socketPath);
                return kListening.contains(socketPath);
            },
            [&] { return c.plugin; }};
        const satsteam::display::DisplayCheck check =
            satsteam::display::CheckDisplay(arguments, probes);
        const std::string& line = check.missing;
        if (c.tried != nullptr) {
            EXPECT_EQ(tried, std::vector<std::string>{c.tried}) << c.what;
        } else if (c.outcome != Unreachable) {
            EXPECT_TRUE(tried.empty()) << c.what;
        }
        EXPECT_EQ(socketsTried, c.socket != nullptr ? std::vector<std::string>{c.socket}
                                                    : std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(check.chooseXcb, c.outcome == StartsOnX) << c.what;
        const bool starts = c.outcome == Starts || c.outcome == StartsOnX;
        EXPECT_EQ(!line.empty(), !starts) << c.what;
        if (starts) {
            continue;
        }
        // One line of the program's, fit for a terminal.
        EXPECT_EQ(line.rfind("satsteam: ", 0), 0U) << c.what;
        for (const char ch : line) {
            EXPECT_TRUE(ch >= ' ' && ch <= '~') << c.what << ": " << line;
        }
        if (c.outcome == NoWaylandPlugin) {
            // What to install, or how to do without it.
            EXPECT_NE(line.find("qt6-wayland"), std::string::npos) << c.what << ": " << line;
            EXPECT_NE(line.find("-platform xcb"), std::string::npos) << c.what << ": " << line;
        } else {
            // The variables looked at, and what the program is.
            EXPECT_NE(line.find("DISPLAY"), std::string::npos) << c.what;
            EXPECT_NE(line.find("desktop program"), std::string::npos) << c.what;
        }
        if (c.outcome == Unreachable) {
            EXPECT_NE(line.find(std::string("reached at ") + c.quoted + " "), std::string::npos)
                << c.what << ": " << line;
        }
        if (c.says != nullptr) {
            EXPECT_NE(line.find(c.says), std::string::npos) << c.what << ": " << line;
        }
    }
}

// A socket bound at that path, listening, or closed again at once: the file it leaves
// behind is what a compositor that ended without removing it leaves.
class BoundSocket {
public:
    BoundSocket(const std::string& path, bool listening) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        EXPECT_LT(path.size(), sizeof address.sun_path) << path;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
            << path << ": " << std::strerror(errno);
        if (listening) {
            EXPECT_EQ(::listen(fd_, 1), 0);
        } else {
            ::close(fd_);
            fd_ = -1;
        }
    }
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;
    ~BoundSocket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

private:
    int fd_ = -1;
};

enum class Socket { Listening, Stale, None };

struct SocketCase {
    const char* what;
    Socket socket;
    std::size_t pathLength; // of the socket's path, or 0 for a short one
    const char* tried;      // appended to the socket's path to name the one tried
    bool answers;
};

constexpr std::size_t kLongestPath = sizeof(sockaddr_un{}.sun_path) - 1;

const std::vector<SocketCase> kSocketCases = {
    {"a socket with a listener", Socket::Listening, 0, "", true},
    {"a socket file left without a listener", Socket::Stale, 0, "", false},
    {"no socket at all", Socket::None, 0, "", false},
    {"at the longest path an address holds", Socket::Listening, kLongestPath, "", true},
    {"at a path one longer, which is not cut to one that listens", Socket::Listening, kLongestPath,
     "x", false},
};

TEST(AnswersAsWaylandDisplay, ConnectsAsLibwaylandDoes) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string base = folder.path().toStdString() + "/";
    ASSERT_LT(base.size() + 8, kLongestPath) << base;
    int made = 0;
    for (const SocketCase& c : kSocketCases) {
        std::string path = base + std::to_string(++made) + "-wayland";
        if (c.pathLength > 0) {
            path.resize(c.pathLength, 'w');
        }
        std::optional<BoundSocket> socket;
        if (c.socket != Socket::None) {
            socket.emplace(path, c.socket == Socket::Listening);
        }
        EXPECT_EQ(satsteam::display::AnswersAsWaylandDisplay((path + c.tried).c_str()), c.answers)
            << c.what << ": " << path << c.tried;
    }
}

struct PluginCase {
    const char* what;
    std::vector<std::string> arguments; // after the program's name; "@" is the folder
    std::map<std::string, std::string> environment;
    const char* qtPluginFolder; // below the folder
    bool found;
};

const std::vector<PluginCase> kPluginCases = {
    {"Qt's own folder, with xcb alone", {}, {}, "qt", false},
    {"Qt's own folder, with Wayland", {}, {}, "extra", true},
    {"a folder of QT_PLUGIN_PATH", {}, {{"QT_PLUGIN_PATH", "@/nowhere::@/extra"}}, "qt", true},
    {"QT_PLUGIN_PATH names folders of plugin folders",
     {},
     {{"QT_PLUGIN_PATH", "@/direct"}},
     "qt",
     false},
    {"QT_QPA_PLATFORM_PLUGIN_PATH names the plugins' own folder",
     {},
     {{"QT_QPA_PLATFORM_PLUGIN_PATH", "@/direct"}},
     "qt",
     true},
    {"or one with a platforms folder",
     {},
     {{"QT_QPA_PLATFORM_PLUGIN_PATH", "@/extra"}},
     "qt",
     true},
    {"Qt's -platformpluginpath option", {"-platformpluginpath", "@/direct"}, {}, "qt", true},
    {"the option over the variable",
     {"-platformpluginpath", "@/qt"},
     {{"QT_QPA_PLATFORM_PLUGIN_PATH", "@/direct"}},
     "qt",
     false},
};

TEST(FindsWaylandPlugin, LooksWhereQtLooks) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string base = folder.path().toStdString();
    for (const char* plugin :
         {"qt/platforms/libqxcb.so", "extra/platforms/libqxcb.so",
          "extra/platforms/libqwayland-generic.so", "direct/libqwayland-egl.so"}) {
        const std::filesystem::path path = base + "/" + plugin;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream{path};
    }
    const auto placed = [&](std::string text) {
        for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at)) {
            text.replace(at, 1, base);
            at += base.size();
        }
        return text;
    };
    for (const PluginCase& c : kPluginCases) {
        std::vector<std::string> texts{"satsteam"};
        for (const std::string& argument : c.arguments) {
            texts.push_back(placed(argument));
        }
        std::vector<const char*> arguments;
        for (const std::string& text : texts) {
            arguments.push_back(text.c_str());
        }
        std::map<std::string, std::string> environment;
        for (const auto& [name, value] : c.environment) {
            environment[name] = placed(value);
        }
        const satsteam::display::Environment lookUp = [&](const char* name) -> const char* {
            const auto found = environment.find(name);
            return found == environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(
            satsteam::display::FindsWaylandPlugin(arguments, lookUp, base + "/" + c.qtPluginFolder),
            c.found)
            << c.what;
    }
}

} // namespace

// Whether the program says it has no display before Qt is started, and when it leaves the
// choice to Qt.
#include "ui/common/display.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

enum class Outcome { Starts, NoDisplay, Unreachable };

struct Case {
    const char* what;
    std::vector<const char*> arguments; // after the program's name
    std::map<std::string, std::string> environment;
    const char* tried;  // the X display it must try, or null: it tries none
    Outcome outcome;    // where the displays ":0" and ":1" answer, and no other
    const char* quoted; // how an unreachable display is named in the line
};

using enum Outcome;

const std::vector<Case> kCases = {
    {"nothing at all", {}, {}, nullptr, NoDisplay, nullptr},
    {"empty variables count as unset",
     {},
     {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
     nullptr,
     NoDisplay,
     nullptr},
    {"an X display", {}, {{"DISPLAY", ":0"}}, ":0", Starts, nullptr},
    {"an X display that does not answer", {}, {{"DISPLAY", ":77"}}, ":77", Unreachable, "\":77\""},
    {"a display name that is none",
     {},
     {{"DISPLAY", "not a display"}},
     "not a display",
     Unreachable,
     "\"not a display\""},
    {"a Wayland display is Qt's to try",
     {},
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":77"}},
     nullptr,
     Starts,
     nullptr},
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
     {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":77"}},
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
};

TEST(MissingDisplay, IsReportedOnlyWhenQtCouldNotConnect) {
    for (const Case& c : kCases) {
        std::vector<const char*> arguments{"satsteam"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto environment = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        std::vector<std::string> tried;
        const auto tryXDisplay = [&](const char* name) {
            tried.emplace_back(name);
            return std::set<std::string>{":0", ":1"}.contains(name);
        };
        const std::string line =
            satsteam::display::MissingDisplay(arguments, environment, tryXDisplay);
        if (c.tried != nullptr) {
            EXPECT_EQ(tried, std::vector<std::string>{c.tried}) << c.what;
        } else if (c.outcome != Unreachable) {
            EXPECT_TRUE(tried.empty()) << c.what;
        }
        EXPECT_EQ(!line.empty(), c.outcome != Starts) << c.what;
        if (c.outcome != Starts) {
            // One line that names the variables looked at and what the program is.
            EXPECT_EQ(line.find('\n'), std::string::npos) << c.what;
            EXPECT_EQ(line.rfind("satsteam: ", 0), 0U) << c.what;
            EXPECT_NE(line.find("DISPLAY"), std::string::npos) << c.what;
            EXPECT_NE(line.find("desktop program"), std::string::npos) << c.what;
        }
        if (c.outcome == Unreachable) {
            EXPECT_NE(line.find(std::string("reached at ") + c.quoted + " "), std::string::npos)
                << c.what << ": " << line;
            for (const char ch : line) {
                EXPECT_TRUE(ch >= ' ' && ch <= '~') << c.what << ": " << line;
            }
        }
    }
}

} // namespace

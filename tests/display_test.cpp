// Whether the program says it has no display before Qt is started, and when it leaves the
// choice to Qt.
#include "ui/common/display.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* what;
    std::vector<const char*> arguments; // after the program's name
    std::map<std::string, std::string> environment;
    bool missing;
};

const std::vector<Case> kCases = {
    {"nothing at all", {}, {}, true},
    {"empty variables count as unset", {}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, true},
    {"an X display", {}, {{"DISPLAY", ":0"}}, false},
    {"a Wayland display", {}, {{"WAYLAND_DISPLAY", "wayland-0"}}, false},
    {"Qt's -display option", {"-display", ":1"}, {}, false},
    {"a platform named by Qt's option", {"-platform", "offscreen"}, {}, false},
    {"the option with two dashes", {"--platform", "offscreen"}, {}, false},
    {"a platform named in the environment", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, false},
    {"an empty platform variable is no choice", {}, {{"QT_QPA_PLATFORM", ""}}, true},
    {"the option without its value", {"-platform"}, {}, true},
    {"an unknown option", {"-platformx", "offscreen"}, {}, true},
};

TEST(MissingDisplay, IsReportedOnlyWhenQtCouldNotConnect) {
    for (const Case& c : kCases) {
        std::vector<const char*> arguments{"satsteam"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto environment = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        const std::string line = satsteam::display::MissingDisplay(arguments, environment);
        EXPECT_EQ(!line.empty(), c.missing) << c.what;
        if (c.missing) {
            // One line that names the variables looked at and what the program is.
            EXPECT_EQ(line.find('\n'), std::string::npos) << c.what;
            EXPECT_EQ(line.rfind("satsteam: ", 0), 0U) << c.what;
            EXPECT_NE(line.find("DISPLAY"), std::string::npos) << c.what;
            EXPECT_NE(line.find("desktop program"), std::string::npos) << c.what;
        }
    }
}

} // namespace

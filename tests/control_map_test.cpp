// The main window's controls by name: a name its tables get wrong stops the program with
// that name, in a release build too, instead of handing back a null pointer.
#include "ui/main/control_map.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using satsteam::ControlMap;

TEST(ControlMap, GivesEachControlAsItsOwnType) {
    QWidget window;
    ControlMap controls;
    auto* box = new QLineEdit(&window);
    auto* label = new QLabel(&window);
    controls.add(QStringLiteral("Text1_0"), box);
    controls.add(QStringLiteral("Label1"), label);
    EXPECT_EQ(controls.get<QLineEdit>(QStringLiteral("Text1_0")), box);
    EXPECT_EQ(controls.get<QLabel>(QStringLiteral("Label1")), label);
    EXPECT_EQ(controls.get<QWidget>(QStringLiteral("Label1")), label);
}

struct Fault {
    const char* name;
    std::function<void(ControlMap&, QWidget&)> act;
    const char* message;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class ControlMapFault : public testing::TestWithParam<Fault> {};

TEST_P(ControlMapFault, StopsTheProgramNamingTheControl) {
    QWidget window;
    ControlMap controls;
    controls.add(QStringLiteral("Text1_0"), new QLineEdit(&window));
    EXPECT_DEATH(GetParam().act(controls, window), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ControlMapFault,
    testing::Values(Fault{"MisspeltName",
                          [](ControlMap& c, QWidget&) {
                              c.get<QLineEdit>(QStringLiteral("Text1-0"));
                          },
                          "no control named \"Text1-0\""},
                    Fault{"OtherType",
                          [](ControlMap& c, QWidget&) { c.get<QLabel>(QStringLiteral("Text1_0")); },
                          "control \"Text1_0\" is a QLineEdit, not a QLabel"},
                    Fault{"NameGivenTwice",
                          [](ControlMap& c, QWidget& w) {
                              c.add(QStringLiteral("Text1_0"), new QLineEdit(&w));
                          },
                          "a second control named \"Text1_0\""},
                    Fault{"NoControl",
                          [](ControlMap& c, QWidget&) { c.add(QStringLiteral("Label1"), nullptr); },
                          "a null control named \"Label1\""}),
    [](const testing::TestParamInfo<Fault>& info) { return info.param.name; });

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Each death test runs in a fresh copy of this program, not in a fork of one with Qt's
    // state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// A state taken to a second pressure, the lines a chart is drawn on, and the units of a view
// of states. The processes' numbers are python3-iapws's (IAPWS97), to the 1e-9 that its
// solves reach.
#include "engine/if97_lines.hpp"
#include "engine/if97_process.hpp"
#include "engine/units.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace steam::if97;

void ExpectNear(double actual, double expected, double relative = 1e-9) {
    EXPECT_NEAR(actual, expected, relative * std::max(1.0, std::fabs(expected)));
}

TEST(Process, FlashSteamThroughAValve) {
    // Saturated liquid at 1 MPa let down to the atmosphere: 15 % flashes to steam.
    const Process flash = ThrottleTo(StateAtPressureQuality(1.0, 0.0), 0.101325);
    EXPECT_EQ(flash.kind, ProcessKind::Valve);
    EXPECT_FALSE(flash.idealExit);
    EXPECT_EQ(flash.exit.enthalpy, flash.inlet.enthalpy);
    EXPECT_EQ(flash.enthalpyChange, 0.0);
    ASSERT_TRUE(flash.exit.quality);
    ExpectNear(*flash.exit.quality, 0.15230929323994108);
    ExpectNear(flash.exit.temperature, 373.12430000048056);
}

TEST(Process, TurbineAndPumpWithTheirEfficiencies) {
    struct Case {
        double p1, t1, p2, efficiency, idealH, exitH;
    };
    const Case cases[] = {
        // A turbine from 10 MPa, 500 degC to 10 kPa: the actual exit is wetter than ideal
        // by less, and gives 85 % of the ideal work.
        {10.0, 773.15, 0.01, 0.85, 2089.640347433744, 2282.4530615956437},
        // A pump of 75 % from the atmosphere at 300 K to 10 MPa takes 1/0.75 of the work.
        {0.101325, 300.0, 10.0, 0.75, 122.5762920351779, 125.88004157405727},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p2);
        const Process process =
            IsentropicTo(StateAtPressureTemperature(c.p1, c.t1), c.p2, c.efficiency);
        ASSERT_TRUE(process.idealExit);
        ExpectNear(process.idealExit->enthalpy, c.idealH);
        EXPECT_NEAR(process.idealExit->entropy, process.inlet.entropy, 1e-11);
        ExpectNear(process.exit.enthalpy, c.exitH);
        EXPECT_EQ(process.exit.pressure, c.p2);
        EXPECT_EQ(process.enthalpyChange, process.exit.enthalpy - process.inlet.enthalpy);
    }
    // The turbine's wet exit, as iapws gives it.
    const Process turbine = IsentropicTo(StateAtPressureTemperature(10.0, 773.15), 0.01, 0.85);
    ExpectNear(*turbine.idealExit->quality, 0.7933816190072466);
    ExpectNear(*turbine.exit.quality, 0.8739864257211005);
}

TEST(Process, IdealIsTheIdealExitItself) {
    const State inlet = StateAtPressureTemperature(3.0, 673.15);
    const Process ideal = IsentropicTo(inlet, 0.5, 1.0);
    EXPECT_EQ(ideal.exit.enthalpy, ideal.idealExit->enthalpy);
    const Process same = IsentropicTo(inlet, inlet.pressure, 0.8);
    EXPECT_NEAR(same.enthalpyChange, 0.0, 1e-9);
}

TEST(Process, Refusals) {
    const State inlet = StateAtPressureTemperature(1.0, 500.0);
    for (const double efficiency : {0.0, -0.5, 1.2, std::nan("")}) {
        EXPECT_THROW(IsentropicTo(inlet, 0.1, efficiency), RangeError) << efficiency;
    }
    EXPECT_THROW(ThrottleTo(inlet, 150.0), RangeError);
    EXPECT_THROW(IsentropicTo(inlet, 0.0, 1.0), RangeError);
    // Water at 0 degC let down to 1 Pa: no state of the domain there has so little enthalpy
    // (it would be ice).
    EXPECT_THROW(ThrottleTo(StateAtPressureTemperature(0.1, 273.15), 1e-6), RangeError);
}

TEST(SaturationDome, FromTheTriplePointToTheCriticalPoint) {
    const std::vector<SaturatedState> dome = SaturationDome(50);
    ASSERT_EQ(dome.size(), 50u);
    EXPECT_EQ(dome.front().temperature, 273.16);
    EXPECT_EQ(dome.back().temperature, std::nextafter(kCriticalTemperature, 0.0));
    // The top is closed: the two sides within a thousandth of a kJ/(kg K).
    EXPECT_LT(dome.back().vapour.entropy - dome.back().liquid.entropy, 1e-3);
    for (std::size_t i = 1; i < dome.size(); ++i) {
        EXPECT_GT(dome[i].temperature, dome[i - 1].temperature);
        // Closer together towards the top.
        if (i + 1 < dome.size()) {
            EXPECT_LT(dome[i + 1].temperature - dome[i].temperature,
                      dome[i].temperature - dome[i - 1].temperature + 1e-9);
        }
        EXPECT_EQ(dome[i].temperature, SaturatedAtTemperature(dome[i].temperature).temperature);
    }
    EXPECT_THROW(SaturationDome(1), std::invalid_argument);
}

TEST(Isobar, CrossesTheDomeOnItsEdgesAndKeepsToTheDomain) {
    const std::vector<State> line = Isobar(1.0, 273.15, 1073.15, 41);
    const double saturation = SaturationTemperature(1.0);
    std::size_t liquidEdge = line.size();
    for (std::size_t i = 0; i < line.size(); ++i) {
        EXPECT_EQ(line[i].pressure, 1.0);
        if (i > 0) {
            EXPECT_GT(line[i].entropy, line[i - 1].entropy);
        }
        if (line[i].quality && *line[i].quality == 0.0) {
            liquidEdge = i;
        }
    }
    ASSERT_LT(liquidEdge + 1, line.size());
    EXPECT_EQ(line[liquidEdge].temperature, saturation);
    EXPECT_EQ(*line[liquidEdge + 1].quality, 1.0);
    EXPECT_EQ(line.size(), 43u);
    EXPECT_EQ(line.back().temperature, 1073.15);

    // Above the critical pressure: no dome; above 50 MPa the domain ends at 1073.15 K.
    const std::vector<State> high = Isobar(60.0, 300.0, 2000.0, 18);
    for (const State& state : high) {
        EXPECT_FALSE(state.quality);
        EXPECT_LE(state.temperature, kRegion5Temperature);
    }
    EXPECT_FALSE(high.empty());
    // Below the triple point's pressure: vapour only.
    for (const State& state : Isobar(5e-4, 273.15, 400.0, 5)) {
        EXPECT_EQ(state.phase, StatePhase::Vapour);
    }
    EXPECT_THROW(Isobar(101.0, 300.0, 400.0, 5), RangeError);
}

TEST(UnitsOfAView, EachQuantityInItsOwnUnitAndBack) {
    using steam::PressureUnit;
    using steam::Quantity;
    using steam::TempScale;
    using steam::UnitSystem;
    const steam::Units fps{UnitSystem::FPS, TempScale::DegR, PressureUnit::Psig};
    EXPECT_DOUBLE_EQ(steam::InUnits(373.15, Quantity::Temperature, fps), 671.67);
    EXPECT_DOUBLE_EQ(steam::InUnits(0.101325, Quantity::Pressure, fps), 0.0);
    EXPECT_DOUBLE_EQ(steam::InUnits(2326.0, Quantity::Enthalpy, fps), 1000.0); // BTU/lb
    EXPECT_STREQ(steam::UnitTextIn(Quantity::Pressure, fps), "psig");
    EXPECT_STREQ(steam::UnitTextIn(Quantity::Temperature, fps), "degR");
    const steam::Units mks{UnitSystem::MKS, TempScale::DegC, PressureUnit::KgfCm2};
    EXPECT_DOUBLE_EQ(steam::InUnits(0.0980665, Quantity::Pressure, mks), 1.0);
    for (const TempScale scale :
         {TempScale::DegF, TempScale::DegC, TempScale::DegK, TempScale::DegR}) {
        const steam::Units units{UnitSystem::SI, scale, PressureUnit::Bar};
        for (const double kelvin : {273.15, 300.0, 647.096, 2273.15}) {
            EXPECT_NEAR(steam::FromUnits(steam::InUnits(kelvin, Quantity::Temperature, units),
                                         Quantity::Temperature, units),
                        kelvin, 1e-12 * kelvin);
        }
    }
}

} // namespace

// CALCULATE in the engine: the window and satsteam-table both take their rows from it, so
// each way in (a temperature in any scale, a pressure in either system's unit, shown in
// either system) must give the window's numbers and refuse exactly what the window refuses.
#include "engine/calculate.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

using steam::Calculation;
using steam::Entry;
using steam::TempScale;
using steam::UnitSystem;

constexpr auto kTemperature = Entry::Kind::Temperature;
constexpr auto kPressure = Entry::Kind::Pressure;

std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

void ExpectSameProps(const steam::SatProps& got, const steam::SatProps& expected) {
    for (const auto field : steam::kSatPropsOrder) {
        EXPECT_EQ(Bits(got.*field), Bits(expected.*field));
    }
}

struct Case {
    const char* name;
    Entry entry;
    UnitSystem system;
    float tempF;    // expected boiling temperature [deg F]
    float pressure; // expected shown pressure
};

TEST(Calculate, GivesTheWindowsNumbers) {
    const float psia212 = steam::SatPressure(212.0f);
    const float tempAt100 = steam::SatTemperature(100.0f);
    const float tempAtMks2 = steam::SatTemperature(steam::MksToPsia(2.0f));
    const Case cases[] = {
        {"212 deg F, FPS",
         {kTemperature, 212.0, TempScale::DegF, UnitSystem::FPS},
         UnitSystem::FPS,
         212.0f,
         psia212},
        {"100 deg C, MKS",
         {kTemperature, 100.0, TempScale::DegC, UnitSystem::MKS},
         UnitSystem::MKS,
         212.0f,
         steam::PsiaToMks(psia212)},
        {"373 deg K, FPS",
         {kTemperature, 373.0, TempScale::DegK, UnitSystem::FPS},
         UnitSystem::FPS,
         212.0f,
         psia212},
        {"100 psia, FPS",
         {kPressure, 100.0, TempScale::DegF, UnitSystem::FPS},
         UnitSystem::FPS,
         tempAt100,
         100.0f},
        // An MKS entry is shown as typed, its boiling point from the entry times 14.7.
        {"2 kgf/cm2, MKS",
         {kPressure, 2.0, TempScale::DegF, UnitSystem::MKS},
         UnitSystem::MKS,
         tempAtMks2,
         2.0f},
        // An entry in the other system's unit is shown converted.
        {"100 psia, MKS",
         {kPressure, 100.0, TempScale::DegF, UnitSystem::FPS},
         UnitSystem::MKS,
         tempAt100,
         steam::PsiaToMks(100.0f)},
        {"2 kgf/cm2, FPS",
         {kPressure, 2.0, TempScale::DegF, UnitSystem::MKS},
         UnitSystem::FPS,
         tempAtMks2,
         steam::MksToPsia(2.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Calculation result = steam::Calculate(c.entry, c.system);
        ASSERT_TRUE(result.inRange);
        EXPECT_EQ(Bits(result.tempF), Bits(c.tempF));
        EXPECT_EQ(Bits(result.pressure), Bits(c.pressure));
        ExpectSameProps(result.props, steam::EvalSatProps(c.tempF, c.system));
    }
}

TEST(Calculate, RefusesWhatTheRangeChecksRefuse) {
    const struct {
        Entry entry;
        bool inRange;
    } cases[] = {
        {{kTemperature, 32.0, TempScale::DegF, UnitSystem::FPS}, true},
        {{kTemperature, 440.3, TempScale::DegF, UnitSystem::FPS}, true},
        {{kTemperature, 31.999, TempScale::DegF, UnitSystem::FPS}, false},
        {{kTemperature, 1e300, TempScale::DegF, UnitSystem::FPS}, false},
        {{kPressure, 0.092, TempScale::DegF, UnitSystem::FPS}, true},
        {{kPressure, 396.6058, TempScale::DegF, UnitSystem::FPS}, true},
        {{kPressure, 396.6059, TempScale::DegF, UnitSystem::FPS}, false},
        // The pressure is checked in the unit it was given in.
        {{kPressure, 26.98, TempScale::DegF, UnitSystem::MKS}, true},
        {{kPressure, 26.99, TempScale::DegF, UnitSystem::MKS}, false},
        {{kPressure, 0.09, TempScale::DegF, UnitSystem::FPS}, false},
    };
    for (const auto& c : cases) {
        for (const UnitSystem system : {UnitSystem::FPS, UnitSystem::MKS}) {
            EXPECT_EQ(steam::Calculate(c.entry, system).inRange, c.inRange)
                << c.entry.value << (c.entry.kind == kPressure ? " pressure" : " temperature");
        }
    }
}

} // namespace

// The engine's contract, for any number: a correlation returns finite values or throws
// EngineError, and throws nothing else; the conversions and range checks never throw; and
// nothing that CALCULATE hands the engine after its range checks makes it throw.
#include "engine/saturation.hpp"
#include "fuzz_check.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

using steam::EngineError;
using steam::TempScale;
using steam::UnitSystem;

bool AllFinite(const steam::SatProps& p) {
    for (const float v : {p.SWSV, p.SWD, p.SVSV, p.SVD, p.SLE, p.SVE, p.HV, p.SLSH, p.SVSH, p.WV,
                          p.VV, p.WTC, p.VTC, p.WPN, p.VPN}) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

const char* Name(UnitSystem system) { return system == UnitSystem::FPS ? "FPS" : "MKS"; }

// Outside the range a correlation may refuse, but only with EngineError and never with a
// value that is not finite.
void CheckCorrelations(float x, UnitSystem system) {
    const double d = x;
    try {
        const float p = steam::SatPressure(x);
        fuzz::Check(std::isfinite(p), "SatPressure(%a) returned %a", d, static_cast<double>(p));
    } catch (const EngineError&) {
    }
    try {
        const float t = steam::SatTemperature(x);
        fuzz::Check(std::isfinite(t), "SatTemperature(%a) returned %a", d, static_cast<double>(t));
    } catch (const EngineError&) {
    }
    try {
        fuzz::Check(AllFinite(steam::EvalSatProps(x, system)),
                    "EvalSatProps(%a, %s) returned a value that is not finite", d, Name(system));
    } catch (const EngineError&) {
    }
    // Plain arithmetic: a number in, a number out (infinity for a single overflowed).
    for (const float r : {steam::DegFToDegC(x), steam::MksToPsia(x), steam::PsiaToMks(x)}) {
        fuzz::Check(std::isnan(x) || !std::isnan(r), "a conversion of %a returned NaN", d);
    }
    if (steam::TempInRange(x)) {
        fuzz::Check(x >= 32.0f && x <= 440.3f, "TempInRange(%a) is true", d);
    }
    if (steam::PresInRange(x, system)) {
        fuzz::Check(std::isfinite(x) && x > 0.0f, "PresInRange(%a, %s) is true", d, Name(system));
    }
}

// What CALCULATE asks of the engine for an entry `value` with the scale and unit system in
// force, once the entry has passed its range check: nothing may throw, all finite.
void CheckCalculation(double value, TempScale scale, UnitSystem system) {
    const float tempF = steam::ToDegF(value, scale);
    fuzz::Check(std::isnan(value) || !std::isnan(tempF), "ToDegF(%a) returned NaN", value);
    try {
        if (steam::TempInRange(tempF)) {
            const float psia = steam::SatPressure(tempF);
            fuzz::Check(std::isfinite(psia) && psia > 0.0f && std::isfinite(steam::PsiaToMks(psia)),
                        "the pressure at %a deg F is %a psia", static_cast<double>(tempF),
                        static_cast<double>(psia));
            fuzz::Check(AllFinite(steam::EvalSatProps(tempF, system)),
                        "a property at %a deg F (%s) is not finite", static_cast<double>(tempF),
                        Name(system));
        }
        const auto pressure = static_cast<float>(value);
        if (steam::PresInRange(pressure, system)) {
            const float psia = system == UnitSystem::FPS ? pressure : steam::MksToPsia(pressure);
            const float boiling = steam::SatTemperature(psia);
            fuzz::Check(std::isfinite(boiling) && std::isfinite(steam::DegFToDegC(boiling)),
                        "the boiling point at %a psia is %a deg F", static_cast<double>(psia),
                        static_cast<double>(boiling));
            fuzz::Check(AllFinite(steam::EvalSatProps(boiling, system)),
                        "a property at the boiling point of %a psia (%s) is not finite",
                        static_cast<double>(psia), Name(system));
        }
    } catch (const EngineError& error) {
        fuzz::Check(false, "an accepted entry %a (%s) threw: %s", value, Name(system),
                    error.what());
    }
}

} // namespace

// The first byte picks the scale and the unit system; the eight after it are the entry, as
// a double, and their first four a single as well. The same bits also pick an entry spread
// evenly from 0 to 500, where both ranges lie, so that they are searched densely too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    constexpr std::array kScales{TempScale::DegF, TempScale::DegC, TempScale::DegK,
                                 TempScale::DegR};
    const TempScale scale = kScales[data[0] & 3u];
    const UnitSystem system = (data[0] & 4u) != 0 ? UnitSystem::MKS : UnitSystem::FPS;
    std::array<std::uint8_t, 8> bytes{};
    std::memcpy(bytes.data(), data + 1, std::min(size - 1, bytes.size()));

    const auto value = std::bit_cast<double>(bytes);
    std::uint32_t single = 0;
    std::memcpy(&single, bytes.data(), sizeof single);
    CheckCorrelations(std::bit_cast<float>(single), system);
    CheckCalculation(value, scale, system);
    const double spread =
        static_cast<double>(std::bit_cast<std::uint64_t>(bytes) >> 11) * 0x1p-53 * 500.0;
    CheckCalculation(spread, scale, system);
    return 0;
}

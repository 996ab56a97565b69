#include "engine/if97_lines.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

namespace steam::if97 {
namespace {

constexpr double kTriplePointTemperature = 273.16;

void NeedTwo(const char* function, std::size_t count) {
    if (count < 2) {
        throw std::invalid_argument(std::string(function) + ": a line needs at least 2 points");
    }
}

} // namespace

std::vector<SaturatedState> SaturationDome(std::size_t count) {
    NeedTwo("SaturationDome", count);
    // The line's highest temperature: the critical one is excluded, and the two phases are
    // an ulp of T apart there (4e-4 kJ/(kg K) in s), so the dome looks closed.
    const double top = std::nextafter(kCriticalTemperature, 0.0);
    std::vector<SaturatedState> dome;
    dome.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Spaced by the square of the distance from the top: the sides of the dome turn
        // sharply towards each other there.
        const double fromTop = 1.0 - static_cast<double>(i) / static_cast<double>(count - 1);
        const double temperature =
            i + 1 == count ? top : top - (top - kTriplePointTemperature) * fromTop * fromTop;
        dome.push_back(SaturatedAtTemperature(temperature));
    }
    return dome;
}

std::vector<State> Isobar(double pressure, double lowest, double highest, std::size_t count) {
    NeedTwo("Isobar", count);
    if (!(pressure > 0.0 && pressure <= kHighestPressure)) {
        // The message names the domain.
        StateAtPressureTemperature(pressure, kRegion5Temperature);
    }
    const bool crossesDome = pressure >= kLowestPressure && pressure < kCriticalPressure;
    const double saturation = crossesDome ? SaturationTemperature(pressure) : 0.0;
    std::vector<State> line;
    line.reserve(count + 2);
    // Added once, where the temperatures pass the saturation temperature.
    bool domeAdded = !crossesDome || saturation < lowest || saturation > highest;
    for (std::size_t i = 0; i < count; ++i) {
        const double temperature = i + 1 == count
                                       ? highest
                                       : lowest + (highest - lowest) * static_cast<double>(i) /
                                                      static_cast<double>(count - 1);
        if (!domeAdded && temperature >= saturation) {
            line.push_back(StateAtPressureQuality(pressure, 0.0));
            line.push_back(StateAtPressureQuality(pressure, 1.0));
            domeAdded = true;
            if (temperature == saturation) {
                continue;
            }
        }
        if (!InDomain(pressure, temperature)) {
            continue;
        }
        line.push_back(StateAtPressureTemperature(pressure, temperature));
    }
    return line;
}

} // namespace steam::if97

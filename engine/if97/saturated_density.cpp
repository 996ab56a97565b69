// Region 3's isotherms below the critical point rise on the vapour side to a maximum, fall to
// a minimum and rise again on the liquid side; the line's pressure cuts them three times,
// and the saturated phases are the outer two cuts. The loop is found first, from its
// inflection and its two extrema, so that each root is searched for on a branch where the
// pressure rises with the density: there a bracket holds exactly one root, however close the
// three have come.
#include "engine/if97/saturated_density.hpp"

#include "engine/if97/region3.hpp"
#include "engine/saturation.hpp"

#include <cmath>
#include <limits>
#include <string>

namespace steam {
namespace if97 {
namespace {

// Densities between which Region 3's saturated states lie, from 623.15 K up [kg/m3]: below
// the vapour's 113.6 and above the liquid's 574.7 there.
constexpr double kLowestDensity = 60.0;
constexpr double kHighestDensity = 700.0;
// The loop's inflection lies close to the critical density; these bound it [kg/m3].
constexpr double kInflectionLow = 200.0;
constexpr double kInflectionHigh = 450.0;

// Enough for bisection alone to close a bracket of these widths to its last bit.
constexpr int kMostSteps = 100;
// A Newton step this small relative to the density that no longer halves the one before
// has reached the round-off of the function: further steps only wander.
constexpr double kNoiseFloor = 1e-10;

struct ValueSlope {
    double value;
    double slope;
};

// The root of an increasing function f on [low, high], where f(low) < 0 < f(high):
// Newton's steps while they stay inside the bracket and halve the step before, bisection
// otherwise; done at four ulps or at the round-off of f. Throws when f does not change sign
// over the bracket or when the steps run out.
template <class F> double RisingRoot(const char* what, F f, double low, double high) {
    const double atLow = f(low).value, atHigh = f(high).value;
    if (!(atLow < 0.0 && atHigh > 0.0)) {
        if (atLow == 0.0) {
            return low;
        }
        if (atHigh == 0.0) {
            return high;
        }
        throw EngineError(std::string("Region3SaturatedDensities: no bracket for the ") + what);
    }
    double x = 0.5 * (low + high);
    double lastStep = high - low;
    for (int step = 0; step < kMostSteps; ++step) {
        const ValueSlope at = f(x);
        if (at.value == 0.0) {
            return x;
        }
        (at.value < 0.0 ? low : high) = x;
        const double newton = x - at.value / at.slope;
        const bool inside = newton > low && newton < high;
        const double newtonStep = std::fabs(newton - x);
        double next;
        if (inside && newtonStep < 0.5 * lastStep) {
            next = newton;
        } else if (inside && newtonStep <= kNoiseFloor * x) {
            return x;
        } else {
            next = 0.5 * (low + high);
        }
        lastStep = std::fabs(next - x);
        x = next;
        if (lastStep <= 4.0 * std::numeric_limits<double>::epsilon() * x) {
            return x;
        }
    }
    throw EngineError(std::string("Region3SaturatedDensities: no convergence for the ") + what);
}

} // namespace

SaturatedDensities Region3SaturatedDensities(double temperature, double pressure) {
    const Region3Isotherm line(temperature);
    const auto isotherm = [&line](double density) { return line.At(density); };
    // p3(rho) - target, rising on the branch it is searched on.
    const auto cutAt = [&isotherm](double target) {
        return [&isotherm, target](double d) {
            const Isotherm i = isotherm(d);
            return ValueSlope{i.pressure - target, i.slope};
        };
    };
    // The inflection, where the curvature turns from the vapour's to the liquid's.
    const double inflection = RisingRoot(
        "inflection",
        [&](double d) {
            const Isotherm i = isotherm(d);
            return ValueSlope{i.second, i.third};
        },
        kInflectionLow, kInflectionHigh);
    if (isotherm(inflection).slope >= 0.0) {
        // No loop: the isotherm rises throughout and meets the pressure once.
        const double only = RisingRoot("density", cutAt(pressure), kLowestDensity, kHighestDensity);
        return {only, only};
    }
    // The loop's maximum on the vapour side, its minimum on the liquid side.
    const double maximum = RisingRoot(
        "vapour-side extremum",
        [&](double d) {
            const Isotherm i = isotherm(d);
            return ValueSlope{-i.slope, -i.second};
        },
        kLowestDensity, inflection);
    const double minimum = RisingRoot(
        "liquid-side extremum",
        [&](double d) {
            const Isotherm i = isotherm(d);
            return ValueSlope{i.slope, i.second};
        },
        inflection, kHighestDensity);
    // Where an extremum does not reach the line's pressure, that phase's root is gone. The
    // extremum itself is where the isotherm comes nearest, but its slope is 0 and cp, the
    // conductivity and Pr there are infinite: the phase is taken instead at the pressure
    // mirrored about the extremum's (2 p_ext - p), as far beyond the extremum on its branch
    // as the line's pressure lies on the other side. That meets the root at the temperature
    // where the root vanishes, and leaves every property finite.
    const double atMinimum = isotherm(minimum).pressure;
    const double atMaximum = isotherm(maximum).pressure;
    const double liquidTarget = atMinimum < pressure ? pressure : 2.0 * atMinimum - pressure;
    const double vapourTarget = atMaximum > pressure ? pressure : 2.0 * atMaximum - pressure;
    SaturatedDensities densities{};
    densities.liquid = RisingRoot("liquid density", cutAt(liquidTarget), minimum, kHighestDensity);
    densities.vapour = RisingRoot("vapour density", cutAt(vapourTarget), kLowestDensity, maximum);
    return densities;
}

} // namespace if97
} // namespace steam

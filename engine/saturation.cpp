#include "engine/saturation.hpp"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string>

namespace steam {
namespace {

// Rounding a double to float must follow IEEE 754 (nearest-even, overflow to infinity):
// the range checks rely on an oversized entry becoming an infinity.
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);

// Squares and cubes go through pow, never through repeated multiplication: the two can
// differ in the last bit, and the results are fixed to the bit. A formula that needs the
// same power more than once computes it once and reuses it: the value is the same to the
// bit, and pow is the dearest part of a property set.
double Sq(double x) { return std::pow(x, 2.0); }
double Cube(double x) { return std::pow(x, 3.0); }

[[noreturn]] void Fail(const char* operation, const std::string& what) {
    throw EngineError(std::string(operation) + ": " + what);
}

// The argument of a logarithm or a divisor: it must be a positive, finite number.
double Positive(const char* operation, float argument) {
    if (!(argument > 0.0f) || !std::isfinite(argument)) {
        char shown[32];
        std::snprintf(shown, sizeof shown, "%.9g", static_cast<double>(argument));
        Fail(operation, std::string("argument must be positive and finite, got ") + shown);
    }
    return argument;
}

// A formula's one rounding to single; a value that does not survive it is a fault.
float Result(const char* operation, double value) {
    const auto single = static_cast<float>(value);
    if (!std::isfinite(single)) {
        Fail(operation, "result is not a finite number");
    }
    return single;
}

// Vapour density as the reciprocal of the specific volume single of the same system.
float Reciprocal(const char* operation, float volume) {
    if (volume == 0.0f) {
        Fail(operation, "division by zero");
    }
    return Result(operation, 1.0 / volume);
}

// Branch points are singles and are compared as singles.
constexpr float kSlshSplitF = 250.0f;
constexpr float kWpnLowF = 53.3f;
constexpr float kWpnHighF = 260.3f;

constexpr double kPsiaPerMks = kCorrelationPsiaPerMks; // kgf/cm2 taken as 14.7 psia

// FPS to MKS property factors (fixed by the correlations' source, not exact conversions).
constexpr double kVolumeFactor = 0.063;   // m3/kg per ft3/lb
constexpr double kDensityFactor = 16.033; // kg/m3 per lb/ft3
constexpr double kEnthalpyFactor = 0.56;  // kcal/kg per BTU/lb
constexpr double kTransportFactor = 1.49; // kg/(h m) per lb/(h ft); kcal/(h m C) per BTU/(h ft F)

// From 1 to 1000 deg F, far beyond the saturation line on both sides, every property in
// either system stays below 1e8 in magnitude and the exponent of the vapour volume lies
// between -18 and 10: no formula can overflow a single, and the volume can neither vanish
// nor have a reciprocal beyond a single. There the results go unchecked, which saves a
// test and a branch per property; elsewhere each is checked as it is rounded.
constexpr float kPlainLowF = 1.0f;
constexpr float kPlainHighF = 1000.0f;

// A formula's one rounding to single, and the vapour density from the volume single.
struct CheckedSingle {
    const char* operation;
    float operator()(double value) const { return Result(operation, value); }
    float reciprocal(float volume) const { return Reciprocal(operation, volume); }
};
struct PlainSingle {
    float operator()(double value) const { return static_cast<float>(value); }
    float reciprocal(float volume) const { return static_cast<float>(1.0 / volume); }
};

// The fifteen properties at T = tempF [deg F], each formula rounded by `single`.
template <class Single>
SatProps Properties(double T, float tempF, UnitSystem system, Single single) {
    const double T2 = Sq(T);
    const double T3 = Cube(T);

    SatProps p;
    p.SWSV = single(4.3376e-12 * T3 + (1.4438e-8 * T2 + (2.1757e-7 * T + 0.015973)));
    p.SWD = single((62.7538 - 0.0035347 * T) - 4.8193e-5 * T2);
    p.SVSV = single(std::exp((7.1159e-5 * T2 + (9.3239 - 0.041055 * T)) - 5.7039e-8 * T3));
    p.SLE = single(0.00011301 * T2 + (0.96903 * T - 31.1247));
    p.SVE = single((0.53793 * T + 1056.42) - 0.00044137 * T2);
    p.HV = single((1087.54 - 0.4311 * T) - 0.0005544 * T2);
    p.SLSH = tempF < kSlshSplitF
                 ? single((2.1709e-6 * T2 + (1.0152 - 0.00036171 * T)) - 2.9831e-9 * T3)
                 : single(1.1354e-9 * T3 + (3.005e-7 * T2 + (1.007 - 0.00011788 * T)));
    p.SVSH = single(4.6614e-9 * T3 + ((0.00013348 * T + 0.43827) - 5.959e-7 * T2));
    p.WV = single((208.65 / T - 0.23535) - 2074.8 / T2);
    p.VV = single((5.7455e-5 * T + 0.017493) - 1.3717e-8 * T2);
    p.WTC = single((0.00062278 * T + 0.31171) - 1.1159e-6 * T2);
    p.VTC = single(1.3153e-10 * T3 + ((2.2503e-5 * T + 0.0097982) - 3.3841e-8 * T2));
    p.WPN = tempF >= kWpnLowF && tempF <= kWpnHighF ? single(514.75 / T - 0.67931)
                                                    : single(453.24 / T - 0.25229);
    p.VPN = single(9.057e-7 * T2 + (0.0006899 * T + 0.79579));

    if (system == UnitSystem::MKS) {
        // Each MKS value is its FPS single times the factor; the specific heats and the
        // Prandtl numbers are the same in both systems.
        p.SWSV = single(p.SWSV * kVolumeFactor);
        p.SWD = single(p.SWD * kDensityFactor);
        p.SVSV = single(p.SVSV * kVolumeFactor);
        p.SLE = single(p.SLE * kEnthalpyFactor);
        p.SVE = single(p.SVE * kEnthalpyFactor);
        p.HV = single(p.HV * kEnthalpyFactor);
        p.WV = single(p.WV * kTransportFactor);
        p.VV = single(p.VV * kTransportFactor);
        p.WTC = single(p.WTC * kTransportFactor);
        p.VTC = single(p.VTC * kTransportFactor);
    }
    // Derived last, from the specific volume of the system in force.
    p.SVD = single.reciprocal(p.SVSV);
    if (system == UnitSystem::SI) {
        // Exact conversions of the FPS singles, the density of the vapour's included.
        for (std::size_t k = 0; k < std::size(kSatPropsOrder); ++k) {
            p.*kSatPropsOrder[k] =
                single(p.*kSatPropsOrder[k] * FpsToSiFactor(kSatPropsQuantity[k]));
        }
    }
    return p;
}

} // namespace

float ToDegF(double value, TempScale scale) {
    switch (scale) {
    case TempScale::DegF:
        return static_cast<float>(value);
    case TempScale::DegC:
        return static_cast<float>(value * 1.8 + 32.0);
    case TempScale::DegK:
        return static_cast<float>((value - 273.0) * 1.8 + 32.0);
    case TempScale::DegR:
        return static_cast<float>(value - 460.0);
    }
    // Only a corrupted scale gets here; NaN is refused by every range check.
    return std::numeric_limits<float>::quiet_NaN();
}

float DegFToDegC(float tempF) { return static_cast<float>((tempF - 32.0) / 1.8); }

bool TempInRange(float tempF) { return tempF >= kMinTempF && tempF <= kMaxTempF; }

bool PresInRange(float pressure, UnitSystem system) {
    switch (system) {
    case UnitSystem::FPS:
        return pressure >= kMinPsia && pressure <= kMaxPsia;
    case UnitSystem::MKS:
        return pressure >= kMinMks && pressure <= kMaxMks;
    case UnitSystem::SI:
        break;
    }
    return false;
}

float MksToPsia(float pressure) { return static_cast<float>(pressure * kPsiaPerMks); }

float PsiaToMks(float psia) { return static_cast<float>(psia / kPsiaPerMks); }

float SatPressure(float tempF) {
    constexpr const char* op = "SatPressure";
    const double L = std::log(Positive(op, tempF));
    const double A = 1.9779 * Sq(L) + (10.9955 - 9.6866 * L);
    return Result(op, std::exp(A - 0.085738 * Cube(L)));
}

float SatTemperature(float psia) {
    constexpr const char* op = "SatTemperature";
    const double L = std::log(Positive(op, psia));
    const double A = 0.34977 * L + 4.6215;
    const double B = A - 0.03727 * Sq(L);
    return Result(op, std::exp(0.0034492 * Cube(L) + B));
}

SatProps EvalSatProps(float tempF, UnitSystem system) {
    constexpr const char* op = "EvalSatProps";
    const double T = Positive(op, tempF);
    if (tempF >= kPlainLowF && tempF <= kPlainHighF) {
        return Properties(T, tempF, system, PlainSingle{});
    }
    return Properties(T, tempF, system, CheckedSingle{op});
}

} // namespace steam

// Properties of saturated water and steam from closed-form empirical correlations.
//
// Every correlation is a regression fit in the temperature [deg F] or the pressure [psia]
// on the saturation line, valid from 32 to 440.3 deg F (0.092 to 396.6058 psia). Each
// formula is evaluated in double precision and rounded once to single at its end, so the
// results are reproducible to the last bit of a single. The engine holds no state and
// checks no range itself: callers refuse entries with TempInRange and PresInRange first.
#pragma once

#include "engine/units.hpp"

#include <stdexcept>

namespace steam {

/// The fifteen properties of the saturated liquid and vapour at one temperature.
/// Units are FPS | MKS as evaluated by EvalSatProps (or SI, by exact factors).
struct SatProps {
    float SWSV; ///< saturated water specific volume [ft3/lb | m3/kg]
    float SWD;  ///< saturated water density [lb/ft3 | kg/m3]
    float SVSV; ///< saturated vapour specific volume [ft3/lb | m3/kg]
    float SVD;  ///< saturated vapour density, 1 / SVSV [lb/ft3 | kg/m3]
    float SLE;  ///< saturated liquid enthalpy [BTU/lb | kcal/kg]
    float SVE;  ///< saturated vapour enthalpy [BTU/lb | kcal/kg]
    float HV;   ///< latent heat of vaporisation [BTU/lb | kcal/kg]
    float SLSH; ///< saturated liquid specific heat [BTU/(lb F) | kcal/(kg C)]
    float SVSH; ///< saturated vapour specific heat [BTU/(lb F) | kcal/(kg C)]
    float WV;   ///< water viscosity [lb/(h ft) | kg/(h m)]
    float VV;   ///< vapour viscosity [lb/(h ft) | kg/(h m)]
    float WTC;  ///< water thermal conductivity [BTU/(h ft F) | kcal/(h m C)]
    float VTC;  ///< vapour thermal conductivity [BTU/(h ft F) | kcal/(h m C)]
    float WPN;  ///< water Prandtl number [-]
    float VPN;  ///< vapour Prandtl number [-]
};

/// Member pointers to the fifteen properties in the order of the result boxes and of every
/// table: specific volumes and densities, enthalpies, specific heats, viscosities,
/// thermal conductivities, Prandtl numbers; liquid before vapour.
constexpr float SatProps::*const kSatPropsOrder[15] = {
    &SatProps::SWSV, &SatProps::SWD, &SatProps::SVSV, &SatProps::SVD,  &SatProps::SLE,
    &SatProps::SVE,  &SatProps::HV,  &SatProps::SLSH, &SatProps::SVSH, &SatProps::WV,
    &SatProps::VV,   &SatProps::WTC, &SatProps::VTC,  &SatProps::WPN,  &SatProps::VPN};

/// What each of the fifteen properties measures, in the order of kSatPropsOrder.
constexpr Quantity kSatPropsQuantity[15] = {
    Quantity::Volume,       Quantity::Density,   Quantity::Volume,    Quantity::Density,
    Quantity::Enthalpy,     Quantity::Enthalpy,  Quantity::Enthalpy,  Quantity::SpecificHeat,
    Quantity::SpecificHeat, Quantity::Viscosity, Quantity::Viscosity, Quantity::Conductivity,
    Quantity::Conductivity, Quantity::Ratio,     Quantity::Ratio};

// The saturation line's bounds, inclusive; entries are compared with them as singles.
constexpr float kMinTempF = 32.0f;    ///< lowest boiling temperature [deg F]
constexpr float kMaxTempF = 440.3f;   ///< highest boiling temperature [deg F]
constexpr float kMinPsia = 0.092f;    ///< lowest saturation pressure [psia]
constexpr float kMaxPsia = 396.6058f; ///< highest saturation pressure [psia]
constexpr float kMinMks = 0.00625f;   ///< lowest saturation pressure [psia / 14.7]
constexpr float kMaxMks = 26.98f;     ///< highest saturation pressure [psia / 14.7]

/// A floating-point fault in a correlation: a non-positive or non-finite argument where a
/// logarithm or a division needs a positive one, or a result that is not finite. The
/// message starts with the name of the failing operation.
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Temperature [deg F] of `value` given in `scale` (deg K as C + 273, deg R as F + 460).
/// A value too large for a single gives the infinity of that rounding, which TempInRange
/// refuses; never throws.
float ToDegF(double value, TempScale scale);

/// Temperature [deg C] of tempF [deg F], for display.
float DegFToDegC(float tempF);

/// Whether tempF [deg F] lies on the saturation line, 32 to 440.3 deg F inclusive.
bool TempInRange(float tempF);

/// Whether pressure, in the pressure unit of `system`, lies on the saturation line:
/// 0.092 to 396.6058 psia in FPS, 0.00625 to 26.98 in MKS, bounds inclusive. The
/// correlations read no SI pressure (convert it to psia first): false for SI.
bool PresInRange(float pressure, UnitSystem system);

/// Pressure [psia] of an MKS pressure (psia / 14.7). Too large for a single: infinity.
float MksToPsia(float pressure);

/// MKS pressure (psia / 14.7) of psia [psia]. Too large for a single: infinity.
float PsiaToMks(float psia);

/// Saturation pressure [psia] at a boiling temperature tempF [deg F].
/// Throws EngineError unless tempF is positive and finite and so is the result.
float SatPressure(float tempF);

/// Boiling temperature [deg F] at a saturation pressure psia [psia].
/// Throws EngineError unless psia is positive and finite and so is the result.
float SatTemperature(float psia);

/// The fifteen saturated properties at tempF [deg F] in the units of `system`; in SI each
/// is its FPS single times the exact factor, rounded once.
/// Throws EngineError unless tempF is positive and finite and so is every property.
SatProps EvalSatProps(float tempF, UnitSystem system);

} // namespace steam

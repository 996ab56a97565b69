// The quantities of a state on the saturation line that the windows and satsteam-table show:
// the boiling temperature and the saturation pressure, the correlations' fifteen properties
// and the standard's further ones, each with what it measures and where each model keeps it.
#pragma once

#include "engine/if97.hpp"
#include "engine/saturation.hpp"
#include "engine/units.hpp"

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace steam {

/// Where IF97's saturated state keeps a quantity's value.
enum class StatePart { None, Line, Liquid, Vapour, Mixture };

struct StandardField {
    StatePart part = StatePart::None;
    double if97::SaturatedState::*line = nullptr; ///< for StatePart::Line
    double if97::Phase::*phase = nullptr;         ///< for Liquid and Vapour
    double if97::Mixture::*mixture = nullptr;     ///< for StatePart::Mixture
};

constexpr StandardField OfLine(double if97::SaturatedState::*field) {
    return {StatePart::Line, field, nullptr, nullptr};
}
constexpr StandardField OfLiquid(double if97::Phase::*field) {
    return {StatePart::Liquid, nullptr, field, nullptr};
}
constexpr StandardField OfVapour(double if97::Phase::*field) {
    return {StatePart::Vapour, nullptr, field, nullptr};
}
constexpr StandardField OfMixture(double if97::Mixture::*field) {
    return {StatePart::Mixture, nullptr, nullptr, field};
}

/// `field`'s value in the standard's `state` (and `mixture`, which may be null), in IF97's
/// own unit; NaN where the state does not hold it.
double StandardValue(const if97::SaturatedState& state, const if97::Mixture* mixture,
                     const StandardField& field);

struct LineQuantity {
    std::string_view key; ///< satsteam-table's column key: "T", "vf", "sigma"
    Quantity quantity;
    float SatProps::*correlation = nullptr; ///< the correlations' property; null for T, P and
                                            ///< the standard's own quantities
    StandardField standard = {};
};

/// T, P, the fifteen properties in the engine's order, then the standard's own: s, u, cv
/// and w of each phase, and sigma.
inline constexpr std::array kLineQuantities = [] {
    using if97::Phase;
    using if97::SaturatedState;
    using enum Quantity;
    std::array<LineQuantity, 26> rows{{
        {"T", Temperature, nullptr, OfLine(&SaturatedState::temperature)},
        {"P", Pressure, nullptr, OfLine(&SaturatedState::pressure)},
        {"vf", Volume, &SatProps::SWSV, OfLiquid(&Phase::specificVolume)},
        {"rhof", Density, &SatProps::SWD, OfLiquid(&Phase::density)},
        {"vg", Volume, &SatProps::SVSV, OfVapour(&Phase::specificVolume)},
        {"rhog", Density, &SatProps::SVD, OfVapour(&Phase::density)},
        {"hf", Enthalpy, &SatProps::SLE, OfLiquid(&Phase::enthalpy)},
        {"hg", Enthalpy, &SatProps::SVE, OfVapour(&Phase::enthalpy)},
        {"hfg", Enthalpy, &SatProps::HV, OfLine(&SaturatedState::enthalpyOfVaporization)},
        {"cpf", SpecificHeat, &SatProps::SLSH, OfLiquid(&Phase::isobaricHeatCapacity)},
        {"cpg", SpecificHeat, &SatProps::SVSH, OfVapour(&Phase::isobaricHeatCapacity)},
        {"muf", Viscosity, &SatProps::WV, OfLiquid(&Phase::viscosity)},
        {"mug", Viscosity, &SatProps::VV, OfVapour(&Phase::viscosity)},
        {"kf", Conductivity, &SatProps::WTC, OfLiquid(&Phase::thermalConductivity)},
        {"kg", Conductivity, &SatProps::VTC, OfVapour(&Phase::thermalConductivity)},
        {"Prf", Ratio, &SatProps::WPN, OfLiquid(&Phase::prandtlNumber)},
        {"Prg", Ratio, &SatProps::VPN, OfVapour(&Phase::prandtlNumber)},
        {"sf", Entropy, nullptr, OfLiquid(&Phase::entropy)},
        {"sg", Entropy, nullptr, OfVapour(&Phase::entropy)},
        {"uf", Enthalpy, nullptr, OfLiquid(&Phase::internalEnergy)},
        {"ug", Enthalpy, nullptr, OfVapour(&Phase::internalEnergy)},
        {"cvf", SpecificHeat, nullptr, OfLiquid(&Phase::isochoricHeatCapacity)},
        {"cvg", SpecificHeat, nullptr, OfVapour(&Phase::isochoricHeatCapacity)},
        {"wf", Speed, nullptr, OfLiquid(&Phase::speedOfSound)},
        {"wg", Speed, nullptr, OfVapour(&Phase::speedOfSound)},
        {"sigma", SurfaceTension, nullptr, OfLine(&SaturatedState::surfaceTension)},
    }};
    return rows;
}();

/// Where the fifteen properties begin in kLineQuantities, and where the standard's own.
inline constexpr std::size_t kFirstProperty = 2;
inline constexpr std::size_t kFirstStandardOnly = kFirstProperty + std::size(kSatPropsOrder);

/// The line quantity keyed `key`; kLineQuantities.size() when there is none.
constexpr std::size_t LineQuantityIndex(std::string_view key) {
    std::size_t q = 0;
    while (q < kLineQuantities.size() && kLineQuantities[q].key != key) {
        ++q;
    }
    return q;
}

} // namespace steam

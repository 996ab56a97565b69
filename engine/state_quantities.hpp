// The quantities of a state of the standard's whole domain that the windows and
// satsteam-table show, in the order they show them, each with what it measures and where the
// engine's State keeps it.
#pragma once

#include "engine/if97_state.hpp"
#include "engine/units.hpp"

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

namespace steam {

/// The name of a state's phase, by its if97::StatePhase, as the engine writes it.
std::string_view StatePhaseWord(std::size_t phase);

/// How many phases a state can have.
inline constexpr std::size_t kStatePhases =
    static_cast<std::size_t>(if97::StatePhase::TwoPhase) + 1;

struct StateQuantity {
    std::string_view key; ///< satsteam-table's column key: "T", "rho", "Pr"
    Quantity quantity;
    /// Its value in the state, in IF97's own unit; NaN where the state has none.
    double (*of)(const if97::State& state);
    /// Of a quantity of words rather than numbers, the word of each value 0 ... words - 1.
    std::string_view (*word)(std::size_t value) = nullptr;
    std::size_t words = 0;
};

namespace detail {

using if97::State;

template <double State::*field> double OfState(const State& state) { return state.*field; }

// A quantity that not every state has: NaN where it has none.
template <std::optional<double> State::*field> double OfStateIfGiven(const State& state) {
    return (state.*field).value_or(std::numeric_limits<double>::quiet_NaN());
}

inline double RegionOf(const State& state) { return static_cast<double>(state.region); }
inline double PhaseOf(const State& state) { return static_cast<double>(state.phase); }

} // namespace detail

/// T, P, the region and phase, then x, v, rho, h, s, u, cp, cv, w, mu, k and Pr.
inline constexpr std::array<StateQuantity, 16> kStateQuantities{{
    {"T", Quantity::Temperature, detail::OfState<&if97::State::temperature>},
    {"P", Quantity::Pressure, detail::OfState<&if97::State::pressure>},
    {"region", Quantity::Ratio, detail::RegionOf},
    {"phase", Quantity::Ratio, detail::PhaseOf, StatePhaseWord, kStatePhases},
    {"x", Quantity::Ratio, detail::OfStateIfGiven<&if97::State::quality>},
    {"v", Quantity::Volume, detail::OfState<&if97::State::specificVolume>},
    {"rho", Quantity::Density, detail::OfState<&if97::State::density>},
    {"h", Quantity::Enthalpy, detail::OfState<&if97::State::enthalpy>},
    {"s", Quantity::Entropy, detail::OfState<&if97::State::entropy>},
    {"u", Quantity::Enthalpy, detail::OfState<&if97::State::internalEnergy>},
    {"cp", Quantity::SpecificHeat, detail::OfStateIfGiven<&if97::State::isobaricHeatCapacity>},
    {"cv", Quantity::SpecificHeat, detail::OfStateIfGiven<&if97::State::isochoricHeatCapacity>},
    {"w", Quantity::Speed, detail::OfStateIfGiven<&if97::State::speedOfSound>},
    {"mu", Quantity::Viscosity, detail::OfStateIfGiven<&if97::State::viscosity>},
    {"k", Quantity::Conductivity, detail::OfStateIfGiven<&if97::State::thermalConductivity>},
    {"Pr", Quantity::Ratio, detail::OfStateIfGiven<&if97::State::prandtlNumber>},
}};

/// The index of `key` in kStateQuantities, or kStateQuantities.size().
constexpr std::size_t StateQuantityIndex(std::string_view key) {
    std::size_t q = 0;
    while (q < kStateQuantities.size() && kStateQuantities[q].key != key) {
        ++q;
    }
    return q;
}

} // namespace steam

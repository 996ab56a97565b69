// The columns of satsteam-table, one row each: its key, what it measures, which tables hold
// it, and what each model makes it from. Keys, units, factors, --columns, the help's column
// list and the JSON units all follow from this one table.
#pragma once

#include "engine/if97.hpp"
#include "engine/saturation.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace satsteam::table {

/// Units of a table: the window's two systems, and SI.
enum class Units { FPS, MKS, SI };

/// Where a table's numbers come from: the window's correlations, in singles, or the
/// international standard IAPWS-IF97 with the IAPWS transport equations, in doubles.
enum class Model { Correlation, IF97 };

/// What a column measures, which sets its unit in each system and its factors.
enum class Quantity {
    Temperature,
    Pressure,
    Volume,
    Density,
    Enthalpy,     ///< and internal energy
    SpecificHeat, ///< and entropy
    Viscosity,
    Conductivity,
    Ratio,
    Speed,
    SurfaceTension,
    Percent,    ///< a deviation
    Difference, ///< a temperature difference, in K whatever the units
};

/// Which tables hold a column.
enum class Group {
    Base,                    ///< every table
    Standard,                ///< --model if97
    Quality,                 ///< --quality
    StandardQuality,         ///< --quality with --model if97
    CompareFromTemperatures, ///< --compare of temperature values
    CompareFromPressures,    ///< --compare of pressure values
    Compare,                 ///< --compare
};

/// What the correlation makes a column's value from.
enum class Source {
    Temperature, ///< the boiling temperature
    Pressure,    ///< the saturation pressure
    Property,    ///< one of the fifteen saturated properties
    Quality,     ///< the dryness fraction of --quality
    MixtureVolume,
    MixtureDensity,
    MixtureEnthalpy,
    Standard,  ///< nothing: a column of the standard alone
    Deviation, ///< the correlation against the standard, for the column of the key without d
};

/// Where IF97's saturated state keeps a column's value.
enum class Part { None, Line, Liquid, Vapour, Mixture };

struct StandardField {
    Part part = Part::None;
    double steam::if97::SaturatedState::*line = nullptr; ///< for Part::Line
    double steam::if97::Phase::*phase = nullptr;         ///< for Part::Liquid and Part::Vapour
    double steam::if97::Mixture::*mixture = nullptr;     ///< for Part::Mixture
};

constexpr StandardField OfLine(double steam::if97::SaturatedState::*field) {
    return {Part::Line, field, nullptr, nullptr};
}
constexpr StandardField OfLiquid(double steam::if97::Phase::*field) {
    return {Part::Liquid, nullptr, field, nullptr};
}
constexpr StandardField OfVapour(double steam::if97::Phase::*field) {
    return {Part::Vapour, nullptr, field, nullptr};
}
constexpr StandardField OfMixture(double steam::if97::Mixture::*field) {
    return {Part::Mixture, nullptr, nullptr, field};
}

struct Column {
    std::string_view key;
    Quantity quantity;
    Group group;
    Source source;
    float steam::SatProps::*field = nullptr; ///< the correlation's property, for Source::Property
    StandardField standard = {};             ///< IF97's value, in its own units
};

namespace detail {
using steam::SatProps;
using steam::if97::Mixture;
using steam::if97::Phase;
using steam::if97::SaturatedState;

// A saturated property that both models give.
constexpr Column Both(std::string_view key, Quantity quantity, float SatProps::*field,
                      StandardField standard) {
    return {key, quantity, Group::Base, Source::Property, field, standard};
}

// A column of the standard alone.
constexpr Column StandardOnly(std::string_view key, Quantity quantity, StandardField standard,
                              Group group = Group::Standard) {
    return {key, quantity, group, Source::Standard, nullptr, standard};
}

constexpr Column Mixed(std::string_view key, Quantity quantity, Source source,
                       double Mixture::*field) {
    return {key, quantity, Group::Quality, source, nullptr, OfMixture(field)};
}

constexpr Column DeviationOf(std::string_view key, Group group = Group::Compare,
                             Quantity quantity = Quantity::Percent) {
    return {key, quantity, group, Source::Deviation};
}
} // namespace detail

/// T, P and the fifteen properties in the engine's order; the standard's further properties;
/// the wet mixture's columns; the deviations, each keyed d and the key of its column. The
/// columns of a table are those that it holds, in this order.
inline constexpr std::array kColumns = [] {
    using namespace detail;
    using enum Quantity;
    return std::array<Column, 49>{{
        {"T", Temperature, Group::Base, Source::Temperature, nullptr,
         OfLine(&SaturatedState::temperature)},
        {"P", Pressure, Group::Base, Source::Pressure, nullptr, OfLine(&SaturatedState::pressure)},
        Both("vf", Volume, &SatProps::SWSV, OfLiquid(&Phase::specificVolume)),
        Both("rhof", Density, &SatProps::SWD, OfLiquid(&Phase::density)),
        Both("vg", Volume, &SatProps::SVSV, OfVapour(&Phase::specificVolume)),
        Both("rhog", Density, &SatProps::SVD, OfVapour(&Phase::density)),
        Both("hf", Enthalpy, &SatProps::SLE, OfLiquid(&Phase::enthalpy)),
        Both("hg", Enthalpy, &SatProps::SVE, OfVapour(&Phase::enthalpy)),
        Both("hfg", Enthalpy, &SatProps::HV, OfLine(&SaturatedState::enthalpyOfVaporization)),
        Both("cpf", SpecificHeat, &SatProps::SLSH, OfLiquid(&Phase::isobaricHeatCapacity)),
        Both("cpg", SpecificHeat, &SatProps::SVSH, OfVapour(&Phase::isobaricHeatCapacity)),
        Both("muf", Viscosity, &SatProps::WV, OfLiquid(&Phase::viscosity)),
        Both("mug", Viscosity, &SatProps::VV, OfVapour(&Phase::viscosity)),
        Both("kf", Conductivity, &SatProps::WTC, OfLiquid(&Phase::thermalConductivity)),
        Both("kg", Conductivity, &SatProps::VTC, OfVapour(&Phase::thermalConductivity)),
        Both("Prf", Ratio, &SatProps::WPN, OfLiquid(&Phase::prandtlNumber)),
        Both("Prg", Ratio, &SatProps::VPN, OfVapour(&Phase::prandtlNumber)),
        StandardOnly("sf", SpecificHeat, OfLiquid(&Phase::entropy)),
        StandardOnly("sg", SpecificHeat, OfVapour(&Phase::entropy)),
        StandardOnly("uf", Enthalpy, OfLiquid(&Phase::internalEnergy)),
        StandardOnly("ug", Enthalpy, OfVapour(&Phase::internalEnergy)),
        StandardOnly("cvf", SpecificHeat, OfLiquid(&Phase::isochoricHeatCapacity)),
        StandardOnly("cvg", SpecificHeat, OfVapour(&Phase::isochoricHeatCapacity)),
        StandardOnly("wf", Speed, OfLiquid(&Phase::speedOfSound)),
        StandardOnly("wg", Speed, OfVapour(&Phase::speedOfSound)),
        StandardOnly("sigma", SurfaceTension, OfLine(&SaturatedState::surfaceTension)),
        Mixed("x", Ratio, Source::Quality, &Mixture::quality),
        Mixed("v", Volume, Source::MixtureVolume, &Mixture::specificVolume),
        Mixed("rho", Density, Source::MixtureDensity, &Mixture::density),
        Mixed("h", Enthalpy, Source::MixtureEnthalpy, &Mixture::enthalpy),
        StandardOnly("s", SpecificHeat, OfMixture(&Mixture::entropy), Group::StandardQuality),
        StandardOnly("u", Enthalpy, OfMixture(&Mixture::internalEnergy), Group::StandardQuality),
        DeviationOf("dP", Group::CompareFromTemperatures),
        DeviationOf("dT", Group::CompareFromPressures, Difference),
        DeviationOf("dvf"),
        DeviationOf("drhof"),
        DeviationOf("dvg"),
        DeviationOf("drhog"),
        DeviationOf("dhf"),
        DeviationOf("dhg"),
        DeviationOf("dhfg"),
        DeviationOf("dcpf"),
        DeviationOf("dcpg"),
        DeviationOf("dmuf"),
        DeviationOf("dmug"),
        DeviationOf("dkf"),
        DeviationOf("dkg"),
        DeviationOf("dPrf"),
        DeviationOf("dPrg"),
    }};
}();

/// The index of the column `key` in kColumns, or kColumns.size().
constexpr std::size_t IndexOf(std::string_view key) {
    std::size_t c = 0;
    while (c < kColumns.size() && kColumns[c].key != key) {
        ++c;
    }
    return c;
}

/// The column that the deviation column `c` compares.
constexpr std::size_t Compared(std::size_t c) { return IndexOf(kColumns[c].key.substr(1)); }

/// What decides which columns a table holds.
struct TableKind {
    Model model = Model::Correlation;
    bool quality = false;  ///< --quality
    bool compare = false;  ///< --compare
    bool pressure = false; ///< the values are pressures
};

/// Whether a table of `kind` holds the columns of `group`.
bool Holds(const TableKind& kind, Group group);

/// The unit text of `quantity` in `units` ("-" for a ratio). Both models share them.
std::string_view UnitText(Quantity quantity, Units units);

/// The correlation's factor from the FPS unit of a property's `quantity` to its SI unit.
double SiFactor(Quantity quantity);

/// `value`, given in IF97's own unit of `quantity` (K, MPa, m3/kg, kg/m3, kJ/kg,
/// kJ/(kg K), Pa s, W/(m K), m/s, N/m), in the unit of `units`, by exact factors.
double FromStandard(double value, Quantity quantity, Units units);

/// `column`'s value in the standard's `state` (and `mixture`, which may be null), in IF97's
/// own unit; NaN where the state does not hold it.
double StandardValue(const steam::if97::SaturatedState& state, const steam::if97::Mixture* mixture,
                     const Column& column);

/// kPa per psia, exactly.
inline constexpr double kKpaPerPsia = 6.894757293168361;
/// MPa per psia (lbf/in2) and per kgf/cm2, exactly.
inline constexpr double kMpaPerPsia = 0.006894757293168362;
inline constexpr double kMpaPerKgfCm2 = 0.0980665;

/// The keys of the columns of `group`, blank-separated, for help and messages.
std::string KeyList(Group group);

} // namespace satsteam::table

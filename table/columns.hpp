// The columns of satsteam-table, one row each: its key, what it measures, and what it is
// made from. Keys, units, SI factors, --columns, the help's column list and the JSON units
// all follow from this one table.
#pragma once

#include "engine/saturation.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace satsteam::table {

/// Units of a table: the window's two systems, and SI converted from FPS by exact factors.
enum class Units { FPS, MKS, SI };

/// What a column measures, which sets its unit in each system and its SI factor.
enum class Quantity {
    Temperature,
    Pressure,
    Volume,
    Density,
    Enthalpy,
    SpecificHeat,
    Viscosity,
    Conductivity,
    Ratio
};

/// What a column's value is made from.
enum class Source {
    Temperature, ///< the boiling temperature
    Pressure,    ///< the saturation pressure
    Property,    ///< one of the fifteen saturated properties
    Quality,     ///< the dryness fraction of --quality
    MixtureVolume,
    MixtureDensity,
    MixtureEnthalpy,
};

struct Column {
    std::string_view key;
    Quantity quantity;
    Source source;
    float steam::SatProps::*field = nullptr; ///< the property, for Source::Property
};

/// T, P, the fifteen properties in the engine's order, then the wet mixture's columns.
inline constexpr std::size_t kBaseColumns = 17;
inline constexpr std::size_t kMaxColumns = kBaseColumns + 4;
inline constexpr std::array<Column, kMaxColumns> kColumns = {{
    {"T", Quantity::Temperature, Source::Temperature},
    {"P", Quantity::Pressure, Source::Pressure},
    {"vf", Quantity::Volume, Source::Property, &steam::SatProps::SWSV},
    {"rhof", Quantity::Density, Source::Property, &steam::SatProps::SWD},
    {"vg", Quantity::Volume, Source::Property, &steam::SatProps::SVSV},
    {"rhog", Quantity::Density, Source::Property, &steam::SatProps::SVD},
    {"hf", Quantity::Enthalpy, Source::Property, &steam::SatProps::SLE},
    {"hg", Quantity::Enthalpy, Source::Property, &steam::SatProps::SVE},
    {"hfg", Quantity::Enthalpy, Source::Property, &steam::SatProps::HV},
    {"cpf", Quantity::SpecificHeat, Source::Property, &steam::SatProps::SLSH},
    {"cpg", Quantity::SpecificHeat, Source::Property, &steam::SatProps::SVSH},
    {"muf", Quantity::Viscosity, Source::Property, &steam::SatProps::WV},
    {"mug", Quantity::Viscosity, Source::Property, &steam::SatProps::VV},
    {"kf", Quantity::Conductivity, Source::Property, &steam::SatProps::WTC},
    {"kg", Quantity::Conductivity, Source::Property, &steam::SatProps::VTC},
    {"Prf", Quantity::Ratio, Source::Property, &steam::SatProps::WPN},
    {"Prg", Quantity::Ratio, Source::Property, &steam::SatProps::VPN},
    {"x", Quantity::Ratio, Source::Quality},
    {"v", Quantity::Volume, Source::MixtureVolume},
    {"rho", Quantity::Density, Source::MixtureDensity},
    {"h", Quantity::Enthalpy, Source::MixtureEnthalpy},
}};

/// The unit text of `quantity` in `units` ("-" for a ratio).
std::string_view UnitText(Quantity quantity, Units units);

/// The factor from the FPS unit of a property's `quantity` to its SI unit.
double SiFactor(Quantity quantity);

/// kPa per psia, exactly.
inline constexpr double kKpaPerPsia = 6.894757293168361;

/// The keys of columns [first, last), blank-separated, for help and messages.
std::string KeyList(std::size_t first, std::size_t last);

} // namespace satsteam::table

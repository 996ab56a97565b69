// The columns that satsteam-table can write, in the order of every table: the quantities of
// the saturation line as the engine lists them, the wet mixture's, those of a state of
// --given, and the deviations of the correlations from the standard, each keyed d and the key
// it compares. A column's key, unit and value follow from here; which of them a table holds,
// from the model and the options. A key names one column among those that a model offers.
#pragma once

#include "engine/if97_state.hpp"
#include "engine/line_quantities.hpp"
#include "engine/state_quantities.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace satsteam::table {

/// What a table must be asked for to hold a group of columns.
enum class Needs {
    Nothing,
    Quality,                 ///< --quality
    Compare,                 ///< --compare
    CompareFromTemperatures, ///< --compare of temperature values
    CompareFromPressures,    ///< --compare of pressure values
};

/// The groups of columns, in the order of every table. A model offers some of them.
enum class Group {
    Line,                 ///< T, P and the fifteen properties of the correlations
    StandardLine,         ///< the standard's further quantities of the line
    Mixture,              ///< the wet mixture of --quality
    StandardMixture,      ///< the standard's further quantities of the mixture
    State,                ///< a state of the standard's whole domain, from a pair of --given
    TemperatureDeviation, ///< dT, of the boiling point computed from a pressure
    PressureDeviation,    ///< dP, of the pressure computed from a temperature
    PropertyDeviations,   ///< of the fifteen properties
};

/// Whether the columns of `group` are deviations of the correlations from the standard.
constexpr bool IsDeviation(Group group) { return group >= Group::TemperatureDeviation; }

struct GroupText {
    Needs needs;
    /// What the group's columns hold, for the manual.
    std::string_view about;
};

/// By Group.
extern const std::array<GroupText, 8> kGroups;

struct Column {
    std::string_view key;
    steam::Quantity quantity;
    Group group;
    /// Of a column of the line, its quantity; of a deviation, the quantity compared; of the
    /// others, steam::kLineQuantities.size().
    std::size_t line;
    /// Where the standard keeps the value; nothing for a deviation or a state's.
    steam::StandardField standard = {};
    /// Of a state's column, its value in the state, in IF97's own unit; NaN where the state
    /// has none.
    double (*ofState)(const steam::if97::State& state) = nullptr;
    /// Of a column of words rather than numbers, the word of each value 0 ... words - 1.
    std::string_view (*word)(std::size_t value) = nullptr;
    std::size_t words = 0;
};

namespace detail {

// The deviations' keys, d and each key of the line that the correlations give, one after
// another.
constexpr std::size_t kDeviated = steam::kFirstStandardOnly;

constexpr std::size_t DeviationKeysSize() {
    std::size_t size = 0;
    for (std::size_t q = 0; q < kDeviated; ++q) {
        size += 1 + steam::kLineQuantities[q].key.size();
    }
    return size;
}

inline constexpr std::array kDeviationKeys = [] {
    std::array<char, DeviationKeysSize()> chars{};
    std::size_t at = 0;
    for (std::size_t q = 0; q < kDeviated; ++q) {
        chars[at++] = 'd';
        for (const char c : steam::kLineQuantities[q].key) {
            chars[at++] = c;
        }
    }
    return chars;
}();

// The mixture's columns, beside the standard's field of each.
struct MixtureColumn {
    std::string_view key;
    steam::Quantity quantity;
    Group group;
    double steam::if97::Mixture::*field;
};

inline constexpr std::array<MixtureColumn, 6> kMixtureColumns{{
    {"x", steam::Quantity::Ratio, Group::Mixture, &steam::if97::Mixture::quality},
    {"v", steam::Quantity::Volume, Group::Mixture, &steam::if97::Mixture::specificVolume},
    {"rho", steam::Quantity::Density, Group::Mixture, &steam::if97::Mixture::density},
    {"h", steam::Quantity::Enthalpy, Group::Mixture, &steam::if97::Mixture::enthalpy},
    {"s", steam::Quantity::Entropy, Group::StandardMixture, &steam::if97::Mixture::entropy},
    {"u", steam::Quantity::Enthalpy, Group::StandardMixture, &steam::if97::Mixture::internalEnergy},
}};

constexpr std::size_t kColumnCount = steam::kLineQuantities.size() + kMixtureColumns.size() +
                                     steam::kStateQuantities.size() + kDeviated;

} // namespace detail

/// Every column, in the order of every table.
inline constexpr std::array kColumns = [] {
    using detail::kDeviated;
    using steam::kLineQuantities;
    std::array<Column, detail::kColumnCount> columns{};
    std::size_t c = 0;
    for (std::size_t q = 0; q < kLineQuantities.size(); ++q) {
        const steam::LineQuantity& line = kLineQuantities[q];
        columns[c++] = {line.key, line.quantity,
                        q < steam::kFirstStandardOnly ? Group::Line : Group::StandardLine, q,
                        line.standard};
    }
    for (const detail::MixtureColumn& mixed : detail::kMixtureColumns) {
        columns[c++] = {mixed.key, mixed.quantity, mixed.group, kLineQuantities.size(),
                        steam::OfMixture(mixed.field)};
    }
    for (const steam::StateQuantity& state : steam::kStateQuantities) {
        columns[c++] = {state.key, state.quantity, Group::State, kLineQuantities.size(),
                        {},        state.of,       state.word,   state.words};
    }
    std::size_t at = 0;
    for (std::size_t q = 0; q < kDeviated; ++q) {
        const std::string_view key(detail::kDeviationKeys.data() + at,
                                   1 + kLineQuantities[q].key.size());
        at += key.size();
        const steam::Quantity compared = kLineQuantities[q].quantity;
        columns[c++] = {key,
                        compared == steam::Quantity::Temperature ? steam::Quantity::Difference
                                                                 : steam::Quantity::Percent,
                        compared == steam::Quantity::Temperature ? Group::TemperatureDeviation
                        : compared == steam::Quantity::Pressure  ? Group::PressureDeviation
                                                                 : Group::PropertyDeviations,
                        q};
    }
    return columns;
}();

/// A row's values, by kColumns; a NaN is an empty cell.
using Row = std::array<double, kColumns.size()>;

/// The index of the column `key` among the columns of `groups` in kColumns, or
/// kColumns.size().
constexpr std::size_t IndexOf(std::string_view key, std::span<const Group> groups) {
    std::size_t c = 0;
    while (c < kColumns.size() &&
           !(kColumns[c].key == key &&
             std::find(groups.begin(), groups.end(), kColumns[c].group) != groups.end())) {
        ++c;
    }
    return c;
}

/// The index of the column `key` of the saturation line's tables (any but a state's) in
/// kColumns, or kColumns.size().
constexpr std::size_t IndexOf(std::string_view key) {
    std::size_t c = 0;
    while (c < kColumns.size() && !(kColumns[c].key == key && kColumns[c].group != Group::State)) {
        ++c;
    }
    return c;
}

/// Whether the columns of `groups` have each key once, so that a key names one of them.
constexpr bool KeysOnce(std::span<const Group> groups) {
    for (std::size_t a = 0; a < kColumns.size(); ++a) {
        if (std::find(groups.begin(), groups.end(), kColumns[a].group) != groups.end() &&
            (kColumns[a].key.empty() || IndexOf(kColumns[a].key, groups) != a)) {
            return false;
        }
    }
    return true;
}

/// What decides which of a model's columns a table holds.
struct TableKind {
    bool quality = false;  ///< --quality
    bool compare = false;  ///< --compare
    bool pressure = false; ///< the values are pressures
};

/// Whether a table of `kind` holds the columns of `group`, where its model offers them.
bool Holds(const TableKind& kind, Group group);

/// Why a table of `kind` cannot hold the columns of `group`, for a message ("a column of
/// --quality"); empty when it can.
std::string WhyNot(const TableKind& kind, Group group);

/// The keys of the columns of `group`, blank-separated.
std::string KeyList(Group group);

/// The keys of `groups` with what each needs, for help and messages: "T P ..., with
/// --quality x v rho h, and with --compare dP (dT with --pressure) dvf ...".
std::string KeyClauses(std::span<const Group> groups);

/// The options that a table needs for the columns of `group`, for the manual: "--quality",
/// "--compare with --pressure"; empty for none.
std::string_view NeedsText(Group group);

/// The unit of `column` in `system`, as the table writes it.
std::string_view UnitText(const Column& column, steam::UnitSystem system);

} // namespace satsteam::table

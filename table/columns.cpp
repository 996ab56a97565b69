#include "table/columns.hpp"

#include <limits>

namespace satsteam::table {
namespace {

/// A unit of a system as IF97's own unit of the quantity measures it: `size / per` of them.
/// The two parts keep each conversion to one rounding where the unit is a fraction.
struct UnitSize {
    double size, per;
};

struct QuantityRow {
    std::string_view fps, mks, si;
    double siFactor;             ///< the correlation's, from the FPS unit; exact
    UnitSize ofFps, ofMks, ofSi; ///< the standard's, from the definitions of the units
};

// By Quantity. The temperature is converted to deg F or deg C, not scaled. The foot is
// 0.3048 m, the pound 0.45359237 kg, the degree F 5/9 K, the BTU (IT) 1.05505585262 kJ, the
// kcal (IT) 4.1868 kJ, the pound-force 4.4482216152605 N and the kilogram-force 9.80665 N.
constexpr std::array<QuantityRow, 13> kQuantities = {{
    {"degF", "degC", "degC", 1.0, {1, 1}, {1, 1}, {1, 1}},
    // psia (lbf/in2) and kgf/cm2 in MPa; the kPa.
    {"psia", "kgf/cm2", "kPa", kKpaPerPsia, {kMpaPerPsia, 1}, {kMpaPerKgfCm2, 1}, {1, 1000}},
    {"ft3/lb", "m3/kg", "m3/kg", 0.06242796057614461, {0.06242796057614461, 1}, {1, 1}, {1, 1}},
    {"lb/ft3", "kg/m3", "kg/m3", 16.01846337396014, {16.018463373960138, 1}, {1, 1}, {1, 1}},
    {"BTU/lb", "kcal/kg", "kJ/kg", 2.326, {2.326, 1}, {4.1868, 1}, {1, 1}},
    {"BTU/(lb degF)", "kcal/(kg degC)", "kJ/(kg K)", 4.1868, {4.1868, 1}, {4.1868, 1}, {1, 1}},
    // Pa s per lb/(h ft); kg/(h m) is 1/3600 Pa s.
    {"lb/(h ft)",
     "kg/(h m)",
     "Pa s",
     4.13378873213765e-4,
     {4.1337887321376497e-4, 1},
     {1, 3600},
     {1, 1}},
    // W/(m K) per BTU/(h ft degF) and per kcal/(h m degC).
    {"BTU/(h ft degF)",
     "kcal/(h m degC)",
     "W/(m K)",
     1.730734666371391,
     {1.7307346663713912, 1},
     {1.163, 1},
     {1, 1}},
    {"-", "-", "-", 1.0, {1, 1}, {1, 1}, {1, 1}},
    {"ft/s", "m/s", "m/s", 1.0, {0.3048, 1}, {1, 1}, {1, 1}},
    // N/m per lbf/ft and per kgf/m.
    {"lbf/ft", "kgf/m", "N/m", 1.0, {14.593902937206364, 1}, {9.80665, 1}, {1, 1}},
    {"%", "%", "%", 1.0, {1, 1}, {1, 1}, {1, 1}},
    {"K", "K", "K", 1.0, {1, 1}, {1, 1}, {1, 1}},
}};

const QuantityRow& Of(Quantity quantity) { return kQuantities[static_cast<std::size_t>(quantity)]; }

} // namespace

// The properties' columns are in the engine's order.
constexpr bool InEngineOrder() {
    for (std::size_t k = 0; k < std::size(steam::kSatPropsOrder); ++k) {
        if (kColumns[2 + k].source != Source::Property ||
            kColumns[2 + k].field != steam::kSatPropsOrder[k]) {
            return false;
        }
    }
    return true;
}
static_assert(InEngineOrder());

// Every row of the table is filled in, a table's columns come in the order of its groups,
// and each deviation compares a column that both models give.
constexpr bool WellFormed() {
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        if (kColumns[c].key.empty() || (c > 0 && kColumns[c].group < kColumns[c - 1].group)) {
            return false;
        }
        if (kColumns[c].source == Source::Deviation &&
            !(Compared(c) < kColumns.size() && kColumns[Compared(c)].group == Group::Base)) {
            return false;
        }
    }
    return true;
}
static_assert(WellFormed());

bool Holds(const TableKind& kind, Group group) {
    const bool standard = kind.model == Model::IF97;
    switch (group) {
    case Group::Base:
        return true;
    case Group::Standard:
        return standard;
    case Group::Quality:
        return kind.quality;
    case Group::StandardQuality:
        return standard && kind.quality;
    case Group::CompareFromTemperatures:
        return kind.compare && !kind.pressure;
    case Group::CompareFromPressures:
        return kind.compare && kind.pressure;
    case Group::Compare:
        return kind.compare;
    }
    return false;
}

std::string_view UnitText(Quantity quantity, Units units) {
    const QuantityRow& row = Of(quantity);
    switch (units) {
    case Units::MKS:
        return row.mks;
    case Units::SI:
        return row.si;
    case Units::FPS:
        break;
    }
    return row.fps;
}

double SiFactor(Quantity quantity) { return Of(quantity).siFactor; }

double FromStandard(double value, Quantity quantity, Units units) {
    if (quantity == Quantity::Temperature) {
        const double celsius = value - 273.15;
        return units == Units::FPS ? celsius * 1.8 + 32.0 : celsius;
    }
    const QuantityRow& row = Of(quantity);
    const UnitSize unit = units == Units::FPS   ? row.ofFps
                          : units == Units::MKS ? row.ofMks
                                                : row.ofSi;
    return value * unit.per / unit.size;
}

std::string KeyList(Group group) {
    std::string keys;
    for (const Column& column : kColumns) {
        if (column.group == group) {
            if (!keys.empty()) {
                keys += ' ';
            }
            keys += column.key;
        }
    }
    return keys;
}

double StandardValue(const steam::if97::SaturatedState& state, const steam::if97::Mixture* mixture,
                     const Column& column) {
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    switch (column.standard.part) {
    case Part::Line:
        return state.*column.standard.line;
    case Part::Liquid:
        return state.liquid.*column.standard.phase;
    case Part::Vapour:
        return state.vapour.*column.standard.phase;
    case Part::Mixture:
        return mixture != nullptr ? mixture->*column.standard.mixture : kNone;
    case Part::None:
        break;
    }
    return kNone;
}

} // namespace satsteam::table

#include "table/columns.hpp"

namespace satsteam::table {
namespace {

struct QuantityRow {
    std::string_view fps, mks, si;
    double siFactor; ///< from the FPS unit; exact
};

// By Quantity. The temperature is converted to deg C, not scaled.
constexpr std::array<QuantityRow, 9> kQuantities = {{
    {"degF", "degC", "degC", 1.0},
    {"psia", "kgf/cm2", "kPa", kKpaPerPsia},
    {"ft3/lb", "m3/kg", "m3/kg", 0.06242796057614461},
    {"lb/ft3", "kg/m3", "kg/m3", 16.01846337396014},
    {"BTU/lb", "kcal/kg", "kJ/kg", 2.326},
    {"BTU/(lb degF)", "kcal/(kg degC)", "kJ/(kg K)", 4.1868},
    {"lb/(h ft)", "kg/(h m)", "Pa s", 4.13378873213765e-4},
    {"BTU/(h ft degF)", "kcal/(h m degC)", "W/(m K)", 1.730734666371391},
    {"-", "-", "-", 1.0},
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

std::string KeyList(std::size_t first, std::size_t last) {
    std::string keys;
    for (std::size_t c = first; c < last; ++c) {
        if (c != first) {
            keys += ' ';
        }
        keys += kColumns[c].key;
    }
    return keys;
}

} // namespace satsteam::table

// IAPWS-IF97 anywhere in its domain: the state of each pair of values of --given, in double
// precision, converted exactly to the table's units, its P column in the unit of the
// pressure values.
#include "engine/if97_state.hpp"
#include "table/model.hpp"

#include <limits>

namespace satsteam::table {
namespace {

namespace if97 = steam::if97;
using steam::Quantity;
using steam::TempScale;

// What a pair is: the quantity of each value (a temperature in the scale of the values, a
// pressure in their pressure unit, h and s in the units of the table, x a fraction), and the
// engine's state of the two.
struct Pair {
    std::array<Quantity, 2> quantities;
    if97::State (*state)(double first, double second);
};

// By Given.
constexpr Pair kPairs[] = {
    {{Quantity::Pressure, Quantity::Temperature}, if97::StateAtPressureTemperature},
    {{Quantity::Pressure, Quantity::Enthalpy}, if97::StateAtPressureEnthalpy},
    {{Quantity::Pressure, Quantity::Entropy}, if97::StateAtPressureEntropy},
    {{Quantity::Enthalpy, Quantity::Entropy}, if97::StateAtEnthalpyEntropy},
    {{Quantity::Temperature, Quantity::Ratio}, if97::StateAtTemperatureQuality},
    {{Quantity::Pressure, Quantity::Ratio}, if97::StateAtPressureQuality},
};

const Pair& PairOf(const Request& request) {
    return kPairs[static_cast<std::size_t>(request.given)];
}

// The standard's input of `value` of `quantity`, read exactly.
double StandardInput(const Request& request, Quantity quantity, double value) {
    return steam::FromUnits(value, quantity, {request.units, request.scale, request.pressureUnit});
}

// The state's column of a quantity that a pair gives: "T", "P", "h", "s" or "x".
std::size_t ColumnOf(Quantity quantity) {
    constexpr Group kState[] = {Group::State};
    constexpr std::size_t kT = IndexOf("T", kState), kP = IndexOf("P", kState),
                          kH = IndexOf("h", kState), kS = IndexOf("s", kState),
                          kX = IndexOf("x", kState);
    switch (quantity) {
    case Quantity::Temperature:
        return kT;
    case Quantity::Pressure:
        return kP;
    case Quantity::Enthalpy:
        return kH;
    case Quantity::Entropy:
        return kS;
    default:
        break;
    }
    return kX;
}

std::optional<Row> MakePairRow(const Request& request, double first, double second,
                               std::string& why) {
    const Pair& pair = PairOf(request);
    std::optional<if97::State> state;
    try {
        state = pair.state(StandardInput(request, pair.quantities[0], first),
                           StandardInput(request, pair.quantities[1], second));
    } catch (const steam::EngineError& refused) {
        why = refused.what();
        return std::nullopt;
    }
    Row row;
    row.fill(std::numeric_limits<double>::quiet_NaN());
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        const Column& column = kColumns[c];
        if (column.group != Group::State) {
            continue;
        }
        const double value = column.ofState(*state);
        row[c] = column.quantity == Quantity::Pressure
                     ? steam::PressureInUnit(value, request.pressureUnit)
                     : steam::FromStandardUnit(value, column.quantity, request.units);
    }
    // A value in the unit that the table shows it in is shown as given, not read back.
    const double values[] = {first, second};
    for (std::size_t v = 0; v < 2; ++v) {
        const Quantity quantity = pair.quantities[v];
        if (quantity != Quantity::Temperature ||
            request.scale == steam::ShownScale(request.units)) {
            row[ColumnOf(quantity)] = values[v] + 0.0;
        }
    }
    return row;
}

// The value of request.axis against the standard's input: how many of the input's units
// one unit of the value makes. The domain's bounds are the engine's to tell.
ModelInput Input(const Request& request, double value) {
    const Quantity quantity = PairOf(request).quantities[request.axis];
    const double input = StandardInput(request, quantity, value);
    constexpr double kAll = std::numeric_limits<double>::infinity();
    double slope = 1.0;
    switch (quantity) {
    case Quantity::Temperature:
        slope =
            request.scale == TempScale::DegC || request.scale == TempScale::DegK ? 1.0 : 1.0 / 1.8;
        break;
    case Quantity::Pressure:
        slope = steam::MpaPerUnit(request.pressureUnit);
        break;
    case Quantity::Ratio:
        break;
    default:
        slope = steam::ToStandardUnit(1.0, quantity, request.units);
        break;
    }
    return {input, -kAll, kAll, slope, false};
}

constexpr ModelOption kOptions[] = {ModelOption::Scale, ModelOption::Units,
                                    ModelOption::PressureUnit, ModelOption::Digits,
                                    ModelOption::Given};
constexpr Group kColumnGroups[] = {Group::State};
static_assert(KeysOnce(kColumnGroups));

} // namespace

const Model kIf97StateModel = {
    .word = "if97",
    .summary = "IAPWS-IF97 anywhere in its domain, from pairs of values",
    .options = kOptions,
    .groups = kColumnGroups,
    .numbers = Numbers::Digits,
    .range = nullptr,
    .makeRow = nullptr,
    .input = Input,
    .makePairRow = MakePairRow,
    .given = nullptr,
    .pressureInValuesUnit = true,
};

} // namespace satsteam::table

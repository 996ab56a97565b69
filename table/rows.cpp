#include "table/rows.hpp"

#include "engine/calculate.hpp"
#include "engine/if97.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace satsteam::table {
namespace {

namespace if97 = steam::if97;
using steam::TempScale;
using steam::UnitSystem;

constexpr double kEmpty = std::numeric_limits<double>::quiet_NaN();

constexpr std::size_t kT = IndexOf("T"), kP = IndexOf("P"), kVf = IndexOf("vf"),
                      kVg = IndexOf("vg"), kHf = IndexOf("hf"), kHfg = IndexOf("hfg"),
                      kX = IndexOf("x"), kV = IndexOf("v"), kRho = IndexOf("rho"),
                      kH = IndexOf("h");

UnitSystem EngineSystem(Units units) {
    return units == Units::MKS ? UnitSystem::MKS : UnitSystem::FPS;
}

// kPa per unit of the units converted to a psia single.
double KpaPer(PressureUnit unit) {
    switch (unit) {
    case PressureUnit::Mpa:
        return 1000.0;
    case PressureUnit::Bar:
        return 100.0;
    default:
        return 1.0;
    }
}

// A pressure unit in MPa: `size / per` of them, so that each conversion rounds once.
struct MpaSize {
    double size, per;
};

MpaSize MpaOf(PressureUnit unit) {
    switch (unit) {
    case PressureUnit::Psia:
        return {kMpaPerPsia, 1.0};
    case PressureUnit::Mks:
        return {kMpaPerKgfCm2, 1.0};
    case PressureUnit::Kpa:
        return {1.0, 1000.0};
    case PressureUnit::Bar:
        return {1.0, 10.0};
    case PressureUnit::Mpa:
        break;
    }
    return {1.0, 1.0};
}

// What CALCULATE is given for `value`: the window's own entry where the value is in the
// window's units, otherwise the value converted exactly (in double, rounded once by the
// engine) to deg F or psia. The if97 model compares the correlation at its own exact
// reading of the value, its kgf/cm2 included.
steam::Entry EntryFor(const Request& request, double value) {
    const bool standard = request.model == Model::IF97;
    if (!request.pressure) {
        const bool exact = standard || request.units == Units::SI;
        if (exact && request.scale == TempScale::DegK) {
            return {steam::Entry::Kind::Temperature, (value - 273.15) * 1.8 + 32.0, TempScale::DegF,
                    UnitSystem::FPS};
        }
        if (exact && request.scale == TempScale::DegR) {
            return {steam::Entry::Kind::Temperature, value - 459.67, TempScale::DegF,
                    UnitSystem::FPS};
        }
        return {steam::Entry::Kind::Temperature, value, request.scale, UnitSystem::FPS};
    }
    switch (request.pressureUnit) {
    case PressureUnit::Psia:
        return {steam::Entry::Kind::Pressure, value, TempScale::DegF, UnitSystem::FPS};
    case PressureUnit::Mks:
        if (standard) {
            return {steam::Entry::Kind::Pressure, value * (kMpaPerKgfCm2 * 1000.0) / kKpaPerPsia,
                    TempScale::DegF, UnitSystem::FPS};
        }
        return {steam::Entry::Kind::Pressure, value, TempScale::DegF, UnitSystem::MKS};
    default:
        return {steam::Entry::Kind::Pressure, value * KpaPer(request.pressureUnit) / kKpaPerPsia,
                TempScale::DegF, UnitSystem::FPS};
    }
}

// The standard's input for `value`: a temperature [K] or a pressure [MPa], read exactly.
double StandardInput(const Request& request, double value) {
    if (request.pressure) {
        const MpaSize unit = MpaOf(request.pressureUnit);
        return value * unit.size / unit.per;
    }
    switch (request.scale) {
    case TempScale::DegC:
        return value + 273.15;
    case TempScale::DegK:
        return value;
    case TempScale::DegR:
        // Not through deg F: this way both ends of the range, 491.67 and 1164.7728 deg R,
        // land on the standard's bounds.
        return value / 1.8;
    case TempScale::DegF:
        break;
    }
    return (value - 32.0) / 1.8 + 273.15;
}

// The model's input for `value` and its bounds, and how many of its units one unit of the
// value makes.
struct ModelInput {
    double input, low, high;
    double slope;
    bool single; ///< the correlation reads a single
};

ModelInput ModelOf(const Request& request, double value) {
    if (request.model == Model::IF97) {
        const double input = StandardInput(request, value);
        if (request.pressure) {
            const MpaSize unit = MpaOf(request.pressureUnit);
            return {input, if97::kLowestPressure, if97::kCriticalPressure, unit.size / unit.per,
                    false};
        }
        const bool kelvin = request.scale == TempScale::DegC || request.scale == TempScale::DegK;
        return {input, if97::kLowestTemperature, if97::kCriticalTemperature,
                kelvin ? 1.0 : 1.0 / 1.8, false};
    }
    const steam::Entry entry = EntryFor(request, value);
    if (entry.kind == steam::Entry::Kind::Temperature) {
        const bool celsius = request.scale == TempScale::DegC || request.scale == TempScale::DegK;
        return {steam::ToDegF(entry.value, entry.scale), steam::kMinTempF, steam::kMaxTempF,
                celsius ? 1.8 : 1.0, true};
    }
    const auto single = static_cast<float>(entry.value);
    if (entry.pressureSystem == UnitSystem::MKS) {
        return {single, steam::kMinMks, steam::kMaxMks, 1.0, true};
    }
    const double slope = request.pressureUnit == PressureUnit::Psia
                             ? 1.0
                             : KpaPer(request.pressureUnit) / kKpaPerPsia;
    return {single, steam::kMinPsia, steam::kMaxPsia, slope, true};
}

float Si(double value, Quantity quantity) { return static_cast<float>(value * SiFactor(quantity)); }

// The shortest text that reads back as the same number.
template <class Number> std::string ShortestText(Number value) {
    char buffer[32];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

std::optional<Row> MakeCorrelationRow(const Request& request, double value) {
    const UnitSystem system = EngineSystem(request.units);
    const steam::Calculation result = steam::Calculate(EntryFor(request, value), system);
    if (!result.inRange) {
        return std::nullopt;
    }
    const bool si = request.units == Units::SI;
    Row row{};
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        const Column& column = kColumns[c];
        switch (column.source) {
        case Source::Temperature:
            // SI shows deg C, as MKS does.
            row[c] = steam::ShownTemperature(result.tempF, si ? UnitSystem::MKS : system);
            break;
        case Source::Pressure:
            row[c] = si ? Si(result.psia, column.quantity) : result.pressure;
            break;
        case Source::Property: {
            const float property = result.props.*column.field;
            row[c] = si ? Si(property, column.quantity) : property;
            break;
        }
        default:
            break;
        }
    }

    if (request.quality) {
        // The wet mixture, in double from the row's singles, each rounded once.
        const float quality = static_cast<float>(*request.quality);
        const double x = quality;
        const double vf = row[kVf], vg = row[kVg], hf = row[kHf], hfg = row[kHfg];
        const double v = vf + x * (vg - vf);
        row[kX] = quality;
        row[kV] = static_cast<float>(v);
        row[kRho] = static_cast<float>(1.0 / v);
        row[kH] = static_cast<float>(hf + x * hfg);
    }
    return row;
}

// The correlation against the standard at the same value, read exactly into the
// correlation's deg F or psia single. Both are taken in the standard's units, the
// correlation's FPS numbers by exact factors, so that a deviation does not depend on the
// table's units. Where the value lies outside the correlation's range the cells stay empty.
void AddDeviations(const Request& request, double value, const if97::SaturatedState& state,
                   Row& row) {
    const steam::Calculation fit = steam::Calculate(EntryFor(request, value), UnitSystem::FPS);
    if (!fit.inRange) {
        return;
    }
    const TableKind kind = request.Kind();
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        if (kColumns[c].source != Source::Deviation || !Holds(kind, kColumns[c].group)) {
            continue;
        }
        const Column& column = kColumns[Compared(c)];
        const double standard = StandardValue(state, nullptr, column);
        double correlation = 0.0;
        switch (column.source) {
        case Source::Temperature:
            correlation = (static_cast<double>(fit.tempF) - 32.0) / 1.8 + 273.15;
            break;
        case Source::Pressure:
            correlation = fit.psia * kMpaPerPsia;
            break;
        default:
            correlation = fit.props.*column.field * SiFactor(column.quantity);
            break;
        }
        // The boiling point's in kelvin, the rest in per cent of the standard's.
        row[c] = column.source == Source::Temperature ? correlation - standard
                                                      : 100.0 * (correlation - standard) / standard;
    }
}

std::optional<Row> MakeStandardRow(const Request& request, double value) {
    const double input = StandardInput(request, value);
    if (!(request.pressure ? if97::PressureInRange(input) : if97::TemperatureInRange(input))) {
        return std::nullopt;
    }
    // The range is checked above; the engine's own check stays the last word on it.
    std::optional<if97::SaturatedState> state;
    std::optional<if97::Mixture> mixture;
    try {
        state = request.pressure ? if97::SaturatedAtPressure(input)
                                 : if97::SaturatedAtTemperature(input);
        if (request.quality) {
            mixture = if97::MixtureOf(*state, *request.quality);
        }
    } catch (const if97::RangeError&) {
        return std::nullopt;
    }

    const TableKind kind = request.Kind();
    Row row;
    row.fill(kEmpty);
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        const Column& column = kColumns[c];
        if (column.source != Source::Deviation && Holds(kind, column.group)) {
            row[c] = FromStandard(StandardValue(*state, mixture ? &*mixture : nullptr, column),
                                  column.quantity, request.units);
        }
    }
    // A value in the unit that the table shows it in is shown as given, not read back from
    // kelvin or MPa.
    const TempScale shownScale = request.units == Units::FPS ? TempScale::DegF : TempScale::DegC;
    if (!request.pressure && request.scale == shownScale) {
        row[kT] = value + 0.0;
    }
    if (request.pressure && request.pressureUnit == DefaultPressureUnit(request.units)) {
        row[kP] = value + 0.0;
    }
    if (request.compare) {
        AddDeviations(request, value, *state, row);
    }
    return row;
}

// The standard's range. Bounds other than the standard's own are converted and rounded to
// nine digits: the low text is accepted and one unit less in its last digit is not, the
// high text is refused and one unit less is accepted.
RangeTexts StandardRange(const Request& request) {
    if (!request.pressure) {
        switch (request.scale) {
        case TempScale::DegF:
            break;
        case TempScale::DegC:
            return {"0", "373.946", "degC", "T"};
        case TempScale::DegK:
            return {"273.15", "647.096", "degK", "T"};
        case TempScale::DegR:
            return {"491.67", "1164.7728", "degR", "T"};
        }
        return {"32", "705.1028", "degF", "T"};
    }
    switch (request.pressureUnit) {
    case PressureUnit::Psia:
        break;
    case PressureUnit::Mks:
        return {"0.00623263477", "224.990186", "kgf/cm2", "P"};
    case PressureUnit::Kpa:
        return {"0.611212678", "22064", "kPa", "P"};
    case PressureUnit::Mpa:
        return {"0.000611212678", "22.064", "MPa", "P"};
    case PressureUnit::Bar:
        return {"0.00611212678", "220.64", "bar", "P"};
    }
    return {"0.0886489041", "3200.11265", "psia", "P"};
}

} // namespace

PressureUnit DefaultPressureUnit(Units units) {
    switch (units) {
    case Units::MKS:
        return PressureUnit::Mks;
    case Units::SI:
        return PressureUnit::Kpa;
    case Units::FPS:
        break;
    }
    return PressureUnit::Psia;
}

std::optional<Row> MakeRow(const Request& request, double value) {
    return request.model == Model::IF97 ? MakeStandardRow(request, value)
                                        : MakeCorrelationRow(request, value);
}

RangeTexts Range(const Request& request) {
    if (request.model == Model::IF97) {
        return StandardRange(request);
    }
    // Bounds other than the window's own deg F and psia are converted and rounded inwards to
    // seven digits: both texts are accepted, and one more unit in their last digit is not.
    if (!request.pressure) {
        const bool exact = request.units == Units::SI;
        switch (request.scale) {
        case TempScale::DegF:
            break;
        case TempScale::DegC:
            return {"0", "226.833", "degC"};
        case TempScale::DegK:
            return exact ? RangeTexts{"273.15", "499.9833", "degK"}
                         : RangeTexts{"273", "499.833", "degK"};
        case TempScale::DegR:
            return exact ? RangeTexts{"491.67", "899.97", "degR"}
                         : RangeTexts{"492", "900.3", "degR"};
        }
        return {ShortestText(steam::kMinTempF), ShortestText(steam::kMaxTempF), "degF"};
    }
    switch (request.pressureUnit) {
    case PressureUnit::Psia:
        break;
    case PressureUnit::Mks:
        return {ShortestText(steam::kMinMks), ShortestText(steam::kMaxMks), "kgf/cm2"};
    case PressureUnit::Kpa:
        return {"0.6343177", "2734.5", "kPa"};
    case PressureUnit::Mpa:
        return {"0.0006343177", "2.7345", "MPa"};
    case PressureUnit::Bar:
        return {"0.006343177", "27.345", "bar"};
    }
    return {ShortestText(steam::kMinPsia), ShortestText(steam::kMaxPsia), "psia"};
}

std::optional<double> SmallestStep(const Request& request, double from, double to) {
    const ModelInput first = ModelOf(request, from);
    const ModelInput last = ModelOf(request, to);
    if (!(last.input >= last.low && first.input <= first.high)) {
        return std::nullopt;
    }
    // Values a whole spacing apart can never read as the same number.
    const double top = std::min(last.input, last.high);
    constexpr double kUp = std::numeric_limits<double>::infinity();
    double spacing = 0.0;
    if (last.single) {
        const auto single = static_cast<float>(top);
        spacing = static_cast<double>(std::nextafter(single, static_cast<float>(kUp)) - single) /
                  last.slope;
    } else {
        // A double's spacing: in the standard's input, or in the value itself where that is
        // coarser (deg F read as kelvin).
        const double value = to - (last.input - top) / last.slope;
        spacing = std::max((std::nextafter(top, kUp) - top) / last.slope,
                           std::nextafter(std::fabs(value), kUp) - std::fabs(value));
    }
    // Up to three digits: the smallest number m * 10^e with m < 1000 that is not below it.
    int exponent = static_cast<int>(std::floor(std::log10(spacing))) - 2;
    double mantissa = std::ceil(spacing / std::pow(10.0, exponent) - 1e-9);
    if (mantissa >= 1000.0) {
        mantissa = 100.0;
        ++exponent;
    }
    const std::string text = ShortestText(mantissa) + "e" + std::to_string(exponent);
    double step = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), step);
    return step;
}

} // namespace satsteam::table

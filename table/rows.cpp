#include "table/rows.hpp"

#include "engine/calculate.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace satsteam::table {
namespace {

using steam::TempScale;
using steam::UnitSystem;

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

// What CALCULATE is given for `value`: the window's own entry where the value is in the
// window's units, otherwise the value converted exactly (in double, rounded once by the
// engine) to deg F or psia.
steam::Entry EntryFor(const Request& request, double value) {
    if (!request.pressure) {
        if (request.units == Units::SI && request.scale == TempScale::DegK) {
            return {steam::Entry::Kind::Temperature, (value - 273.15) * 1.8 + 32.0, TempScale::DegF,
                    UnitSystem::FPS};
        }
        if (request.units == Units::SI && request.scale == TempScale::DegR) {
            return {steam::Entry::Kind::Temperature, value - 459.67, TempScale::DegF,
                    UnitSystem::FPS};
        }
        return {steam::Entry::Kind::Temperature, value, request.scale, UnitSystem::FPS};
    }
    switch (request.pressureUnit) {
    case PressureUnit::Psia:
        return {steam::Entry::Kind::Pressure, value, TempScale::DegF, UnitSystem::FPS};
    case PressureUnit::Mks:
        return {steam::Entry::Kind::Pressure, value, TempScale::DegF, UnitSystem::MKS};
    default:
        return {steam::Entry::Kind::Pressure, value * KpaPer(request.pressureUnit) / kKpaPerPsia,
                TempScale::DegF, UnitSystem::FPS};
    }
}

// The single that the engine reads for `value`, its bounds, and how many of its units one
// unit of the value makes.
struct ModelInput {
    float single, low, high;
    double slope;
};

ModelInput ModelOf(const Request& request, double value) {
    const steam::Entry entry = EntryFor(request, value);
    if (entry.kind == steam::Entry::Kind::Temperature) {
        const bool celsius = request.scale == TempScale::DegC || request.scale == TempScale::DegK;
        return {steam::ToDegF(entry.value, entry.scale), steam::kMinTempF, steam::kMaxTempF,
                celsius ? 1.8 : 1.0};
    }
    const auto single = static_cast<float>(entry.value);
    if (entry.pressureSystem == UnitSystem::MKS) {
        return {single, steam::kMinMks, steam::kMaxMks, 1.0};
    }
    const double slope = request.pressureUnit == PressureUnit::Psia
                             ? 1.0
                             : KpaPer(request.pressureUnit) / kKpaPerPsia;
    return {single, steam::kMinPsia, steam::kMaxPsia, slope};
}

float Si(double value, Quantity quantity) { return static_cast<float>(value * SiFactor(quantity)); }

// The shortest text that reads back as the same number.
template <class Number> std::string ShortestText(Number value) {
    char buffer[32];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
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
    const UnitSystem system = EngineSystem(request.units);
    const steam::Calculation result = steam::Calculate(EntryFor(request, value), system);
    if (!result.inRange) {
        return std::nullopt;
    }
    const bool si = request.units == Units::SI;
    Row row{};
    for (std::size_t c = 0; c < kBaseColumns; ++c) {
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
        const double x = *request.quality;
        const double vf = row[2], vg = row[4], hf = row[6], hfg = row[8];
        const double v = vf + x * (vg - vf);
        row[17] = *request.quality;
        row[18] = static_cast<float>(v);
        row[19] = static_cast<float>(1.0 / v);
        row[20] = static_cast<float>(hf + x * hfg);
    }
    return row;
}

RangeTexts Range(const Request& request) {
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
    if (!(last.single >= last.low && first.single <= first.high)) {
        return std::nullopt;
    }
    // Values a whole spacing apart can never round to the same single.
    const float top = std::min(last.single, last.high);
    const double spacing =
        static_cast<double>(std::nextafter(top, std::numeric_limits<float>::infinity()) - top) /
        last.slope;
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

// The rows of satsteam-table: one value (a boiling temperature or a saturation pressure)
// becomes the window's CALCULATE result at that value, in FPS, MKS or SI units.
#pragma once

#include "engine/saturation.hpp"
#include "table/columns.hpp"

#include <array>
#include <optional>
#include <string>

namespace satsteam::table {

/// A row's values, by the columns of kColumns.
using Row = std::array<float, kMaxColumns>;

/// Units of pressure values: the window's FPS psia and MKS kgf/cm2 (psia / 14.7), and
/// kPa, MPa and bar, converted exactly to a psia single.
enum class PressureUnit { Psia, Mks, Kpa, Mpa, Bar };

/// The pressure unit of values in `units` unless another is asked for.
PressureUnit DefaultPressureUnit(Units units);

/// What the values are and how their rows are made.
struct Request {
    bool pressure = false;                           ///< values are pressures, not temperatures
    steam::TempScale scale = steam::TempScale::DegF; ///< scale of temperature values
    Units units = Units::FPS;
    PressureUnit pressureUnit = PressureUnit::Psia; ///< unit of pressure values
    std::optional<float> quality;                   ///< dryness fraction of the mixture columns
};

/// The row of `value` (a temperature in request.scale, or a pressure in
/// request.pressureUnit), or nothing when the value lies outside the window's range.
/// Under SI units deg K and deg R are read exactly (C + 273.15, F + 459.67); otherwise as
/// the window reads them (C + 273, F + 460).
std::optional<Row> MakeRow(const Request& request, double value);

/// The range that MakeRow accepts, in the unit of the values.
struct RangeTexts {
    std::string low, high, unit;
    std::string Text() const { return low + " to " + high + " " + unit; } ///< "32 to 440.3 degF"
};
RangeTexts Range(const Request& request);

/// The smallest step between values of [from, to] that still reads every value as a
/// different number (the spacing of singles at the largest value in range, in the unit of
/// the values, rounded up to three digits), or nothing when no value of [from, to] is in
/// range.
std::optional<double> SmallestStep(const Request& request, double from, double to);

} // namespace satsteam::table

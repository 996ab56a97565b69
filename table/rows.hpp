// The rows of satsteam-table: one value (a boiling temperature or a saturation pressure)
// becomes the window's CALCULATE result at that value, in FPS, MKS or SI units.
#pragma once

#include "engine/saturation.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace satsteam::table {

/// Units of a table: the window's two systems, and SI converted from FPS by exact factors.
enum class Units { FPS, MKS, SI };

/// Columns: T, P, the fifteen properties in the engine's order, then with a quality the
/// dryness fraction and the wet mixture's specific volume, density and enthalpy.
inline constexpr std::size_t kBaseColumns = 17;
inline constexpr std::size_t kMaxColumns = kBaseColumns + 4;
using Row = std::array<float, kMaxColumns>;

/// Column keys, `T P vf rhof ... Prg x v rho h`.
extern const std::array<std::string_view, kMaxColumns> kColumnKeys;

/// Unit texts of the columns in `units` ("-" for the dimensionless ones).
const std::array<std::string_view, kMaxColumns>& ColumnUnits(Units units);

/// What the values are and how their rows are made.
struct Request {
    bool pressure = false;                           ///< values are pressures, not temperatures
    steam::TempScale scale = steam::TempScale::DegF; ///< scale of temperature values
    Units units = Units::FPS;
    std::optional<float> quality; ///< dryness fraction of the wet-mixture columns
};

/// Columns of each row of `request`.
std::size_t ColumnCount(const Request& request);

/// The row of `value` (a temperature in request.scale, or a pressure in the pressure unit
/// of request.units), or nothing when the value lies outside the window's range.
std::optional<Row> MakeRow(const Request& request, double value);

/// The range that MakeRow accepts, in the unit of the values: "32 to 440.3 degF".
std::string RangeText(const Request& request);

/// How a value's text reads strictly: blanks and tabs around it aside, the whole text must
/// be a decimal number ([+-]digits[.digits][e[+-]digits], digits on at least one side of
/// the point). Infinities, NaNs, hexadecimal and trailing characters are not numbers.
struct StrictNumber {
    enum class Kind {
        Number,     ///< value holds the nearest double
        NotANumber, ///< the text is not a decimal number
        Beyond,     ///< a decimal number, but beyond the range of a double (or below it)
    };
    Kind kind;
    double value;
};
StrictNumber ReadStrict(std::string_view text);

} // namespace satsteam::table

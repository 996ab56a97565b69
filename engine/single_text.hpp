// How the program writes a single-precision result as text, in the window's boxes and in
// satsteam-table's tables alike, so that both show the same digits for the same number.
#pragma once

#include <cstddef>
#include <string>

namespace satsteam {

/// Characters of the longest text that WriteSingleText writes: "-1.234567E-05".
inline constexpr std::size_t kSingleTextMax = 13;

/// Writes `value` at `out` as shown in a box and returns the end of what it wrote (at most
/// kSingleTextMax characters, no terminating null): at most seven significant digits, no
/// trailing zeros or trailing point, a leading minus when negative, and exponent notation
/// (`-1.776357E-05`, `1.234568E+07`) when the decimal exponent is below -4 or at least 7.
/// The period is the decimal point whatever the locale.
char* WriteSingleText(char* out, float value);

/// `value` as WriteSingleText writes it.
std::string SingleString(float value);

} // namespace satsteam

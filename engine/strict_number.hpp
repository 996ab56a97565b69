// How satsteam-table and the state window read a number's text: strictly, the whole text
// or nothing.
#pragma once

#include <string_view>

namespace steam {

/// `text` without the blanks and tabs around it.
std::string_view Trimmed(std::string_view text);

/// How a value's text reads strictly: blanks and tabs around it aside, the whole text must
/// be a decimal number ([+-]digits[.digits][e[+-]digits], digits on at least one side of
/// the decimal mark). Infinities, NaNs, hexadecimal and trailing characters are not
/// numbers. A number too small in magnitude for a double reads as a zero of its sign, as
/// strtod reads it.
struct StrictNumber {
    enum class Kind {
        Number,     ///< value holds the nearest double
        NotANumber, ///< the text is not a decimal number
        TooLarge,   ///< a decimal number beyond the largest double in magnitude
    };
    Kind kind;
    double value;
};

/// Reads `text` strictly, with `decimalMark` ('.' or ',') as its decimal mark.
StrictNumber ReadStrict(std::string_view text, char decimalMark = '.');

} // namespace steam

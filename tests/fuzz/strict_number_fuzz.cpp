// satsteam-table's strict reader against the C library's strtod. A text is a number exactly
// when, blanks and tabs around it aside, it is made of digits, signs, points and exponent
// letters only and strtod reads all of it (those characters leave out strtod's infinities,
// NaNs and hexadecimal numbers). A number then reads as strtod reads it, bit for bit (one
// below the smallest double as a zero of its sign), or is too large exactly when strtod
// overflows.
#include "engine/strict_number.hpp"
#include "fuzz_check.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using steam::StrictNumber;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const StrictNumber read = steam::ReadStrict(text);

    const std::size_t first = text.find_first_not_of(" \t");
    const std::string number =
        first == std::string_view::npos
            ? std::string()
            : std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
    const bool plain =
        !number.empty() && number.find_first_not_of("0123456789+-.eE") == std::string::npos;
    char* end = nullptr;
    const double expected = plain ? std::strtod(number.c_str(), &end) : 0.0;
    const bool isNumber = plain && end == number.c_str() + number.size();

    if (!isNumber) {
        fuzz::Check(read.kind == StrictNumber::Kind::NotANumber,
                    "\"%s\" read as a number, which strtod does not read whole",
                    std::string(text).c_str());
        return 0;
    }
    const bool beyond = std::isinf(expected);
    fuzz::Check(read.kind == (beyond ? StrictNumber::Kind::TooLarge : StrictNumber::Kind::Number),
                "\"%s\": kind %d where strtod reads %a", number.c_str(),
                static_cast<int>(read.kind), expected);
    if (!beyond) {
        fuzz::Check(
            std::bit_cast<std::uint64_t>(read.value) == std::bit_cast<std::uint64_t>(expected),
            "\"%s\" read as %a where strtod reads %a", number.c_str(), read.value, expected);
    }
    return 0;
}

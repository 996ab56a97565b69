// The number display: every single is written as printf's "%.7G" writes it in the C locale,
// fits the room its callers give it, and reads back through the entry reader to within half
// a unit of its seventh significant digit.
#include "engine/single_text.hpp"
#include "fuzz_check.hpp"
#include "ui/common/number_text.hpp"

#include <QString>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The decimal exponent of the first digit of a display text of a non-zero number.
int LeadExponent(const std::string& text) {
    const std::size_t e = text.find('E');
    if (e != std::string::npos) {
        return std::atoi(text.c_str() + e + 1);
    }
    const std::size_t first = text.find_first_not_of("-0.");
    const std::size_t point = text.find('.');
    if (point == std::string::npos || first < point) {
        const std::size_t start = text.front() == '-' ? 1 : 0;
        return static_cast<int>((point == std::string::npos ? text.size() : point) - start) - 1;
    }
    return -static_cast<int>(first - point);
}

void CheckDisplay(float value) {
    char buffer[satsteam::kSingleTextMax + 1];
    const char* end = satsteam::WriteSingleText(buffer, value);
    const std::string text(static_cast<const char*>(buffer), end);
    fuzz::Check(text.size() <= satsteam::kSingleTextMax, "%a shown as %s, longer than %zu",
                static_cast<double>(value), text.c_str(), satsteam::kSingleTextMax);
    if (!std::isfinite(value)) {
        return; // never shown: the engine returns none (engine_fuzz)
    }

    char printed[32];
    std::snprintf(printed, sizeof printed, "%.7G", static_cast<double>(value));
    fuzz::Check(text == printed, "%a shown as %s where printf writes %s",
                static_cast<double>(value), text.c_str(), printed);

    const double back =
        satsteam::ReadNumber(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    if (value == 0.0f) {
        fuzz::Check(back == 0.0 && std::signbit(back) == std::signbit(value), "%s reads back as %a",
                    text.c_str(), back);
        return;
    }
    // Half a unit of the seventh digit, with room for the rounding of the double read back: a
    // single on a tie (8.0390625 shown as 8.039062) is off by exactly half a unit before that
    // rounding, which can add an ulp of the double, far more than a relative 1e-9 of the unit.
    const double halfUnit = 0.5 * std::pow(10.0, LeadExponent(text) - 6);
    const double slack = 2 * std::fabs(back - std::nextafter(back, 0.0));
    const double error = std::fabs(back - static_cast<double>(value));
    fuzz::Check(error <= halfUnit + slack,
                "%a shown as %s reads back as %a, off by %g (half a unit %g)",
                static_cast<double>(value), text.c_str(), back, error, halfUnit);
}

} // namespace

// Each four bytes are one single.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (std::size_t at = 0; at + sizeof(float) <= size; at += sizeof(float)) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, data + at, sizeof bits);
        CheckDisplay(std::bit_cast<float>(bits));
    }
    return 0;
}

#include "engine/strict_number.hpp"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

namespace steam {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal exponent of the leading digit of a number whose mantissa digits are
// digits[0, integerDigits) before the mark and the rest after it, times 10^exponent; only
// its sign is used, to tell an overflow from an underflow.
long long LeadingExponent(std::string_view digits, std::size_t integerDigits, long long exponent) {
    const std::size_t first = digits.find_first_not_of('0');
    return static_cast<long long>(integerDigits) - static_cast<long long>(first) - 1 + exponent;
}

} // namespace

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

StrictNumber ReadStrict(std::string_view text, char decimalMark) {
    text = Trimmed(text);
    constexpr StrictNumber kNotANumber{StrictNumber::Kind::NotANumber, 0.0};

    // The grammar is checked here; from_chars alone would also take "inf", "nan" and a
    // number followed by other text.
    std::size_t i = 0;
    const std::size_t n = text.size();
    const bool negative = i < n && text[i] == '-';
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    // The mantissa's digits, the mark left out, for from_chars and the magnitude.
    std::string mantissa;
    for (; i < n && IsDigit(text[i]); ++i) {
        mantissa += text[i];
    }
    const std::size_t integerDigits = mantissa.size();
    if (i < n && text[i] == decimalMark) {
        for (++i; i < n && IsDigit(text[i]); ++i) {
            mantissa += text[i];
        }
    }
    if (mantissa.empty()) {
        return kNotANumber;
    }
    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negativeExponent = i < n && text[i] == '-';
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        const std::size_t exponentStart = i;
        for (; i < n && IsDigit(text[i]); ++i) {
            // Saturated far beyond any double's exponent.
            exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000'000LL);
        }
        if (i == exponentStart) {
            return kNotANumber;
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (i != n) {
        return kNotANumber;
    }

    // from_chars reads the point in any locale and takes no leading plus.
    std::string number = negative ? "-" : "";
    number += mantissa.substr(0, integerDigits);
    number += '.';
    number += mantissa.substr(integerDigits);
    number += 'e';
    number += std::to_string(exponent);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (LeadingExponent(mantissa, integerDigits, exponent) > 0) {
            return {StrictNumber::Kind::TooLarge, 0.0};
        }
        return {StrictNumber::Kind::Number, negative ? -0.0 : 0.0};
    }
    if (error != std::errc() || end != number.data() + number.size()) {
        return kNotANumber;
    }
    return {StrictNumber::Kind::Number, value};
}

} // namespace steam

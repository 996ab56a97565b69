#include "table/values.hpp"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace satsteam::table {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal exponent of the leading digit of a number whose mantissa digits are
// digits[0, integerDigits) before the mark and the rest after it, times 10^exponent; only
// its sign is used, to tell an overflow from an underflow.
long long LeadingExponent(std::string_view digits, std::size_t integerDigits, long long exponent) {
    const std::size_t first = digits.find_first_not_of('0');
    return static_cast<long long>(integerDigits) - static_cast<long long>(first) - 1 + exponent;
}

// One code point of UTF-8 at the start of `text`: its length in bytes (0 when the bytes
// there are not UTF-8) and its value.
struct CodePoint {
    std::size_t length;
    char32_t value;
};

CodePoint DecodeUtf8(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {1, lead};
    }
    std::size_t length = 0;
    char32_t value = 0, least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1Fu, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0Fu, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07u, least = 0x10000;
    } else {
        return {0, 0};
    }
    if (text.size() < length) {
        return {0, 0};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) {
            return {0, 0};
        }
        value = (value << 6) | (byte(i) & 0x3Fu);
    }
    // Overlong forms, surrogates and values past Unicode are not UTF-8.
    if (value < least || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
        return {0, 0};
    }
    return {length, value};
}

// Characters that would change how a terminal shows the rest of a message.
bool Hidden(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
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

std::string Quoted(std::string_view text) {
    text = Trimmed(text);
    constexpr std::size_t kLongest = 40; // characters
    std::string shown = "\"";
    std::size_t characters = 0;
    while (!text.empty() && characters < kLongest) {
        const CodePoint c = DecodeUtf8(text);
        if (c.length == 0 || Hidden(c.value)) {
            shown += '?';
        } else {
            shown.append(text.substr(0, c.length));
        }
        text.remove_prefix(c.length == 0 ? 1 : c.length);
        ++characters;
    }
    if (!text.empty()) {
        shown += "...";
    }
    return shown + '"';
}

} // namespace satsteam::table

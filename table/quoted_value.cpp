#include "table/quoted_value.hpp"

#include "engine/strict_number.hpp"

namespace satsteam::table {

using steam::ReadStrict;
using steam::StrictNumber;
using steam::Trimmed;

namespace {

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

#include "engine/single_text.hpp"

#include <algorithm>
#include <charconv>

namespace satsteam {

char* WriteSingleText(char* out, float value) {
    // Seven significant digits in printf's %G form; to_chars ignores the locale. Its longest
    // result (sign, seven digits, point, "e-05") fits the buffer that callers provide.
    const auto result =
        std::to_chars(out, out + kSingleTextMax, value, std::chars_format::general, 7);
    std::replace(out, result.ptr, 'e', 'E');
    return result.ptr;
}

std::string SingleString(float value) {
    char buffer[kSingleTextMax];
    return std::string(buffer, WriteSingleText(buffer, value));
}

} // namespace satsteam

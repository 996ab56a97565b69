// The text form of a single without the toolkit: what satsteam-table writes. Its digits are
// checked through the window's wrapper in number_text_test; here, that no text outruns the
// room its callers give it.
#include "engine/single_text.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

using satsteam::kSingleTextMax;
using satsteam::WriteSingleText;

TEST(SingleText, FitsItsRoomForEveryMagnitude) {
    // Seven-digit mantissas at every binary exponent, both signs, subnormals included.
    std::size_t longest = 0;
    for (int exponent = -149; exponent <= 127; ++exponent) {
        for (const float mantissa : {1.0f, 1.2345678f, 1.9999999f, -1.2345678f, -1.0f}) {
            const float value = std::ldexp(mantissa, exponent);
            std::array<char, kSingleTextMax + 4> buffer;
            buffer.fill('#');
            const char* end = WriteSingleText(buffer.data(), value);
            const auto length = static_cast<std::size_t>(end - buffer.data());
            ASSERT_LE(length, kSingleTextMax) << value;
            EXPECT_EQ(std::string(buffer.data() + kSingleTextMax, 4), "####") << value;
            EXPECT_EQ(std::string(buffer.data(), length), satsteam::SingleString(value));
            longest = std::max(longest, length);
        }
    }
    EXPECT_EQ(longest, kSingleTextMax);
    EXPECT_EQ(satsteam::SingleString(-1.234567e-5f), "-1.234567E-05");
    EXPECT_EQ(satsteam::SingleString(std::numeric_limits<float>::max()), "3.402823E+38");
}

} // namespace

// Standard input as satsteam-table reads it: one value a line, each line handed on as soon
// as it is complete, in time and memory proportional to its length, and never more than
// kLongestLine bytes of a line kept.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace satsteam::table {

/// A line longer than this (no number needs more) is refused without being kept.
inline constexpr std::size_t kLongestLine = 1 << 16;

struct Line {
    std::string_view text; ///< without its LF or CR LF; of a long line, its start only
    long long number;      ///< from 1
    bool tooLong;          ///< longer than kLongestLine bytes
};

/// Reads `input` to its end, calling `take` for each line (ended by LF or CR LF, or by the
/// end of the input) and `beforeWait` before each read, which may wait for more input. A
/// UTF-8 byte-order mark at the start of the input is skipped. Returns 0, or the errno of a
/// failed read.
int ReadLines(int input, const std::function<void(const Line&)>& take,
              const std::function<void()>& beforeWait);

} // namespace satsteam::table

#include "table/input_lines.hpp"

#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace satsteam::table {

int ReadLines(int input, const std::function<void(const Line&)>& take,
              const std::function<void()>& beforeWait) {
    // The line so far: its first kLongestLine + 1 bytes (room for a CR before the LF), and
    // the count of all its bytes.
    std::string kept;
    kept.reserve(1024);
    std::size_t length = 0;
    long long number = 0;
    const auto finish = [&] {
        ++number;
        std::string_view text = kept;
        if (number == 1 && text.substr(0, 3) == "\xEF\xBB\xBF") {
            text.remove_prefix(3);
            length -= 3;
        }
        if (length == text.size() && !text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
            --length;
        }
        const bool tooLong = length > kLongestLine;
        take({tooLong ? text.substr(0, kLongestLine) : text, number, tooLong});
        kept.clear();
        length = 0;
    };

    std::vector<char> chunk(1 << 16);
    for (;;) {
        beforeWait();
        const ssize_t got = ::read(input, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return errno;
        }
        if (got == 0) {
            break;
        }
        // Each byte is looked at once: the search for LF starts where the last one ended.
        const char* start = chunk.data();
        const char* const end = chunk.data() + got;
        while (start < end) {
            const auto* lf = static_cast<const char*>(
                std::memchr(start, '\n', static_cast<std::size_t>(end - start)));
            const char* const stop = lf ? lf : end;
            const auto size = static_cast<std::size_t>(stop - start);
            if (kept.size() <= kLongestLine) {
                kept.append(start, std::min(size, kLongestLine + 1 - kept.size()));
            }
            length += size;
            if (!lf) {
                break;
            }
            finish();
            start = lf + 1;
        }
    }
    if (length > 0) {
        finish();
    }
    return 0;
}

} // namespace satsteam::table

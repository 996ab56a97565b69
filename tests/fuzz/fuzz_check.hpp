// What the fuzz targets share. Each defines LLVMFuzzerTestOneInput, which checks a contract
// on one input; a broken contract is reported and aborts, which libFuzzer and the replaying
// test alike take as a failed input.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

[[gnu::format(printf, 2, 3)]] inline void Check(bool holds, const char* format, ...) {
    if (holds) {
        return;
    }
    std::va_list arguments;
    va_start(arguments, format);
    std::fputs("contract broken: ", stderr);
    std::vfprintf(stderr, format, arguments);
    std::fputc('\n', stderr);
    va_end(arguments);
    std::abort();
}

} // namespace fuzz

#include "ui/common/number_text.hpp"

#include "engine/single_text.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace satsteam {
namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Decimal exponents this large are far outside a double either way; saturating keeps the
// arithmetic below from overflowing on an exponent of many digits.
constexpr long long kExponentCap = 1'000'000'000;

} // namespace

double ReadNumber(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) {
        ++i;
    }

    // The number is copied as ASCII into a form that from_chars reads in any locale.
    std::string number;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') {
            number += '-';
        }
        ++i;
    }
    bool digits = false;
    bool point = false;
    bool significant = false;   // a non-zero digit has been seen
    long long leadExponent = 0; // decimal exponent of the first significant digit, less one
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (IsDigit(c)) {
            digits = true;
            number += static_cast<char>(c.unicode());
            if (!significant && c != u'0') {
                significant = true;
            }
            if (significant && !point) {
                leadExponent = std::min(leadExponent + 1, kExponentCap);
            } else if (!significant && point) {
                leadExponent = std::max(leadExponent - 1, -kExponentCap);
            }
        } else if (c == u'.' && !point) {
            point = true;
            number += '.';
        } else {
            break;
        }
    }
    if (!digits) {
        return 0.0;
    }

    if (i < n && (text[i] == u'E' || text[i] == u'e' || text[i] == u'D' || text[i] == u'd')) {
        qsizetype j = i + 1;
        const bool negative = j < n && text[j] == u'-';
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            ++j;
        }
        if (j < n && IsDigit(text[j])) {
            long long exponent = 0;
            number += negative ? "e-" : "e";
            for (; j < n && IsDigit(text[j]); ++j) {
                number += static_cast<char>(text[j].unicode());
                exponent = std::min(exponent * 10 + (text[j].unicode() - u'0'), kExponentCap);
            }
            leadExponent += negative ? -exponent : exponent;
        }
    }

    double value = 0.0;
    const char* first = number.data();
    const auto [end, error] = std::from_chars(first, first + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // from_chars reports both ends of the range alike; the first significant digit's
        // place tells which one it was.
        const bool overflow = significant && leadExponent > 0;
        value = overflow ? std::numeric_limits<double>::infinity() : 0.0;
        return number.front() == '-' ? -value : value;
    }
    return value;
}

QString SingleText(float value) {
    char buffer[kSingleTextMax];
    const char* end = WriteSingleText(buffer, value);
    return QString::fromLatin1(buffer, end - buffer);
}

} // namespace satsteam

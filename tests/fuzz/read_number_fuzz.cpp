// The entry reader against the C library's strtod. Any bytes, taken as UTF-8, as Latin-1
// and as raw UTF-16, must read to the double, bit for bit, that strtod reads from the part
// of the text that the entry grammar takes, found here on its own.
#include "fuzz_check.hpp"
#include "ui/common/number_text.hpp"

#include <QString>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The number at the start of `text` in strtod's form: blanks and tabs skipped, a sign,
// digits with at most one point, and an exponent (E or D, a sign, digits) only when digits
// follow its letter. Empty when no digit comes before the exponent.
std::string NumberPrefix(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) {
        ++i;
    }
    std::string number;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        number += static_cast<char>(text[i++].unicode());
    }
    bool digits = false;
    bool point = false;
    for (; i < n && (IsDigit(text[i]) || (text[i] == u'.' && !point)); ++i) {
        digits = digits || IsDigit(text[i]);
        point = point || text[i] == u'.';
        number += static_cast<char>(text[i].unicode());
    }
    if (!digits) {
        return {};
    }
    if (i < n && QStringView(u"EeDd").contains(text[i])) {
        std::string exponent = "e";
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            exponent += static_cast<char>(text[j++].unicode());
        }
        if (j < n && IsDigit(text[j])) {
            for (; j < n && IsDigit(text[j]); ++j) {
                exponent += static_cast<char>(text[j].unicode());
            }
            number += exponent;
        }
    }
    return number;
}

void CheckReading(const QString& text, const char* encoding) {
    const std::string number = NumberPrefix(text);
    // The C locale: nothing here sets another, so the period is strtod's decimal point.
    const double expected = number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr);
    const double read = satsteam::ReadNumber(text);
    fuzz::Check(std::bit_cast<std::uint64_t>(read) == std::bit_cast<std::uint64_t>(expected),
                "%s: ReadNumber read %a where strtod reads %a from \"%s\"", encoding, read,
                expected, number.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* bytes = reinterpret_cast<const char*>(data);
    const auto length = static_cast<qsizetype>(size);
    CheckReading(QString::fromUtf8(bytes, length), "UTF-8");
    CheckReading(QString::fromLatin1(bytes, length), "Latin-1");
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    CheckReading(QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())), "UTF-16");
    return 0;
}

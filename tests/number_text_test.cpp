// Reading numbers from entry texts, writing singles into boxes, and giving shown numbers the
// decimal mark of a spreadsheet's locale.
#include "ui/common/number_text.hpp"
#include "ui/common/spreadsheet.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

using satsteam::ReadNumber;
using satsteam::SingleText;

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ReadCase {
    const char16_t* text;
    double value;
};

// Names the case in test listings by its text.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << '"' << QString::fromUtf16(c.text).left(24).toStdString() << '"';
}

class ReadNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, TakesTheNumberAtTheStart) {
    const ReadCase& c = GetParam();
    const double got = ReadNumber(QStringView(c.text));
    // Bits, so that the sign of a zero and the exact double count.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(c.value))
        << "text \"" << QString::fromUtf16(c.text).toStdString() << "\" read " << got;
}

INSTANTIATE_TEST_SUITE_P(
    Lenient, ReadNumberTest,
    testing::Values(
        // Plain numbers, signs and the period.
        ReadCase{u"212", 212.0}, ReadCase{u"-40", -40.0}, ReadCase{u"+7", 7.0},
        ReadCase{u"14.696", 14.696}, ReadCase{u".5", 0.5}, ReadCase{u"5.", 5.0},
        ReadCase{u"-.25", -0.25}, ReadCase{u"007", 7.0}, ReadCase{u"0.1", 0.1},
        // Leading spaces and tabs are skipped; nothing else is.
        ReadCase{u"   100", 100.0}, ReadCase{u"\t \t3", 3.0}, ReadCase{u"\n3", 0.0},
        // Reading stops at the first character that does not fit.
        ReadCase{u"212abc", 212.0}, ReadCase{u"1.5.3", 1.5}, ReadCase{u"1 000", 1.0},
        ReadCase{u"12,5", 12.0}, ReadCase{u"- 5", 0.0}, ReadCase{u"--5", 0.0},
        ReadCase{u"+-5", 0.0},
        // No number at the start reads as 0, blanks only included.
        ReadCase{u"", 0.0}, ReadCase{u"   ", 0.0}, ReadCase{u"abc", 0.0}, ReadCase{u".", 0.0},
        ReadCase{u"-", 0.0}, ReadCase{u"e5", 0.0}, ReadCase{u"inf", 0.0}, ReadCase{u"nan", 0.0},
        // Exponents: E or D in either case, with a sign, only when digits follow.
        ReadCase{u"1E3", 1000.0}, ReadCase{u"1e3", 1000.0}, ReadCase{u"1D3", 1000.0},
        ReadCase{u"1d3", 1000.0}, ReadCase{u"2.5E-2", 0.025}, ReadCase{u"2.5e+2", 250.0},
        ReadCase{u"1E", 1.0}, ReadCase{u"1E+", 1.0}, ReadCase{u"1E-x", 1.0}, ReadCase{u"1x3", 1.0},
        ReadCase{u".5E1", 5.0},
        // Hexadecimal and octal prefixes are not read.
        ReadCase{u"0x1A", 0.0}, ReadCase{u"&H1A", 0.0}, ReadCase{u"&O17", 0.0},
        // Beyond a double: the infinity of its sign; below it: a zero of its sign.
        ReadCase{u"1E400", kInf}, ReadCase{u"-1E400", -kInf},
        ReadCase{u"1000000000000000000000000000000000000000", 1e39},
        ReadCase{u"1E99999999999999999999", kInf}, ReadCase{u"0.0001E309", 1e305},
        ReadCase{u"1E-400", 0.0}, ReadCase{u"-1E-400", -0.0}, ReadCase{u"0E99999", 0.0},
        ReadCase{u"0.000000000001E-315", 0.0}));

TEST(ReadNumber, ReadsAnEntryOfTheLongestLength) {
    // An entry box holds up to 32,767 characters.
    const QString digits = QStringLiteral("1") + QString(32766, u'0');
    EXPECT_EQ(ReadNumber(digits), kInf);
    EXPECT_EQ(ReadNumber(QStringLiteral("0.") + QString(32760, u'0') + QStringLiteral("5")), 0.0);
}

struct TextCase {
    float value;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.text; }

class SingleTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(SingleTextTest, SevenSignificantDigits) {
    const TextCase& c = GetParam();
    EXPECT_EQ(SingleText(c.value).toStdString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Shown, SingleTextTest,
    testing::Values(
        // No trailing zeros or point, no leading blank.
        TextCase{212.0f, "212"}, TextCase{0.0f, "0"}, TextCase{14.62f, "14.62"},
        TextCase{0.5f, "0.5"}, TextCase{-40.0f, "-40"}, TextCase{-0.0f, "-0"},
        // Rounded to seven significant digits.
        TextCase{1.0f / 3.0f, "0.3333333"}, TextCase{3233.4567f, "3233.457"},
        TextCase{9999999.0f, "9999999"}, TextCase{0.12345678f, "0.1234568"},
        // Exponent notation below 1E-4 and from 1E7, sign and at least two digits.
        TextCase{0.0001f, "0.0001"}, TextCase{0.00012345678f, "0.0001234568"},
        TextCase{-1.776357e-5f, "-1.776357E-05"}, TextCase{1e-5f, "1E-05"},
        TextCase{12345678.0f, "1.234568E+07"}, TextCase{10000000.0f, "1E+07"},
        TextCase{9999999.5f, "1E+07"}, TextCase{3.4028235e38f, "3.402823E+38"},
        TextCase{1.4e-45f, "1.401298E-45"}));

TEST(SingleText, ReadsBackWithinItsSevenDigits) {
    // Every shown value reads back through the entry reading to the same seven digits.
    for (float value = 1e-6f; value < 1e9f; value *= 1.37f) {
        for (const float v : {value, -value}) {
            const QString text = SingleText(v);
            const double back = ReadNumber(text);
            EXPECT_EQ(SingleText(static_cast<float>(back)), text);
            EXPECT_NEAR(back, v, std::abs(v) * 5e-7) << text.toStdString();
        }
    }
}

TEST(SpreadsheetNumber, TakesTheLocalesMarkAndKeepsItsDigits) {
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        const char* shown;
        const char* german; // and unchanged in C
    };
    for (const Case& c :
         {Case{"1.670936E-02", "1,670936E-02"}, Case{"-2.85", "-2,85"},
          Case{"1193.534", "1193,534"}, // no group separator, German's period among them
          Case{"212", "212"}, Case{"", ""},
          // Not numbers: as they are.
          Case{"NO RESULT", "NO RESULT"}, Case{"-2.85 deg F", "-2.85 deg F"},
          Case{"Cu.M / Kg", "Cu.M / Kg"}, Case{"1.2.3", "1.2.3"}}) {
        const QString shown = QString::fromLatin1(c.shown);
        EXPECT_EQ(satsteam::spreadsheet::Number(shown, german).toStdString(), c.german) << c.shown;
        EXPECT_EQ(satsteam::spreadsheet::Number(shown, QLocale::c()), shown) << c.shown;
    }
}

} // namespace

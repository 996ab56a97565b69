/*
 * Builds the fixed wording of the help, accuracy and about windows from constant tables and
 * literals. Each text accessor assembles its string on its first call, keeps it in a
 * function-local static and hands out a reference to that one copy, so calls need no set order and
 * the reference stays good until the program's statics are destroyed. Blanks are stored mostly as
 * counts and expanded during assembly. The credit's name and contact are compiled in from two
 * macros, without which the build stops.
 */
#include "ui/auxiliary/texts.hpp"

#include <array>
#include <string_view>

#ifndef SATSTEAM_CREDIT_NAME
#error "SATSTEAM_CREDIT_NAME is set by the build"
#endif
#ifndef SATSTEAM_CREDIT_CONTACT
#error "SATSTEAM_CREDIT_CONTACT is set by the build"
#endif

namespace satsteam::texts {
namespace {

// Two characters, which count towards the text lengths; BoxText in window_parts turns each pair
// into a single line feed.
constexpr std::string_view kLineEnd = "\r\n";

// The parentheses matter: braces would select the constructor taking a list of characters instead
// of a count and a fill character.
std::string Spaces(std::size_t count) { return std::string(count, ' '); }

// Holding blanks as counts keeps those at the end of a line visible in the source, where an editor
// could otherwise strip them.
struct Line {
    std::size_t leading; // blanks before the text
    std::string_view text;
    std::size_t trailing; // blanks after it
};

// clang-format off
constexpr std::array kHelpLines{
    Line{0, "(1)  ENTER EITHER TEMPERATURE OR PRESSURE  AND PRESS", 1},
    Line{5, "'CALCULATE' TO SEE THE PROPERTIES OF WATER AND", 1},
    Line{6, "STEAM", 0},
    Line{0, "(2) DEFAULT SET OF UNITS IS 'FPS' UNITS.  FOR MKS UNITS,", 1},
    Line{5, "SELECT 'UNITS' MENU AND THEN SELECT 'MKS' UNITS.", 0},
    Line{0, "(3) IF YOU ENTER BOILING POINT(i.e., TEMPERATURE), YOU", 0},
    Line{5, "CAN FIND OUT SATURATED VAPOR PRESSURE", 0},
    Line{0, "(4) IF YOU ENTER SATURATED VAPOR PRESSURE", 1},
    Line{5, "(i.e.,PRESSURE) YOU CAN FINDOUT BOILING POINT.", 0},
    Line{0, "(5) FOR ACCURACY OF RESULTS, SEE THE 'ACCURACY' MENU", 0},
};

// One row of the table: the label, blanks, the maximum error, the separator, the sample
// standard deviation and what ends the line (both in percent).
struct ErrorRow {
    // The figures are text, not numbers, so that they appear digit for digit: "0.10" keeps its
    // last zero and "11.1" its single decimal.
    std::string_view label;
    std::size_t blanks;
    std::string_view maxError;
    std::string_view separator;
    std::string_view deviation;
    std::string_view end;
};

// These differ by one blank only, so check which one a row uses before merging them.
constexpr std::string_view k29 = "                             ";
constexpr std::string_view k30 = "                              ";

// The array takes its size from the rows, but adding or removing one also changes the line and
// character counts given in the header.
constexpr std::array kErrorRows{
    ErrorRow{"VAPOR PRESSURE",                 24, "3.64",  k30, "1.84", ""},
    ErrorRow{"BOILING POINT",                  31, "2.66",  k30, "1.43", ""},
    ErrorRow{"LIQUID SP.VOLUME",               24, "0.12",  "\t              ", "0.07", "\t"},
    ErrorRow{"LIQUID DENSITY",                 29, "0.26",  k30, "0.10", " "},
    ErrorRow{"VAPOR SP.VOLUME",                24, "8.47",  k30, "2.05", ""},
    ErrorRow{"VAPOR DENSITY",                  29, "7.81",  k30, "1.99", ""},
    ErrorRow{"LIQUID ENTHALPY",                26, "3.08",  k30, "0.86", ""},
    ErrorRow{"VAPOR ENTHALPY",                 26, "0.26",  k30, "0.11", ""},
    ErrorRow{"LATENT HEAT OF VAPORISN.",        8, "0.63",  k30, "0.19", ""},
    ErrorRow{"LIQUID SPECIFIC HEAT",           18, "0.25",  k30, "0.13", ""},
    ErrorRow{"LIQUID SP.HEAT (T<250degF)",      8, "0.11",  k30, "0.06", ""},
    ErrorRow{"VAPOR SPECIFIC HEAT",            18, "0.49",  k30, "0.13", ""},
    ErrorRow{"LIQUID VISCOCITY",               24, "20.23", k29, "6.13", ""},
    ErrorRow{"VAPOR VISCOCITY",                26, "0.37",  k30, "0.19", ""},
    ErrorRow{"LIQUID TH.CONDUCTIVITY",         13, "0.43",  k30, "0.20", ""},
    ErrorRow{"VAPOR TH.CONDUCTIVITY",          13, "1.09",  k30, "0.29", ""},
    ErrorRow{"LIQUID PRANDTL NUMBER",          12, "11.1",  k30, "6.57", ""},
    ErrorRow{"LIQ. PR.No.(intermediate temp)",  7, "3.14",  k29, "1.55", ""},
    ErrorRow{"VAPOR PRANDTL NUMBER",           13, "0.76",  k29, "0.34", ""},
};
// clang-format on

std::string Join(std::initializer_list<std::string> lines) {
    // The line end follows every element, so the last line is terminated too and an empty string
    // yields a blank line.
    std::string text;
    for (const std::string& line : lines) {
        text.append(line).append(kLineEnd);
    }
    return text;
}

// A credit line: `leading` blanks, the text, then blanks out to the width of line 2, at
// least two of them.
std::string CreditLine(std::size_t leading, std::string_view text) {
    constexpr std::size_t kWidth = 85; // characters of "SOFTWARE DEVELOPED BY" with its blanks
    const std::size_t used = leading + text.size();
    // With 29 leading blanks and a text of 20 characters, 49 are used and 36 blanks follow.
    // Testing the sum before subtracting keeps the unsigned difference from wrapping round: at 84
    // used, two blanks are added and the line grows to 86.
    return Spaces(leading) + std::string(text) + Spaces(used + 2 <= kWidth ? kWidth - used : 2);
}

} // namespace

const std::string& HelpText() {
    static const std::string text = [] {
        std::string all;
        for (const Line& line : kHelpLines) {
            // The second entry gives 5 blanks, 46 characters, 1 blank and the line end, 54
            // characters in all.
            all.append(Spaces(line.leading))
                .append(line.text)
                .append(Spaces(line.trailing))
                .append(kLineEnd);
        }
        return all;
    }();
    return text;
}

const std::string& AccuracyText() {
    static const std::string text = [] {
        std::string all = Join({
            "THE EQUATIONS FOR PROPERTIES OF WATER AND STEAM ARE DERIVED ",
            "USING REGRESSION ANALYSIS AND EXPONENT BASED CORRELATION ",
            "EQUATIONS.",
            "SOURCE OF EQUATIONS: AN ARTICLE IN \"CHEMICAL ENGINEERING ",
            "JOURNAL,1991\"",
            "",
            std::string(45, '-'),
            "NOW ACCURACY OF RESULTS:" + Spaces(8),
            std::string(103, '-'),
            "PROPERTY" + Spaces(31) + "MAX. ERROR" + Spaces(8) + "SAMPLE STD.DEVIATION",
            Spaces(54) + "(%)" + Spaces(33) + "(%)",
            std::string(104, '-'),
        });
        // Join has already ended the heading's last rule, so the first row starts on a line of its
        // own.
        for (const ErrorRow& row : kErrorRows) {
            // Blanks vary by row: VAPOR PRESSURE has 14 characters and 24 blanks, its figure
            // following after 38, while that of BOILING POINT follows after 13 and 31, that is 44.
            // Evening out the counts would shift the columns.
            all.append(row.label)
                .append(Spaces(row.blanks))
                .append(row.maxError)
                .append(row.separator)
                .append(row.deviation)
                .append(row.end)
                .append(kLineEnd);
        }
        all.append(std::string(106, '-')).append(kLineEnd);
        return all;
    }();
    return text;
}

const std::string& CreditText() {
    // Both credit lines go through CreditLine because their lengths are known only from the build.
    static const std::string text = Join({
        Spaces(115),
        Spaces(7) + "SOFTWARE DEVELOPED BY" + Spaces(57),
        Spaces(115),
        CreditLine(29, CreditName()),
        Spaces(115),
        CreditLine(50, CreditContact()),
    });
    return text;
}

// The macro must expand to a quoted string, since it is returned as a pointer to characters.
const char* CreditName() { return SATSTEAM_CREDIT_NAME; }

const char* CreditContact() { return SATSTEAM_CREDIT_CONTACT; }

} // namespace satsteam::texts

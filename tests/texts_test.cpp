// The fixed texts of the auxiliary windows, compared whole, line by line, with every run of
// blanks counted: they are written out here again from the design, independently of the
// tables that build them.
#include "ui/auxiliary/texts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using satsteam::texts::AccuracyText;
using satsteam::texts::CreditContact;
using satsteam::texts::CreditName;
using satsteam::texts::CreditText;
using satsteam::texts::HelpText;

// Blanks are written as a count so that a wrong width shows as a number. The parentheses matter:
// they pick the constructor that repeats a character, where braces would ask for a list of
// characters.
std::string S(std::size_t count) { return std::string(count, ' '); }

// Splits at every CR LF; a line end of any other kind fails the test.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The loop stops once start reaches the size, so a final CR LF adds no empty line after it:
    // "A\r\n\r\n" gives "A" and "", and an empty text gives no lines at all.
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        // Leaving the loop here is essential: npos + 2 wraps round to 1, so going on would scan
        // the same text again without end.
        if (end == std::string::npos) {
            // ADD_FAILURE records the failure and carries on; the fatal FAIL cannot be used in a
            // function that returns a value.
            ADD_FAILURE() << "text after the last line end: " << text.substr(start);
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // A stray character stays inside the line cut out: "A\r\r\n" splits at the second CR and
        // leaves "A\r".
        EXPECT_EQ(lines.back().find_first_of("\r\n"), std::string::npos)
            << "a lone CR or LF in line " << lines.size();
        start = end + 2;
    }
    return lines;
}

void ExpectLines(const std::string& text, const std::vector<std::string>& expected) {
    const std::vector<std::string> lines = Lines(text);
    // The loop below indexes both vectors by one counter, so unequal counts must stop here. A
    // failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    }
}

TEST(HelpText, IsTenLinesOf487Characters) {
    // The ten lines hold 467 characters, blanks at their ends included, and ten CR LF pairs add
    // 20.
    EXPECT_EQ(HelpText().size(), 487u);
    ExpectLines(HelpText(), {
                                "(1)  ENTER EITHER TEMPERATURE OR PRESSURE  AND PRESS ",
                                "     'CALCULATE' TO SEE THE PROPERTIES OF WATER AND ",
                                "      STEAM",
                                "(2) DEFAULT SET OF UNITS IS 'FPS' UNITS.  FOR MKS UNITS, ",
                                "     SELECT 'UNITS' MENU AND THEN SELECT 'MKS' UNITS.",
                                "(3) IF YOU ENTER BOILING POINT(i.e., TEMPERATURE), YOU",
                                "     CAN FIND OUT SATURATED VAPOR PRESSURE",
                                "(4) IF YOU ENTER SATURATED VAPOR PRESSURE ",
                                "     (i.e.,PRESSURE) YOU CAN FINDOUT BOILING POINT.",
                                "(5) FOR ACCURACY OF RESULTS, SEE THE 'ACCURACY' MENU",
                            });
}

TEST(AccuracyText, Is32LinesOf2249PlainAsciiCharacters) {
    const std::string& text = AccuracyText();
    // Of these, 64 are the 32 CR LF pairs, which leaves 2185 in the lines themselves.
    EXPECT_EQ(text.size(), 2249u);
    for (const char c : text) {
        // Both bounds are needed: a byte above 127 fails the lower one where char is signed and
        // the upper one where it is unsigned.
        EXPECT_TRUE(c == '\t' || c == '\r' || c == '\n' || (c >= ' ' && c <= '~'))
            << "character " << int(c);
    }
    // The runs of blanks, the two tabs and the unequal rules (45, 103, 104 and 106 dashes) are
    // part of the text, so lining up the columns here would break the match.
    ExpectLines(text, {
                          "THE EQUATIONS FOR PROPERTIES OF WATER AND STEAM ARE DERIVED ",
                          "USING REGRESSION ANALYSIS AND EXPONENT BASED CORRELATION ",
                          "EQUATIONS.",
                          "SOURCE OF EQUATIONS: AN ARTICLE IN \"CHEMICAL ENGINEERING ",
                          "JOURNAL,1991\"",
                          "",
                          std::string(45, '-'),
                          "NOW ACCURACY OF RESULTS:" + S(8),
                          std::string(103, '-'),
                          "PROPERTY" + S(31) + "MAX. ERROR" + S(8) + "SAMPLE STD.DEVIATION",
                          S(54) + "(%)" + S(33) + "(%)",
                          std::string(104, '-'),
                          "VAPOR PRESSURE" + S(24) + "3.64" + S(30) + "1.84",
                          "BOILING POINT" + S(31) + "2.66" + S(30) + "1.43",
                          "LIQUID SP.VOLUME" + S(24) + "0.12\t" + S(14) + "0.07\t",
                          "LIQUID DENSITY" + S(29) + "0.26" + S(30) + "0.10 ",
                          "VAPOR SP.VOLUME" + S(24) + "8.47" + S(30) + "2.05",
                          "VAPOR DENSITY" + S(29) + "7.81" + S(30) + "1.99",
                          "LIQUID ENTHALPY" + S(26) + "3.08" + S(30) + "0.86",
                          "VAPOR ENTHALPY" + S(26) + "0.26" + S(30) + "0.11",
                          "LATENT HEAT OF VAPORISN." + S(8) + "0.63" + S(30) + "0.19",
                          "LIQUID SPECIFIC HEAT" + S(18) + "0.25" + S(30) + "0.13",
                          "LIQUID SP.HEAT (T<250degF)" + S(8) + "0.11" + S(30) + "0.06",
                          "VAPOR SPECIFIC HEAT" + S(18) + "0.49" + S(30) + "0.13",
                          "LIQUID VISCOCITY" + S(24) + "20.23" + S(29) + "6.13",
                          "VAPOR VISCOCITY" + S(26) + "0.37" + S(30) + "0.19",
                          "LIQUID TH.CONDUCTIVITY" + S(13) + "0.43" + S(30) + "0.20",
                          "VAPOR TH.CONDUCTIVITY" + S(13) + "1.09" + S(30) + "0.29",
                          "LIQUID PRANDTL NUMBER" + S(12) + "11.1" + S(30) + "6.57",
                          "LIQ. PR.No.(intermediate temp)" + S(7) + "3.14" + S(29) + "1.55",
                          "VAPOR PRANDTL NUMBER" + S(13) + "0.76" + S(29) + "0.34",
                          std::string(106, '-'),
                      });
}

TEST(CreditText, PlacesTheDeployersNameAndContactBetweenBlankLines) {
    const std::string name = CreditName();
    const std::string contact = CreditContact();
    // With an empty name the placement check below would pass on a line of nothing but blanks.
    ASSERT_FALSE(name.empty());
    ASSERT_FALSE(contact.empty());
    const std::vector<std::string> lines = Lines(CreditText());
    // Guards the fixed indexes below, which go up to 5.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], S(115));
    EXPECT_EQ(lines[1], S(7) + "SOFTWARE DEVELOPED BY" + S(57));
    EXPECT_EQ(lines[2], S(115));
    EXPECT_EQ(lines[4], S(115));

    // Lines 4 and 6: the text after its blanks, then blanks out to line 2's width.
    const auto expectPlaced = [&](const std::string& line, std::size_t leading,
                                  const std::string& text) {
        EXPECT_EQ(line.substr(0, leading + text.size()), S(leading) + text);
        const std::string after = line.substr(leading + text.size());
        EXPECT_GE(after.size(), 2u);
        EXPECT_EQ(after, S(after.size()));
        // At least two blanks follow a text too long for that width: a name of 10 gives max(85,
        // 41) = 85, one of 60 gives max(85, 91) = 91.
        EXPECT_EQ(line.size(), std::max<std::size_t>(lines[1].size(), leading + text.size() + 2));
    };
    expectPlaced(lines[3], 29, name);
    // Starting at column 50, a contact of up to 33 characters still fits the width of 85; a longer
    // one widens its own line only.
    expectPlaced(lines[5], 50, contact);
}

} // namespace

// The fixed texts of the help, accuracy and about windows. Every line ends in carriage
// return and line feed, the last one too, and runs of blanks belong to the text: the
// columns were aligned by eye in a proportional face.
#pragma once

#include <string>

namespace satsteam::texts {

/// The five usage notes of the help window: ten lines, 487 characters.
const std::string& HelpText();

/// Where the correlations come from and the error of each: 32 lines, 2249 characters.
const std::string& AccuracyText();

/// The about window's credit: six lines, the deploying party's name on line 4 and its
/// contact on line 6, placed across the box by blanks.
const std::string& CreditText();

/// The credit as built, for the about window's accessible description and for tests.
const char* CreditName();
const char* CreditContact();

} // namespace satsteam::texts

// How the main window reads numbers from its entry boxes and writes them into its boxes; the
// reference window reads the boxes' texts back the same way.
//
// Reading is lenient, as an engineer's entry box should be: the number at the start of the
// text is taken and the rest ignored, and a text without one reads as 0. The period is the
// decimal point whatever the regional settings, so a result copied from one machine reads
// the same on another.
#pragma once

#include <QString>
#include <QStringView>

namespace satsteam {

/// The number at the start of `text`: leading spaces and tabs skipped, an optional sign,
/// digits with at most one period, and an optional exponent (E or D in either case, an
/// optional sign, digits; taken only when digits follow). Reading stops at the first
/// character that does not fit. No number at the start: 0. Beyond the range of a double:
/// the infinity of its sign; below it: a zero of its sign.
double ReadNumber(QStringView text);

/// `value` as shown in a box: WriteSingleText's form (engine/single_text.hpp), which
/// satsteam-table writes too. At most seven significant digits, no trailing zeros or
/// trailing point, a leading minus when negative, and exponent notation (`-1.776357E-05`,
/// `1.234568E+07`) when the decimal exponent is below -4 or at least 7.
QString SingleText(float value);

} // namespace satsteam

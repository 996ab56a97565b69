// What the reference window shows of one CALCULATE: every result as the main window showed
// it, beside the standard's value (IAPWS-IF97 with the IAPWS transport equations) at the same
// state, in the same units, and how far the one is from the other.
#pragma once

#include "ui/common/shown_results.hpp"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace satsteam::reference {

/// The table's columns.
inline constexpr std::array<const char*, 5> kHeader{"QUANTITY", "UNIT", "SATSTEAM", "IAPWS-IF97",
                                                    "DEVIATION %"};

/// The line above the table while the main window shows no result.
inline constexpr const char* kNoResult = "NO RESULT: PRESS CALCULATE IN THE MAIN WINDOW";

struct Row {
    QString quantity;
    QString unit = {};
    QString satsteam = {};  ///< the main window's text, as shown
    QString standard = {};  ///< IAPWS-IF97's value, to nine significant digits
    QString deviation = {}; ///< per cent of the standard's; degrees for a boiling point

    QStringList cells() const { return {quantity, unit, satsteam, standard, deviation}; }
};

/// What the reference window shows of one result.
struct Reference {
    /// The computed one of the pair, the fifteen properties in the main window's order and
    /// with its captions, then the quantities only the standard gives.
    std::vector<Row> rows;
    /// What the rows were calculated from, for the line above the table.
    QString stateLine;
};

/// The reference for `results`. The standard is taken at the correlations' own deg F or
/// psia single, converted exactly to SI, and its values are converted to the units of the
/// main window's system by exact factors.
Reference ReferenceOf(const ShownResults& results);

/// The rows while there is no result: only the quantities that every result has, the main
/// window's by its `captions`.
std::vector<Row> EmptyRows(const BoxCaptions& captions);

/// The longest texts a column of the table can hold, so that the table can be made wide
/// enough for any result at once.
QStringList WidestTexts(std::size_t column, const BoxCaptions& captions);

/// `lines` of cells as a spreadsheet pastes them: the cells of a line separated by tabs,
/// each line ended by a line feed.
QString TabSeparated(const std::vector<QStringList>& lines);

} // namespace satsteam::reference

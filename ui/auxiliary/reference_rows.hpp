// What the reference window shows of one CALCULATE: every result as the main window showed
// it, beside the standard's value (IAPWS-IF97 with the IAPWS transport equations) at the same
// state, in the same units, and how far the one is from the other.
#pragma once

#include "ui/common/shown_results.hpp"

#include <QLocale>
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
    QString satsteam = {};      ///< the main window's text, as shown
    QString standard = {};      ///< IAPWS-IF97's value, to nine significant digits
    QString deviation = {};     ///< per cent of the standard's; degrees for a boiling point
    QString deviationUnit = {}; ///< a boiling point's degrees; empty for per cent

    /// The cells as the table shows them: a boiling point's deviation followed by its unit.
    QStringList cells() const;
    /// The same cells as a spreadsheet takes them: every number bare, with the decimal mark
    /// of `locale`.
    QStringList spreadsheetCells(const QLocale& locale) const;
};

/// What the reference window shows of one result.
struct Reference {
    /// The computed one of the pair, the fifteen properties in the main window's order and
    /// with its captions, then the quantities only the standard gives.
    std::vector<Row> rows;
    /// What was entered in the main window, in the unit it was entered in, beside the
    /// standard's input where that unit is the standard's too. The line above the table says
    /// it; a copy has it as its first row.
    Row entered;
    /// What the rows were calculated from, for the line above the table.
    QString stateLine;
    /// The unit of a boiling point's deviation: the degrees of the scale results are shown in.
    QString degrees;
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

/// `reference` as COPY puts it on the clipboard, for a spreadsheet in `locale`: a header
/// line, the entered state, then the rows. The deviation takes two columns, per cent and the
/// boiling point's degrees, so that every column's numbers are in the one unit its header
/// or the row's UNIT names.
QString CopyText(const Reference& reference, const QLocale& locale = QLocale());

} // namespace satsteam::reference

// What COPY puts on the clipboard for a spreadsheet: cells separated by tabs, lines by line
// feeds, and every number a bare number with the decimal mark of the desktop's locale, so
// that a spreadsheet in that locale reads it as a number (a German one would read 0.211 as
// 211).
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

namespace satsteam::spreadsheet {

/// `shown`, a number as the windows show it (the period as decimal mark, an E exponent),
/// with the decimal mark of `locale` in place of the period, its digits unchanged. A text
/// that is not such a number is returned as it is.
QString Number(const QString& shown, const QLocale& locale = QLocale());

/// `lines` of cells: the cells of a line separated by tabs, each line ended by a line feed.
QString TabSeparated(const std::vector<QStringList>& lines);

} // namespace satsteam::spreadsheet

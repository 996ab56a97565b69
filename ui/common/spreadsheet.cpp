/*
 * Prepares shown texts for a spreadsheet in two separate steps: the decimal mark first, then the
 * joining of cells and lines.
 */
#include "ui/common/spreadsheet.hpp"

#include <QRegularExpression>

namespace satsteam::spreadsheet {

QString Number(const QString& shown, const QLocale& locale) {
    static const QRegularExpression kNumber(
        QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?$"));
    if (!kNumber.match(shown).hasMatch()) {
        return shown;
    }
    QString number = shown;
    // The pattern admits one period at most, so "1.5E-3" becomes "1,5E-3" under a comma locale.
    return number.replace(u'.', locale.decimalPoint());
}

QString TabSeparated(const std::vector<QStringList>& lines) {
    QString text;
    for (const QStringList& line : lines) {
        text += line.join(u'\t');
        text += u'\n';
    }
    return text;
}

} // namespace satsteam::spreadsheet

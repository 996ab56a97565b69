/*
 * Sets up a read-only table widget, fills it with titles and rows, and turns its contents into
 * tab-separated text for a spreadsheet. SetTitles comes first, since it fixes the number of
 * columns and resets their widths; SetRow then only widens them. The text functions read the cells
 * back from the widget, so what is copied is what is shown, apart from the decimal mark.
 */
#include "ui/auxiliary/state_tables.hpp"

#include "ui/common/design.hpp"
#include "ui/common/palette.hpp"
#include "ui/common/spreadsheet.hpp"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <vector>

namespace satsteam::state_tables {
namespace {

// The cells as a spreadsheet takes them: every number with the locale's decimal mark.
QStringList ForSpreadsheet(const QStringList& cells) {
    QStringList copied;
    for (const QString& cell : cells) {
        copied << spreadsheet::Number(cell);
    }
    return copied;
}

// Room beside the text, in proportion to the font, so that titles and cells are not cut off at the
// column's edge.
int ExtraWidth(const QFontMetrics& font) { return 2 * font.averageCharWidth(); }

} // namespace

// The row count given here only shapes sizeHint; it creates no rows. The font is set before the
// row height is taken from fontMetrics(), which would otherwise measure the default font.
Grid::Grid(const char* name, const char* title, int rows, QWidget* parent)
    : QTableWidget(parent), rows(rows) {
    setObjectName(QLatin1String(name));
    setAccessibleName(QLatin1String(title));
    setFont(design::TextFont());
    horizontalHeader()->setFont(design::TextFont(design::Weight::Bold));
    horizontalHeader()->setHighlightSections(false);
    design::SetColours(*horizontalHeader(), QPalette::Button, palette::kLightBlue,
                       QPalette::ButtonText, palette::kBlack);
    verticalHeader()->hide();
    // Rows cannot be dragged to another height, so the default section size used by the size hints
    // stays the real one.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false); // Tab goes on; the arrows move in the table
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // A selection reads white on dark blue, in an inactive window too.
    QPalette colours = design::OwnPalette(*this);
    design::SetColour(colours, QPalette::Base, palette::kWhite);
    design::SetColour(colours, QPalette::Text, palette::kBlack);
    design::SetColour(colours, QPalette::Highlight, palette::kNavy);
    design::SetColour(colours, QPalette::HighlightedText, palette::kWhite);
    setPalette(colours);
}

// Asks for the height of the titles, the wanted rows and the frame. With titles of 26 pixels, 5
// rows of 24 and a frame of 1, that is 26 + 120 + 2 = 148.
QSize Grid::sizeHint() const {
    return {QTableWidget::sizeHint().width(), horizontalHeader()->sizeHint().height() +
                                                  rows * verticalHeader()->defaultSectionSize() +
                                                  2 * frameWidth()};
}

QSize Grid::minimumSizeHint() const {
    // The titles and two rows, whatever the room.
    return {QTableWidget::minimumSizeHint().width(),
            horizontalHeader()->sizeHint().height() + 2 * verticalHeader()->defaultSectionSize() +
                2 * frameWidth()};
}

// With a copy function set, the key goes no further, because the base class would put just the
// current cell's text on the clipboard. Without one, the base class handles it like other keys.
void Grid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy) && copy) {
        copy();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// Sets the widths outright, so columns widened by earlier, longer cells shrink back to their
// titles. Rows already in the table are not removed.
void SetTitles(QTableWidget& table, const QStringList& titles) {
    table.setColumnCount(static_cast<int>(titles.size()));
    table.setHorizontalHeaderLabels(titles);
    const QFontMetrics font(table.horizontalHeader()->font());
    const int margin =
        2 * table.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &table) + ExtraWidth(font);
    for (int c = 0; c < table.columnCount(); ++c) {
        table.setColumnWidth(c, font.horizontalAdvance(titles[c]) + margin);
    }
}

// The row must already exist in the table, which takes ownership of the items and deletes those
// they replace. Widths only grow here, so the widest cell of a column decides whatever the order
// of the rows.
void SetRow(QTableWidget& table, int row, const QStringList& cells) {
    const QFontMetrics font(table.font());
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled); // read, selected, never edited
        table.setItem(row, c, item);
        const int width = font.horizontalAdvance(cells[c]) + ExtraWidth(font);
        if (width > table.columnWidth(c)) {
            table.setColumnWidth(c, width);
        }
    }
}

// A table without rows gives an empty text, not a lone line of titles. Missing titles or items
// become empty cells, which keeps later columns in place.
QString TableText(const QTableWidget& table) {
    if (table.rowCount() == 0) {
        return {};
    }
    QStringList titles;
    for (int c = 0; c < table.columnCount(); ++c) {
        const QTableWidgetItem* title = table.horizontalHeaderItem(c);
        titles << (title ? title->text() : QString());
    }
    std::vector<QStringList> lines{titles};
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table.columnCount(); ++c) {
            const QTableWidgetItem* item = table.item(r, c);
            cells << (item ? item->text() : QString());
        }
        lines.push_back(ForSpreadsheet(cells));
    }
    return spreadsheet::TabSeparated(lines);
}

// Copies the smallest rectangle around all selected ranges, without titles, and leaves unselected
// cells inside it empty. Selecting row 1, column 1 and row 3, column 2 gives three lines of two
// cells, the middle one blank, so the cells keep their relative places when pasted. With nothing
// selected, the whole table is taken, titles included.
QString SelectionText(const QTableWidget& table) {
    const QList<QTableWidgetSelectionRange> ranges = table.selectedRanges();
    if (ranges.isEmpty()) {
        return TableText(table);
    }
    // Starting beyond the opposite edges lets the first range set all four bounds.
    int top = table.rowCount(), bottom = -1, left = table.columnCount(), right = -1;
    for (const QTableWidgetSelectionRange& range : ranges) {
        top = std::min(top, range.topRow());
        bottom = std::max(bottom, range.bottomRow());
        left = std::min(left, range.leftColumn());
        right = std::max(right, range.rightColumn());
    }
    std::vector<QStringList> lines;
    for (int r = top; r <= bottom; ++r) {
        QStringList cells;
        for (int c = left; c <= right; ++c) {
            const QTableWidgetItem* item = table.item(r, c);
            cells << (item && item->isSelected() ? item->text() : QString());
        }
        lines.push_back(ForSpreadsheet(cells));
    }
    return spreadsheet::TabSeparated(lines);
}

} // namespace satsteam::state_tables

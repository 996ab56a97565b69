// The state window's two tables, its results and its list of runs: cells that are read,
// selected and copied for a spreadsheet, never edited, under the reference window's light
// blue titles.
#pragma once

#include <QString>
#include <QStringList>
#include <QTableWidget>

#include <functional>

namespace satsteam::state_tables {

/// A table that asks room for `rows` rows and scrolls the rest; Ctrl+C in it does `copy`.
class Grid final : public QTableWidget {
public:
    Grid(const char* name, const char* title, int rows, QWidget* parent);

    std::function<void()> copy;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int rows;
};

/// Makes `titles` the table's columns, each as wide as its title.
void SetTitles(QTableWidget& table, const QStringList& titles);

/// Writes `cells` into row `row`, widening a column where a cell is wider than it.
void SetRow(QTableWidget& table, int row, const QStringList& cells);

/// The whole table as COPY puts it on the clipboard: the titles, then each row, cells
/// separated by tabs and every number with the locale's decimal mark; empty without rows.
QString TableText(const QTableWidget& table);

/// The selected cells in the same form, in the rectangle that holds them all, the others there
/// left empty; TableText where nothing is selected.
QString SelectionText(const QTableWidget& table);

} // namespace satsteam::state_tables

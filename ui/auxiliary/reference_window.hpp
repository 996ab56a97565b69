// The reference window: the main window's last results beside the standard's values at the
// same state (IAPWS-IF97 with the IAPWS transport equations), with the deviation of each, in
// a table whose cells can be selected and copied. It follows the main window: a CALCULATE
// refills it and whatever empties the results there empties it. Esc and the close box hide
// it, so that it shows again where the user left it.
#pragma once

#include "ui/auxiliary/reference_rows.hpp"
#include "ui/common/shown_results.hpp"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace satsteam {

class FRMREFERENCE : public QWidget {
    Q_OBJECT

public:
    explicit FRMREFERENCE(QWidget* parent = nullptr);

    /// Fills the table with `results` and the standard's values at their state.
    void showResults(const satsteam::ShownResults& results);
    /// Empties the table's values.
    void showNoResult();

    /// Places the window beside the main window's controls where the screen has room,
    /// otherwise at the right edge of the screen, below the main window's menu bar.
    void placeBeside(const QWidget& mainWindow);

    /// The whole table as COPY puts it on the clipboard: a header line, then each row, the
    /// cells separated by tabs.
    QString tableText() const;

private:
    void Command1_Click();
    void copySelection();
    void fitToTable();
    void fill(const std::vector<reference::Row>& rows);
    void setLabel(const QString& text, const QColor& colour);

    QLabel* Label1 = nullptr;
    QTableWidget* Grid1 = nullptr;
    QPushButton* Command1 = nullptr;
    bool hasResult = false;
};

} // namespace satsteam

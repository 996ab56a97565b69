// The reference window: the main window's last results beside the standard's values at the
// same state (IAPWS-IF97 with the IAPWS transport equations), with the deviation of each, in
// a table whose cells can be selected and copied. It follows the main window: a CALCULATE
// refills it and whatever empties the results there empties it. Esc and the close box hide
// it, so that it shows again where the user left it.
#pragma once

#include "ui/auxiliary/reference_rows.hpp"
#include "ui/common/shown_results.hpp"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace satsteam {

class FRMREFERENCE : public QWidget {
    Q_OBJECT

public:
    /// Its rows are named by `captions` before any result, as the main window's boxes are.
    explicit FRMREFERENCE(const BoxCaptions& captions, QWidget* parent = nullptr);

    /// Fills the table with `results` and the standard's values at their state.
    void showResults(const satsteam::ShownResults& results);
    /// Empties the table's values.
    void showNoResult();

    /// Places the window beside `controls`, the main window's controls in global coordinates,
    /// where the screen of `mainWindow` has room, otherwise at the right edge of the screen,
    /// level with the top of the controls.
    void placeBeside(const QWidget& mainWindow, const QRect& controls);

    /// The whole table as COPY puts it on the clipboard for a spreadsheet in the desktop's
    /// locale: a header line, the state entered in the main window, then each row, the cells
    /// separated by tabs (reference::CopyText). Empty while there is no result.
    QString tableText() const;

private:
    void copyTable();
    void copySelection();
    void fitToTable();
    void fill(const std::vector<reference::Row>& rows);
    void setStateLine(const QString& text, const QColor& colour);

    BoxCaptions captions;
    QLabel* stateLine = nullptr;               // Label1: what the rows were calculated from
    QTableWidget* table = nullptr;             // Grid1
    QPushButton* copyButton = nullptr;         // Command1: COPY
    std::optional<reference::Reference> shown; // the result shown, none before one
};

} // namespace satsteam

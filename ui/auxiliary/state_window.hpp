// The state window: any state of water and steam in IAPWS-IF97's domain from two values of a
// chosen kind, optionally taken through a valve or a turbine or pump to a second pressure;
// the states' quantities in a table, each CALCULATE added to the session's list of runs, and
// the states on a T-s or h-s chart beside the inputs. Values are read strictly, in the units
// chosen in the window, which it keeps across program starts.
#pragma once

#include "ui/auxiliary/state_rows.hpp"

#include "engine/units.hpp"

#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace satsteam {

class StateChart;

class FRMSTATE : public QWidget {
    Q_OBJECT

public:
    /// Opens in the units of `mainSystem`, the main window's, the first time; afterwards in
    /// the units last chosen here.
    explicit FRMSTATE(steam::UnitSystem mainSystem, QWidget* parent = nullptr);

    /// Shows or hides the chart. Hidden, it is left alone by CALCULATE and by changes of
    /// units, and shown again it draws what the window shows.
    void setChartShown(bool shown);

    /// What COPY puts on the clipboard: a header line, then the results' rows, cells
    /// separated by tabs, numbers with the locale's decimal mark; empty without a result.
    QString resultsText() const;
    /// What COPY RUNS puts there: the list of runs in the same form, newest first.
    QString runsText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // One of the value boxes, with what the window last wrote into it when units changed:
    // while its text is still that, it stands for `standard` exactly, so that changing the
    // units and back gives the typed number back rather than one rounded twice.
    struct ValueBox {
        QLabel* caption = nullptr;
        QLineEdit* edit = nullptr;
        QLabel* unit = nullptr;
        QString written;
        std::optional<double> standard; // in IF97's unit
    };
    enum Box { First, Second, ExitPressure, Efficiency, BoxCount };

    // Construction, in outline.
    void createControls();
    void createTables();
    void layOut();
    void connectHandlers();
    void restoreUnits(steam::UnitSystem mainSystem);

    // Handlers.
    void Combo1_Click();   // the kind of input
    void Combo2_Click();   // the unit system
    void Combo3_Click();   // the temperature scale
    void Combo4_Click();   // the pressure unit
    void Combo5_Click();   // the process
    void Command1_Click(); // CALCULATE
    void Command2_Click(); // RESET
    void Command4_Click(); // COPY
    void Command5_Click(); // COPY RUNS

    steam::Quantity quantityOf(int box) const;
    std::size_t keyIndexOf(int box) const;
    QString unitOf(int box) const;
    void labelBoxes();
    void enableProcessBoxes();
    void changeUnits(const steam::Units& next);
    void saveUnits() const;
    void showUnitChoices();

    std::optional<double> readBox(int box);
    QString typedInput(int box, const QString& number) const;
    std::optional<state_rows::Run> calculate();
    void showError(const QString& text);
    void showRun(const state_rows::Run& run);
    void showResults();
    void showAllRuns();
    void insertRunRows(const state_rows::Run& run);
    void showStatesOnChart();

    steam::Units units;
    std::size_t kind = 0; // in state_input::kInputKinds
    std::array<ValueBox, BoxCount> boxes;
    std::array<QString, BoxCount> lastNumbers; // each box's number as typed, when last read
    std::optional<state_rows::Run> shownRun;   // Grid1's
    std::vector<state_rows::Run> runs;         // Grid2's, oldest first
    bool chartShown = true;

    QComboBox* kindChoice = nullptr;     // Combo1
    QComboBox* systemChoice = nullptr;   // Combo2
    QComboBox* scaleChoice = nullptr;    // Combo3
    QComboBox* pressureChoice = nullptr; // Combo4
    QComboBox* processChoice = nullptr;  // Combo5
    std::array<QLabel*, 5> choiceCaptions{};
    QPushButton* calculateButton = nullptr; // Command1
    QPushButton* resetButton = nullptr;     // Command2
    QPushButton* exitButton = nullptr;      // Command3
    QPushButton* copyButton = nullptr;      // Command4
    QPushButton* copyRunsButton = nullptr;  // Command5
    QLabel* message = nullptr;              // Label1
    QTabWidget* tabs = nullptr;             // Tab1
    QTableWidget* results = nullptr;        // Grid1
    QTableWidget* runList = nullptr;        // Grid2
    StateChart* chart = nullptr;            // Chart1
};

} // namespace satsteam

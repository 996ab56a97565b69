// The state window's chart: a T-s or an h-s (Mollier) chart of IAPWS-IF97, with the
// saturation dome, labelled isobars across the domain, the isobar of each state shown, the
// states as marked points and a process as a line between them. Above it the choice of
// chart and SAVE CHART (PNG or SVG); below it a line that reads out the point under the
// mouse (on the h-s chart with its p and T from (h, s)).
#pragma once

#include "engine/if97_state.hpp"
#include "engine/units.hpp"

#include <QString>
#include <QWidget>

#include <vector>

class QChart;
class QChartView;
class QComboBox;
class QGraphicsRectItem;
class QLabel;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QValueAxis;
class QXYSeries;

namespace satsteam {

/// Which chart is drawn.
enum class ChartKind { TemperatureEntropy, EnthalpyEntropy };

/// A state marked on the chart, with the label written beside it ("1", "2s", "2").
struct ChartPoint {
    steam::if97::State state;
    QString label;
};

class StateChart : public QWidget {
    Q_OBJECT

public:
    explicit StateChart(QWidget* parent = nullptr);

    /// Draws the axes, dome and isobars in `units`, the states shown with them.
    void setUnits(const steam::Units& units);
    /// Chooses the chart, as its choice box does.
    void setKind(ChartKind kind);
    ChartKind kind() const;

    /// Marks `points`, draws the isobar of each, and, where `process` is true, the line from
    /// the first point to each of the others.
    void showStates(const std::vector<ChartPoint>& points, bool process);
    /// Takes the states off the chart: dome and isobars stay.
    void clearStates();

    /// Writes the chart as drawn to `path` as a PNG or an SVG picture; false where the file
    /// could not be written.
    bool savePng(const QString& path) const;
    bool saveSvg(const QString& path) const;

    /// The chart's series, for tests: the dome's liquid and vapour sides, the marked points.
    const QLineSeries* liquidSide() const;
    const QLineSeries* vapourSide() const;
    const QScatterSeries* markedPoints() const;
    /// The process line: from the first point to each of the others in turn.
    const QLineSeries* processLine() const;
    /// The line that reads out the point under the mouse.
    QString readout() const;

private:
    /// A point of a line in the standard's units: s [kJ/(kg K)], T [K], h [kJ/kg].
    struct LinePoint {
        double entropy;
        double temperature;
        double enthalpy;
    };
    using Line = std::vector<LinePoint>;
    /// An isobar drawn, with its label.
    struct Isobar {
        double pressure; // MPa
        Line line;
        QLineSeries* series;
        QGraphicsRectItem* label;
    };
    enum class Picture { Png, Svg };

    void createChart();
    QLineSeries* addLine(const QPen& pen);
    void addStateIsobar();
    QGraphicsRectItem* addLabel(const QColor& colour, bool bold);
    void drawUnits();
    void drawStates();
    void drawRanges();
    void placeLabels();
    void setLabelText(QGraphicsRectItem* label, const QString& text);
    QPointF inUnits(const LinePoint& point) const;
    void drawLine(QXYSeries& series, const Line& line) const;
    void readAt(const QPoint& viewportPosition);
    void saveChosen(Picture preferred);

    ChartKind shownKind = ChartKind::TemperatureEntropy;
    steam::Units units;
    Line liquid;
    Line vapour;
    std::vector<Isobar> labelledIsobars;
    std::vector<Isobar> stateIsobars; // made as more states are shown, hidden when not used
    std::vector<ChartPoint> states;
    bool process = false;

    QComboBox* choice = nullptr;
    QPushButton* saveButton = nullptr;
    QChart* chart = nullptr;
    QChartView* view = nullptr;
    QLabel* readoutLine = nullptr;
    QValueAxis* axisX = nullptr;
    QValueAxis* axisY = nullptr;
    QLineSeries* liquidSeries = nullptr;
    QLineSeries* vapourSeries = nullptr;
    QLineSeries* processSeries = nullptr;
    QScatterSeries* pointSeries = nullptr;
    std::vector<QGraphicsRectItem*> pointLabels;
};

} // namespace satsteam

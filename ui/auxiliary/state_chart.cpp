#include "ui/auxiliary/state_chart.hpp"

#include "engine/if97_lines.hpp"
#include "ui/common/access_key.hpp"
#include "ui/common/design.hpp"
#include "ui/common/palette.hpp"

#include <QAction>
#include <QBrush>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QPushButton>
#include <QSaveFile>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QTransform>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>

namespace satsteam {
namespace {

namespace if97 = steam::if97;
using steam::Quantity;

// Enough points that the dome's curves look smooth where it turns over at the critical
// point, and the isobars where they bend; few enough that a CALCULATE redraws at once.
constexpr std::size_t kDomePoints = 120;
constexpr std::size_t kIsobarPoints = 60;
// The isobars drawn across the domain [MPa], a decade apart.
constexpr std::array kLabelledPressures{0.001, 0.01, 0.1, 1.0, 10.0, 100.0};

// What the axes show before a state widens them, in the standard's units: the domain up to
// 1073.15 K, and the entropy and enthalpy of the isobars drawn there.
constexpr double kLowestEntropy = 0.0;   // kJ/(kg K)
constexpr double kHighestEntropy = 12.0; // kJ/(kg K)
constexpr double kLowestEnthalpy = 0.0;  // kJ/kg
constexpr double kHighestEnthalpy = 4200.0;
// Room around a state that widens an axis, as a share of the axis's span.
constexpr double kStateRoom = 0.04;
// About this many intervals between the ticks of an axis.
constexpr double kTickIntervals = 10.0;

// The choice of chart, in the order of ChartKind.
constexpr const char* kChoices[] = {"T-s", "h-s (MOLLIER)"};
constexpr const char* kNoState = "no IF97 state at this h and s";

// The chart's colours: every text dark on the white it is drawn on (black 21:1, the grey of
// the isobars' labels 10:1, the purple of the states' isobars 7:1), the lines told apart by
// colour and by style.
constexpr QColor kPaper = palette::kWhite;
constexpr QColor kInk = palette::kBlack;
constexpr QColor kGrid{217, 217, 217};
constexpr QColor kAxisLine{64, 64, 64};
constexpr QColor kDome = palette::kBlue;
constexpr QColor kIsobar{128, 128, 128};
constexpr QColor kIsobarLabel{64, 64, 64};
constexpr QColor kStateIsobar{160, 0, 160};
constexpr QColor kProcess = palette::kDarkRed;
constexpr QColor kMark = palette::kDarkRed;
constexpr double kMarkSize = 9.0; // pixels across

// Pixels between a label and what it names.
constexpr double kLabelGap = 3.0;
constexpr double kLabelPadding = 2.0;

// `value` to `significant` digits, never with an exponent; `trimmed` drops zeros after the
// last digit that counts, as a label of a round pressure reads ("0.001 MPa", "100000 kPa").
QString Significant(double value, int significant, bool trimmed) {
    const int magnitude =
        value == 0.0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
    QString text = QString::number(value, 'f', std::max(0, significant - 1 - magnitude));
    if (trimmed && text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) {
            text.chop(1);
        }
        if (text.endsWith(QLatin1Char('.'))) {
            text.chop(1);
        }
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString PressureLabel(double pressure, const steam::Units& units) {
    return Significant(steam::InUnits(pressure, Quantity::Pressure, units), 3, true) +
           QLatin1Char(' ') + QLatin1String(steam::PressureUnitText(units.pressure));
}

// The tick interval of 1, 2 or 5 times a power of ten that divides `span` into about
// kTickIntervals.
double TickInterval(double span) {
    const double rough = span / kTickIntervals;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double step : {1.0, 2.0, 5.0}) {
        if (step * decade >= rough) {
            return step * decade;
        }
    }
    return 10.0 * decade;
}

// Whether the segment from `a` to `b` passes through `rect`: whether anything of it is left
// once it is clipped to the rectangle's four sides (Liang and Barsky).
bool SegmentCrosses(const QPointF& a, const QPointF& b, const QRectF& rect) {
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const std::array<double, 4> towards{-dx, dx, -dy, dy};
    const std::array<double, 4> room{a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(),
                                     rect.bottom() - a.y()};
    double enters = 0.0;
    double leaves = 1.0;
    for (std::size_t side = 0; side < towards.size(); ++side) {
        if (towards[side] == 0.0) {
            if (room[side] < 0.0) {
                return false;
            }
            continue;
        }
        const double t = room[side] / towards[side];
        if (towards[side] < 0.0) {
            enters = std::max(enters, t);
        } else {
            leaves = std::min(leaves, t);
        }
        if (enters > leaves) {
            return false;
        }
    }
    return true;
}

// Where a label lies on the chart: its rectangle (0, 0, width, height), moved and turned.
struct LabelPlace {
    QTransform toChart;
    QRectF rect;
    QPolygonF outline; // the rectangle on the chart
    QRectF bounds;     // the outline's

    LabelPlace(const QTransform& transform, const QSizeF& size)
        : toChart(transform), rect(QPointF(), size), outline(transform.map(QPolygonF(rect))),
          bounds(outline.boundingRect()) {}
};

// A line as drawn, in the chart's pixels.
struct Polyline {
    std::vector<QPointF> points;
    QRectF bounds;

    explicit Polyline(std::vector<QPointF> drawn) : points(std::move(drawn)) {
        if (points.empty()) {
            return;
        }
        const auto [left, right] =
            std::minmax_element(points.begin(), points.end(),
                                [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        const auto [top, bottom] =
            std::minmax_element(points.begin(), points.end(),
                                [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
        bounds = QRectF(QPointF(left->x(), top->y()), QPointF(right->x(), bottom->y()));
    }

    // Whether any of its segments passes through the label at `place`.
    bool crosses(const LabelPlace& place) const {
        if (!bounds.adjusted(-1, -1, 1, 1).intersects(place.bounds)) {
            return false;
        }
        const QTransform toLabel = place.toChart.inverted();
        for (std::size_t i = 1; i < points.size(); ++i) {
            const QPointF& a = points[i - 1];
            const QPointF& b = points[i];
            if (std::max(a.x(), b.x()) < place.bounds.left() ||
                std::min(a.x(), b.x()) > place.bounds.right() ||
                std::max(a.y(), b.y()) < place.bounds.top() ||
                std::min(a.y(), b.y()) > place.bounds.bottom()) {
                continue;
            }
            if (SegmentCrosses(toLabel.map(a), toLabel.map(b), place.rect)) {
                return true;
            }
        }
        return false;
    }
};

// The places of a mark's label of `size` around the mark at `point`, `gap` from its edge, in
// the order they are tried: above to the right and to the left, below, then level with it.
std::vector<QTransform> AroundMark(const QPointF& point, const QSizeF& size, double gap) {
    const double x = point.x();
    const double y = point.y();
    const double w = size.width();
    const double h = size.height();
    std::vector<QTransform> places;
    for (const QPointF& corner :
         {QPointF(x + gap, y - gap - h), QPointF(x - gap - w, y - gap - h),
          QPointF(x + gap, y + gap), QPointF(x - gap - w, y + gap), QPointF(x + gap + 2, y - h / 2),
          QPointF(x - gap - 2 - w, y - h / 2)}) {
        places.push_back(QTransform::fromTranslate(corner.x(), corner.y()));
    }
    return places;
}

// The places of a line's label of `size` at the line's point `index`: along the line there,
// as a chart's isobars are labelled, reading upwards, `gap` above the line and then below it.
std::array<QTransform, 2> AlongLine(const std::vector<QPointF>& points, std::size_t index,
                                    const QSizeF& size, double gap) {
    const QPointF& at = points[index];
    const QPointF from = points[index == 0 ? 0 : index - 1];
    const QPointF to = points[std::min(index + 1, points.size() - 1)];
    double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    constexpr double kQuarter = 1.5707963267948966; // pi / 2
    if (angle > kQuarter) {
        angle -= 2 * kQuarter;
    } else if (angle <= -kQuarter) {
        angle += 2 * kQuarter;
    }
    const double degrees = angle * 90.0 / kQuarter;
    const QPointF up(std::sin(angle), -std::cos(angle)); // towards the text's top
    const QPointF above = at + up * gap;
    const QPointF below = at - up * gap;
    return {QTransform()
                .translate(above.x(), above.y())
                .rotate(degrees)
                .translate(-size.width() / 2, -size.height()),
            QTransform()
                .translate(below.x(), below.y())
                .rotate(degrees)
                .translate(-size.width() / 2, 0)};
}

// The chart view, which tells where the mouse moves over it and when it leaves.
class HoverView final : public QChartView {
public:
    HoverView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {}

    std::function<void(const QPoint&)> moved;
    std::function<void()> left;

    // Room to read the chart by where the window has it; it shrinks to its minimum beside
    // the inputs on a small screen.
    QSize sizeHint() const override { return {560, 400}; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        moved(event->position().toPoint());
        QChartView::mouseMoveEvent(event);
    }

    bool viewportEvent(QEvent* event) override {
        if (event->type() == QEvent::Leave) {
            left();
        }
        return QChartView::viewportEvent(event);
    }
};

} // namespace

StateChart::StateChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Chart1"));
    setFont(design::TextFont());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* caption = new QLabel(QStringLiteral("CH&ART"), this);
    caption->setFont(design::TextFont());
    choice = new QComboBox(this);
    choice->setObjectName(QStringLiteral("Combo6"));
    choice->setFont(design::TextFont());
    choice->setAccessibleName(QStringLiteral("CHART"));
    caption->setBuddy(choice);
    for (const char* text : kChoices) {
        choice->addItem(QLatin1String(text));
    }

    saveButton = new QPushButton(QStringLiteral("SA&VE CHART..."), this);
    saveButton->setObjectName(QStringLiteral("Command6"));
    saveButton->setFont(design::TextFont());
    saveButton->setAutoDefault(false);
    design::SetColours(*saveButton, QPalette::Button, design::ButtonFace());
    access_key::ClickAtOnce(*saveButton);

    createChart();

    readoutLine = new QLabel(this);
    readoutLine->setObjectName(QStringLiteral("Label2"));
    readoutLine->setFont(design::TextFont());
    readoutLine->setWordWrap(true);
    readoutLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    readoutLine->setContentsMargins(4, 0, 4, 0);
    design::SetColours(*readoutLine, QPalette::Window, kPaper, QPalette::WindowText, kInk);
    // Room for the two lines of an h-s reading, held whether or not there is one, so that the
    // chart keeps its size as the mouse moves; and a long reading wraps, never widens it.
    readoutLine->setFixedHeight(2 * readoutLine->fontMetrics().lineSpacing() + 4);
    readoutLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* controls = new QHBoxLayout;
    controls->addWidget(caption);
    controls->addWidget(choice);
    controls->addStretch();
    controls->addWidget(saveButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(controls);
    layout->addSpacing(4);
    layout->addWidget(view, 1);
    layout->addWidget(readoutLine);

    connect(choice, &QComboBox::currentIndexChanged, this, [this](int index) {
        shownKind = static_cast<ChartKind>(index);
        readoutLine->clear();
        drawUnits();
    });
    connect(saveButton, &QPushButton::clicked, this, [this] { saveChosen(Picture::Png); });

    const auto side = [](auto phase) {
        Line line;
        for (const if97::SaturatedState& state : if97::SaturationDome(kDomePoints)) {
            const if97::Phase& p = phase(state);
            line.push_back({p.entropy, state.temperature, p.enthalpy});
        }
        return line;
    };
    liquid = side([](const if97::SaturatedState& s) -> const if97::Phase& { return s.liquid; });
    vapour = side([](const if97::SaturatedState& s) -> const if97::Phase& { return s.vapour; });
    drawUnits();
}

void StateChart::createChart() {
    chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setBackgroundBrush(kPaper);
    chart->setPlotAreaBackgroundBrush(kPaper);
    chart->setPlotAreaBackgroundVisible(true);
    chart->setMargins(QMargins(2, 6, 10, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);

    for (QValueAxis** axis : {&axisX, &axisY}) {
        *axis = new QValueAxis(chart);
        (*axis)->setLabelsFont(design::TextFont());
        (*axis)->setLabelsBrush(kInk);
        (*axis)->setTitleFont(design::TextFont(design::Weight::Bold));
        (*axis)->setTitleBrush(kInk);
        (*axis)->setLinePen(QPen(kAxisLine, 1));
        (*axis)->setGridLinePen(QPen(kGrid, 1));
        (*axis)->setTickType(QValueAxis::TicksDynamic);
        (*axis)->setTickAnchor(0.0);
        (*axis)->setLabelFormat(QStringLiteral("%g"));
    }
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);

    // Drawn in this order, the states on top.
    for (const double pressure : kLabelledPressures) {
        labelledIsobars.push_back(
            {pressure, {}, addLine(QPen(kIsobar, 1)), addLabel(kIsobarLabel, false)});
        for (const if97::State& state : if97::Isobar(pressure, if97::kLowestTemperature,
                                                     if97::kRegion5Temperature, kIsobarPoints)) {
            labelledIsobars.back().line.push_back(
                {state.entropy, state.temperature, state.enthalpy});
        }
    }
    // Lines for the states' isobars, as many as a process has states, made beforehand so that
    // they lie under the dome and the states; more are made should they be needed.
    for (int i = 0; i < 3; ++i) {
        addStateIsobar();
    }
    liquidSeries = addLine(QPen(kDome, 2));
    vapourSeries = addLine(QPen(kDome, 2));
    processSeries = addLine(QPen(kProcess, 2));
    pointSeries = new QScatterSeries(chart);
    pointSeries->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    pointSeries->setMarkerSize(kMarkSize);
    pointSeries->setColor(kMark);
    pointSeries->setBorderColor(kInk);
    chart->addSeries(pointSeries);
    pointSeries->attachAxis(axisX);
    pointSeries->attachAxis(axisY);

    auto* hover = new HoverView(chart, this);
    hover->moved = [this](const QPoint& at) { readAt(at); };
    hover->left = [this] { readoutLine->clear(); };
    view = hover;
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    view->setMinimumSize(320, 230);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    view->viewport()->setMouseTracking(true);
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* png = new QAction(QStringLiteral("SAVE AS &PNG..."), view);
    png->setObjectName(QStringLiteral("MNUCHARTPNG"));
    connect(png, &QAction::triggered, this, [this] { saveChosen(Picture::Png); });
    auto* svg = new QAction(QStringLiteral("SAVE AS &SVG..."), view);
    svg->setObjectName(QStringLiteral("MNUCHARTSVG"));
    connect(svg, &QAction::triggered, this, [this] { saveChosen(Picture::Svg); });
    view->addActions({png, svg});

    connect(chart, &QChart::plotAreaChanged, this, &StateChart::placeLabels);
}

QLineSeries* StateChart::addLine(const QPen& pen) {
    auto* series = new QLineSeries(chart);
    series->setPen(pen);
    chart->addSeries(series);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    return series;
}

void StateChart::addStateIsobar() {
    stateIsobars.push_back({std::nan(""),
                            {},
                            addLine(QPen(kStateIsobar, 1.5, Qt::DashLine)),
                            addLabel(kStateIsobar, false)});
}

QGraphicsRectItem* StateChart::addLabel(const QColor& colour, bool bold) {
    // On a white ground of its own, so that it reads as well over the grid.
    auto* label = new QGraphicsRectItem(chart);
    label->setBrush(kPaper);
    label->setPen(Qt::NoPen);
    label->setZValue(10);
    auto* text = new QGraphicsSimpleTextItem(label);
    text->setFont(design::TextFont(bold ? design::Weight::Bold : design::Weight::Regular));
    text->setBrush(colour);
    text->setPos(kLabelPadding, 0);
    label->setVisible(false);
    return label;
}

void StateChart::setLabelText(QGraphicsRectItem* label, const QString& text) {
    auto* item = static_cast<QGraphicsSimpleTextItem*>(label->childItems().front());
    item->setText(text);
    const QRectF bounds = item->boundingRect();
    label->setRect(0, 0, bounds.width() + 2 * kLabelPadding, bounds.height());
}

void StateChart::setUnits(const steam::Units& newUnits) {
    units = newUnits;
    readoutLine->clear();
    drawUnits();
}

void StateChart::setKind(ChartKind kind) { choice->setCurrentIndex(static_cast<int>(kind)); }

ChartKind StateChart::kind() const { return shownKind; }

QPointF StateChart::inUnits(const LinePoint& point) const {
    const double y = shownKind == ChartKind::TemperatureEntropy
                         ? steam::InUnits(point.temperature, Quantity::Temperature, units)
                         : steam::InUnits(point.enthalpy, Quantity::Enthalpy, units);
    return {steam::InUnits(point.entropy, Quantity::Entropy, units), y};
}

void StateChart::drawLine(QXYSeries& series, const Line& line) const {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(line.size()));
    for (const LinePoint& point : line) {
        points.append(inUnits(point));
    }
    series.replace(points);
}

void StateChart::drawUnits() {
    const QString entropy = QLatin1String(steam::UnitTextIn(Quantity::Entropy, units));
    axisX->setTitleText(QStringLiteral("s [%1]").arg(entropy));
    axisY->setTitleText(shownKind == ChartKind::TemperatureEntropy
                            ? QStringLiteral("T [%1]").arg(
                                  QLatin1String(steam::UnitTextIn(Quantity::Temperature, units)))
                            : QStringLiteral("h [%1]").arg(
                                  QLatin1String(steam::UnitTextIn(Quantity::Enthalpy, units))));
    drawLine(*liquidSeries, liquid);
    drawLine(*vapourSeries, vapour);
    for (Isobar& isobar : labelledIsobars) {
        drawLine(*isobar.series, isobar.line);
        setLabelText(isobar.label, PressureLabel(isobar.pressure, units));
    }
    drawStates();
}

void StateChart::showStates(const std::vector<ChartPoint>& points, bool joined) {
    states = points;
    process = joined;
    // The isobars of the states, each pressure once, up to the hottest state shown.
    double highest = if97::kRegion5Temperature;
    for (const ChartPoint& point : states) {
        highest = std::max(highest, point.state.temperature);
    }
    std::size_t used = 0;
    for (const ChartPoint& point : states) {
        const double pressure = point.state.pressure;
        const auto drawn = std::find_if(stateIsobars.begin(),
                                        stateIsobars.begin() + static_cast<std::ptrdiff_t>(used),
                                        [&](const Isobar& i) { return i.pressure == pressure; });
        if (drawn != stateIsobars.begin() + static_cast<std::ptrdiff_t>(used)) {
            continue;
        }
        if (used == stateIsobars.size()) {
            addStateIsobar();
        }
        Isobar& isobar = stateIsobars[used++];
        isobar.pressure = pressure;
        isobar.line.clear();
        for (const if97::State& state :
             if97::Isobar(pressure, if97::kLowestTemperature, highest, kIsobarPoints)) {
            isobar.line.push_back({state.entropy, state.temperature, state.enthalpy});
        }
    }
    // Those not needed now are kept, empty, for the next states.
    for (auto unused = stateIsobars.begin() + static_cast<std::ptrdiff_t>(used);
         unused != stateIsobars.end(); ++unused) {
        unused->pressure = std::nan("");
        unused->line.clear();
    }
    drawStates();
}

void StateChart::clearStates() { showStates({}, false); }

void StateChart::drawStates() {
    QList<QPointF> marks;
    for (const ChartPoint& point : states) {
        marks.append(inUnits({point.state.entropy, point.state.temperature, point.state.enthalpy}));
    }
    pointSeries->replace(marks);
    while (pointLabels.size() < states.size()) {
        pointLabels.push_back(addLabel(kInk, true));
    }
    for (std::size_t i = 0; i < pointLabels.size(); ++i) {
        if (i < states.size()) {
            setLabelText(pointLabels[i], states[i].label);
        }
    }

    QList<QPointF> joins;
    for (qsizetype i = 1; process && i < marks.size(); ++i) {
        joins << marks.front() << marks[i];
    }
    processSeries->replace(joins);

    for (Isobar& isobar : stateIsobars) {
        drawLine(*isobar.series, isobar.line);
        if (!isobar.line.empty()) {
            setLabelText(isobar.label, PressureLabel(isobar.pressure, units));
        }
    }
    drawRanges();
    placeLabels();
}

void StateChart::drawRanges() {
    QPointF lowest = inUnits({kLowestEntropy, if97::kLowestTemperature, kLowestEnthalpy});
    QPointF highest = inUnits({kHighestEntropy, if97::kRegion5Temperature, kHighestEnthalpy});
    const QPointF room = (highest - lowest) * kStateRoom;
    for (const QPointF& mark : pointSeries->points()) {
        lowest.rx() = std::min(lowest.x(), mark.x() - room.x());
        lowest.ry() = std::min(lowest.y(), mark.y() - room.y());
        highest.rx() = std::max(highest.x(), mark.x() + room.x());
        highest.ry() = std::max(highest.y(), mark.y() + room.y());
    }
    axisX->setRange(lowest.x(), highest.x());
    axisY->setRange(lowest.y(), highest.y());
    axisX->setTickInterval(TickInterval(highest.x() - lowest.x()));
    axisY->setTickInterval(TickInterval(highest.y() - lowest.y()));
}

void StateChart::placeLabels() {
    const QRectF area = chart->plotArea();
    if (area.isEmpty()) {
        return;
    }
    // Where the lines run on the chart, in its pixels: no label is put across one, so that
    // each reads as the label of the line it lies along.
    std::vector<Polyline> lines;
    const auto drawn = [&](QLineSeries* series) {
        std::vector<QPointF> points;
        for (const QPointF& point : series->points()) {
            points.push_back(chart->mapToPosition(point, series));
        }
        lines.emplace_back(std::move(points));
    };
    for (QLineSeries* series : {liquidSeries, vapourSeries, processSeries}) {
        drawn(series);
    }
    // The states' isobars first, whose label stands for a labelled one at the same pressure.
    std::vector<std::pair<Isobar*, bool>> isobars; // and whether it is labelled
    for (Isobar& isobar : stateIsobars) {
        isobars.emplace_back(&isobar, !isobar.line.empty());
    }
    for (Isobar& isobar : labelledIsobars) {
        isobars.emplace_back(&isobar, std::none_of(stateIsobars.begin(), stateIsobars.end(),
                                                   [&](const Isobar& shown) {
                                                       return shown.pressure == isobar.pressure;
                                                   }));
    }
    const std::size_t firstIsobar = lines.size();
    for (const auto& isobar : isobars) {
        drawn(isobar.first->series);
    }

    std::vector<QPolygonF> taken;
    const auto free = [&](const LabelPlace& place, bool ofLines) {
        const auto inArea = [&](const QPointF& corner) { return area.contains(corner); };
        if (!std::all_of(place.outline.begin(), place.outline.end(), inArea) ||
            std::any_of(taken.begin(), taken.end(),
                        [&](const QPolygonF& other) { return other.intersects(place.outline); })) {
            return false;
        }
        return !ofLines || std::none_of(lines.begin(), lines.end(),
                                        [&](const Polyline& line) { return line.crosses(place); });
    };
    const auto put = [&](QGraphicsRectItem* label, const std::optional<LabelPlace>& place) {
        label->setVisible(place.has_value());
        if (place) {
            label->setTransform(place->toChart);
            taken.push_back(place->outline);
        }
    };

    // The marks first, then their labels beside them where nothing else is, else where no
    // other label is.
    const QList<QPointF> marks = pointSeries->points();
    std::vector<QPointF> at;
    const double radius = kMarkSize / 2;
    for (const QPointF& mark : marks) {
        at.push_back(chart->mapToPosition(mark, pointSeries));
        taken.push_back(
            QPolygonF(QRectF(at.back() - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius))));
    }
    for (std::size_t i = 0; i < pointLabels.size(); ++i) {
        std::optional<LabelPlace> place;
        if (i < at.size()) {
            const QSizeF size = pointLabels[i]->rect().size();
            const std::vector<QTransform> around = AroundMark(at[i], size, radius + 1);
            for (const bool ofLines : {true, false}) {
                for (auto transform = around.begin(); transform != around.end() && !place;
                     ++transform) {
                    if (const LabelPlace tried(*transform, size); free(tried, ofLines)) {
                        place = tried;
                    }
                }
            }
            if (!place) {
                place.emplace(around.front(), size);
            }
        }
        put(pointLabels[i], place);
    }

    // Each isobar's label along it near its last point in view, else further back; no further
    // than halfway along what is in view, where the isobars crowd together and a label would
    // not say which of them it names. A label with no such place is left out.
    for (std::size_t i = 0; i < isobars.size(); ++i) {
        const auto& [isobar, labelled] = isobars[i];
        const std::vector<QPointF>& points = lines[firstIsobar + i].points;
        const QSizeF size = isobar->label->rect().size();
        std::optional<LabelPlace> place;
        const auto inView = std::count_if(points.begin(), points.end(),
                                          [&](const QPointF& p) { return area.contains(p); });
        auto tried = labelled ? (inView + 1) / 2 : 0;
        for (std::size_t j = points.size(); j-- > 0 && !place && tried > 0;) {
            if (!area.contains(points[j])) {
                continue;
            }
            --tried;
            for (const QTransform& transform : AlongLine(points, j, size, kLabelGap)) {
                if (const LabelPlace along(transform, size); free(along, true)) {
                    place = along;
                    break;
                }
            }
        }
        put(isobar->label, place);
    }
}

void StateChart::readAt(const QPoint& viewportPosition) {
    const QPointF position = chart->mapFromScene(view->mapToScene(viewportPosition));
    const QRectF area = chart->plotArea();
    if (!area.contains(position)) {
        readoutLine->clear();
        return;
    }
    const QPointF value = chart->mapToValue(position, liquidSeries);
    // As many decimals as a pixel of the axis tells apart.
    const auto shown = [](double at, double span, double pixels) {
        const double perPixel = span / pixels;
        const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(perPixel))), 0, 6);
        return QString::number(at, 'f', decimals);
    };
    const QString s = shown(value.x(), axisX->max() - axisX->min(), area.width());
    const QString y = shown(value.y(), axisY->max() - axisY->min(), area.height());
    const auto unit = [this](Quantity quantity) {
        return QLatin1String(steam::UnitTextIn(quantity, units));
    };
    if (shownKind == ChartKind::TemperatureEntropy) {
        readoutLine->setText(QStringLiteral("s = %1 %2, T = %3 %4")
                                 .arg(s, unit(Quantity::Entropy), y, unit(Quantity::Temperature)));
        return;
    }
    QString text = QStringLiteral("s = %1 %2, h = %3 %4\n")
                       .arg(s, unit(Quantity::Entropy), y, unit(Quantity::Enthalpy));
    try {
        const if97::State state =
            if97::StateAtEnthalpyEntropy(steam::FromUnits(value.y(), Quantity::Enthalpy, units),
                                         steam::FromUnits(value.x(), Quantity::Entropy, units));
        text +=
            QStringLiteral("p = %1 %2, T = %3 %4")
                .arg(Significant(steam::InUnits(state.pressure, Quantity::Pressure, units), 4,
                                 false),
                     unit(Quantity::Pressure),
                     Significant(steam::InUnits(state.temperature, Quantity::Temperature, units), 4,
                                 false),
                     unit(Quantity::Temperature));
    } catch (const steam::EngineError&) {
        text += QLatin1String(kNoState);
    }
    readoutLine->setText(text);
}

void StateChart::saveChosen(Picture preferred) {
    const QString png = QStringLiteral("PNG picture (*.png)");
    const QString svg = QStringLiteral("SVG picture (*.svg)");
    QString filter = preferred == Picture::Svg ? svg : png;
    const QString name = shownKind == ChartKind::TemperatureEntropy ? QStringLiteral("t-s-chart")
                                                                    : QStringLiteral("h-s-chart");
    QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("SAVE CHART"),
        name + (preferred == Picture::Svg ? QStringLiteral(".svg") : QStringLiteral(".png")),
        png + QStringLiteral(";;") + svg, &filter);
    if (path.isEmpty()) {
        return;
    }
    // The suffix typed decides; without one, the filter chosen, whose suffix is added.
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool asSvg = suffix == QLatin1String("svg");
    if (suffix != QLatin1String("svg") && suffix != QLatin1String("png")) {
        asSvg = filter == svg;
        path += asSvg ? QStringLiteral(".svg") : QStringLiteral(".png");
    }
    if (!(asSvg ? saveSvg(path) : savePng(path))) {
        readoutLine->setText(QStringLiteral("CHART NOT SAVED: %1 cannot be written").arg(path));
    }
}

bool StateChart::savePng(const QString& path) const {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && view->grab().save(&file, "PNG") && file.commit();
}

bool StateChart::saveSvg(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QRect drawn = view->viewport()->rect();
    QSvgGenerator picture;
    picture.setOutputDevice(&file);
    picture.setSize(drawn.size());
    picture.setViewBox(drawn);
    // Texts in points come out the size they are drawn on the screen.
    picture.setResolution(view->logicalDpiX());
    picture.setTitle(QStringLiteral("IAPWS-IF97 %1").arg(choice->currentText()));
    QPainter painter;
    if (!painter.begin(&picture)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    view->scene()->render(&painter, QRectF(drawn), view->mapToScene(drawn).boundingRect());
    painter.end();
    return file.commit();
}

const QLineSeries* StateChart::liquidSide() const { return liquidSeries; }
const QLineSeries* StateChart::vapourSide() const { return vapourSeries; }
const QScatterSeries* StateChart::markedPoints() const { return pointSeries; }
const QLineSeries* StateChart::processLine() const { return processSeries; }
QString StateChart::readout() const { return readoutLine->text(); }

} // namespace satsteam

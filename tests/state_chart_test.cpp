// The state window's chart panel: its dome and marks against the engine's IAPWS-IF97 in the
// units chosen, read from the chart's series; the process line; the reading under the mouse,
// on the h-s chart with the engine's p and T there; the pictures it saves; and the contrast of
// every text it draws.
#include "engine/if97_lines.hpp"
#include "engine/if97_process.hpp"
#include "ui/auxiliary/state_chart.hpp"
#include "ui_support.hpp"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <cmath>
#include <vector>

namespace if97 = steam::if97;
using satsteam::ChartKind;
using satsteam::ChartPoint;
using satsteam::StateChart;
using steam::Quantity;

Q_DECLARE_METATYPE(steam::Units)
Q_DECLARE_METATYPE(satsteam::ChartKind)

namespace {

const steam::Units kSi{steam::UnitSystem::SI, steam::TempScale::DegC, steam::PressureUnit::Kpa};
const steam::Units kFps{steam::UnitSystem::FPS, steam::TempScale::DegF, steam::PressureUnit::Psia};

// A state's place on the chart of `kind` in `units`, as the engine gives it.
QPointF InUnits(double entropy, double temperature, double enthalpy, ChartKind kind,
                const steam::Units& units) {
    return {steam::InUnits(entropy, Quantity::Entropy, units),
            kind == ChartKind::TemperatureEntropy
                ? steam::InUnits(temperature, Quantity::Temperature, units)
                : steam::InUnits(enthalpy, Quantity::Enthalpy, units)};
}

QPointF InUnits(const if97::State& state, ChartKind kind, const steam::Units& units) {
    return InUnits(state.entropy, state.temperature, state.enthalpy, kind, units);
}

// Equal to the last bit: the chart's points are the engine's values converted, not redrawn
// from pixels.
bool Same(const QPointF& drawn, const QPointF& expected) {
    return drawn.x() == expected.x() && drawn.y() == expected.y();
}

QString Text(const QPointF& p) {
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'g', 17).arg(p.y(), 0, 'g', 17);
}

// A steam turbine from 10 MPa, 500 deg C to 10 kPa at 85 %: the inlet, the ideal exit and
// the actual one.
std::vector<ChartPoint> Turbine() {
    const if97::State inlet = if97::StateAtPressureTemperature(10.0, 773.15);
    const if97::Process turbine = if97::IsentropicTo(inlet, 0.01, 0.85);
    return {{inlet, QStringLiteral("1")},
            {*turbine.idealExit, QStringLiteral("2s")},
            {turbine.exit, QStringLiteral("2")}};
}

} // namespace

class StateChartTest : public QObject {
    Q_OBJECT

    QChartView* view(StateChart& chart) { return chart.findChild<QChartView*>(); }

    // The line series holding points: the dome, the isobars and the process line.
    int linesDrawn(StateChart& chart) {
        int drawn = 0;
        for (const QAbstractSeries* series : view(chart)->chart()->series()) {
            const auto* line = qobject_cast<const QLineSeries*>(series);
            drawn += line && series->type() == QAbstractSeries::SeriesTypeLine && line->count() > 0;
        }
        return drawn;
    }

    QStringList labelsShown(StateChart& chart) {
        QStringList texts;
        for (QGraphicsItem* item : view(chart)->scene()->items()) {
            if (const auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
                text && text->isVisible()) {
                texts << text->text();
            }
        }
        return texts;
    }

    // The view's pixel at the chart's `value`.
    QPoint pixelAt(StateChart& chart, const QPointF& value) {
        QChart* drawn = view(chart)->chart();
        const QPointF inChart = drawn->mapToPosition(value, drawn->series().front());
        return view(chart)->mapFromScene(drawn->mapToScene(inChart));
    }

    // The chart's value at the view's `pixel`.
    QPointF valueAt(StateChart& chart, const QPoint& pixel) {
        QChart* drawn = view(chart)->chart();
        return drawn->mapToValue(drawn->mapFromScene(view(chart)->mapToScene(pixel)),
                                 drawn->series().front());
    }

private slots:
    void initTestCase() { ui_support::QuietPlatformNotes(); }

    void domeIsTheEnginesInTheUnits_data() {
        QTest::addColumn<ChartKind>("kind");
        QTest::addColumn<steam::Units>("units");
        QTest::newRow("T-s SI") << ChartKind::TemperatureEntropy << kSi;
        QTest::newRow("h-s SI") << ChartKind::EnthalpyEntropy << kSi;
        QTest::newRow("T-s FPS") << ChartKind::TemperatureEntropy << kFps;
        QTest::newRow("h-s FPS") << ChartKind::EnthalpyEntropy << kFps;
    }

    void domeIsTheEnginesInTheUnits() {
        QFETCH(ChartKind, kind);
        QFETCH(steam::Units, units);
        StateChart chart;
        chart.setUnits(units);
        chart.setKind(kind);
        QCOMPARE(chart.kind(), kind);
        const QLineSeries* liquid = chart.liquidSide();
        const QLineSeries* vapour = chart.vapourSide();
        QVERIFY(liquid->count() >= 50);
        QCOMPARE(vapour->count(), liquid->count());
        const std::vector<if97::SaturatedState> dome =
            if97::SaturationDome(static_cast<std::size_t>(liquid->count()));
        for (int i = 0; i < liquid->count(); ++i) {
            const if97::SaturatedState& line = dome[static_cast<std::size_t>(i)];
            const QPointF liquidSide =
                InUnits(line.liquid.entropy, line.temperature, line.liquid.enthalpy, kind, units);
            const QPointF vapourSide =
                InUnits(line.vapour.entropy, line.temperature, line.vapour.enthalpy, kind, units);
            QVERIFY2(Same(liquid->at(i), liquidSide),
                     qPrintable(Text(liquid->at(i)) + " for " + Text(liquidSide)));
            QVERIFY2(Same(vapour->at(i), vapourSide),
                     qPrintable(Text(vapour->at(i)) + " for " + Text(vapourSide)));
        }
        // The axes say their units.
        QChart* drawn = view(chart)->chart();
        const auto axisTitle = [&](Qt::Orientation orientation) {
            return drawn->axes(orientation).front()->titleText();
        };
        QCOMPARE(axisTitle(Qt::Horizontal),
                 QStringLiteral("s [%1]").arg(steam::UnitTextIn(Quantity::Entropy, units)));
        QCOMPARE(axisTitle(Qt::Vertical),
                 kind == ChartKind::TemperatureEntropy
                     ? QStringLiteral("T [%1]").arg(steam::UnitTextIn(Quantity::Temperature, units))
                     : QStringLiteral("h [%1]").arg(steam::UnitTextIn(Quantity::Enthalpy, units)));
    }

    void marksTheStatesAndTheProcess() {
        StateChart chart;
        chart.resize(900, 600);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        const int fixedLines = linesDrawn(chart);

        const std::vector<ChartPoint> turbine = Turbine();
        chart.setUnits(kFps);
        chart.setKind(ChartKind::EnthalpyEntropy);
        chart.showStates(turbine, true);
        for (const ChartKind kind : {ChartKind::EnthalpyEntropy, ChartKind::TemperatureEntropy}) {
            chart.setKind(kind);
            const QScatterSeries* marks = chart.markedPoints();
            QCOMPARE(marks->count(), 3);
            for (int i = 0; i < 3; ++i) {
                const QPointF expected =
                    InUnits(turbine[static_cast<std::size_t>(i)].state, kind, kFps);
                QVERIFY2(Same(marks->at(i), expected),
                         qPrintable(Text(marks->at(i)) + " for " + Text(expected)));
            }
            // From the inlet to the ideal exit, and from the inlet to the actual one.
            QCOMPARE(chart.processLine()->points(),
                     QList<QPointF>({marks->at(0), marks->at(1), marks->at(0), marks->at(2)}));
            // The two states' isobars and the process line are drawn besides the fixed lines;
            // the marks and the isobars are labelled in the units.
            QCOMPARE(linesDrawn(chart), fixedLines + 3);
            const QStringList labels = labelsShown(chart);
            for (const char* label : {"1", "2s", "2", "1450 psia", "1.45 psia"}) {
                QVERIFY2(labels.contains(QLatin1String(label)), label);
            }
        }

        chart.showStates(turbine, false);
        QCOMPARE(chart.markedPoints()->count(), 3);
        QCOMPARE(chart.processLine()->count(), 0);

        chart.clearStates();
        QCOMPARE(chart.markedPoints()->count(), 0);
        QCOMPARE(linesDrawn(chart), fixedLines);
        QVERIFY(chart.liquidSide()->count() > 0);
        QVERIFY(!labelsShown(chart).contains(QStringLiteral("2s")));
    }

    void readsThePointUnderTheMouse() {
        StateChart chart;
        chart.setUnits(kFps);
        chart.resize(900, 600);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        // The mouse moved there with no button held, as the view sees it when it tracks the
        // mouse; sent to the pixel itself, which moving the pointer on a screen of a
        // fractional scale would round.
        const auto hover = [&](const QPoint& pixel) {
            QWidget* viewport = view(chart)->viewport();
            QMouseEvent move(QEvent::MouseMove, pixel, viewport->mapToGlobal(pixel), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        };
        const auto shown = [&](const QString& quantity, const char* unit) {
            const QRegularExpression pattern(QRegularExpression::escape(quantity + " = ") +
                                             "(-?[0-9.]+) " + QRegularExpression::escape(unit));
            const QRegularExpressionMatch match = pattern.match(chart.readout());
            return match.hasMatch() ? match.captured(1).toDouble() : std::nan("");
        };
        const auto axisPixel = [&](Qt::Orientation orientation) {
            QChart* drawn = view(chart)->chart();
            const auto* axis = qobject_cast<QValueAxis*>(drawn->axes(orientation).front());
            const double pixels = orientation == Qt::Horizontal ? drawn->plotArea().width()
                                                                : drawn->plotArea().height();
            return (axis->max() - axis->min()) / pixels;
        };

        // T-s, chosen as a user does: the point's s and T, to the pixel.
        auto* choice = chart.findChild<QComboBox*>(QStringLiteral("Combo6"));
        choice->setCurrentIndex(0);
        QCOMPARE(chart.kind(), ChartKind::TemperatureEntropy);
        const QPointF atTs(1.6, 600.0); // BTU/(lb degF), deg F
        hover(pixelAt(chart, atTs));
        const char* entropy = steam::UnitTextIn(Quantity::Entropy, kFps);
        QVERIFY2(std::abs(shown("s", entropy) - atTs.x()) <= 1.5 * axisPixel(Qt::Horizontal),
                 qPrintable(chart.readout()));
        QVERIFY2(std::abs(shown("T", "degF") - atTs.y()) <= 1.5 * axisPixel(Qt::Vertical),
                 qPrintable(chart.readout()));

        // h-s: and the state the engine gives for that h and s, to the four digits shown.
        choice->setCurrentIndex(1);
        QCOMPARE(chart.kind(), ChartKind::EnthalpyEntropy);
        const QPoint pixel = pixelAt(chart, QPointF(1.6, 1300.0)); // BTU/(lb degF), BTU/lb
        hover(pixel);
        const QPointF at = valueAt(chart, pixel);
        QVERIFY2(std::abs(shown("h", "BTU/lb") - at.y()) <= 1.5 * axisPixel(Qt::Vertical),
                 qPrintable(chart.readout()));
        const if97::State state =
            if97::StateAtEnthalpyEntropy(steam::FromUnits(at.y(), Quantity::Enthalpy, kFps),
                                         steam::FromUnits(at.x(), Quantity::Entropy, kFps));
        const double p = steam::InUnits(state.pressure, Quantity::Pressure, kFps);
        const double t = steam::InUnits(state.temperature, Quantity::Temperature, kFps);
        QVERIFY2(std::abs(shown("p", "psia") - p) <= 5e-4 * p, qPrintable(chart.readout()));
        QVERIFY2(std::abs(shown("T", "degF") - t) <= 5e-4 * t, qPrintable(chart.readout()));

        // Far above the hottest isobar there is no state; outside the plot, no reading.
        hover(pixelAt(chart, QPointF(0.3, 1700.0)));
        QVERIFY2(chart.readout().contains(QLatin1String("no IF97 state")),
                 qPrintable(chart.readout()));
        hover(QPoint(2, 2));
        QCOMPARE(chart.readout(), QString());
    }

    void savesThePictureAsPngAndSvg() {
        StateChart chart;
        chart.resize(640, 480);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        chart.showStates(Turbine(), true);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());

        const QString png = folder.filePath(QStringLiteral("chart.png"));
        QVERIFY(chart.savePng(png));
        const QImage picture(png);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), view(chart)->size() * view(chart)->devicePixelRatio());

        const QString svg = folder.filePath(QStringLiteral("chart.svg"));
        QVERIFY(chart.saveSvg(svg));
        QSvgRenderer drawing(svg);
        QVERIFY(drawing.isValid());
        QCOMPARE(drawing.viewBox(), view(chart)->viewport()->rect());

        const QString missing = folder.filePath(QStringLiteral("no such folder/chart"));
        QVERIFY(!chart.savePng(missing + ".png"));
        QVERIFY(!chart.saveSvg(missing + ".svg"));
    }

    void everyTextReadsOnItsGround() {
        StateChart chart;
        chart.resize(900, 600);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        chart.showStates(Turbine(), true);
        QChart* drawn = view(chart)->chart();
        const auto reads = [](const QColor& text, const QColor& ground, const QString& what) {
            const double contrast = ui_support::ContrastRatio(text, ground);
            QVERIFY2(text.alpha() == 255 && ground.alpha() == 255 && contrast >= 4.5,
                     qPrintable(QStringLiteral("%1 reads at %2:1").arg(what).arg(contrast)));
        };
        // The axes' titles and tick labels, around the plot on the chart's ground.
        for (QAbstractAxis* axis : drawn->axes()) {
            reads(axis->labelsBrush().color(), drawn->backgroundBrush().color(),
                  axis->titleText() + " ticks");
            reads(axis->titleBrush().color(), drawn->backgroundBrush().color(), axis->titleText());
        }
        // Every label on the plot, on a ground of its own.
        int labels = 0;
        for (QGraphicsItem* item : view(chart)->scene()->items()) {
            const auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
            if (!text || !text->isVisible()) {
                continue;
            }
            const auto* ground = dynamic_cast<const QGraphicsRectItem*>(text->parentItem());
            QVERIFY2(ground && ground->brush().style() == Qt::SolidPattern,
                     qPrintable(text->text()));
            reads(text->brush().color(), ground->brush().color(), text->text());
            ++labels;
        }
        QVERIFY(labels >= 3 + 6);
        // The readout line, which fills its ground.
        auto* readout = chart.findChild<QLabel*>(QStringLiteral("Label2"));
        QVERIFY(readout->autoFillBackground());
        reads(readout->palette().color(QPalette::WindowText),
              readout->palette().color(QPalette::Window), QStringLiteral("the readout"));
    }
};

int main(int argc, char* argv[]) { return ui_support::Run<StateChartTest>(argc, argv); }

#include "state_chart_test.moc"

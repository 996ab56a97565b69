// CALCULATE in the state window at 1600 x 1000, offscreen, with its chart shown and redrawn,
// beside the same CALCULATE with the chart hidden, in one run: the difference is what the
// chart costs a CALCULATE, which must stay within one frame at 60 Hz (16 ms). Each
// CALCULATE is a turbine's expansion, so that the chart marks three states, draws their
// isobars and the process lines; both end with the window repainted at once.
#include "bench/ratio_reporter.hpp"
#include "ui/auxiliary/state_window.hpp"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr double kFrameMilliseconds = 16.0;
// As many CALCULATEs in each, so that the list of runs, which grows by each, is as long.
constexpr int kIterations = 100;

satsteam::FRMSTATE* window = nullptr;

template <class Widget> Widget* Child(const char* name) {
    auto* widget = window->findChild<Widget*>(QLatin1String(name));
    if (!widget) {
        qFatal("the state window has no %s", name);
    }
    return widget;
}

// A turbine from 10 MPa and 500 or 501 deg C (typed alternately, untimed, so that every
// CALCULATE shows a new state) to 10 kPa at 85 %.
void Calculate(benchmark::State& state, bool chartShown) {
    Child<QPushButton>("Command2")->click(); // RESET: the list of runs starts empty
    window->setChartShown(chartShown);
    Child<QComboBox>("Combo1")->setCurrentIndex(0); // p, T
    Child<QComboBox>("Combo5")->setCurrentIndex(2); // turbine or pump
    Child<QLineEdit>("Text1_0")->setText(QStringLiteral("10000"));
    Child<QLineEdit>("Text1_2")->setText(QStringLiteral("10"));
    Child<QLineEdit>("Text1_3")->setText(QStringLiteral("85"));
    QLineEdit* temperature = Child<QLineEdit>("Text1_1");
    auto* calculate = Child<QPushButton>("Command1");
    bool other = false;
    window->repaint();
    for (auto _ : state) {
        state.PauseTiming();
        temperature->setText(other ? QStringLiteral("501") : QStringLiteral("500"));
        other = !other;
        window->repaint();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();

        calculate->click();
        window->repaint();
        QCoreApplication::sendPostedEvents();
    }
    // A refusal would have timed the message, not the state.
    const QTableWidgetItem* first = Child<QTableWidget>("Grid1")->item(0, 2);
    if (!first || first->text().isEmpty()) {
        state.SkipWithError("CALCULATE gave no state");
    }
    window->setChartShown(true);
}

void BM_CalculateChartShown(benchmark::State& state) { Calculate(state, true); }
void BM_CalculateChartHidden(benchmark::State& state) { Calculate(state, false); }
BENCHMARK(BM_CalculateChartShown)->Unit(benchmark::kMillisecond)->Iterations(kIterations);
BENCHMARK(BM_CalculateChartHidden)->Unit(benchmark::kMillisecond)->Iterations(kIterations);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // The window's settings are not the user's.
    QCoreApplication::setOrganizationName(QStringLiteral("satsteam-bench"));
    window = new satsteam::FRMSTATE(steam::UnitSystem::FPS);
    Child<QComboBox>("Combo2")->setCurrentIndex(0); // SI: kPa, deg C
    window->resize(1600, 1000);
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        qFatal("the state window was not shown");
    }

    satsteam::bench::detail::Recorder recorder;
    if (const int status = satsteam::bench::RunRecorded(argc, argv, recorder); status != 0) {
        return status;
    }
    int status = 0;
    const double* shown = recorder.Find("BM_CalculateChartShown");
    const double* hidden = recorder.Find("BM_CalculateChartHidden");
    if (shown && hidden) {
        const double share = *shown - *hidden; // ms, the benchmarks' unit
        const bool met = share <= kFrameMilliseconds;
        std::printf("chart's share of a CALCULATE = %.2f ms (goal <= %.0f ms): %s\n", share,
                    kFrameMilliseconds, met ? "met" : "NOT MET");
        status = met ? 0 : 1;
    }
    delete window;
    return status;
}

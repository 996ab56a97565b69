// CALCULATE from the temperature entry, run by Enter on the real main window, beside a key
// that changes nothing. Both end with the same repaint: the seventeen boxes that CALCULATE
// writes and whatever else is pending, painted at once; so the difference between the two
// is the handler's own work. The same pair with only the repaint each key itself causes
// shows what the new texts cost to paint. Last, CALCULATE with the reference window open,
// which takes the standard's state and refills its table, both windows repainted, beside
// CALCULATE alone.
#include "bench/ratio_reporter.hpp"
#include "ui/auxiliary/window_directory.hpp"
#include "ui/main/main_window.hpp"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>

namespace {

satsteam::FRMWATERANDSTEAM* window = nullptr;
std::array<QLineEdit*, 17> boxes{};
QWidget* reference = nullptr; // the reference window while it is open

// None: the key's work alone, its repaint left for after the timed loop.
enum class Paint { SameBoxes, OwnUpdates, None };

// The boxes marked for painting (in the same-repaint case), then everything marked painted
// at once, then whatever else the key left pending.
void Repaint(Paint paint) {
    if (paint == Paint::SameBoxes) {
        for (QLineEdit* box : boxes) {
            box->update();
        }
    }
    window->repaint();
    if (reference) {
        reference->repaint();
    }
    QCoreApplication::sendPostedEvents();
}

// Two temperatures of the same length, typed alternately before each Enter (untimed), so
// that every CALCULATE writes a new pressure and fifteen new properties and the change
// rules run on each write.
void Calculate(benchmark::State& state, Paint paint) {
    QLineEdit* entry = boxes[0];
    bool other = false;
    for (auto _ : state) {
        state.PauseTiming();
        entry->setText(other ? QStringLiteral("213") : QStringLiteral("212"));
        other = !other;
        Repaint(Paint::OwnUpdates);
        state.ResumeTiming();

        QTest::keyClick(entry, Qt::Key_Return);
        if (paint != Paint::None) {
            Repaint(paint);
        }
    }
    Repaint(Paint::OwnUpdates);
}

// Shift alone in the same entry, after the same CALCULATE, so that the window shows what it
// shows there: delivered and handled like any key, but nothing changes.
void KeyChangingNothing(benchmark::State& state, Paint paint) {
    QLineEdit* entry = boxes[0];
    entry->setText(QStringLiteral("212"));
    QTest::keyClick(entry, Qt::Key_Return);
    Repaint(Paint::OwnUpdates);
    for (auto _ : state) {
        QTest::keyClick(entry, Qt::Key_Shift);
        Repaint(paint);
    }
}

void BM_Calculate(benchmark::State& state) { Calculate(state, Paint::SameBoxes); }
void BM_KeyChangingNothing(benchmark::State& state) { KeyChangingNothing(state, Paint::SameBoxes); }
void BM_CalculateOwnRepaint(benchmark::State& state) { Calculate(state, Paint::OwnUpdates); }
void BM_KeyChangingNothingOwnRepaint(benchmark::State& state) {
    KeyChangingNothing(state, Paint::OwnUpdates);
}
BENCHMARK(BM_Calculate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyChangingNothing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalculateOwnRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyChangingNothingOwnRepaint)->Unit(benchmark::kMicrosecond);

// The handler alone, without any repaint.
void BM_CalculateHandlerOnly(benchmark::State& state) { Calculate(state, Paint::None); }
BENCHMARK(BM_CalculateHandlerOnly)->Unit(benchmark::kMicrosecond);

void BM_CalculateWithReference(benchmark::State& state) {
    window->findChild<QAction*>(QStringLiteral("MNUIAPWS"))->trigger();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("FRMREFERENCE")) {
            reference = top;
        }
    }
    if (!reference || !QTest::qWaitForWindowExposed(reference)) {
        state.SkipWithError("the reference window did not show");
        return;
    }
    Calculate(state, Paint::SameBoxes);
    reference->hide();
    reference = nullptr;
}
BENCHMARK(BM_CalculateWithReference)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    satsteam::WindowDirectory windows;
    QApplication app(argc, argv);
    window = new satsteam::FRMWATERANDSTEAM(windows);
    window->show();
    if (!QTest::qWaitForWindowActive(window)) {
        qFatal("the main window did not become active");
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = window->findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(i));
        Q_ASSERT(boxes[i]);
    }
    boxes[0]->setFocus();

    const int status = satsteam::bench::RunWithRatios(
        argc, argv,
        {{"BM_Calculate", "BM_KeyChangingNothing", 1.5},
         {"BM_CalculateOwnRepaint", "BM_KeyChangingNothingOwnRepaint", 0.0},
         {"BM_CalculateWithReference", "BM_Calculate", 1.5}});
    delete window;
    return status;
}

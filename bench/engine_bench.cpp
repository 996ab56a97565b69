// Cost of one call of each correlation, over inputs spread across the saturation line, and
// of one saturated state beside the floor of the libm calls it cannot do without.
#include "bench/ratio_reporter.hpp"
#include "engine/saturation.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>

namespace {

// 64 points from the lower to the upper bound, so branches and libm paths vary.
std::array<float, 64> Spread(float low, float high) {
    std::array<float, 64> points{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = low + (high - low) * static_cast<float>(i) / 63.0f;
    }
    return points;
}

const auto kTemps = Spread(32.0f, 440.3f);         // deg F
const auto kPressures = Spread(0.092f, 396.6058f); // psia

void BM_SatPressure(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(steam::SatPressure(kTemps[i++ % kTemps.size()]));
    }
}
BENCHMARK(BM_SatPressure);

void BM_SatTemperature(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(steam::SatTemperature(kPressures[i++ % kPressures.size()]));
    }
}
BENCHMARK(BM_SatTemperature);

void BM_EvalSatProps(benchmark::State& state) {
    const auto system = static_cast<steam::UnitSystem>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(steam::EvalSatProps(kTemps[i++ % kTemps.size()], system));
    }
}
BENCHMARK(BM_EvalSatProps)
    ->ArgName("MKS")
    ->Arg(static_cast<int>(steam::UnitSystem::FPS))
    ->Arg(static_cast<int>(steam::UnitSystem::MKS));

// One saturated state as CALCULATE computes it from a temperature.
void BM_SaturatedState(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const float tempF = kTemps[i++ % kTemps.size()];
        benchmark::DoNotOptimize(steam::SatPressure(tempF));
        benchmark::DoNotOptimize(steam::EvalSatProps(tempF, steam::UnitSystem::FPS));
    }
}
BENCHMARK(BM_SaturatedState);

// The libm calls of a saturated state that no way of writing the formulas avoids: ln T, its
// square and cube and one exp for the pressure; T's square and cube and one exp for the
// vapour volume. The powers go through pow as in the engine, and each exp gets the engine's
// own argument, so that it takes the same path through libm.
void BM_SaturatedStateFloor(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const double T = kTemps[i++ % kTemps.size()];
        const double L = std::log(T);
        benchmark::DoNotOptimize(std::exp(1.9779 * std::pow(L, 2.0) + (10.9955 - 9.6866 * L) -
                                          0.085738 * std::pow(L, 3.0)));
        benchmark::DoNotOptimize(std::exp((7.1159e-5 * std::pow(T, 2.0) + (9.3239 - 0.041055 * T)) -
                                          5.7039e-8 * std::pow(T, 3.0)));
    }
}
BENCHMARK(BM_SaturatedStateFloor);

} // namespace

int main(int argc, char** argv) {
    return satsteam::bench::RunWithRatios(argc, argv,
                                          {{"BM_SaturatedState", "BM_SaturatedStateFloor", 1.3}});
}

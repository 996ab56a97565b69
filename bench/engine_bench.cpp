// Cost of one call of each correlation, over inputs spread across the saturation line.
#include "engine/saturation.hpp"

#include <benchmark/benchmark.h>

#include <array>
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

} // namespace

BENCHMARK_MAIN();

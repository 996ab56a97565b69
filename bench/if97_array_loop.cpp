// The floor of the Python module's arrays: the same (p, T) states of Regions 1 and 2 as
// bench/python_bench.py gives the module, computed by a plain C++ loop that writes the same
// sixteen arrays. Prints the best of five runs in nanoseconds.
// Usage: if97_array_loop COUNT
#include "engine/state_quantities.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

// The grid of bench/python_bench.py: 1000 pressures from 0.01 to 16.4 MPa (below Region 3)
// and temperatures from 280 K up by 0.79 K every 1000 states.
double Pressure(std::size_t i) { return 0.01 + static_cast<double>(i % 1000) * 0.0164; }
double Temperature(std::size_t i) { return 280.0 + static_cast<double>(i / 1000) * 0.79; }

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: if97_array_loop COUNT\n");
        return 2;
    }
    const std::size_t count = std::strtoull(argv[1], nullptr, 10);
    std::vector<double> pressure(count), temperature(count);
    for (std::size_t i = 0; i < count; ++i) {
        pressure[i] = Pressure(i);
        temperature[i] = Temperature(i);
    }
    constexpr std::size_t kFloats = steam::kStateQuantities.size();
    std::vector<std::vector<double>> out(kFloats, std::vector<double>(count));
    std::vector<std::uint8_t> region(count), phase(count);
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < count; ++i) {
            const steam::if97::State state =
                steam::if97::StateAtPressureTemperature(pressure[i], temperature[i]);
            for (std::size_t q = 0; q < kFloats; ++q) {
                out[q][i] = steam::kStateQuantities[q].of(state);
            }
            region[i] = static_cast<std::uint8_t>(state.region);
            phase[i] = static_cast<std::uint8_t>(state.phase);
        }
        const std::chrono::duration<double, std::nano> took =
            std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    std::printf("%.0f\n", best);
    // The results are used, so that no part of the loop is left out.
    return out[7][count / 2] > 0.0 && region[0] > 0 && phase[0] < 4 ? 0 : 1;
}

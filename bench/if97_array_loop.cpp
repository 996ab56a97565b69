// The floor of the Python module's arrays: the same (p, T) states of Regions 1 and 2 as
// bench/python_bench.py gives the module, computed by a plain C++ loop that writes the same
// sixteen arrays, each field straight from the state. The arrays are made once and written
// over in each run, as the module's freed arrays come back to it from the allocator. Prints
// the best of five runs in nanoseconds.
// Usage: if97_array_loop COUNT
#include "engine/if97_state.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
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

double Given(const std::optional<double>& value) {
    return value.value_or(std::numeric_limits<double>::quiet_NaN());
}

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
    std::vector<double> T(count), p(count), x(count), v(count), rho(count), h(count), s(count),
        u(count), cp(count), cv(count), w(count), mu(count), k(count), Pr(count);
    std::vector<std::uint8_t> region(count), phase(count);
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < count; ++i) {
            const steam::if97::State state =
                steam::if97::StateAtPressureTemperature(pressure[i], temperature[i]);
            T[i] = state.temperature;
            p[i] = state.pressure;
            region[i] = static_cast<std::uint8_t>(state.region);
            phase[i] = static_cast<std::uint8_t>(state.phase);
            x[i] = Given(state.quality);
            v[i] = state.specificVolume;
            rho[i] = state.density;
            h[i] = state.enthalpy;
            s[i] = state.entropy;
            u[i] = state.internalEnergy;
            cp[i] = Given(state.isobaricHeatCapacity);
            cv[i] = Given(state.isochoricHeatCapacity);
            w[i] = Given(state.speedOfSound);
            mu[i] = Given(state.viscosity);
            k[i] = Given(state.thermalConductivity);
            Pr[i] = Given(state.prandtlNumber);
        }
        const std::chrono::duration<double, std::nano> took =
            std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    std::printf("%.0f\n", best);
    // The results are used, so that no part of the loop is left out.
    return std::isfinite(h[count / 2] + Pr[count / 3]) && region[0] > 0 ? 0 : 1;
}

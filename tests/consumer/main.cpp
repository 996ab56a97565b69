// Water boils at 212 deg F under about one atmosphere: the installed engine gives the
// saturation pressure there, and its errors can be caught by their type.
#include <engine/saturation.hpp>

#include <cmath>
#include <cstdio>

int main() {
    const float psia = steam::SatPressure(212.0f);
    if (std::fabs(psia - 14.62406f) > 1e-4f) {
        std::fprintf(stderr, "SatPressure(212 deg F) = %.7g psia, expected 14.62406\n", psia);
        return 1;
    }
    try {
        steam::SatPressure(0.0f);
        std::fprintf(stderr, "SatPressure(0) did not throw\n");
        return 1;
    } catch (const steam::EngineError&) {
    }
    std::printf("SatPressure(212 deg F) = %.7g psia\n", psia);
    return 0;
}

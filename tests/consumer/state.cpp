// The installed engine's states off the saturation line, from a translation unit of the
// language level their header asks for: superheated steam at 1 MPa and 523.15 K, the
// throttling of it to 0.1 MPa at constant h, and a refusal outside the domain; a turbine's
// exit and the saturation dome, from their own headers.
#include <engine/if97_lines.hpp>
#include <engine/if97_process.hpp>
#include <engine/if97_state.hpp>

#include <cmath>
#include <cstdio>

int CheckState() {
    namespace if97 = steam::if97;
    const if97::State steam = if97::StateAtPressureTemperature(1.0, 523.15);
    if (steam.region != 2 || steam.phase != if97::StatePhase::Vapour ||
        std::fabs(steam.enthalpy - 2943.22) > 0.01 || !steam.viscosity) {
        std::fprintf(stderr, "StateAtPressureTemperature(1 MPa, 523.15 K): h = %.7g kJ/kg\n",
                     steam.enthalpy);
        return 1;
    }
    const if97::State throttled = if97::StateAtPressureEnthalpy(0.1, steam.enthalpy);
    if (!(throttled.temperature < steam.temperature) || throttled.quality) {
        std::fprintf(stderr, "StateAtPressureEnthalpy(0.1 MPa): T = %.7g K\n",
                     throttled.temperature);
        return 1;
    }
    try {
        if97::StateAtPressureTemperature(200.0, 500.0);
        std::fprintf(stderr, "StateAtPressureTemperature(200 MPa) did not throw\n");
        return 1;
    } catch (const if97::RangeError&) {
    }
    const if97::Process turbine = if97::IsentropicTo(steam, 0.01, 0.85);
    if (!turbine.idealExit || !(turbine.enthalpyChange < 0.0) ||
        if97::SaturationDome(10).size() != 10) {
        std::fprintf(stderr, "IsentropicTo(0.01 MPa, 85 %%): dh = %.7g kJ/kg\n",
                     turbine.enthalpyChange);
        return 1;
    }
    std::printf("if97::StateAtPressureEnthalpy(0.1 MPa, %.6g kJ/kg): T = %.6g K, %s\n",
                steam.enthalpy, throttled.temperature, if97::PhaseName(throttled.phase));
    return 0;
}

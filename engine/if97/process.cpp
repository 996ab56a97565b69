#include "engine/if97_process.hpp"

#include <string>

namespace steam::if97 {

Process ThrottleTo(const State& inlet, double pressure) {
    const State exit = StateAtPressureEnthalpy(pressure, inlet.enthalpy);
    return {ProcessKind::Valve, inlet, std::nullopt, exit, 1.0, 0.0};
}

Process IsentropicTo(const State& inlet, double pressure, double efficiency) {
    if (!(efficiency > 0.0 && efficiency <= 1.0)) {
        throw RangeError("IsentropicTo: an isentropic efficiency of " + std::to_string(efficiency) +
                         " lies outside 0 (excluded) to 1");
    }
    const State ideal = StateAtPressureEntropy(pressure, inlet.entropy);
    const double idealChange = ideal.enthalpy - inlet.enthalpy;
    // A machine short of ideal gives less work out of an expansion and takes more work into a
    // compression; either way the loss stays in the water as enthalpy.
    const double change =
        pressure < inlet.pressure ? efficiency * idealChange : idealChange / efficiency;
    const State exit =
        efficiency == 1.0 ? ideal : StateAtPressureEnthalpy(pressure, inlet.enthalpy + change);
    return {ProcessKind::Isentropic,       inlet, ideal, exit, efficiency,
            exit.enthalpy - inlet.enthalpy};
}

} // namespace steam::if97

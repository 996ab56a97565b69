// What becomes of a state of water or steam taken to a second pressure: through a valve (a
// throttling, at constant enthalpy) or through a turbine, pump or compressor (at constant
// entropy when ideal, with an isentropic efficiency otherwise). IAPWS-IF97 as in
// <engine/if97_state.hpp>, whose units it keeps: K, MPa, kJ/kg, kJ/(kg K).
#pragma once

#if __cplusplus < 201703L
#error "<engine/if97_process.hpp> needs C++17 or later (std::optional)"
#endif

#include "engine/if97_state.hpp"

namespace steam {
namespace if97 {

/// How the state goes to the second pressure.
enum class ProcessKind : unsigned char {
    Valve,      ///< throttling: the exit has the inlet's enthalpy
    Isentropic, ///< a turbine (to a lower pressure) or a pump or compressor (to a higher one)
};

/// A state taken to a second pressure.
struct Process {
    ProcessKind kind;
    State inlet;
    /// Of an isentropic process, the ideal exit: the second pressure at the inlet's entropy.
    std::optional<State> idealExit;
    /// The actual exit: for a valve, the second pressure at the inlet's enthalpy.
    State exit;
    /// The isentropic efficiency (0, 1]; 1 for a valve.
    double efficiency;
    /// exit.enthalpy - inlet.enthalpy [kJ/kg]: the work done on the water per kg (negative
    /// when a turbine gives work), 0 through a valve.
    double enthalpyChange;
};

/// `inlet` throttled to `pressure` [MPa]: the state there with the inlet's enthalpy (flash
/// steam, where a saturated liquid is let down). Throws RangeError where no state at
/// `pressure` has that enthalpy.
Process ThrottleTo(const State& inlet, double pressure);

/// `inlet` taken to `pressure` [MPa] by a machine of isentropic `efficiency` (0, 1]: an
/// expansion (pressure below the inlet's) gives h2 = h1 - efficiency (h1 - h2s), a
/// compression h2 = h1 + (h2s - h1) / efficiency, where h2s is the ideal exit's enthalpy.
/// Throws RangeError for an efficiency outside (0, 1] or where the ideal or the actual exit
/// lies outside the domain.
Process IsentropicTo(const State& inlet, double pressure, double efficiency);

} // namespace if97
} // namespace steam

// CALCULATE: from one entry, a boiling temperature or a saturation pressure, to the row of
// results that the window shows and satsteam-table writes, range check included. Both call
// this one function, so that they cannot drift apart.
#pragma once

#include "engine/saturation.hpp"

namespace steam {

/// What CALCULATE is given.
struct Entry {
    enum class Kind { Temperature, Pressure };
    Kind kind;
    /// A temperature in `scale`, or a pressure in the pressure unit of `pressureSystem`
    /// [psia | psia / 14.7]; the correlations read no SI pressure.
    double value;
    TempScale scale;
    UnitSystem pressureSystem;
};

/// What CALCULATE gives for an entry in one unit system.
struct Calculation {
    /// False when the entry lies outside the saturation line; then only the value read
    /// (tempF for a temperature, pressure for a pressure) is set.
    bool inRange;
    /// Boiling temperature [deg F]: the entry converted, or the one computed from the
    /// pressure. The properties are evaluated at it.
    float tempF;
    /// Saturation pressure [psia].
    float psia;
    /// Saturation pressure in the pressure unit of the system [psia | psia / 14.7 | kPa], as
    /// shown: the entry as read when it is in that unit already, otherwise computed from psia.
    float pressure;
    /// The fifteen properties at tempF in the units of the system.
    SatProps props;
};

/// The results of `entry` in `system`; refuses entries off the saturation line. Never
/// throws for an entry in range.
Calculation Calculate(const Entry& entry, UnitSystem system);

/// The boiling temperature as a result shows it: [deg F] in FPS, [deg C] in MKS.
float ShownTemperature(float tempF, UnitSystem system);

} // namespace steam

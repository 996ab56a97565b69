#include "engine/calculate.hpp"

namespace steam {

Calculation Calculate(const Entry& entry, UnitSystem system) {
    Calculation c{};
    if (entry.kind == Entry::Kind::Temperature) {
        c.tempF = ToDegF(entry.value, entry.scale);
        if (!TempInRange(c.tempF)) {
            return c;
        }
        c.psia = SatPressure(c.tempF);
        c.pressure = system == UnitSystem::FPS ? c.psia : PsiaToMks(c.psia);
    } else {
        const auto read = static_cast<float>(entry.value);
        c.pressure = read;
        if (!PresInRange(read, entry.pressureSystem)) {
            return c;
        }
        c.psia = entry.pressureSystem == UnitSystem::FPS ? read : MksToPsia(read);
        if (entry.pressureSystem != system) {
            c.pressure = system == UnitSystem::FPS ? c.psia : PsiaToMks(c.psia);
        }
        c.tempF = SatTemperature(c.psia);
    }
    c.inRange = true;
    c.props = EvalSatProps(c.tempF, system);
    return c;
}

float ShownTemperature(float tempF, UnitSystem system) {
    return system == UnitSystem::FPS ? tempF : DegFToDegC(tempF);
}

} // namespace steam

#include "engine/calculate.hpp"

namespace steam {
namespace {

// The saturation pressure [psia] in the pressure unit of `system`.
float PressureIn(float psia, UnitSystem system) {
    switch (system) {
    case UnitSystem::MKS:
        return PsiaToMks(psia);
    case UnitSystem::SI:
        return static_cast<float>(psia * FpsToSiFactor(Quantity::Pressure));
    case UnitSystem::FPS:
        break;
    }
    return psia;
}

} // namespace

Calculation Calculate(const Entry& entry, UnitSystem system) {
    Calculation c{};
    if (entry.kind == Entry::Kind::Temperature) {
        c.tempF = ToDegF(entry.value, entry.scale);
        if (!TempInRange(c.tempF)) {
            return c;
        }
        c.psia = SatPressure(c.tempF);
        c.pressure = PressureIn(c.psia, system);
    } else {
        const auto read = static_cast<float>(entry.value);
        c.pressure = read;
        if (!PresInRange(read, entry.pressureSystem)) {
            return c;
        }
        c.psia = entry.pressureSystem == UnitSystem::FPS ? read : MksToPsia(read);
        if (entry.pressureSystem != system) {
            c.pressure = PressureIn(c.psia, system);
        }
        c.tempF = SatTemperature(c.psia);
    }
    c.inRange = true;
    c.props = EvalSatProps(c.tempF, system);
    return c;
}

float ShownTemperature(float tempF, UnitSystem system) {
    return ShownScale(system) == TempScale::DegF ? tempF : DegFToDegC(tempF);
}

} // namespace steam

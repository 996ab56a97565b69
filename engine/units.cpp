/*
 * Converts temperatures, pressures and other quantities between the units a user chooses and the
 * standard's own (K, MPa and the SI column for the rest), and supplies the text that names each
 * unit. Two constant tables, one row per quantity and one per pressure unit, hold the factors and
 * names, and the enumerators index them directly. InUnits and FromUnits are the general entry
 * points: they send temperature to the scale functions, pressure to the pressure table and the
 * rest to the factors of the unit system. Pressures have a second path straight to psia, which
 * avoids passing through MPa. Nothing here changes after initialisation, so calls may come in any
 * order.
 */
#include "engine/units.hpp"

#include <cmath>
#include <cstddef>
#include <limits>

namespace steam {
namespace {

/// A unit of a system as the standard's own unit of the quantity measures it: `size / per`
/// of them. The two parts keep each conversion to one rounding where the unit is a fraction.
struct UnitSize {
    // Kept as two numbers because a decimal fraction such as 0.001 has no exact double: the kPa is
    // {1, 1000}, so 250 kPa becomes 250 * 1 / 1000 MPa with only the division rounding.
    double size, per;
};

struct QuantityRow {
    const char* table[3];  ///< by UnitSystem
    // Has no SI entry, so UnitText must test for SI before it indexes this array.
    const char* window[2]; ///< FPS, MKS
    const char* design;    ///< FPS
    // Leads to the SI unit of the table column, so a pressure comes out in kPa here, whereas `of`
    // measures pressures against the MPa.
    double fpsToSi;        ///< the correlations', from the FPS unit; exact
    UnitSize of[3];        ///< the standard's unit in each system, from the units' definitions
};

// By Quantity. The temperature is converted to deg F or deg C, not scaled.
const QuantityRow kQuantities[] = {
    {{"degF", "degC", "degC"}, {"deg F", "deg C"}, "", 1.0, {{1, 1}, {1, 1}, {1, 1}}},
    // psia (lbf/in2) and kgf/cm2 in MPa; the kPa.
    {{"psia", "kgf/cm2", "kPa"},
     {"psia", "Kgf / SQ.Cm abs"},
     "psia",
     kKpaPerPsia,
     {{kMpaPerPsia, 1}, {kMpaPerKgfCm2, 1}, {1, 1000}}},
    {{"ft3/lb", "m3/kg", "m3/kg"},
     {"Cu.ft / lb", "Cu.M / Kg"},
     "cuFt/lb",
     0.06242796057614461,
     {{0.06242796057614461, 1}, {1, 1}, {1, 1}}},
    {{"lb/ft3", "kg/m3", "kg/m3"},
     {"lb / Cu.ft", "Kg / Cu.M"},
     "lb/cuFt",
     16.01846337396014,
     {{16.018463373960138, 1}, {1, 1}, {1, 1}}},
    {{"BTU/lb", "kcal/kg", "kJ/kg"},
     {"BTU / lb", "KCal / Kg"},
     "BTU/lb",
     2.326,
     {{2.326, 1}, {4.1868, 1}, {1, 1}}},
    {{"BTU/(lb degF)", "kcal/(kg degC)", "kJ/(kg K)"},
     {"BTU / (lb)(deg F)", "KCal / (Kg)(deg C)"},
     "BTU/(lb)(degF)",
     4.1868,
     {{4.1868, 1}, {4.1868, 1}, {1, 1}}},
    // Entropy: a specific heat's unit, named per degree absolute in the windows.
    {{"BTU/(lb degF)", "kcal/(kg degC)", "kJ/(kg K)"},
     {"BTU / (lb)(deg R)", "KCal / (Kg)(deg K)"},
     "",
     4.1868,
     {{4.1868, 1}, {4.1868, 1}, {1, 1}}},
    // Pa s per lb/(h ft); kg/(h m) is 1/3600 Pa s.
    {{"lb/(h ft)", "kg/(h m)", "Pa s"},
     {"lb/(Hr.)(ft)", "Kg/(Hr.)(M)"},
     "lb/(Hr.)(Ft)",
     4.13378873213765e-4,
     {{4.1337887321376497e-4, 1}, {1, 3600}, {1, 1}}},
    // W/(m K) per BTU/(h ft degF) and per kcal/(h m degC).
    {{"BTU/(h ft degF)", "kcal/(h m degC)", "W/(m K)"},
     {"BTU/(Hr)(ft)(degF)", "KCal/(Hr)(M)(degC)"},
     "BTU/(Hr.Ft.degF)",
     1.730734666371391,
     {{1.7307346663713912, 1}, {1.163, 1}, {1, 1}}},
    {{"-", "-", "-"}, {"", ""}, "", 1.0, {{1, 1}, {1, 1}, {1, 1}}},
    {{"ft/s", "m/s", "m/s"}, {"ft / sec", "M / sec"}, "", 1.0, {{0.3048, 1}, {1, 1}, {1, 1}}},
    // N/m per lbf/ft and per kgf/m.
    {{"lbf/ft", "kgf/m", "N/m"},
     {"lbf / ft", "Kgf / M"},
     "",
     1.0,
     {{14.593902937206364, 1}, {9.80665, 1}, {1, 1}}},
    {{"%", "%", "%"}, {"%", "%"}, "", 1.0, {{1, 1}, {1, 1}, {1, 1}}},
    {{"K", "K", "K"}, {"", ""}, "", 1.0, {{1, 1}, {1, 1}, {1, 1}}},
};
// Checks the number of rows but not their order: a row is tied to its quantity by position alone,
// so a new enumerator needs its row at the same place.
static_assert(sizeof kQuantities / sizeof kQuantities[0] ==
                  static_cast<std::size_t>(Quantity::Difference) + 1,
              "a row for every quantity");

const QuantityRow& Of(Quantity quantity) { return kQuantities[static_cast<std::size_t>(quantity)]; }

std::size_t Index(UnitSystem system) { return static_cast<std::size_t>(system); }

// Carries two independent conversions, one to MPa for the standard and one through kPa to psia, so
// that neither result inherits the other's rounding.
struct PressureRow {
    const char* text;
    UnitSize mpa;   ///< the unit in MPa
    double kpaPsia; ///< kPa per unit, for the reading in psia, rounded once; 0 for the psi
    bool gauge;     ///< over the standard atmosphere
};

// By PressureUnit. A gauge unit is its absolute unit's size with the atmosphere added.
const PressureRow kPressures[] = {
    {"psia", {kMpaPerPsia, 1}, 0, false},
    {"kgf/cm2", {kMpaPerKgfCm2, 1}, kMpaPerKgfCm2 * 1000.0, false},
    {"kPa", {1, 1000}, 1, false},
    {"MPa", {1, 1}, 1000, false},
    {"bar", {1, 10}, 100, false},
    {"psig", {kMpaPerPsia, 1}, 0, true},
    {"barg", {1, 10}, 100, true},
    {"inHg", {kKpaPerInHg, 1000}, kKpaPerInHg, false},
    {"mmHg", {kKpaPerMmHg, 1000}, kKpaPerMmHg, false},
};
static_assert(sizeof kPressures / sizeof kPressures[0] ==
                  static_cast<std::size_t>(PressureUnit::MmHg) + 1,
              "a row for every pressure unit");

const PressureRow& Of(PressureUnit unit) { return kPressures[static_cast<std::size_t>(unit)]; }

// The standard atmosphere, 101.325 kPa, in psia, rounded once.
constexpr double kStandardAtmospherePsia = 101.325 / kKpaPerPsia;

} // namespace

// An empty string means that the spelling has no name for the unit in that system; callers get a
// valid pointer to constant text for each spelling.
const char* UnitText(Quantity quantity, UnitSystem system, Spelling spelling) {
    const QuantityRow& row = Of(quantity);
    switch (spelling) {
    case Spelling::Table:
        return row.table[Index(system)];
    case Spelling::WindowVapour:
        if (quantity == Quantity::Viscosity && system == UnitSystem::MKS) {
            return kVapourViscosityMks;
        }
        // Vapour and water differ only in the name of the MKS viscosity unit, so the rest is
        // shared, including the empty text for SI.
        return UnitText(quantity, system, Spelling::Window);
    case Spelling::Window:
        return system == UnitSystem::SI ? "" : row.window[Index(system)];
    case Spelling::Design:
        return system == UnitSystem::FPS ? row.design : "";
    }
    return "";
}

// Temperature and pressure are singled out because their SI table column names degC and kPa, while
// the standard works in K and MPa. For the other quantities the SI column is already the
// standard's unit, with a factor of 1.
const char* StandardUnitText(Quantity quantity) {
    switch (quantity) {
    case Quantity::Temperature:
        return "K";
    case Quantity::Pressure:
        return PressureUnitText(PressureUnit::Mpa);
    default:
        return UnitText(quantity, UnitSystem::SI, Spelling::Table);
    }
}

const char* ScaleText(TempScale scale, Spelling spelling) {
    static const char* const kTable[] = {"degF", "degC", "degK", "degR"};
    static const char* const kWindow[] = {"deg F", "deg C", "deg K", "deg R"};
    const std::size_t s = static_cast<std::size_t>(scale);
    return spelling == Spelling::Table ? kTable[s] : kWindow[s];
}

TempScale ShownScale(UnitSystem system) {
    return system == UnitSystem::FPS ? TempScale::DegF : TempScale::DegC;
}

PressureUnit PressureUnitOf(UnitSystem system) {
    switch (system) {
    case UnitSystem::MKS:
        return PressureUnit::KgfCm2;
    case UnitSystem::SI:
        return PressureUnit::Kpa;
    case UnitSystem::FPS:
        break;
    }
    return PressureUnit::Psia;
}

const char* PressureUnitText(PressureUnit unit) { return Of(unit).text; }

bool IsGauge(PressureUnit unit) { return Of(unit).gauge; }

// Scales before adding the atmosphere, since the row's size applies to the gauge reading: 2 barg
// is 2 * 1 / 10 = 0.2 MPa above the atmosphere.
double MpaOf(double value, PressureUnit unit) {
    const PressureRow& row = Of(unit);
    const double absolute = value * row.mpa.size / row.mpa.per;
    return row.gauge ? absolute + kStandardAtmosphereMpa : absolute;
}

// The size of one unit without the atmosphere's offset, so psig and psia give the same number. It
// suits pressure differences and slopes; a gauge reading needs MpaOf.
double MpaPerUnit(PressureUnit unit) {
    const UnitSize size = Of(unit).mpa;
    return size.size / size.per;
}

// Undoes MpaOf in reverse order: the atmosphere comes off while the value is still in MPa, then
// size and per swap roles. A gauge result is negative below the atmosphere.
double PressureInUnit(double pressure, PressureUnit unit) {
    const PressureRow& row = Of(unit);
    const double absolute = row.gauge ? pressure - kStandardAtmosphereMpa : pressure;
    return absolute * row.mpa.per / row.mpa.size;
}

double PsiaOf(double value, PressureUnit unit) {
    const PressureRow& row = Of(unit);
    // A zero factor marks the psi units, whose value passes through untouched instead of being
    // multiplied and divided back. The kgf/cm2 is taken by its definition here, about 14.22 psia,
    // not the 14.7 that MksToPsia uses for the correlations.
    const double absolute = row.kpaPsia == 0 ? value : value * row.kpaPsia / kKpaPerPsia;
    return row.gauge ? absolute + kStandardAtmospherePsia : absolute;
}

double PsiaPerUnit(PressureUnit unit) {
    const PressureRow& row = Of(unit);
    return row.kpaPsia == 0 ? 1.0 : row.kpaPsia / kKpaPerPsia;
}

double FpsToSiFactor(Quantity quantity) { return Of(quantity).fpsToSi; }

// Temperature needs an offset and so bypasses the table. Elsewhere the value is multiplied by per
// and divided by size: 0.001 Pa s in MKS is 0.001 * 3600 / 1 = 3.6 kg/(h m). A temperature
// difference has its own quantity and stays in K in every system.
double FromStandardUnit(double value, Quantity quantity, UnitSystem system) {
    if (quantity == Quantity::Temperature) {
        const double celsius = value - 273.15;
        return system == UnitSystem::FPS ? celsius * 1.8 + 32.0 : celsius;
    }
    const UnitSize unit = Of(quantity).of[Index(system)];
    return value * unit.per / unit.size;
}

// The inverse of FromStandardUnit; a temperature is read in the scale that ShownScale gives for
// the system, deg F for FPS and deg C otherwise.
double ToStandardUnit(double value, Quantity quantity, UnitSystem system) {
    if (quantity == Quantity::Temperature) {
        return KelvinOf(value, ShownScale(system));
    }
    const UnitSize unit = Of(quantity).of[Index(system)];
    return value * unit.size / unit.per;
}

double KelvinOf(double value, TempScale scale) {
    switch (scale) {
    case TempScale::DegC:
        return value + 273.15;
    case TempScale::DegK:
        return value;
    case TempScale::DegR:
        // Not through deg F: this way 491.67 deg R lands on 273.15 K exactly.
        return value / 1.8;
    case TempScale::DegF:
        break;
    }
    // Deg F leaves the switch to arrive here: 212 deg F gives 180 / 1.8 + 273.15 = 373.15 K.
    return (value - 32.0) / 1.8 + 273.15;
}

// Uses the exact offsets 273.15 and 459.67, unlike ToDegF, which keeps the correlations' 273 and
// 460. For 300 deg K this gives 80.33 deg F and ToDegF 80.6, so the two are not interchangeable.
double DegFOf(double value, TempScale scale) {
    switch (scale) {
    case TempScale::DegC:
        return value * 1.8 + 32.0;
    case TempScale::DegK:
        return (value - 273.15) * 1.8 + 32.0;
    case TempScale::DegR:
        return value - 459.67;
    case TempScale::DegF:
        break;
    }
    return value;
}

// The inverse of KelvinOf. For deg C and deg F the unit system passed on merely selects the scale
// inside FromStandardUnit.
double TemperatureIn(double kelvin, TempScale scale) {
    switch (scale) {
    case TempScale::DegC:
        return FromStandardUnit(kelvin, Quantity::Temperature, UnitSystem::SI);
    case TempScale::DegK:
        return kelvin;
    case TempScale::DegR:
        return kelvin * 1.8;
    case TempScale::DegF:
        break;
    }
    return FromStandardUnit(kelvin, Quantity::Temperature, UnitSystem::FPS);
}

// The scale and the pressure unit are chosen separately from the system, so units.system decides
// only the remaining quantities. A NaN, which marks a property the state lacks, stays NaN through
// the arithmetic.
double InUnits(double value, Quantity quantity, const Units& units) {
    switch (quantity) {
    case Quantity::Temperature:
        return TemperatureIn(value, units.scale);
    case Quantity::Pressure:
        return PressureInUnit(value, units.pressure);
    default:
        break;
    }
    return FromStandardUnit(value, quantity, units.system);
}

// Mirrors InUnits case by case; a quantity given special handling in one needs it in the other, or
// values will not survive the round trip.
double FromUnits(double value, Quantity quantity, const Units& units) {
    switch (quantity) {
    case Quantity::Temperature:
        return KelvinOf(value, units.scale);
    case Quantity::Pressure:
        return MpaOf(value, units.pressure);
    default:
        break;
    }
    return ToStandardUnit(value, quantity, units.system);
}

// Must split the quantities as InUnits does, so that the name shown belongs to the number beside
// it.
const char* UnitTextIn(Quantity quantity, const Units& units) {
    switch (quantity) {
    case Quantity::Temperature:
        return ScaleText(units.scale);
    case Quantity::Pressure:
        return PressureUnitText(units.pressure);
    default:
        break;
    }
    return UnitText(quantity, units.system);
}

// Both values must be in the same unit. Temperatures are compared by difference because a
// percentage would depend on where the scale has its zero; others give a percentage of the
// standard, so 101 against 100 is 1.
double Deviation(Quantity quantity, double correlation, double standard) {
    if (quantity == Quantity::Temperature) {
        return correlation - standard;
    }
    if (standard == 0.0) {
        // No percentage of zero exists; NaN says so where the division could have given an
        // infinity.
        return std::numeric_limits<double>::quiet_NaN();
    }
    return 100.0 * (correlation - standard) / standard;
}

} // namespace steam

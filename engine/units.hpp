// Units and quantities, below everything that prints a number: the unit systems, the
// temperature scales, what each quantity is measured in and how each program of satsteam
// spells that unit, the exact factors between units, and how a correlation's value is
// compared with the standard's. Written once here; the windows and satsteam-table read it.
#pragma once

namespace steam {

/// Temperature scale of an entered temperature.
enum class TempScale { DegF, DegC, DegK, DegR };

/// Unit system of pressures and properties. FPS: psia, pound, foot, hour, BTU.
/// MKS: kilogram, metre, hour, kcal; the correlations' MKS pressure is psia / 14.7 (labelled
/// kgf/cm2 abs), the standard's the true kgf/cm2 of 98.0665 kPa. SI: kPa, kilogram, metre,
/// second, kJ, by exact conversions (the correlations have no SI of their own).
enum class UnitSystem { FPS, MKS, SI };

/// What a value measures, which sets its unit in each system and its factors.
enum class Quantity {
    Temperature,
    Pressure,
    Volume,
    Density,
    Enthalpy,     ///< and internal energy
    SpecificHeat, ///< cp and cv
    Entropy,      ///< the unit of a specific heat; the windows name it per degree absolute
    Viscosity,
    Conductivity,
    Ratio,
    Speed,
    SurfaceTension,
    Percent,    ///< a deviation
    Difference, ///< a temperature difference, in K whatever the units
};

/// How a unit is written.
enum class Spelling {
    /// satsteam-table's ASCII: "ft3/lb", "kJ/(kg K)"; "-" for a ratio.
    Table,
    /// The main window's unit labels as the UNITS menu writes them, and the reference
    /// window's units: "Cu.ft / lb", "Kgf / SQ.Cm abs". FPS and MKS only.
    Window,
    /// The main window's vapour viscosity label, which the UNITS menu writes in MKS as
    /// kVapourViscosityMks; otherwise as Window.
    WindowVapour,
    /// The main window's unit labels as first shown, before any choice of units: "cuFt/lb".
    /// FPS only.
    Design,
};

/// The vapour viscosity's MKS label, spaced otherwise than the liquid's "Kg/(Hr.)(M)".
constexpr const char* kVapourViscosityMks = "Kg /(Hr)(M)";

/// The unit of `quantity` in `system` as `spelling` writes it; "" where that spelling has
/// none (the windows write no SI, the design only FPS, a ratio no unit in the windows).
const char* UnitText(Quantity quantity, UnitSystem system, Spelling spelling = Spelling::Table);

/// The standard's own unit of `quantity`, in which FromStandardUnit takes its values: "K",
/// "MPa", "m3/kg", "kg/m3", "kJ/kg", "kJ/(kg K)", "Pa s", "W/(m K)", "m/s", "N/m"; "-" for a
/// ratio.
const char* StandardUnitText(Quantity quantity);

/// The name of `scale`: "deg F" in the windows, "degF" in satsteam-table's table spelling.
const char* ScaleText(TempScale scale, Spelling spelling = Spelling::Table);

/// The scale in which results show temperatures: deg F in FPS, deg C in MKS and SI.
TempScale ShownScale(UnitSystem system);

// Exact factors. The foot is 0.3048 m, the pound 0.45359237 kg, the degree F 5/9 K, the
// BTU (IT) 1.05505585262 kJ, the kcal (IT) 4.1868 kJ, the pound-force 4.4482216152605 N and
// the kilogram-force 9.80665 N.
constexpr double kKpaPerPsia = 6.894757293168361;    ///< kPa per psia (lbf/in2)
constexpr double kMpaPerPsia = 0.006894757293168362; ///< MPa per psia
constexpr double kMpaPerKgfCm2 = 0.0980665;          ///< MPa per kgf/cm2
constexpr double kCorrelationPsiaPerMks = 14.7;      ///< psia per the correlations' MKS pressure
// The conventional mercury units, a column of mercury of 13.5951 g/cm3 (at 0 deg C) under
// the standard gravity of 9.80665 m/s2: the millimetre is 133.322387415 Pa exactly; the inch
// 3386.389 Pa, as NIST SP 811 (2008 edition, appendix B.8) lists "inch of mercury,
// conventional" (25.4 mmHg is 3386.38864 Pa; the seven digits listed are the unit's).
constexpr double kKpaPerMmHg = 0.133322387415; ///< kPa per mmHg (0 deg C)
constexpr double kKpaPerInHg = 3.386389;       ///< kPa per inHg (0 deg C)

/// The standard atmosphere [MPa], 101.325 kPa exactly: the zero of the gauge units.
constexpr double kStandardAtmosphereMpa = 0.101325;

/// Units of pressure values: psia, kgf/cm2, kPa, MPa and bar; psig and barg, gauge
/// pressures over the standard atmosphere; inHg and mmHg, the conventional inch and
/// millimetre of mercury at 0 deg C.
enum class PressureUnit { Psia, KgfCm2, Kpa, Mpa, Bar, Psig, Barg, InHg, MmHg };

/// The pressure unit of `system`: psia in FPS, kgf/cm2 in MKS, kPa in SI.
PressureUnit PressureUnitOf(UnitSystem system);

/// The unit's name as satsteam-table writes it: "psia", "kgf/cm2", "kPa", "MPa", "bar",
/// "psig", "barg", "inHg", "mmHg".
const char* PressureUnitText(PressureUnit unit);

/// Whether `unit` is a gauge pressure: its zero is the standard atmosphere, not a vacuum.
bool IsGauge(PressureUnit unit);

/// A pressure [MPa] of `value` given in `unit`, exactly, rounded once; of a gauge unit
/// with the standard atmosphere added, rounded once more.
double MpaOf(double value, PressureUnit unit);

/// MPa per `unit`, exactly as MpaOf converts: the slope of MpaOf. Not a conversion of its
/// own: a gauge unit's zero is not 0 MPa.
double MpaPerUnit(PressureUnit unit);

/// `pressure` [MPa] in `unit`: MpaOf's inverse, a gauge unit's atmosphere taken off first.
double PressureInUnit(double pressure, PressureUnit unit);

/// Every pressure unit, in the order in which a choice of them is offered: the absolute
/// ones from the smallest, then the gauge and the mercury units.
constexpr PressureUnit kPressureUnits[] = {
    PressureUnit::Kpa,  PressureUnit::Bar,    PressureUnit::Mpa,
    PressureUnit::Psia, PressureUnit::KgfCm2, PressureUnit::Psig,
    PressureUnit::Barg, PressureUnit::InHg,   PressureUnit::MmHg};

/// A pressure [psia] of `value` given in `unit`, exactly, rounded once; of a gauge unit
/// with the standard atmosphere in psia added, rounded once more.
double PsiaOf(double value, PressureUnit unit);

/// psia per `unit`, exactly as PsiaOf converts: the slope of PsiaOf.
double PsiaPerUnit(PressureUnit unit);

/// The factor from the FPS unit of `quantity` to its SI unit, exact: what the correlations'
/// FPS values are multiplied by to give SI. 1 for temperatures, which are converted.
double FpsToSiFactor(Quantity quantity);

/// `value`, given in the standard's own unit of `quantity` (K, MPa, m3/kg, kg/m3, kJ/kg,
/// kJ/(kg K), Pa s, W/(m K), m/s, N/m), in the unit of `system`, by exact factors, each
/// conversion rounded once: a temperature in deg F (FPS) or deg C, MKS pressures in the
/// true kgf/cm2.
double FromStandardUnit(double value, Quantity quantity, UnitSystem system);

/// `value`, given in the unit of `system`, in the standard's own unit of `quantity`:
/// FromStandardUnit's inverse, by the same factors.
double ToStandardUnit(double value, Quantity quantity, UnitSystem system);

/// A temperature [K] of one given in `scale`, exactly (K = C + 273.15, R = F + 459.67).
double KelvinOf(double value, TempScale scale);

/// A temperature [deg F] of one given in `scale`, exactly, unrounded: not as the window reads
/// deg K and deg R (C + 273, F + 460), which ToDegF does.
double DegFOf(double value, TempScale scale);

/// `kelvin` in `scale`: KelvinOf's inverse (F = 1.8 (K - 273.15) + 32, C = K - 273.15,
/// R = 1.8 K), each as FromStandardUnit converts to deg F and deg C.
double TemperatureIn(double kelvin, TempScale scale);

/// The units in which states are given and shown: the unit system of every quantity, but
/// temperatures in their own scale and pressures in their own unit.
struct Units {
    UnitSystem system = UnitSystem::SI;
    TempScale scale = TempScale::DegC;
    PressureUnit pressure = PressureUnit::Kpa;
};

/// `value`, in the standard's own unit of `quantity` (as FromStandardUnit takes it), in
/// `units`: a temperature in units.scale, a pressure in units.pressure, the rest by
/// units.system.
double InUnits(double value, Quantity quantity, const Units& units);

/// `value`, given in `units`, in the standard's own unit of `quantity`: InUnits's inverse.
double FromUnits(double value, Quantity quantity, const Units& units);

/// The unit of `quantity` in `units` as satsteam-table writes it: "degC", "psig", "kJ/kg",
/// "-" for a ratio.
const char* UnitTextIn(Quantity quantity, const Units& units);

/// The deviation of a correlation's value from the standard's, both in one unit: per cent of
/// the standard's value, and for a Temperature the difference. The values compared are those
/// shown in the units chosen (the correlations' MKS singles, made with their own MKS factors,
/// against the standard's converted exactly to MKS), but for the saturation pressure, which
/// callers give in MPa, and a boiling point computed from a pressure, in K: the correlations'
/// MKS pressure unit is not the standard's, and compared as shown the two would differ by
/// 3.35 % on units alone. In SI the correlations' values are their FPS singles times the
/// exact factors, unrounded. NaN where the standard's value is zero or either value is not a
/// number.
double Deviation(Quantity quantity, double correlation, double standard);

} // namespace steam

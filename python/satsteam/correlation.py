"""The main window's correlations of saturated water and steam: closed-form fits valid from
32 to 440.3 degF (0.092 to 396.6058 psia), each value rounded to single as the window shows
it, in FPS, MKS or SI units.
"""
from satsteam import _engine

Calculation = _engine.Calculation

__all__ = ["Calculation", "saturated"]


def saturated(*, T=None, p=None, units="FPS", scale="F", errors="raise"):
    """The main window's results at a boiling temperature T or a saturation pressure p.

    T is read in `scale`: "F", "C", "K" or "R" (in FPS and MKS deg K and deg R as the window
    reads them, C + 273 and F + 460; in SI exactly, C + 273.15 and F + 459.67). p is read in
    the pressure unit of `units`: psia in "FPS", psia / 14.7 (labelled kgf/cm2) in "MKS",
    kPa in "SI". Give exactly one of T and p.

    Returns a Calculation with T (the boiling temperature as shown: degF in FPS, degC in MKS
    and SI), p (the saturation pressure in the pressure unit of `units`), the fifteen
    properties vf, rhof, vg, rhog, hf, hg, hfg, cpf, cpg, muf, mug, kf, kg, Prf, Prg (f the
    liquid, g the vapour) in the units of `units`, each the window's single as a float64 to
    the bit, and in_range. The units: FPS ft3/lb, lb/ft3, BTU/lb, BTU/(lb degF), lb/(h ft),
    BTU/(h ft degF); MKS m3/kg, kg/m3, kcal/kg, kcal/(kg degC), kg/(h m), kcal/(h m degC); SI m3/kg,
    kg/m3, kJ/kg, kJ/(kg K), Pa s, W/(m K) (the FPS singles times exact factors).

    errors: "raise" (the default) raises ValueError outside the correlations' range, for an
    array at the first such element, naming its index; "nan" gives NaN in every float field
    there and in_range False. Any other text, units or scale raises ValueError.
    """
    return _engine.calculate(T, p, units, scale, errors)

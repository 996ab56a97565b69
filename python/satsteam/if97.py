"""IAPWS-IF97 (revised release R7-97(2012)) with the IAPWS transport equations for
industrial use (viscosity R12-08, thermal conductivity R15-11, surface tension R1-76(2014)).

SI units as IAPWS writes them: T [K], p [MPa], h and u [kJ/kg], s, cp and cv [kJ/(kg K)],
v [m3/kg], rho [kg/m3], w [m/s], mu [Pa s], k [W/(m K)], sigma [N/m], x and Pr [-].

Inputs may be Python numbers or NumPy scalars, which give Python floats and ints, or NumPy
arrays (0-d ones too) and sequences, which give arrays of their broadcast shape: float64,
region and phase uint8. Complex, bool, str and object values raise TypeError.
"""
from satsteam import _engine

State = _engine.State
SaturatedState = _engine.SaturatedState

__all__ = ["SaturatedState", "State", "saturated", "state"]


def state(*, p=None, T=None, h=None, s=None, x=None, errors="raise"):
    """The state of water or steam at one pair of inputs, in SI units as IAPWS writes them.

    Give exactly two keywords, one of the pairs (p, T), (p, h), (p, s), (h, s), (T, x) or
    (p, x), with p [MPa], T [K], h [kJ/kg], s [kJ/(kg K)], x [-]; any other set raises
    TypeError. The domain is 273.15 K to 1073.15 K at 0 < p <= 100 MPa, and 1073.15 K to
    2273.15 K at 0 < p <= 50 MPa; (T, x) and (p, x) lie on the saturation line below the
    critical point.

    Returns a State with the fields T [K], p [MPa], region (IF97 region 1 ... 5, 4 under the
    dome), phase (an index into satsteam.PHASES), x [-], v [m3/kg], rho [kg/m3], h [kJ/kg],
    s [kJ/(kg K)], u [kJ/kg], cp and cv [kJ/(kg K)], w [m/s], mu [Pa s], k [W/(m K)] and
    Pr [-]. A quantity the state does not have is NaN: x off the dome, cp, cv, w, mu, k and
    Pr of a two-phase mixture, mu, k and Pr above 1173.15 K.

    errors: "raise" (the default) raises ValueError with the engine's message where an input
    lies outside the domain, for an array at the first such element, naming its index;
    "nan" gives NaN in every float field there, region 0 and phase satsteam.REFUSED_PHASE
    (255). Any other text raises ValueError.
    """
    return _engine.state(p, T, h, s, x, errors)


def saturated(*, T=None, p=None, errors="raise"):
    """The saturated liquid (f) and vapour (g) at a temperature T [K] or a pressure p [MPa].

    Give exactly one of T (273.15 K <= T < 647.096 K) and p (ps(273.15 K) <= p < 22.064
    MPa). Returns a SaturatedState with T [K], p [MPa], vf and vg [m3/kg], rhof and rhog
    [kg/m3], hf, hg and hfg [kJ/kg], cpf and cpg [kJ/(kg K)], muf and mug [Pa s], kf and kg
    [W/(m K)], Prf and Prg [-], sf and sg [kJ/(kg K)], uf and ug [kJ/kg], cvf and cvg
    [kJ/(kg K)], wf and wg [m/s] and sigma [N/m].

    errors: "raise" (the default) raises ValueError off the line, for an array at the first
    such element, naming its index; "nan" gives NaN in every field there.
    """
    return _engine.saturated(T, p, errors)

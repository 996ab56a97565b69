"""satsteam: properties of water and steam.

- satsteam.if97: IAPWS-IF97 with the IAPWS transport equations, over the whole domain
  (state) and on the saturation line (saturated), in SI units as IAPWS writes them: K, MPa,
  kJ/kg, kJ/(kg K), m3/kg, kg/m3, m/s, Pa s, W/(m K).
- satsteam.correlation: the main window's correlations on the saturation line, in FPS, MKS
  or SI, each value the single the window shows.

Every function takes Python numbers, NumPy scalars or arrays of any shape and real dtype;
arrays are broadcast against each other and computed in C++ over the whole array.
"""
from satsteam import correlation, if97
from satsteam._engine import PHASES, REFUSED_PHASE

__all__ = ["PHASES", "REFUSED_PHASE", "correlation", "if97"]

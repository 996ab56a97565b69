# Types of satsteam.correlation. Numbers give a result of Python floats, arrays one of NumPy
# float64 arrays of the input's shape (in_range a bool array).
from typing import Generic, Literal, TypeVar, overload

import numpy as np
from numpy.typing import ArrayLike, NDArray

_Value = TypeVar("_Value", float, NDArray[np.float64])
_Flag = TypeVar("_Flag", bool, NDArray[np.bool_])
_Number = float | np.floating | np.integer
_Units = Literal["FPS", "MKS", "SI"]
_Scale = Literal["F", "C", "K", "R"]
_Errors = Literal["raise", "nan"]

class Calculation(tuple, Generic[_Value, _Flag]):
    """The main window's results of one entry, each the single it shows (FPS | MKS | SI)."""
    @property
    def T(self) -> _Value: ...  # [degF | degC | degC]
    @property
    def p(self) -> _Value: ...  # [psia | kgf/cm2 (psia / 14.7) | kPa]
    @property
    def vf(self) -> _Value: ...  # [ft3/lb | m3/kg | m3/kg]
    @property
    def rhof(self) -> _Value: ...  # [lb/ft3 | kg/m3 | kg/m3]
    @property
    def vg(self) -> _Value: ...
    @property
    def rhog(self) -> _Value: ...
    @property
    def hf(self) -> _Value: ...  # [BTU/lb | kcal/kg | kJ/kg]
    @property
    def hg(self) -> _Value: ...
    @property
    def hfg(self) -> _Value: ...
    @property
    def cpf(self) -> _Value: ...  # [BTU/(lb degF) | kcal/(kg degC) | kJ/(kg K)]
    @property
    def cpg(self) -> _Value: ...
    @property
    def muf(self) -> _Value: ...  # [lb/(h ft) | kg/(h m) | Pa s]
    @property
    def mug(self) -> _Value: ...
    @property
    def kf(self) -> _Value: ...  # [BTU/(h ft degF) | kcal/(h m degC) | W/(m K)]
    @property
    def kg(self) -> _Value: ...
    @property
    def Prf(self) -> _Value: ...  # [-]
    @property
    def Prg(self) -> _Value: ...
    @property
    def in_range(self) -> _Flag: ...

@overload
def saturated(*, T: _Number, units: _Units = "FPS", scale: _Scale = "F",
              errors: _Errors = "raise") -> Calculation[float, bool]: ...
@overload
def saturated(*, p: _Number, units: _Units = "FPS", scale: _Scale = "F",
              errors: _Errors = "raise") -> Calculation[float, bool]: ...
@overload
def saturated(*, T: ArrayLike | None = None, p: ArrayLike | None = None,
              units: _Units = "FPS", scale: _Scale = "F",
              errors: _Errors = "raise") -> Calculation[NDArray[np.float64], NDArray[np.bool_]]: ...

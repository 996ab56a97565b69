# Types of satsteam.if97. Numbers give a result of Python floats and ints, arrays one of
# NumPy arrays of the broadcast shape (float64; region and phase uint8).
from typing import Generic, Literal, TypeVar, overload

import numpy as np
from numpy.typing import ArrayLike, NDArray

_Value = TypeVar("_Value", float, NDArray[np.float64])
_Code = TypeVar("_Code", int, NDArray[np.uint8])
_Number = float | np.floating | np.integer
_Errors = Literal["raise", "nan"]

class State(tuple, Generic[_Value, _Code]):
    """A state of IAPWS-IF97's domain; NaN where a quantity is not given."""
    @property
    def T(self) -> _Value: ...  # [K]
    @property
    def p(self) -> _Value: ...  # [MPa]
    @property
    def region(self) -> _Code: ...  # 1 ... 5, 4 under the dome; 0 where refused
    @property
    def phase(self) -> _Code: ...  # index into satsteam.PHASES; 255 where refused
    @property
    def x(self) -> _Value: ...  # [-]
    @property
    def v(self) -> _Value: ...  # [m3/kg]
    @property
    def rho(self) -> _Value: ...  # [kg/m3]
    @property
    def h(self) -> _Value: ...  # [kJ/kg]
    @property
    def s(self) -> _Value: ...  # [kJ/(kg K)]
    @property
    def u(self) -> _Value: ...  # [kJ/kg]
    @property
    def cp(self) -> _Value: ...  # [kJ/(kg K)]
    @property
    def cv(self) -> _Value: ...  # [kJ/(kg K)]
    @property
    def w(self) -> _Value: ...  # [m/s]
    @property
    def mu(self) -> _Value: ...  # [Pa s]
    @property
    def k(self) -> _Value: ...  # [W/(m K)]
    @property
    def Pr(self) -> _Value: ...  # [-]

class SaturatedState(tuple, Generic[_Value]):
    """A state on IAPWS-IF97's saturation line: f the liquid, g the vapour."""
    @property
    def T(self) -> _Value: ...  # [K]
    @property
    def p(self) -> _Value: ...  # [MPa]
    @property
    def vf(self) -> _Value: ...  # [m3/kg]
    @property
    def rhof(self) -> _Value: ...  # [kg/m3]
    @property
    def vg(self) -> _Value: ...  # [m3/kg]
    @property
    def rhog(self) -> _Value: ...  # [kg/m3]
    @property
    def hf(self) -> _Value: ...  # [kJ/kg]
    @property
    def hg(self) -> _Value: ...  # [kJ/kg]
    @property
    def hfg(self) -> _Value: ...  # [kJ/kg]
    @property
    def cpf(self) -> _Value: ...  # [kJ/(kg K)]
    @property
    def cpg(self) -> _Value: ...  # [kJ/(kg K)]
    @property
    def muf(self) -> _Value: ...  # [Pa s]
    @property
    def mug(self) -> _Value: ...  # [Pa s]
    @property
    def kf(self) -> _Value: ...  # [W/(m K)]
    @property
    def kg(self) -> _Value: ...  # [W/(m K)]
    @property
    def Prf(self) -> _Value: ...  # [-]
    @property
    def Prg(self) -> _Value: ...  # [-]
    @property
    def sf(self) -> _Value: ...  # [kJ/(kg K)]
    @property
    def sg(self) -> _Value: ...  # [kJ/(kg K)]
    @property
    def uf(self) -> _Value: ...  # [kJ/kg]
    @property
    def ug(self) -> _Value: ...  # [kJ/kg]
    @property
    def cvf(self) -> _Value: ...  # [kJ/(kg K)]
    @property
    def cvg(self) -> _Value: ...  # [kJ/(kg K)]
    @property
    def wf(self) -> _Value: ...  # [m/s]
    @property
    def wg(self) -> _Value: ...  # [m/s]
    @property
    def sigma(self) -> _Value: ...  # [N/m]

# One pair of p [MPa], T [K], h [kJ/kg], s [kJ/(kg K)], x [-]: (p, T), (p, h), (p, s),
# (h, s), (T, x) or (p, x).
@overload
def state(*, p: _Number, T: _Number, errors: _Errors = "raise") -> State[float, int]: ...
@overload
def state(*, p: _Number, h: _Number, errors: _Errors = "raise") -> State[float, int]: ...
@overload
def state(*, p: _Number, s: _Number, errors: _Errors = "raise") -> State[float, int]: ...
@overload
def state(*, h: _Number, s: _Number, errors: _Errors = "raise") -> State[float, int]: ...
@overload
def state(*, T: _Number, x: _Number, errors: _Errors = "raise") -> State[float, int]: ...
@overload
def state(*, p: _Number, x: _Number, errors: _Errors = "raise") -> State[float, int]: ...
@overload
def state(*, p: ArrayLike | None = None, T: ArrayLike | None = None,
          h: ArrayLike | None = None, s: ArrayLike | None = None, x: ArrayLike | None = None,
          errors: _Errors = "raise") -> State[NDArray[np.float64], NDArray[np.uint8]]: ...

# T [K] or p [MPa].
@overload
def saturated(*, T: _Number, errors: _Errors = "raise") -> SaturatedState[float]: ...
@overload
def saturated(*, p: _Number, errors: _Errors = "raise") -> SaturatedState[float]: ...
@overload
def saturated(*, T: ArrayLike | None = None, p: ArrayLike | None = None,
              errors: _Errors = "raise") -> SaturatedState[NDArray[np.float64]]: ...

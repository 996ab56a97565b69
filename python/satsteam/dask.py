"""satsteam over Dask arrays: arrays too large for one process, or for one machine, computed
chunk by chunk wherever Dask runs its tasks.

Each chunk goes through the same function as an in-process array, satsteam.if97.state, on
the worker that holds it: nothing of the engine's logic is here, only how the chunks are
handed out and the results put together. The inputs are broadcast against each other as
NumPy broadcasts them, and their chunks aligned.

    import dask.array as da
    import satsteam.dask
    p = da.linspace(0.01, 10.0, 10**8, chunks=10**6)   # MPa
    steam = satsteam.dask.state(p=p, T=773.15)          # K; lazy
    h = steam.h.mean().compute()                         # kJ/kg

Units as satsteam.if97.state: K, MPa, kJ/kg, kJ/(kg K), m3/kg, kg/m3, m/s, Pa s, W/(m K).
"""

import dask.array as da
import numpy as np

from . import if97

__all__ = ["DaskState", "state"]


class DaskState:
    """The quantities of satsteam.if97.State as lazy Dask arrays of the inputs' broadcast
    shape, all from one pass over the chunks; compute() computes them together."""

    def __init__(self, fields):
        self._fields = fields
        for name, array in fields.items():
            setattr(self, name, array)

    def compute(self, **kwargs):
        """The quantities as NumPy arrays, computed at once (kwargs go to dask.compute),
        in an object with the same attributes."""
        names = list(self._fields)
        values = da.compute(*(self._fields[name] for name in names), **kwargs)
        result = _Computed()
        for name, value in zip(names, values):
            setattr(result, name, value)
        return result

    def __repr__(self):
        shape = next(iter(self._fields.values())).shape
        return f"DaskState(shape={shape}, fields={list(self._fields)})"


class _Computed:
    """satsteam.dask.DaskState.compute()'s result: plain NumPy arrays by name."""

    def __repr__(self):
        return f"ComputedState({', '.join(sorted(vars(self)))})"


def state(*, errors="raise", **values):
    """Like satsteam.if97.state, with Dask arrays (or anything dask.array.asarray takes):
    two of p [MPa], T [K], h [kJ/kg], s [kJ/(kg K)], x [-] by keyword. Returns a DaskState.

    errors="raise" raises ValueError when a chunk holding a refused element is computed;
    errors="nan" gives NaN (and region 0) there, as satsteam.if97.state does.
    """
    names = list(values)
    arrays = da.broadcast_arrays(*(da.asarray(values[name]) for name in names))
    fields = if97.State.__match_args__

    def block(*blocks):
        result = if97.state(errors=errors, **dict(zip(names, blocks)))
        return np.stack([np.asarray(getattr(result, f), dtype=np.float64) for f in fields])

    stacked = da.map_blocks(block, *arrays, new_axis=0, dtype=np.float64,
                            chunks=((len(fields),),) + arrays[0].chunks,
                            meta=np.empty((0,) * (arrays[0].ndim + 1), dtype=np.float64))
    # The dtype of each field as the module gives arrays (a number gives Python ints).
    probe = if97.state(p=np.ones(1), T=np.full(1, 300.0))
    lazy = {}
    for i, name in enumerate(fields):
        kind = np.asarray(getattr(probe, name)).dtype
        lazy[name] = stacked[i] if kind == np.float64 else stacked[i].astype(kind)
    return DaskState(lazy)

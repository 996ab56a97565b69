"""satsteam.if97 against the engine's own values (tests/if97_state_dump, tests/if97_dump), to
the bit, and against python3-iapws; arrays against numbers element by element."""
import ast
import math
import os
import pickle
import subprocess

import numpy as np
import pytest
from iapws import IAPWS97

import satsteam
from satsteam import if97

STATE_FIELDS = ["T", "p", "region", "phase", "x", "v", "rho", "h", "s", "u", "cp", "cv", "w",
                "mu", "k", "Pr"]
# The grid of each pair: some points refused (outside the domain, or no such state).
GRIDS = {
    ("p", "T"): ([1e-3, 0.1, 3.0, 22.064, 40.0, 100.0, 120.0], [200.0, 280.0, 450.0, 647.096,
                                                               900.0, 1500.0, 2273.15]),
    ("p", "h"): ([0.01, 1.0, 16.5, 50.0], [-10.0, 100.0, 1500.0, 2800.0, 4000.0, 7000.0]),
    ("p", "s"): ([0.01, 1.0, 16.5, 50.0], [-1.0, 0.5, 4.0, 6.5, 9.0, 12.0]),
    ("h", "s"): ([100.0, 1500.0, 2800.0, 3500.0], [0.3, 3.5, 6.0, 7.5]),
    ("T", "x"): ([273.15, 373.15, 600.0, 647.0, 700.0], [0.0, 0.4, 1.0, 1.5]),
    ("p", "x"): ([1e-3, 0.1, 10.0, 22.0, 30.0], [0.0, 0.4, 1.0, -0.1]),
}
DUMP_KINDS = {("p", "T"): "pT", ("p", "h"): "ph", ("p", "s"): "ps", ("h", "s"): "hs",
              ("T", "x"): "Tx", ("p", "x"): "px"}


def engine_states(pair):
    """The engine's states over the pair's grid, as (a, b, {field: value} or None)."""
    first, second = GRIDS[pair]
    entries = [(a, b) for a in first for b in second]
    text = "".join(f"{DUMP_KINDS[pair]} {a!r} {b!r}\n" for a, b in entries)
    out = subprocess.run([os.environ["SATSTEAM_STATE_DUMP"]], input=text, capture_output=True,
                         text=True, check=True).stdout.splitlines()[1:]
    rows = []
    for (a, b), line in zip(entries, out, strict=True):
        fields = line.split(",")[3:]
        if fields == ["refused"]:
            rows.append((a, b, None))
            continue
        row = dict(zip(STATE_FIELDS, fields, strict=True))
        row["region"] = int(row["region"])
        row["phase"] = satsteam.PHASES.index(row["phase"])
        for name in STATE_FIELDS:
            if name not in ("region", "phase"):
                row[name] = float(row[name]) if row[name] else math.nan
        rows.append((a, b, row))
    return rows


def same(got, expected):
    """Equal to the bit, NaN equal to NaN."""
    return got == expected or (math.isnan(got) and math.isnan(expected))


@pytest.mark.parametrize("pair", GRIDS)
def test_numbers_and_arrays_equal_the_engine_to_the_bit(pair):
    rows = engine_states(pair)
    assert any(row is None for _, _, row in rows) and any(row for _, _, row in rows)
    a = np.array([a for a, _, _ in rows])
    b = np.array([b for _, b, _ in rows])
    arrays = if97.state(**{pair[0]: a, pair[1]: b}, errors="nan")
    for i, (x, y, row) in enumerate(rows):
        if row is None:
            with pytest.raises(ValueError):
                if97.state(**{pair[0]: x, pair[1]: y})
            assert arrays.region[i] == 0 and arrays.phase[i] == satsteam.REFUSED_PHASE
            assert all(math.isnan(getattr(arrays, f)[i]) for f in STATE_FIELDS[4:])
            continue
        number = if97.state(**{pair[0]: x, pair[1]: y})
        assert type(number.h) is float and type(number.region) is int
        for name in STATE_FIELDS:
            assert same(getattr(number, name), row[name]), (name, x, y)
            assert same(getattr(arrays, name)[i], row[name]), (name, x, y)


# Regions 1, 2 and 5 from (p, T), where iapws solves the basic equations as the engine does.
@pytest.mark.parametrize("p, T", [(0.1, 300.0), (50.0, 500.0), (3.0, 300.0), (0.1, 500.0),
                                  (10.0, 700.0), (0.5, 1500.0), (30.0, 2000.0)])
def test_states_agree_with_iapws(p, T):
    state = if97.state(p=p, T=T)
    reference = IAPWS97(P=p, T=T)
    assert state.region == reference.region
    for name in ["v", "rho", "h", "s", "u", "cp", "cv", "w"]:
        assert getattr(state, name) == pytest.approx(getattr(reference, name), rel=1e-9), name
    if T <= 1173.15:
        assert state.mu == pytest.approx(reference.mu, rel=1e-9)
        assert state.k == pytest.approx(reference.k, rel=1e-9)
    else:
        assert math.isnan(state.mu) and math.isnan(state.k) and math.isnan(state.Pr)


def assert_elementwise(result, p, T):
    """Every element of an array result equals the number computed at its inputs."""
    p, T = np.broadcast_arrays(p, T)
    assert result.h.shape == p.shape
    assert result.h.dtype == np.float64 and result.region.dtype == np.uint8
    assert result.phase.dtype == np.uint8
    for index in np.ndindex(p.shape):
        number = if97.state(p=float(p[index]), T=float(T[index]))
        for name in STATE_FIELDS:
            assert same(getattr(result, name)[index], getattr(number, name)), (name, index)


P = np.array([0.01, 0.1, 1.0, 10.0, 25.0, 60.0])
T = np.array([290.0, 350.0, 480.0, 650.0, 800.0, 1000.0])


@pytest.mark.parametrize("p, T", [
    (P[:3].reshape(3, 1), T[:4]),            # broadcast (3, 1) with (4,)
    (1.0, T),                                 # a number with an array
    (P.astype(np.int32) + 1, T),              # integers
    (P.astype(np.float32), T.astype(np.float32)),
    (P[::2], T[::2]),                         # strided views
    (np.outer(P, [1, 1]).T, np.outer(T, [1, 1]).T),  # transposed, not C-contiguous
    (P.tolist(), T.tolist()),                 # sequences
    (np.array(1.0), np.array(400.0)),         # 0-d arrays give 0-d arrays
    (np.zeros(0), 300.0),                     # empty
    (np.zeros((2, 0)), np.zeros((3, 1, 1))),  # empty, broadcast
])
def test_arrays_equal_numbers_element_by_element(p, T):
    result = if97.state(p=p, T=T)
    assert isinstance(result, if97.State)
    assert_elementwise(result, np.asarray(p, dtype=np.float64), np.asarray(T, dtype=np.float64))


def test_numpy_scalars_give_numbers():
    state = if97.state(p=np.float32(1.5), T=np.int64(400))
    assert type(state.h) is float and type(state.phase) is int
    expected = if97.state(p=float(np.float32(1.5)), T=400.0)
    assert all(same(got, want) for got, want in zip(state, expected, strict=True))


def test_refused_elements():
    p = np.array([[0.1, 0.1], [0.1, 200.0]])
    with pytest.raises(ValueError, match=r"^at index \(1, 1\): StateAtPressureTemperature: "
                                         r"p = 200 MPa, T = 300 K lies outside"):
        if97.state(p=p, T=300.0)
    result = if97.state(p=p, T=300.0, errors="nan")
    assert result.region.tolist() == [[1, 1], [1, 0]]
    assert result.phase.tolist() == [[0, 0], [0, 255]]
    assert np.isnan(result.h[1, 1]) and not np.isnan(result.h[:1]).any()
    assert math.isnan(if97.state(p=math.nan, T=300.0, errors="nan").h)
    with pytest.raises(ValueError, match="^StateAtPressureTemperature:"):
        if97.state(p=math.nan, T=300.0)
    with pytest.raises(ValueError, match="errors must be"):
        if97.state(p=0.1, T=300.0, errors="ignore")


@pytest.mark.parametrize("keywords", [
    {"p": 0.1}, {"p": 0.1, "T": 300.0, "h": 100.0}, {"T": 300.0, "h": 100.0},
    {"p": 0.1, "T": 1j}, {"p": True, "T": 300.0}, {"p": "0.1", "T": 300.0},
    {"p": [0.1, "a"], "T": 300.0}, {"p": np.array([1 + 0j]), "T": 300.0},
    {"p": np.array([True]), "T": 300.0}, {"p": object(), "T": 300.0},
    {"P": 0.1, "T": 300.0}, {"p": 0.1, "T": 300.0, "errors": None},
])
def test_wrong_arguments_raise_type_error(keywords):
    with pytest.raises(TypeError):
        if97.state(**keywords)


LINE_FIELDS = ["T", "p", "sigma", "hfg"] + [f"{name}{phase}" for phase in "fg" for name in [
    "v", "rho", "h", "s", "u", "cp", "cv", "w", "mu", "k", "Pr"]]


@pytest.mark.parametrize("kind, values", [
    ("T", [273.15, 300.0, 373.15, 623.15, 647.0, 647.096, 200.0]),
    ("p", [6.112126774443448e-4, 0.1, 16.5, 22.0, 22.064, 30.0]),
])
def test_saturated_equals_the_engine_to_the_bit(kind, values):
    text = "".join(f"{kind} {value!r}\n" for value in values)
    out = subprocess.run([os.environ["SATSTEAM_LINE_DUMP"]], input=text, capture_output=True,
                         text=True, check=True).stdout.splitlines()[1:]
    arrays = if97.saturated(**{kind: np.array(values)}, errors="nan")
    for i, (value, line) in enumerate(zip(values, out, strict=True)):
        fields = line.split(",")[2:]
        if fields == ["refused"]:
            with pytest.raises(ValueError):
                if97.saturated(**{kind: value})
            assert all(math.isnan(field[i]) for field in arrays)
            continue
        number = if97.saturated(**{kind: value})
        for name, field in zip(LINE_FIELDS, fields, strict=True):
            assert getattr(number, name) == float(field), (name, value)
            assert getattr(arrays, name)[i] == float(field), (name, value)


@pytest.mark.parametrize("keywords", [{}, {"T": 300.0, "p": 0.1}, {"T": "300"}, {"x": 0.5}])
def test_saturated_wrong_arguments(keywords):
    with pytest.raises(TypeError):
        if97.saturated(**keywords)


def test_results_pickle_and_name_their_fields():
    # Arrays computed in another process (Dask's workers) come back by pickle.
    state = if97.state(p=np.array([0.1, 1.0]), T=400.0)
    again = pickle.loads(pickle.dumps(state))
    assert type(again) is if97.State and (again.h == state.h).all()
    assert repr(if97.state(p=0.1, T=300.0)).startswith("satsteam.if97.State(T=300.0, p=0.1, ")
    assert if97.State.h.__doc__ == "h [kJ/kg]"
    assert satsteam.PHASES == ("liquid", "vapour", "supercritical", "two-phase")


@pytest.mark.parametrize("stub, result", [("if97.pyi", if97.State),
                                          ("if97.pyi", if97.SaturatedState),
                                          ("correlation.pyi", satsteam.correlation.Calculation)])
def test_stubs_name_the_fields_in_order(stub, result):
    tree = ast.parse(open(os.path.join(os.path.dirname(satsteam.__file__), stub)).read())
    [declared] = [node for node in tree.body
                  if isinstance(node, ast.ClassDef) and node.name == result.__name__]
    fields = [node.name for node in declared.body if isinstance(node, ast.FunctionDef)]
    assert tuple(fields) == result.__match_args__

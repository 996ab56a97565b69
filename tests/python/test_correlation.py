"""satsteam.correlation against the engine's CALCULATE (tests/python/calculation_dump), each
value the window's single to the bit."""
import math
import os
import subprocess

import numpy as np
import pytest

from satsteam import correlation

FIELDS = ["T", "p", "vf", "rhof", "vg", "rhog", "hf", "hg", "hfg", "cpf", "cpg", "muf", "mug",
          "kf", "kg", "Prf", "Prg"]
# (keyword, values, scale, units): each with entries outside the range, which are refused.
ENTRIES = [
    ("T", [32.0, 31.9, 100.0, 212.0, 440.3, 440.31], "F", "FPS"),
    ("T", [0.0, 100.0, 226.8, 300.0], "C", "MKS"),
    ("T", [273.0, 373.15, 499.0, 500.0], "K", "FPS"),
    ("T", [492.0, 671.67, 900.0, 901.0], "R", "MKS"),
    ("T", [0.0, 100.0, 226.8, 300.0], "C", "SI"),
    ("T", [212.0, 500.0], "F", "SI"),
    ("p", [0.092, 0.09, 14.696, 100.0, 396.6058, 400.0], "F", "FPS"),
    ("p", [0.00625, 1.0, 26.98, 27.0], "F", "MKS"),
]


def engine_rows(keyword, values, scale, units):
    text = "".join(f"{keyword} {value!r} {scale} {units}\n" for value in values)
    out = subprocess.run([os.environ["SATSTEAM_CALCULATION_DUMP"]], input=text,
                         capture_output=True, text=True, check=True).stdout.splitlines()
    rows = []
    for line in out:
        fields = line.split(",")[2:]
        # Each single read back as that single, then widened.
        rows.append(None if fields == ["refused"] else
                    [float(np.float32(field)) for field in fields])
    return rows


@pytest.mark.parametrize("keyword, values, scale, units", ENTRIES)
def test_the_windows_singles_to_the_bit(keyword, values, scale, units):
    rows = engine_rows(keyword, values, scale, units)
    assert None in rows
    arrays = correlation.saturated(**{keyword: np.array(values)}, scale=scale, units=units,
                                   errors="nan")
    assert arrays.in_range.dtype == np.bool_
    for i, (value, row) in enumerate(zip(values, rows, strict=True)):
        if row is None:
            with pytest.raises(ValueError, match="lies outside the correlations' range"):
                correlation.saturated(**{keyword: value}, scale=scale, units=units)
            assert not arrays.in_range[i] and math.isnan(arrays.hf[i])
            continue
        number = correlation.saturated(**{keyword: value}, scale=scale, units=units)
        assert number.in_range is True and arrays.in_range[i]
        for name, expected in zip(FIELDS, row, strict=True):
            assert getattr(number, name) == expected, (name, value)
            assert getattr(arrays, name)[i] == expected, (name, value)


def test_212_degf_as_the_window_shows_it():
    result = correlation.saturated(T=212)
    assert result.p == float(np.float32(14.62406)) and result.T == 212.0


def test_si_pressure_in_kpa():
    psia = correlation.saturated(p=14.696)
    si = correlation.saturated(p=14.696 * 6.894757293168361, units="SI")
    assert si.T == pytest.approx((psia.T - 32) / 1.8, rel=1e-6)


@pytest.mark.parametrize("keywords, error", [
    ({"T": 212.0, "units": "SI "}, ValueError), ({"T": 212.0, "scale": "degF"}, ValueError),
    ({"T": 212.0, "errors": "zero"}, ValueError), ({"T": 212.0, "units": 1}, TypeError),
    ({}, TypeError), ({"T": 212.0, "p": 14.7}, TypeError), ({"T": "212"}, TypeError),
])
def test_wrong_arguments(keywords, error):
    with pytest.raises(error):
        correlation.saturated(**keywords)

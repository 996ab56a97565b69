#!/usr/bin/env python3
"""Writes tests/engine_vectors.hpp: expected single-precision results of the engine.

Besides a few exact vectors it writes digests of a dense grid across the whole range, so that
a build that rounds differently anywhere (another compiler, flag or architecture) fails.

This is a second, independent transcription of the correlations: every formula evaluated in
double precision with its grouping as written, squares and cubes through pow, one rounding to
single at the end, MKS values as the FPS single times the factor. Run it with python3 from the
project root after a deliberate change to a correlation, and review the diff.
"""
import math
import os
import struct
import sys

pow_ = math.pow


def single(x):
    """Round a double to the nearest single, as the C++ cast does."""
    return struct.unpack('<f', struct.pack('<f', x))[0]


def sat_pressure(t):
    L = math.log(t)
    A = 1.9779 * pow_(L, 2.0) + (10.9955 - 9.6866 * L)
    return single(math.exp(A - 0.085738 * pow_(L, 3.0)))


def sat_temperature(p):
    L = math.log(p)
    A = 0.34977 * L + 4.6215
    B = A - 0.03727 * pow_(L, 2.0)
    return single(math.exp(0.0034492 * pow_(L, 3.0) + B))


FIELDS = ['SWSV', 'SWD', 'SVSV', 'SVD', 'SLE', 'SVE', 'HV', 'SLSH', 'SVSH', 'WV', 'VV', 'WTC',
          'VTC', 'WPN', 'VPN']
MKS_FACTORS = {'SWSV': 0.063, 'SWD': 16.033, 'SVSV': 0.063, 'SLE': 0.56, 'SVE': 0.56,
               'HV': 0.56, 'WV': 1.49, 'VV': 1.49, 'WTC': 1.49, 'VTC': 1.49}


def props(T, mks):
    r = {
        'SWSV': 4.3376e-12 * pow_(T, 3.0) + (1.4438e-8 * pow_(T, 2.0) + (2.1757e-7 * T + 0.015973)),
        'SWD': (62.7538 - 0.0035347 * T) - 4.8193e-5 * pow_(T, 2.0),
        'SVSV': math.exp((7.1159e-5 * pow_(T, 2.0) + (9.3239 - 0.041055 * T))
                         - 5.7039e-8 * pow_(T, 3.0)),
        'SLE': 0.00011301 * pow_(T, 2.0) + (0.96903 * T - 31.1247),
        'SVE': (0.53793 * T + 1056.42) - 0.00044137 * pow_(T, 2.0),
        'HV': (1087.54 - 0.4311 * T) - 0.0005544 * pow_(T, 2.0),
        'SLSH': ((2.1709e-6 * pow_(T, 2.0) + (1.0152 - 0.00036171 * T)) - 2.9831e-9 * pow_(T, 3.0)
                 if T < single(250.0) else
                 1.1354e-9 * pow_(T, 3.0) + (3.005e-7 * pow_(T, 2.0) + (1.007 - 0.00011788 * T))),
        'SVSH': 4.6614e-9 * pow_(T, 3.0) + ((0.00013348 * T + 0.43827) - 5.959e-7 * pow_(T, 2.0)),
        'WV': (208.65 / T - 0.23535) - 2074.8 / pow_(T, 2.0),
        'VV': (5.7455e-5 * T + 0.017493) - 1.3717e-8 * pow_(T, 2.0),
        'WTC': (0.00062278 * T + 0.31171) - 1.1159e-6 * pow_(T, 2.0),
        'VTC': 1.3153e-10 * pow_(T, 3.0) + ((2.2503e-5 * T + 0.0097982) - 3.3841e-8 * pow_(T, 2.0)),
        'WPN': (514.75 / T - 0.67931 if single(53.3) <= T <= single(260.3) else
                453.24 / T - 0.25229),
        'VPN': 9.057e-7 * pow_(T, 2.0) + (0.0006899 * T + 0.79579),
    }
    r = {k: single(v) for k, v in r.items()}
    if mks:
        for k, factor in MKS_FACTORS.items():
            r[k] = single(r[k] * factor)
    r['SVD'] = single(1.0 / r['SVSV'])
    return [r[k] for k in FIELDS]


def mks_to_psia(p):
    return single(p * 14.7)


def psia_to_mks(p):
    return single(p / 14.7)


def deg_f_to_deg_c(t):
    return single((t - 32.0) / 1.8)


# The dense grid: point i of GRID_POINTS is single(lo + i * (hi - lo) / (GRID_POINTS - 1)),
# evaluated left to right in double; the C++ test builds it the same way.
GRID_POINTS = 60000
GRID_RANGES = {'kTempGridF': (32.0, 440.3), 'kPsiaGrid': (0.092, 396.6058),
               'kMksPressureGrid': (0.00625, 26.98)}


def grid(name):
    lo, hi = GRID_RANGES[name]
    return [single(lo + i * (hi - lo) / (GRID_POINTS - 1)) for i in range(GRID_POINTS)]


FNV_OFFSET = 0xcbf29ce484222325
FNV_PRIME = 0x100000001b3
MASK = (1 << 64) - 1


def digest(values):
    """FNV-1a with 64-bit state over the bit patterns of singles, one 32-bit word a step."""
    h = FNV_OFFSET
    for v in values:
        h = ((h ^ struct.unpack('<I', struct.pack('<f', v))[0]) * FNV_PRIME) & MASK
    return h


def grid_digests():
    """(quantity, digest) pairs over the grids, in the order the C++ test computes them."""
    temps = grid('kTempGridF')
    columns = {'SatPressure': [], 'PsiaToMks(SatPressure)': []}
    for t in temps:
        p = sat_pressure(t)
        columns['SatPressure'].append(p)
        columns['PsiaToMks(SatPressure)'].append(psia_to_mks(p))
    for mks in (False, True):
        rows = [props(t, mks) for t in temps]
        for k, field in enumerate(FIELDS):
            columns[f'{field} {"MKS" if mks else "FPS"}'] = [r[k] for r in rows]
    columns['SatTemperature'] = [sat_temperature(p) for p in grid('kPsiaGrid')]
    psia = [mks_to_psia(p) for p in grid('kMksPressureGrid')]
    columns['MksToPsia'] = psia
    columns['SatTemperature(MksToPsia)'] = [sat_temperature(p) for p in psia]
    columns['DegFToDegC(SatTemperature(MksToPsia))'] = [
        deg_f_to_deg_c(t) for t in columns['SatTemperature(MksToPsia)']]
    return [(name, digest(values)) for name, values in columns.items()]


def lit(x):
    """A C++ hexadecimal float literal of the single x: exact, no decimal rounding."""
    if x == 0.0:
        return '0.0f'
    h = float.hex(x)  # e.g. '0x1.a800000000000p+7'
    mantissa, exponent = h.split('p')
    mantissa = mantissa.rstrip('0').rstrip('.')
    return f'{mantissa}p{exponent}f'


def main():
    temps = [32.0, 53.29, 53.3, 212.0, 249.99, 250.0, 260.3, 260.31, 440.3]
    pressures = [0.092, 14.696, single(single(1.0) * 14.7), 396.6058]
    out = ['// Generated by tests/engine_vectors.py from an independent transcription of the',
           '// correlations; do not edit. Inputs and results are exact singles. Kept exactly as',
           '// written, so that a test can compare it with the script\'s output.',
           '// clang-format off',
           '#pragma once', '', '#include "engine/saturation.hpp"', '',
           'namespace vectors {', '',
           'struct Scalar {', '    float in;', '    float out;', '};', '',
           'struct Props {', '    float tempF;', '    steam::UnitSystem system;',
           '    steam::SatProps expected;', '};', '']

    out.append('// SatPressure: tempF [deg F] -> psia.')
    out.append('inline constexpr Scalar kSatPressure[] = {')
    for t in temps:
        t = single(t)
        out.append(f'    {{{lit(t)}, {lit(sat_pressure(t))}}}, // {t:.9g} deg F')
    out.append('};\n')

    out.append('// SatTemperature: psia -> tempF [deg F].')
    out.append('inline constexpr Scalar kSatTemperature[] = {')
    for p in pressures:
        p = single(p)
        out.append(f'    {{{lit(p)}, {lit(sat_temperature(p))}}}, // {p:.9g} psia')
    out.append('};\n')

    out.append('// EvalSatProps, fields in SatProps order.')
    out.append('inline constexpr Props kEvalSatProps[] = {')
    for t in temps:
        t = single(t)
        for mks in (False, True):
            system = 'steam::UnitSystem::' + ('MKS' if mks else 'FPS')
            values = ', '.join(lit(v) for v in props(t, mks))
            out.append(f'    {{{lit(t)}, {system}, {{{values}}}}}, // {t:.9g} deg F')
    out.append('};\n')
    out.append('// Dense grids across the range, kGridPoints points each: point i is')
    out.append('// single(lo + i * (hi - lo) / (kGridPoints - 1)), evaluated left to right in double.')
    out.append('struct Grid {')
    out.append('    double lo;')
    out.append('    double hi;')
    out.append('};')
    out.append(f'inline constexpr int kGridPoints = {GRID_POINTS};')
    for name, (lo, hi) in GRID_RANGES.items():
        out.append(f'inline constexpr Grid {name}{{{lo!r}, {hi!r}}};')
    out.append('')
    out.append('struct Digest {')
    out.append('    const char* quantity;')
    out.append('    unsigned long long fnv1a;')
    out.append('};')
    out.append('')
    out.append('// FNV-1a (64-bit state, one 32-bit word a step) over the bits of each quantity in grid')
    out.append('// order: on kTempGridF the saturation pressure, its MKS value and every property in')
    out.append('// both systems; on kPsiaGrid the boiling temperature; on kMksPressureGrid the psia')
    out.append('// value, its boiling temperature and that in deg C.')
    out.append('inline constexpr Digest kGridDigests[] = {')
    for name, h in grid_digests():
        out.append(f'    {{"{name}", 0x{h:016x}ull}},')
    out.append('};\n')
    out.append('} // namespace vectors')
    out.append('// clang-format on')

    # Into the folder given, or beside this script; a test writes it into the build tree and
    # compares it with the committed file.
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(folder, 'engine_vectors.hpp'), 'w') as f:
        f.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main()

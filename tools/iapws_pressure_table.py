#!/usr/bin/python3
"""Writes tests/data/iapws-if97-saturation-fps-by-pressure.csv: IAPWS-IF97's saturated liquid
and vapour at pressures across the engine's pressure range, 0.092 to 396.6058 psia.

A pressure entry takes its boiling point from the temperature fit and its properties from the
correlations at that boiling point, so its errors are measured against IF97 at the entered
pressure; this table gives those states, in the columns, units and conversion factors of
iapws-if97-saturation-fps.csv, to 9 significant digits. The pressures are spaced evenly in
their logarithm, both ends included, each rounded to 9 digits before IF97 is evaluated at it,
so the table holds the states at exactly the pressures it writes.

Needs Debian's python3-iapws; run it with Debian's own interpreter from the project root,
after a change to this script, and review the diff:

    /usr/bin/python3 tools/iapws_pressure_table.py [output file]
"""
import math
import sys

from iapws import IAPWS97

OUTPUT = 'tests/data/iapws-if97-saturation-fps-by-pressure.csv'
P_LOW, P_HIGH = 0.092, 396.6058  # psia, the engine's pressure range
ROWS = 400

# To FPS units; the same factors as the temperature table.
PA_PER_PSIA = 6894.757293168
M3KG_PER_FT3LB = 0.06242796
JKG_PER_BTULB = 2326.0
JKGK_PER_BTULBF = 4186.8
LBFTH_PER_PAS = 2419.088311
WMK_PER_BTUHFTF = 1.730735

HEADER = """\
# Saturated water and steam by IAPWS-IF97 at given pressures (saturation line, regions 1 and 2) as iapws 1.5
# evaluates it: viscosity by IAPWS 2008 without its critical enhancement, conductivity by IAPWS 2011 with the
# enhancement of its industrial formulation, both at the IF97 density; hfg is hg - hf. Written by
# tools/iapws_pressure_table.py to 9 significant digits, converted to FPS units: 1 psia = 6894.757293168 Pa, 1 ft3/lb = 0.06242796 m3/kg,
# 1 BTU/lb = 2326 J/kg, 1 BTU/(lb F) = 4186.8 J/(kg K), 1 lb/(ft h) = 1/2419.088311 Pa s, 1 BTU/(h ft F) = 1.730735 W/(m K).
T_F,P_psia,vf_ft3_lb,vg_ft3_lb,rhof_lb_ft3,rhog_lb_ft3,hf_BTU_lb,hg_BTU_lb,hfg_BTU_lb,cpf_BTU_lbF,cpg_BTU_lbF,muf_lb_fth,mug_lb_fth,kf_BTU_hftF,kg_BTU_hftF,Prf,Prg
"""


def digits(x):
    return '%.9g' % x


def pressures():
    """The table's pressures [psia], each as written."""
    ratio = math.log(P_HIGH / P_LOW)
    inner = [P_LOW * math.exp(ratio * i / (ROWS - 1)) for i in range(1, ROWS - 1)]
    return [P_LOW] + [float(digits(p)) for p in inner] + [P_HIGH]


def row(psia):
    mpa = psia * PA_PER_PSIA / 1e6
    liquid = IAPWS97(P=mpa, x=0)
    vapour = IAPWS97(P=mpa, x=1)
    temp_f = (liquid.T - 273.15) * 1.8 + 32.0
    hf = liquid.h * 1000 / JKG_PER_BTULB
    hg = vapour.h * 1000 / JKG_PER_BTULB
    values = [
        temp_f, psia,
        liquid.v / M3KG_PER_FT3LB, vapour.v / M3KG_PER_FT3LB,
        liquid.rho * M3KG_PER_FT3LB, vapour.rho * M3KG_PER_FT3LB,
        hf, hg, hg - hf,
        liquid.cp * 1000 / JKGK_PER_BTULBF, vapour.cp * 1000 / JKGK_PER_BTULBF,
        liquid.mu * LBFTH_PER_PAS, vapour.mu * LBFTH_PER_PAS,
        liquid.k / WMK_PER_BTUHFTF, vapour.k / WMK_PER_BTUHFTF,
        liquid.Prandt, vapour.Prandt,
    ]
    return ','.join(digits(v) for v in values) + '\n'


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else OUTPUT
    text = HEADER + ''.join(row(p) for p in pressures())
    with open(output, 'w', encoding='ascii', newline='\n') as f:
        f.write(text)


if __name__ == '__main__':
    main()

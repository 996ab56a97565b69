#!/usr/bin/env python3
"""The tables of docs/accuracy.md: how far the correlations lie from IAPWS-IF97.

Runs satsteam-table --model if97 --compare over the correlations' whole range, once from
temperatures and once from pressures, and prints for each deviation column its largest
value (by magnitude) and where it occurs, as Markdown tables.

    python3 tools/deviation_table.py build/default/table/satsteam-table
"""

import csv
import subprocess
import sys

# The correlations' range, inclusive: 32 to 440.3 deg F, 0.092 to 396.6058 psia.
TEMPERATURES = [32 + 0.05 * k for k in range(8167)] + [440.3]
PRESSURES = [0.092 * (396.6058 / 0.092) ** (k / 4000) for k in range(4000)] + [396.6058]

NAMES = {
    "dP": "saturation pressure",
    "dT": "boiling point",
    "dvf": "liquid specific volume",
    "drhof": "liquid density",
    "dvg": "vapour specific volume",
    "drhog": "vapour density",
    "dhf": "liquid enthalpy",
    "dhg": "vapour enthalpy",
    "dhfg": "latent heat",
    "dcpf": "liquid specific heat",
    "dcpg": "vapour specific heat",
    "dmuf": "liquid viscosity",
    "dmug": "vapour viscosity",
    "dkf": "liquid thermal conductivity",
    "dkg": "vapour thermal conductivity",
    "dPrf": "liquid Prandtl number",
    "dPrg": "vapour Prandtl number",
}


def largest(tool, values, pressure):
    """{key: (deviation, unit, input)} of the largest deviation of each column."""
    args = [tool, "--model", "if97", "--compare", "--format", "csv", "--digits", "6"]
    if pressure:
        args.append("--pressure")
    text = "".join("%r\n" % v for v in values)
    out = subprocess.run(args, input=text, capture_output=True, text=True, check=True).stdout
    rows = csv.reader(out.splitlines())
    header = [h.split(" ", 1) for h in next(rows)]
    keys = [key for key, _ in header]
    found = {}
    for row in rows:
        entry = row[1] if pressure else row[0]
        for (key, unit), cell in zip(header, row):
            if key in NAMES and cell:
                value = float(cell)
                if key not in found or abs(value) > abs(found[key][0]):
                    found[key] = (value, unit.strip("[]"), entry)
        # Near 32 deg F the liquid enthalpy is close to 0 and its relative deviation
        # says little: its deviation in BTU/lb too.
        hf, dhf = float(row[keys.index("hf")]), row[keys.index("dhf")]
        if dhf:
            off = hf * float(dhf) / 100
            if "hf BTU/lb" not in found or abs(off) > abs(found["hf BTU/lb"][0]):
                found["hf BTU/lb"] = (off, "BTU/lb", entry)
    return found


def table(found, unit):
    lines = ["| Property | Largest deviation | At |", "|---|---|---|"]
    for key, name in NAMES.items():
        if key in found:
            value, sign_unit, entry = found[key]
            shown = "%+.1f K" % value if sign_unit == "K" else "%+.1f %%" % value
            lines.append("| %s | %s | %.7g %s |" % (name, shown, float(entry), unit))
    off, _, entry = found["hf BTU/lb"]
    lines.append("\nThe liquid enthalpy's largest deviation in BTU/lb: %+.2f at %.7g %s."
                 % (off, float(entry), unit))
    return "\n".join(lines)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: deviation_table.py SATSTEAM-TABLE")
    tool = sys.argv[1]
    print("From a temperature:\n")
    print(table(largest(tool, TEMPERATURES, False), "deg F"))
    print("\nFrom a pressure:\n")
    print(table(largest(tool, PRESSURES, True), "psia"))


if __name__ == "__main__":
    main()

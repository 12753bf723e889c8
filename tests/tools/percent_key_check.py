#!/usr/bin/env python3
"""The percentage key of zensurex-calc for every maximum from 1 to 300 and a
few large ones, both roundings, the printed keys and an own key with
hundredths, against the rule worked out with exact fractions. The output
must agree byte for byte. Usage: percent_key_check.py PATH-TO-zensurex-calc"""
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from fractions import Fraction
from math import ceil, floor

calc = sys.argv[1]

SCHOOL = [f"{grade}  " for grade in range(1, 7)]
POINTS = [f"{points:2} " for points in range(15, -1, -1)]
# name: heading, labels, percentages as the file or the printed key has them
KEYS = {
    "ihk": ("Prozentschlüssel IHK", SCHOOL, ["92", "81", "67", "50", "30", "0"]),
    "oberstufe": ("Prozentschlüssel Oberstufe", POINTS,
                  ["95", "90", "85", "80", "75", "70", "65", "60", "55", "50", "45", "40", "33", "27", "20", "0"]),
    # Hundredths whose share of a maximum lands just beside a half point.
    "own": ("Prozentschlüssel", SCHOOL, ["87,49", "66,67", "50,01", "33,33", "12,5", "0"]),
}
MAXIMA = list(range(1, 301)) + [999, 12345, 999999, 1073741825, 2000000000, 2147483647]


def lower_bound(percent, maximum, nearest):
    """The lowest score of the grade: p % of the maximum up to a half point,
    or to the nearest half point with halves up."""
    twice = 2 * Fraction(percent.replace(",", ".")) / 100 * maximum
    return Fraction(floor(twice + Fraction(1, 2)) if nearest else ceil(twice), 2)


def bound_text(value, separator):
    return f"{float(value):6.1f}".replace(".", separator)


def expected_report(key, maximum, nearest, separator):
    heading, labels, percents = KEYS[key]
    lines = ["", "  " + heading, ""]
    upper = Fraction(maximum)
    for label, percent in zip(labels, percents):
        lower = lower_bound(percent, maximum, nearest)
        line = f"  {label}   {bound_text(lower, separator)} - {bound_text(upper, separator)}"
        lines.append(line + (" (nicht erreichbar)" if lower > upper else ""))
        upper = lower - Fraction(1, 2)
    return "".join(line + "\n" for line in lines).encode()


def run(case, own_file):
    key, maximum, nearest = case
    separator = "," if maximum % 2 else "."
    args = [calc, "--kind", "3", "--points", str(maximum), "--decimal-separator", separator,
            "--percent-key", own_file if key == "own" else key] + (["--round-nearest"] if nearest else [])
    done = subprocess.run(args, env={}, stdin=subprocess.DEVNULL, capture_output=True)
    expected = expected_report(key, maximum, nearest, separator)
    if done.returncode == 0 and done.stdout == expected and not done.stderr:
        return None
    return (f"{' '.join(args[1:])}: exit status {done.returncode}\n"
            f"expected:\n{expected.decode()}got:\n{done.stdout.decode(errors='replace')}"
            f"{done.stderr.decode(errors='replace')}")


def main():
    with tempfile.TemporaryDirectory() as work:
        own_file = os.path.join(work, "own")
        with open(own_file, "w", encoding="utf-8") as file:
            file.write("".join(percent + "\n" for percent in KEYS["own"][2]))
        cases = [(key, maximum, nearest) for key in KEYS for maximum in MAXIMA for nearest in (False, True)]
        with ThreadPoolExecutor(max_workers=2) as pool:
            faults = [fault for fault in pool.map(lambda case: run(case, own_file), cases) if fault]
    for fault in faults[:5]:
        print(fault)
    if faults:
        print(f"percentage key: {len(faults)} of {len(cases)} runs differ from the rule")
    return 1 if faults else 0


sys.exit(main())

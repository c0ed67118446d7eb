#!/usr/bin/env python3
"""Writes the lunar theory tables of the precise ephemeris.

Reads the complete series of the lunar solution ELP 2000-82B of M.
Chapront-Touze and J. Chapront (1983; with the constants fitted to DE200 and
LE200 of Chapront-Touze and Chapront 1988), as the C tables of the libnova
source carry them (Debian: `apt-get source libnova`, src/lunar.c: the
arrays main_elp1 to plan_sol_pert_elp36), and writes precise/elp82b_series.cpp:
for the Moon's geocentric longitude and latitude (arc seconds) and distance
(km), referred to the mean ecliptic and equinox of date, the sums of terms
A sin(phi(t)) times t^n (t in Julian centuries of TDB from J2000.0, n = 0, 1,
2). The phase of each term becomes a polynomial in t here: of degree four for
the main problem (the Delaunay arguments with their secular terms), one for
the perturbations (the mean motions alone), as the theory defines them; the
main problem's amplitudes carry the corrections of the fitted constants.

A series keeps its largest terms: the smallest are left out while three times
the root sum of squares of their amplitudes stays within a tenth of the
targets (2" for the place, 1 km for the distance). The script checks the
truncated series against the complete ones at moments through 1900-2100 and
writes the largest differences into the table's header.

Only the Python 3 standard library is used; the same source gives the same
bytes.

    python3 tools/make_elp82b.py --lunar libnova-0.16/src/lunar.c [--out precise/elp82b_series.cpp]
"""

import argparse
import math
import os
import re

from series_tables import number, truncate, write_table

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)

RAD = 648000.0 / math.pi          # arc seconds a radian
DEG = math.pi / 180.0
ATH = 384747.9806743165
A0 = 384747.9806448954
AM = 0.074801329518
ALPHA = 0.002571881335
DTASM = 2.0 * ALPHA / (3.0 * AM)
W12 = 1732559343.73604 / RAD
PRECES = 5029.0966 / RAD
# Corrections of the constants for DE200/LE200.
DELNU = (0.55604 / RAD) / W12
DELE = 0.01789 / RAD
DELG = -0.08066 / RAD
DELNP = (-0.06424 / RAD) / W12
DELEP = -0.12879 / RAD

# Delaunay's arguments D, l', l, F: radians and their rates per century^k.
DELAUNAY = [
    [5.198466741027443, 7771.377146811758394, -0.000028449351621, 0.000000031973462,
     -0.000000000154365],
    [-0.043125180208125, 628.301955168488007, -0.000002680534843, 0.000000000712676,
     0.000000000000727],
    [2.355555898265799, 8328.691426955554562, 0.000157027757616, 0.000000250411114,
     -0.000000001186339],
    [1.627905233371468, 8433.466158130539043, -0.000059392100004, -0.000000004949948,
     0.000000000020217],
]
ZETA = [(218.0 + 18.0 / 60.0 + 59.95571 / 3600.0) * DEG, 1732559343.73604 / RAD + PRECES]
# Mean longitudes of Mercury to Neptune (radians, and per century).
PLANETS = [
    [(252 + 15 / 60.0 + 3.25986 / 3600.0) * DEG, 538101628.68898 / RAD],
    [(181 + 58 / 60.0 + 47.28305 / 3600.0) * DEG, 210664136.43355 / RAD],
    [(100.0 + 27.0 / 60.0 + 59.22059 / 3600.0) * DEG, 129597742.2758 / RAD],
    [(355 + 25 / 60.0 + 59.78866 / 3600.0) * DEG, 68905077.59284 / RAD],
    [(34 + 21 / 60.0 + 5.34212 / 3600.0) * DEG, 10925660.42861 / RAD],
    [(50 + 4 / 60.0 + 38.89694 / 3600.0) * DEG, 4399609.65932 / RAD],
    [(314 + 3 / 60.0 + 18.01841 / 3600.0) * DEG, 1542481.19393 / RAD],
    [(304 + 20 / 60.0 + 55.19575 / 3600.0) * DEG, 786550.32074 / RAD],
]

# The 36 series: the variable (0 longitude, 1 latitude, 2 distance) is
# (number - 1) % 3; the power of t of each.
POWER = {7: 1, 8: 1, 9: 1, 13: 1, 14: 1, 15: 1, 19: 1, 20: 1, 21: 1, 25: 1, 26: 1, 27: 1,
         34: 2, 35: 2, 36: 2}
TARGET = (0.2, 0.2, 0.1)   # a tenth of 2" (longitude, latitude) and of 1 km
NAMES = ("LONGITUDE", "LATITUDE", "DISTANCE")


def numbers(text):
    return [float(x) for x in re.findall(r"[-+]?(?:\d+\.\d*|\.\d+|\d+)(?:[eE][-+]?\d+)?", text)]


def top_level_entries(body):
    """The texts of the outermost {...} groups of an initialiser list."""
    entries, depth, start = [], 0, 0
    for i, ch in enumerate(body):
        if ch == "{":
            if depth == 0:
                start = i
            depth += 1
        elif ch == "}":
            depth -= 1
            if depth == 0:
                entries.append(body[start + 1:i])
    return entries


def read_tables(path):
    """{series number: [list of numbers of each term]}."""
    with open(path, encoding="latin-1") as source:
        text = source.read()
    tables = {}
    for match in re.finditer(r"static const [\w ]+?\s(\w+?elp(\d+))\s*\[\s*ELP\d+_SIZE\s*\]\s*=\s*\{(.*?)\};",
                             text, re.S):
        number = int(match.group(2))
        body = match.group(3)
        tables[number] = [numbers(entry) for entry in top_level_entries(body)]
    if sorted(tables) != list(range(1, 37)):
        raise SystemExit("%s: the ELP tables 1 to 36 were not all found" % path)
    sizes = {int(n): int(size) for n, size in re.findall(r"#define\s+ELP(\d+)_SIZE\s+(\d+)", text)}
    for number, terms in tables.items():
        width = 10 if number <= 3 else (14 if 10 <= number <= 21 else 8)
        if len(terms) != sizes.get(number) or any(len(t) != width for t in terms):
            raise SystemExit("%s: table %d unreadable" % (path, number))
    return tables


def main_term(number, values):
    """(amplitude, phase polynomial of degree 4) of a main problem term."""
    ilu = values[0:4]
    a = values[4]
    b = values[5:10]
    tgv = b[0] + DTASM * b[4]
    if number == 3:
        # The distance: in the theory A cos(phi); the corrections the same.
        pass
    amplitude = a + tgv * (DELNP - AM * DELNU) + b[1] * DELG + b[2] * DELE + b[3] * DELEP
    phase = [sum(ilu[i] * DELAUNAY[i][k] for i in range(4)) for k in range(5)]
    if number == 3:
        phase[0] += math.pi / 2.0
    return amplitude, phase


def perturbation_term(number, values):
    """(amplitude, phase polynomial of degree 1) of any other term."""
    if 10 <= number <= 21:
        ipla = values[0:11]
        theta, amplitude = values[11], values[12]
        phase = [theta * DEG, 0.0]
        for k in range(2):
            if number <= 15:
                phase[k] += (ipla[8] * DELAUNAY[0][k] + ipla[9] * DELAUNAY[2][k] +
                             ipla[10] * DELAUNAY[3][k])
                phase[k] += sum(ipla[i] * PLANETS[i][k] for i in range(8))
            else:
                phase[k] += sum(ipla[i + 7] * DELAUNAY[i][k] for i in range(4))
                phase[k] += sum(ipla[i] * PLANETS[i][k] for i in range(7))
        return amplitude, phase
    iz, ilu = values[0], values[1:5]
    o, amplitude = values[5], values[6]
    phase = [o * DEG, 0.0]
    for k in range(2):
        phase[k] += iz * ZETA[k] + sum(ilu[i] * DELAUNAY[i][k] for i in range(4))
    return amplitude, phase


def build_series(tables):
    """series[variable][power] = list of (amplitude, phase coefficients)."""
    series = [[[] for _ in range(3)] for _ in range(3)]
    for number in range(1, 37):
        variable = (number - 1) % 3
        power = POWER.get(number, 0)
        for values in tables[number]:
            if number <= 3:
                term = main_term(number, values)
            else:
                term = perturbation_term(number, values)
            if term[0] != 0.0:
                series[variable][power].append(term)
    return series


def evaluate(terms_by_power, t):
    total = 0.0
    for power, terms in enumerate(terms_by_power):
        s = 0.0
        for amplitude, phase in terms:
            s += amplitude * math.sin(sum(c * t ** k for k, c in enumerate(phase)))
        total += s * t ** power
    return total


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--lunar", required=True, help="src/lunar.c of the libnova source")
    parser.add_argument("--out", default=os.path.join(REPO, "precise", "elp82b_series.cpp"))
    parser.add_argument("--moments", type=int, default=200)
    args = parser.parse_args(argv)

    series = build_series(read_tables(args.lunar))
    notes, out, refs = [], [], []
    for variable in range(3):
        kept = truncate(series[variable], TARGET[variable])
        worst = 0.0
        for k in range(args.moments + 1):
            t = -1.0 + 2.0 * k / args.moments
            worst = max(worst, abs(evaluate(series[variable], t) - evaluate(kept, t)))
        full_count = sum(len(s) for s in series[variable])
        kept_count = sum(len(s) for s in kept)
        unit = "km" if variable == 2 else '"'
        notes.append("//   %-9s %5d of %5d terms; at most %.3f%s from the complete series" %
                     (NAMES[variable].lower(), kept_count, full_count, worst, unit))
        row = []
        for power, terms in enumerate(kept):
            main = [t for t in terms if len(t[1]) == 5]
            other = [t for t in terms if len(t[1]) == 2]
            label = "%s_%d" % (NAMES[variable], power)
            if main:
                out.append("constexpr Elp82bMainTerm %s_MAIN[] = {\n%s\n};" % (label, "\n".join(
                    "    {%s, {%s}}," % (number(a), ", ".join(number(c) for c in phase))
                    for a, phase in main)))
            if other:
                out.append("constexpr Elp82bTerm %s[] = {\n%s\n};" % (label, "\n".join(
                    "    {%s, %s, %s}," % (number(a), number(phase[0]), number(phase[1]))
                    for a, phase in other)))
            row.append("{%s, %d, %s, %d}" % ("%s_MAIN" % label if main else "nullptr", len(main),
                                             label if other else "nullptr", len(other)))
        refs.append("    {%s}," % ", ".join(row))
    header = ["// Generated by tools/make_elp82b.py from the lunar solution ELP 2000-82B",
              "// (Chapront-Touze and Chapront), as the libnova source carries its tables; do",
              "// not edit. Terms kept, and the largest difference from the complete series",
              "// through 1900-2100:"] + notes
    write_table(args.out, header, "precise/elp82b_series.h",
                out, "const Elp82bSeries ELP82B_SERIES[3][ELP82B_POWERS]", refs)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the planetary theory tables of the precise ephemeris.

Reads the complete VSOP87 series of Bretagnon and Francou (1988) in their
J2000 form (VSOP87B: heliocentric ecliptic longitude L, latitude B and radius
R referred to the dynamical ecliptic and equinox J2000.0, time in Julian
millennia of TDB from J2000.0), as Debian's kstars-data ships them
(/usr/share/kstars/PLANET.{L,B,R}{0..5}.vsop, lines "A B C" of the term
A cos(B + C t) of the series multiplied by t^n), and writes
precise/vsop87_series.cpp, Mercury to Neptune.

A series keeps its largest terms: the smallest are left out while three times
the root sum of squares of their amplitudes (the spread of a sum of terms of
unrelated phases; t^n is at most 1 in 1000-3000) stays within a tenth of the
target for that planet, turned into the unit of the variable through the
planet's least distance from the Earth (an error of x AU in the planet's
heliocentric position moves it by x / distance as seen from the Earth). For
the radius the budget is also at most 1e-7 AU, a tenth of the distance
target: for the outer planets that keeps nearly the whole radius series (the
angle alone would let Jupiter's distance drift by 8e-7 AU, Neptune's by
2.4e-5 AU). The script then checks the truncated series against the
complete ones at moments through 1900-2100 and writes the largest difference
it saw, in arc seconds seen from the Earth, into the table's header.

The velocity serves the light time only, where an error of v in it moves the
planet by v / c as seen from the Earth whatever its distance: each series is
written in the order of its terms' contributions to the rate, largest first,
with the number of them the rate needs to stay within 0.02" that way.

Only the Python 3 standard library is used; the same files give the same
bytes.

    python3 tools/make_vsop87.py [--vsop /usr/share/kstars] [--out precise/vsop87_series.cpp]
"""

import argparse
import math
import os

from series_tables import number, truncate, write_table

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
ARCSEC = math.pi / (180.0 * 3600.0)

# name, least distance from the Earth (AU), greatest from the Sun (AU),
# target (arc seconds seen from the Earth)
PLANETS = [
    ("mercury", 0.55, 0.467, 1.0),
    ("venus", 0.26, 0.728, 1.0),
    ("mars", 0.37, 1.666, 1.0),
    ("jupiter", 3.9, 5.46, 0.9),
    ("saturn", 8.0, 10.1, 1.0),
    ("uranus", 17.2, 20.1, 1.9),
    ("neptune", 28.8, 30.4, 3.5),
]
RADIUS_BUDGET = 1e-7   # AU: a tenth of the distance target
VARIABLES = "LBR"


def read_series(folder, planet, variable):
    """The series of one variable: a list by power of t of (A, B, C) terms."""
    series = []
    for power in range(6):
        path = os.path.join(folder, "%s.%s%d.vsop" % (planet, variable, power))
        if not os.path.exists(path):
            break
        terms = []
        with open(path, encoding="ascii") as source:
            for line in source:
                if line.strip():
                    a, b, c = (float(x) for x in line.split())
                    terms.append((a, b, c))
        series.append(terms)
    if not series:
        raise SystemExit("%s: no VSOP87 series for %s %s" % (folder, planet, variable))
    return series


# The rate budget: 0.02" times the speed of light, in AU a millennium.
RATE_BUDGET = 0.02 * ARCSEC * 173.1446326846693 * 365250.0


def rate_order(terms, budget):
    """The terms by decreasing |A C|, and how many of them the rate needs."""
    ordered = sorted(terms, key=lambda t: (-abs(t[0] * t[2]), t[1], t[2]))
    squares, needed = 0.0, len(ordered)
    for k in range(len(ordered) - 1, -1, -1):
        term = ordered[k][0] * ordered[k][2]
        if 3.0 * math.sqrt(squares + term * term) > budget:
            break
        squares += term * term
        needed = k
    return ordered, needed


def evaluate(series, t):
    return sum(sum(a * math.cos(b + c * t) for a, b, c in terms) * t ** power
               for power, terms in enumerate(series))


def position(lbr):
    l, b, r = lbr
    return (r * math.cos(b) * math.cos(l), r * math.cos(b) * math.sin(l), r * math.sin(b))


def largest_difference(full, kept, least_distance, moments=400):
    """Arc seconds seen from the Earth, at moments through 1900-2100."""
    worst = 0.0
    for k in range(moments + 1):
        t = -0.1 + 0.2 * k / moments
        a = position([evaluate(full[v], t) for v in range(3)])
        b = position([evaluate(kept[v], t) for v in range(3)])
        worst = max(worst, math.sqrt(sum((a[i] - b[i]) ** 2 for i in range(3))))
    return worst / least_distance / ARCSEC


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--vsop", default="/usr/share/kstars",
                        help="folder of the VSOP87B files PLANET.{L,B,R}n.vsop")
    parser.add_argument("--out", default=os.path.join(REPO, "precise", "vsop87_series.cpp"))
    parser.add_argument("--moments", type=int, default=400,
                        help="moments of the check against the complete series")
    args = parser.parse_args(argv)

    out = []
    tables = []
    notes = []
    for name, least, farthest, target in PLANETS:
        full, kept = [], []
        counts = []
        for variable in VARIABLES:
            series = read_series(args.vsop, name, variable)
            if variable == "R":
                budget = min(target / 10.0 * ARCSEC * least, RADIUS_BUDGET)
            else:
                budget = target / 10.0 * ARCSEC * least / farthest
            truncated = truncate(series, budget)
            full.append(series)
            kept.append(truncated)
            counts.append((sum(len(s) for s in series), sum(len(s) for s in truncated)))
        worst = largest_difference(full, kept, least, args.moments)
        notes.append("//   %-8s L %4d of %4d, B %4d of %4d, R %4d of %4d terms; "
                     "at most %.3f\" from the complete series (target %.1f\")"
                     % ((name.capitalize(),) + counts[0][::-1] + counts[1][::-1] + counts[2][::-1]
                        + (worst, target)))
        series_refs = []
        for v, variable in enumerate(VARIABLES):
            refs = []
            # Radians of L and B a millennium move the planet by r times them.
            budget = RATE_BUDGET / (farthest if variable != "R" else 1.0)
            for power, terms in enumerate(kept[v]):
                label = "%s_%s%d" % (name.upper(), variable, power)
                if terms:
                    terms, needed = rate_order(terms, budget)
                    out.append("constexpr Vsop87Term %s[] = {\n%s\n};" % (
                        label, "\n".join("    {%s, %s, %s}," % (number(a), number(b), number(c))
                                         for a, b, c in terms)))
                    refs.append("{%s, %d, %d}" % (label, len(terms), needed))
                else:
                    refs.append("{nullptr, 0, 0}")
            while len(refs) < 6:
                refs.append("{nullptr, 0, 0}")
            series_refs.append("{%s}" % ", ".join(refs))
        tables.append("    {{%s}}," % ",\n      ".join(series_refs))

    header = ["// Generated by tools/make_vsop87.py from the VSOP87B series of Bretagnon and",
              "// Francou (1988), as Debian's kstars-data ships them; do not edit.",
              "// Terms kept, and the largest difference from the complete series seen",
              "// from the Earth through 1900-2100:"] + notes
    write_table(args.out, header, "precise/vsop87_series.h",
                out, "const Vsop87Planet VSOP87_PLANETS[VSOP87_PLANET_COUNT]", tables)


if __name__ == "__main__":
    main()

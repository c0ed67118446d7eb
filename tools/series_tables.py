"""What the generators of the theory tables share (tools/make_vsop87.py,
tools/make_elp82b.py): the truncation of a series by the spread of its
dropped terms, and the writing of a generated C++ table."""
import math


def truncate(series, budget):
    """A series (a list by power of t of terms whose first item is the
    amplitude) without its smallest terms: they are left out while three times
    the root sum of squares of their amplitudes (the spread of a sum of terms
    of unrelated phases, t^n being at most 1) stays within the budget."""
    everything = sorted((abs(t[0]), power, index) for power, terms in enumerate(series)
                        for index, t in enumerate(terms))
    dropped, squares = set(), 0.0
    for amplitude, power, index in everything:
        if 3.0 * math.sqrt(squares + amplitude * amplitude) > budget:
            break
        squares += amplitude * amplitude
        dropped.add((power, index))
    return [[t for index, t in enumerate(terms) if (power, index) not in dropped]
            for power, terms in enumerate(series)]


def number(x):
    """A double as C++ reads it back exactly."""
    return repr(float(x))


def write_table(path, header, include, arrays, declaration, rows):
    """The generated file: its header comment lines, the include of its
    header, the arrays of terms in an anonymous namespace, and the table
    `declaration` = { rows }."""
    text = header + ["#include \"%s\"" % include, "", "namespace {", "", "\n\n".join(arrays), "",
                     "}  // namespace", "", "%s = {" % declaration, "\n".join(rows), "};", ""]
    with open(path, "w", encoding="ascii", newline="\n") as target:
        target.write("\n".join(text))

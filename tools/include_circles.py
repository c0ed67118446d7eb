"""Finds circles in the include graph of each library: a file with its
header is one node, and a node points to the nodes of the same library
whose headers it includes. Prints each circle found and exits 1 when a
library not named after --known has one.

    python3 tools/include_circles.py SOURCE_DIR LIBRARY... [--known LIBRARY...]
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/([A-Za-z0-9_]+)\.h"', re.M)


def graph(folder, library):
    nodes = {}
    for name in sorted(os.listdir(folder)):
        stem, ext = os.path.splitext(name)
        if ext not in (".cpp", ".h"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
            text = f.read()
        edges = nodes.setdefault(stem, set())
        for lib, header in INCLUDE.findall(text):
            if lib == library and header != stem:
                edges.add(header)
    return nodes


def circles(nodes):
    """Each strongly connected part of more than one node, sorted."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(nodes.get(v, ())):
            if w not in nodes:
                continue
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            part = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                part.append(w)
                if w == v:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    sys.setrecursionlimit(10000)
    for v in sorted(nodes):
        if v not in index:
            visit(v)
    return sorted(found)


def main(argv):
    known = []
    if "--known" in argv:
        at = argv.index("--known")
        argv, known = argv[:at], argv[at + 1:]
    source, libraries = argv[1], argv[2:]
    failed = False
    for library in libraries:
        for part in circles(graph(os.path.join(source, library), library)):
            waived = library in known
            print("%s: circle %s%s" % (library, ", ".join(part), " (known)" if waived else ""))
            failed = failed or not waived
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Generate the built-in font tables of the platform layer.

Reads the Debian console fonts (package console-data) and the Hershey fonts
(package hershey-fonts-data) and writes platform/font_8x8.cpp,
platform/font_8x16.cpp and platform/font_triplex.cpp. The output depends only
on the input files, so running it again gives the same tables.

  tools/make_fonts.py [--consolefonts DIR] [--hershey DIR] [--out DIR]

Fonts used:
  8 x 16 text screen font: default8x16.psf.gz, whose Unicode table must map
      every position to the code page 437 character of that position.
  8 x 8 graphics font: cp865-8x8.psf.gz. Code page 865 differs from code page
      437 in three positions (0x9B, 0x9D, 0xAF); their code page 437 glyphs
      (cent, yen, right guillemet) are taken from cp850-8x8.psf.gz, a font of
      the same design (every glyph the two code pages share is checked to be
      identical in both files).
  Stroked "triplex" font: rowmant.jhf (Hershey Roman triplex), one glyph a
      record for ASCII 32 upwards; ASCII 32..126 are kept.
"""
import argparse
import gzip
import os
import struct
import sys

# Code page 437 positions 0..31 and 127 are drawn as symbols on the PC.
CP437_LOW = ("\u0000\u263a\u263b\u2665\u2666\u2663\u2660\u2022\u25d8\u25cb\u25d9"
             "\u2642\u2640\u266a\u266b\u263c\u25ba\u25c4\u2195\u203c\u00b6\u00a7"
             "\u25ac\u21a8\u2191\u2193\u2192\u2190\u221f\u2194\u25b2\u25bc")


def cp437_char(code):
    if code < 32:
        return CP437_LOW[code]
    if code == 127:
        return "\u2302"
    return bytes([code]).decode("cp437")


def fail(message):
    sys.stderr.write("make_fonts: %s\n" % message)
    sys.exit(1)


def read_psf1(path, rows):
    """Returns (glyphs, unicode table or None) of a 256-glyph PSF1 font."""
    try:
        with gzip.open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        fail("cannot read %s: %s" % (path, e))
    if len(data) < 4 or data[0:2] != b"\x36\x04":
        fail("%s is not a PSF1 font" % path)
    mode, size = data[2], data[3]
    count = 512 if mode & 1 else 256
    if size != rows:
        fail("%s has %d rows a glyph, expected %d" % (path, size, rows))
    end = 4 + count * size
    if len(data) < end:
        fail("%s is truncated" % path)
    glyphs = [data[4 + i * size:4 + (i + 1) * size] for i in range(256)]
    table = None
    if mode & 2:
        table = []
        pos = end
        for _ in range(count):
            chars = []
            while True:
                if pos + 2 > len(data):
                    fail("%s: truncated Unicode table" % path)
                (u,) = struct.unpack("<H", data[pos:pos + 2])
                pos += 2
                if u == 0xFFFF:
                    break
                chars.append(u)
            table.append(chars)
    return glyphs, table


def font_8x16(folder):
    path = os.path.join(folder, "default8x16.psf.gz")
    glyphs, table = read_psf1(path, 16)
    if table is None:
        fail("%s has no Unicode table to check its order" % path)
    for code in range(1, 256):
        if ord(cp437_char(code)) not in table[code]:
            fail("%s: position %d is not the code page 437 character" % (path, code))
    if any(glyphs[0]):
        fail("%s: glyph 0 is not blank" % path)
    return glyphs, path


def font_8x8(folder):
    base_path = os.path.join(folder, "cp865-8x8.psf.gz")
    extra_path = os.path.join(folder, "cp850-8x8.psf.gz")
    base, _ = read_psf1(base_path, 8)
    extra, _ = read_psf1(extra_path, 8)

    def cp850_position(ch):
        try:
            return ch.encode("cp850")[0]
        except UnicodeEncodeError:
            return None

    # Same design: every character both fonts hold must have the same glyph.
    for code in range(256):
        ch = cp437_char(code)
        if code >= 128 and bytes([code]).decode("cp865") != ch:
            continue
        other = code if code < 128 else cp850_position(ch)
        if other is not None and base[code] != extra[other]:
            fail("%s and %s differ at %d" % (base_path, extra_path, code))

    glyphs = list(base)
    for code in range(128, 256):
        ch = cp437_char(code)
        if bytes([code]).decode("cp865") == ch:
            continue
        other = cp850_position(ch)
        if other is None:
            fail("no 8 x 8 glyph for code page 437 position %d" % code)
        glyphs[code] = extra[other]
    return glyphs, [base_path, extra_path]


def read_hershey(path):
    """Returns a list of (left, right, points) of the glyphs in file order;
    a point None lifts the pen."""
    try:
        with open(path, "r", encoding="ascii") as f:
            lines = f.read().split("\n")
    except OSError as e:
        fail("cannot read %s: %s" % (path, e))
    glyphs = []
    i = 0
    while i < len(lines):
        line = lines[i].rstrip("\r")
        i += 1
        if not line.strip():
            continue
        try:
            count = int(line[5:8])
        except ValueError:
            fail("%s: bad glyph record %r" % (path, line[:8]))
        body = line[8:]
        while len(body) < 2 * count and i < len(lines):
            body += lines[i].rstrip("\r")
            i += 1
        if len(body) < 2 * count:
            fail("%s: truncated glyph record" % path)
        pairs = [(body[2 * k], body[2 * k + 1]) for k in range(count)]
        left = ord(pairs[0][0]) - ord("R")
        right = ord(pairs[0][1]) - ord("R")
        points = []
        for a, b in pairs[1:]:
            if a == " " and b == "R":
                points.append(None)
            else:
                points.append((ord(a) - ord("R"), ord(b) - ord("R")))
        xs = [pt[0] for pt in points if pt is not None]
        if right <= left and xs:
            # The triplex capital J is recorded with no width at all; give it
            # the two units of side bearing the other capitals have.
            left, right = min(xs) - 2, max(xs) + 2
        glyphs.append((left, right, points))
    return glyphs


def hex_rows(rows):
    return ", ".join("0x%02x" % b for b in rows)


def glyph_comment(code):
    # Quoted, so that a backslash never ends the comment line.
    if code == 0:
        return ""
    return " '%s'" % cp437_char(code)


HEADER = ("// Generated by tools/make_fonts.py from %s\n"
          "// (Debian package %s). Do not edit by hand.\n")


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def bitmap_source(name, rows, glyphs, sources, package):
    out = [HEADER % (", ".join(os.path.basename(s) for s in sources), package)]
    out.append('#include "platform/fonts.h"\n\nnamespace pc {\n\n')
    out.append("const uint8_t %s[256][%d] = {\n" % (name, rows))
    for code in range(256):
        out.append("    {%s},  // %3d%s\n" % (hex_rows(glyphs[code]), code, glyph_comment(code)))
    out.append("};\n\n}  // namespace pc\n")
    return "".join(out)


def triplex_source(glyphs, source):
    if len(glyphs) < 95:
        fail("%s holds %d glyphs, expected ASCII 32..126" % (source, len(glyphs)))
    glyphs = glyphs[:95]
    h = glyphs[ord("H") - 32][2]
    ys = [p[1] for p in h if p is not None]
    cap_top, baseline = min(ys), max(ys)
    descent = max(p[1] for g in glyphs for p in g[2] if p is not None) - baseline
    out = [HEADER % (os.path.basename(source), "hershey-fonts-data")]
    out.append("// Hershey Roman triplex: ASCII 32..126. The Hershey Fonts were originally\n"
               "// created by Dr. A. V. Hershey while working at the U. S. National Bureau\n"
               "// of Standards. The format of the font data in this distribution was\n"
               "// originally created by James Hurt, Cognition, Inc., 900 Technology Park\n"
               "// Drive, Billerica, MA 01821.\n")
    out.append('#include "platform/fonts.h"\n\nnamespace pc {\n\n')
    out.append("const int TRIPLEX_CAP_TOP = %d;\n" % cap_top)
    out.append("const int TRIPLEX_BASELINE = %d;\n" % baseline)
    out.append("const int TRIPLEX_DESCENT = %d;\n\n" % descent)
    out.append("const StrokePoint TRIPLEX_POINTS[] = {\n")
    table = []
    first = 0
    for k, (left, right, points) in enumerate(glyphs):
        items = []
        for p in points:
            if p is None:
                items.append("{-128, 0}")
            else:
                if not (-127 <= p[0] <= 127 and -128 <= p[1] <= 127):
                    fail("%s: coordinate out of range" % source)
                items.append("{%d, %d}" % p)
        table.append((left, right, first, len(points)))
        first += len(points)
        out.append("    // %r\n" % chr(32 + k))
        for j in range(0, len(items), 10):
            out.append("    %s,\n" % ", ".join(items[j:j + 10]))
    if first == 0:
        out.append("    {-128, 0},\n")
    out.append("};\n\n")
    out.append("const StrokeGlyph TRIPLEX_GLYPHS[TRIPLEX_GLYPH_COUNT] = {\n")
    for k, (left, right, start, count) in enumerate(table):
        out.append("    {%d, %d, %d, %d},  // %r\n" % (left, right, start, count, chr(32 + k)))
    out.append("};\n\n}  // namespace pc\n")
    return "".join(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description="Generate the platform font tables.")
    ap.add_argument("--consolefonts", default="/usr/share/consolefonts")
    ap.add_argument("--hershey", default="/usr/share/hershey-fonts")
    ap.add_argument("--out", default=os.path.join(os.path.dirname(here), "platform"))
    args = ap.parse_args()

    g16, src16 = font_8x16(args.consolefonts)
    g8, src8 = font_8x8(args.consolefonts)
    hpath = os.path.join(args.hershey, "rowmant.jhf")
    triplex = read_hershey(hpath)

    write(os.path.join(args.out, "font_8x16.cpp"),
          bitmap_source("FONT_8X16", 16, g16, [src16], "console-data"))
    write(os.path.join(args.out, "font_8x8.cpp"),
          bitmap_source("FONT_8X8", 8, g8, src8, "console-data"))
    write(os.path.join(args.out, "font_triplex.cpp"), triplex_source(triplex, hpath))


if __name__ == "__main__":
    main()

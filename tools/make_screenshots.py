#!/usr/bin/env python3
"""Makes the README's pictures in docs/ from headless runs of telura: the main
menu (a text screen, drawn here with the program's own 8x16 font and colours),
a sky display and the Solar Orbits display (graphics dumps, as they are), and
a time-lapse of the inner planets (the program's own animated picture, as its
`record` line writes it).

    python3 tools/make_screenshots.py [--binary build/telura] [--out docs]

Python 3, standard library only. The clock is frozen and the observer is the
default one, so the same program gives the same pictures."""
import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CLOCK = "2024-08-12 22:30:00"

# Each picture: its file, the input script that reaches it (ending on a dump
# named "shot") and whether it is a text screen.
PICTURES = [
    ("main-menu.png", "wait\ndump shot\nkey esc\nkey y\n", True),
    ("sky-horizon.png", "key 1\nframes 3\ndump shot\nkey esc\nkey esc\nkey y\n", False),
    # Stepping by 2 days a frame with trails on: the orbits drawn by the planets.
    ("solar-orbits.png", "key tab\nkey enter\ntype 4\nkey enter\ntype 2\nkey enter\nkey esc\n"
     "key tab\nkey tab\nkey tab\nkey tab\nkey enter\n"
     "key 4\nkey esc\nframes 200\ndump shot\nkey esc\nkey esc\nkey y\n", False),
]

# Each animated picture: its file, the frames a second, and the script that
# records it (into "film.gif").
ZOOM_TO_2_AU = "key" + " +" * 19 + "\n"
FILMS = [
    # A day a frame with trails on, zoomed in to 2 AU: Mercury, Venus and the
    # Earth go round, Mars comes in at the edge.
    ("solar-orbits-time-lapse.gif", 20,
     "key tab\nkey enter\ntype 4\nkey enter\ntype 1\nkey enter\nkey esc\n"
     "key tab\nkey tab\nkey tab\nkey tab\nkey enter\n"
     "key 4\nkey esc\nframes 2\n" + ZOOM_TO_2_AU + "frames 25\n"
     "record film.gif\nframes 240\nrecord stop\nkey esc\nkey esc\nkey y\n"),
]


def read_font():
    """FONT_8X16 of the platform's generated font table."""
    with open(os.path.join(TOP, "platform", "font_8x16.cpp"), encoding="utf-8") as f:
        rows = re.findall(r"^\s*\{((?:0x[0-9a-f]{2},?\s*){16})\}", f.read(), re.M)
    assert len(rows) == 256, "font table not found"
    return [[int(b, 16) for b in re.findall(r"0x([0-9a-f]{2})", r)] for r in rows]


def read_palette():
    """The 16 text colours (EGA_PALETTE, 6-bit DAC values) as 8-bit RGB."""
    with open(os.path.join(TOP, "platform", "screen.cpp"), encoding="utf-8") as f:
        body = re.search(r"EGA_PALETTE\[16\]\[3\] = \{(.*?)\};", f.read(), re.S).group(1)
    values = [tuple(int(v) * 255 // 63 for v in t) for t in re.findall(r"\{(\d+), (\d+), (\d+)\}", body)]
    assert len(values) == 16, "palette not found"
    return values


def cp437_table():
    """Unicode character -> code page 437 byte, from the platform's table."""
    with open(os.path.join(TOP, "platform", "cp437.cpp"), encoding="utf-8") as f:
        text = f.read()
    body = re.search(r"CP437_TO_UNICODE\[256\] = \{(.*?)\};", text, re.S).group(1)
    codes = [int(v, 16) for v in re.findall(r"0x([0-9A-Fa-f]+)", body)]
    assert len(codes) == 256, "code page table not found"
    table = {chr(c): i for i, c in enumerate(codes)}
    table[" "] = 32
    return table


def write_png(path, width, height, rgb_rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + bytes(row) for row in rgb_rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def render_text_dump(base, out):
    """NAME.txt and NAME.attr as the window shows them (blinking text shown)."""
    write_png(out, 640, 400, text_dump_rows(base))


def text_dump_rows(base):
    """The 400 rows of 640 RGB pixels of the text dump NAME.txt, NAME.attr."""
    font, palette, cp437 = read_font(), read_palette(), cp437_table()
    with open(base + ".txt", encoding="utf-8") as f:
        lines = f.read().split("\n")[:25]
    with open(base + ".attr") as f:
        attrs = [[int(r[i:i + 2], 16) for i in range(0, 160, 2)] for r in f.read().split("\n")[:25]]
    rows = []
    for row in range(25):
        chars = [cp437.get(c, 63) for c in lines[row]]
        for y in range(16):
            line = bytearray()
            for col in range(80):
                attr = attrs[row][col]
                fg, bg = palette[attr & 15], palette[(attr >> 4) & 7]
                bits = font[chars[col]][y]
                for x in range(8):
                    line += bytes(fg if bits & (0x80 >> x) else bg)
            rows.append(line)
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=os.path.join(TOP, "build", "telura"))
    parser.add_argument("--out", default=os.path.join(TOP, "docs"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="telura-shots-")
    # Only the catalogue files: a setup file lying in data/ must not change the pictures.
    catalogue = os.path.join(work, "data")
    os.makedirs(catalogue)
    for name in ("starfile", "cometfil"):
        shutil.copy(os.path.join(TOP, "data", name), catalogue)
    def run(name, script, **extra):
        script_path = os.path.join(work, "script")
        with open(script_path, "w") as f:
            f.write(script)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith("TELURA") and k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update(TELURA_VIDEO="headless", TELURA_INPUT=script_path, TELURA_SCREENS=work,
                   TELURA=catalogue + "/", TELURA_CLOCK=CLOCK,
                   XDG_CONFIG_HOME=os.path.join(work, "config"), **extra)
        r = subprocess.run([args.binary, "-s"], env=env, cwd=work, capture_output=True,
                           timeout=300)
        if r.returncode != 0:
            sys.exit("telura ended with status %d for %s: %s" % (r.returncode, name, r.stderr.decode()))

    try:
        for name, script, text in PICTURES:
            run(name, script)
            out = os.path.join(args.out, name)
            if text:
                render_text_dump(os.path.join(work, "shot"), out)
            else:
                shutil.copyfile(os.path.join(work, "shot.png"), out)
            print(out)
        for name, fps, script in FILMS:
            run(name, script, TELURA_FPS=str(fps))
            out = os.path.join(args.out, name)
            shutil.copyfile(os.path.join(work, "film.gif"), out)
            print(out)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

"""The occultation of Regulus by Venus on 1 October 2044, seen from Barnaul
(53.36 N, 83.76 E) at 22:00 UT, on the Sky Map zoomed in as far as it goes:
in the precise mode Venus's symbol stands on Regulus and both information
panels give the reference places; the classical mode and the star file's own
place of Regulus put Venus beside it.

The reference: JPL's DE405 for Venus and ERFA's reduction of Regulus's
Hipparcos place (ESA 1997: 10h 08m 22.31s +11 58' 01.9" J2000, proper motion
-249.40 and +4.91 mas a year, parallax 42.09 mas), both apparent and
topocentric for Barnaul by tools/precise_reference.py: at 22:00 UT Venus at
10h 10m 44.70s +11 44' 53.6", Regulus at 10h 10m 44.45s +11 44' 55.1", 4.0"
apart, closest about then (Venus's disc is 15" across); to the panels'
minutes, both 10h 11m +11 45'."""
import os
import re
import unittest

import telura_run as t

MAX_X, MAX_Y = 639, 479
MARGIN = int(MAX_X * 0.12)
CENTRE = ((MAX_X - 2 * MARGIN) // 2 + MARGIN, (MAX_Y - 40) // 2 + 10)
VENUS_COLOUR, PANEL_TEXT = 13, 11
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# The defaults, for Barnaul (longitude positive west) in the zone of GMT.
SETUP = ["occultation", "1", "-83.760", "53.360", "0", "180.000", "45.000", "0", "1", "1", "0",
         "1.750", "3.100", "4.200"] + ["1"] * 11 + ["5", "0", "0", "0", "6", "30", "1"]
CLOCK = "2044-10-01 22:00:00"

# The Sky Map recentred on the object found, then zoomed in to its limit
# (half a degree high: 3.6" a pixel).
ZOOMED = ("key 3\nframes 2\nkey f\nwait\ntype {name}\nkey enter\nwait\nkey y\nwait\nkey y\n"
          "frames 2\nkey esc\nframes 1\n" + "key +\nframes 2\n" * 40 + "dump map\n")
# Then the object found again and picked: its information panel; any key
# closes it, Esc leaves pick mode.
PANEL = ("key f\nwait\ntype {name}\nkey enter\nwait\nkey y\nwait\nkey enter\nwait\ndump panel\n"
         "key x\nwait\nkey esc\nframes 1\n")
LEAVE = "key esc\nwait\nkey esc\nkey y\n"


def glyphs():
    """The 8x8 font's printable glyphs by their bit rows."""
    with open(os.path.join(SOURCE, "platform", "font_8x8.cpp"), encoding="utf-8") as f:
        text = f.read()
    found = {}
    for code, row in enumerate(re.findall(r"\{(0x[0-9a-f]{2}(?:, 0x[0-9a-f]{2}){7})\}", text)):
        bits = tuple(int(v, 16) for v in row.split(", "))
        if any(bits) and (32 < code < 127 or code == 248):
            found.setdefault(bits, "\u00b0" if code == 248 else chr(code))
    return found


def panel_lines(rows, font, width=MAX_X + 1, height=130):
    """The text of the information panel (at the top, left or right, away
    from the cursor), line by line."""
    lines = []
    for y in range(height - 7):
        text, x, last = "", 0, None
        while x < width - 7:
            bits = tuple(sum(1 << (7 - i) for i in range(8) if rows[y + j][x + i] == PANEL_TEXT)
                         for j in range(8))
            if bits in font:
                if last is not None:
                    text += " " * ((x - last) // 8 - 1)
                text += font[bits]
                last = x
                x += 8
            else:
                x += 1
        if text:
            lines.append(text)
    return lines


def symbol_centre(rows, colour):
    """The middle of the pixels of one colour inside the map."""
    points = [(x, y) for y in range(11, MAX_Y - 31) for x in range(MARGIN + 1, MAX_X - MARGIN)
              if rows[y][x] == colour]
    assert points, "no symbol of colour %d" % colour
    return (sum(x for x, _ in points) / len(points), sum(y for _, y in points) / len(points))


def run(script, args=(), files=None, venus=True):
    lines = list(SETUP)
    lines[17] = "1" if venus else "0"   # the 18th line: Venus shown
    setup = {"telura.mnu": "".join(line + "\r\n" for line in lines)}
    setup.update(files or {})
    r = t.run(script, ["-s", "-n", *args], clock=CLOCK, files=setup)
    return r


class Occultation(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(os.path.join(t.DATA, "starprec")) as f:
            cls.starprec = f.read()
        cls.font = glyphs()

    def test_venus_stands_on_regulus_in_the_precise_mode(self):
        script = ZOOMED.format(name="regulus") + LEAVE
        precise = run(script, ["--precise"], {"starprec": self.starprec})
        star_file_place = run(script, ["--precise"])
        classical = run(script)
        for r in (precise, star_file_place, classical):
            self.assertEqual(r.status, 0, r.stderr)
        # Regulus, found, is at the middle of the map; Venus 4" (a pixel) off
        # it, 31" with Regulus where the star file puts it, 85" in the
        # classical mode.
        x, y = symbol_centre(precise.png("map")[3], VENUS_COLOUR)
        self.assertLessEqual(abs(x - CENTRE[0]), 1.5)
        self.assertLessEqual(abs(y - CENTRE[1]), 1.5)
        for r in (star_file_place, classical):
            x, y = symbol_centre(r.png("map")[3], VENUS_COLOUR)
            self.assertGreater(abs(x - CENTRE[0]) + abs(y - CENTRE[1]), 5)

    def test_both_panels_give_the_reference_places(self):
        files = {"starprec": self.starprec}
        # Each alone where the other stands: Venus turned off, and the stars
        # brighter than magnitude 2 not loaded.
        regulus = run(ZOOMED.format(name="regulus") + PANEL.format(name="regulus") + LEAVE,
                      ["--precise"], files, venus=False)
        venus = run(ZOOMED.format(name="venus") + PANEL.format(name="venus") + LEAVE,
                    ["--precise", "-l2.0"], files)
        for r, name in ((regulus, "Name: Regulus"), (venus, "Venus")):
            self.assertEqual(r.status, 0, r.stderr)
            lines = panel_lines(r.png("panel")[3], self.font)
            self.assertTrue(any(name in line for line in lines), lines)
            # The panel's precision: a minute of time, a minute of arc.
            place = [line for line in lines if line.startswith("Ra:")]
            self.assertEqual(len(place), 1, lines)
            self.assertRegex(place[0], r"^Ra:10h 11m +Dec:\+11\u00b0 45'$")


if __name__ == "__main__":
    unittest.main()

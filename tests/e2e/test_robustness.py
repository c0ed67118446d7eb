"""Odd input that once broke a run: comet lines whose elements give no orbit
(no numbers, finite but extreme ones, no semi-major axis), and a comet whose
perihelion lies beyond the calendar's years."""
import re
import unittest

import telura_run as t

GOOD = "H 1992.5 0.5 111.8 58.1 30.0 zeroo\n"
# Each of these gives a position that is no number at all.
NO_ORBIT = [
    "H 1992.5 0 111.8 58.1 30.0 zero\n",                       # perihelion distance 0
    "H 1992.5 -0.5 111.8 58.1 30.0 zero\n",                    # below 0
    "P 1986.11 170.0 58.15 0 17.94 0.967 162.24 zero\n",       # period 0
    "P 1986.11 170.0 58.15 76.0 17.94 -1 162.24 zero\n",       # eccentricity below 0
    "H 1992.5 nan 111.8 58.1 30.0 zero\n",                     # numbers that are none
    "P 1986.11 170.0 inf 76.0 17.94 0.967 162.24 zero\n",
    # Finite but extreme elements, and a semi-major axis of 0 or less (or
    # hexadecimal text that would read as 0).
    "P 1e308 170.0 58.15 76.0 17.94 0.967 162.24 zero\n",
    "H -1e308 0.5 111.8 58.1 30.0 zero\n",
    "P 1986.11 170.0 58.15 1e-308 17.94 0.967 162.24 zero\n",
    "H 1992.5 1e-308 111.8 58.1 30.0 zero\n",
    "P 1986.11 170.0 58.15 1e308 1e308 0.5 162.24 zero\n",
    "P 1986.11 170.0 58.15 76.0 0 0.5 162.24 zero\n",
    "P 1986.11 170.0 58.15 76.0 0x1p-10740 0.5 162.24 zero\n",
]

# Find "zero*" on the Sky Map, take the first offer and let the map move to
# it, then read the window back from the Map Bounds form.
FIND_THEN_MAP_BOUNDS = """wait
key 3
frames 2
key f
wait
type zero*
key enter
wait
key y
wait
key y
wait
key esc
frames 2
key esc
wait
key left left left
key enter
wait
dump bounds
key esc
wait
key esc
key y
"""

PROGRAM_INFO = "wait\nkey i\nwait\ndump info\nkey esc\nwait\nkey esc\nkey y\n"


class CometsWithoutAnOrbit(unittest.TestCase):
    def test_are_left_out_of_the_comet_list(self):
        r = t.run(PROGRAM_INFO, ["-s"], files={"cometfil": "".join(NO_ORBIT) + GOOD})
        self.assertEqual(r.status, 0, r.stderr)
        info = "\n".join(r.text("info"))
        self.assertRegex(info, r"Comets Loaded\s+:1\b")

    def test_finding_one_leaves_the_sky_map_window_in_range(self):
        for line in NO_ORBIT:
            with self.subTest(line=line):
                r = t.run(FIND_THEN_MAP_BOUNDS, ["-s"], files={"cometfil": line + GOOD})
                self.assertEqual(r.status, 0, r.stderr)
                form = "\n".join(r.text("bounds"))
                ra = re.search(r"Center Right Asc\s+:(\d\d)h (\d\d)m", form)
                dec = re.search(r"Center Declination :([+-])(\d\d)d (\d\d)m", form)
                width = re.search(r"Window Width\s+:(\d\d)h (\d\d)m", form)
                self.assertTrue(ra and dec and width, form)
                self.assertLess(int(ra.group(1)), 24)
                self.assertLessEqual(int(dec.group(2)), 90)
                self.assertEqual(width.groups(), ("06", "30"))   # recentring keeps the width


class ACometBeyondTheCalendar(unittest.TestCase):
    def test_is_drawn_and_offered_without_fault(self):
        far = "P 1e20 170.0 58.15 76.0 17.94 0.967 162.24 zerofar\n"
        r = t.run(FIND_THEN_MAP_BOUNDS, ["-s"], files={"cometfil": far + GOOD})
        self.assertEqual(r.status, 0, r.stderr)
        self.assertNotIn("runtime error", r.stderr)
        form = "\n".join(r.text("bounds"))
        self.assertRegex(form, r"Center Right Asc\s+:\d\dh \d\dm")


if __name__ == "__main__":
    unittest.main()

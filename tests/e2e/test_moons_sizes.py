"""The Jupiter's Moons display (main menu key 5) and the Object Sizes display
(key 6), run headless on the 640 x 480 screen and checked in their dumps."""
import math
import os
import tempfile
import unittest

import telura_run as t

QUIT = "key esc\nkey y\n"
W, H = 639, 479                      # largest pixel coordinates
CX, CY = W // 2, H // 2
DJ = 143800.0
MOONS = [  # orbit factor, period, angle at the epoch, colour
    (5.5, 1.76986049, 0.8533, 13),
    (9.0, 3.55409417, -1.4482, 10),
    (14.25, 7.16638722, 5.2447, 3),
    (25.0, 16.75355227, 1.3642, 12),
]
EPOCH = 1461.0                       # 0:00 on day 0 of January 1984
# The frozen clock, 4 July 1992 20:30 daylight time at zone 6, is GMT 5 July 01:30.
MOMENT = 4570.0625


def moon_point(moon, day, tilt, width=50 * DJ):
    r, period, angle, _ = MOONS[moon]
    j = W * DJ / width
    u = 2 * math.pi / period * (day - EPOCH) + angle
    return int(math.sin(u) * r * j) + CX, int(int(math.cos(u) * r * j) * tilt) + CY


def diamond_edges(x, y, r=3):
    """The pixels of an exclusive-or diamond of half-size r that stay lit: its
    corners are drawn twice and so cancel."""
    points = set()
    for i in range(1, r):
        points |= {(x - r + i, y - i), (x + i, y - r + i), (x + r - i, y + i), (x - i, y + r - i)}
    return sorted(points)


def box(rows, colour, x0=0, y0=0, x1=W, y1=H):
    """Bounding box (left, top, right, bottom) of the pixels of a colour."""
    xs, ys = [], []
    for y in range(y0, y1 + 1):
        row = rows[y]
        for x in range(x0, x1 + 1):
            if row[x] == colour:
                xs.append(x)
                ys.append(y)
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


class JupiterMoons(unittest.TestCase):
    def assert_moons_at(self, rows, day, tilt, label):
        for moon, (_, _, _, colour) in enumerate(MOONS):
            x, y = moon_point(moon, day, tilt)
            # Where a moon crosses its grey orbit path the exclusive or gives colour ^ 8.
            lit = [p for p in diamond_edges(x, y) if rows[p[1]][p[0]] in (colour, colour ^ 8)]
            self.assertGreaterEqual(len(lit), 6, f"{label}: moon {moon} at {x},{y}")
            self.assertNotIn(rows[y][x], (colour, colour ^ 8), f"{label}: moon {moon} centre")

    def assert_no_moon_at(self, rows, point, colour, label):
        lit = [p for p in diamond_edges(*point) if rows[p[1]][p[0]] in (colour, colour ^ 8)]
        self.assertLessEqual(len(lit), 1, f"{label}: a moon left at {point}")

    def test_picture_tilt_and_the_view_kept_for_the_next_use(self):
        r = t.run("key 5\nframes 2\ndump moons\nkey up\nframes 1\ndump up\n"
                  "key down\nkey down\nkey down\nkey down\nkey down\nframes 1\ndump flat\nkey esc\n"
                  "key 5\nframes 1\ndump again\nkey up\nkey up\nkey up\nkey up\nkey up\n"
                  "frames 1\ndump restored\nkey esc\n" + QUIT, ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(r.trace.count("graphics 640x480x16 640 x 480 VGA"), 3)
        _, _, _, rows = r.png("moons")

        # Jupiter: a filled disc of radius trunc(12.78 / 2) in colour 9.
        for x, y in [(CX, CY), (CX - 6, CY), (CX + 6, CY), (CX, CY - 6), (CX + 3, CY + 3)]:
            self.assertEqual(rows[y][x], 9, (x, y))
        self.assertEqual(box(rows, 9, CX - 20, CY - 20, CX + 20, CY + 20),
                         (CX - 6, CY - 6, CX + 6, CY + 6))
        # Orbit paths in colour 8: Io's ellipse 70 x 14, Callisto's 319 x 63 pixels.
        for x, y in [(CX + 70, CY), (CX - 70, CY), (CX, CY - 14), (CX, CY - 63), (CX - 319, CY)]:
            self.assertEqual(rows[y][x], 8, (x, y))
        self.assert_moons_at(rows, MOMENT, 0.2, "tilt 18")

        # The legend: each name in its moon's colour beside a circle of radius 4.
        for colour, (x0, x1), row in [(13, (0, 60), 32), (10, (560, W), 32), (3, (0, 120), 455),
                                      (12, (520, W), 455)]:
            self.assertIsNotNone(box(rows, colour, x0, row, x1, row + 7), colour)
        for cx, cy, colour in [(5, 36, 13), (W - 5, 36, 10), (5, 459, 3), (W - 5, 459, 12)]:
            self.assertEqual(rows[cy][cx - 4], colour)
            self.assertEqual(rows[cy][cx], 0)
        # Labels, date line and update status in colour 8 at the edges, 8 pixels a character.
        zoom = box(rows, 8, 0, 0, 150, 9)           # "7.190E+6 Km"
        self.assertAlmostEqual(zoom[0], 1, delta=2)
        self.assertEqual(zoom[1], 1)
        self.assertAlmostEqual(zoom[2] - zoom[0], 11 * 8, delta=8)
        tilt = box(rows, 8, 500, 0, W, 9)           # "Tilt:18°"
        self.assertAlmostEqual(tilt[2], W, delta=5)
        self.assertAlmostEqual(tilt[2] - tilt[0], 8 * 8, delta=8)
        date = box(rows, 8, 150, 0, 490, 9)         # " 7/04/1992  20:30:00 DST"
        self.assertEqual(date[1], 0)
        self.assertAlmostEqual((date[0] + date[2]) / 2, CX, delta=6)
        self.assertAlmostEqual(date[2] - date[0], 23 * 8, delta=8)
        status = box(rows, 8, 0, H - 12, W, H)      # "Updating: Real Time"
        self.assertAlmostEqual(status[3], H, delta=2)
        self.assertAlmostEqual((status[0] + status[2]) / 2, CX, delta=6)
        self.assertAlmostEqual(status[2] - status[0], 19 * 8, delta=8)

        # Up: the orbits and the moons at tilt 0.25.
        _, _, _, up = r.png("up")
        self.assertEqual(up[CY - 79][CX], 8)
        self.assertEqual(up[CY - 63][CX], 0)
        self.assert_moons_at(up, MOMENT, 0.25, "tilt 22")
        self.assertNotEqual([row[570:] for row in up[:9]], [row[570:] for row in rows[:9]])

        # Down five times from 0.25: tilt 0, the orbit paths become one line.
        _, _, _, flat = r.png("flat")
        self.assertTrue(all(flat[CY][x] in (8, 9) or abs(x - CX) <= 6 for x in range(0, W)))
        self.assertEqual(box(flat, 8, 0, 20, W, H - 30)[1::2], (CY, CY))
        self.assertAlmostEqual(box(flat, 8, 500, 0, W, 9)[0], W - 7 * 8, delta=2)   # "Tilt:0°"

        # The next use keeps the tilt; up five times brings back 0.25.
        _, _, _, again = r.png("again")
        self.assertEqual(box(again, 8, 0, 20, W, H - 30)[1::2], (CY, CY))
        _, _, _, restored = r.png("restored")
        self.assertEqual(restored[CY - 79][CX], 8)
        self.assert_moons_at(restored, MOMENT, 0.25, "restored")

    def test_stepped_time_moves_the_moons(self):
        time_form = "key tab\nkey enter\ntype 3\nkey esc\n"      # Update Mode 3: one hour a step
        r = t.run(time_form + "key 5\nframes 1\ndump first\nframes 1\ndump second\nkey esc\n"
                  + QUIT, ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        _, _, _, first = r.png("first")
        _, _, _, second = r.png("second")
        self.assert_moons_at(first, MOMENT, 0.2, "first frame")
        self.assert_moons_at(second, MOMENT + 1 / 24, 0.2, "an hour later")
        for moon, (_, _, _, colour) in enumerate(MOONS):
            before, after = moon_point(moon, MOMENT, 0.2), moon_point(moon, MOMENT + 1 / 24, 0.2)
            if abs(before[0] - after[0]) + abs(before[1] - after[1]) >= 6:
                self.assert_no_moon_at(second, before, colour, "erased")
        status = box(second, 8, 0, H - 12, W, H)    # "Updating: 1 Hour"
        self.assertAlmostEqual(status[2] - status[0], 16 * 8, delta=8)

    def test_trails_leave_the_old_moons_and_a_zoom_wipes_them(self):
        time_form = "key tab\nkey enter\ntype 3\nkey esc\n"
        r = t.run(time_form + "key 5\nkey t\nframes 3\ndump trails\nkey +\nframes 1\ndump zoomed\n"
                  "key r\nkey esc\n" + QUIT, ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        _, _, _, trails = r.png("trails")
        for step in range(3):
            x, y = moon_point(0, MOMENT + step / 24, 0.2)
            self.assertEqual(trails[y][x - 3], 13, f"Io after {step} hours")   # plain diamonds
        # The first date line stays at the left, the running one at the right.
        self.assertIsNotNone(box(trails, 8, 100, 0, 290, 9))
        self.assertIsNotNone(box(trails, 8, 340, 0, 560, 9))
        _, _, _, zoomed = r.png("zoomed")
        x, y = moon_point(0, MOMENT, 0.2)
        self.assertNotEqual(zoomed[y][x - 3], 13)
        # Width times 0.9: Jupiter 14.2 pixels across.
        self.assertEqual(box(zoomed, 9, CX - 20, CY - 20, CX + 20, CY + 20),
                         (CX - 7, CY - 7, CX + 7, CY + 7))
        x, y = moon_point(0, MOMENT + 4 / 24, 0.2, width=45 * DJ)
        self.assertEqual(zoomed[y][x - 3], 13)


    def test_a_moon_at_the_left_edge_is_erased_when_it_moves_on(self):
        # Zoomed in once, Callisto's orbit reaches past the left edge; eleven
        # hours on it stands at x = -1 with the right half of its diamond on
        # the screen, and that half must go when it moves on.
        width = 45 * DJ
        first = next(k for k in range(100) if moon_point(3, MOMENT + k / 24, 0.2, width)[0] == -1)
        self.assertEqual(first, 11)
        time_form = "key tab\nkey enter\ntype 3\nkey esc\n"      # one hour a step
        r = t.run(time_form + "key 5\nkey +\nframes 50\ndump later\nkey esc\n" + QUIT, ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        _, _, _, rows = r.png("later")
        self.assertGreater(moon_point(3, MOMENT + 45 / 24, 0.2, width)[0], 100)
        # Callisto's colour, or that colour over its grey orbit path.
        left = [(x, y) for y in range(CY - 100, CY + 100) for x in range(0, 4)
                if rows[y][x] in (12, 12 ^ 8)]
        self.assertEqual(left, [])

    def test_printing_and_the_mouse_buttons(self):
        printer = os.path.join(tempfile.mkdtemp(prefix="telura-printer-"), "lpt1")
        r = t.run("key 5\nframes 1\nkey l\nframes 1\ndump printed\nclick L\nframes 1\n"
                  "dump clicked\nchord LR\nwait\n" + QUIT, ["-s"], env={"TELURA_PRINTER": printer})
        self.assertEqual(r.status, 0, r.stderr)
        prints = [line for line in r.trace if line.startswith("print ")]
        self.assertEqual(len(prints), 1)
        with open(printer, "rb") as f:
            job = f.read()
        self.assertEqual(len(job), int(prints[0].split()[1]))
        self.assertIn(bytes([27, 76, 192, 3]), job)          # 960 printer columns a strike
        self.assertEqual(job[-1], 12)
        self.assert_moons_at(r.png("printed")[3], MOMENT, 0.2, "after printing")
        _, _, _, clicked = r.png("clicked")                   # left button: tilt up
        self.assertEqual(clicked[CY - 79][CX], 8)
        self.assert_moons_at(clicked, MOMENT, 0.25, "left button")


class ObjectSizes(unittest.TestCase):
    XA, XB = W // 4, (2 * W + W) // 4

    def run_sizes(self, form_keys, name="sizes"):
        r = t.run("key 6\n" + form_keys + "wait\ndump " + name + "\nkey x\nwait\ndump menu\n"
                  + QUIT, ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        self.assertIn("T E L U R A", "\n".join(r.text("menu")))   # any key went back
        return r.png(name)[3]

    def test_earth_and_moon_from_the_unchanged_form(self):
        rows = self.run_sizes("key esc\n")
        # Radii: 299.5 / 2 = 149 for the Earth, 299.5 / 12756 / 2 * 3000 = 35 for the Moon.
        earth = box(rows, 9, 0, 20, CX, CY + 155)
        moon = box(rows, 14, CX, 20, W, CY + 155)
        self.assertEqual(earth, (self.XA - 149, CY - 149, self.XA + 149, CY + 149))
        self.assertEqual(moon, (self.XB - 35, CY - 35, self.XB + 35, CY + 35))
        self.assertAlmostEqual((earth[2] - earth[0]) / (moon[2] - moon[0]), 12756 / 3000,
                               delta=0.03)
        self.assertEqual(rows[CY][self.XA], 9)      # filled
        self.assertEqual(rows[CY][self.XB], 14)
        # "7,909 Miles", "Diameter", "1,860 Miles" centred at the top; "4.3 : 1.0" in grey.
        for centre, chars in [(self.XA, 11), (CX, 8), (self.XB, 11)]:
            b = box(rows, 8, centre - 60, 0, centre + 60, 16)
            self.assertEqual(b[1], 5)
            self.assertAlmostEqual((b[0] + b[2]) / 2, centre, delta=5)
            self.assertAlmostEqual(b[2] - b[0], chars * 8, delta=8)
        ratio = box(rows, 8, 200, 7 * H // 8, 440, 7 * H // 8 + 10)
        self.assertEqual(ratio[1], 7 * H // 8)
        self.assertAlmostEqual(ratio[2] - ratio[0], 9 * 8, delta=8)
        self.assertIsNone(box(rows, 4))
        # The names in the stroked font, in the objects' colours, ending above H - 10.
        for centre, colour in [(self.XA, 9), (self.XB, 14)]:
            b = box(rows, colour, centre - 100, CY + 160, centre + 100, H)
            self.assertLessEqual(b[3], H - 10)
            self.assertGreater(b[3] - b[1], 12)
            self.assertAlmostEqual((b[0] + b[2]) / 2, centre, delta=6)

    def test_sun_and_earth_to_scale(self):
        rows = self.run_sizes("type 0\nkey enter\ntype 3\nkey esc\n")
        self.assertEqual(box(rows, 15, 0, 20, CX, CY + 155), (self.XA - 149, CY - 149,
                                                             self.XA + 149, CY + 149))
        earth = box(rows, 9, CX, 20, W, CY + 155)
        self.assertEqual((earth[0], earth[2]), (self.XB - 1, self.XB + 1))
        ratio = box(rows, 8, 200, 7 * H // 8, 440, 7 * H // 8 + 10)    # "109.1 : 1.0"
        self.assertAlmostEqual(ratio[2] - ratio[0], 11 * 8, delta=8)
        self.assertIsNone(box(rows, 4))

    def test_too_small_for_the_scale_is_one_pixel_and_a_red_ratio(self):
        rows = self.run_sizes("type 11\nkey enter\ntype 24\nkey esc\n")
        # Both are drawn in the colour of a star; 1986 U8 is the single centre pixel.
        self.assertEqual(box(rows, 15, 0, 20, CX, CY + 155)[0], self.XA - 149)
        self.assertEqual(box(rows, 15, CX, 20, W, CY + 155), (self.XB, CY, self.XB, CY))
        ratio = box(rows, 4)                                            # "93,333,333.3 : 1.0"
        self.assertEqual(ratio[1], 7 * H // 8)
        self.assertAlmostEqual(ratio[2] - ratio[0], 18 * 8, delta=8)
        self.assertIsNone(box(rows, 8, 200, 7 * H // 8, 440, 7 * H // 8 + 10))


if __name__ == "__main__":
    unittest.main()

"""The Solar Orbits display (main menu key 4), run headless on the VGA screen
at 1992-07-04 20:30:00 CDT (1:30 GMT on the 5th): the Sun in the middle, the
planets where their orbit positions put them, zoom and its label, trails, the
edge-on view, pick mode on the top view, and the ways out."""
import math
import os
import subprocess
import tempfile
import unittest

import telura_run as t

QUIT = "key esc\nkey y\n"
TOP = "key 4\nkey esc\n"               # the orbit type form, left as it is: top view
EDGE = "key 4\ntype 2\nkey esc\n"      # orbit type 2: edge-on
W, H = 639, 479
# Symbol set 0: Sun, Mercury .. Pluto.
COLOURS = [15, 11, 13, 9, 12, 9, 10, 2, 3, 8]
GREY, RED = 8, 4


def top_pixel(longitude, radius, scale):
    a = math.radians(longitude)
    return (int(W / 2 + H / scale * radius * math.cos(a)),
            int(H / 2 - H / scale * radius * math.sin(a)))


def edge_pixel(longitude, radius, height, scale):
    a = math.radians(longitude)
    return int(W / 2 + W / scale * radius * math.cos(a)), int(H / 2 - W / scale * height)


def orbit_table():
    """body -> (longitude, radius, height) at the test moment, from the unit-test
    helper built beside the program; None when that program is not there."""
    helper = os.path.join(os.path.dirname(t.BINARY), "tests", "test_solar")
    if not os.path.exists(helper):
        return None
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "table")
        env = dict(os.environ, TELURA_ORBIT_TABLE=path)
        subprocess.run([helper, "--gtest_filter=OrbitTable.*"], env=env, check=True,
                       capture_output=True, timeout=60)
        with open(path) as f:
            rows = [line.split() for line in f if line.strip()]
    return {int(r[0]): tuple(float(v) for v in r[1:]) for r in rows}


class Picture:
    def __init__(self, run, name):
        self.width, self.height, _, self.rows = run.png(name)

    def at(self, x, y):
        return self.rows[y][x]

    def lit(self, x0, y0, x1, y1, colour=None):
        """Lit pixels (of one colour, when given) in the inclusive box."""
        return [(x, y) for y in range(max(y0, 0), min(y1, self.height - 1) + 1)
                for x in range(max(x0, 0), min(x1, self.width - 1) + 1)
                if self.rows[y][x] != 0 and (colour is None or self.rows[y][x] == colour)]

    def region(self, x0, y0, x1, y1):
        return [self.rows[y][x0:x1 + 1] for y in range(y0, y1 + 1)]

    def is_plus(self, x, y, colour):
        return all(self.at(x + dx, y + dy) == colour
                   for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)))


LABEL = (0, 0, 70, 10)             # the scale label, top left


def label(pic):
    """The grey pixels of the scale label (a comet may pass through its box)."""
    return pic.lit(*LABEL, GREY)


class TopView(unittest.TestCase):
    def test_sun_in_the_middle_and_the_planets_at_their_orbit_positions(self):
        r = t.run(TOP + "frames 2\ndump top\nkey esc\nwait\ndump menu\n" + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        p = Picture(r, "top")
        self.assertEqual((p.width, p.height), (640, 480))
        # The Sun's disc of 21 pixels around (319, 239).
        disc = p.lit(314, 234, 324, 244)
        self.assertEqual(len(disc), 21)
        self.assertEqual({p.at(x, y) for x, y in disc}, {15})
        self.assertEqual((sum(x for x, _ in disc) / 21, sum(y for _, y in disc) / 21), (319, 239))
        # The Earth by its heliocentric longitude, about 283 degrees early on 5 July,
        # 1.017 AU out at aphelion: a light blue plus right of and below the Sun.
        ex, ey = top_pixel(283.1, 1.0167, 21)
        found = [(x, y) for x, y in p.lit(ex - 1, ey - 1, ex + 1, ey + 1, 9)
                 if p.is_plus(x, y, 9)]
        self.assertEqual(len(found), 1, (ex, ey))
        # Every planet on the screen where its orbit position puts it.
        table = orbit_table()
        if table is not None:
            for body, (longitude, radius, _) in table.items():
                x, y = top_pixel(longitude, radius, 21)
                if 2 <= x <= W - 2 and 12 <= y <= H - 12:
                    self.assertTrue(p.is_plus(x, y, COLOURS[body]), (body, x, y))
                else:
                    self.assertGreaterEqual(body, 7)   # only the outer planets leave
        # Label, date line and update status in grey; no red hint on the screen.
        self.assertTrue(label(p))
        self.assertTrue(p.lit(200, 0, 440, 8, GREY))
        self.assertTrue(p.lit(200, H - 8, 440, H, GREY))
        self.assertFalse(p.lit(0, 0, W, H, RED))
        self.assertIn("4 - Solar Orbits", "\n".join(r.text("menu")))
        self.assertEqual(r.trace.count("text"), r.trace.count("graphics 640x480x16 640 x 480 VGA"))

    def test_zoom_changes_the_scale_and_its_label_and_the_scale_is_kept(self):
        # Without comets: at this moment Halley's dot covers a pixel of the "20 AU" label.
        r = t.run(TOP + "frames 2\ndump s21\nkey +\ndump cleared\nframes 2\ndump s20\n"
                  "key esc\nwait\n" + TOP + "frames 2\ndump again\nkey *\nframes 2\ndump s30\n"
                  "key r\nframes 2\ndump reset\nkey esc\nwait\n" + QUIT,
                  files={"cometfil": "* no comets\n"})
        self.assertEqual(r.status, 0, r.stderr)
        s21, s20, again = Picture(r, "s21"), Picture(r, "s20"), Picture(r, "again")
        s30, reset = Picture(r, "s30"), Picture(r, "reset")
        # A zoom key clears the screen and ends the pass without drawing: only the label.
        cleared = Picture(r, "cleared")
        lit = cleared.lit(0, 0, W, H)
        self.assertTrue(lit)
        self.assertTrue(all(x <= LABEL[2] and y <= LABEL[3] for x, y in lit))
        self.assertEqual(label(cleared), label(s20))
        self.assertNotEqual(label(s21), label(s20))
        self.assertNotEqual(label(s20), label(s30))
        self.assertEqual(label(again), label(s20))     # kept for the next use
        self.assertEqual(label(reset), label(s21))
        # The Earth comes nearer the Sun as the screen spans fewer AU.
        for pic, scale in ((s20, 20), (again, 20), (s30, 30), (reset, 21)):
            x, y = top_pixel(283.1, 1.0167, scale)
            self.assertTrue(any(pic.is_plus(a, b, 9) for a in (x - 1, x, x + 1)
                                for b in (y - 1, y, y + 1)), (scale, x, y))

    def test_trails_keep_the_starting_moment_and_the_old_symbols(self):
        r = t.run(TOP + "frames 1\nkey t\nframes 1\nclock 1992-08-04 20:30:00\nframes 1\n"
                  "dump trails\nkey t\nframes 1\ndump plain\nkey esc\nwait\n" + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        p = Picture(r, "trails")
        july = top_pixel(283.1, 1.0167, 21)
        august = top_pixel(312.6, 1.0149, 21)   # a month on
        for x, y in (july, august):
            self.assertTrue(any(p.is_plus(a, b, 9) for a in (x - 1, x, x + 1)
                                for b in (y - 1, y, y + 1)), (x, y))
        # The first date line stands at the left place, the running one at the right.
        self.assertTrue(p.lit(100, 0, 300, 8, GREY))
        self.assertTrue(p.lit(340, 0, 540, 8, GREY))
        self.assertFalse(p.lit(302, 0, 337, 8))
        # Trails off again: a fresh screen with one date line in the middle.
        q = Picture(r, "plain")
        self.assertTrue(q.lit(302, 0, 337, 8, GREY))
        self.assertFalse(any(q.is_plus(a, b, 9) for a in range(july[0] - 1, july[0] + 2)
                             for b in range(july[1] - 1, july[1] + 2)))

    def test_pick_mode_finds_the_earth(self):
        moves = ("key " + "right " * 40 + "\nkey " + "down " * 32 +
                 "\nkey 6 6 6 6 2 2 2 2 2 2\n")
        # The Down arrow (0, then scan code 80, a "P") is no pick command.
        r = t.run(TOP + "frames 2\nkey down\nframes 2\ndump before\nkey p\nwait\ndump pick\n" +
                  moves +
                  "key s\nwait\ndump panel\nkey x\nwait\ndump closed\nkey esc\nframes 1\n"
                  "dump after\nkey esc\nwait\n" + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        self.assertIn("beep 1", r.trace)
        before, pick = Picture(r, "before"), Picture(r, "pick")
        # The red hints at the bottom while pick mode waits.
        self.assertTrue(pick.lit(0, H - 30, W, H, RED))
        self.assertFalse(before.lit(0, 0, W, H, RED))
        # The cursor on the Earth, right of the middle: the panel opens top left,
        # framed in white with light cyan rows, and "Press Any Key" in red.
        panel = Picture(r, "panel")
        self.assertTrue(panel.lit(0, 0, 8, 8, 15))
        self.assertTrue(panel.lit(230, 118, 240, 126, 15))
        self.assertGreater(len(panel.lit(8, 8, 232, 118, 11)), 200)
        self.assertFalse(panel.lit(W - 240, 0, W, 126, 11))
        self.assertTrue(panel.lit(0, H - 30, W, H, RED))
        # Closing the panel gives the picture back; leaving pick mode lets it run on.
        closed, after = Picture(r, "closed"), Picture(r, "after")
        self.assertEqual(closed.region(0, 0, 240, 126), before.region(0, 0, 240, 126))
        self.assertFalse(after.lit(0, 0, W, H, RED))
        self.assertEqual(after.region(0, 12, W, H - 12), before.region(0, 12, W, H - 12))

    def test_day_steps_move_the_planets_and_print_sends_the_picture(self):
        day_steps = "key tab\nkey enter\ntype 4\nkey enter\nkey esc\n"   # Time menu: mode 4
        with tempfile.TemporaryDirectory() as folder:
            printer = os.path.join(folder, "printer")
            r = t.run(day_steps + TOP + "frames 31\ndump month\nkey l\nframes 1\ndump printed\n"
                      "key esc\nwait\n" + QUIT, env={"TELURA_PRINTER": printer})
            self.assertEqual(r.status, 0, r.stderr)
            size = os.path.getsize(printer)
        p = Picture(r, "month")
        # Thirty days on (3 August) the Earth stands near 310.7 degrees; its July
        # symbol was erased as it moved.
        x, y = top_pixel(310.7, 1.0150, 21)
        self.assertTrue(any(p.is_plus(a, b, 9) for a in (x - 1, x, x + 1)
                            for b in (y - 1, y, y + 1)), (x, y))
        jx, jy = top_pixel(283.1, 1.0167, 21)
        self.assertFalse(p.lit(jx - 1, jy - 1, jx + 1, jy + 1, 9))
        prints = [line for line in r.trace if line.startswith("print ")]
        self.assertEqual(len(prints), 1)
        self.assertEqual(int(prints[0].split()[1]), size)
        self.assertGreater(size, 0)
        self.assertIn("beep 5", r.trace)
        # The display goes on after printing, a day further.
        self.assertNotEqual(Picture(r, "printed").rows, p.rows)


class EdgeView(unittest.TestCase):
    def test_edge_on_view_places_the_planets_by_their_heights(self):
        r = t.run(EDGE + "frames 2\ndump edge\nkey p\nkey +\nframes 2\ndump paused\n"
                  "key esc\nwait\n" + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        p = Picture(r, "edge")
        disc = p.lit(314, 234, 324, 244, 15)
        self.assertEqual(len(disc), 21)
        # The Earth on the centre line, at its longitude seen from the side.
        x, _ = edge_pixel(283.1, 1.0167, 0, 4)
        self.assertTrue(any(p.is_plus(a, 239, 9) for a in (x - 1, x, x + 1)), x)
        table = orbit_table()
        if table is not None:
            for body, (longitude, radius, height) in table.items():
                x, y = edge_pixel(longitude, radius, height, 4)
                if 2 <= x <= W - 2 and 12 <= y <= H - 12:
                    self.assertTrue(p.is_plus(x, y, COLOURS[body]), (body, x, y))
                    self.assertLessEqual(body, 4)   # at 4 AU across only the inner planets
        # "p" pauses until a key, and that key ("+") is taken by the pause.
        self.assertEqual(label(Picture(r, "paused")), label(p))

    def test_edge_scale_zooms_and_resets_to_four(self):
        r = t.run(EDGE + "frames 1\ndump s4\nkey -\nframes 1\ndump s5\nkey R\nframes 1\n"
                  "dump reset\nkey esc\nwait\n" + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        s4, s5, reset = Picture(r, "s4"), Picture(r, "s5"), Picture(r, "reset")
        self.assertNotEqual(label(s4), label(s5))
        self.assertEqual(label(s4), label(reset))
        x, _ = edge_pixel(283.1, 1.0167, 0, 5)
        self.assertTrue(any(s5.is_plus(a, 239, 9) for a in (x - 1, x, x + 1)), x)


class Leaving(unittest.TestCase):
    def test_esc_and_the_left_and_right_chord_return_to_the_menu(self):
        for way in ("key esc", "chord LR"):
            with self.subTest(way=way):
                r = t.run(TOP + "frames 2\n" + way + "\nwait\ndump menu\n" + EDGE +
                          "frames 2\n" + way + "\nwait\ndump menu2\n" + QUIT)
                self.assertEqual(r.status, 0, r.stderr)
                for name in ("menu", "menu2"):
                    self.assertIn("4 - Solar Orbits", "\n".join(r.text(name)))
                self.assertEqual(r.trace.count("text"), 3)   # start-up and the two displays


if __name__ == "__main__":
    unittest.main()

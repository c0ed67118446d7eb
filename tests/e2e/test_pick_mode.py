"""Pick mode on the Horizon display: moving the arrow with keys and the
mouse, selecting Jupiter and an empty point, the information panel and the
picture it puts back, the outline toggle, printing and leaving."""
import os
import tempfile
import unittest

import telura_run as t

JUPITER_COLOUR = 9
PANEL_TEXT, PANEL_FRAME, HINT = 11, 15, 4
PANEL_W, PANEL_H = 240, 126
QUIT = "key esc\nwait\nkey esc\nkey y\n"       # leave the display, then the program
START = "wait\nkey 1\nframes 2\nkey p\nwait\n"  # Horizon display, pick mode entered


def find_jupiter(rows, width, height):
    """Centre of Jupiter's symbol: the colour-9 pixels inside the dome (the
    legend in the corners left out)."""
    pts = [(x, y) for y in range(100, height - 40) for x in range(100, width - 60)
           if rows[y][x] == JUPITER_COLOUR]
    assert pts, "no Jupiter on the picture"
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return (min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2


def region(rows, left, top, right, bottom):
    return [bytes(rows[y][left:right + 1]) for y in range(top, bottom + 1)]


def colours_in(rows, left, top, right, bottom):
    seen = {}
    for line in region(rows, left, top, right, bottom):
        for c in line:
            seen[c] = seen.get(c, 0) + 1
    return seen


def arrow_at(rows, x, y):
    """The cursor's arrow (colour 15, drawn by OR) with its top-left cell corner at x, y."""
    cells = [(1, 1), (2, 1), (1, 2), (3, 2), (2, 3), (4, 1), (1, 4), (5, 5), (6, 6)]
    return all(rows[y + dy][x + dx] == 15 for dx, dy in cells)


def status_hints(rows, width, height):
    """Hint pixels (colour 4) in the status line: (slot 1 count, slot 2 count)."""
    line = region(rows, 0, height - 20, width - 1, height - 7)
    left = sum(r[:width // 2].count(HINT) for r in line)
    right = sum(r[width // 2:].count(HINT) for r in line)
    return left, right


class PickOnHorizon(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        r = t.run(START + "dump sky\n" + "key esc\nframes 1\n" + QUIT, ["-s"])
        assert r.status == 0, r.stderr
        cls.width, cls.height, _, cls.sky = r.png("sky")
        cls.jx, cls.jy = find_jupiter(cls.sky, cls.width, cls.height)

    def keys_to(self, x, y):
        """Key presses from the cell at (0, 0) to (x, y): PgDn, right arrows and
        the one-pixel digit keys."""
        diagonal = min(x, y) // 8
        keys = ["pgdn"] * diagonal + ["right"] * ((x - 8 * diagonal) // 8) + \
               ["down"] * ((y - 8 * diagonal) // 8)
        fine = ["6"] * ((x - 8 * diagonal) % 8) + ["2"] * ((y - 8 * diagonal) % 8)
        return "key " + " ".join(keys + fine) + "\n"

    def test_select_jupiter_with_keys(self):
        jx, jy = self.jx, self.jy
        self.assertGreaterEqual(jx, self.width // 2, "Jupiter sets in the west: right half")
        script = (START + self.keys_to(jx, jy) + "key 8 2\nwait\ndump before\n"
                  "key enter\nwait\ndump panel\nkey x\nwait\ndump closed\n"
                  "key o\nwait\ndump outlines\nkey esc\nframes 1\ndump left\n" + QUIT)
        r = t.run(script, ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(r.trace[-1], "exit 0")
        w, h = self.width, self.height
        _, _, _, before = r.png("before")
        _, _, _, panel = r.png("panel")
        _, _, _, closed = r.png("closed")
        _, _, _, outlines = r.png("outlines")
        _, _, _, left = r.png("left")

        self.assertTrue(arrow_at(before, jx, jy), "the keys bring the arrow onto Jupiter")
        self.assertEqual(status_hints(before, w, h)[0] > 0, True)

        # The panel opens at the top left, away from Jupiter, framed in 15
        # with its rows in 11 and nothing else inside.
        inside = colours_in(panel, 0, 0, PANEL_W, PANEL_H)
        self.assertEqual(set(inside) - {0, PANEL_TEXT, PANEL_FRAME}, set(), inside)
        self.assertGreater(inside.get(PANEL_TEXT, 0), 300)
        self.assertGreater(inside.get(PANEL_FRAME, 0), 600)
        for y in range(8, PANEL_H - 8, 8):   # the side frame lines run the whole height
            self.assertIn(PANEL_FRAME, panel[y][0:8])
            self.assertIn(PANEL_FRAME, panel[y][PANEL_W - 7:PANEL_W + 1])
        text_rows = [y for y in range(PANEL_H + 1) if PANEL_TEXT in panel[y][0:PANEL_W]]
        self.assertLess(text_rows[0], 24)
        self.assertGreater(text_rows[-1], 80, "alt/az, ra/dec, phase, magnitude, kind, name")
        self.assertTrue(arrow_at(panel, jx, jy), "the cursor stays on Jupiter")
        self.assertEqual(region(panel, PANEL_W + 1, 0, w - 1, h - 25),
                         region(before, PANEL_W + 1, 0, w - 1, h - 25),
                         "outside the panel the picture is untouched")
        slot1, slot2 = status_hints(panel, w, h)
        self.assertEqual(slot1, 0)
        self.assertGreater(slot2, 0, "Press Any Key")

        # Closing puts the picture back exactly; the hints come back.
        self.assertEqual(closed, before)

        # "o" draws the outlines in 10; Esc erases them, the hints and the cursor.
        green = lambda rows: sum(line.count(10) for line in region(rows, 0, 12, w - 1, h - 32))
        self.assertGreater(green(outlines), green(closed) + 500)
        self.assertLessEqual(green(left), green(closed))
        self.assertEqual(status_hints(left, w, h), (0, 0))
        self.assertFalse(arrow_at(left, jx, jy))
        self.assertEqual(find_jupiter(left, w, h), (jx, jy))

    def test_mouse_moves_selects_and_leaves(self):
        jx, jy = self.jx, self.jy
        script = (START + "move %d %d\nwait\ndump moved\nclick L\nwait\ndump panel\n"
                  "move 30 30\nwait\ndump still\nclick R\nwait\ndump closed\n"
                  "click R\nframes 1\ndump left\n" % (jx, jy) + QUIT)
        r = t.run(script, ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        w, h = self.width, self.height
        _, _, _, moved = r.png("moved")
        _, _, _, panel = r.png("panel")
        _, _, _, still = r.png("still")
        _, _, _, closed = r.png("closed")
        _, _, _, left = r.png("left")
        self.assertTrue(arrow_at(moved, jx, jy), "the arrow follows the mouse motion")
        self.assertGreater(colours_in(panel, 0, 0, PANEL_W, PANEL_H).get(PANEL_TEXT, 0), 300)
        # Motion does not close the panel, nor move the arrow meanwhile.
        self.assertEqual(still, panel)
        # The right button closes it (and is used up): still in pick mode.
        self.assertEqual(closed, moved)
        self.assertGreater(status_hints(closed, w, h)[0], 0)
        # The right button again leaves pick mode.
        self.assertEqual(status_hints(left, w, h), (0, 0))
        self.assertFalse(arrow_at(left, jx, jy))

    def test_empty_point_and_point_below_the_horizon(self):
        w, h = self.width, self.height
        # A dark spot left of the centre: the middle of an empty 80 x 40 box,
        # wider than the pick distance reaches.
        spot = None
        for y in range(180, 360, 4):
            for x in range(120, w // 2 - 60, 4):
                if all(c == 0 for line in region(self.sky, x - 40, y - 20, x + 40, y + 20) for c in line):
                    spot = (x, y)
                    break
            if spot:
                break
        self.assertIsNotNone(spot)
        script = (START + "move %d %d\nwait\nkey s\nwait\ndump empty\nkey x\nwait\n"
                  "move 0 %d\nwait\ndump below\nkey s\nwait\ndump nothing\n"
                  % (spot[0], spot[1], h - 28 - spot[1]) + "key esc\nframes 1\n" + QUIT)
        r = t.run(script, ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        _, _, _, empty = r.png("empty")
        _, _, _, below = r.png("below")
        _, _, _, nothing = r.png("nothing")
        # Opened at the right edge; only the two coordinate rows.
        left = w - 1 - PANEL_W
        inside = colours_in(empty, left, 0, w - 1, PANEL_H)
        self.assertGreater(inside.get(PANEL_FRAME, 0), 600)
        text_rows = [y for y in range(PANEL_H + 1) if PANEL_TEXT in empty[y][left:w]]
        self.assertTrue(text_rows)
        self.assertLess(text_rows[-1], 40, "Alt/Az and Ra/Dec only")
        self.assertEqual(colours_in(empty, 0, 0, left - 1, PANEL_H).get(PANEL_TEXT, 0),
                         colours_in(self.sky, 0, 0, left - 1, PANEL_H).get(PANEL_TEXT, 0),
                         "no panel text outside the panel")
        # Below the horizon the selection does nothing: no panel, the hints stay.
        self.assertEqual(nothing, below)

    def test_print_at_press_any_key_with_the_panel(self):
        out = os.path.join(tempfile.mkdtemp(prefix="telura-print-"), "printer.out")
        script = (START + "move %d %d\nwait\ndump before\nkey s\nwait\nkey l\nwait\ndump after\n"
                  % (self.jx, self.jy) + "key esc\nframes 1\n" + QUIT)
        r = t.run(script, ["-s"], env={"TELURA_PRINTER": out})
        self.assertEqual(r.status, 0, r.stderr)
        self.assertTrue(any(line.startswith("print ") for line in r.trace), r.trace)
        self.assertGreater(os.path.getsize(out), 1000)
        _, _, _, before = r.png("before")
        _, _, _, after = r.png("after")
        self.assertEqual(region(after, 0, 0, PANEL_W, PANEL_H), region(before, 0, 0, PANEL_W, PANEL_H),
                         "the print key closes the panel")


if __name__ == "__main__":
    unittest.main()

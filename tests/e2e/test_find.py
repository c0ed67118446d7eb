"""Finding an object by name on the sky displays: the entry box, the offers,
recentring the Sky Map, turning the Horizon view, and giving up."""
import unittest

import telura_run as t

MAX_X, MAX_Y = 639, 479          # the VGA screen of the default run
MARGIN = int(MAX_X * 0.12)
WHITE, RED = 15, 4

# The Sky Map window of the default setup: centre 5h 00m, 6h 30m wide, 0 degrees.
LEFT, RIGHT, TOP, BOTTOM = 8.25, 1.75, 48.75, -48.75


def map_point(ra, dec, left=LEFT, right=RIGHT, top=TOP, bottom=BOTTOM):
    x = int((MAX_X - 2 * MARGIN) * (left - ra) / (left - right)) + MARGIN
    y = int((MAX_Y - 40) * (top - dec) / (top - bottom)) + 10
    return x, y


def arrows(rows):
    """Top-left corners of the pick cursor's cells: a white diagonal with a
    white filled triangle above it, pointing up and left."""
    found = []
    for y in range(MAX_Y - 7):
        row = rows[y + 1]
        for x in range(MAX_X - 7):
            if row[x + 1] != WHITE:
                continue
            if all(rows[y + k][x + k] == WHITE for k in range(1, 7)) and \
               all(rows[y + 1][x + k] == WHITE for k in range(1, 6)) and \
               all(rows[y + k][x + 1] == WHITE for k in range(1, 6)):
                found.append((x, y))
    return found


def box_right_edge(rows):
    """The rightmost column of the find box's frame (top left, at least 84
    pixels high): white from y = 15 to 75; -1 without a box."""
    columns = [x for x in range(5, 400) if all(rows[y][x] == WHITE for y in range(15, 76))]
    return max(columns) if columns else -1


def red_in_status_line(rows):
    return sum(1 for y in range(MAX_Y - 20, MAX_Y - 6) for x in range(MAX_X + 1) if rows[y][x] == RED)


LEAVE_PICK_MODE = "key esc\nframes 1\n"
LEAVE = "key esc\nwait\nkey esc\nkey y\n"   # the display, then the program


def sky_map_find(*lines, after="frames 2\ndump found\n" + LEAVE_PICK_MODE):
    """The Sky Map, f, then the lines (each a script line), then `after`; then
    leaves the display and the program."""
    body = "\n".join(lines)
    return "wait\nkey 3\nframes 2\nkey f\nwait\ndump entry\n" + body + "\n" + after + LEAVE


class FindOnTheSkyMap(unittest.TestCase):
    def test_a_star_in_the_window_gets_the_cursor_without_a_change(self):
        # The entry lowers what is typed; star names are compared in small letters too.
        r = t.run(sky_map_find("type Sirius", "dump typed", "key enter", "wait", "dump offer",
                               "key y"), ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        _, _, _, rows = r.png("found")
        # Sirius at its place in the star file (equinox 1980.0): 6.7380 h, -16.69 degrees.
        self.assertEqual(arrows(rows), [map_point(13476 / 2000, -16.69)])
        self.assertGreater(red_in_status_line(rows), 0, "pick mode is waiting")
        # The entry box is 10 + 3 characters wide at least, here its longest text (28).
        _, _, _, entry = r.png("entry")
        self.assertEqual(box_right_edge(entry), 5 + (28 + 4) * 8 - 1)
        _, _, _, typed = r.png("typed")
        echo = [x for y in range(21, 29) for x in range(40, 140) if typed[y][x] == 11]
        self.assertTrue(echo and min(echo) >= 5 + 5 * 8 and max(echo) < 5 + 11 * 8,
                        "six characters echoed after the arrow")

    def test_a_body_outside_is_offered_and_the_map_recentred_on_it(self):
        r = t.run(sky_map_find("type Jup*", "key enter", "wait", "key y", "wait", "dump adjust",
                               "key y",
                               after="frames 2\ndump found\n" + LEAVE_PICK_MODE +
                                     "key esc\nwait\nkey 3\nframes 2\ndump again\n"), ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        _, _, _, rows = r.png("found")
        centre = ((MAX_X - 2 * MARGIN) // 2 + MARGIN, (MAX_Y - 40) // 2 + 10)
        [(x, y)] = arrows(rows)
        self.assertLessEqual(abs(x - centre[0]), 1)
        self.assertLessEqual(abs(y - centre[1]), 1)
        # The window is kept when the display is left: shown again, Jupiter
        # is drawn in the middle of the map.
        _, _, _, again = r.png("again")
        lit = [(x, y) for y in range(centre[1] - 3, centre[1] + 4)
               for x in range(centre[0] - 3, centre[0] + 4) if again[y][x]]
        self.assertTrue(lit, "Jupiter at the centre of the map shown again")
        self.assertEqual(arrows(again), [])

    def test_declining_the_adjustment_keeps_the_map(self):
        r = t.run(sky_map_find("type jupiter", "key enter", "wait", "key y", "wait", "key n",
                               after="frames 2\ndump after\n"), ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        _, _, _, rows = r.png("after")
        self.assertEqual(arrows(rows), [])
        self.assertEqual(red_in_status_line(rows), 0, "no pick mode")


class NothingFound(unittest.TestCase):
    def check(self, lines):
        r = t.run(sky_map_find(*lines, "wait", "dump nothing", "key #32",
                               after="frames 2\ndump after\n"), ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        _, _, _, box = r.png("nothing")
        # "Nothing found" and "Press any Key": 13 characters, a box of 17.
        self.assertEqual(box_right_edge(box), 5 + 17 * 8 - 1)
        _, _, _, rows = r.png("after")
        self.assertEqual(arrows(rows), [])
        self.assertEqual(red_in_status_line(rows), 0, "no pick mode")
        self.assertEqual(box_right_edge(rows), -1, "the box is closed")

    def test_a_name_that_matches_nothing(self):
        self.check(["type zzz", "key enter"])

    def test_esc_at_the_entry(self):
        self.check(["type jup", "key esc"])

    def test_esc_at_the_question(self):
        self.check(["type jup*", "key enter", "wait", "key esc"])

    def test_esc_during_the_star_search(self):
        # Typed ahead, the Esc is taken by the search between two records.
        self.check(["type ?irius", "key enter", "key esc"])


def setup_file(horizon_azimuth):
    """A 31-line setup file: the defaults with the Horizon view direction given."""
    values = ["find tests", "1", "93.210", "45.050", "6", "%.3f" % horizon_azimuth, "45.000",
              "0", "1", "1", "0", "1.750", "3.100", "4.200"] + ["1"] * 11 + \
             ["5", "0", "0", "0", "6", "30"]
    return "\r\n".join(values) + "\r\n"


def label_pixels(rows):
    """The grey centre and right compass labels under the horizon line, apart
    from where pick mode's red hints may cover them."""
    columns = list(range(MAX_X // 2 - 39, MAX_X // 2 + 39)) + list(range(520, MAX_X + 1))
    return {(x, y) for y in range(MAX_Y - 29, MAX_Y + 1) for x in columns if rows[y][x] == 8}


class FindOnTheHorizon(unittest.TestCase):
    def test_the_view_turns_by_eighths_until_the_star_is_well_inside(self):
        # Vega stands in the north-east: facing south it is outside the view;
        # turned by 45 degrees at a time the view ends facing north-east.
        r = t.run("wait\nkey 1\nframes 2\nkey f\nwait\ntype vega\nkey enter\nwait\n"
                  "key y\nwait\ndump adjust\nkey y\nframes 2\ndump found\n" + LEAVE_PICK_MODE + LEAVE,
                  ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        _, _, _, rows = r.png("found")
        self.assertEqual(len(arrows(rows)), 1)
        self.assertGreater(red_in_status_line(rows), 0, "pick mode is waiting")
        _, _, _, adjust = r.png("adjust")
        # "Object is outside the", "current view area", "Adjust? (Y or N)": 21 characters.
        self.assertEqual(box_right_edge(adjust), 5 + 25 * 8 - 1)

        facing = t.run("wait\nkey 1\nframes 2\ndump facing\n" + LEAVE, ["-s"],
                       files={"telura.mnu": setup_file(45)})
        self.assertEqual(facing.status, 0, facing.stderr)
        _, _, _, reference = facing.png("facing")
        self.assertEqual(label_pixels(rows), label_pixels(reference))
        self.assertNotEqual(label_pixels(adjust), label_pixels(reference))

    def test_an_object_in_view_needs_no_question(self):
        r = t.run("wait\nkey 1\nframes 2\nkey f\nwait\ntype moon\nkey enter\nwait\n"
                  "key y\nframes 2\ndump found\n" + LEAVE_PICK_MODE + LEAVE, ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        _, _, _, rows = r.png("found")
        self.assertEqual(len(arrows(rows)), 1)
        self.assertGreater(red_in_status_line(rows), 0, "pick mode is waiting")


if __name__ == "__main__":
    unittest.main()

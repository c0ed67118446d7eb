"""The Horizon, Zenith and Sky Map displays run headless on the evening of
4 July 1992 (20:30 daylight time at 93.21 W, 45.05 N): the frame, legend,
date line and update status, the Sun, Moon, planets and bright stars at the
pixels the projections give, stepping, trails, panning written back into the
Map Bounds, and the ways out."""
import math
import os
import struct
import unittest

import telura_run as t

QUIT = "key esc\nkey y\n"
MAX_X, MAX_Y, ASPECT = 639, 479, 1.0     # VGA 640 x 480
LONGITUDE, LATITUDE = 93.21, 45.05
RAD = math.pi / 180.0

COLOUR = {"Sun": 15, "Mer": 11, "Ven": 13, "Mars": 12, "Jup": 9, "Sat": 10, "Plu": 8,
          "Moon": 14, "star": 15}
POINT = [(0, 0)]
PLUS = POINT + [(1, 0), (-1, 0), (0, 1), (0, -1)]
DIAMOND = PLUS + [(1, 1), (1, -1), (-1, 1), (-1, -1), (2, 0), (-2, 0), (0, 2), (0, -2)]
DISC = DIAMOND + [(1, 2), (-1, 2), (1, -2), (-1, -2), (2, 1), (-2, 1), (2, -1), (-2, -1)]


def rows_of(*rows):
    """A Moon pattern from the dx lists of rows dy = -2 .. 2."""
    return [(dx, dy) for dy, xs in zip(range(-2, 3), rows) for dx in xs]


MOON_PHASES = [
    rows_of([-1, 1], [-2, 2], [-2, 2], [-2, 2], [-1, 1]),
    rows_of([-1, 0], [-2, -1], [-2, -1], [-2, -1], [-1, 0]),
    rows_of([-1, 0], [-2, -1, 0], [-2, -1, 0], [-2, -1, 0], [-1, 0]),
    rows_of([-1, 0], [-2, -1, 0, 1], [-2, -1, 0, 1], [-2, -1, 0, 1], [-1, 0]),
    rows_of([-1, 0, 1], *[[-2, -1, 0, 1, 2]] * 3, [-1, 0, 1]),
    rows_of([0, 1], [-1, 0, 1, 2], [-1, 0, 1, 2], [-1, 0, 1, 2], [0, 1]),
    rows_of([0, 1], [0, 1, 2], [0, 1, 2], [0, 1, 2], [0, 1]),
    rows_of([0, 1], [1, 2], [1, 2], [1, 2], [0, 1]),
]
SHAPE = {"Sun": [DISC], "Mer": [PLUS], "Ven": [PLUS], "Mars": [PLUS], "Jup": [DIAMOND],
         "Plu": [PLUS], "Moon": MOON_PHASES, "star": [POINT]}


def setup_file(zenith_angle="45.000", azimuth="180.000"):
    """A 31-line setup file: the defaults with the values given."""
    values = ["sky test", "1", "93.210", "45.050", "6", azimuth, zenith_angle,
              "0", "1", "1", "0", "1.750", "3.100", "4.200"] + ["1"] * 11 + \
             ["5", "0", "0", "0", "6", "30"]
    return "\r\n".join(values) + "\r\n"


# --- where the program says the bodies are -------------------------------

_tables = {}


def positions(clock="1992-07-04 20:30:00"):
    """{body: (alt, az)} and the moment (day number, GMT hours, local sidereal
    time) from the Positions table."""
    if clock not in _tables:
        r = t.run("key 9\nframes 1\ndump pos\nkey esc\nwait\n" + QUIT, ["-s"], clock=clock)
        assert r.status == 0, r.stderr
        lines = r.text("pos")
        bodies, places = {}, []
        for line in lines[10:20]:
            f = line.split()
            alt, az = float(f[-2].rstrip("\u00b0")), float(f[-1].rstrip("\u00b0"))
            bodies[f[0]] = (alt, az)
            ra = int(f[1].rstrip("h")) + int(f[2].rstrip("m")) / 60.0
            places.append((ra, alt, az))
        day = float(lines[5].split(":")[1].split()[0].replace(",", ""))
        gmt = lines[3].split()[1].split(":")
        hours = int(gmt[0]) + int(gmt[1]) / 60 + int(gmt[2]) / 3600
        _tables[clock] = bodies, (day, hours, table_sidereal(places))
    return _tables[clock]


def table_sidereal(places):
    """The local sidereal time the table was computed for, in hours: each
    body's right ascension plus its hour angle, the hour angle from its
    altitude and azimuth by the spherical triangle of pole, zenith and body;
    averaged over the bodies, as the table rounds right ascension to the minute."""
    p = LATITUDE * RAD
    x = y = 0.0
    for ra, alt, az in places:
        a, A = alt * RAD, az * RAD
        h = math.atan2(-math.sin(A) * math.cos(a),
                       math.cos(p) * math.sin(a) - math.sin(p) * math.cos(a) * math.cos(A))
        lst = (ra + h / RAD / 15.0) * 15.0 * RAD
        x, y = x + math.cos(lst), y + math.sin(lst)
    return (math.atan2(y, x) / RAD / 15.0) % 24.0


def iau_sidereal(moment):
    """Local mean sidereal time by the IAU 1982 expression (Meeus, Astronomical
    Algorithms, 12.4), in hours; day number 1.0 is JD 2444239.5."""
    day, _, _ = moment
    d = day + 2444238.5 - 2451545.0
    T = d / 36525.0
    gmst = 280.46061837 + 360.98564736629 * d + 0.000387933 * T * T - T ** 3 / 38710000.0
    return (gmst / 15.0 - LONGITUDE / 15.0) % 24.0


def sidereal(moment):
    return moment[2]


def to_equatorial(alt, az, moment):
    a, A, p = alt * RAD, az * RAD, LATITUDE * RAD
    dec = math.asin(math.sin(p) * math.sin(a) + math.cos(p) * math.cos(a) * math.cos(A))
    c = (math.sin(a) - math.sin(p) * math.sin(dec)) / (math.cos(p) * math.cos(dec))
    h = math.acos(max(-1.0, min(1.0, c))) / RAD
    if math.sin(A) > 0:
        h = 360.0 - h
    return (sidereal(moment) - h / 15.0) % 24.0, dec / RAD


def to_horizontal(ra, dec, moment):
    h = ((sidereal(moment) - ra) % 24.0) * 15.0 * RAD
    d, p = dec * RAD, LATITUDE * RAD
    alt = math.asin(math.sin(d) * math.sin(p) + math.cos(d) * math.cos(p) * math.cos(h))
    c = (math.sin(d) - math.sin(p) * math.sin(alt)) / (math.cos(p) * math.cos(alt))
    az = math.acos(max(-1.0, min(1.0, c))) / RAD
    if math.sin(h) > 0:
        az = 360.0 - az
    return alt / RAD, az


def bright_stars(moment, limit=3.1):
    """(ra, dec, colour) of the stars drawn in star classes 11 (white) and
    12 (light grey) by the default cutoffs, leaving out those within 0.05 of
    a cutoff."""
    with open(os.path.join(t.DATA, "starfile"), "rb") as f:
        data = f.read()
    stars = []
    for i in range(4, len(data) - 49, 50):
        ra, dec = struct.unpack("<Hh", data[i + 2:i + 6])
        magnitude = data[i + 43] / 10.0 - 1.46
        if magnitude >= limit - 0.05 or abs(magnitude - 1.75) < 0.05:
            continue
        stars.append((ra / 2000.0, dec / 100.0, 15 if magnitude < 1.75 else 7))
    return stars


def star(name):
    """(ra, dec) of a star of the shipped star file, decoded as the program does."""
    with open(os.path.join(t.DATA, "starfile"), "rb") as f:
        data = f.read()
    for i in range(4, len(data) - 49, 50):
        record = data[i:i + 50]
        if record[23:43].split(b"\0")[0] == name.encode():
            ra, dec = struct.unpack("<Hh", record[2:6])
            return ra / 2000.0, dec / 100.0
    raise KeyError(name)


def after_start(run):
    """The trace events after the start-up screen closed."""
    tail = run.trace[run.trace.index("text") + 1:]
    return [line for line in tail
            if line.split()[0] in ("graphics", "text", "beep", "print", "exit")]


# --- the projections ------------------------------------------------------

def horizon_pixel(alt, az, view):
    x = MAX_X // 2 + (MAX_X - 20) * math.cos(alt * RAD) * math.cos((view + 90 - az) * RAD) / 2
    y = MAX_Y - ((MAX_Y - 40) * math.sin(alt * RAD) + 30)
    return int(x), int(y)


def zenith_pixel(alt, az, zenith_angle):
    r = math.cos(alt * RAD) / math.cos(zenith_angle * RAD)
    a = az - 90 if az >= 90 else az + 270
    u, v = -r * math.cos(a * RAD), r * math.sin(a * RAD)
    return (int((MAX_Y * ASPECT - 40) * u / 2 + MAX_X / 2.0),
            int((MAX_Y - 40) * v / 2 + MAX_Y / 2.0))


def map_pixel(ra, dec, window):
    left, right, top, bottom = window
    if left < right:
        left += 24
        if ra < right:
            ra += 24
    assert right < ra < left and bottom < dec < top, (ra, dec, window)
    m = int(MAX_X * 0.12)
    return (int((MAX_X - 2 * m) * (left - ra) / (left - right)) + m,
            int((MAX_Y - 40) * (top - dec) / (top - bottom)) + 10)


DEFAULT_WINDOW = (8.25, 1.75, 48.75, -48.75)   # centre 5h 00m +0, width 6h 30m


# --- reading the pictures -------------------------------------------------

class Picture:
    def __init__(self, run, name):
        self.width, self.height, _, self.rows = run.png(name)

    def at(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.rows[y][x]
        return -1

    def symbol_near(self, x, y, colour, shapes, slack=1):
        """The centre (within slack pixels of x, y) where one of the shapes
        is drawn in colour, or None."""
        for dy in range(-slack, slack + 1):
            for dx in range(-slack, slack + 1):
                for shape in shapes:
                    if all(self.at(x + dx + ox, y + dy + oy) == colour for ox, oy in shape):
                        return x + dx, y + dy
        return None

    def box(self, colour, x0, y0, x1, y1):
        """Bounding box (left, top, right, bottom) of colour inside a rectangle."""
        xs, ys = [], []
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if self.rows[y][x] == colour:
                    xs.append(x)
                    ys.append(y)
        return (min(xs), min(ys), max(xs), max(ys)) if xs else None

    def count(self, colour, x0=0, y0=0, x1=MAX_X, y1=MAX_Y):
        return sum(row[x0:x1 + 1].count(colour) for row in self.rows[y0:y1 + 1])


class SkyCase(unittest.TestCase):
    def assertSymbol(self, picture, name, pixel, label=""):
        found = picture.symbol_near(*pixel, COLOUR[name], SHAPE[name])
        self.assertIsNotNone(found, "%s %s not drawn near %s" % (label, name, pixel))
        return found

    def assertChrome(self, p, status="Updating: Real Time"):
        """Legend, centred date line and update status of a sky display."""
        self.assertIsNotNone(p.symbol_near(10, 10, 15, [DISC], 0), "legend Sun")
        self.assertIsNotNone(p.symbol_near(10, 30, 14, [MOON_PHASES[4]], 0), "legend full Moon")
        self.assertIsNotNone(p.symbol_near(MAX_X - 10, 10, 9, [DIAMOND], 0), "legend Jupiter")
        sun_text = p.box(8, 18, 0, 100, 22)
        self.assertTrue(sun_text and sun_text[0] >= 20, sun_text)
        date = p.box(8, 100, 0, 540, 8)
        self.assertIsNotNone(date, "date line")
        self.assertLessEqual(abs((date[0] + date[2]) / 2 - MAX_X / 2), 6, date)
        self.assertGreater(date[2] - date[0], 120, date)
        update = p.box(8, 180, 470, 460, MAX_Y)
        self.assertIsNotNone(update, status)
        self.assertLessEqual(abs((update[0] + update[2]) / 2 - MAX_X / 2), 6, update)
        self.assertEqual(update[3], MAX_Y)


class Horizon(SkyCase):
    def test_south_then_southwest_view_kept_for_the_next_run(self):
        r = t.run("key 1\nframes 2\ndump south\nkey right\nframes 2\ndump southwest\n"
                  "key esc\nwait\ndump menu\nkey 1\nframes 2\ndump again\nkey esc\nwait\n" + QUIT,
                  ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(r.trace[-1], "exit 0")
        self.assertEqual(r.trace.count("graphics 640x480x16 640 x 480 VGA"), 3)
        bodies, moment = positions()
        # The sidereal time of the table is the mean sidereal time within the
        # two minutes the epoch-1980 expression may differ by.
        gap = (sidereal(moment) - iau_sidereal(moment) + 12.0) % 24.0 - 12.0
        self.assertLess(abs(gap), 2.0 / 60.0, (sidereal(moment), iau_sidereal(moment)))
        self.assertEqual(bodies["Sun"], (3.84, 298.82))
        self.assertEqual(bodies["Jup"], (33.31, 246.44))
        self.assertEqual(bodies["Moon"], (29.18, 237.38))
        self.assertEqual(bodies["Plu"], (39.48, 156.69))

        south = Picture(r, "south")
        self.assertChrome(south)
        horizon_line = south.rows[MAX_Y - 30][10:MAX_X - 9]
        self.assertGreater(horizon_line.count(8), 0.97 * len(horizon_line))
        self.assertEqual(south.at(MAX_X // 2, 10), 8)          # the top of the dome
        self.assertIsNotNone(south.box(8, 0, 455, 90, MAX_Y), "East")
        self.assertIsNotNone(south.box(8, 560, 455, MAX_X, MAX_Y), "West")
        for name in ("Jup", "Moon", "Plu"):
            self.assertSymbol(south, name, horizon_pixel(*bodies[name], 180), "south")
        arcturus = to_horizontal(*star("Arcturus"), moment)
        self.assertSymbol(south, "star", horizon_pixel(*arcturus, 180), "Arcturus")
        # Nearly every star of the two bright classes is where the projection
        # puts it (one may hide another or a body).
        expected = found = 0
        for ra, dec, colour in bright_stars(moment):
            alt, az = to_horizontal(ra, dec, moment)
            if alt < 1 or not 92 < az < 268:
                continue
            expected += 1
            found += south.symbol_near(*horizon_pixel(alt, az, 180), colour, [POINT]) is not None
        self.assertGreater(expected, 40)
        self.assertGreaterEqual(found, 0.95 * expected, (found, expected))

        # Right arrow: 225, the view from south-east to north-west.
        southwest = Picture(r, "southwest")
        self.assertChrome(southwest)
        for name in ("Sun", "Mer", "Ven", "Jup", "Moon", "Plu"):
            self.assertSymbol(southwest, name, horizon_pixel(*bodies[name], 225), "south-west")
        self.assertIn("View Dir -SW", "\n".join(r.text("menu")))
        again = Picture(r, "again")
        self.assertSymbol(again, "Sun", horizon_pixel(*bodies["Sun"], 225), "next run")

    def test_stepping_by_days_moves_the_moon_and_trails_keep_old_places(self):
        time_menu = "key tab\nkey enter\ntype 4\nkey enter\nkey esc\nwait\n"
        # The dump after two frames shows the third frame's moment (two days
        # on); "t" there rebuilds, and the dump four frames later shows the
        # fourth to the seventh frame's Moon left standing.
        r = t.run(time_menu + "key 1\nframes 2\ndump day2\nkey t\nframes 4\ndump trails\n"
                  "key esc\nwait\n" + QUIT, ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(r.trace[-1], "exit 0")
        start, _ = positions()
        day2 = Picture(r, "day2")
        self.assertChrome(day2, "Updating: 1 Day")
        moon = {d: positions("1992-07-%02d 20:30:00" % (4 + d))[0]["Moon"] for d in (2, 3, 6)}
        self.assertSymbol(day2, "Moon", horizon_pixel(*moon[2], 180), "two days on")
        x, y = horizon_pixel(*start["Moon"], 180)
        self.assertIsNone(day2.symbol_near(x, y, 14, MOON_PHASES), "the old Moon is erased")

        trails = Picture(r, "trails")
        for d in (3, 6):
            self.assertSymbol(trails, "Moon", horizon_pixel(*moon[d], 180), "trail day %d" % d)
        # With trails the first date line stands at 5/16 of the width and the
        # moving one is written at 11/16; none is centred.
        first = trails.box(8, 90, 0, 300, 7)
        moving = trails.box(8, 340, 0, 560, 7)
        self.assertLessEqual(abs((first[0] + first[2]) / 2 - MAX_X * 5 // 16), 6, first)
        self.assertLessEqual(abs((moving[0] + moving[2]) / 2 - MAX_X * 11 // 16), 6, moving)
        self.assertIsNone(trails.box(8, 305, 0, 335, 7))


    def test_real_time_follows_the_clock_frame_by_frame(self):
        r = t.run("key 1\nframes 1\nclock 1992-07-04 21:30:00\nframes 2\ndump later\nkey esc\n"
                  "wait\n" + QUIT, ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        before, _ = positions()
        after, _ = positions("1992-07-04 21:30:00")
        later = Picture(r, "later")
        for name in ("Jup", "Moon"):
            self.assertSymbol(later, name, horizon_pixel(*after[name], 180), "an hour on")
            self.assertIsNone(later.symbol_near(*horizon_pixel(*before[name], 180), COLOUR[name],
                                                SHAPE[name]), "%s moved on" % name)

    def test_sidereal_time_switch_is_kept_for_the_next_display(self):
        r = t.run("key 1\nframes 1\ndump local\nkey s\nframes 2\ndump sidereal\nkey esc\nwait\n"
                  "key 2\nframes 2\ndump next\nkey esc\nwait\n" + QUIT, ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        tail = after_start(r)
        self.assertEqual(tail.count("beep 1"), 1, tail)
        widths = {}
        for name in ("local", "sidereal", "next"):
            box = Picture(r, name).box(8, 100, 0, 540, 8)
            self.assertLessEqual(abs((box[0] + box[2]) / 2 - MAX_X / 2), 6, (name, box))
            widths[name] = box[2] - box[0]
        # " Sidereal" in place of " DST": five characters more.
        self.assertGreater(widths["sidereal"] - widths["local"], 30, widths)
        self.assertEqual(widths["next"], widths["sidereal"])


class Zenith(SkyCase):
    def test_sky_above_twenty_degrees(self):
        r = t.run("key 2\nframes 2\ndump zenith\nkey esc\nwait\n" + QUIT, ["-s"],
                  files={"telura.mnu": setup_file(zenith_angle="20.000")})
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(r.trace[-1], "exit 0")
        bodies, moment = positions()
        p = Picture(r, "zenith")
        self.assertChrome(p)
        radius = int((MAX_Y * ASPECT - 40) / 2)
        for x, y in ((MAX_X // 2 - radius, MAX_Y // 2), (MAX_X // 2 + radius, MAX_Y // 2),
                     (MAX_X // 2, MAX_Y // 2 - radius), (MAX_X // 2, MAX_Y // 2 + radius)):
            self.assertIsNotNone(p.box(8, x - 2, y - 2, x + 2, y + 2), "circle at %d,%d" % (x, y))
        self.assertIsNotNone(p.box(8, 40, 220, MAX_X // 2 - radius - 5, 260), "E")
        self.assertIsNotNone(p.box(8, MAX_X // 2 + radius + 5, 220, 600, 260), "W")
        for name in ("Jup", "Moon", "Plu"):
            self.assertSymbol(p, name, zenith_pixel(*bodies[name], 20.0))
        for name in ("Arcturus", "Vega"):
            self.assertSymbol(p, "star", zenith_pixel(*to_horizontal(*star(name), moment), 20.0),
                              name)


class SkyMap(SkyCase):
    def test_default_window_pan_left_and_map_bounds_afterwards(self):
        r = t.run("key 3\nframes 2\ndump map\nkey left\nframes 2\ndump panned\nkey esc\nwait\n"
                  + "key tab\n" * 8 + "key enter\ndump bounds\nkey esc\nwait\n" + QUIT, ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(r.trace[-1], "exit 0")
        bodies, moment = positions()
        p = Picture(r, "map")
        self.assertChrome(p)
        m = int(MAX_X * 0.12)
        for x, y in ((m, 10), (MAX_X - 1 - m, 10), (m, MAX_Y - 31), (MAX_X - 1 - m, MAX_Y - 31),
                     (MAX_X // 2, 10), (m, MAX_Y // 2)):
            self.assertEqual(p.at(x, y), 8, "frame at %d,%d" % (x, y))
        for name in ("Sun", "Ven", "Mars"):
            ra, dec = to_equatorial(*bodies[name], moment)
            self.assertSymbol(p, name, map_pixel(ra, dec, DEFAULT_WINDOW))
        self.assertSymbol(p, "star", map_pixel(*star("Betelgeuse"), DEFAULT_WINDOW), "Betelgeuse")

        # Left arrow: both edges a fifth of the width (1.3 h) further east.
        panned = Picture(r, "panned")
        window = (9.55, 3.05, 48.75, -48.75)
        for name in ("Sun", "Mer", "Ven"):
            ra, dec = to_equatorial(*bodies[name], moment)
            self.assertSymbol(panned, name, map_pixel(ra, dec, window), "panned")
        bounds = r.text("bounds")
        self.assertIn("Center Right Asc   :06h 18m", bounds[8])
        self.assertIn("Center Declination :+00d 00m", bounds[10])
        self.assertIn("Window Width       :06h 30m", bounds[13])

    def test_whole_sky_view_and_back(self):
        r = t.run("key 3\nframes 1\nkey m\nframes 2\ndump whole\nkey m\nframes 2\ndump back\n"
                  "key esc\nwait\n" + "key tab\n" * 8 + "key enter\ndump bounds\nkey esc\nwait\n"
                  + QUIT, ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        bodies, moment = positions()
        whole = Picture(r, "whole")
        window = (23.99, 0.0, 180.0 / ASPECT, -180.0 / ASPECT)
        for name in ("Sun", "Mars", "Jup", "Moon"):
            ra, dec = to_equatorial(*bodies[name], moment)
            self.assertSymbol(whole, name, map_pixel(ra, dec, window), "whole sky")
        back = Picture(r, "back")
        ra, dec = to_equatorial(*bodies["Sun"], moment)
        self.assertSymbol(back, "Sun", map_pixel(ra, dec, DEFAULT_WINDOW), "back")
        bounds = r.text("bounds")
        self.assertIn("Center Right Asc   :05h 00m", bounds[8])
        self.assertIn("Window Width       :06h 30m", bounds[13])


    def test_all_buttons_turn_the_side_chords_into_up_and_down(self):
        # Left+centre pans left; after the three-button chord (two beeps) it
        # pans up by a fifth of the height, 19.5 degrees.
        r = t.run("key 3\nframes 1\nchord LC\nframes 1\nchord LRC\nframes 1\nchord LC\n"
                  "frames 2\nkey esc\nwait\n" + "key tab\n" * 8 + "key enter\ndump bounds\n"
                  "key esc\nwait\n" + QUIT, ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        tail = after_start(r)
        self.assertEqual(tail.count("beep 2"), 1, tail)
        bounds = r.text("bounds")
        self.assertIn("Center Right Asc   :06h 18m", bounds[8])
        self.assertIn("Center Declination :+19d 30m", bounds[10])
        self.assertIn("Window Width       :06h 30m", bounds[13])


class PickAndFind(SkyCase):
    def test_found_body_is_picked_after_the_frame_and_the_display_goes_on(self):
        r = t.run("key 1\nframes 1\nkey f\nwait\ntype jup*\nkey enter\nwait\nkey y\nwait\n"
                  "dump pick\nkey esc\nframes 2\ndump after\nkey esc\nwait\n" + QUIT, ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        tail = after_start(r)
        # One beep as find starts, one as pick mode starts.
        self.assertEqual(tail, ["graphics 640x480x16 640 x 480 VGA", "beep 1", "beep 1", "text",
                                "exit 0"])
        bodies, _ = positions()
        jupiter = horizon_pixel(*bodies["Jup"], 180)
        pick = Picture(r, "pick")
        self.assertIsNotNone(pick.box(15, jupiter[0] - 8, jupiter[1] - 8, jupiter[0] + 8,
                                      jupiter[1] + 8), "the arrow at Jupiter")
        self.assertIsNotNone(pick.box(4, 0, MAX_Y - 24, MAX_X, MAX_Y - 2), "pick mode hints")
        after = Picture(r, "after")
        self.assertSymbol(after, "Jup", jupiter, "after pick mode")
        self.assertIsNone(after.box(4, 0, MAX_Y - 24, MAX_X, MAX_Y - 2), "hints erased")


class Leaving(SkyCase):
    def test_escape_and_the_left_right_chord_leave_every_display(self):
        for key, leave in (("1", "key esc"), ("2", "chord LR"), ("3", "chord LR")):
            with self.subTest(display=key, leave=leave):
                r = t.run("key %s\nframes 1\n%s\nwait\ndump menu\n" % (key, leave) + QUIT, ["-s"])
                self.assertEqual(r.status, 0, r.stderr)
                self.assertIn("T E L U R A", "\n".join(r.text("menu")))
                tail = after_start(r)
                self.assertEqual(tail, ["graphics 640x480x16 640 x 480 VGA", "text", "exit 0"])

    def test_pick_pending_then_escape_leaves_without_pick_mode(self):
        r = t.run("key 1\nframes 1\nkey p\ndump pending\nkey esc\nwait\n" + QUIT, ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        tail = after_start(r)
        self.assertEqual(tail, ["graphics 640x480x16 640 x 480 VGA", "text", "exit 0"])
        p = Picture(r, "pending")
        hint1 = p.box(4, 0, MAX_Y - 24, MAX_X // 2, MAX_Y - 2)
        hint2 = p.box(4, MAX_X // 2, MAX_Y - 24, MAX_X, MAX_Y - 2)
        self.assertEqual(hint1[2], MAX_X // 2 - 40 - 1, hint1)   # "Pick Mode Pending" ends there
        self.assertEqual(hint2[0], MAX_X // 2 + 40, hint2)        # "Wait ..." starts there
        for box in (hint1, hint2):
            self.assertLessEqual(abs((box[1] + box[3]) / 2 - (MAX_Y - 13)), 2, box)

    def test_print_key_prints_after_the_frame(self):
        r = t.run("key 2\nframes 1\nkey l\nframes 2\nkey esc\nwait\n" + QUIT, ["-s"],
                  env={"TELURA_PRINTER": "printed.bin"})
        self.assertEqual(r.status, 0, r.stderr)
        jobs = [line for line in r.trace if line.startswith("print ")]
        self.assertEqual(len(jobs), 1, r.trace)
        self.assertGreater(int(jobs[0].split()[1]), 80 * 3 * 5)
        self.assertIn("beep 5", r.trace[r.trace.index(jobs[0]):])


class ErasingByRedraw(unittest.TestCase):
    def test_moved_symbols_leave_nothing_behind_on_every_adapter(self):
        # The sky moves on twice, with trails on for a while and off again
        # (and on the Sky Map the whole-sky view in and out); the picture
        # below the date line must then be exactly that of a display started
        # at the last moment.
        moved = ("frames 2\nclock 1992-07-04 21:40:00\nkey t\nframes 2\n"
                 "clock 1992-07-04 22:10:00\nframes 2\nkey t\nframes 1\n"
                 "clock 1992-07-04 23:10:00\nframes 3\n")
        for args in ([], ["-c"], ["-h"]):
            for key in "123":
                with self.subTest(args=args, display=key):
                    extra = "key m\nframes 2\nkey m\nframes 2\n" if key == "3" else ""
                    a = t.run("key %s\n%s%sdump a\nkey esc\nwait\n" % (key, moved, extra) + QUIT,
                              ["-s"] + args)
                    b = t.run("key %s\nframes 3\ndump a\nkey esc\nwait\n" % key + QUIT,
                              ["-s"] + args, clock="1992-07-04 23:10:00")
                    self.assertEqual((a.status, b.status), (0, 0), a.stderr + b.stderr)
                    pa, pb = a.png("a"), b.png("a")
                    rows = range(12, pa[1])
                    diff = [(x, y) for y in rows for x in range(pa[0]) if pa[3][y][x] != pb[3][y][x]]
                    self.assertEqual(diff[:10], [], "%d pixels differ" % len(diff))


if __name__ == "__main__":
    unittest.main()

"""The Distances, Rise/Set Times and Positions tables, run headless from the
main menu for the default observer (latitude 45.05, longitude 93.21, zone 6,
U.S. daylight saving)."""
import re
import unittest

import telura_run
from telura_run import run

EXIT = "key esc\nwait\nkey esc\nkey y\n"
BODIES = ["Sun", "Mer", "Ven", "Ear", "Mars", "Jup", "Sat", "Ura", "Nep", "Plu", "Moon"]
# Row colours of the default symbol set, by body.
COLOURS = [15, 11, 13, 9, 12, 9, 10, 2, 3, 8, 14]
TIME_MENU_DAY_STEPS = "key tab\nkey enter\ntype 4\nkey enter\nkey esc\n"


def rows_by_name(lines, first, last):
    """{short name: (row index, text)} of the table rows first..last (0-based)."""
    found = {}
    for i in range(first, last + 1):
        name = lines[i][:4].strip()
        if name in BODIES:
            found[name] = (i, lines[i])
    return found


def numbers(text):
    return [float(x.replace(",", "")) for x in re.findall(r"-?[\d,]*\d\.\d+", text)]


class TablesTest(unittest.TestCase):
    def table(self, key, name, clock="1992-07-04 20:30:00", extra=""):
        r = run("key %s\nwait\ndump %s\n%skey esc\nwait\nkey esc\nkey y\n" % (key, name, extra),
                clock=clock)
        self.assertEqual(r.status, 0, r.stderr + "\n".join(r.trace))
        return r

    def check_heading(self, lines, first, local, gmt, days, status="Real Time"):
        self.assertEqual(lines[first].rstrip(), "The following are for   %s" % local)
        self.assertEqual(lines[first + 1].rstrip(), "                        %s GMT" % gmt)
        self.assertEqual(lines[first + 3].rstrip(),
                         "Days since Jan 0 1980:   %s          %s" % (days, status))

    def check_prompt(self, r, name, row):
        lines, attrs = r.text(name), r.attrs(name)
        prompt = "Press any Key (L) to Update  ( A-Auto Update (R), Escape-Quit (L-R) ) ..."
        self.assertEqual(lines[row].rstrip(), prompt)
        green = [i for i, a in enumerate(attrs[row][:len(prompt)]) if a & 15 == 10]
        self.assertEqual("".join(prompt[i] for i in green), "(L)(R)(L-R)")
        self.assertTrue(all(a & 15 == 14 for i, a in enumerate(attrs[row][:len(prompt)])
                            if i not in green))

    def check_row_colours(self, r, name, rows):
        attrs = r.attrs(name)
        for body, (i, _) in rows.items():
            self.assertEqual(attrs[i][0] & 15, COLOURS[BODIES.index(body)], body)
            self.assertEqual(attrs[i][10] & 15, COLOURS[BODIES.index(body)], body)

    def test_distances(self):
        r = self.table("7", "dist")
        lines = r.text("dist")
        self.check_heading(lines, 1, "07/04/1992   20:30:00 DST", "07/05/1992   01:30:00",
                           "4,570.06250")
        self.assertEqual(lines[6].rstrip(), "1 AU (Astronomical Units) = 92.96 MM (Million Miles)")
        self.assertEqual(lines[8].rstrip(), "Body    Distance (AU)   Distance (AU)     "
                                            "Distance (MM)     Distance (MM)")
        self.assertEqual(lines[10].rstrip(), "-" * 74)
        rows = rows_by_name(lines, 12, 21)
        self.assertEqual(sorted(rows, key=BODIES.index), BODIES[:10])   # no Moon row
        self.assertEqual([rows[b][0] for b in BODIES[:10]], list(range(12, 22)))
        sun = numbers(rows["Sun"][1])
        self.assertEqual(sun[0], 0.0)
        self.assertAlmostEqual(sun[1], 1.0167, places=3)
        self.assertAlmostEqual(sun[3] / 92.957, sun[1], delta=0.0006)
        earth = numbers(rows["Ear"][1])
        self.assertEqual(earth[1], 0.0)
        self.assertAlmostEqual(earth[0], sun[1], places=3)
        for body in ("Mars", "Jup"):
            s, e, s_mm, e_mm = numbers(rows[body][1])
            self.assertAlmostEqual(s_mm, s * 92.957, delta=0.06)
            self.assertAlmostEqual(e_mm, e * 92.957, delta=0.06)
        # The million-mile columns are grouped in thousands and stay aligned.
        self.assertRegex(rows["Plu"][1], r"\s\d,\d{3}\.\d{3}\s+\d,\d{3}\.\d{3}\s*$")
        self.assertEqual(len({len(rows[b][1].rstrip()) for b in ("Mars", "Jup", "Sat")}), 1)
        self.check_row_colours(r, "dist", rows)
        self.check_prompt(r, "dist", 24)

    def test_rise_set_matches_the_observer_example(self):
        r = self.table("8", "rise")
        lines = r.text("rise")
        self.check_heading(lines, 2, "07/04/1992   20:30:00 DST", "07/05/1992   01:30:00",
                           "4,570.06250")
        self.assertEqual(lines[7].rstrip(),
                         "Body        Phase     Mag      Rise      Set    Up    Total Rise")
        self.assertEqual(lines[8].rstrip(), "-" * 64)
        rows = rows_by_name(lines, 10, 19)
        self.assertEqual(list(rows), [b for b in BODIES if b != "Ear"])
        # Local rise, set, up now (at 20:30) and time above the horizon.
        expected = {"Sun": ("5:28", "20:53", True, "15:25"),
                    "Mars": ("2:01", "16:02", False, "14:01"),
                    "Jup": ("10:28", "23:41", True, "13:14"),
                    "Sat": ("22:46", "8:25", False, "9:39"),
                    "Moon": ("11:11", "23:21", True, "12:11")}
        for body, (rise, set_, up, total) in expected.items():
            text = rows[body][1]
            m = re.match(r"^(\S+)\s+(\S+)°\s+(-?\d+\.\d)\s+(\d+:\d\d)\s+(\d+:\d\d)(\s+↑)?"
                         r"\s+(\d+:\d\d)\s*$", text)
            self.assertIsNotNone(m, text)
            self.assertEqual((m.group(4), m.group(5), bool(m.group(6)), m.group(7)),
                             (rise, set_, up, total), text)
        self.assertTrue(rows["Sun"][1].startswith("Sun         180.0°  -26.7      5:28     20:53"
                                                  "   ↑       15:25"), rows["Sun"][1])
        self.check_row_colours(r, "rise", rows)
        self.check_prompt(r, "rise", 24)

    def test_positions_at_noon_gmt(self):
        # 07:00 daylight time in zone 6 is 12:00 GMT: day number 4569.5.
        r = self.table("9", "pos", clock="1992-07-04 07:00:00")
        lines = r.text("pos")
        self.check_heading(lines, 2, "07/04/1992   07:00:00 DST", "07/04/1992   12:00:00",
                           "4,569.50000")
        self.assertEqual(lines[7].rstrip(), "Body       Right Asc       Declination       "
                                            "Altitude (deg)   Azimuth (deg)")
        self.assertEqual(lines[8].rstrip(), "-" * 75)
        rows = rows_by_name(lines, 10, 19)
        self.assertEqual(list(rows), [b for b in BODIES if b != "Ear"])
        expected = {"Sun": "06h 55m         +22° 50'", "Mars": "02h 47m         +14° 57'",
                    "Jup": "10h 48m         +08° 49'", "Moon": "10h 33m         +04° 00'"}
        for body, text in expected.items():
            self.assertEqual(rows[body][1][4:12 + len(text)], "        " + text, rows[body][1])
        for body, (_, text) in rows.items():
            alt, az = numbers(text[40:])
            self.assertTrue(-90 <= alt <= 90 and 0 <= az <= 360, text)
            self.assertRegex(text, r"^\S+\s+\d\dh \d\dm\s+[-+]\d\d° \d\d'\s+-?\d+\.\d\d°"
                                   r"\s+\d+\.\d\d°\s*$")
        # Seven in the morning: the Sun stands in the east, above the horizon.
        sun_alt, sun_az = numbers(rows["Sun"][1][40:])
        self.assertTrue(0 < sun_alt < 45 and 45 < sun_az < 110, rows["Sun"][1])
        self.check_row_colours(r, "pos", rows)

    def test_distances_at_noon_gmt_match_the_planet_values(self):
        r = self.table("7", "dist", clock="1992-07-04 07:00:00")
        lines = r.text("dist")
        self.assertEqual(lines[4].rstrip(),
                         "Days since Jan 0 1980:   4,569.50000          Real Time")
        rows = rows_by_name(lines, 12, 21)
        for body, (s, e) in {"Mars": (1.397110, 1.622470), "Jup": (5.429193, 5.906635),
                             "Sun": (0.0, 1.016718), "Ear": (1.016718, 0.0)}.items():
            values = numbers(rows[body][1])
            self.assertAlmostEqual(values[0], s, delta=0.0006, msg=body)
            self.assertAlmostEqual(values[1], e, delta=0.0006, msg=body)
            self.assertAlmostEqual(values[2], s * 92.957, delta=0.002, msg=body)
            self.assertAlmostEqual(values[3], e * 92.957, delta=0.002, msg=body)

    def test_switched_off_bodies_have_no_row(self):
        # A default setup file with Mercury, Venus and the Moon switched off.
        lines = ["no inner planets", "1", "93.210", "45.050", "6", "180.000", "45.000", "0",
                 "1", "1", "0", "1.750", "3.100", "4.200", "1", "0",
                 "0", "0", "1", "1", "1", "1", "1", "1", "1", "5", "0", "0", "0", "6", "30"]
        self.assertEqual(len(lines), 31)
        r = run("key 8\nwait\ndump rise\n" + EXIT,
                files={"telura.mnu": "\r\n".join(lines) + "\r\n"})
        self.assertEqual(r.status, 0, r.stderr + "\n".join(r.trace))
        screen = r.text("rise")
        rows = rows_by_name(screen, 10, 19)
        self.assertEqual(list(rows), ["Sun", "Mars", "Jup", "Sat", "Ura", "Nep", "Plu"])
        self.assertEqual([i for i, _ in rows.values()], list(range(10, 17)))
        self.assertEqual(screen[17].strip(), "")

    def test_real_time_refresh_follows_the_clock(self):
        script = ("key 9\nwait\ndump p1\nclock 1992-07-04 20:31:15\nkey x\nwait\ndump p2\n"
                  "key a\nframes 1\nclock 1992-07-04 23:59:59\nframes 2\ndump p3\nkey x\n"
                  "wait\ndump p4\n" + EXIT)
        r = run(script)
        self.assertEqual(r.status, 0, r.stderr + "\n".join(r.trace))
        self.assertEqual(r.text("p1")[3].rstrip(), " " * 24 + "07/05/1992   01:30:00 GMT")
        self.assertEqual(r.text("p2")[3].rstrip(), " " * 24 + "07/05/1992   01:31:15 GMT")
        self.assertTrue(r.text("p2")[2].startswith("The following are for   07/04/1992   "
                                                   "20:31:15 DST"))
        # Auto update re-reads the clock at each refresh and shows the stop prompt.
        p3 = r.text("p3")
        self.assertEqual(p3[3].rstrip(), " " * 24 + "07/05/1992   04:59:59 GMT")
        self.assertEqual(p3[24].rstrip(), "Press any Key (ANY) to STOP Auto Updating")
        self.assertEqual(r.text("p4")[24].rstrip(), "Press any Key (L) to Update  ( A-Auto "
                                                     "Update (R), Escape-Quit (L-R) ) ...")

    def test_running_clock_is_universal_time_whatever_the_machines_zone(self):
        # The default observer is in zone 6 (U.S. rule); the machine keeps
        # UTC, India's time or New York's. GMT is the true universal time and
        # the local time is 6 hours behind it (5 while daylight saving holds).
        import datetime
        for tz in ("UTC0", "IST-5:30", "EST5EDT,M3.2.0,M11.1.0"):
            with self.subTest(tz=tz):
                r = run("key 9\nwait\ndump p\n" + EXIT, clock=None, env={"TZ": tz})
                now = datetime.datetime.now(datetime.timezone.utc).replace(tzinfo=None)
                self.assertEqual(r.status, 0, r.stderr)
                lines = r.text("p")
                gmt = datetime.datetime.strptime(lines[3].strip(), "%m/%d/%Y   %H:%M:%S GMT")
                self.assertLess(abs((now - gmt).total_seconds()), 60)
                local_text = lines[2][len("The following are for   "):].rstrip()
                local = datetime.datetime.strptime(local_text[:21], "%m/%d/%Y   %H:%M:%S")
                behind = 5 if local_text.endswith("DST") else 6
                self.assertEqual(gmt - local, datetime.timedelta(hours=behind))

    def test_mouse_equivalents(self):
        # Right button: auto update; any button stops it; left and right quit.
        script = "key 7\nwait\nchord LR\nwait\ndump menu\nkey esc\nkey y\n"
        r = run(script)
        self.assertEqual(r.status, 0, r.stderr + "\n".join(r.trace))
        self.assertNotIn("Days since", "\n".join(r.text("menu")))
        script = ("key 7\nwait\nclick R\nframes 2\ndump auto\nclick L\nwait\ndump stopped\n"
                  "click L\nwait\ndump again\nchord LR\nwait\n" + "key esc\nkey y\n")
        r = run(script)
        self.assertEqual(r.status, 0, r.stderr + "\n".join(r.trace))
        self.assertEqual(r.text("auto")[24].rstrip(), "Press any Key (ANY) to STOP Auto Updating")
        self.assertTrue(r.text("stopped")[24].startswith("Press any Key (L) to Update"))
        self.assertTrue(r.text("again")[24].startswith("Press any Key (L) to Update"))


class YearStepsTest(unittest.TestCase):
    def test_stepping_stops_at_the_end_of_the_accepted_years_with_one_beep(self):
        # From 30 June 2100 at +60 years a refresh: the moment stays in 2100,
        # one beep, and the keys still work (stop, one more refresh, quit).
        years = "key tab\nkey enter\ntype 6\nkey enter\ntype 60\nkey enter\nkey esc\n"
        script = (years + "key 9\nwait\nkey a\nframes 4\ndump auto\nkey x\nwait\nkey enter\n"
                  "wait\ndump again\n" + EXIT)
        r = run(script, clock="2100-06-30 20:30:00")
        self.assertEqual(r.status, 0, r.stderr + "\n".join(r.trace))
        for name in ("auto", "again"):
            self.assertTrue(r.text(name)[2].startswith("The following are for   06/30/2100   "
                                                       "20:30:00 DST"), r.text(name)[2])
        self.assertEqual(r.trace.count("beep 1"), 1)

    def test_graphic_displays_hold_the_moment_too(self):
        # Horizon, Sky Map, Solar Orbits (past its view form), Jupiter's moons,
        # from 1901 at -60 years a frame.
        years = "key tab\nkey enter\ntype 6\nkey enter\ntype -60\nkey enter\nkey esc\n"
        for keys in ("1", "3", "4\nkey esc", "5"):
            with self.subTest(display=keys[0]):
                r = run(years + "key %s\nframes 5\n" % keys + EXIT, clock="1901-06-30 20:30:00")
                self.assertEqual(r.status, 0, r.stderr + "\n".join(r.trace))
                self.assertEqual(r.trace.count("beep 1"), 1)


class DayStepsTest(unittest.TestCase):
    """Update mode 4 (Day), rate 1, set in the Time menu."""

    def test_auto_update_advances_a_day_a_refresh_and_restarts_from_the_set_time(self):
        script = (TIME_MENU_DAY_STEPS +
                  "key 7\nwait\ndump first\nkey a\nframes 1\ndump a\nframes 3\ndump b\n"
                  "key x\nwait\ndump c\nkey enter\nwait\ndump d\nkey esc\nwait\n"
                  "key 7\nwait\ndump again\n" + EXIT)
        r = run(script)
        self.assertEqual(r.status, 0, r.stderr + "\n".join(r.trace))

        def shown(name):
            lines = r.text(name)
            m = re.match(r"The following are for   (\d\d)/(\d\d)/(\d{4})   (\d\d:\d\d:\d\d)",
                         lines[1])
            self.assertIsNotNone(m, lines[1])
            self.assertTrue(lines[4].rstrip().endswith("          Updating: 1 Day"), lines[4])
            return int(m.group(2)), m.group(4), numbers(lines[4])[0]

        first = shown("first")
        self.assertEqual(first, (4, "20:30:00", 4570.0625))
        a, b, c, d = shown("a"), shown("b"), shown("c"), shown("d")
        self.assertEqual(b[0] - a[0], 3)
        self.assertEqual(b[2] - a[2], 3.0)
        self.assertEqual(c, b)                 # stopping keeps the moment shown
        self.assertEqual(d[0], c[0] + 1)       # one refresh, one day
        self.assertEqual(d[1], "20:30:00")
        self.assertEqual(shown("again"), first)


if __name__ == "__main__":
    unittest.main()

"""The precise ephemeris chosen with --precise or TELURA_EPHEMERIS=precise:
the information screen names it and the Positions table moves to the
reference places; without it the classical ephemeris stays."""
import os
import sys
import unittest

import telura_run
from telura_run import run

sys.path.insert(0, os.path.dirname(__file__))
from test_find import arrows, map_point, sky_map_find  # noqa: E402

EXIT = "key esc\nkey esc\nkey y\n"
SCRIPT = "key 9\nwait\ndump pos\nkey esc\nwait\nkey I\ndump info\n" + EXIT


def row(lines, name):
    return next(l for l in lines if l.startswith(name))


class PreciseEphemerisTest(unittest.TestCase):
    def test_option_and_environment_choose_the_precise_ephemeris(self):
        for args, env in (([], {}), (["--precise"], {}), ([], {"TELURA_EPHEMERIS": "precise"})):
            r = run(SCRIPT, args=args, env=env)
            self.assertEqual(r.status, 0, r.stderr)
            info = "".join(r.text("info"))
            expected = "Precise (ERFA)" if args or env else "Classical 1980.0"
            self.assertIn("Ephemeris             :" + expected, info)

    def test_help_describes_the_choice(self):
        r = run("", args=["--help"])
        self.assertEqual(r.status, 0, r.stderr)
        self.assertIn("  --precise  precise positions (ERFA) instead of the classical methods", r.stdout)
        self.assertIn("  TELURA_EPHEMERIS   the ephemeris; precise is as --precise\n"
                      "                       classical or precise; default: classical\n", r.stdout)

    def test_positions_move_to_the_reference(self):
        # 4 July 1992 20:30 CDT (5 July 01:30 UT) at 45.05 N, 93.21 W. Jupiter
        # from the outside reference PyEphem 4.1.4 (apparent, topocentric,
        # without refraction): declination +8 43' 02", altitude 33.601,
        # azimuth 245.919; the classical ephemeris gives +08 47', 33.31 and
        # 246.44. The Moon: declination -0 01' 29" (its parallax: the
        # classical one, geocentric, gives +00 43').
        classical = run(SCRIPT).text("pos")
        precise = run(SCRIPT, args=["--precise"]).text("pos")
        jupiter = row(precise, "Jup ")
        self.assertEqual(jupiter[:48].split(), ["Jup", "10h", "49m", "+08°", "43'"])
        altitude, azimuth = [float(x.rstrip("°")) for x in jupiter[48:].split()]
        self.assertAlmostEqual(altitude, 33.601, delta=1 / 60)
        self.assertAlmostEqual(azimuth, 245.919, delta=1 / 60)
        self.assertIn("+08° 47'", row(classical, "Jup "))
        self.assertIn("-00° 01'", row(precise, "Moon"))
        self.assertIn("+00° 43'", row(classical, "Moon"))
        # Same layout: the same rows in the same places, the heading unchanged.
        self.assertEqual([l[:4] for l in precise], [l[:4] for l in classical])
        self.assertEqual(precise[:10], classical[:10])

    def test_rise_set_gives_only_the_events_of_the_local_date(self):
        # At 45.05 N, 93.21 W (CDT): on 23 July 1992 the Moon sets at 14:59
        # and rises only after midnight (00:32 on the 24th); on 6 July it
        # rises at 13:20 and sets only at 00:18 on the 7th (PyEphem 4.1.4,
        # upper limb at -0 34'). The missing time is shown as --:-- in its
        # column; the hours above the horizon are those of the date.
        script = "key 8\nwait\ndump rs\nkey esc\nwait\nkey esc\nkey y\n"
        cases = (("1992-07-23 20:30:00", "--:--", "14:59", "14:59"),
                 ("1992-07-06 20:30:00", "13:20", "--:--", "10:40"))
        for clock, rise, set_, total in cases:
            precise = run(script, args=["--precise"], clock=clock)
            classical = run(script, clock=clock)
            self.assertEqual(precise.status, 0, precise.stderr)
            moon, classical_moon = row(precise.text("rs"), "Moon"), row(classical.text("rs"), "Moon")
            self.assertEqual((moon[30:35], moon[40:45], moon[56:61]), (rise, set_, total), clock)
            # The same columns as the classical table, which gives both times.
            self.assertRegex(classical_moon[30:35], r"^[ \d]\d:\d\d$")
            self.assertRegex(classical_moon[40:45], r"^[ \d]\d:\d\d$")

    def test_find_puts_a_star_at_its_place_of_date(self):
        # Sirius (in the star file 6.7380 h -16.69, equinox 1980.0) on
        # 2 January 2090 02:00 UT: precessed, nutated and aberrated by the
        # outside reference PyEphem 4.1.4 to 6h 49m 13.4s -16 49' 02",
        # 1.2 degrees from where the classical ephemeris draws it.
        script = sky_map_find("type Sirius", "key enter", "wait", "key y")
        clock = "2090-01-01 20:00:00"
        classical = run(script, args=["-s"], clock=clock)
        precise = run(script, args=["-s", "--precise"], clock=clock)
        for r in (classical, precise):
            self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(arrows(classical.png("found")[3]), [map_point(13476 / 2000, -16.69)])
        found = arrows(precise.png("found")[3])
        x, y = map_point(6.820383, -16.817161)
        self.assertEqual(len(found), 1)
        self.assertLessEqual(abs(found[0][0] - x), 1)
        self.assertLessEqual(abs(found[0][1] - y), 1)

    def test_a_missing_or_damaged_precise_star_file_is_named_once(self):
        with open(os.path.join(telura_run.DATA, "starprec")) as f:
            shipped = f.read()
        present = run(SCRIPT, args=["--precise"], files={"starprec": shipped})
        self.assertEqual((present.status, present.stderr), (0, ""))
        classical = run(SCRIPT)
        self.assertEqual((classical.status, classical.stderr), (0, ""))
        for files, why in (({}, "cannot be opened"),
                           ({"starprec": shipped[:shipped.index("\n4000 ") + 1]}, "ends early"),
                           ({"starprec": shipped.replace("\n2485 101.", "\n2485 x01.")},
                            "damaged at line 2485")):
            r = run(SCRIPT, args=["--precise"], files=files)
            self.assertEqual(r.status, 0, r.stderr)
            self.assertRegex(r.stderr, r"^telura: \S*/starprec %s: the stars keep the places "
                                       r"of the star file\n$" % why)
            # The stars are still drawn and listed from the star file.
            self.assertEqual(r.text("pos"), present.text("pos"))

    def test_unknown_environment_value_keeps_the_classical_ephemeris(self):
        r = run(SCRIPT, env={"TELURA_EPHEMERIS": "exact"})
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(r.stderr, "telura: TELURA_EPHEMERIS=exact is not classical or precise; using classical\n")
        self.assertIn("Ephemeris             :Classical 1980.0", "".join(r.text("info")))


if __name__ == "__main__":
    unittest.main()

"""Loading the star file and the comet file at start-up, seen from outside:
the counts and magnitudes the program information window reports for the
shipped catalogue and with the limit options, a missing star file, a star
file of the wrong version, a comet whose eccentricity is 1 and perihelion
years beyond the calendar."""
import os
import struct
import unittest

import telura_run

QUIT = "key esc\nkey y\n"


def shipped(name):
    with open(os.path.join(telura_run.DATA, name), "rb") as f:
        return f.read()


def star_magnitudes():
    data = shipped("starfile")
    count = (len(data) - 4) // 50
    return [data[4 + 50 * n + 43] / 10.0 - 1.46 for n in range(count)]


def comet_count():
    lines = shipped("cometfil").decode("ascii").splitlines()
    return sum(1 for line in lines if line and line[0] != "*" and len(line) + 1 >= 5)


info_values = telura_run.info_values


def show_info(args=(), files=None, env=None):
    return telura_run.run("key I\ndump info\nkey esc\n" + QUIT, args=["-s", *args],
                          files=files, env=env)


class ProgramInformation(unittest.TestCase):
    def test_shipped_catalogue_counts_and_magnitudes(self):
        r = show_info()
        self.assertEqual(r.status, 0, r.stderr)
        v = info_values(r, "info")
        mags = star_magnitudes()
        self.assertGreaterEqual(len(mags), 9000)
        self.assertEqual(v["Stars Loaded"], str(len(mags)))
        self.assertEqual(v["Comets Loaded"], str(comet_count()))
        self.assertEqual(v["Brightest Star Loaded"], "%+.2f" % min(mags))
        self.assertEqual(v["Dimmest Star Loaded"], "%+.2f" % max(mags))

    def test_magnitude_and_count_limits(self):
        mags = star_magnitudes()
        for args, kept in ((["-l3.5"], [m for m in mags if m >= 3.5 - 1e-9]),
                           (["-x100"], mags[:100]),
                           (["-l3.5", "-x100"], [m for m in mags if m >= 3.5 - 1e-9][:100])):
            with self.subTest(args=args):
                r = show_info(args)
                self.assertEqual(r.status, 0, r.stderr)
                v = info_values(r, "info")
                self.assertEqual(v["Stars Loaded"], str(len(kept)))
                self.assertEqual(v["Brightest Star Loaded"], "%+.2f" % min(kept))
                self.assertEqual(v["Dimmest Star Loaded"], "%+.2f" % max(kept))

    def test_no_star_file_and_no_comet_file(self):
        # A data directory without both files: the run goes on with nothing loaded.
        r = telura_run.run("key I\ndump info\nkey esc\n" + QUIT, args=["-s", "-v"], data=False,
                           env={"TELURA_DUMP_CLOSE": "start"})
        self.assertEqual(r.status, 0, r.stderr)
        v = info_values(r, "info")
        self.assertEqual(v["Stars Loaded"], "0")
        self.assertEqual(v["Comets Loaded"], "0")
        self.assertEqual(v["Brightest Star Loaded"], "Nothing Loaded")
        self.assertEqual(v["Dimmest Star Loaded"], "Nothing Loaded")
        self.assertIn("beep 5", r.trace)
        # "STARFILE. not found" in light red, its top at 2 * (479 / 3) = 318.
        width, height, palette, rows = r.png("start1")
        lit = [y for y in range(300, 345) if 12 in rows[y][200:440]]
        self.assertTrue(lit)
        self.assertEqual(min(lit), 318)

    def test_data_files_that_are_not_regular_files_count_as_missing(self):
        # FIFOs with no writer (opening one for reading would wait for ever)
        # and a folder named starfile: nothing loaded, the defaults, no hang.
        import tempfile
        for kind in ("fifo", "folder"):
            with self.subTest(kind=kind):
                data = tempfile.mkdtemp(prefix="telura-special-")
                for name in ("starfile", "cometfil", "telura.mnu"):
                    path = os.path.join(data, name)
                    os.mkfifo(path) if kind == "fifo" else os.makedirs(path)
                r = telura_run.run("key I\ndump info\nkey esc\n" + QUIT, args=["-s"],
                                   data=False, env={"TELURA": data + "/"}, timeout=60)
                self.assertEqual(r.status, 0, r.stderr)
                v = info_values(r, "info")
                self.assertEqual((v["Stars Loaded"], v["Comets Loaded"]), ("0", "0"))
                self.assertIn("beep 5", r.trace)         # "STARFILE. not found"


class RefusedFiles(unittest.TestCase):
    def test_star_file_of_another_version(self):
        for version in (5.9, 1000.5):
            with self.subTest(version=version):
                data = struct.pack("<f", version) + shipped("starfile")[4:54]
                r = telura_run.run(QUIT, args=["-s"], files={"starfile": data})
                self.assertEqual(r.status, 25)       # -999 as the system reports it
                self.assertIn("starfile NOT compatible with this version\n", r.stderr)
                self.assertIn("Your version:%1.2f  You need:6.00\n" % version, r.stderr)
                self.assertEqual(r.trace[-1], "exit 25")

    def test_comet_with_eccentricity_one_ends_the_run(self):
        line = "P 1986.11 170.0 58.15 76.0 17.94 1.0 162.24 Not_an_ellipse\n"
        cometfil = "* test\nP 1986.11 170.0 58.15 76.0 17.94 0.9999 162.24 Nearly\n" + line
        r = telura_run.run(QUIT, args=["-s"], files={"cometfil": cometfil})
        self.assertEqual(r.status, 255)
        self.assertIn(line + "Eccentricity must be less 1.0\n", r.stdout)
        self.assertIn("text", r.trace)                # the start-up screen was closed first


    def test_perihelion_years_beyond_the_calendar_load_alike_in_both_ephemerides(self):
        # Years beyond any integer (1e20) and in the calendar's last years
        # (32500): the precise ephemeris counts them as the classical methods
        # do, so the same lines are kept (the fixture the fuzzer replays).
        fixture = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "fuzz", "fixtures",
                               "comet_file", "perihelion_beyond_int-634b20.txt")
        with open(fixture) as f:
            cometfil = f.read()
        counts = []
        for args in ([], ["--precise"]):
            r = show_info(args, files={"cometfil": cometfil})
            self.assertEqual(r.status, 0, r.stderr)
            counts.append(info_values(r, "info")["Comets Loaded"])
        self.assertEqual(counts[0], counts[1])
        self.assertNotEqual(counts[0], "0")

if __name__ == "__main__":
    unittest.main()

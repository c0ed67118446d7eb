"""The observer's civil time through the program: the daylight-saving rules
by each year's law, zones by name, the rule and zone kept with the setup."""
import os
import unittest

import telura_run as t

QUIT = "key esc\nkey y\n"
TABLE = "key 8\ndump table\nkey esc\n"          # the Rise/Set table and its heading
LOCATION = "key tab\n" * 4 + "key enter\n"      # the Location form, from no highlight
DEFAULT_LINES = ["", "1", "93.210", "45.050", "6", "180.000", "45.000", "0", "1", "1", "0",
                 "1.750", "3.100", "4.200"] + ["1"] * 11 + ["5", "0", "0", "0", "6", "30", "1"]


def heading(r):
    """The local and GMT lines of the table's heading, without the lead."""
    rows = [row.rstrip() for row in r.text("table") if row.strip()]
    return rows[0].split("for", 1)[1].strip(), rows[1].strip()


def setup_text(lines):
    return "".join(line + "\r\n" for line in lines)


def at(lines, x, y, n):
    return lines[y - 1][x - 1:x - 1 + n]


class Rules(unittest.TestCase):
    def test_local_time_follows_each_years_law(self):
        # Moments the rules of the late 1980s got wrong, and one they got right.
        cases = [
            ([], "2024-03-20 12:00:00", "03/20/2024   12:00:00 DST", "03/20/2024   17:00:00 GMT"),
            ([], "2024-11-02 12:00:00", "11/02/2024   12:00:00 DST", "11/02/2024   17:00:00 GMT"),
            ([], "2024-03-10 01:59:00", "03/10/2024   01:59:00", "03/10/2024   07:59:00 GMT"),
            ([], "2024-03-10 03:00:00", "03/10/2024   03:00:00 DST", "03/10/2024   08:00:00 GMT"),
            ([], "1992-07-04 20:30:00", "07/04/1992   20:30:00 DST", "07/05/1992   01:30:00 GMT"),
            (["-d"], "2024-10-15 12:00:00", "10/15/2024   12:00:00 DST", "10/15/2024   17:00:00 GMT"),
            (["-A"], "2025-03-20 12:00:00", "03/20/2025   12:00:00 DST", "03/20/2025   17:00:00 GMT"),
            (["-n"], "2024-07-04 12:00:00", "07/04/2024   12:00:00", "07/04/2024   18:00:00 GMT"),
        ]
        for args, clock, local, gmt in cases:
            with self.subTest(args=args, clock=clock):
                r = t.run(TABLE + QUIT, ["-s", *args], clock=clock)
                self.assertEqual(r.status, 0, r.stderr)
                self.assertEqual(heading(r), (local, gmt))

    def test_time_set_in_the_form_and_stepped_across_the_switch(self):
        # Hourly steps from 1:30 on 10 March 2024: the next hour is 3:30
        # daylight time; from 0:30 on 3 November 1:30 comes twice.
        for date, first, steps in (
                (("3", "10"), "03/10/2024   01:30:00", ["03/10/2024   03:30:00 DST"]),
                (("11", "3"), "11/03/2024   00:30:00 DST", ["11/03/2024   01:30:00 DST",
                                                           "11/03/2024   01:30:00",
                                                           "11/03/2024   02:30:00"])):
            with self.subTest(date=date):
                hour = first.split()[1][:2]
                form = "key tab\nkey enter\n" + "".join(
                    "type %s\nkey enter\n" % v for v in ("3", "1", hour, "30", "0", date[0], date[1]))
                form += "type 2024\nkey esc\n"
                table = "key 8\ndump s0\n" + "".join("key x\ndump s%d\n" % (i + 1) for i in range(len(steps)))
                r = t.run(form + table + "key esc\n" + QUIT, ["-s"])
                self.assertEqual(r.status, 0, r.stderr)
                shown = []
                for i in range(len(steps) + 1):
                    rows = [row.rstrip() for row in r.text("s%d" % i) if row.strip()]
                    shown.append(rows[0].split("for", 1)[1].strip())
                self.assertEqual(shown, [first] + steps)


class NamedZones(unittest.TestCase):
    def test_zone_by_name_from_the_environment_and_the_option(self):
        cases = [
            ({"TELURA_TZ": "Asia/Kolkata"}, [], "UTC+5:30", "Asia/Kolkata", "on 7/04/1992, by the zone's own law",
             ("07/04/1992   20:30:00", "07/04/1992   15:00:00 GMT")),
            ({"TELURA_TZ": "Asia/Kolkata"}, ["--zone=America/St_Johns"], "UTC-2:30 DST", "America/St_Johns",
             "on 7/04/1992, by the zone's own law", ("07/04/1992   20:30:00 DST", "07/04/1992   23:00:00 GMT")),
            # A rule option is the whole-hour zone for the run.
            ({"TELURA_TZ": "Asia/Kolkata"}, ["-n"], "+6", "none", "Range  ( 11 to -12 )",
             ("07/04/1992   20:30:00", "07/05/1992   02:30:00 GMT")),
        ]
        for env, args, offset, name, below, shown in cases:
            with self.subTest(env=env, args=args):
                r = t.run(LOCATION + "dump loc\nkey esc\n" + TABLE + QUIT, ["-s", *args], env=env)
                self.assertEqual(r.status, 0, r.stderr)
                loc = r.text("loc")
                self.assertEqual(at(loc, 18, 12, 10 + len(name)), "Zone Name:" + name)
                self.assertEqual(at(loc, 18, 13, 21 + len(offset)), "Observers Time Zone :" + offset)
                self.assertEqual(at(loc, 19, 14, len(below)), below)
                self.assertEqual(heading(r), shown)

    def test_zone_name_typed_in_the_form(self):
        # The name field comes after the rule: refused, then accepted (the
        # whole-hour field is then passed over), saved, then "none" again.
        to_name = "key tab\n" * 4
        save = "key tab\n" * 5 + "key enter\nkey enter\ntype zone\nkey enter\nkey x\n"
        r = t.run(LOCATION + to_name + "type Mars/Base\nkey enter\ndump refused\n"
                  + to_name + "type Australia/Adelaide\nkey enter\ndump named\nkey esc\n" + save
                  + "key tab\n" * 5 + "key enter\n"          # Location again, from Menu Save
                  + "key tab\nkey tab\nkey tab\ntype none\nkey enter\ndump whole\nkey esc\n"
                  + TABLE + QUIT, ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        refused = r.text("refused")
        self.assertEqual(at(refused, 12, 6, 27), "Unknown time zone 'Mars/Base'"[:27])
        self.assertEqual(at(refused, 18, 12, 14), "Zone Name:none")
        named = r.text("named")
        self.assertEqual(at(named, 18, 12, 28), "Zone Name:Australia/Adelaide")
        self.assertEqual(at(named, 18, 13, 29), "Observers Time Zone :UTC+9:30")
        self.assertEqual(at(r.text("whole"), 18, 13, 23), "Observers Time Zone :+6")
        with open(os.path.join(r.folder, "data", "telura.mnu"), newline="") as f:
            self.assertEqual(f.read().split("\r\n")[32:], ["0", "Australia/Adelaide", ""])
        self.assertEqual(heading(r), ("07/04/1992   20:30:00 DST", "07/05/1992   01:30:00 GMT"))

    def test_program_information_names_the_zone_or_the_rule(self):
        for env, args, shown in (({"TELURA_TZ": "Asia/Kolkata"}, [], "Asia/Kolkata"),
                                 ({}, ["-A"], "Australian"), ({}, [], "U.S.A.")):
            with self.subTest(env=env, args=args):
                r = t.run("key I\ndump info\nkey esc\n" + QUIT, ["-s", *args], env=env)
                self.assertEqual(r.status, 0, r.stderr)
                self.assertEqual(t.info_values(r, "info")["Daylight Savings Time"], shown)

    def test_unknown_names_are_refused_with_one_line(self):
        # The option, as every long option with a bad value: status 2, the
        # value named, and the pointer to --help.
        for name in ("Mars/Olympus_Mons", "../../etc/passwd", "Europe/Berlin/"):
            with self.subTest(name=name):
                r = t.run(QUIT, ["-s", "--zone=" + name], env={"TELURA_TZ": "Asia/Kolkata"})
                self.assertEqual(r.status, 2)
                self.assertEqual(r.stderr.splitlines(), ["telura: unknown time zone '%s'" % name,
                                                         "Try 'telura --help' for more information."])
        # The variable, as every variable with a bad value: one line naming
        # it, and the run goes on in the setup's whole-hour zone.
        r = t.run(TABLE + QUIT, ["-s"], env={"TELURA_TZ": "Mars/Olympus_Mons"})
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(len(r.stderr.splitlines()), 1, r.stderr)
        self.assertIn("TELURA_TZ=Mars/Olympus_Mons is not a zone of the time zone database", r.stderr)
        self.assertEqual(heading(r), ("07/04/1992   20:30:00 DST", "07/05/1992   01:30:00 GMT"))


class KeptWithTheSetup(unittest.TestCase):
    def test_rule_chosen_in_the_form_is_saved_and_restored(self):
        # Tab past longitude, latitude and zone; 7 is refused (then the zone
        # name, longitude, latitude and zone again), 1 is European.
        save = "key tab\n" * 5 + "key enter\nkey enter\ntype rule\nkey enter\nkey x\n"
        r = t.run(LOCATION + "key tab\nkey tab\nkey tab\ntype 7\nkey enter\ndump refused\n"
                  "key tab\nkey tab\nkey tab\nkey tab\ntype 1\nkey esc\n" + save + QUIT, ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(at(r.text("refused"), 18, 15, 22), "Daylight Saving Rule:0")
        self.assertIn("beep 1", r.trace)
        with open(os.path.join(r.folder, "data", "telura.mnu"), newline="") as f:
            lines = f.read().split("\r\n")
        self.assertEqual(lines[:32], ["rule"] + DEFAULT_LINES[1:])
        self.assertEqual(lines[32:], ["1", "", ""])

    def test_a_saved_rule_and_zone_start_the_next_run_unless_an_option_says_otherwise(self):
        files = {"telura.mnu": setup_text(DEFAULT_LINES + ["2", "Australia/Adelaide"])}
        cases = [
            ([], ("07/05/1992   11:00:00", "07/05/1992   01:30:00 GMT")),
            (["-d"], ("07/04/1992   20:30:00 DST", "07/05/1992   01:30:00 GMT")),
            (["--zone="], ("07/04/1992   20:30:00", "07/05/1992   02:30:00 GMT")),  # Australian rule, zone 6
        ]
        for args, shown in cases:
            with self.subTest(args=args):
                r = t.run(TABLE + QUIT, ["-s", *args], files=files,
                          clock="1992-07-05 11:00:00" if not args else "1992-07-04 20:30:00")
                self.assertEqual(r.status, 0, r.stderr)
                self.assertEqual(heading(r), shown)
        # A saved zone the database does not know: one line, the whole-hour zone.
        files = {"telura.mnu": setup_text(DEFAULT_LINES + ["0", "Atlantis/Capital"])}
        r = t.run(TABLE + QUIT, ["-s"], files=files)
        self.assertEqual(r.status, 0, r.stderr)
        self.assertIn("'Atlantis/Capital'", r.stderr)
        self.assertEqual(heading(r), ("07/04/1992   20:30:00 DST", "07/05/1992   01:30:00 GMT"))


if __name__ == "__main__":
    unittest.main()

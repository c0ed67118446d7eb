"""The setup forms: each one opened from the main menu, its labels, field
editing, its closing rules and what the settings hold afterwards (read back
through a saved setup file or through the checks before a display)."""
import os
import unittest

import telura_run as t

QUIT = "key esc\nkey y\n"


def save_from(n):
    """From setup entry n highlighted: Menu Save as "saved" with no comment."""
    return "key tab\n" * ((8 - n) % 10) + "key enter\ntype saved\nkey enter\nkey enter\nkey x\n"


def at(lines, x, y, n):
    return lines[y - 1][x - 1:x - 1 + n]


def entry(n):
    """Keys that highlight setup entry n from no highlight and open it."""
    return "key tab\n" * (n + 1) + "key enter\n"


def saved_lines(r):
    with open(os.path.join(r.folder, "data", "saved.mnu"), newline="") as f:
        text = f.read()
    return text.split("\r\n")[:-1]


class Forms(unittest.TestCase):
    def test_time_form_walks_only_with_an_update_mode(self):
        r = t.run(entry(0) + "dump time\n"
                  "key tab\nkey enter\ntype 5\nkey enter\n"       # Tab, Return stay; 5 moves on
                  "type 99\nkey enter\n"                          # rate, clamped to 60 on closing
                  "key enter\ntype 75\nkey esc\n"                   # minutes, left for the check
                  "key enter\ndump again\nkey esc\n"
                  "key 7\ndump refused\nkey x\n" + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        time = r.text("time")
        self.assertEqual(at(time, 11, 6, 64),
                         "Update Mode :0   (Value must be non-Zero to access lower fields)")
        self.assertEqual(at(time, 11, 8, 40), "0 - System Clock Mode (Use System Clock)")
        self.assertEqual(at(time, 16, 14, 54), "Following Values used ONLY for Non 'System Clock' Mode")
        self.assertEqual(at(time, 11, 16, 34), "Update Rate :+1      ( -60 to 60 )")
        # 20:30 local on 4 July 1992 (the frozen clock).
        self.assertEqual(at(time, 11, 18, 37), "Hours   :20                 Month :07")
        self.assertEqual(at(time, 11, 19, 37), "Minutes :30                 Day   :04")
        self.assertEqual(at(time, 11, 20, 39), "Seconds :00                 Year  :1992")
        self.assertEqual(at(time, 20, 23, 46), " Esc=Proceed  Tab=next field  Retrn=set value ")
        again = r.text("again")
        self.assertEqual(at(again, 11, 6, 14), "Update Mode :5")
        self.assertEqual(at(again, 11, 16, 16), "Update Rate :+60")
        self.assertEqual(at(again, 11, 19, 37), "Minutes :75                 Day   :04")
        refused = "\n".join(r.text("refused"))
        self.assertIn("Minutes Value is out of range", refused)
        self.assertIn(" *See TIME setup menu", refused)

    def test_stars_form_orders_cutoffs_with_nothing_loaded(self):
        r = t.run(entry(1) + "dump stars\n"
                  "type n\nkey enter\nkey enter\ntype 5\nkey enter\ntype 4\nkey enter\n"
                  "type 3\nkey esc\n" + save_from(1) + QUIT, data=False)
        self.assertEqual(r.status, 0, r.stderr)
        stars = r.text("stars")
        self.assertEqual(at(stars, 11, 7, 19), "Display Stars  :Yes")
        self.assertEqual(at(stars, 11, 9, 19), "Enlarged Stars :No ")
        self.assertEqual(at(stars, 11, 15, 31), "First Magnitude Cutoff  : +1.75")
        self.assertEqual(at(stars, 11, 19, 31), "Third Magnitude Cutoff  : +4.20")
        self.assertEqual(at(stars, 43, 20, 28), "<--- This Range is Black/Off")
        lines = saved_lines(r)
        self.assertEqual(lines[8], "0")                     # stars off
        self.assertEqual(lines[10], "0")                    # enlarged unchanged
        self.assertEqual(lines[11:14], ["-9.000"] * 3)      # no star loaded: all at the lower bound

    def test_planets_form(self):
        r = t.run(entry(2) + "dump planets\n"
                  "type n\nkey enter\nkey tab\ntype y\nkey bs\ntype n\nkey tab\n"
                  "type n\nkey esc\n" + save_from(2) + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        p = r.text("planets")
        self.assertEqual(at(p, 20, 7, 31), "Mark the Bodies to be Displayed")
        self.assertEqual(at(p, 22, 8, 12), "Sun     :Yes")
        self.assertEqual(at(p, 22, 20, 12), "Pluto   :Yes")
        lines = saved_lines(r)
        self.assertEqual(lines[14], "0")      # Sun
        self.assertEqual(lines[15], "1")      # Moon: Tab kept it
        self.assertEqual(lines[9], "0")       # comets: y, Backspace, n
        self.assertEqual(lines[16], "0")      # Mercury
        self.assertEqual(lines[17:25], ["1"] * 8)

    def test_location_form_marks_a_bad_zone(self):
        r = t.run(entry(3) + "dump location\n"
                  "type -122.5\nkey enter\ntype 37.8\nkey enter\ntype 12\nkey esc\n"
                  + save_from(3) + "key 7\ndump refused\nkey x\n" + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        loc = r.text("location")
        self.assertEqual(at(loc, 18, 7, 27), "Observers Longitude : +93.2")
        self.assertEqual(at(loc, 18, 10, 27), "Observers Latitude  : +45.0")
        self.assertEqual(at(loc, 18, 13, 23), "Observers Time Zone :+6")
        self.assertEqual(at(loc, 18, 15, 22), "Daylight Saving Rule:0")
        self.assertEqual(at(loc, 25, 22, 22), "Melbourne Austrl = -10")
        lines = saved_lines(r)
        self.assertEqual(lines[2:5], ["-122.500", "37.800", "99"])
        self.assertIn("Observers Time Zone value is out of range", "\n".join(r.text("refused")))

    def test_view_angle_form_and_its_label(self):
        r = t.run(entry(6) + "dump angle\ntype 3\nkey tab\nkey enter\ntype 95\nkey esc\n"
                  "dump clamped\nkey enter\ntype 30.5\nkey esc\ndump menu\n" + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        angle = r.text("angle")
        self.assertEqual(at(angle, 13, 9, 40), "Only bodies whose altitude is above this")
        self.assertEqual(at(angle, 13, 12, 23), "Zenith View Angle :45.0")
        self.assertEqual(at(r.text("clamped"), 19, 24, 15), "View Angle 89.0")
        self.assertEqual(at(r.text("menu"), 19, 24, 15), "View Angle 30.5")
        self.assertEqual(r.attrs("menu")[23][18:33], [0x9C] * 15)   # still highlighted

    def test_map_bounds_form_keeps_the_sign_apart(self):
        r = t.run(entry(7) + "dump map\n"
                  "type 12\nkey enter\nkey enter\ntype -\nkey enter\ntype -3\nkey enter\n"
                  "type 15\nkey enter\ntype 2\nkey enter\ntype 0\nkey esc\n"
                  "key enter\ndump again\nkey esc\n" + save_from(7) + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        m = r.text("map")
        self.assertEqual(at(m, 13, 9, 27), "Center Right Asc   :05h 00m")
        self.assertEqual(at(m, 13, 11, 28), "Center Declination :+00d 00m")
        self.assertEqual(at(m, 13, 14, 27), "Window Width       :06h 30m")
        self.assertEqual(at(r.text("again"), 13, 11, 28), "Center Declination :-03d 15m")
        lines = saved_lines(r)
        self.assertEqual(lines[25:31], ["12", "0", "3", "15", "2", "0"])

    def test_orbit_type_form_refuses_and_beeps(self):
        # After the form the Solar Orbits display runs; Esc ends it.
        r = t.run("key 4\ndump orbit\ntype 3\nkey esc\ndump refused\nkey esc\nframes 2\n"
                  "key esc\nwait\n" + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        orbit = r.text("orbit")
        self.assertEqual(at(orbit, 26, 6, 23), "SELECT SOLAR ORBIT TYPE")
        self.assertEqual(at(orbit, 23, 8, 12), "Orbit Type:1")
        self.assertEqual(at(orbit, 13, 12, 45), "2- Ecliptic (Looking at Solar System Edge On)")
        refused = r.text("refused")
        self.assertEqual(at(refused, 23, 8, 12), "Orbit Type:1")   # the form stays open
        self.assertEqual(r.trace.count("beep 1"), 1)

    def test_object_sizes_form_and_the_check_before_the_display(self):
        r = t.run("key 6\ndump sizes\ntype 29\nkey enter\ntype 5\nkey esc\ndump refused\nkey x\n"
                  + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        sizes = r.text("sizes")
        self.assertEqual(at(sizes, 23, 8, 29), "Object A : 3     Object B :10")
        self.assertEqual(at(sizes, 13, 21, 45), "25-Tritan  26-Nereid   27-1989 N1   28-Charon")
        self.assertIn("Moons of other Planets", sizes[16])
        refused = "\n".join(r.text("refused"))
        self.assertIn("Value for Object 1 on Size Display is out of range", refused)
        self.assertNotIn("Object 2", refused)


if __name__ == "__main__":
    unittest.main()

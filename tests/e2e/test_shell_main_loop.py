"""Start-up, the main loop, validation, the exit question and Ctrl-Break."""
import unittest

import telura_run as t


def setup_file(time_zone=6, width_minutes=30):
    """A 31-line setup file: the defaults with the values given."""
    values = ["a test setup", "1", "93.210", "45.050", str(time_zone), "180.000", "45.000",
              "0", "1", "1", "0", "1.750", "3.100", "4.200"] + ["1"] * 11 + \
             ["5", "0", "0", "0", "6", str(width_minutes)]
    assert len(values) == 31
    return "\r\n".join(values) + "\r\n"


def rows(run, name):
    return [line.rstrip() for line in run.text(name)]


class ExitQuestion(unittest.TestCase):
    def test_yes_ends_with_status_0_and_the_closing_notice(self):
        r = t.run("wait\ndump menu\nkey esc\ndump question\nkey y\n", ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(r.trace[-1], "exit 0")
        self.assertIn("text", r.trace)
        self.assertIn("T E L U R A", "\n".join(rows(r, "menu")))
        self.assertIn("Exit Telura? (Y/N)", "\n".join(rows(r, "question")))
        self.assertNotIn("beep 5", r.trace)

    def test_other_answers_keep_the_menu(self):
        r = t.run("key esc\nkey n\nwait\ndump menu\nkey esc\nkey Y\n", ["-s"])
        self.assertEqual(r.status, 0)
        self.assertIn("T E L U R A", "\n".join(rows(r, "menu")))
        self.assertNotIn("Exit Telura?", "\n".join(rows(r, "menu")))


class Validation(unittest.TestCase):
    def test_bad_setting_is_reported_and_the_menu_returns(self):
        r = t.run("key 7\ndump fault\nkey x\nwait\ndump menu\nkey 9\ndump again\nkey x\n"
                  "key esc\nkey y\n", ["-s"], files={"telura.mnu": setup_file(time_zone=12)})
        self.assertEqual(r.status, 0, r.stderr)
        fault = rows(r, "fault")
        self.assertEqual(fault[0], "Observers Time Zone value is out of range")
        self.assertEqual(fault[1], "")
        self.assertEqual(fault[2], " Press any key to continue ...")
        self.assertEqual(rows(r, "again"), fault)           # reported again until corrected
        self.assertIn("T E L U R A", "\n".join(rows(r, "menu")))
        self.assertEqual(r.trace.count("beep 5"), 2)
        self.assertNotIn("graphics", " ".join(r.trace[r.trace.index("text") + 1:]))

    def test_time_faults_point_to_the_time_menu(self):
        r = t.run("key 8\ndump fault\nkey x\nkey esc\nkey y\n", ["-s"],
                  clock="2101-03-01 12:00:00")
        self.assertEqual(r.status, 0, r.stderr)
        fault = rows(r, "fault")
        self.assertEqual(fault[0], "Year Value is out of range ( 1901 <= year <= 2100 )")
        self.assertEqual(fault[1], " *See TIME setup menu")


class CtrlBreak(unittest.TestCase):
    def test_break_at_the_menu_ends_with_status_0_and_its_message(self):
        r = t.run("wait\nbreak\n", ["-s"], env={"TELURA_DUMP_EXIT": None})
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(r.trace[-1], "exit 0")


if __name__ == "__main__":
    unittest.main()

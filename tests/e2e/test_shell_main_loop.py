"""Start-up, the main loop, validation, the exit question and Ctrl-Break."""
import os
import shutil
import tempfile
import unittest

import telura_run as t


def setup_file(time_zone=6, width_minutes=30, background=1):
    """A 31-line setup file: the defaults with the values given."""
    values = ["a test setup", str(background), "93.210", "45.050", str(time_zone), "180.000", "45.000",
              "0", "1", "1", "0", "1.750", "3.100", "4.200"] + ["1"] * 11 + \
             ["5", "0", "0", "0", "6", str(width_minutes)]
    assert len(values) == 31
    return "\r\n".join(values) + "\r\n"


def after_start(run):
    """The trace after the start-up screen closed."""
    return run.trace[run.trace.index("text") + 1:]


def rows(run, name):
    return [line.rstrip() for line in run.text(name)]


def menu_background(run, name):
    return run.attrs(name)[1][40] >> 4


class StartUp(unittest.TestCase):
    def test_data_directory_setup_file_then_options(self):
        # A catalogue folder: the current folder counts when it holds a star file.
        folder = tempfile.mkdtemp(prefix="telura-dir-")
        shutil.copy(os.path.join(t.DATA, "starfile"), folder)
        with open(os.path.join(folder, "telura.mnu"), "w") as f:
            f.write(setup_file(background=4))
        script = "wait\ndump menu\nkey esc\nkey y\n"
        cases = [
            ("TELURA without a closing slash", {"TELURA": folder}, None, [], 4),
            ("no TELURA: the current directory", {"TELURA": None}, folder, [], 4),
            ("only TELURA counts", {"TELURA": None, "TELURA_DATA": "/nowhere"}, folder, [], 4),
            ("an option wins over the file", {"TELURA": folder + "/"}, None, ["-C2"], 2),
            ("no setup file: the defaults", {"TELURA": None}, None, [], 1),
        ]
        for label, env, cwd, args, colour in cases:
            with self.subTest(label):
                r = t.run(script, ["-s"] + args, env=env, cwd=cwd, data=False)
                self.assertEqual(r.status, 0, r.stderr)
                self.assertEqual(menu_background(r, "menu"), colour)

    def test_environment_moved_to_the_heap_before_main(self):
        # A preloaded library sets a variable before main, TZ is not set: the
        # data directory is still found, and nothing reads freed memory.
        folder = tempfile.mkdtemp(prefix="telura-dir-")
        with open(os.path.join(folder, "telura.mnu"), "w") as f:
            f.write(setup_file(background=4))
        env = dict(t.preloaded("sets_variable"), TELURA=folder, TZ=None)
        r = t.run("wait\ndump menu\nkey esc\nkey y\n", ["-s"], env=env, data=False)
        self.assertEqual(r.status, 0, r.stderr)
        self.assertNotIn("AddressSanitizer", r.stderr)
        self.assertEqual(menu_background(r, "menu"), 4)


class ExitQuestion(unittest.TestCase):
    def test_yes_ends_with_status_0_and_the_closing_notice(self):
        r = t.run("wait\ndump menu\nkey esc\ndump question\nkey y\n", ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(r.trace[-1], "exit 0")
        self.assertIn("text", r.trace)
        self.assertIn("T E L U R A", "\n".join(rows(r, "menu")))
        self.assertIn("Exit Telura? (Y/N)", "\n".join(rows(r, "question")))
        self.assertNotIn("beep 5", after_start(r))

    def test_left_and_right_buttons_answer_yes(self):
        r = t.run("key esc\nchord LR\n", ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(r.trace[-1], "exit 0")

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
        self.assertEqual(after_start(r), ["beep 5", "beep 5", "exit 0"])

    def test_time_faults_point_to_the_time_menu(self):
        r = t.run("key 8\ndump fault\nkey x\nkey esc\nkey y\n", ["-s"],
                  clock="2101-03-01 12:00:00")
        self.assertEqual(r.status, 0, r.stderr)
        fault = rows(r, "fault")
        self.assertEqual(fault[0], "Year Value is out of range ( 1901 <= year <= 2100 )")
        self.assertEqual(fault[1], " *See TIME setup menu")


class DisplayKeys(unittest.TestCase):
    def test_graphic_display_keys_open_and_close_graphics(self):
        # Keys 1, 2, 3 and 5 lead straight to their displays; Esc returns
        # from each one to the menu with the text screen back.
        script = "".join("key %s\nframes 3\ndump d%s\nkey esc\n" % (k, k) for k in "1235")
        r = t.run(script + "wait\ndump menu\nkey esc\nkey y\n", ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        rest = after_start(r)
        self.assertEqual(rest.count("text"), 4)
        self.assertEqual(len([l for l in rest if l.startswith("graphics ")]), 4)
        for k in "1235":
            self.assertTrue(os.path.exists(r.path("d%s.png" % k)))
        self.assertIn("T E L U R A", "\n".join(rows(r, "menu")))


MESSAGE = "Ctrl-Break Terminated Program at Your Request."


class CtrlBreak(unittest.TestCase):
    def test_break_shows_its_blinking_message_and_ends_with_status_0(self):
        # The dump is taken during the pause on the message; a key then lets
        # the pause run out, a second Ctrl-Break cuts it short; a script that
        # ends with the first Ctrl-Break lets the pause run out by itself.
        for after, handler_runs in (("key x", 1), ("break", 2), ("", 1)):
            with self.subTest(after=after):
                r = t.run("wait\nbreak\ndump brk\n" + after + "\n", ["-s"])
                self.assertEqual(r.status, 0, r.stderr)
                # Each run of the handler opens and closes the graphics screen.
                rest = after_start(r)
                self.assertEqual(rest[-1], "exit 0")
                self.assertEqual(rest.count("text"), handler_runs)
                self.assertNotIn("beep 5", rest)
                screen = r.text("brk")
                self.assertEqual(screen[11], " " * 18 + MESSAGE + " " * 16)
                self.assertEqual([line.strip() for i, line in enumerate(screen) if i != 11],
                                 [""] * 24)
                self.assertEqual(set(r.attrs("brk")[11][18:18 + len(MESSAGE)]), {0x8C})

    def test_break_inside_a_dialog(self):
        # The exit question and the Time form each leave a text window in
        # force; the message still takes row 12 of the whole screen.
        for opened in ("key esc", "key tab\nkey enter"):
            with self.subTest(opened=opened):
                r = t.run(opened + "\nwait\nbreak\ndump brk\nbreak\n", ["-s"])
                self.assertEqual(r.status, 0, r.stderr)
                self.assertEqual(r.trace[-1], "exit 0")
                screen = r.text("brk")
                self.assertEqual(screen[11], " " * 18 + MESSAGE + " " * 16)
                self.assertEqual([line.strip() for i, line in enumerate(screen) if i != 11],
                                 [""] * 24)



class ReadmeScript(unittest.TestCase):
    def test_the_readmes_input_script_opens_the_horizon_dumps_it_and_leaves(self):
        readme = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "README.md")
        with open(readme, encoding="utf-8") as f:
            text = f.read()
        block = text.split("This script opens\nthe Horizon, dumps it and leaves:\n\n", 1)[1].split("\n\n", 1)[0]
        script = "".join(line[4:] + "\n" for line in block.splitlines())
        self.assertIn("dump horizon\n", script)
        r = t.run(script, ["-s"], clock="1992-07-04 20:30:00")
        self.assertEqual((r.status, r.stderr), (0, ""))
        self.assertEqual(r.png("horizon")[:2], (640, 480))
        self.assertEqual(r.trace[-1], "exit 0")
    unittest.main()

"""Setup files through the program: Menu Save and Restore dialogs, the quiet
restore at start-up, the short-file ending and a save that cannot finish."""
import os
import shutil
import unittest

import telura_run as t

QUIT = "key esc\nkey y\n"
SAVE = "key left\nkey left\nkey enter\n"       # highlight Menu Save from no highlight, open it
RESTORE = "key left\nkey enter\n"
DEFAULT_LINES = ["", "1", "93.210", "45.050", "6", "180.000", "45.000", "0", "1", "1", "0",
                 "1.750", "3.100", "4.200"] + ["1"] * 11 + ["5", "0", "0", "0", "6", "30"]


def at(lines, x, y, n):
    return lines[y - 1][x - 1:x - 1 + n]


def setup_text(lines):
    return "".join(line + "\r\n" for line in lines)


def read_text(path):
    with open(path, newline="") as f:
        return f.read()


def read_lines(r, name):
    with open(os.path.join(r.folder, "data", name), newline="") as f:
        text = f.read()
    return text


class SetupFiles(unittest.TestCase):
    def test_save_restore_round_trip_in_a_new_run(self):
        # Trails on, view direction one step, then Menu Save as "mysky".
        r = t.run("key right\nkey right\nkey right\nkey right\nkey right\nkey enter\n"
                  "key right\nkey enter\n"
                  "key left\nkey left\nkey left\nkey left\nkey left\nkey left\nkey left\n"
                  "key enter\ndump name\ntype mysky\nkey enter\ndump comment\n"
                  "type Minneapolis test\nkey esc\ndump again\ntype Mpls roof\nkey enter\n"
                  "dump saved\nkey x\n" + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        name = r.text("name")
        self.assertEqual(at(name, 25, 11, 29), "Name of Save File: <telura  >")
        self.assertEqual(at(r.text("comment"), 15, 11, 51), "Comment: <" + " " * 40 + ">")
        # Esc asks for the comment again, with an empty frame.
        self.assertEqual(at(r.text("again"), 15, 11, 51), "Comment: <" + " " * 40 + ">")
        path = os.path.join(r.folder, "data", "mysky.mnu")
        saved = r.text("saved")[9][8:74].rstrip()
        self.assertRegex(saved, r"^Menu Setup Saved to file '.*'$")
        t.assert_names_file(self, saved[len("Menu Setup Saved to file '"):-1], path)
        text = read_lines(r, "mysky.mnu")
        expected = list(DEFAULT_LINES)
        expected[0], expected[5], expected[7] = "Mpls roof", "225.000", "1"
        # 31 lines of settings, the sign of the map centre's declination, then
        # the daylight-saving rule (U.S.) and the zone (none: the whole-hour zone).
        self.assertEqual(text, setup_text(expected + ["1", "0", ""]))

        # A new run restores it from the menu: the labels and colour follow the file.
        changed = list(expected)
        changed[1], changed[6] = "4", "30.000"
        r2 = t.run(RESTORE + "dump name\ntype mysky\nkey enter\n"
                   "dump restored\nkey x\ndump menu\n" + QUIT,
                   files={"mysky.mnu": setup_text(changed)})
        self.assertEqual(r2.status, 0, r2.stderr)
        restored = r2.text("restored")
        self.assertEqual(at(restored, 9, 9, 31), "Menu Setup Restored from file '")
        self.assertEqual(at(restored, 9, 10, 18), "Comment: Mpls roof")
        self.assertEqual(at(restored, 9, 12, 23), "     Press any Key ... ")
        menu, attrs = r2.text("menu"), r2.attrs("menu")
        self.assertEqual(at(menu, 68, 22, 10), "Trails On ")
        self.assertEqual(at(menu, 5, 24, 12), "View Dir -SW")
        self.assertEqual(at(menu, 19, 24, 15), "View Angle 30.0")
        self.assertEqual(attrs[0][0], 0x4F)                 # red menu from line 2
        self.assertEqual(attrs[23][69:76], [0xCC] * 7)   # Restore highlighted: blinking light red on red

    def test_saved_message_names_the_file(self):
        r = t.run(SAVE + "key tab\nkey enter\ndump saved\nkey x\n" + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        # Tab at the name prompt keeps the current name.
        self.assertTrue(os.path.exists(os.path.join(r.folder, "data", "telura.mnu")))
        saved = r.text("saved")
        self.assertEqual(at(saved, 9, 10, 26), "Menu Setup Saved to file '")
        self.assertEqual(at(saved, 9, 12, 24), "      Press any Key ... ")

    def test_long_utf8_folder_is_shown_shortened_in_the_screens_characters(self):
        import tempfile
        parent = tempfile.mkdtemp(prefix="telura-long-")
        self.addCleanup(shutil.rmtree, parent, True)
        data = os.path.join(parent, "Документы", "a folder name long enough to run past the panel",
                            "Téléchargements")
        os.makedirs(data)
        for name in ("starfile", "cometfil"):
            shutil.copy(os.path.join(t.DATA, name), data)
        env = {"TELURA": data + "/"}
        r = t.run(SAVE + "type summer\nkey enter\nkey enter\ndump saved\nkey x\n"
                  "key right\nkey enter\ntype summer\nkey enter\ndump restored\nkey x\n" + QUIT,
                  data=False, env=env)
        self.assertEqual(r.status, 0, r.stderr)
        # The file has its real name; the panels show it in one line, with
        # the accented letters the screen has and the file's folder.
        self.assertIn("summer.mnu", os.listdir(data))
        self.assertEqual(r.text("saved")[9][8:74].rstrip(), "Menu Setup Saved to file '.../Téléchargements/summer.mnu'")
        self.assertEqual(r.text("saved")[10][8:74].strip(), "")
        self.assertEqual(r.text("restored")[8][8:74].rstrip(),
                         "Menu Setup Restored from file '.../Téléchargements/summer.mnu'")
        # A folder the screen has no letters for: one '?' a character.
        cyrillic = os.path.join(parent, "Документы")
        for name in ("starfile", "cometfil"):
            shutil.copy(os.path.join(t.DATA, name), cyrillic)
        r = t.run(RESTORE + "type nosuch\nkey enter\ndump error\nkey x\n" + QUIT, data=False,
                  env={"TELURA": cyrillic + "/"})
        self.assertRegex(r.text("error")[8], r"Error opening '(/.*|\.\.\.)/\?{9}/nosuch\.mnu' file")

    def test_escape_at_the_name_prompt_saves_nothing(self):
        r = t.run(SAVE + "type other\nkey esc\ndump menu\n" + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(sorted(f for f in os.listdir(os.path.join(r.folder, "data"))
                                if f.endswith(".mnu")), [])
        self.assertIn("T E L U R A", r.text("menu")[2])

    def test_quiet_restore_at_start_up_then_option_overrides_colour(self):
        lines = list(DEFAULT_LINES)
        lines[1], lines[7], lines[6] = "2", "1", "12.500"
        files = {"telura.mnu": setup_text(lines)}
        r = t.run("dump menu\n" + QUIT, files=files)
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(r.attrs("menu")[10][10], 0x2F)
        self.assertEqual(at(r.text("menu"), 68, 22, 10), "Trails On ")
        self.assertEqual(at(r.text("menu"), 19, 24, 15), "View Angle 12.5")
        r = t.run("dump menu\n" + QUIT, files=files, args=["-C3"])
        self.assertEqual(r.attrs("menu")[10][10], 0x3F)

    def test_southern_map_centre_keeps_its_sign_in_a_new_run(self):
        # Centre -16d 43m: a file of 32 lines restores the sign, one of 31
        # lines leaves the current (northern) sign.
        bounds = "wait\nkey left left left\nkey enter\nwait\ndump bounds\nkey esc\nwait\n" + QUIT
        lines = list(DEFAULT_LINES)
        lines[27], lines[28] = "16", "43"
        for extra, shown in ((["-1"], "-16d 43m"), ([], "+16d 43m"), (["1"], "+16d 43m")):
            with self.subTest(extra=extra):
                r = t.run(bounds, ["-s"], files={"telura.mnu": setup_text(lines + extra)})
                self.assertEqual(r.status, 0, r.stderr)
                self.assertIn("Center Declination :" + shown, "\n".join(r.text("bounds")))

    def test_killed_save_leaves_one_temporary_file_that_the_next_save_removes(self):
        import tempfile
        data = tempfile.mkdtemp(prefix="telura-killed-")
        old = setup_text(["old"] + DEFAULT_LINES[1:])
        with open(os.path.join(data, "telura.mnu"), "w", newline="") as f:
            f.write(old)
        save = SAVE + "key enter\ntype new\nkey enter\nkey x\n" + QUIT
        for _ in range(2):   # killed between writing the new file and putting it in place
            r = t.run(save, data=False, env=dict(t.preloaded("kills_at_rename"), TELURA=data + "/"))
            self.assertEqual(r.status, -9, r.stderr)
            self.assertEqual(sorted(os.listdir(data)), ["telura.mnu", "telura.mnu.tmp"])
            self.assertEqual(read_text(os.path.join(data, "telura.mnu")), old)
        r = t.run(save, data=False, env={"TELURA": data + "/"})
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(sorted(os.listdir(data)), ["telura.mnu"])
        self.assertTrue(read_text(os.path.join(data, "telura.mnu")).startswith("new\r\n"))

    def test_fifty_saves_of_one_setup_at_once(self):
        # 50 runs at once start from one data folder's telura.mnu and save
        # it, each with a comment of its own, three rounds: every start
        # restores a whole file, every save says it saved, and the file
        # after a round is one of those saves, whole; no temporary file stays.
        import tempfile
        from concurrent.futures import ThreadPoolExecutor
        data = tempfile.mkdtemp(prefix="telura-load-")
        for name in t.CATALOGUE:
            shutil.copy(os.path.join(t.DATA, name), data)
        path = os.path.join(data, "telura.mnu")

        def whole_file(comment):
            return setup_text([comment] + DEFAULT_LINES[1:] + ["1", "0", ""])

        with open(path, "w", newline="") as f:
            f.write(whole_file("earlier"))

        def save(comment):
            r = t.run(SAVE + "key enter\ntype %s\nkey enter\ndump saved\nkey x\n" % comment + QUIT,
                      data=False, cwd=data, env={"TELURA": data + "/"}, timeout=240)
            saved = r.status == 0 and "Menu Setup Saved" in r.text("saved")[9]
            return r.status, saved

        for round in range(3):
            comments = ["run%02dround%d" % (n, round) for n in range(50)]
            with ThreadPoolExecutor(max_workers=50) as pool:
                results = list(pool.map(save, comments))
            statuses = [status for status, _ in results]
            self.assertEqual(statuses, [0] * 50, "refused or failed runs in round %d" % round)
            self.assertEqual([saved for _, saved in results], [True] * 50,
                             "saves that did not say saved in round %d" % round)
            self.assertIn(read_text(path), [whole_file(c) for c in comments])
            self.assertEqual(sorted(os.listdir(data)), sorted(list(t.CATALOGUE) + ["telura.mnu"]))

    def test_save_while_another_keeps_the_folder_says_so(self):
        # Another TELURA holds the folder's lock (as a save does while it
        # writes) for longer than a save waits: the red message says plainly
        # what happened, and the old file stays.
        import fcntl
        import tempfile
        data = tempfile.mkdtemp(prefix="telura-busy-")
        old = setup_text(["old"] + DEFAULT_LINES[1:])
        with open(os.path.join(data, "telura.mnu"), "w", newline="") as f:
            f.write(old)
        other = os.open(data, os.O_RDONLY | os.O_DIRECTORY)
        try:
            fcntl.flock(other, fcntl.LOCK_EX)
            r = t.run(SAVE + "key enter\ndump error\nkey x\n" + QUIT, data=False,
                      env={"TELURA": data + "/"}, cwd=data)
        finally:
            os.close(other)
        self.assertEqual(r.status, 0, r.stderr)
        error = r.text("error")
        self.assertEqual(at(error, 9, 10, 15), "Error opening '")
        self.assertEqual(at(error, 9, 11, 57), "Another TELURA is still saving in this folder: try again ")
        self.assertEqual(at(error, 9, 12, 24), "      Press any Key ... ")
        # Nothing else on the panel: the note of the wait is gone.
        self.assertEqual([row[6:71].strip() for row in (error[8], error[12])], ["", ""])
        self.assertIn("beep 3", r.trace)
        self.assertEqual(sorted(os.listdir(data)), ["telura.mnu"])
        self.assertEqual(read_text(os.path.join(data, "telura.mnu")), old)

    def test_save_beyond_the_file_size_limit_shows_the_red_message(self):
        # No file may grow (ulimit -f 0): the write fails, nothing kills the
        # program, the old file stays. The trace goes to a pipe, which has no limit.
        import resource
        import tempfile
        data = tempfile.mkdtemp(prefix="telura-limit-")
        old = setup_text(["old"] + DEFAULT_LINES[1:])
        with open(os.path.join(data, "telura.mnu"), "w", newline="") as f:
            f.write(old)
        r = t.run(SAVE + "key enter\ntype new\nkey enter\nkey x\n" + QUIT, data=False,
                  env={"TELURA": data + "/", "TELURA_TRACE": "/dev/stderr"},
                  preexec=lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (0, 0)))
        self.assertEqual(r.status, 0, r.stderr)
        trace = r.stderr.splitlines()
        self.assertIn("beep 3", trace[trace.index("text"):])     # the red message's beeps
        self.assertEqual(sorted(os.listdir(data)), ["telura.mnu"])
        self.assertEqual(read_text(os.path.join(data, "telura.mnu")), old)

    def test_save_writes_through_a_symbolic_link(self):
        import tempfile
        data = tempfile.mkdtemp(prefix="telura-link-")
        os.makedirs(os.path.join(data, "kept"))
        with open(os.path.join(data, "kept", "sky.mnu"), "w", newline="") as f:
            f.write(setup_text(["old"] + DEFAULT_LINES[1:]))
        os.symlink("kept/sky.mnu", os.path.join(data, "telura.mnu"))
        r = t.run(SAVE + "key enter\ntype new\nkey enter\nkey x\n" + QUIT, data=False,
                  env={"TELURA": data + "/"})
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(os.readlink(os.path.join(data, "telura.mnu")), "kept/sky.mnu")
        self.assertTrue(read_text(os.path.join(data, "kept", "sky.mnu")).startswith("new\r\n"))
        self.assertEqual(sorted(os.listdir(os.path.join(data, "kept"))), ["sky.mnu"])

    def test_short_file_at_start_up_ends_the_program(self):
        r = t.run("dump never\n", files={"telura.mnu": setup_text(DEFAULT_LINES[:30])})
        self.assertEqual(r.status, 255)
        path = os.path.join(r.folder, "data", "telura.mnu")
        self.assertIn("The MENU SAVE file has changed format sinced the last\n"
                      "release of TELURA.  You will need to delete the file\n"
                      "file  ( del %s )  and set \n"
                      "up your defaults again.\n" % path, r.stderr)
        self.assertIn("beep 5", r.trace)

    def test_short_file_restored_from_the_menu_ends_the_program(self):
        r = t.run(RESTORE + "type short\nkey enter\n",
                  files={"short.mnu": setup_text(DEFAULT_LINES[:12])})
        self.assertEqual(r.status, 255)
        self.assertIn("( del %s )" % os.path.join(r.folder, "data", "short.mnu"), r.stderr)

    def test_missing_file_restore_shows_the_red_message(self):
        r = t.run(RESTORE + "type nosuch\nkey enter\ndump error\nkey x\n" + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        error, attrs = r.text("error"), r.attrs("error")
        self.assertEqual(at(error, 9, 9, 15), "Error opening '")
        self.assertIn("nosuch.mnu' file", error[8] + error[9])
        self.assertEqual(at(error, 9, 11, 23), "     Press any Key ... ")
        self.assertEqual(attrs[8][8], 0x74)                 # red on light grey
        self.assertIn("beep 3", r.trace)

    def test_save_that_cannot_replace_the_old_name(self):
        # "blocked.mnu" is a folder with a file in it: the new file cannot replace it.
        import tempfile
        data = tempfile.mkdtemp(prefix="telura-blocked-")
        os.makedirs(os.path.join(data, "blocked.mnu"))
        with open(os.path.join(data, "blocked.mnu", "keep"), "w") as f:
            f.write("kept")
        r = t.run(SAVE + "type blocked\nkey enter\nkey enter\ndump error\nkey x\n" + QUIT,
                  data=False, env={"TELURA": data + "/"}, cwd=data)
        self.assertEqual(r.status, 0, r.stderr)
        error = r.text("error")
        self.assertEqual(at(error, 9, 10, 15), "Error opening '")
        self.assertEqual(r.attrs("error")[9][8], 0x74)
        self.assertIn("beep 3", r.trace)
        self.assertEqual(sorted(os.listdir(data)), ["blocked.mnu"])   # no temporary file left
        with open(os.path.join(data, "blocked.mnu", "keep")) as f:
            self.assertEqual(f.read(), "kept")
        # Nor can a folder be restored: it reads as a file that cannot be opened.
        r = t.run(RESTORE + "type blocked\nkey enter\ndump error\nkey x\n" + QUIT,
                  data=False, env={"TELURA": data + "/"}, cwd=data)
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(at(r.text("error"), 9, 9, 15), "Error opening '")


if __name__ == "__main__":
    unittest.main()

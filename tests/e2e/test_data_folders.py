"""Where the catalogue and the setup files are found: the TELURA folder, the
current folder when it holds a star file, else the program's own catalogue
with the setup files in the user's configuration folder; a save that cannot
be written says why."""
import os
import shutil
import tempfile
import unittest

import telura_run as t

QUIT = "key esc\nkey y\n"
SAVE = "key left\nkey left\nkey enter\n"       # Menu Save from no highlight
INFO = "key I\ndump info\nkey esc\n"


def folder(prefix, files=()):
    path = tempfile.mkdtemp(prefix=prefix)
    for name in files:
        shutil.copy(os.path.join(t.DATA, name), path)
    return path


def star_count():
    return str((os.path.getsize(os.path.join(t.DATA, "starfile")) - 4) // 50)


def menu_background(r, name):
    return r.attrs(name)[2][40] >> 4


def saved_message(r, name):
    """The rows of the save window's text, joined."""
    return "".join(line[5:74].rstrip() for line in r.text(name)[9:13])


class OwnCatalogue(unittest.TestCase):
    def test_empty_folder_uses_the_own_catalogue_and_the_users_setup_folder(self):
        empty = folder("telura-empty-")
        config = folder("telura-config-")
        env = {"TELURA": None, "XDG_CONFIG_HOME": config}
        r = t.run(INFO + QUIT, ["-s"], env=env, data=False, cwd=empty)
        self.assertEqual((r.status, r.stderr), (0, ""))
        self.assertEqual(t.info_values(r, "info")["Stars Loaded"], star_count())
        # The first save makes $XDG_CONFIG_HOME/telura/ and says where it wrote.
        r = t.run(SAVE + "key enter\ntype roof\nkey enter\ndump saved\nkey x\n" + QUIT,
                  ["-s", "-C4"], env=env, data=False, cwd=empty)
        self.assertEqual(r.status, 0, r.stderr)
        path = os.path.join(config, "telura", "telura.mnu")
        saved = saved_message(r, "saved")
        self.assertRegex(saved, r"^ *Menu Setup Saved to file '[^']*' ")
        t.assert_names_file(self, saved.split("'")[1], path)
        with open(path, newline="") as f:
            self.assertEqual(f.read().split("\r\n")[:2], ["roof", "4"])
        self.assertEqual(os.listdir(empty), [])
        # A new run restores it quietly: the red menu of the saved file.
        r = t.run("wait\ndump menu\n" + QUIT, ["-s"], env=env, data=False, cwd=empty)
        self.assertEqual((r.status, r.stderr), (0, ""))
        self.assertEqual(menu_background(r, "menu"), 4)

    def test_default_configuration_folder_is_under_home(self):
        home = folder("telura-home-")
        r = t.run(SAVE + "key enter\ntype x\nkey enter\nkey x\n" + QUIT, ["-s"], data=False,
                  env={"TELURA": None, "XDG_CONFIG_HOME": None, "HOME": home},
                  cwd=folder("telura-empty-"))
        self.assertEqual(r.status, 0, r.stderr)
        self.assertTrue(os.path.isfile(os.path.join(home, ".config", "telura", "telura.mnu")))

    def test_a_setup_file_without_a_star_file_is_not_the_data_folder(self):
        # The current folder holds only a setup file: the own catalogue is used
        # and its setup file (none yet) rules, not the stray one.
        stray = folder("telura-stray-")
        with open(os.path.join(stray, "telura.mnu"), "w") as f:
            f.write("x\r\n4\r\n" + "0\r\n" * 29)
        r = t.run("wait\ndump menu\n" + INFO + QUIT, ["-s"], env={"TELURA": None}, data=False,
                  cwd=stray)
        self.assertEqual((r.status, r.stderr), (0, ""))
        self.assertEqual(menu_background(r, "menu"), 1)
        self.assertEqual(t.info_values(r, "info")["Stars Loaded"], star_count())


class DataFolder(unittest.TestCase):
    def test_current_folder_with_a_star_file_keeps_its_setup_files(self):
        here = folder("telura-here-", ["starfile"])
        config = folder("telura-config-")
        r = t.run(SAVE + "key enter\ntype here\nkey enter\nkey x\n" + QUIT, ["-s"],
                  env={"TELURA": None, "XDG_CONFIG_HOME": config}, data=False, cwd=here)
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(sorted(os.listdir(here)), ["starfile", "telura.mnu"])
        self.assertEqual(os.listdir(config), [])

    def test_no_star_file_names_the_folders_looked_in(self):
        empty = folder("telura-nothing-")
        r = t.run(INFO + QUIT, ["-s"], env={"TELURA": empty}, data=False)
        self.assertEqual(r.status, 0)
        self.assertEqual(t.info_values(r, "info")["Stars Loaded"], "0")
        lines = r.stderr.splitlines()
        self.assertEqual(len(lines), 1, r.stderr)
        self.assertIn(empty + "/", lines[0])
        self.assertIn("starfile", lines[0])

    def test_unwritable_folder_shows_the_reason_and_leaves_nothing(self):
        # A folder the user may not write to; root may write anywhere, so as
        # root the run is made as the user nobody.
        locked = folder("telura-locked-", ["starfile", "cometfil"])
        os.chmod(locked, 0o555)
        self.addCleanup(os.chmod, locked, 0o755)
        r = t.run(SAVE + "key enter\ndump error\nkey x\n" + QUIT, ["-s"],
                  env={"TELURA": locked + "/"}, data=False,
                  user=65534 if os.geteuid() == 0 else None)
        self.assertEqual(r.status, 0, r.stderr)
        error = r.text("error")
        self.assertEqual(error[9][8:8 + 15], "Error opening '")
        self.assertEqual(error[10][8:74].rstrip(), "Permission denied")
        self.assertEqual(error[11][8:74].strip(), "Press any Key ...")
        self.assertIn("beep 3", r.trace)
        self.assertEqual(sorted(os.listdir(locked)), ["cometfil", "starfile"])


if __name__ == "__main__":
    unittest.main()

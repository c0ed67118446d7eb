"""The main menu screen as the user meets it: its drawing, the setup entry
highlight, the exit question, the program information, the command shell,
the mouse and the help pages."""
import os
import unittest

import telura_run as t

GOLDEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "golden")
QUIT = "key esc\nkey y\n"
WHITE_ON_BLUE, HIGHLIGHT, SHADOW = 0x1F, 0x9C, 0x08


def at(lines, x, y, n):
    """n characters of the dump from column x, row y (1-based)."""
    return lines[y - 1][x - 1:x - 1 + n]


class MainMenu(unittest.TestCase):
    def test_menu_matches_golden_and_exit_ends_with_status_0(self):
        r = t.run("dump menu\n" + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        with open(os.path.join(GOLDEN, "main_menu.txt"), encoding="utf-8") as f:
            golden_text = f.read().split("\n")[:25]
        with open(os.path.join(GOLDEN, "main_menu.attr")) as f:
            golden_attr = f.read().split("\n")[:25]
        text = r.text("menu")
        with open(r.path("menu.attr")) as f:
            attr = f.read().split("\n")[:25]
        for row in range(25):
            self.assertEqual(text[row], golden_text[row], "text row %d" % (row + 1))
            self.assertEqual(attr[row], golden_attr[row], "attribute row %d" % (row + 1))
        self.assertIn("exit 0", r.trace)

    def test_highlight_moves_with_arrows_and_letters(self):
        r = t.run("key right\ndump first\nkey M\nkey down\ndump moved\nkey K\nkey H\nkey P\n"
                  "dump letters\nkey tab\nkey tab\nkey tab\nkey left\ndump wrapped\n" + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        first, a = r.text("first"), r.attrs("first")
        self.assertIn("Setup Selections", first[18])
        self.assertEqual(first[19].strip("║ "),
                         "Press Retrn to Setup Display Time/Updating Parameters")
        self.assertEqual(at(first, 9, 22, 4), "Time")
        self.assertEqual(a[21][8:12], [HIGHLIGHT] * 4)
        # Right (M) to Stars, then Down to View Angle: Time and Stars are plain again.
        a = r.attrs("moved")
        self.assertEqual(a[21][8:12], [WHITE_ON_BLUE] * 4)
        self.assertEqual(a[23][18:33], [HIGHLIGHT] * 15)
        self.assertIn("Press Retrn to Change View Angle for Zenith Display", r.text("moved")[19])
        # K left to View Dir, H up to Time, P down to View Dir again.
        a = r.attrs("letters")
        self.assertEqual(a[23][4:16], [HIGHLIGHT] * 12)
        self.assertEqual(a[23][18:33], [WHITE_ON_BLUE] * 15)
        # View Dir, Tab to View Angle, Map Bounds, Menu Save, then Left back to Map Bounds.
        lines, a = r.text("wrapped"), r.attrs("wrapped")
        self.assertEqual(a[23][36:46], [HIGHLIGHT] * 10)
        self.assertEqual(at(lines, 37, 24, 10), "Map Bounds")
        self.assertIn("Press Retrn to Change Map Coordinates for Sky Map Display", lines[19])
        # A long help line was replaced whole by a shorter one.
        self.assertNotIn("Save", lines[19])

    def test_trails_and_view_dir_entries(self):
        r = t.run("key left\nkey left\nkey left\nkey left\nkey left\nkey enter\nkey enter\n"
                  "dump view\nkey left\nkey enter\ndump trails\nkey enter\ndump off\n" + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        # From no highlight Left goes to Restore, four more to View Dir: S -> SW -> W.
        self.assertEqual(at(r.text("view"), 5, 24, 12), "View Dir - W")
        self.assertEqual(r.attrs("view")[23][4:16], [HIGHLIGHT] * 12)
        self.assertEqual(at(r.text("trails"), 68, 22, 10), "Trails On ")
        self.assertEqual(r.attrs("trails")[21][67:77], [HIGHLIGHT] * 10)
        self.assertEqual(at(r.text("off"), 68, 22, 10), "Trails Off")

    def test_view_dir_from_an_azimuth_between_steps(self):
        lines = ["setup"] + ["0"] * 30
        lines[1], lines[5] = "1", "200.000"            # menu colour, horizon azimuth
        r = t.run("dump menu\nkey up\nkey down\nkey enter\ndump next\n" + QUIT,
                  files={"telura.mnu": "\r\n".join(lines) + "\r\n"})
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(at(r.text("menu"), 5, 24, 12), "View Dir - S")
        self.assertEqual(at(r.text("next"), 5, 24, 12), "View Dir -SW")

    def test_exit_question(self):
        r = t.run("key right\ndump before\nkey esc\ndump ask\nkey n\ndump kept\nkey esc\nchord LR\n")
        self.assertEqual(r.status, 0, r.stderr)
        ask, a = r.text("ask"), r.attrs("ask")
        self.assertEqual(at(ask, 12, 12, 20), "  Exit Telura? (Y/N)")
        self.assertEqual(at(ask, 12, 14, 21), "Left-Right Button = Y")
        self.assertEqual(at(ask, 10, 10, 25), "┌" + "─" * 23 + "┐")
        self.assertEqual(at(ask, 10, 16, 25), "└" + "─" * 23 + "┘")
        # Reverse submenu colours: blue text on light grey.
        self.assertEqual(a[11][11], 0x71)
        # The shadow keeps the characters below it, dark grey on black.
        self.assertEqual(a[10][7:9], [SHADOW, SHADOW])
        self.assertEqual(a[16][8:33], [SHADOW] * 25)
        self.assertEqual(at(ask, 8, 11, 2), at(r.text("before"), 8, 11, 2))
        # "n" puts back the menu as it was, with the highlight.
        self.assertEqual(r.text("kept"), r.text("before"))
        self.assertEqual(r.attrs("kept"), r.attrs("before"))
        self.assertEqual(r.attrs("kept")[21][8:12], [HIGHLIGHT] * 4)

    def test_plain_submenu_colours_with_option_M_and_menu_colour_option(self):
        r = t.run("key esc\ndump ask\nkey Y\n", args=["-M", "-C2"])
        self.assertEqual(r.status, 0, r.stderr)
        a = r.attrs("ask")
        self.assertEqual(a[0][0], 0x2F)                 # green menu background
        self.assertEqual(a[11][11], 0x2F)               # window in the menu colours

    def test_program_information_by_key_and_by_left_click(self):
        r = t.run("key i\ndump info\nkey tab\nkey enter\nclick L\nclick R\ndump still\nkey esc\n"
                  "at 400 112\nclick L\ndump click\nchord LR\ndump back\n"
                  "at 500 112\nclick L\ndump exit\nkey y\n")
        self.assertEqual(r.status, 0, r.stderr)
        info = r.text("info")
        self.assertEqual(at(info, 10, 7, 29), "          Program Information")
        self.assertEqual(at(info, 10, 9, 28), "Telura Version        :16.10")
        self.assertEqual(at(info, 10, 13, 31), "Mouse                 :3 Button")
        self.assertEqual(at(info, 10, 14, 29), "Daylight Savings Time :U.S.A.")
        self.assertEqual(at(info, 10, 22, 28), "           Press ESC to Exit")
        self.assertTrue(at(info, 10, 10, 23).startswith("Graphics Resolution   :"))
        self.assertEqual(r.text("still"), info)        # Tab, Return and clicks keep it open
        self.assertEqual(r.text("click"), info)
        self.assertNotIn("Program Information", "".join(r.text("back")))
        self.assertIn("Exit Telura? (Y/N)", "".join(r.text("exit")))

    def test_program_information_without_mouse_and_with_options(self):
        r = t.run("key I\ndump info\nkey esc\n" + QUIT, args=["-d"], env={"TELURA_MOUSE": "none"})
        self.assertEqual(r.status, 0, r.stderr)
        info = r.text("info")
        self.assertEqual(at(info, 10, 13, 27), "Mouse                 :NONE")
        self.assertEqual(at(info, 10, 14, 31), "Daylight Savings Time :European")
        self.assertEqual(at(info, 10, 17, 23), "Comets Loaded         :")

    def test_left_click_between_display_rows_does_nothing(self):
        r = t.run("dump before\nat 300 72\nclick L\nat 300 88\nclick L\ndump after\n" + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(r.text("before"), r.text("after"))

    def test_mouse_right_is_tab_and_left_right_is_return(self):
        r = t.run("click R\nclick R\nclick R\nclick R\nclick R\ndump trails\nchord LR\n"
                  "dump toggled\n" + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(r.attrs("trails")[21][67:77], [HIGHLIGHT] * 10)
        self.assertEqual(at(r.text("toggled"), 68, 22, 10), "Trails On ")

    def test_command_shell_without_terminal(self):
        r = t.run("key right\nkey ^\ndump shell\nkey x\ndump back\n" + QUIT,
                  env={"COMSPEC": "/bin/sh"})
        self.assertEqual(r.status, 0, r.stderr)
        shell = r.text("shell")
        self.assertEqual(shell[0].rstrip(), "Type EXIT to return to TELURA")
        self.assertIn("command shell cannot run", "".join(shell))
        self.assertEqual(r.attrs("shell")[0][0] >> 4, 0)   # black background
        back = r.text("back")
        self.assertIn("T E L U R A", back[2])
        # The menu is drawn again; the highlight is not.
        self.assertEqual(r.attrs("back")[21][8:12], [WHITE_ON_BLUE] * 4)


class HelpPages(unittest.TestCase):
    def pages(self, n):
        script = "key 0\n" + "".join("dump page%d\nkey x\n" % i for i in range(1, n + 1))
        return t.run(script + QUIT)

    def test_all_eight_pages_then_back_to_menu(self):
        r = self.pages(8)
        self.assertEqual(r.status, 0, r.stderr)
        titles = ["Mouse Button Notation", "Horizon Display", "Zenith  Display",
                  "Sky Map Display", "Orbital (zenith) Display", "Orbital (ecliptic) Display",
                  "Jupiter's Moons Display", "Size Display"]
        for i, title in enumerate(titles, 1):
            page = r.text("page%d" % i)
            self.assertIn(title, "\n".join(page), "page %d" % i)
            # Every page fits: its prompt is on the screen and the title was not scrolled off.
            self.assertIn("Any key ( L ) Continues or ESC ( L-R ) to Exit ...", "\n".join(page))
        # Page 2: a key row, key name right-aligned in 19 columns.
        page2, a2 = r.text("page2"), r.attrs("page2")
        row = next(i for i, line in enumerate(page2) if line.startswith(" " * 18 + "p: "))
        self.assertEqual(page2[row].rstrip(), " " * 18 + "p: Pause the Updating of the Display")
        self.assertEqual(page2[row + 1].rstrip(), " " * 22 + "and Enter Pick mode.  ( L )")
        self.assertEqual(a2[row][18], 0x0C)            # key name light red
        self.assertEqual(a2[row][22], 0x03)            # action cyan
        self.assertEqual(a2[row + 1][45], 0x0A)        # chord light green
        arrows = next(line for line in page2 if "Left / Right Arrows" in line)
        self.assertEqual(arrows.rstrip(),
                         "Left / Right Arrows: Scroll View Direction left/right  ( L-C ) ( C-R )")
        title_row = next(i for i, line in enumerate(page2) if "Horizon Display" in line)
        self.assertEqual(a2[title_row][29], 0x0B)      # title light cyan
        a1 = r.attrs("page1")
        self.assertEqual(a1[2][26], 0x0A)              # page 1 all light green
        # After the last page the menu returns by itself; the next keys reach it.
        self.assertIn("exit 0", r.trace)

    def test_escape_and_left_right_chord_leave_at_once(self):
        r = t.run("key 0\nkey x\nkey esc\ndump menu\nkey 0\nchord LR\ndump again\n" + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        self.assertIn("T E L U R A", r.text("menu")[2])
        self.assertIn("T E L U R A", r.text("again")[2])

    def test_left_click_shows_the_next_page(self):
        r = t.run("key 0\nclick L\ndump page2\nkey esc\n" + QUIT)
        self.assertEqual(r.status, 0, r.stderr)
        self.assertIn("Horizon Display", "\n".join(r.text("page2")))


if __name__ == "__main__":
    unittest.main()

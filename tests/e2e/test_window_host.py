"""The window as a user drives it, on a virtual 1920 x 1080 X display with a
window manager (openbox): the host keys (fullscreen, screenshot, speaker,
pointer release) never reach the program, the close button ends it at once,
a screenshot equals a headless dump of the same screen, pick mode's arrow
follows a captured mouse one to one and goes where an absolute pointer points,
the title says what the window's keys did, a finished print says where the
page went, and a paced display steps its time at the rate asked for.
Skipped when Xvfb, openbox or xdotool is missing."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import telura_run  # noqa: E402

CLOCK = "1992-07-04 20:30:00"
SCREEN_W, SCREEN_H = 1920, 1080
# The time setup menu: stepping by days, one day a frame.
BY_DAYS = ["Tab", "Return", "4", "Return", "Escape"]
BY_DAYS_SCRIPT = "key tab\nkey enter\ntype 4\nkey enter\nkey esc\nwait\n"


class Telura:
    """telura in the window, with its trace, error output and screenshots."""

    def __init__(self, test, preexec=None, **env):
        self.test = test
        self.folder = tempfile.mkdtemp(prefix="telura-host-")
        self.trace_path = os.path.join(self.folder, "trace")
        self.err_path = os.path.join(self.folder, "err")
        e = test.env(**{"TELURA_TRACE": self.trace_path, "TELURA_CLOCK": CLOCK, "TELURA_SCREENS": self.folder, **env})
        # The catalogue in a data folder of the run's own, setup files in a
        # configuration folder of its own: never a setup file the user keeps.
        e.setdefault("XDG_CONFIG_HOME", os.path.join(self.folder, "config"))
        if telura_run.DATA:
            data = os.path.join(self.folder, "data")
            os.makedirs(data)
            for name in telura_run.CATALOGUE:
                shutil.copy(os.path.join(telura_run.DATA, name), data)
            e["TELURA"] = data + "/"
        self.err = open(self.err_path, "w")
        self.proc = subprocess.Popen([telura_run.BINARY, "-s"], env=e, cwd=self.folder, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.DEVNULL, stderr=self.err, preexec_fn=preexec)
        # xdotool's search gives up on an X error when another window goes
        # away meanwhile (the previous test's): search again until one shows.
        end = time.time() + 30
        found = []
        while not found and time.time() < end:
            found = test.xdotool("search", "--sync", "--onlyvisible", "--name", "^TELURA$").split()
            if not found:
                time.sleep(0.1)
        test.assertTrue(found, "no window")
        self.window = found[0]
        test.xdotool("windowfocus", "--sync", self.window)
        end = time.time() + 30                   # until the main menu is up
        while "text" not in self.trace() and time.time() < end:
            time.sleep(0.1)
        time.sleep(0.3)

    def key(self, *keys):
        # Typed into the focused window as a user would: a key sent to a named
        # window that closes on it is never released and repeats in the next.
        for k in keys:
            self.test.xdotool("key", k)
            time.sleep(0.15)

    def trace(self):
        if not os.path.exists(self.trace_path):
            return []
        with open(self.trace_path) as f:
            return f.read().splitlines()

    def stderr(self):
        with open(self.err_path) as f:
            return f.read()

    def screenshot(self, path_only=False):
        """Presses Ctrl+F5 and reads the PNG it wrote (width, height, palette, rows)."""
        before = [l for l in self.trace() if l.startswith("screenshot ")]
        self.key("ctrl+F5")
        end = time.time() + 10
        while time.time() < end:
            shots = [l for l in self.trace() if l.startswith("screenshot ")]
            if len(shots) > len(before):
                path = shots[-1][len("screenshot "):]
                self.test.assertEqual(os.path.dirname(path), self.folder)
                self.test.assertRegex(os.path.basename(path), r"^telura-\d{8}-\d{6}(-\d+)?\.png$")
                return path if path_only else telura_run.read_indexed_png(path)
            time.sleep(0.05)
        self.test.fail("Ctrl+F5 wrote no screenshot: " + self.stderr())

    def title(self):
        return self.test.xdotool("getwindowname", self.window).strip()

    def wait_end(self, timeout=30):
        """The program's status once it has ended; a failure that tells where
        it stands (title, trace, error output, its threads) when it has not."""
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            threads = ""
            if shutil.which("gdb"):
                threads = subprocess.run(["gdb", "-p", str(self.proc.pid), "-batch", "-ex", "thread apply all bt 30"],
                                         capture_output=True, text=True, timeout=60).stdout
            self.test.fail("the program did not end in %d s\ntitle: %s\ntrace: %s\nerror output:\n%s\n%s"
                           % (timeout, self.title(), self.trace()[-8:], self.stderr(), threads))

    def wait_title(self, pattern, seconds=5):
        """The window's title once it matches `pattern` (or as it is at the end)."""
        end = time.time() + seconds
        while not re.fullmatch(pattern, self.title()) and time.time() < end:
            time.sleep(0.05)
        return self.title()

    def click_close_button(self):
        """openbox's close button: the right end of the title bar."""
        info = subprocess.run(["xwininfo", "-id", self.window], env=self.test.env(), capture_output=True,
                              text=True).stdout
        x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
        y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1))
        w = int(re.search(r"Width:\s+(\d+)", info).group(1))
        # The pointer is on the button before it is pressed, as a hand puts it
        # there: on a loaded machine the window manager may see a press
        # before the move otherwise.
        self.test.xdotool("mousemove", "--sync", str(x + w - 8), str(y - 10))
        time.sleep(0.2)
        self.test.xdotool("click", "1")

    def geometry(self):
        out = self.test.xdotool("getwindowgeometry", self.window)
        w, h = re.search(r"Geometry: (\d+)x(\d+)", out).groups()
        return int(w), int(h)

    def wait_geometry(self, size):
        end = time.time() + 15   # a loaded machine takes its time to switch
        while self.geometry() != size and time.time() < end:
            time.sleep(0.1)
        return self.geometry()

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.err.close()
        shutil.rmtree(self.folder, ignore_errors=True)


def top_rows(path, count):
    """The first `count` rows of an 8-bit indexed PNG as colours, decoding no more."""
    _, _, palette, rows = telura_run.read_indexed_png(path, first_rows=count)
    return [[palette[i] for i in row] for row in rows]


def pixels(png):
    width, height, palette, rows = png
    return width, height, [[palette[i] for i in row] for row in rows]


class WindowCase(unittest.TestCase):
    """The virtual display with its window manager, and the helpers of the
    window's tests (they are in the classes made from this one)."""

    @classmethod
    def setUpClass(cls):
        missing = [p for p in ("Xvfb", "openbox", "xdotool", "xwininfo") if not shutil.which(p)]
        if missing:
            raise unittest.SkipTest("not installed: %s (the window was not tried)" % ", ".join(missing))
        cls.xvfb, cls.display = telura_run.start_xvfb("%dx%dx24" % (SCREEN_W, SCREEN_H))
        cls.wm = subprocess.Popen(["openbox"], env=cls.base_env(), stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        end = time.time() + 10                   # until the window manager runs
        while time.time() < end:
            out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=cls.base_env(),
                                 capture_output=True, text=True).stdout
            if "window id" in out:
                break
            time.sleep(0.1)

    @classmethod
    def tearDownClass(cls):
        cls.wm.terminate()
        cls.wm.wait(timeout=10)
        telura_run.stop_xvfb(cls.xvfb)

    @classmethod
    def base_env(cls):
        e = {k: v for k, v in os.environ.items() if not k.startswith("TELURA") and k != "WAYLAND_DISPLAY"}
        e["DISPLAY"] = cls.display
        return e

    def env(self, **extra):
        e = self.base_env()
        e.update(TELURA_VIDEO="sdl", TELURA_SOUND="off", TELURA_PRINTER="none")   # never the host's printers
        e.update(extra)
        return e

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env(), timeout=30, capture_output=True,
                              text=True).stdout

    def start(self, preexec=None, **env):
        t = Telura(self, preexec, **env)
        self.addCleanup(t.close)
        return t

    def pointer(self):
        out = self.xdotool("getmouselocation")
        x, y = re.search(r"x:(\d+) y:(\d+)", out).groups()
        return int(x), int(y)


class WindowHost(WindowCase):
    def test_host_keys_never_reach_the_program(self):
        t = self.start()
        menu = t.screenshot()
        self.assertEqual(menu[:2], (640, 400), "a text screen is shot at the font's size")
        self.assertEqual(t.geometry(), (1280, 960), "fit on 1080p starts at twice 640 x 480")
        for key in ("alt+Return", "F11"):
            t.key(key)
            self.assertEqual(t.wait_geometry((SCREEN_W, SCREEN_H)), (SCREEN_W, SCREEN_H), key + " to fullscreen")
            t.key(key)
            self.assertEqual(t.wait_geometry((1280, 960)), (1280, 960), key + " back to the window")
        # Each host key says in the title what it did, for about three seconds.
        shot = t.screenshot(path_only=True)
        self.assertEqual(t.wait_title(r"TELURA - .*", 2), "TELURA - screenshot saved to " + shot)
        t.key("ctrl+F8")                      # the tests start with the speaker off
        self.assertEqual(t.wait_title(r"TELURA - speaker on", 2), "TELURA - speaker on")
        t.key("ctrl+F8")
        self.assertEqual(t.wait_title(r"TELURA - speaker off", 2), "TELURA - speaker off")
        t.key("ctrl+F10")
        self.assertEqual(t.wait_title(r"TELURA - .*pointer.*", 2), "TELURA - the pointer is not captured")
        start = time.time()
        self.assertEqual(t.wait_title("TELURA", 6), "TELURA", "the note stayed")
        self.assertGreater(time.time() - start, 1.5, "the note went at once")
        self.assertEqual(pixels(t.screenshot()), pixels(menu), "the main menu is unchanged")
        self.assertIn("sound on", t.stderr())
        self.assertIn("sound off", t.stderr())
        t.key("Escape", "y")
        self.assertEqual(t.wait_end(), 0, t.stderr())
        lines = t.trace()
        self.assertEqual([l for l in lines if not l.startswith("screenshot ")],
                         ["graphics 640x480x16 640 x 480 VGA", "text", "exit 0"])

    def test_close_button_ends_the_program_at_once(self):
        for where in ("main menu", "pick mode", "Alt+F4 on a display"):
            with self.subTest(where):
                t = self.start()
                if where != "main menu":
                    t.key("1")
                    time.sleep(1)
                if where == "pick mode":
                    t.key("p")
                    time.sleep(0.5)
                    t.key("ctrl+F10")
                if where == "Alt+F4 on a display":
                    before = t.trace()
                    t.key("alt+F4")
                    self.assertEqual(t.wait_end(), 0, t.stderr())
                    self.assertEqual(t.trace(), before + ["exit 0"], "no Ctrl-Break message, no beeps")
                    continue
                before = t.trace()
                t.click_close_button()
                self.assertEqual(t.wait_end(), 0, t.stderr())
                self.assertEqual(t.trace(), before + ["exit 0"], "no Ctrl-Break message, no beeps")

    def test_screenshot_equals_a_dump_of_the_same_screen(self):
        t = self.start()
        t.key("1")
        time.sleep(1.5)
        shot = t.screenshot()
        t.key("Escape")
        r = telura_run.run("key 1\nframes 2\ndump horizon\nkey esc\nwait\nkey esc\nkey y\n", ["-s"], clock=CLOCK)
        self.assertEqual(r.status, 0, r.stderr)
        dump = r.png("horizon")
        self.assertEqual(shot[:2], (640, 480))
        self.assertEqual(shot[2], dump[2], "the same palette")
        self.assertEqual(shot[3], dump[3], "the same pixels")

    def test_pick_mode_arrow_follows_the_captured_pointer(self):
        t = self.start(TELURA_SCALE="2")
        t.key("1")
        time.sleep(1)
        t.key("p")
        time.sleep(0.8)
        a = t.screenshot()
        self.xdotool("mousemove_relative", "--", "160", "80")
        time.sleep(0.5)
        self.assertEqual(t.wait_title(r"TELURA - Ctrl\+F10 releases the pointer"),
                         "TELURA - Ctrl+F10 releases the pointer", "the title while captured")
        b = t.screenshot()
        moved = [(x, y) for y in range(480) for x in range(640) if a[3][y][x] != b[3][y][x]]
        self.assertTrue(moved, "the arrow did not move")
        # The old arrow and the new one, each the top left of its own pixels.
        mid_x = (min(p[0] for p in moved) + max(p[0] for p in moved)) / 2
        old = [p for p in moved if p[0] < mid_x]
        new = [p for p in moved if p[0] >= mid_x]
        dx = min(p[0] for p in new) - min(p[0] for p in old)
        dy = min(p[1] for p in new) - min(p[1] for p in old)
        self.assertLessEqual(abs(dx - 80), 1, (dx, dy))
        self.assertLessEqual(abs(dy - 40), 1, (dx, dy))

        # Captured: the host pointer stays in the window; released it goes anywhere.
        self.xdotool("mousemove", "3", "3")
        time.sleep(0.3)
        self.assertNotEqual(self.pointer(), (3, 3), "the captured pointer left the window")
        t.key("ctrl+F10")
        self.assertRegex(t.wait_title(r"TELURA - pointer released.*"), r"^TELURA - pointer released")
        self.assertEqual(t.wait_title("TELURA", 6), "TELURA", "released, the title names the program only")
        self.xdotool("mousemove", "3", "3")
        time.sleep(0.3)
        self.assertEqual(self.pointer(), (3, 3), "Ctrl+F10 did not release the pointer")
        for key in ("Escape", "Escape", "Escape"):    # pick mode, the display, the menu
            t.key(key)
            time.sleep(0.8)
        t.key("y")
        self.assertEqual(t.wait_end(), 0, t.stderr())

    def test_pick_mode_arrow_goes_where_an_absolute_pointer_points(self):
        # xdotool's mousemove gives absolute positions only, as a tablet, a
        # VNC viewer or a touch screen does. The arrow lands on the screen
        # pixel under the pointer wherever the pointer stood when captured,
        # also after the keys moved the arrow away from it.
        t = self.start(TELURA_SCALE="2")
        t.key("1")
        time.sleep(1)
        t.key("p")
        self.assertEqual(t.wait_title(r"TELURA - Ctrl\+F10 releases the pointer"),
                         "TELURA - Ctrl+F10 releases the pointer")
        info = subprocess.run(["xwininfo", "-id", t.window], env=self.env(), capture_output=True, text=True).stdout
        wx = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
        wy = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1))
        self.assertEqual(t.geometry(), (1280, 960), "the picture fills the window two to a pixel")
        shots = [t.screenshot()]
        for step in ((200, 150), "keys", (450, 350), (40, 30)):   # screen pixels, or arrow keys
            if step == "keys":
                t.key("Right", "Right", "Down")   # the arrow away from the pointer: 16 right, 8 down
            else:
                self.xdotool("mousemove", str(wx + 2 * step[0] + 1), str(wy + 2 * step[1] + 1))
            time.sleep(0.5)
            shots.append(t.screenshot())

        def arrows(a, b):
            """The top left corners of the two arrows that differ between
            screens a and b (the pixels that changed, in two clusters)."""
            moved = [(x, y) for y in range(480) for x in range(640) if a[3][y][x] != b[3][y][x]]
            self.assertTrue(moved, "the arrow did not move")
            first = moved[0]
            near = [p for p in moved if abs(p[0] - first[0]) < 12 and abs(p[1] - first[1]) < 12]
            far = [p for p in moved if p not in near]
            self.assertTrue(far, "the arrow moved less than its size")
            return {(min(p[0] for p in c) - 1, min(p[1] for p in c) - 1) for c in (near, far)}

        places = []
        for i in range(1, len(shots) - 1):
            (middle,) = arrows(shots[i - 1], shots[i]) & arrows(shots[i], shots[i + 1])
            places.append(middle)
        (last,) = arrows(shots[-2], shots[-1]) - {places[-1]}
        places.append(last)
        self.assertEqual(places, [(200, 150), (216, 158), (450, 350), (40, 30)])
        for key in ("Escape", "Escape", "Escape"):
            t.key(key)
            time.sleep(0.8)
        t.key("y")
        self.assertEqual(t.wait_end(), 0, t.stderr())

    def test_a_finished_print_says_where_the_page_went(self):
        t = self.start(TELURA_PRINTER="page.pdf")     # in the folder the program runs in
        page = os.path.join(t.folder, "page.pdf")
        t.key("1")
        time.sleep(1)
        t.key("l")
        end = time.time() + 20
        while "beep 5" not in t.trace() and time.time() < end:
            time.sleep(0.1)
        self.assertTrue(os.path.exists(page), t.stderr())
        time.sleep(1)                             # the beeps are over, the note is up
        width, height, palette, rows = t.screenshot()
        # Across the bottom status line, centred, in the red of the hints.
        red = [(x, y) for y in range(height - 24, height) for x in range(width) if rows[y][x] == 4]
        self.assertTrue(red, "no note on the screen")
        xs = [x for x, _ in red]
        self.assertLess(abs((min(xs) + max(xs)) / 2 - width / 2), 8, "the note is not centred")
        self.assertIn("printed page.pdf", t.trace())
        # A key takes it away and goes on to the display (Esc leaves it).
        t.key("Escape")
        end = time.time() + 10
        while t.trace()[-1:] != ["text"] and time.time() < end:
            time.sleep(0.1)
        self.assertEqual(t.trace()[-1:], ["text"], "Esc did not leave the display")

    def test_paced_display_steps_about_twenty_days_a_second(self):
        t = self.start(TELURA_FPS="20")
        t.key(*BY_DAYS)
        time.sleep(0.5)
        # The stepping ran at least from when the key was sent to when the
        # screenshot key was, and at most from before the one to after the
        # other (sending a key and writing the screenshot take their time on
        # a loaded machine).
        start = time.time()
        t.key("1")
        sent = time.time()
        time.sleep(2.0)
        asked = time.time()
        shot = t.screenshot(path_only=True)
        elapsed = time.time() - start
        least = asked - sent
        date_line = top_rows(shot, 10)
        t.key("Escape")
        # Headless, frame after frame: which frame's date line the window shows.
        frames = 200
        script = BY_DAYS_SCRIPT + "key 1\n" + "".join("frames 1\ndump f%d\n" % i for i in range(frames))
        r = telura_run.run(script + "key esc\nwait\nkey esc\nkey y\n", ["-s"], clock=CLOCK)
        self.assertEqual(r.status, 0, r.stderr)
        seen = [i for i in range(frames) if top_rows(r.path("f%d.png" % i), 10) == date_line]
        self.assertTrue(seen, "the window's date is more than %d days on after %.1f s" % (frames, elapsed))
        steps = seen[0]
        self.assertGreater(steps, 20 * least * 0.4, "%d steps in %.1f s" % (steps, least))
        self.assertLess(steps, 20 * elapsed * 1.5 + 5, "%d steps in %.1f s" % (steps, elapsed))


if __name__ == "__main__":
    unittest.main()

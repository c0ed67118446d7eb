"""The real window on a virtual X display (Xvfb): the probe program opens it,
the screenshot shows its text screen, keys typed into the window reach it, its
graphics screen shows, and Esc ends it. Skipped when Xvfb is not installed."""
import contextlib
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import telura_run  # noqa: E402

PROBE = os.environ.get("TELURA_PROBE") or (
    os.path.join(os.path.dirname(telura_run.BINARY), "tools", "platform_probe") if telura_run.BINARY else "")


def read_ppm(data):
    """(width, height, pixel bytes) of a binary PPM (P6, 8 bits)."""
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    assert fields[0] == b"P6" and fields[3] == b"255", "not an 8-bit binary PPM"
    return int(fields[1]), int(fields[2]), data[pos + 1:]


class WindowSmoke(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        missing = [p for p in ("Xvfb", "import") if not shutil.which(p)]
        if missing:
            raise unittest.SkipTest("not installed: %s (the window was not tried)" % ", ".join(missing))
        if not (PROBE and os.access(PROBE, os.X_OK)):
            raise unittest.SkipTest("the probe program platform_probe is not built")
        cls.xvfb, cls.display = telura_run.start_xvfb("1280x1024x24")

    @classmethod
    def tearDownClass(cls):
        telura_run.stop_xvfb(cls.xvfb)

    def env(self, **extra):
        e = {k: v for k, v in os.environ.items() if not k.startswith("TELURA") and k != "WAYLAND_DISPLAY"}
        e.update(DISPLAY=self.display, TELURA_VIDEO="sdl", TELURA_SCALE="1", **extra)
        return e

    def screenshot(self):
        shot = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env(), capture_output=True,
                              timeout=60)
        self.assertEqual(shot.returncode, 0, shot.stderr)
        return read_ppm(shot.stdout)

    def colours(self, pixels):
        return {pixels[i:i + 3] for i in range(0, len(pixels), 3 * 7)}

    def wait_for(self, colour, timeout=15):
        """Screenshots until one shows `colour` (r, g, b); returns its colours."""
        end = time.time() + timeout
        while True:
            seen = self.colours(self.screenshot()[2])
            if bytes(colour) in seen or time.time() > end:
                return seen
            time.sleep(0.2)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env(), timeout=30, capture_output=True)

    def test_window_shows_the_screens_and_takes_keys(self):
        folder = tempfile.mkdtemp(prefix="telura-window-")
        trace = os.path.join(folder, "trace")
        p = subprocess.Popen([PROBE], env=self.env(TELURA_TRACE=trace), stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            seen = self.wait_for((0, 0, 170))                 # the probe's blue text screen
            self.assertIn(bytes((0, 0, 170)), seen, "the screenshot shows no text screen")
            self.assertGreaterEqual(len(seen), 4, "the screenshot is blank")
            if not shutil.which("xdotool"):
                self.skipTest("xdotool is not installed: keys were not typed into the window")
            self.xdotool("search", "--sync", "--name", "TELURA", "windowfocus", "--sync")
            self.xdotool("search", "--name", "TELURA", "key", "g")
            seen = self.wait_for((170, 0, 0))                 # the red bar of the graphics screen
            self.assertIn(bytes((170, 0, 0)), seen, "the graphics screen did not show")
            self.xdotool("search", "--name", "TELURA", "key", "Escape")
            self.wait_for((0, 0, 170))
            self.xdotool("search", "--name", "TELURA", "key", "Escape")
            self.assertEqual(p.wait(timeout=30), 0, p.stderr.read().decode(errors="replace"))
            with open(trace) as f:
                self.assertEqual(f.read().splitlines(), ["graphics 640x480x16 640 x 480 VGA", "text", "exit 0"])
        finally:
            if p.poll() is None:
                p.kill()
                p.wait()
            p.stderr.close()
            shutil.rmtree(folder, ignore_errors=True)


    @contextlib.contextmanager
    def telura(self):
        """telura in the window with the program's own catalogue, setup files
        in a folder of the test: (process, trace path); ended when left."""
        folder = tempfile.mkdtemp(prefix="telura-window-")
        trace = os.path.join(folder, "trace")
        env = self.env(TELURA_TRACE=trace, TELURA_CLOCK="1992-07-04 20:30:00",
                       XDG_CONFIG_HOME=os.path.join(folder, "config"))
        p = subprocess.Popen([telura_run.BINARY, "-s"], env=env, cwd=folder, stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            yield p, trace
        finally:
            if p.poll() is None:
                p.kill()
                p.wait()
            p.stderr.close()
            shutil.rmtree(folder, ignore_errors=True)

    def end_with_esc_y(self, p):
        self.xdotool("search", "--sync", "--name", "TELURA", "windowfocus", "--sync")
        self.xdotool("search", "--name", "TELURA", "key", "Escape")
        time.sleep(0.5)
        self.xdotool("search", "--name", "TELURA", "key", "y")
        self.assertEqual(p.wait(timeout=30), 0, p.stderr.read().decode(errors="replace"))

    def test_telura_shows_its_main_menu_and_ends_on_esc_y(self):
        if not shutil.which("xdotool"):
            self.skipTest("xdotool is not installed: keys were not typed into the window")
        with self.telura() as (p, trace):
            seen = self.wait_for((0, 0, 170))                 # the menu's blue background
            self.assertIn(bytes((0, 0, 170)), seen, "the window shows no main menu")
            self.assertIn(bytes((255, 255, 255)), seen, "the main menu has no white text")
            self.end_with_esc_y(p)
            with open(trace) as f:
                lines = f.read().splitlines()
            self.assertEqual(lines[0], "graphics 640x480x16 640 x 480 VGA")
            self.assertEqual(lines[-1], "exit 0")

    def test_window_smaller_than_the_picture(self):
        # No window manager holds the window to its least size: any client
        # can make it 1 x 1, 640 x 1 or 1 x 480. Nothing is drawn outside it,
        # the program goes on, and the picture comes back when it grows.
        if not shutil.which("xdotool"):
            self.skipTest("xdotool is not installed: the window was not resized")
        with self.telura() as (p, _):
            self.assertIn(bytes((0, 0, 170)), self.wait_for((0, 0, 170)), "the window shows no main menu")
            for w, h in ((1, 1), (640, 1), (1, 480), (3, 2), (5, 4)):
                self.xdotool("search", "--name", "TELURA", "windowsize", str(w), str(h))
                time.sleep(0.5)
                self.assertIsNone(p.poll(), "ended in a %d x %d window: %s" %
                                  (w, h, p.stderr.read().decode(errors="replace") if p.poll() is not None else ""))
            self.xdotool("search", "--name", "TELURA", "windowsize", "800", "600")
            self.assertIn(bytes((0, 0, 170)), self.wait_for((0, 0, 170)), "no picture after growing again")
            self.end_with_esc_y(p)


class MissingDisplay(unittest.TestCase):
    """Display variables that name no display: the program ends with 255 and
    one line naming them, instead of drawing into memory for ever; a driver
    that shows nothing only when SDL_VIDEODRIVER asks for it."""

    def env(self, **extra):
        e = {k: v for k, v in os.environ.items()
             if not k.startswith("TELURA") and k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        folder = tempfile.mkdtemp(prefix="telura-nodisplay-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        # A runtime folder of its own, with no compositor's socket in it.
        e.update(XDG_RUNTIME_DIR=folder, XDG_CONFIG_HOME=os.path.join(folder, "config"), **extra)
        return e

    def free_display(self):
        number = next(n for n in range(987, 1100) if not os.path.exists("/tmp/.X11-unix/X%d" % n))
        return ":%d" % number

    def test_display_with_no_server_ends_with_one_line_naming_it(self):
        display = self.free_display()
        for variables, named in (({"DISPLAY": display}, "DISPLAY=" + display),
                                 ({"WAYLAND_DISPLAY": "telura-none"}, "WAYLAND_DISPLAY=telura-none"),
                                 ({"DISPLAY": display, "WAYLAND_DISPLAY": "telura-none"},
                                  "DISPLAY=%s or WAYLAND_DISPLAY=telura-none" % display)):
            with self.subTest(variables=variables):
                r = subprocess.run([telura_run.BINARY, "-s"], env=self.env(**variables), timeout=20,
                                   stdin=subprocess.DEVNULL, capture_output=True, text=True)
                self.assertEqual(r.returncode, 255, r.stderr)
                lines = [l for l in r.stderr.splitlines() if "XDG_RUNTIME_DIR" not in l]
                self.assertEqual(len(lines), 1, r.stderr)
                self.assertIn("no display answers at " + named, lines[0])

    def test_display_unset_or_empty_ends_with_the_advice(self):
        # An empty variable is no display, as an unset one: never SDL's
        # invisible off-screen driver.
        for variables in ({}, {"DISPLAY": ""}, {"DISPLAY": "", "WAYLAND_DISPLAY": ""}):
            with self.subTest(variables=variables):
                r = subprocess.run([telura_run.BINARY, "-s"], env=self.env(**variables), timeout=20,
                                   stdin=subprocess.DEVNULL, capture_output=True, text=True)
                self.assertEqual(r.returncode, 255, r.stderr)
                self.assertEqual(r.stderr.splitlines(), [
                    "telura: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset or empty);",
                    "to run without a window set TELURA_VIDEO=headless and TELURA_INPUT to an input script"])

    def test_a_driver_that_shows_nothing_when_asked_for(self):
        p = subprocess.Popen([telura_run.BINARY, "-s"],
                             env=self.env(DISPLAY=self.free_display(), SDL_VIDEODRIVER="offscreen"),
                             stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            time.sleep(2)
            self.assertIsNone(p.poll(), p.stderr.read() if p.poll() is not None else "")
        finally:
            p.kill()
            p.wait()
            p.stderr.close()

if __name__ == "__main__":
    unittest.main()

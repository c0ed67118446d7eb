"""Films of the window (Ctrl+F6), on the virtual display of the window's
tests: the key starts and stops a film of a stepped display in the videos
folder (here TELURA_SCREENS) and the title says so; the end of the program
while it records (Esc Y, the close button, Ctrl-Break) leaves a film that
plays whole; a film that cannot be written, or fills the disk, ends with a
note in the title and the program goes on. Skipped without Xvfb, openbox,
xdotool, ffmpeg or ffprobe."""
import os
import re
import resource
import shutil
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_window_host import BY_DAYS, WindowCase  # noqa: E402

FILM = r"telura-\d{8}-\d{6}(-\d+)?\.mp4"
RECORDING = "TELURA - recording (Ctrl+F6 stops)"


def film_info(path):
    """codec, pixels, size, frame count of the index and frames a player reads."""
    out = subprocess.run(["ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                          "stream=codec_name,pix_fmt,width,height,nb_frames,nb_read_frames,duration",
                          "-of", "default=noprint_wrappers=1", path], capture_output=True, text=True).stdout
    return dict(line.split("=", 1) for line in out.splitlines())


@unittest.skipUnless(shutil.which("ffmpeg") and shutil.which("ffprobe"), "ffmpeg and ffprobe are not installed")
class WindowFilms(WindowCase):
    def films(self, t):
        return sorted(f for f in os.listdir(t.folder) if re.fullmatch(FILM, f))

    def record_stepped_horizon(self, t, seconds):
        """Starts a film of a display stepping by days; the moments before the
        key was sent and after the title said it records."""
        t.key(*BY_DAYS)
        time.sleep(0.5)
        sent = time.time()
        t.key("ctrl+F6")
        self.assertEqual(t.wait_title(re.escape(RECORDING), 5), RECORDING)
        recording = time.time()
        t.key("1")
        time.sleep(seconds)
        return sent, recording

    def test_key_records_a_stepped_display_and_the_title_says_where_it_went(self):
        t = self.start()
        sent, recording = self.record_stepped_horizon(t, 2.0)
        t.key("Escape")
        time.sleep(0.5)
        stop_sent = time.time()
        t.key("ctrl+F6")
        title = t.wait_title(r"TELURA - film saved to .*", 10)
        saved = time.time()
        [name] = self.films(t)
        path = os.path.join(t.folder, name)
        self.assertEqual(title, "TELURA - film saved to " + path)
        self.assertIn("telura: film " + path, t.stderr())
        info = film_info(path)
        self.assertEqual((info["codec_name"], info["pix_fmt"], info["width"], info["height"]),
                         ("h264", "yuv420p", "1280", "960"))
        self.assertEqual(info["nb_frames"], info["nb_read_frames"], "the index counts every frame")
        # The film lasts as long as the recording did, by the clock: at least
        # from when the title said so to when the stopping key was sent, at
        # most from before the starting key to after the title said where it
        # went (keys take their time to arrive on a loaded machine).
        duration = float(info["duration"])
        self.assertGreater(duration, stop_sent - recording - 0.2, (duration, stop_sent - recording))
        self.assertLess(duration, saved - sent + 0.2, (duration, saved - sent))
        # A display stepping for over two seconds, and the menus around it.
        self.assertGreater(int(info["nb_read_frames"]), 20)
        self.assertEqual(t.wait_title("TELURA", 6), "TELURA", "the note stayed")
        t.key("Escape", "y")
        self.assertEqual(t.wait_end(), 0, t.stderr())
        self.assertEqual(t.trace()[-2:], ["film " + path, "exit 0"])

    def test_the_end_of_the_program_finishes_the_film(self):
        for how in ("Esc Y", "close button", "Ctrl-Break"):
            with self.subTest(how):
                t = self.start()
                self.record_stepped_horizon(t, 1.0)
                if how == "Esc Y":
                    t.key("Escape")
                    time.sleep(0.5)
                    t.key("Escape", "y")
                elif how == "close button":
                    t.click_close_button()
                else:
                    t.key("ctrl+c")                # the message stands 3 seconds, then the end
                self.assertEqual(t.wait_end(), 0, t.stderr())
                [name] = self.films(t)
                path = os.path.join(t.folder, name)
                self.assertEqual(t.trace()[-2:], ["film " + path, "exit 0"])
                info = film_info(path)
                self.assertEqual(info.get("codec_name"), "h264", t.stderr())
                self.assertEqual(info["nb_frames"], info["nb_read_frames"], "the film was not finished")
                self.assertGreater(int(info["nb_read_frames"]), 20)

    def test_a_film_that_cannot_be_written_ends_with_a_note(self):
        limit = 300 * 1024
        cases = (("a folder that is not there", {"TELURA_SCREENS": "/nonexistent/films"}, None,
                  r"TELURA - no film: cannot write the film /nonexistent/films/telura-.*"),
                 ("a full disk", {}, lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit)),
                  r"TELURA - recording stopped early \(.*File too large\); the part recorded is in .*"))
        for what, env, preexec, note in cases:
            with self.subTest(what):
                t = self.start(preexec, **env)
                t.key(*BY_DAYS)
                time.sleep(0.5)
                t.key("ctrl+F6", "1")
                self.assertRegex(t.wait_title(note, 20), note)
                self.assertEqual(len([l for l in t.stderr().splitlines() if "film" in l]), 1, t.stderr())
                # The program goes on: the display still steps and leaves.
                time.sleep(0.5)
                self.assertIsNone(t.proc.poll(), "the program ended")
                t.key("Escape")
                time.sleep(0.5)
                t.key("Escape", "y")
                self.assertEqual(t.wait_end(), 0, t.stderr())
                if preexec:
                    [name] = self.films(t)
                    self.assertGreater(int(film_info(os.path.join(t.folder, name)).get("nb_read_frames", 0)), 0,
                                       "nothing of the film plays")


if __name__ == "__main__":
    unittest.main()

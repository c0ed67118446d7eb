"""Films of headless runs: the script's `record FILE` and `record stop` and
TELURA_RECORD, checked by decoding them with FFmpeg's tools. A lossless film
and an animated picture hold, frame for frame, the screens the dumps show
(enlarged twice); an .mp4 is H.264 in yuv420p with one frame a frame; a
film that cannot be written, or that fills the disk, ends with a note and
the run goes on. Skipped when ffmpeg and ffprobe are not installed."""
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import telura_run  # noqa: E402
import make_screenshots  # noqa: E402

W, H = 1280, 960
# The time setup menu: stepping by days, one day a frame.
BY_DAYS = "key tab\nkey enter\ntype 4\nkey enter\nkey esc\nwait\n"
LEAVE = "key esc\nwait\nkey esc\nkey y\n"


def stepped_horizon(film, frames):
    """Horizon stepping a day a frame, `frames` frames recorded into `film`,
    each dumped as fK.png just after it ended."""
    steps = "".join("frames 1\ndump f%d\n" % k for k in range(1, frames + 1))
    return BY_DAYS + "key 1\nframes 2\nrecord %s\n%srecord stop\n" % (film, steps) + LEAVE


def decoded(path):
    """The film's frames as lists of RGB rows, every frame as it is stored."""
    raw = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-f", "rawvideo", "-pix_fmt", "rgb24",
                          "-vsync", "passthrough", "-"], capture_output=True, check=True).stdout
    size = W * H * 3
    return [[raw[f + y * W * 3:f + (y + 1) * W * 3] for y in range(H)] for f in range(0, len(raw), size)]


def enlarged(rgb_rows, width, height):
    """A picture of RGB rows as the film shows it: twice its size, centred on black."""
    x0, y0 = (W - 2 * width) // 2, (H - 2 * height) // 2
    black_row = bytes(W * 3)
    out = [black_row] * y0
    for row in rgb_rows:
        wide = b"".join(row[i:i + 3] * 2 for i in range(0, len(row), 3))
        line = bytes(x0 * 3) + wide + bytes((W - x0 - 2 * width) * 3)
        out += [line, line]
    return out + [black_row] * (H - len(out))


def png_rgb_rows(png):
    width, height, palette, rows = png
    return [b"".join(bytes(palette[i]) for i in row) for row in rows]


def probe(path, *entries):
    out = subprocess.run(["ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                          "stream=" + ",".join(entries), "-of", "default=noprint_wrappers=1", path],
                         capture_output=True, text=True, check=True).stdout
    return dict(line.split("=", 1) for line in out.splitlines())


def playable_frames(path):
    """How many frames a player finds in the film (0 when it finds none)."""
    try:
        return int(probe(path, "nb_read_frames").get("nb_read_frames", "0"))
    except (subprocess.CalledProcessError, ValueError):
        return 0


@unittest.skipUnless(shutil.which("ffmpeg") and shutil.which("ffprobe"), "ffmpeg and ffprobe are not installed")
class HeadlessFilms(unittest.TestCase):
    def test_lossless_film_and_animated_picture_hold_the_dumped_frames(self):
        frames = 4
        for film in ("film.mkv", "film.gif"):
            with self.subTest(film):
                r = telura_run.run(stepped_horizon(film, frames), ["-s"])
                self.assertEqual(r.status, 0, r.stderr)
                self.assertIn("film " + r.path(film), r.trace)
                got = decoded(r.path(film))
                self.assertEqual(len(got), frames)
                dumps = [r.png("f%d" % k) for k in range(1, frames + 1)]
                self.assertNotEqual(dumps[0][3], dumps[-1][3], "the stepped display did not change")
                for k, dump in enumerate(dumps):
                    self.assertEqual(dump[:2], (640, 480))
                    self.assertTrue(got[k] == enlarged(png_rgb_rows(dump), 640, 480),
                                    "frame %d differs from its dump" % (k + 1))

    def test_gif_loops_for_ever(self):
        r = telura_run.run(stepped_horizon("loop.gif", 2), ["-s"])
        self.assertEqual(r.status, 0, r.stderr)
        with open(r.path("loop.gif"), "rb") as f:
            self.assertIn(b"NETSCAPE2.0\x03\x01\x00\x00", f.read(), "no endless loop block")

    def test_mp4_and_webm_have_the_codec_pixels_and_frame_count(self):
        for film, codec in (("film.mp4", "h264"), ("film.webm", "vp9")):
            with self.subTest(film):
                r = telura_run.run(stepped_horizon(film, 12), ["-s"])
                self.assertEqual(r.status, 0, r.stderr)
                info = probe(r.path(film), "codec_name", "pix_fmt", "width", "height", "nb_read_frames")
                self.assertEqual(info, {"codec_name": codec, "pix_fmt": "yuv420p", "width": str(W),
                                        "height": str(H), "nb_read_frames": "12"})
                if film.endswith(".mp4"):    # an index players and web pages read at once
                    self.assertEqual(probe(r.path(film), "nb_frames")["nb_frames"], "12")

    def test_whole_run_with_its_text_screens_and_mode_changes(self):
        # From the start-up screen to the end: graphics and text screens alike.
        script = "wait\ndump menu\nkey 1\nframes 3\n" + LEAVE
        r = telura_run.run(script, ["-s"], env={"TELURA_RECORD": "run.mkv", "TELURA_FPS": "10"})
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(r.trace[-2:], ["film " + r.path("run.mkv"), "exit 0"], "the film ends before the run")
        self.assertEqual(probe(r.path("run.mkv"), "r_frame_rate")["r_frame_rate"], "10/1")
        got = decoded(r.path("run.mkv"))
        menu = enlarged(make_screenshots.text_dump_rows(r.path("menu")), 640, 400)
        menu_frames = [k for k, frame in enumerate(got) if frame == menu]
        self.assertTrue(menu_frames, "the main menu is not in the film")
        graphics = [k for k, frame in enumerate(got) if frame[0] != bytes(W * 3) or frame[-1] != bytes(W * 3)]
        self.assertLess(graphics[0], menu_frames[0], "the start-up screen comes first")
        self.assertGreater(graphics[-1], menu_frames[0], "the Horizon follows the menu")

        # Without -s the start-up screen stands for its seconds: as many frames as they fill.
        quick = telura_run.run("wait\nkey esc\nkey y\n", ["-s"], env={"TELURA_RECORD": "a.mp4"})
        slow = telura_run.run("wait\nkey esc\nkey y\n", env={"TELURA_RECORD": "a.mp4"})
        self.assertEqual((quick.status, slow.status), (0, 0), quick.stderr + slow.stderr)
        seconds = int(probe(slow.path("a.mp4"), "nb_read_frames")["nb_read_frames"]) / 30.0
        self.assertGreater(seconds - playable_frames(quick.path("a.mp4")) / 30.0, 2.0)

    def test_unwritable_films_end_with_a_note_and_the_run_goes_on(self):
        script = "key 1\nframes 2\nrecord %s\nframes 2\nrecord ok.gif\nframes 2\ndump after\nrecord stop\n" + LEAVE
        locked = tempfile.mkdtemp(prefix="telura-locked-")
        self.addCleanup(shutil.rmtree, locked, ignore_errors=True)
        os.chmod(locked, 0o555)
        as_user = 65534 if os.geteuid() == 0 else None      # root could write anywhere
        for what, film in (("a folder that is not there", "missing/film.mp4"),
                           ("a folder that cannot be written", locked + "/film.mkv")):
            with self.subTest(what):
                r = telura_run.run(script % film, ["-s"], user=as_user)
                self.assertEqual(r.status, 0, r.stderr)
                lines = [l for l in r.stderr.splitlines() if "film" in l]
                self.assertEqual(len(lines), 2, r.stderr)
                self.assertRegex(lines[0], r"^telura: no film: cannot write the film .*%s: " % os.path.basename(film))
                self.assertTrue(os.path.exists(r.path("after.png")), "the run did not go on")
                self.assertEqual(playable_frames(r.path("ok.gif")), 2, "the next film was not recorded")
        r = telura_run.run("wait\nkey esc\nkey y\n", ["-s"], env={"TELURA_RECORD": "film.avi"})
        self.assertEqual(r.status, 0, r.stderr)
        self.assertIn("telura: TELURA_RECORD=film.avi is not a film's name ending in .mp4, .webm, .mkv or .gif; "
                      "using no film", r.stderr)

    def test_full_disk_keeps_the_part_recorded_playable(self):
        limit = 400 * 1024
        script = BY_DAYS + "key 1\nrecord %s\nframes 400\ndump after\n" + LEAVE
        for film in ("full.mkv", "full.mp4", "full.gif"):
            with self.subTest(film):
                r = telura_run.run(script % film, ["-s"], timeout=300,
                                   preexec=lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit)))
                self.assertEqual(r.status, 0, r.stderr)
                self.assertRegex(r.stderr, r"telura: the film .*%s ended early \(.*\); the part recorded plays"
                                 % film.replace(".", r"\."))
                self.assertTrue(os.path.exists(r.path("after.png")), "the run did not go on")
                self.assertGreater(playable_frames(r.path(film)), 0, "nothing of the film plays")

    def test_script_refuses_a_film_it_cannot_make(self):
        r = telura_run.run("record film.avi\nkey esc\nkey y\n", ["-s"])
        self.assertEqual(r.status, 255)
        self.assertIn("line 1 cannot be read", r.stderr)
        self.assertIn(".mp4, .webm, .mkv or .gif", r.stderr)

    def test_same_run_same_film(self):
        films = []
        for _ in range(2):
            r = telura_run.run(stepped_horizon("same.mp4", 5), ["-s"])
            self.assertEqual(r.status, 0, r.stderr)
            with open(r.path("same.mp4"), "rb") as f:
                films.append(f.read())
        self.assertEqual(films[0], films[1])


if __name__ == "__main__":
    unittest.main()

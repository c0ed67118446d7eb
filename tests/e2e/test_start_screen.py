"""The start-up screen as each display shows it: the hardware report lines,
the title and version colours and the SuperVGA ramps, read from the picture
dumped when the start-up graphics close."""
import os
import re
import sys
import unittest

import telura_run

# options, environment, expected size and colours, text colour index of the
# report, title colour indexes, daylight-saving line, mouse line
CASES = [
    (["-v"], {}, (640, 480, 16), 12, [1, 9, 3, 11],
     "U.S. Daylight Savings Time Correction", "Mouse Installed"),
    (["-e", "-d"], {"TELURA_MOUSE": "none"}, (640, 350, 16), 12, [1, 9, 3, 11],
     "European Daylight Savings Time Correction", "Mouse NOT Installed"),
    (["-c", "-A"], {}, (320, 200, 4), 1, [2],
     "Australian Daylight Savings Time Correction", "Mouse Installed"),
    (["-h", "-n"], {"TELURA_MOUSE": "none"}, (720, 348, 2), 1, [1],
     "Daylight Savings Time Correction DISABLED", "Mouse NOT Installed"),
    (["-V2", "-s"], {}, (640, 480, 256), 12, [15],
     "U.S. Daylight Savings Time Correction", "Mouse Installed"),
]


def run_start(options, env):
    e = {"TELURA_DUMP_CLOSE": "start"}
    e.update(env)
    # No input: the run ends when the main menu first asks for a key, after
    # the start-up screen has closed.
    return telura_run.run("", options, env=e)


def text_span(rows, colour, top, bottom):
    """Left and right x of the pixels of `colour` in rows top..bottom that
    touch another such pixel (text strokes; lone stars are left out)."""
    lit = {(x, y) for y in range(max(top, 0), min(bottom, len(rows) - 1) + 1)
           for x, p in enumerate(rows[y]) if p == colour}
    strokes = [x for (x, y) in lit
               if any((x + dx, y + dy) in lit
                      for dx in (-1, 0, 1) for dy in (-1, 0, 1) if dx or dy)]
    return (min(strokes), max(strokes)) if strokes else None


def colours_in(rows, top, bottom):
    found = set()
    for y in range(max(top, 0), min(bottom, len(rows) - 1) + 1):
        found.update(rows[y])
    return found


class StartScreenTest(unittest.TestCase):
    runs = []

    def test_each_display(self):
        for options, env, size, text_colour, title_colours, dst, mouse in CASES:
            with self.subTest(options=options):
                r = run_start(options, env)
                self.runs.append((options, r.path("start1.png")))
                self.assertEqual(r.status, 3, r.stderr)
                self.assertIn("script exhausted", r.trace)
                width, height, colours = size
                graphics = [t for t in r.trace if t.startswith("graphics ")]
                self.assertTrue(graphics, r.trace)
                m = re.fullmatch(r"graphics (\d+)x(\d+)x(\d+) (.+)", graphics[0])
                self.assertIsNotNone(m, graphics[0])
                self.assertEqual(tuple(int(v) for v in m.groups()[:3]), size)
                name = m.group(4)

                w, h, palette, rows = r.png("start1")
                self.assertEqual((w, h), (width, height))
                max_x, max_y = w - 1, h - 1

                # The four report lines, bottom at max_y - 15, -30, -45, -60,
                # centred, 8 pixels a character.
                lines = [(15, dst), (30, "Math Coprocessor Active"),
                         (45, "%s - %d colors" % (name, colours)), (60, mouse)]
                for offset, text in lines:
                    y = max_y - offset
                    span = text_span(rows, text_colour, y - 9, y + 1)
                    self.assertIsNotNone(span, text)
                    left, right = span
                    drawn = right - left + 1
                    # A line wider than the screen (CGA) is cut at both edges.
                    full = min(8 * len(text), w)
                    self.assertLessEqual(drawn, full, text)
                    self.assertGreaterEqual(drawn, full - 4, text)
                    self.assertLessEqual(abs((left + right) / 2 - max_x / 2), 4, text)

                # Title colours around a quarter of the height; the version at the top.
                title = colours_in(rows, max_y // 4 - 60, max_y // 4 + 100)
                for c in title_colours:
                    self.assertIn(c, title, "title colour %d" % c)
                version_colour = {16: 3, 256: 3, 4: 1, 2: 1}[colours]
                self.assertIsNotNone(text_span(rows, version_colour, 5, 40), "version")

                if colours == 256:
                    # Grey ramp 16..79 and blue ramp 80..143; the animated
                    # title ran through the blue ramp.
                    def near(entry, rgb):
                        return all(abs(a - b) <= 1 for a, b in zip(entry, rgb))
                    for i in range(64):
                        v = (63 - i) * 255 / 63
                        self.assertTrue(near(palette[16 + i], (v, v, v)), (16 + i, palette[16 + i]))
                        self.assertTrue(near(palette[80 + i], (0, 0, v)), (80 + i, palette[80 + i]))
                    ramp = [c for c in title if 81 <= c <= 143]
                    self.assertGreater(len(ramp), 30)


    def test_slow_comet_file_leaves_the_screen_as_a_quick_one(self):
        # Read at 40 ms a line, 40 lines take longer than the second after
        # which a line counts the comets read; it is gone when they are.
        with open(os.path.join(telura_run.DATA, "cometfil")) as f:
            cometfil = "".join(f.readlines()[:40])
        slow = telura_run.preloaded("slow_lines")
        for options in (["-v"], ["-c"], ["-V2"]):
            with self.subTest(options=options):
                pictures = []
                for env in ({}, slow):
                    e = {"TELURA_DUMP_CLOSE": "start", **env}
                    r = telura_run.run("", options, env=e, files={"cometfil": cometfil})
                    self.assertEqual(r.status, 3, r.stderr)
                    with open(r.path("start1.png"), "rb") as f:
                        pictures.append(f.read())
                self.assertEqual(pictures[0], pictures[1])

if __name__ == "__main__":
    outcome = unittest.main(exit=False)
    for options, path in StartScreenTest.runs:
        print(" ".join(options), path)
    sys.exit(0 if outcome.result.wasSuccessful() else 1)

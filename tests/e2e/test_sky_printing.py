"""Printing a sky display through the printer port: the bytes a printer
receives are read back into dots and compared with the picture on the
screen; without a printer the time-out prompt stands until Esc."""
import unittest

import telura_run as t

QUIT = "key esc\nkey y\n"


def parse(stream, width, height):
    """The ESC/P stream taken apart: (probes, bands, strikes per band and
    stroke, dots {(stroke, x, y): count}); raises AssertionError on any
    byte out of place."""
    i, probes = 0, 0
    while i < len(stream) and stream[i] == 2:
        i, probes = i + 1, probes + 1
    bands, strikes, dots = 0, [], {}
    n = width - 1
    while i < len(stream) and stream[i] != 12:
        assert n >= 7, "band beyond the left edge"
        per_band = []
        for stroke, spacing in enumerate((2, 2, 20)):
            count = 0
            while stream[i:i + 2] == b"\x1bL":
                k = stream[i + 2] + 256 * stream[i + 3]
                assert k == 2 * height, (k, i)
                data = stream[i + 4:i + 4 + k]
                assert data[0::2] == data[1::2], "rows not doubled"
                assert stream[i + 4 + k] == 13, "strike not ended by CR"
                for y, b in enumerate(data[0::2]):
                    for bit in range(8):
                        if b & (1 << bit):
                            key = (stroke, n - 7 + bit, y)
                            dots[key] = dots.get(key, 0) + 1
                i += 5 + k
                count += 1
            assert stream[i:i + 5] == bytes([27, 51, spacing, 10, 13]), (stroke, i)
            i += 5
            per_band.append(count)
        strikes.append(per_band)
        bands += 1
        n -= 8
    assert stream[i:] == b"\x0c", "no form feed at the end"
    return probes, bands, strikes, dots


class SkyPrinting(unittest.TestCase):
    def test_printed_dots_are_the_screen_without_red(self):
        r = t.run("key 1\nframes 1\nkey l\nframes 2\ndump after\nkey esc\nwait\n" + QUIT,
                  ["-s", "-P2"], env={"TELURA_PRINTER": "printed.bin"})
        self.assertEqual(r.status, 0, r.stderr)
        with open(r.folder + "/data/printed.bin", "rb") as f:
            stream = f.read()
        jobs = [line for line in r.trace if line.startswith("print ")]
        self.assertEqual(jobs, ["print %d" % len(stream)])
        self.assertIn("beep 5", r.trace[r.trace.index(jobs[0]):])
        width, height, _, rows = r.png("after")
        probes, bands, strikes, dots = parse(stream, width, height)
        self.assertEqual((probes, bands), (1, 80))
        for band in strikes:
            self.assertTrue(all(c in (0, 2) for c in band), band)      # -P2: twice each
        lit = 0
        for y in range(height):
            for x in range(width):
                c = rows[y][x]
                want = (2 if c not in (0, 4) else 0, 2 if c in (7, 15) else 0, 2 if c == 15 else 0)
                got = tuple(dots.get((s, x, y), 0) for s in range(3))
                self.assertEqual(got, want, (x, y, c))
                lit += c not in (0, 4)
        self.assertGreater(lit, 1000)            # frame, legend, stars and texts

    def test_no_printer_shows_the_timeout_until_escape(self):
        r = t.run("key 1\nframes 1\nkey l\nwait\ndump timeout\nkey esc\nframes 1\ndump back\n"
                  "key esc\nwait\n" + QUIT, ["-s"], env={"TELURA_PRINTER": "none"})
        self.assertEqual(r.status, 0, r.stderr)
        self.assertFalse([line for line in r.trace if line.startswith("print")], r.trace)
        self.assertNotIn("beep 5", r.trace)
        width, height, palette, rows = r.png("timeout")
        red = [(x, y) for y in range(height) for x in range(width) if rows[y][x] == 4]
        right = [(x, y) for x, y in red if x > width // 2]
        self.assertTrue(right, "no time-out message")
        self.assertLessEqual(abs(min(x for x, _ in right) - ((width - 1) // 2 + 40)), 1)
        self.assertTrue(all(abs(y - (height - 1 - 13)) <= 4 for _, y in right))
        # After Esc the display goes on, the message gone.
        _, _, _, back = r.png("back")
        self.assertFalse([x for y in range(height) for x in range(width // 2, width)
                          if back[y][x] == 4])

    def test_the_note_of_a_finished_print_leaves_the_display_as_it_was(self):
        # The note says where the page went, in place of the status line for
        # a few seconds; then the display is the picture it printed again.
        for key in ("1", "2", "3"):
            with self.subTest(display=key):
                r = t.run("key %s\nframes 1\ndump before\nkey l\nframes 1\ndump after\nkey esc\nwait\n"
                          % key + QUIT, ["-s"], env={"TELURA_PRINTER": "page.pdf"})
                self.assertEqual(r.status, 0, r.stderr)
                self.assertIn("printed page.pdf", r.trace)
                self.assertEqual(r.png("after"), r.png("before"))


if __name__ == "__main__":
    unittest.main()

"""Printing a Sky Map to the destinations of TELURA_PRINTER: the page as a
PDF (read back with pdftoppm) and as a PNG, checked dot by dot against a
dump of the same screen; a PDF piped to a command; commands that never read
or end early; and the longest print the options allow."""
import os
import re
import subprocess
import time
import unittest

import telura_run as t

QUIT = "key esc\nkey y\n"
PRINT_TWICE = "key 1\nframes 1\nkey l\nframes 2\ndump after\nkey l\nframes 2\nkey esc\nwait\n" + QUIT
# Print, and when the program waits (the time-out prompt) take a picture and press Esc.
PRINT_AND_GIVE_UP = ("key 1\nframes 1\nkey l\nwait\ndump stalled\nkey esc\nframes 1\ndump back\n"
                     "key esc\nwait\n" + QUIT)
DPI = 216


def read_pgm(path):
    with open(path, "rb") as f:
        data = f.read()
    m = re.match(rb"P5\s+(\d+)\s+(\d+)\s+255\s", data)
    assert m, "not an 8-bit PGM"
    w, h = int(m.group(1)), int(m.group(2))
    body = data[m.end():]
    return w, h, [body[y * w:(y + 1) * w] for y in range(h)]


def pdf_to_grey(path):
    """The first page of a PDF rendered at 216 dots per inch, grey."""
    out = path + "-back"
    subprocess.run(["pdftoppm", "-r", str(DPI), "-gray", "-f", "1", "-l", "1", path, out], check=True)
    name = [f for f in os.listdir(os.path.dirname(path)) if f.startswith(os.path.basename(out))][0]
    return read_pgm(os.path.join(os.path.dirname(path), name))


def pdf_info(path):
    r = subprocess.run(["pdfinfo", path], capture_output=True, text=True)
    return r.returncode, r.stdout


class PageMatchesScreen:
    """Where the printer puts screen pixel (x, y) of a W x H screen on the
    page: the screen turned a quarter turn counter-clockwise, row y as the
    columns 2y, 2y + 1 (1/120 inch each), column x as pin rows of 1/72 inch
    from the right edge down; the picture centred on the paper."""

    def check(self, page, screen):
        pw, ph, grey = page
        width, height, _, rows = screen
        # The picture: 2 * height columns; 24/216 inch a band of 8 columns,
        # and the dots of the light and white strokes 2 and 4 rows lower.
        length = 3 * width
        for y in range(height):
            for x in range(8):
                c = rows[y][x]
                if c not in (0, 4):
                    length = max(length, 3 * (width - 1 - x) + (4 if c == 15 else 2 if c == 7 else 0) + 3)
        left = (pw - 2 * height * DPI / 120) / 2
        top = (ph - length) / 2

        def ink(x, y):
            """Darkest grey within a pixel of the dot centre of screen pixel (x, y)."""
            px = int(left + (2 * y + 1) * DPI / 120)
            py = int(top + 3 * (width - 1 - x) + 1.5)
            return min(grey[j][i] for j in range(py - 1, py + 2) for i in range(px - 1, px + 2))

        def centre(x, y):
            return grey[int(top + 3 * (width - 1 - x) + 1.5)][int(left + (2 * y + 1) * DPI / 120)]

        lit, dark, shades = 0, 0, {9: [], 15: []}
        for y in range(height):
            for x in range(width):
                c = rows[y][x]
                if c not in (0, 4):
                    lit += 1
                    self.assertLess(ink(x, y), 200, (x, y, c))
                    if c in shades:
                        shades[c].append(centre(x, y))
                elif all(rows[j][i] in (0, 4) for j in range(max(0, y - 1), min(height, y + 2))
                         for i in range(max(0, x - 1), min(width, x + 2))):
                    dark += 1
                    self.assertGreater(centre(x, y), 245, (x, y, c))
        self.assertGreater(lit, 1000)
        self.assertGreater(dark, 100000)
        self.assertTrue(shades[9] and shades[15], "no colour-9 or white pixels on the screen")
        self.assertLess(sum(shades[15]) / len(shades[15]), sum(shades[9]) / len(shades[9]) - 40,
                        "white not darker than colour 9")


class PrintedPages(unittest.TestCase, PageMatchesScreen):
    def test_sky_map_as_pdf_two_prints_two_files(self):
        r = t.run(PRINT_TWICE, ["-s"], env={"TELURA_PRINTER": "page.pdf", "TELURA_PAPER": "tabloid"})
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(r.stderr.count("TELURA_PAPER=tabloid"), 1, r.stderr)   # said once, letter used
        work = r.folder + "/data/"
        self.assertEqual(sorted(f for f in os.listdir(work) if f.startswith("page")),
                         ["page-2.pdf", "page.pdf"])
        self.assertEqual(len([line for line in r.trace if line.startswith("print ")]), 2)
        self.assertEqual(r.trace.count("beep 5"), 2)
        for name in ("page.pdf", "page-2.pdf"):
            status, info = pdf_info(work + name)
            self.assertEqual(status, 0, info)
            self.assertIn("Pages:           1", info)
            self.assertIn("612 x 792 pts", info)
        self.check(pdf_to_grey(work + "page.pdf"), r.png("after"))

    def test_sky_map_as_png(self):
        r = t.run("key 1\nframes 1\nkey l\nframes 2\ndump after\nkey esc\nwait\n" + QUIT, ["-s"],
                  env={"TELURA_PRINTER": "page.png"})
        self.assertEqual(r.status, 0, r.stderr)
        pw, ph, _, rows = t.read_indexed_png(r.folder + "/data/page.png", colour_type=0)
        self.assertEqual((pw, ph), (8.5 * DPI, 11 * DPI))
        self.check((pw, ph, rows), r.png("after"))

    def test_pdf_piped_to_a_command(self):
        r = t.run("key 1\nframes 1\nkey l\nframes 2\nkey esc\nwait\n" + QUIT, ["-s"],
                  env={"TELURA_PRINTER": "pdf|cat > piped.pdf", "TELURA_PAPER": "a4"})
        self.assertEqual(r.status, 0, r.stderr)
        self.assertIn("beep 5", r.trace)
        status, info = pdf_info(r.folder + "/data/piped.pdf")
        self.assertEqual(status, 0, info)
        self.assertIn("Pages:           1", info)
        self.assertIn("595.276 x 841.89 pts (A4)", info)

    def test_raw_bytes_to_a_command_that_lingers_after_reading(self):
        # The print is done once the command has the bytes; the program does
        # not wait for the command to end.
        r = t.run("key 1\nframes 1\nkey l\nframes 2\nkey esc\nwait\n" + QUIT, ["-s"], timeout=25,
                  env={"TELURA_PRINTER": "|exec >/dev/null 2>&1; cat > raw.bin; exec sleep 30"})
        self.assertEqual(r.status, 0, r.stderr)
        self.assertIn("beep 5", r.trace)
        jobs = [line for line in r.trace if line.startswith("print ")]
        self.assertEqual(len(jobs), 1, r.trace)
        # The command may still be writing what it read when the program ends.
        raw, sent = r.folder + "/data/raw.bin", int(jobs[0].split()[1])
        deadline = time.monotonic() + 10
        while os.path.getsize(raw) < sent and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertEqual(os.path.getsize(raw), sent)

    def check_gave_up(self, r):
        self.assertEqual(r.status, 0, r.stderr)
        self.assertNotIn("beep 5", r.trace)
        self.assertTrue([line for line in r.trace if line.startswith("print ")], r.trace)
        width, height, _, rows = r.png("stalled")
        self.assertTrue([x for y in range(height - 20, height) for x in range(width // 2 + 40, width)
                         if rows[y][x] == 4], "no time-out message")
        _, _, _, back = r.png("back")
        self.assertFalse([x for y in range(height - 20, height) for x in range(width // 2, width)
                          if back[y][x] == 4], "time-out message left standing")

    def test_a_command_that_never_reads_times_out_and_esc_gives_up(self):
        r = t.run(PRINT_AND_GIVE_UP, ["-s", "-P1000"], timeout=25,
                  env={"TELURA_PRINTER": "|exec sleep 30 >/dev/null 2>&1"})
        self.check_gave_up(r)
        sent = int([line for line in r.trace if line.startswith("print ")][0].split()[1])
        self.assertLess(sent, 1000000)           # stopped early, not the whole print

    def test_a_command_that_ends_early_is_no_signal(self):
        r = t.run(PRINT_AND_GIVE_UP, ["-s"], timeout=25,
                  env={"TELURA_PRINTER": "|head -c 100 >/dev/null"})
        self.check_gave_up(r)

    def test_a_page_that_cannot_be_written_is_a_printer_that_does_not_answer(self):
        for name in ("missing/sky.pdf", "missing/sky.png"):
            with self.subTest(name=name):
                r = t.run(PRINT_AND_GIVE_UP, ["-s"], timeout=25, env={"TELURA_PRINTER": name})
                self.assertEqual(r.status, 0, r.stderr)
                self.assertNotIn("beep 5", r.trace)      # no print that looks finished
                width, height, _, rows = r.png("stalled")
                self.assertTrue([x for y in range(height - 20, height)
                                 for x in range(width // 2 + 40, width) if rows[y][x] == 4],
                                "no time-out message")

    def test_a_page_not_written_whole_keeps_the_earlier_one_and_times_out(self):
        # A FIFO of the page's name (no reader: opening it would block for
        # ever), a folder of that name, and a file size limit (16 KB, a full
        # disk: the page takes 20 KB or more, the dumps 5 KB) below an earlier
        # page: the printer does not answer, Esc gives up within the run's
        # time, nothing of that name is replaced and no temporary file stays.
        import resource
        import stat
        limit = lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (16384, 16384))
        for name in ("sky.pdf", "sky.png"):
            for there, preexec in (("fifo", None), ("folder", None), ("earlier page", limit)):
                with self.subTest(name=name, there=there):
                    folder = t.run("", args=["--help"]).folder   # a data folder of its own
                    data = os.path.join(folder, "data")
                    path = os.path.join(data, name)
                    if there == "fifo":
                        os.mkfifo(path)
                    elif there == "folder":
                        os.mkdir(path)
                    else:
                        with open(path, "w") as f:
                            f.write("the earlier page")
                    started = time.monotonic()
                    r = t.run(PRINT_AND_GIVE_UP, ["-s"], timeout=25, data=False, preexec=preexec, cwd=data,
                              env={"TELURA_PRINTER": name, "TELURA": data + "/",
                                   "TELURA_TRACE": "/dev/stderr"})
                    self.assertLess(time.monotonic() - started, 20)
                    self.assertEqual(r.status, 0, r.stderr)
                    trace = r.stderr.splitlines()
                    self.assertNotIn("beep 5", trace)      # no print that looks finished
                    self.assertIn("exit 0", trace)
                    width, height, _, rows = r.png("stalled")
                    self.assertTrue([x for y in range(height - 20, height)
                                     for x in range(width // 2 + 40, width) if rows[y][x] == 4],
                                    "no time-out message")
                    self.assertEqual(sorted(os.listdir(data)), sorted(["starfile", "cometfil", name]))
                    mode = os.lstat(path).st_mode
                    if there == "fifo":
                        self.assertTrue(stat.S_ISFIFO(mode))
                    elif there == "folder":
                        self.assertTrue(stat.S_ISDIR(mode))
                    else:
                        with open(path) as f:
                            self.assertEqual(f.read(), "the earlier page")
                        self.assertIn("cannot write the printed page", r.stderr)

    def test_the_longest_print_to_a_file(self):
        r = t.run("key 1\nframes 1\nkey l\nframes 2\nkey esc\nwait\n" + QUIT, ["-s", "-P1000"],
                  timeout=120, env={"TELURA_PRINTER": "longest.bin"})
        self.assertEqual(r.status, 0, r.stderr)
        self.assertIn("beep 5", r.trace)
        path = r.folder + "/data/longest.bin"
        size = os.path.getsize(path)
        self.assertEqual([line for line in r.trace if line.startswith("print ")], ["print %d" % size])
        self.assertGreater(size, 100 * 1000 * 1000)
        with open(path, "rb") as f:
            self.assertEqual(f.read(5), b"\x02\x1bL\xc0\x03")    # probe, first strike of 960 columns
            f.seek(-1, 2)
            self.assertEqual(f.read(), b"\x0c")
        os.remove(path)


if __name__ == "__main__":
    unittest.main()

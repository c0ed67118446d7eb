"""The emulated PC run headless through the small probe program: text and
graphics dumps, the trace, the input script's end and its unreadable lines,
the mouse, the printer and the settings that cannot be used."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import telura_run  # noqa: E402

PROBE = os.environ.get("TELURA_PROBE") or (
    os.path.join(os.path.dirname(telura_run.BINARY), "tools", "platform_probe") if telura_run.BINARY else "")


def probe(script, args=(), env=None):
    return telura_run.run(script, args, env=env, data=False)


telura_run.BINARY = PROBE


@unittest.skipUnless(PROBE and os.access(PROBE, os.X_OK), "the probe program platform_probe is not built")
class HeadlessProbe(unittest.TestCase):
    def test_text_screen_dump_shows_characters_and_attributes(self):
        r = probe("key up a #200 f10 x\nwait\ndump t\n")
        self.assertEqual(r.status, 3, r.stderr)
        self.assertEqual(r.trace[-2:], ["script exhausted", "exit 3"])
        text, attrs = r.text("t"), r.attrs("t")
        self.assertEqual(len(text), 25)
        self.assertTrue(all(len(line) == 80 for line in text))
        self.assertEqual(text[0], "\u2554" + "\u2550" * 78 + "\u2557")
        self.assertEqual(text[24], "\u255a" + "\u2550" * 78 + "\u255d")
        self.assertEqual(text[1][29:43], "Platform probe")
        self.assertEqual(attrs[1][29], 0x1E)
        self.assertEqual(text[3][4:9], "BLINK")
        self.assertEqual(attrs[3][4:9], [0x8C] * 5)
        self.assertEqual(text[5][4:16], "Degrees: 42\u00b0")
        self.assertEqual(attrs[5][4], 0x2F)
        # Seven lines written into a window of four rows: it scrolled.
        self.assertEqual([text[y][4:24].rstrip() for y in range(7, 11)], ["line 5", "line 6", "line 7", ""])
        self.assertEqual(attrs[10][4:24], [0x70] * 20)
        self.assertEqual(attrs[10][24], 0x1F)
        # The covered rectangle was put back; its covered copy shows lower down.
        self.assertEqual(text[3][39:60].strip(), "")
        self.assertEqual(attrs[3][39:60], [0x1F] * 21)
        self.assertEqual(text[7][39:57], "SAVED AND RESTORED")
        self.assertEqual(attrs[7][39], 0x4F)
        # Standard output: \n started a new line at column 1 of the window, tab to column 9.
        self.assertEqual(text[13][29:40], "stdout  one")
        self.assertEqual(text[14][29:40], "stdout  two")
        self.assertEqual(text[19][2:30].rstrip(), "keys: 0 72 97 200 0 68 120")

    def test_graphics_dump_is_the_framebuffer_with_its_palette(self):
        r = probe("key g\ndump g\nkey esc\ndump back\n", env={"TELURA_DUMP_CLOSE": "closing"})
        self.assertEqual(r.status, 3, r.stderr)
        width, height, palette, rows = r.png("g")
        self.assertEqual((width, height), (640, 480))
        self.assertEqual(len(palette), 16)
        self.assertEqual(palette[4], (170, 0, 0))
        self.assertEqual(palette[14], (40, 80, 121))      # set to 10, 20, 30 of 63
        self.assertEqual(palette[15], (255, 255, 255))
        self.assertEqual(rows[100][100], 4)                # the filled bar
        self.assertEqual(rows[149][199], 4)
        self.assertEqual(rows[150][199], 0)
        self.assertEqual(rows[20][320], 9)                 # one pixel
        self.assertEqual(rows[240][10], 15)                # the frame
        self.assertEqual(rows[479][0], 14)                 # the line's first end
        self.assertEqual(r.png("closing1")[3], rows)       # written as graphics closed
        self.assertEqual(r.text("back")[1][29:43], "Platform probe")
        self.assertEqual(r.trace, ["graphics 640x480x16 640 x 480 VGA", "text", "script exhausted", "exit 3"])

    def test_unreadable_script_line_is_named_before_anything_runs(self):
        r = probe("dump early\nkey a\n\nkey f13\nkey q\n")
        self.assertEqual(r.status, 255)
        self.assertIn("line 4", r.stderr)
        self.assertIn('"key f13"', r.stderr)
        self.assertFalse(os.path.exists(r.path("early.txt")))
        self.assertEqual(r.trace, ["exit 255"])

    def test_mouse_chords_and_no_mouse(self):
        r = probe("key m\nat 100 64\nclick L\nchord LR\nkey esc\ndump m\n")
        self.assertEqual(r.text("m")[22][2:40].rstrip(), "mouse 3 buttons:    1@100,64 3@100,64")
        r = probe("key m\nclick L\ndump m\n", env={"TELURA_MOUSE": "none"})
        self.assertEqual(r.text("m")[22][2:10], "no mouse")

    def test_break_reaches_the_programs_handler(self):
        r = probe("key a\nbreak\nkey b\n")
        self.assertEqual(r.status, 4, r.stderr)
        self.assertEqual(r.trace[-1], "exit 4")

    def test_printer_file_command_and_none(self):
        out = os.path.join(probe("").folder, "printed")
        r = probe("key p p\ndump p\n", env={"TELURA_PRINTER": out})
        with open(out, "rb") as f:
            self.assertEqual(f.read(), b"probe printer line\r\n" * 2)
        self.assertEqual(r.trace[:2], ["print 20", "print 20"])
        self.assertEqual(r.text("p")[19][49:56], "printed")
        upper = out + ".upper"
        r = probe("key p\ndump p\n", env={"TELURA_PRINTER": "|tr a-z A-Z > '%s'" % upper})
        with open(upper, "rb") as f:
            self.assertEqual(f.read(), b"PROBE PRINTER LINE\r\n")
        r = probe("key p\ndump p\n", env={"TELURA_PRINTER": "none"})
        self.assertEqual(r.text("p")[19][49:65], "printer time-out")
        self.assertNotIn("print 20", r.trace)

    def test_frozen_clock_and_the_scripts_clock_line(self):
        r = probe("key c\ndump a\nclock 2001-02-03 04:05:06\nkey c\ndump b\n")
        self.assertEqual(r.text("a")[20][49:68], "1992-07-04 20:30:00")
        self.assertEqual(r.text("b")[20][49:68], "2001-02-03 04:05:06")

    def test_command_shell_runs_in_the_terminal_only(self):
        master, slave = os.openpty()
        try:
            r = telura_run.run("key s\ndump s\n", env={"COMSPEC": "/bin/true"}, data=False, stdin=slave)
        finally:
            os.close(slave)
            os.close(master)
        self.assertIn("shell /bin/true", r.trace)
        self.assertEqual(r.text("s")[1][29:43], "Platform probe")   # the screen came back
        r = probe("key s\ndump s\n", env={"COMSPEC": "/bin/true"})
        self.assertNotIn("shell /bin/true", r.trace)
        self.assertIn("no terminal", r.text("s")[22])

    def test_wall_clock_is_the_users_local_time_whatever_the_program_sets(self):
        import datetime
        r = probe("key c\ndump c\n", env={"TELURA_CLOCK": None, "TZ": "XYZ-5:30"})
        shown = datetime.datetime.strptime(r.text("c")[20][49:68], "%Y-%m-%d %H:%M:%S")
        expected = datetime.datetime.utcnow() + datetime.timedelta(hours=5, minutes=30)
        self.assertLess(abs((expected - shown).total_seconds()), 60)

    def test_settings_that_cannot_be_used_end_with_255_and_a_message(self):
        missing = "/nonexistent-telura-folder"
        cases = [
            ({"TELURA_VIDEO": None}, "TELURA_VIDEO"),
            ({"TELURA_INPUT": None}, "TELURA_INPUT"),
            ({"TELURA_INPUT": missing + "/script"}, missing + "/script"),
            ({"TELURA_VIDEO": "vga"}, "TELURA_VIDEO"),
            ({"TELURA_CLOCK": "1992-07-04"}, "TELURA_CLOCK"),
            ({"TELURA_TRACE": missing + "/trace"}, missing + "/trace"),
            ({"TELURA_TRACE": "/dev/full"}, "cannot write the trace file /dev/full"),
            ({"TELURA_SCREENS": missing}, missing + "/a.txt"),
            ({"TELURA_DUMP_CLOSE": "../up"}, "TELURA_DUMP_CLOSE"),
        ]
        for env, named in cases:
            with self.subTest(env=env):
                r = probe("dump a\nkey q\n", env=env)
                self.assertEqual(r.status, 255, r.stderr)
                self.assertIn(named, r.stderr)
        r = probe("dump a\nkey q\n", env={"TELURA_SCREENS": missing})
        self.assertEqual(r.trace, ["exit 255"])


    def test_trace_fifo_is_written_when_read_and_refused_at_once_when_not(self):
        import tempfile
        import threading
        import time
        for read in (True, False):
            with self.subTest(read=read):
                fifo = os.path.join(tempfile.mkdtemp(prefix="telura-trace-"), "trace")
                os.mkfifo(fifo)
                lines = []
                if read:
                    def reader():
                        with open(fifo) as f:
                            lines.extend(f.read().splitlines())
                    thread = threading.Thread(target=reader)
                    thread.start()
                    time.sleep(0.2)   # the reader has it open before the run starts
                started = time.monotonic()
                r = probe("dump a\nkey q\n", env={"TELURA_TRACE": fifo})
                if read:
                    thread.join(10)
                    self.assertEqual(r.status, 0, r.stderr)
                    self.assertEqual(lines[-1:], ["exit 0"])
                else:
                    self.assertLess(time.monotonic() - started, 5)
                    self.assertEqual(r.status, 255, r.stderr)
                    self.assertIn("cannot write the trace file %s: a FIFO that nobody reads" % fifo,
                                  r.stderr)

if __name__ == "__main__":
    unittest.main()

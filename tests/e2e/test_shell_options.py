"""The command line: the usage text, option errors and their exit statuses."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

import telura_run as t

USAGE_START = "\nTELURA {-options}       where current options are:\n"
USAGE_END = "*** NOTE ***:  OPTIONS ARE CASE SENSITIVE."


class UsageText(unittest.TestCase):
    def test_malformed_command_lines_show_the_usage_text(self):
        for args in (["-nv"], ["-l", "1.3"], ["star"], ["-B"], ["-?"]):
            with self.subTest(args=args):
                r = t.run("", args)
                self.assertEqual(r.status, 0, r.stderr)
                body = r.stderr
                if args in (["-B"], ["-?"]):
                    first = "Command line option (%s): Invalid argument\n" % args[0][1]
                    self.assertTrue(body.startswith(first), body[:80])
                    body = body[len(first):]
                self.assertTrue(body.startswith(USAGE_START), body[:80])
                self.assertTrue(body.endswith(USAGE_END), body[-80:])
                # Two pauses, each followed by four line feeds; with standard
                # input not a terminal they go on at once.
                self.assertEqual(body.count("\nPress any key to continue \n\n\n\n"), 2)
                self.assertIn("\t\t4 - 1024x768x256 Svga/VESA\n", body)
                self.assertIn("    M  -Menu Background/Foreground color is NOT reverse on sub-menus\n"
                              "\nPress any key", body)
                self.assertEqual(r.trace, ["beep 5", "exit 0"])


class OptionErrors(unittest.TestCase):
    def test_bad_values_end_with_status_255_after_five_beeps(self):
        cases = [
            (["-C7"], " \nMenu Background Color must be between 0 and 6\n\n"),
            (["-n", "-d"], "'n'  'd' and 'A' options can not be set together\n"),
            (["-v", "-V9"], "Only ONE graphics mode can be forced at a time\n"),
            (["-l51"], "Invalid magnitude limit ( must be <= 50.0 )\n"),
            (["-S3", "-C9"], "\tInvalid Symbol Set selected.  Valid Symbol Sets are:\n"
                             "\t\t0 - Default Symbols/Colors\n\t\t1 - Alternate Set 1\n"
                             "\t\t2 - Alternate Set 2\n"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                r = t.run("", args)
                self.assertEqual(r.status, 255)
                self.assertEqual(r.stderr, message)
                self.assertEqual(r.trace[0], "beep 5")
                self.assertEqual(len(r.trace), 2)
                self.assertRegex(r.trace[-1], r"^exit (-1|255)$")


TRY = "Try 'telura --help' for more information.\n"


class OptionCases(unittest.TestCase):
    """Every option is read and checked before a display is needed: each case
    gives the same streams and status with no display at all and with one
    that is not there (a connection to it would fail), and opens no window."""

    CASES = [
        # args, status, stdout (start), stderr (whole, or start ending in ...), trace
        (["--bogus"], 2, "", "telura: unrecognized option '--bogus'\n" + TRY, []),
        (["-n", "--bogus=1"], 2, "", "telura: unrecognized option '--bogus=1'\n" + TRY, []),
        (["--help=all"], 2, "", "telura: option '--help' doesn't allow an argument\n" + TRY, []),
        (["--pre", "--vers"], 0, "TELURA 16.10\n", "", []),   # unambiguous beginnings
        (["--help"], 0, "Usage: telura [OPTION]...\n", "", []),
        (["--version"], 0, "TELURA 16.10\n", "", []),
        (["-P0"], 255, "", "Invalid Printer Pass Count ( must be >= 1 )\n", ["beep 5", "exit 255"]),
        (["-?"], 0, "", "Command line option (?): Invalid argument\n" + USAGE_START + "...",
         ["beep 5", "exit 0"]),
        (["--", "--help"], 0, "", USAGE_START + "...", ["beep 5", "exit 0"]),
    ]

    def test_streams_and_statuses_with_and_without_a_display(self):
        for display in (None, ":9999"):
            for args, status, stdout, stderr, trace in self.CASES:
                with self.subTest(args=args, DISPLAY=display):
                    r = t.run("", args, env={"TELURA_VIDEO": None, "TELURA_INPUT": None, "DISPLAY": display})
                    self.assertEqual(r.status, status, r.stderr)
                    self.assertTrue(r.stdout.startswith(stdout), r.stdout[:80])
                    if not stdout:
                        self.assertEqual(r.stdout, "")
                    if stderr.endswith("..."):
                        self.assertTrue(r.stderr.startswith(stderr[:-3]), r.stderr[:120])
                        self.assertTrue(r.stderr.endswith(USAGE_END), r.stderr[-80:])
                    else:
                        self.assertEqual(r.stderr, stderr)
                    self.assertEqual(r.trace, trace)

    def test_usage_pauses_read_the_terminal(self):
        # With a terminal on standard input the usage text stops at each
        # "Press any key" until a key comes.
        master, slave = os.openpty()
        folder = tempfile.mkdtemp(prefix="telura-pause-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        env = {k: v for k, v in os.environ.items() if not k.startswith("TELURA") and k != "DISPLAY"}
        env.update(TELURA_TRACE=os.path.join(folder, "trace"))
        p = subprocess.Popen([t.BINARY, "-?"], stdin=slave, stderr=subprocess.PIPE, env=env, cwd=folder)
        os.close(slave)
        try:
            seen = b""
            for pause in range(2):
                while seen.count(b"Press any key to continue ") <= pause:
                    chunk = os.read(p.stderr.fileno(), 4096)
                    self.assertTrue(chunk, seen[-200:])
                    seen += chunk
                with self.assertRaises(subprocess.TimeoutExpired):
                    p.wait(timeout=0.3)           # waiting for the key
                os.write(master, b"x")
            seen += p.stderr.read()
            self.assertEqual(p.wait(timeout=30), 0)
            self.assertTrue(seen.decode().endswith(USAGE_END))
        finally:
            if p.poll() is None:
                p.kill()
                p.wait()
            p.stderr.close()
            os.close(master)


class EnvironmentValues(unittest.TestCase):
    def test_bad_window_values_are_reported_headless_too_and_the_run_goes_on(self):
        r = t.run("wait\nkey esc\nkey y\n", ["-s"],
                  env={"TELURA_SCALE": "0", "TELURA_FPS": "fast", "TELURA_FULLSCREEN": "maybe"})
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(r.stderr,
                         "telura: TELURA_SCALE=0 is not a whole number from 1 to 16, or fit; using fit\n"
                         "telura: TELURA_FPS=fast is not a whole number from 0 to 1000; "
                         "using the display's refresh rate\n"
                         "telura: TELURA_FULLSCREEN=maybe is not 1/0, yes/no, true/false or on/off; "
                         "using off\n")
        self.assertEqual(r.trace[-1], "exit 0")


class LongOptions(unittest.TestCase):
    """--help and --version: no display, no TELURA variables, no files read."""

    def bare(self, *args):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin")}
        if "ASAN_OPTIONS" in os.environ:
            env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"]
        folder = tempfile.mkdtemp(prefix="telura-long-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        r = subprocess.run([t.BINARY, *args], env=env, cwd=folder, stdin=subprocess.DEVNULL,
                           capture_output=True, timeout=60)
        self.assertEqual(os.listdir(folder), [])   # nothing written where it ran
        return r

    def test_version_and_help_print_on_standard_output_and_exit_0(self):
        r = self.bare("--version")
        self.assertEqual((r.returncode, r.stdout, r.stderr), (0, t.VERSION_TEXT.encode(), b""))
        for args in (["--help"], ["-n", "--help"], ["--help", "-B"]):
            with self.subTest(args=args):
                r = self.bare(*args)
                self.assertEqual((r.returncode, r.stderr), (0, b""))
                text = r.stdout.decode()
                self.assertTrue(text.startswith("Usage: telura [OPTION]...\n"), text[:80])
                # Every option of the usage text on a line of its own, with its range.
                for line in ("  -n         do not correct for daylight saving time\n",
                             "  -lMAG      load only stars of magnitude MAG and fainter (-1.0 to 50.0)\n",
                             "  -PN        strike each printed line N times (1 to 1000)\n",
                             "  -Xe, -Xx   ", "  -s         ", "  --version  ", "  TELURA_CLOCK "):
                    self.assertIn(line, text)
                self.assertIn("man telura", text)
                self.assertTrue(all(len(l) <= 79 for l in text.splitlines()))

    def test_help_lists_the_variables_of_the_readme(self):
        readme = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "README.md")
        with open(readme, encoding="utf-8") as f:
            documented = set(re.findall(r"^\| `(TELURA\w*|XDG_\w+)` \|", f.read(), re.M))
        text = self.bare("--help").stdout.decode()
        listed = set(re.findall(r"^  (TELURA\w*|XDG_\w+) ", text, re.M))
        self.assertEqual(listed, documented)

    def test_long_options_after_the_end_of_options_are_words(self):
        # After "--" a long option is just a word: the usage text follows.
        r = t.run("", ["--", "--help"])
        self.assertEqual(r.status, 0)
        self.assertTrue(r.stderr.startswith(USAGE_START))
        self.assertEqual(r.stdout, "")

    def test_unwritable_output_is_an_error(self):
        with open("/dev/full", "w") as full:
            r = subprocess.run([t.BINARY, "--help"], stdout=full, stderr=subprocess.PIPE, timeout=60)
        self.assertEqual(r.returncode, 1)
        self.assertIn(b"write error", r.stderr)


if __name__ == "__main__":
    unittest.main()

"""The command line: the usage text, option errors and their exit statuses."""
import unittest

import telura_run as t

USAGE_START = "\nTELURA {-options}       where current options are:\n"
USAGE_END = "*** NOTE ***:  OPTIONS ARE CASE SENSITIVE."


class UsageText(unittest.TestCase):
    def test_malformed_command_lines_show_the_usage_text(self):
        for args in (["-nv"], ["-l", "1.3"], ["star"], ["-B"]):
            with self.subTest(args=args):
                r = t.run("", args)
                self.assertEqual(r.status, 0, r.stderr)
                body = r.stderr
                if args == ["-B"]:
                    first = "Command line option (B): Invalid argument\n"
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


if __name__ == "__main__":
    unittest.main()

"""The Debian package made by cpack: its control fields and files, the
installed program run from an empty folder with the installed catalogue, the
desktop entry, lintian's report, the AppStream metadata and the licence, and
the manual page."""
import gzip
import os
import re
import shutil
import subprocess
import tempfile
import unittest

import telura_run as t

BUILD = os.path.dirname(t.BINARY) if t.BINARY else ""
ICON_SIZES = ("16x16", "32x32", "48x48", "64x64", "128x128", "256x256")


def tool(*command, **kw):
    return subprocess.run(list(command), capture_output=True, timeout=300, **kw)


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        config = os.path.join(BUILD, "CPackConfig.cmake")
        if not os.path.exists(config):
            raise unittest.SkipTest("no CPack configuration beside " + str(t.BINARY))
        cls.folder = tempfile.mkdtemp(prefix="telura-package-")
        made = tool("cpack", "-G", "DEB", "--config", config, "-B", cls.folder)
        assert made.returncode == 0, made.stdout.decode() + made.stderr.decode()
        debs = [n for n in os.listdir(cls.folder) if n.endswith(".deb")]
        assert len(debs) == 1, debs
        cls.deb = os.path.join(cls.folder, debs[0])
        cls.root = os.path.join(cls.folder, "root")
        unpacked = tool("dpkg-deb", "-x", cls.deb, cls.root)
        assert unpacked.returncode == 0, unpacked.stderr

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def installed(self, path):
        return os.path.join(self.root, path.lstrip("/"))

    def test_control_fields_and_files(self):
        field = lambda name: tool("dpkg-deb", "-f", self.deb, name).stdout.decode().strip()
        self.assertEqual(field("Package"), "telura")
        self.assertEqual(field("Version"), "16.10")
        self.assertEqual(field("Section"), "science")
        depends = field("Depends")
        for library in ("libsdl2-2.0-0", "libpng16-16", "libc6", "libavcodec59", "libavformat59",
                        "libswscale6"):
            self.assertIn(library, depends)
        listing = tool("dpkg-deb", "-c", self.deb).stdout.decode()
        paths = ["./usr/bin/telura", "./usr/share/telura/starfile", "./usr/share/telura/cometfil",
                 "./usr/share/telura/cometfil.all", "./usr/share/man/man1/telura.1.gz",
                 "./usr/share/applications/telura.desktop", "./usr/share/doc/telura/README.md",
                 "./usr/share/doc/telura/copyright", "./usr/share/doc/telura/changelog.gz"]
        paths += ["./usr/share/icons/hicolor/%s/apps/telura.png" % s for s in ICON_SIZES]
        for path in paths:
            self.assertIn(" " + path + "\n", listing)
        self.assertNotIn("telura.mnu", listing)

    def test_installed_program_runs_from_an_empty_folder(self):
        telura = self.installed("/usr/bin/telura")
        bare = {"PATH": "/usr/bin:/bin"}
        if "ASAN_OPTIONS" in os.environ:   # the sanitizer build's package
            bare["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"]
        r = tool(telura, "--version", env=bare)
        self.assertEqual((r.returncode, r.stdout), (0, t.VERSION_TEXT.encode()))
        # TELURA unset, an empty current folder: the installed catalogue.
        empty = tempfile.mkdtemp(prefix="telura-empty-", dir=self.folder)
        r = t.run("wait\ndump menu\nkey I\ndump info\nkey esc\nkey esc\nkey y\n", ["-s"],
                  env={"TELURA": None}, data=False, cwd=empty, binary=telura)
        self.assertEqual(r.status, 0, r.stderr)
        self.assertEqual(r.stderr, "")
        self.assertIn("T E L U R A", "\n".join(r.text("menu")))
        with open(self.installed("/usr/share/telura/starfile"), "rb") as f:
            stars = (len(f.read()) - 4) // 50
        self.assertEqual(t.info_values(r, "info")["Stars Loaded"], str(stars))
        self.assertEqual(os.listdir(empty), [])
        # --help names the installed catalogue beside the program.
        help_text = tool(telura, "--help").stdout.decode()
        self.assertIn(self.installed("/usr/share/telura/"), help_text)

    def test_desktop_entry_validates_and_starts_the_installed_program(self):
        entry = self.installed("/usr/share/applications/telura.desktop")
        r = tool("desktop-file-validate", entry)
        report = (r.stdout + r.stderr).decode()
        self.assertEqual(r.returncode, 0, report)
        # Hints (Education and Science are both main categories) are no faults.
        self.assertNotIn("error:", report)
        self.assertNotIn("warning:", report)
        with open(entry) as f:
            lines = f.read().splitlines()
        self.assertIn("Exec=telura", lines)
        self.assertIn("Icon=telura", lines)
        self.assertIn("Categories=Education;Science;Astronomy;", lines)

    def test_lintian_finds_nothing_to_report(self):
        if not shutil.which("lintian"):
            self.skipTest("lintian is not installed")
        r = tool("lintian", self.deb)
        report = [l for l in (r.stdout + r.stderr).decode().splitlines()
                  if l.strip() and "running with root privileges" not in l]
        self.assertEqual(report, [])
        self.assertEqual(r.returncode, 0)
        # The changelog is signed by the maintainer of the package's control fields.
        with gzip.open(self.installed("/usr/share/doc/telura/changelog.gz")) as f:
            changelog = f.read().decode()
        maintainer = tool("dpkg-deb", "-f", self.deb, "Maintainer").stdout.decode().strip()
        self.assertIn(" -- %s  " % maintainer, changelog)
        self.assertTrue(changelog.startswith("telura (16.10) "), changelog)

    def test_appstream_metadata_validates_and_states_the_licence(self):
        folder = self.installed("/usr/share/metainfo")
        files = os.listdir(folder)
        self.assertEqual(len(files), 1, files)
        metainfo = os.path.join(folder, files[0])
        if shutil.which("appstreamcli"):
            r = tool("appstreamcli", "validate", "--no-net", "--pedantic", metainfo)
            self.assertEqual(r.returncode, 0, (r.stdout + r.stderr).decode())
        with open(metainfo) as f:
            text = f.read()
        self.assertIn("<id>%s</id>" % files[0][:-len(".metainfo.xml")], text)
        self.assertIn("<project_license>GPL-2.0-or-later</project_license>", text)
        self.assertIn('<launchable type="desktop-id">telura.desktop</launchable>', text)
        self.assertIn('<release version="16.10"', text)
        # The README's screenshots, each a picture the package also ships.
        shots = re.findall(r"<image>[^<]*/docs/([^<]+)</image>", text)
        self.assertEqual(len(shots), 3, shots)
        for shot in shots:
            self.assertTrue(os.path.exists(self.installed("/usr/share/doc/telura/docs/" + shot)), shot)
        # The copyright file covers the program too, under the same licence.
        with open(self.installed("/usr/share/doc/telura/copyright")) as f:
            copyright_text = f.read()
        self.assertRegex(copyright_text, r"\nFiles: \*\nCopyright: [^\n]*TELURA developers\nLicense: GPL-2\+\n")
        for data in ("starfile", "starprec", "cometfil", "cometfil.all"):
            self.assertRegex(copyright_text, r"\nFiles: [^\n]*usr/share/telura/%s\b" % re.escape(data))

    def test_manual_page_renders_without_warnings(self):
        with gzip.open(self.installed("/usr/share/man/man1/telura.1.gz")) as f:
            page = f.read()
        lint = tool("mandoc", "-T", "lint", "-W", "all", input=page)
        self.assertEqual(lint.stdout + lint.stderr, b"")
        groff = tool("groff", "-ww", "-man", "-Tutf8", input=page)
        self.assertEqual(groff.stderr, b"")
        text = tool("man", "-l", self.installed("/usr/share/man/man1/telura.1.gz"),
                    env=dict(os.environ, MANWIDTH="80", MAN_KEEP_FORMATTING="")).stdout.decode()
        for heading in ("SYNOPSIS", "OPTIONS", "ENVIRONMENT", "FILES", "EXIT STATUS", "INPUT SCRIPTS",
                        "COPYRIGHT"):
            self.assertIn(heading, text)
        # The options come from the same table as --help: each synopsis is there.
        help_text = tool(t.BINARY, "--help").stdout.decode()
        options = [l.split()[0] for l in help_text.splitlines() if l.startswith("  -")]
        self.assertGreater(len(options), 20)
        for option in options:
            self.assertIn(option.rstrip(","), text)
        # So are the variables, each value as it must be given (a summary that
        # began with one came out capitalised, as a value the program refuses).
        variables = re.findall(r"^  (\S+)", help_text.split("\nEnvironment")[1].split("Files:")[0], re.M)
        self.assertGreater(len(variables), 10)
        for variable in variables:
            self.assertIn(variable, text)
        entry = text.split("TELURA_EPHEMERIS", 1)[1].split("\n\n", 1)[0]
        self.assertRegex(entry, r"(?<![-\w])precise\b")
        self.assertIn("/usr/share/telura", text)

    @unittest.skipUnless(os.environ.get("CI") == "true" and os.geteuid() == 0,
                         "installs into the system only in CI")
    def test_dpkg_installs_and_removes_the_package(self):
        if tool("dpkg-query", "-W", "telura").returncode == 0:
            self.skipTest("a telura package is installed already")
        r = tool("dpkg", "-i", self.deb)
        self.assertEqual(r.returncode, 0, r.stderr)
        try:
            which = shutil.which("telura", path="/usr/bin")
            self.assertEqual(which, "/usr/bin/telura")
            self.assertEqual(tool("telura", "--version").stdout, t.VERSION_TEXT.encode())
        finally:
            r = tool("dpkg", "-r", "telura")
            self.assertEqual(r.returncode, 0, r.stderr)
        self.assertFalse(os.path.exists("/usr/bin/telura"))


if __name__ == "__main__":
    unittest.main()

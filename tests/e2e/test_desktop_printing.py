"""Printing out of the box (TELURA_PRINTER unset): to the default queue of a
print system of the test's own (a scratch CUPS scheduler with a queue that
keeps each job's document), as a PDF on the system's paper with the
display's name as the job's title; a queue that refuses jobs is a printer
that does not answer; with no print system, a PDF a page in the documents
folder. Skipped when CUPS (cupsd, lpadmin, lp) is not installed."""
import ctypes
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

import telura_run as t

QUIT = "key esc\nkey y\n"
PRINT_HORIZON = "key 1\nframes 1\nkey l\nframes 2\nkey esc\nwait\n" + QUIT
PRINT_AND_GIVE_UP = "key 1\nframes 1\nkey l\nwait\ndump stalled\nkey esc\nframes 1\nkey esc\nwait\n" + QUIT
# A CUPS backend that keeps each job in the folder of its device URI
# (keep:/FOLDER): the document as job-N.pdf and the job's title as job-N.title.
KEEP_BACKEND = """#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct keep "Unknown" "Keep each document"'; exit 0; fi
folder=${DEVICE_URI#keep:}
printf '%s' "$3" > "$folder/job-$1.title.part"
if [ -n "$6" ]; then cat "$6"; else cat; fi > "$folder/job-$1.part"
mv "$folder/job-$1.title.part" "$folder/job-$1.title"
mv "$folder/job-$1.part" "$folder/job-$1.pdf"
"""


def dies_with_the_test():
    """In the scheduler's process before it starts: it is ended when the test
    process ends, however that ends (a killed test leaves no scheduler)."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def pdf_info(path):
    r = subprocess.run(["pdfinfo", path], capture_output=True, text=True)
    return r.stdout


class ScratchPrintSystem:
    """A CUPS scheduler in a folder of its own, listening on a socket there,
    with one raw queue "Keep" as its default."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="telura-cups-")
        f = self.folder
        for d in ("spool", "cache", "state", "tmp", "log", "ppd", "bin/backend"):
            os.makedirs(os.path.join(f, d))
        self.kept = os.path.join(f, "kept")
        os.makedirs(self.kept)
        os.chmod(self.kept, 0o777)              # the backend runs as the scheduler's user
        for d in ("filter", "cgi-bin", "daemon", "monitor", "notifier", "driver"):
            if os.path.exists("/usr/lib/cups/" + d):
                os.symlink("/usr/lib/cups/" + d, os.path.join(f, "bin", d))
        backend = os.path.join(f, "bin", "backend", "keep")
        with open(backend, "w") as out:
            out.write(KEEP_BACKEND)
        os.chmod(backend, 0o755)
        self.socket = os.path.join(f, "cups.sock")
        with open(os.path.join(f, "cupsd.conf"), "w") as out:
            out.write("Listen %s\nLogLevel warn\nBrowsing Off\nDefaultAuthType None\nWebInterface No\n"
                      "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                      "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n"
                      "  </Limit>\n</Policy>\n" % self.socket)
        with open(os.path.join(f, "cups-files.conf"), "w") as out:
            out.write("ServerRoot {f}\nRequestRoot {f}/spool\nCacheDir {f}/cache\nStateDir {f}/state\n"
                      "TempDir {f}/tmp\nAccessLog {f}/log/access_log\nErrorLog {f}/log/error_log\n"
                      "PageLog {f}/log/page_log\nServerBin {f}/bin\nDataDir /usr/share/cups\n".format(f=f))
        self.env = dict(os.environ, CUPS_SERVER=self.socket)
        self.proc = subprocess.Popen(["cupsd", "-f", "-c", os.path.join(f, "cupsd.conf"),
                                      "-s", os.path.join(f, "cups-files.conf")],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                     preexec_fn=dies_with_the_test)
        try:
            self.wait_and_add_the_queue()
        except BaseException:
            self.stop()
            raise

    def wait_and_add_the_queue(self):
        end = time.time() + 20
        while time.time() < end and self.proc.poll() is None:
            # lpstat -r ends with status 0 either way: its answer is the text.
            r = subprocess.run(["lpstat", "-r"], env=self.env, capture_output=True, text=True)
            if r.returncode == 0 and r.stdout.strip() == "scheduler is running":
                break
            time.sleep(0.1)
        self.admin("lpadmin", "-p", "Keep", "-v", "keep:" + self.kept, "-E", "-m", "raw")
        self.admin("lpadmin", "-d", "Keep")

    def admin(self, *command):
        r = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=30)
        if r.returncode != 0:
            raise RuntimeError("%s: %s" % (" ".join(command), r.stderr or self.log()))

    def log(self):
        path = os.path.join(self.folder, "log", "error_log")
        return open(path).read()[-2000:] if os.path.exists(path) else "(no log)"

    def kept_job(self, request_id, seconds=20):
        """The document and title of a job, once the backend has them."""
        number = request_id.rsplit("-", 1)[1]
        path = os.path.join(self.kept, "job-%s.pdf" % number)
        end = time.time() + seconds
        while not os.path.exists(path) and time.time() < end:
            time.sleep(0.1)
        if not os.path.exists(path):
            raise AssertionError("the queue kept no job %s: %s" % (request_id, self.log()))
        with open(os.path.join(self.kept, "job-%s.title" % number)) as f:
            return path, f.read()

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


class DefaultQueue(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        missing = [p for p in ("cupsd", "lpadmin", "lpstat", "lp", "pdfinfo")
                   if not shutil.which(p, path=os.environ.get("PATH", "") + ":/usr/sbin:/sbin")]
        if missing:
            raise unittest.SkipTest("not installed: %s (no print system to print to)" % ", ".join(missing))
        os.environ["PATH"] = os.environ.get("PATH", "") + ":/usr/sbin:/sbin"
        if len(os.path.join(tempfile.gettempdir(), "telura-cups-12345678", "cups.sock")) > 100:
            raise unittest.SkipTest("TMPDIR is too long a path for the scheduler's socket")
        cls.cups = ScratchPrintSystem()

    @classmethod
    def tearDownClass(cls):
        cls.cups.stop()

    def run_desktop(self, script, **env):
        return t.run(script, ["-s"], env=dict({"TELURA_PRINTER": None, "CUPS_SERVER": self.cups.socket}, **env))

    def test_a_print_goes_to_the_default_queue_as_a_pdf_on_the_systems_paper(self):
        for paper, size in (("a4", "595.276 x 841.89 pts (A4)"), ("letter", "612 x 792 pts (letter)")):
            with self.subTest(paper):
                r = self.run_desktop(PRINT_HORIZON, PAPERSIZE=paper)
                self.assertEqual(r.status, 0, r.stderr)
                # What lp says goes to the trace, never to the program's output.
                self.assertNotIn("request id", r.stdout)
                said = [l for l in r.trace if l.startswith("printer ")]
                self.assertEqual(len(said), 1, r.trace)
                request = re.match(r"printer request id is (Keep-\d+) ", said[0])
                self.assertTrue(request, said)
                self.assertIn("printed queue Keep", r.trace)
                self.assertIn("beep 5", r.trace)
                path, title = self.cups.kept_job(request.group(1))
                self.assertEqual(title, "TELURA Horizon")
                info = pdf_info(path)
                self.assertIn("Pages:           1", info)
                self.assertIn(size, info)

    def test_a_queue_that_refuses_jobs_is_a_printer_that_does_not_answer(self):
        self.cups.admin("cupsreject", "Keep")
        try:
            r = self.run_desktop(PRINT_AND_GIVE_UP)
        finally:
            self.cups.admin("cupsaccept", "Keep")
        self.assertEqual(r.status, 0, r.stderr)
        self.assertNotIn("beep 5", r.trace)
        self.assertFalse([l for l in r.trace if l.startswith("printed")], r.trace)
        # The time-out message in red, right of the middle of the status line
        # ("Printing" stands left of it).
        width, height, _, rows = r.png("stalled")
        red = [x for y in range(height - 20, height) for x in range(width // 2, width) if rows[y][x] == 4]
        self.assertTrue(red and min(red) >= width // 2 + 40, "no time-out message")


class DocumentsFolder(unittest.TestCase):
    """With no print system (the runs' own CUPS_SERVER names no scheduler)."""

    def home(self, documents):
        home = tempfile.mkdtemp(prefix="telura-home-")
        self.addCleanup(shutil.rmtree, home, True)
        config = os.path.join(home, ".config")
        os.makedirs(config)
        if documents:
            os.makedirs(os.path.join(home, documents))
            with open(os.path.join(config, "user-dirs.dirs"), "w") as f:
                f.write('XDG_DOCUMENTS_DIR="$HOME/%s"\n' % documents)
        return home, {"TELURA_PRINTER": None, "HOME": home, "XDG_CONFIG_HOME": config}

    def test_each_page_is_a_pdf_named_by_the_time_in_the_documents_folder(self):
        for documents in ("Documents", "Документы", None):
            with self.subTest(documents):
                home, env = self.home(documents)
                r = t.run("key 1\nframes 1\nkey l\nframes 2\nkey l\nframes 2\nkey esc\nwait\n" + QUIT,
                          ["-s"], env=env)
                self.assertEqual(r.status, 0, r.stderr)
                folder = os.path.join(home, documents) if documents else home
                pages = sorted(os.listdir(folder), key=lambda n: (len(n), n))
                pages = [p for p in pages if p.endswith(".pdf")]
                self.assertEqual(len(pages), 2, os.listdir(folder))
                self.assertRegex(pages[0], r"^telura-\d{8}-\d{6}\.pdf$")
                self.assertRegex(pages[1], r"^telura-\d{8}-\d{6}(-2)?\.pdf$")
                shown = [l[len("printed "):] for l in r.trace if l.startswith("printed ")]
                self.assertEqual(shown, ["~/" + ((documents + "/") if documents else "") + p for p in pages])
                self.assertIn("612 x 792 pts (letter)", pdf_info(os.path.join(folder, pages[0])))
                self.assertEqual(r.trace.count("beep 5"), 2)


if __name__ == "__main__":
    unittest.main()
